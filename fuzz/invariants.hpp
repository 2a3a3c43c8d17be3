#pragma once
// Properties that every lexer and parser result must have, whatever the
// input; each check aborts with a message when one fails.

#include <cstddef>
#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin::fuzz {

/// Checks the tokens that lex_str gave for `input`.
void check_tokens(std::string_view input, const std::vector<Token>& tokens);

/// The offset of the first "\x" in `text` whose two following characters
/// include a line break, or npos. Such an escape, if it is one, takes the
/// break without counting it, so the lines of later tokens are one short;
/// before it, every line break is counted.
std::size_t first_swallowing_hex_escape(std::string_view text);

/// The start offset of every line of `text` as the lexer counts them, up to
/// the first line break that a hexadecimal escape takes.
std::vector<std::size_t> line_starts(std::string_view text);

}  // namespace tolvarin::fuzz
