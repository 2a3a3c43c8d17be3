#pragma once
// The operator tables: binding strengths and printed names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tolvarin/expression.hpp"

namespace tolvarin {

struct Binary_Op_Row {
  std::uint32_t left_priority;
  std::uint32_t right_priority;
  std::string_view name;
};

// One row per `Binary_Op`, in enumeration order.
// clang-format off
inline constexpr std::array<Binary_Op_Row, binary_op_count> binary_op_rows = {{
    {0, 0, "none"},
    {10, 10, "add"},
    {10, 10, "subtract"},
    {11, 11, "multiply"},
    {11, 11, "modulus"},
    {14, 13, "exponent"},
    {11, 11, "divide"},
    {11, 11, "intdivide"},
    {6, 6, "bit_and"},
    {4, 4, "bit_or"},
    {5, 5, "bit_xor"},
    {7, 7, "shift_left"},
    {7, 7, "shift_right"},
    {9, 8, "concat"},
    {3, 3, "equal"},
    {3, 3, "lesser"},
    {3, 3, "lesser_equal"},
    {3, 3, "not_equal"},
    {3, 3, "greater"},
    {3, 3, "greater_equal"},
    {2, 2, "and"},
    {1, 1, "or"},
    {1, 1, "xor"},
}};
// clang-format on

// One name per `Unary_Op`, in enumeration order.
inline constexpr std::array<std::string_view, unary_op_count> unary_op_names = {
    "none", "not", "bit_not", "length", "negative",
};

// The row of `op`; the `None` row for a value outside the enumeration.
constexpr const Binary_Op_Row& binary_op_row(Binary_Op op) noexcept {
  auto index = static_cast<std::size_t>(op);
  return binary_op_rows[index < binary_op_rows.size() ? index : 0];
}

constexpr std::string_view unary_op_name(Unary_Op op) noexcept {
  auto index = static_cast<std::size_t>(op);
  return unary_op_names[index < unary_op_names.size() ? index : 0];
}

}  // namespace tolvarin
