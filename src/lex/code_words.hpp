#pragma once
// The lexer's error code words as named constants, and the whole set.

#include <string_view>

namespace tolvarin::code_words {

#define TOLVARIN_CODE_WORD(name, text) inline constexpr std::string_view name = text;
#include "lex/code_words.def"

/// Every code word, in the order of their declaration.
inline constexpr std::string_view every_code_word[] = {
#define TOLVARIN_CODE_WORD(name, text) text,
#include "lex/code_words.def"
};

/// Whether `text` is an error token's text: a code word alone, or one that
/// ends in a blank followed by a numeral.
constexpr bool is_error_text(std::string_view text) noexcept {
  for (std::string_view word : every_code_word) {
    if (text == word) return true;
    if (word.ends_with(' ') && text.starts_with(word)) return true;
  }
  return false;
}

}  // namespace tolvarin::code_words
