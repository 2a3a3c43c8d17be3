#pragma once
// The lexer's second pass.

#include <string_view>
#include <vector>

#include "lex/notes.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {

/// The tokens of `input` that `notes` and `prebuilt` describe, with their
/// positions, in a vector of exactly their number. Takes the prebuilt tokens
/// over.
std::vector<Token> build_tokens(std::string_view input, const Notes& notes, Prebuilt& prebuilt);

}  // namespace tolvarin::lex_detail
