/*
 * Lexes "local x" and expects three tokens: Local first, name x last.
 */
#include "lex_check.hpp"

#include <tolvarin/tolvarin.hpp>

bool lexes_one_line() {
  auto tokens = tolvarin::lex_str("local x");
  return tokens.size() == 3 && tokens[0].kind.kind() == tolvarin::Token_Kind::Local &&
         tokens[2].kind.text() == "x";
}
