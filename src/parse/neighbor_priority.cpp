// How strongly the neighbours of an operand claim it.

#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

// The claim of an operator part standing in the place of an operand: a
// binary operator means the operand is missing.
std::uint32_t claim_of_operator_in_place(const Expr_Part& part, std::uint32_t unary_claim) noexcept {
  return part.kind() == Expr_Part::Kind::Binop ? operator_neighbor_priority : unary_claim;
}

}  // namespace

std::uint32_t left_neighbor_priority(std::span<const Expr_Part> parts, std::size_t start) noexcept {
  if (start >= parts.size()) return 0;
  if (parts[start].kind() != Expr_Part::Kind::Value) return claim_of_operator_in_place(parts[start], unary_priority);
  if (start == 0) return 0;
  const Expr_Part& neighbor = parts[start - 1];
  switch (neighbor.kind()) {
    case Expr_Part::Kind::Value:
      return 0;
    case Expr_Part::Kind::Binop:
      return right_priority(neighbor.binop());
    case Expr_Part::Kind::Unop:
      return unary_priority;
  }
  return 0;
}

std::uint32_t right_neighbor_priority(std::span<const Expr_Part> parts, std::size_t start) noexcept {
  if (start >= parts.size()) return 0;
  if (parts[start].kind() != Expr_Part::Kind::Value)
    return claim_of_operator_in_place(parts[start], pending_unary_priority);
  if (start + 1 == parts.size()) return 0;
  const Expr_Part& neighbor = parts[start + 1];
  switch (neighbor.kind()) {
    case Expr_Part::Kind::Value:
      return 0;
    case Expr_Part::Kind::Binop:
      return left_priority(neighbor.binop());
    case Expr_Part::Kind::Unop:
      return pending_unary_priority;
  }
  return 0;
}

}  // namespace tolvarin
