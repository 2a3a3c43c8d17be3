#pragma once
// The operator tables: binding strengths and printed names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tolvarin/expression.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {

struct Binary_Op_Row {
  Binary_Op op;
  std::uint32_t left_priority;
  std::uint32_t right_priority;
  std::string_view name;
};

struct Unary_Op_Row {
  Unary_Op op;
  std::string_view name;
};

// One row per `Binary_Op`, in enumeration order.
// clang-format off
inline constexpr Binary_Op_Row binary_op_rows[] = {
    {Binary_Op::None,           0,  0,  "none"},
    {Binary_Op::Add,            10, 10, "add"},
    {Binary_Op::Subtract,       10, 10, "subtract"},
    {Binary_Op::Multiply,       11, 11, "multiply"},
    {Binary_Op::Modulus,        11, 11, "modulus"},
    {Binary_Op::Exponent,       14, 13, "exponent"},
    {Binary_Op::Divide,         11, 11, "divide"},
    {Binary_Op::Integer_Divide, 11, 11, "intdivide"},
    {Binary_Op::Bitwise_And,    6,  6,  "bit_and"},
    {Binary_Op::Bitwise_Or,     4,  4,  "bit_or"},
    {Binary_Op::Bitwise_Xor,    5,  5,  "bit_xor"},
    {Binary_Op::Shift_Left,     7,  7,  "shift_left"},
    {Binary_Op::Shift_Right,    7,  7,  "shift_right"},
    {Binary_Op::Concat,         9,  8,  "concat"},
    {Binary_Op::Equal,          3,  3,  "equal"},
    {Binary_Op::Lesser,         3,  3,  "lesser"},
    {Binary_Op::Lesser_Equal,   3,  3,  "lesser_equal"},
    {Binary_Op::Not_Equal,      3,  3,  "not_equal"},
    {Binary_Op::Greater,        3,  3,  "greater"},
    {Binary_Op::Greater_Equal,  3,  3,  "greater_equal"},
    {Binary_Op::And,            2,  2,  "and"},
    {Binary_Op::Or,             1,  1,  "or"},
    {Binary_Op::Xor,            1,  1,  "xor"},
};

// One row per `Unary_Op`, in enumeration order.
inline constexpr Unary_Op_Row unary_op_rows[] = {
    {Unary_Op::None,        "none"},
    {Unary_Op::Not,         "not"},
    {Unary_Op::Bitwise_Not, "bit_not"},
    {Unary_Op::Length,      "length"},
    {Unary_Op::Negative,    "negative"},
};
// clang-format on

namespace operator_table_detail {

// Each table has one row per operator, standing at the operator's position,
// so that an operator indexes its own row.
template <class Row, std::size_t size>
consteval bool rows_in_order(const Row (&rows)[size], std::size_t count) {
  if (size != count) return false;
  for (std::size_t i = 0; i < size; ++i)
    if (static_cast<std::size_t>(rows[i].op) != i) return false;
  return true;
}

// The unary operators bind more strongly than every binary operator but
// `Exponent` on both of its sides, and both neighbour claims exceed every
// priority, so that a waiting unary operator and a missing operand always
// win.
consteval bool priorities_as_documented() {
  if (!(unary_priority < pending_unary_priority && pending_unary_priority < operator_neighbor_priority)) return false;
  for (const Binary_Op_Row& row : binary_op_rows) {
    bool stronger_than_unary = row.op == Binary_Op::Exponent;
    if ((row.left_priority > unary_priority) != stronger_than_unary) return false;
    if ((row.right_priority > unary_priority) != stronger_than_unary) return false;
    if (row.left_priority >= pending_unary_priority || row.right_priority >= pending_unary_priority) return false;
  }
  return true;
}

}  // namespace operator_table_detail

static_assert(operator_table_detail::rows_in_order(binary_op_rows, binary_op_count),
              "one row per binary operator, in enumeration order");
static_assert(operator_table_detail::rows_in_order(unary_op_rows, unary_op_count),
              "one row per unary operator, in enumeration order");
static_assert(operator_table_detail::priorities_as_documented(),
              "unary operators bind between Exponent and every other binary operator; neighbour claims exceed all");

// The row of `op`; the `None` row for a value outside the enumeration.
constexpr const Binary_Op_Row& binary_op_row(Binary_Op op) noexcept {
  auto index = static_cast<std::size_t>(op);
  return binary_op_rows[index < binary_op_count ? index : 0];
}

constexpr std::string_view unary_op_name(Unary_Op op) noexcept {
  auto index = static_cast<std::size_t>(op);
  return unary_op_rows[index < unary_op_count ? index : 0].name;
}

}  // namespace tolvarin
