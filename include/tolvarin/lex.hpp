#pragma once
// The lexer's entry.

#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin {

/// Turns source text into its tokens, in source order.
///
/// Layout and comments are tokens too: every blank or tab, every line break
/// (a CR LF or LF CR pair is one) and every comment. A character that starts
/// no token gives a `None` token; a malformed numeral, string or long bracket
/// gives an `Error` token whose text is a code word, and scanning goes on.
/// Positions are a line counted from 1 and a byte column counted from 0.
///
/// Any bytes are accepted. Text that is not well-formed UTF-8 is first
/// repaired: each maximal ill-formed subsequence becomes U+FFFD (the Unicode
/// standard's recommended practice), so every token text is well-formed
/// UTF-8 and columns count bytes of the repaired text.
[[nodiscard]] std::vector<Token> lex_str(std::string_view input);

}  // namespace tolvarin
