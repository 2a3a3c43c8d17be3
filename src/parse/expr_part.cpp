// Work-list items and the conversions that take them apart.

#include <utility>

#include "tolvarin/expression.hpp"

namespace tolvarin {

// Builds work-list parts as a variant holding an expression, a binary operator or a unary
// operator, and reads them back. Each reader returns the held item, or a null pointer or the
// operator's None for any other alternative. The conversions take a part by value, so its
// expression can be moved out.
Expr_Part Expr_Part::make_value(Expression value) noexcept {
  return Expr_Part(Part(std::in_place_index<0>, std::move(value)));
}

Expr_Part Expr_Part::make_binop(Binary_Op op) noexcept { return Expr_Part(Part(std::in_place_index<1>, op)); }

Expr_Part Expr_Part::make_unop(Unary_Op op) noexcept { return Expr_Part(Part(std::in_place_index<2>, op)); }

const Expression* Expr_Part::value() const noexcept { return std::get_if<Expression>(&part_); }

Binary_Op Expr_Part::binop() const noexcept {
  const auto* op = std::get_if<Binary_Op>(&part_);
  return op != nullptr ? *op : Binary_Op::None;
}

Unary_Op Expr_Part::unop() const noexcept {
  const auto* op = std::get_if<Unary_Op>(&part_);
  return op != nullptr ? *op : Unary_Op::None;
}

bool operator==(const Expr_Part& a, const Expr_Part& b) {
  if (a.kind() != b.kind()) return false;
  if (a.kind() == Expr_Part::Kind::Value) return *a.value() == *b.value();
  // The accessor for the other operator kind yields None on both sides, so one comparison covers
  // binary and unary parts alike.
  return a.binop() == b.binop() && a.unop() == b.unop();
}

Expression expr_part_to_value(Expr_Part part) noexcept {
  auto* value = std::get_if<Expression>(&part.part_);
  return value != nullptr ? std::move(*value) : Expression();
}

Binary_Op expr_part_to_binop(Expr_Part part) noexcept { return part.binop(); }

Unary_Op expr_part_to_unop(Expr_Part part) noexcept { return part.unop(); }

}  // namespace tolvarin
