// The decision table of a scan: an operator folds as soon as no neighbour
// claims one of its operands more strongly than it does.

#include "parse/fold_decision.hpp"

#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

constexpr Fold_Decision wait{};

// The right-hand side of an operator's decision: the operand is missing at
// the end of the list or where a binary operator stands, and the operator
// then folds with an error leaf in its place; otherwise it folds only when
// `holds` says that its claim on the operand stands against the neighbour's.
template <class Holds>
Fold_Decision decide_right(std::span<const Expr_Part> from, Fold_Decision fold, Holds holds) {
  if (from.size() == 1) {
    fold.right_error = true;
    return fold;
  }
  const std::uint32_t right_pri = right_neighbor_priority(from, 1);
  if (right_pri == operator_neighbor_priority) {
    fold.right_error = true;
    return fold;
  }
  return holds(right_pri) ? fold : wait;
}

Fold_Decision decide_binary(Binary_Op op, std::span<const Expr_Part> before, std::span<const Expr_Part> from) {
  Fold_Decision fold{Consume::Binary, false, false};
  const bool last = from.size() == 1;

  if (before.empty()) {
    // First in the list: no left operand. A following operator makes it
    // wait until that operator has become a value.
    fold.left_error = true;
    if (last) {
      fold.right_error = true;
      return fold;
    }
    return right_priority(op) >= right_neighbor_priority(from, 1) ? fold : wait;
  }

  // A tie goes to the operator on the left: it is still there only because
  // it waits itself, and taking the operand from it would group
  // «- -1 - 2 - 3» as -(-1) - (2 - 3).
  const std::uint32_t left_pri = left_neighbor_priority(before, before.size() - 1);
  if (left_pri == operator_neighbor_priority) {
    fold.left_error = true;
  } else if (left_pri >= left_priority(op)) {
    return wait;
  }

  return decide_right(from, fold, [op](std::uint32_t right_pri) { return right_priority(op) >= right_pri; });
}

Fold_Decision decide_unary(std::span<const Expr_Part> from) {
  // Strictly less: a unary operator waits for an exponent on its operand.
  return decide_right(from, Fold_Decision{Consume::Unary, false, false},
                      [](std::uint32_t right_pri) { return right_pri < unary_priority; });
}

}  // namespace

Fold_Decision decide_fold(std::span<const Expr_Part> before, std::span<const Expr_Part> from) noexcept {
  if (from.empty()) return wait;
  switch (from[0].kind()) {
    case Expr_Part::Kind::Value:
      return wait;
    case Expr_Part::Kind::Binop:
      return decide_binary(from[0].binop(), before, from);
    case Expr_Part::Kind::Unop:
      return decide_unary(from);
  }
  return wait;
}

}  // namespace tolvarin
