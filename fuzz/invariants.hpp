#pragma once
// Properties that every lexer and parser result must have, whatever the
// input; each check aborts with a message when one fails.

#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin::fuzz {

/// Checks the tokens that lex_str gave for `input`.
void check_tokens(std::string_view input, const std::vector<Token>& tokens);

}  // namespace tolvarin::fuzz
