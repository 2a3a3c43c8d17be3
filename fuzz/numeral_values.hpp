#pragma once
// The value of every numeral token against its text, converted
// independently of the lexer: integers by std::from_chars, floats by the C
// library's strtod, which rounds correctly (glibc does).

#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin::fuzz {

/// Checks each `Int` and `Float` among the tokens that lex_str gave for
/// `input` against the numeral's text at its position; aborts with a
/// message on the first that differs.
void check_numeral_values(std::string_view input, const std::vector<Token>& tokens);

}  // namespace tolvarin::fuzz
