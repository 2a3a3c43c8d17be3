#pragma once
// The expression parser: from tokens to a work list, and from a work list
// to one expression tree by operator priorities.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "tolvarin/expression.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {

/// A cursor over a token vector, which must outlive it.
struct Parse_State {
  /// A cursor at the first token, with no current token yet.
  explicit Parse_State(const std::vector<Token>& tokens) noexcept : input(tokens) {}
  explicit Parse_State(const std::vector<Token>&&) = delete;

  /// Moves `curr` to the next token that matters for an expression, past
  /// layout, comments and `None` tokens; empty once the tokens are used up.
  void next() noexcept;

  /// Converts the tokens from `curr` on into a work list of values and
  /// operators, in source order.
  ///
  /// The list ends before the end of the tokens or a token that cannot
  /// continue an expression (which stays current), or with a value, "not" or
  /// "#" that directly follows a value (which stays current and is the last
  /// part). Unsupported tokens and the lexer's error tokens become values
  /// holding `Error` leaves.
  std::vector<Expr_Part> tokens_to_expr_parts();

  const std::vector<Token>& input;
  /// The index of the first token not yet visited.
  std::size_t strider = 0;
  /// The current token; null before the first step and at the end.
  const Token* curr = nullptr;
};

/// The claim of a binary operator on an operand that is missing because a
/// binary operator stands in its place.
inline constexpr std::uint32_t operator_neighbor_priority = 30;
/// The claim of a unary operator that stands to the right of an operand:
/// above every binary priority, so that the unary operator folds first.
inline constexpr std::uint32_t pending_unary_priority = 20;

/// How strongly the part left of `parts[start]` claims it; 0 for no claim.
/// `start` outside the list gives 0.
std::uint32_t left_neighbor_priority(std::span<const Expr_Part> parts, std::size_t start) noexcept;
/// How strongly the part right of `parts[start]` claims it; 0 for no claim.
/// `start` outside the list gives 0.
std::uint32_t right_neighbor_priority(std::span<const Expr_Part> parts, std::size_t start) noexcept;

/// Folds the expression at the start of `input` into one tree.
///
/// Every fold is printed to standard output ("inserting binary op at N" and
/// the new subtree); with `dump_every_cycle`, each scan of the work list is
/// announced with its number and the whole list. A missing operand becomes
/// an `Error` leaf. A parse that cannot be completed gives an `Error` on a
/// blank token: "empty_expression" when nothing forms an expression,
/// "parser bug: parse_expression got stuck." when parts are left that do
/// not fold together (such as two values in a row), and "parser bug:
/// expression parts condensed to an operator instead of a value." for a
/// lone operator. `input` is released before the call returns.
[[nodiscard]] Expression parse_expression(std::vector<Token> input, bool dump_every_cycle);

}  // namespace tolvarin
