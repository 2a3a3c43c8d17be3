#pragma once
// Whether the operator under examination folds with its operands now.

#include <span>

#include "tolvarin/expression.hpp"

namespace tolvarin {

enum class Consume : unsigned char {
  None,    // nothing folds here
  Unary,   // a unary operator folds with its operand
  Binary,  // a binary operator folds with its operands
};

struct Fold_Decision {
  Consume eat = Consume::None;
  bool left_error = false;   // the left operand is missing
  bool right_error = false;  // the right operand is missing
};

// The decision for the part `from[0]`; `before` holds the parts in front of
// it and `from` the part and all parts after it, so together they are the
// whole work list.
Fold_Decision decide_fold(std::span<const Expr_Part> before, std::span<const Expr_Part> from) noexcept;

}  // namespace tolvarin
