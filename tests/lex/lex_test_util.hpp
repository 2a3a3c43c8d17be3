/*
 * Short helpers for lexer tests: a forwarder to the shared token printer, a builder of a Token at
 * a given line and column, and a reduction of token lists to their kinds.
 */
#pragma once
// Helpers for lexer tests: short token builders.

#include <string>
#include <string_view>
#include <vector>

#include "lex/token_printer.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace testing_util {

inline std::string describe(const Token_Type& type) { return test_support::describe(type); }

// Unlike test_support::at, which marks an Expected_Token, this returns a complete Token.
inline Token at(Token_Type type, std::size_t line, std::size_t column) {
  return Token{std::move(type), line, column};
}

// Keeps only each token's kind, in order, so a test can check the kinds while ignoring data and
// positions.
inline std::vector<Token_Kind> kinds_of(const std::vector<Token>& tokens) {
  std::vector<Token_Kind> kinds;
  for (const Token& token : tokens) kinds.push_back(token.kind.kind());
  return kinds;
}

}  // namespace testing_util
}  // namespace tolvarin
