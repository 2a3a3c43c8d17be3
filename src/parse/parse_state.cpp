// The cursor over a token vector, and the conversion of its tokens into a
// flat work list of values and operators.

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>

#include "parse/token_rows.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

bool passed_over(const Token& token) noexcept { return token_row(token.kind.kind()).step == Token_Step::Passed_Over; }

// The part that `row` makes of `token`; `expect_value` tells a minus or a
// tilde where an operand is due (unary) from one after a value (binary).
Expr_Part make_part(const Token_Row& row, const Token& token, bool expect_value) {
  switch (row.step) {
    case Token_Step::Tok_Leaf:
      return Expr_Part::make_value(Expression::make_tok(token));
    case Token_Step::Error_Leaf:
      return Expr_Part::make_value(Expression::make_error(token, std::string(row.reason)));
    case Token_Step::Unop:
      return Expr_Part::make_unop(row.unop);
    case Token_Step::Minus:
      return expect_value ? Expr_Part::make_unop(Unary_Op::Negative) : Expr_Part::make_binop(Binary_Op::Subtract);
    case Token_Step::Tilde:
      return expect_value ? Expr_Part::make_unop(Unary_Op::Bitwise_Not) : Expr_Part::make_binop(Binary_Op::Bitwise_Xor);
    case Token_Step::Binop:
    case Token_Step::Unset:
    case Token_Step::End_List:
    case Token_Step::Passed_Over:
      break;
  }
  return Expr_Part::make_binop(row.binop);
}

}  // namespace

void Parse_State::next() noexcept {
  curr = nullptr;
  while (strider < input.size()) {
    const Token& token = input[strider++];
    if (!passed_over(token)) {
      curr = &token;
      return;
    }
  }
}

std::vector<Expr_Part> Parse_State::tokens_to_expr_parts() {
  std::vector<Expr_Part> parts;
  bool expect_value = true;     // the list is empty or ends in an operator
  bool prev_was_value = false;  // the last part that is not a unary operator is a value
  std::size_t prev_lid = 0;
  std::size_t prev_cid = 0;
  std::int32_t stuck_counter = 0;

  for (;;) {
    // Only a cursor placed by hand can stand on such a token.
    if (curr != nullptr && passed_over(*curr)) {
      next();
      continue;
    }
    // The end of the tokens ends the list, at line 0, column 0.
    const Token_Row& row = curr != nullptr ? token_row(curr->kind.kind()) : unknown_kind_row;
    std::size_t lid = curr != nullptr ? curr->line_id : 0;
    std::size_t cid = curr != nullptr ? curr->char_id : 0;

    // A cursor that keeps meeting the same position is not moving: the
    // lexer never gives two tokens one position.
    if (lid == prev_lid && cid == prev_cid) {
      if (++stuck_counter > 5) {
        std::fprintf(stdout, "tokens_to_expr_parts stuck on %zu, %zu\n", lid, cid);
        return parts;
      }
    } else {
      stuck_counter = 0;
    }
    prev_lid = lid;
    prev_cid = cid;

    if (row.step == Token_Step::End_List) return parts;
    parts.push_back(make_part(row, *curr, expect_value));

    switch (parts.back().kind()) {
      case Expr_Part::Kind::Binop:
        expect_value = true;
        prev_was_value = false;
        break;
      case Expr_Part::Kind::Value:
        expect_value = false;
        if (prev_was_value) return parts;  // two values in a row: the expression is over
        prev_was_value = true;
        break;
      case Expr_Part::Kind::Unop:
        expect_value = true;
        if (prev_was_value) return parts;  // "not" or "#" after a value starts something else
        break;
    }
    next();
  }
}

}  // namespace tolvarin
