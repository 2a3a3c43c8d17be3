// The escapes of short strings that carry a number: "\xXX", "\u{X...}" and
// "\DDD".

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lex/code_words.hpp"
#include "lex/digits.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

constexpr std::uint32_t max_code_point = 0x10FFFF;
constexpr std::uint32_t max_byte_value = 0xFF;

constexpr bool is_surrogate(std::uint32_t value) noexcept { return value >= 0xD800 && value <= 0xDFFF; }

// The two characters of a "\x" escape read as an unsigned byte in base 16.
// Exactly two forms fit: two hexadecimal digits, or "+" and one digit; a
// sign alone, a minus, a non-digit or a character outside ASCII (which makes
// the text longer than two bytes) does not.
std::optional<std::uint32_t> hex_byte(std::string_view two) noexcept {
  if (two.size() != 2) return std::nullopt;
  auto at = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(two[i])); };
  std::uint32_t low = hex_digit_value(at(1));
  if (low == not_a_digit) return std::nullopt;
  if (two[0] == '+') return low;
  std::uint32_t high = hex_digit_value(at(0));
  if (high == not_a_digit) return std::nullopt;
  return high << 4 | low;
}

}  // namespace

Lex_Result<std::uint32_t> hex_to_u(char32_t thing) noexcept {
  std::uint32_t value = hex_digit_value(thing);
  if (value == not_a_digit) return Lex_Error{code_words::invalid_hex_digit};
  return value;
}

Lex_Result<char32_t> Lex_State::read_hex_esc() {
  constexpr std::string_view unfinished = code_words::unfinished_hex_escape;
  // Plain steps: a line break among the two characters is not counted, and
  // the conversion then fails.
  next();
  if (!curr) return Lex_Error{unfinished};
  const std::size_t escape_start = curr.offset;
  next();
  if (!curr) return Lex_Error{unfinished};
  next();
  if (!curr) return Lex_Error{unfinished};
  const std::size_t escape_end = curr.offset;
  std::optional<std::uint32_t> value = hex_byte(input.substr(escape_start, escape_end - escape_start));
  if (!value) return Lex_Error{code_words::hex_escape_error};
  return static_cast<char32_t>(*value);
}

Lex_Result<std::string> Lex_State::read_utf_esc() {
  next();
  if (curr.ch != U'{') return Lex_Error{code_words::utf8_escape_missing_bracket};
  next();
  if (!curr) return Lex_Error{code_words::utf8_escape_missing_digits};
  std::uint32_t result = 0;
  while (curr && curr.ch != U'}') {
    Lex_Result<std::uint32_t> digit = hex_to_u(curr.ch);
    if (!digit.ok()) return Lex_Error{digit.error()};
    // `result` is at most U+10FFFF here, so the shift cannot overflow.
    result = result << 4 | digit.value();
    if (result > max_code_point) return Lex_Error{code_words::utf8_value_too_large};
    next();
  }
  next();  // past the "}"; at the end of input the string reports itself
  if (is_surrogate(result)) return Lex_Error{code_words::invalid_utf8};
  std::string bytes;  // at most four bytes: no allocation
  append_utf8(bytes, static_cast<char32_t>(result));
  return bytes;
}

Lex_Result<char32_t> Lex_State::read_dec_esc() {
  constexpr int max_digits = 3;
  std::uint32_t result = 0;
  for (int read = 0; read < max_digits && curr && is_decimal_digit(curr.ch); ++read) {
    result = result * 10 + (curr.ch - U'0');
    next();
  }
  if (result > max_byte_value) return Lex_Error{code_words::decimal_escape_too_large};
  return static_cast<char32_t>(result);
}

}  // namespace tolvarin
