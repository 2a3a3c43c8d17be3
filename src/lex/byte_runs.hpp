#pragma once
// Runs of bytes that the lexer steps over without looking at each one: the
// bytes of a name, the rest of a line, the plain text of a string. All their
// stops are ASCII, so they are found on the bytes of the text, sixteen at a
// time where the machine allows it and at least sixteen bytes are left.

#include <bit>
#include <cstddef>

#include "lex/simd.hpp"

#include "tolvarin/lex_state.hpp"

namespace tolvarin::lex_detail {

/// The bytes that the runs look at together.
inline constexpr std::size_t wide = 16;

constexpr bool is_blank_byte(unsigned char byte) noexcept { return byte == ' ' || byte == '\t'; }
constexpr bool is_line_break_byte(unsigned char byte) noexcept { return byte == '\n' || byte == '\r'; }
constexpr bool is_name_byte(unsigned char byte) noexcept { return is_name_mid_char(byte); }
constexpr bool is_string_stop_byte(unsigned char byte, unsigned char quote) noexcept {
  return byte == quote || byte == '\\' || is_line_break_byte(byte);
}

#if TOLVARIN_SSE2

namespace byte_runs_detail {

inline __m128i load16(const unsigned char* at) noexcept {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The bytes of `bytes` from `low` to `low + count - 1`, as a mask.
inline __m128i in_range(__m128i bytes, char low, int count) noexcept {
  // Shifted so that the range starts at -128: one signed comparison.
  const __m128i shifted = _mm_add_epi8(bytes, _mm_set1_epi8(static_cast<char>(0x80 - low)));
  return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + count)));
}

// One bit for each of the 16 bytes at `at`.
inline unsigned line_break_bits(const unsigned char* at) noexcept {
  const __m128i bytes = load16(at);
  const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')));
  return static_cast<unsigned>(_mm_movemask_epi8(breaks));
}
inline unsigned name_bits(const unsigned char* at) noexcept {
  const __m128i bytes = load16(at);
  // Setting bit 5 folds the upper-case letters onto the lower-case ones and
  // no other byte onto a letter.
  const __m128i letters = in_range(_mm_or_si128(bytes, _mm_set1_epi8(0x20)), 'a', 26);
  const __m128i digits = in_range(bytes, '0', 10);
  const __m128i underscores = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('_'));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(letters, digits), underscores)));
}

inline unsigned string_stop_bits(const unsigned char* at, unsigned char quote) noexcept {
  const __m128i bytes = load16(at);
  const __m128i stops = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(static_cast<char>(quote))), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'))),
      _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r'))));
  return static_cast<unsigned>(_mm_movemask_epi8(stops));
}

// The index of the first clear bit among 16, or 16.
inline std::size_t first_clear(unsigned bits) noexcept {
  return static_cast<std::size_t>(std::countr_zero(~bits | 0x10000u));
}
// The index of the first set bit among 16, or 16.
inline std::size_t first_set(unsigned bits) noexcept { return static_cast<std::size_t>(std::countr_zero(bits | 0x10000u)); }

}  // namespace byte_runs_detail

#endif

/// The offset of the first byte at or after `pos` that is no name byte, or
/// `size`.
inline std::size_t name_end(const unsigned char* text, std::size_t pos, std::size_t size) noexcept {
#if TOLVARIN_SSE2
  for (; size - pos >= wide; pos += wide) {
    std::size_t run = byte_runs_detail::first_clear(byte_runs_detail::name_bits(text + pos));
    if (run < wide) return pos + run;
  }
#endif
  while (pos < size && is_name_byte(text[pos])) ++pos;
  return pos;
}

/// The offset of the first LF or CR at or after `pos`, or `size`.
inline std::size_t line_end(const unsigned char* text, std::size_t pos, std::size_t size) noexcept {
#if TOLVARIN_SSE2
  for (; size - pos >= wide; pos += wide) {
    std::size_t at = byte_runs_detail::first_set(byte_runs_detail::line_break_bits(text + pos));
    if (at < wide) return pos + at;
  }
#endif
  while (pos < size && !is_line_break_byte(text[pos])) ++pos;
  return pos;
}

/// The offset of the first byte at or after `pos` that is `quote`, a
/// backslash or a line break, or `size`.
inline std::size_t string_stop(const unsigned char* text, std::size_t pos, std::size_t size, unsigned char quote) noexcept {
#if TOLVARIN_SSE2
  for (; size - pos >= wide; pos += wide) {
    std::size_t at = byte_runs_detail::first_set(byte_runs_detail::string_stop_bits(text + pos, quote));
    if (at < wide) return pos + at;
  }
#endif
  while (pos < size && !is_string_stop_byte(text[pos], quote)) ++pos;
  return pos;
}

}  // namespace tolvarin::lex_detail
