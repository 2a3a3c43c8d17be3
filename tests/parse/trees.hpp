#pragma once
// Building expected trees and work lists in tests, and describing actual
// ones in failure messages.

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "lex/token_printer.hpp"
#include "tolvarin/expression.hpp"
#include "tolvarin/parse.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace test_support {

inline Token int_token(std::int64_t value, std::size_t line, std::size_t column) {
  return Token{Token_Type::make_int(value), line, column};
}
inline Token float_token(double value, std::size_t line, std::size_t column) {
  return Token{Token_Type::make_float(value), line, column};
}
inline Token kind_token(Token_Kind kind, std::size_t line, std::size_t column) {
  return Token{Token_Type(kind), line, column};
}

inline Expression leaf(Token token) { return Expression::make_tok(std::move(token)); }
inline Expression bin(Binary_Op op, Expression left, Expression right) {
  return Expression::make_binop(op, std::move(left), std::move(right));
}
inline Expression un(Unary_Op op, Expression operand) { return Expression::make_unop(op, std::move(operand)); }
/// An error leaf on a blank token, as the folding parser makes them.
inline Expression blank_error(const char* reason) { return Expression::make_error(Token::new_blank(), reason); }
inline Expression no_left() { return blank_error("oper_requires_left_value"); }
inline Expression no_right() { return blank_error("oper_requires_right_value"); }

template <class... Parts>
std::vector<Expr_Part> parts_of(Parts&&... parts) {
  std::vector<Expr_Part> list;
  (list.push_back(std::forward<Parts>(parts)), ...);
  return list;
}
inline Expr_Part value(Expression expr) { return Expr_Part::make_value(std::move(expr)); }
inline Expr_Part binop(Binary_Op op) { return Expr_Part::make_binop(op); }
inline Expr_Part unop(Unary_Op op) { return Expr_Part::make_unop(op); }

/// A small tree on one line, such as «Binop(add, Tok(Int 1 @1:0), Error(NIY, Name "x" @1:2))», its
/// tokens printed as token_printer.hpp prints them. Error leaves on a blank token leave the token out.
inline std::string describe(const Expression& expr) {
  switch (expr.kind()) {
    case Expression::Kind::None:
      return "None";
    case Expression::Kind::Tok:
      return "Tok(" + describe(*expr.token()) + ")";
    case Expression::Kind::Binop:
      return "Binop(" + binop_name(expr.binop()) + ", " + describe(*expr.left()) + ", " + describe(*expr.right()) + ")";
    case Expression::Kind::Unop:
      return "Unop(" + unop_name(expr.unop()) + ", " + describe(*expr.operand()) + ")";
    case Expression::Kind::Error:
      if (*expr.token() == Token::new_blank()) return "Error(" + std::string(expr.reason()) + ")";
      return "Error(" + std::string(expr.reason()) + ", " + describe(*expr.token()) + ")";
  }
  return "?";
}

inline std::string describe(const Expr_Part& part) {
  switch (part.kind()) {
    case Expr_Part::Kind::Value:
      return "value " + describe(*part.value());
    case Expr_Part::Kind::Binop:
      return "binop " + binop_name(part.binop());
    case Expr_Part::Kind::Unop:
      return "unop " + unop_name(part.unop());
  }
  return "?";
}

/// Parts separated by " | ".
inline std::string describe(const std::vector<Expr_Part>& parts) {
  std::string text;
  for (const Expr_Part& part : parts) {
    if (!text.empty()) text += " | ";
    text += describe(part);
  }
  return text;
}

}  // namespace test_support

// Readable values in failure messages.
inline void PrintTo(const Expression& expr, std::ostream* out) { *out << test_support::describe(expr); }
inline void PrintTo(const Expr_Part& part, std::ostream* out) { *out << test_support::describe(part); }

}  // namespace tolvarin
