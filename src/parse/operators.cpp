// Operator priorities and names, read from the operator tables.

#include <string>

#include "parse/operator_table.hpp"
#include "tolvarin/expression.hpp"

namespace tolvarin {

std::uint32_t left_priority(Binary_Op op) noexcept { return binary_op_row(op).left_priority; }

std::uint32_t right_priority(Binary_Op op) noexcept { return binary_op_row(op).right_priority; }

std::string binop_name(Binary_Op op) { return std::string(binary_op_row(op).name); }

std::string unop_name(Unary_Op op) { return std::string(unary_op_name(op)); }

}  // namespace tolvarin
