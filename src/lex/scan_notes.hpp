#pragma once
// The lexer's first pass.

#include <string_view>

#include "lex/notes.hpp"

namespace tolvarin::lex_detail {

/// Notes every token of `input` (well-formed UTF-8) in order; the tokens
/// that are read in full go to `prebuilt`.
void scan_notes(std::string_view input, Notes& notes, Prebuilt& prebuilt);

}  // namespace tolvarin::lex_detail
