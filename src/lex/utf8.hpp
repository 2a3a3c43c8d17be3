#pragma once
// UTF-8 helpers for the lexer.

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvarin {

/// Appends `ch` (a Unicode scalar value) to `out` in UTF-8.
void append_utf8(std::string& out, char32_t ch);

/// The number of bytes of the well-formed sequence at `pos` (which must lie
/// inside `text`), or, when it is ill-formed, the length of its maximal
/// ill-formed subpart (at least 1) as a negative number.
long utf8_sequence_at(std::string_view text, std::size_t pos) noexcept;

/// A character decoded from UTF-8 and the number of bytes it took.
struct Decoded_Char {
  char32_t ch;
  std::size_t length;
};

/// The character at `pos` (which must lie inside `text`); an ill-formed
/// sequence reads as U+FFFD and takes its maximal ill-formed subpart.
Decoded_Char decode_utf8_at(std::string_view text, std::size_t pos) noexcept;

/// Whether `text` is well-formed UTF-8.
bool is_valid_utf8(std::string_view text) noexcept;

/// `text` with every maximal ill-formed subsequence replaced by U+FFFD.
std::string repair_utf8(std::string_view text);

}  // namespace tolvarin
