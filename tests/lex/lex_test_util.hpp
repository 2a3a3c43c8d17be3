#pragma once
// Helpers for lexer tests: readable failure output and short token builders.

#include <ostream>
#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin {

inline void PrintTo(const Token& token, std::ostream* out) {
  *out << token.to_name();
  // The name of an error leaves out its code word, which a failing test needs.
  if (token.kind.kind() == Token_Kind::Error) *out << " '" << token.kind.text() << "'";
  *out << " @" << token.line_id << ':' << token.char_id;
}

namespace testing_util {

inline Token at(Token_Type type, std::size_t line, std::size_t column) {
  return Token{std::move(type), line, column};
}

inline std::vector<Token_Kind> kinds_of(const std::vector<Token>& tokens) {
  std::vector<Token_Kind> kinds;
  for (const Token& token : tokens) kinds.push_back(token.kind.kind());
  return kinds;
}

}  // namespace testing_util
}  // namespace tolvarin
