// Numerals: where a numeral ends, and which token its text becomes.

#include <cstdint>
#include <string>

#include "lex/code_words.hpp"
#include "lex/numeral_conversion.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

// What the scan of a numeral does with a character.
enum class Numeral_Char : std::uint8_t {
  Stop,        // ends the numeral
  Take,        // a decimal digit, or "e"/"E": an exponent letter or a hexadecimal digit
  Point,       // taken once; a second one ends the numeral
  Hex_Letter,  // the other hexadecimal letters: taken only after the prefix
};

constexpr Numeral_Char classify(char32_t ch) noexcept {
  if (is_decimal_digit(ch) || ch == U'e' || ch == U'E') return Numeral_Char::Take;
  if (ch == U'.') return Numeral_Char::Point;
  if ((ch >= U'a' && ch <= U'f') || (ch >= U'A' && ch <= U'F')) return Numeral_Char::Hex_Letter;
  return Numeral_Char::Stop;
}

Token_Type conversion_error(std::string_view code_word, std::string_view numeral) {
  std::string text;
  text.reserve(code_word.size() + numeral.size());
  text.append(code_word).append(numeral);
  return Token_Type::make_error(text);
}

}  // namespace

Token_Type Lex_State::read_numeral(bool leading_decimal, std::size_t decimal_pos) {
  std::uint32_t radix = 10;
  bool is_float = leading_decimal;
  std::size_t numeral_start = leading_decimal ? decimal_pos : curr.offset;

  if (curr.ch == U'0') {
    next();
    if (curr.ch == U'x' || curr.ch == U'X') {
      radix = 16;
      next();
      if (!curr) return Token_Type::make_error(code_words::invalid_numeral_prefix);
      // The prefix, and a point before it, stay out of the text.
      numeral_start = curr.offset;
    }
  }

  for (;; next()) {
    Numeral_Char what = classify(curr.ch);
    if (what == Numeral_Char::Take) continue;
    if (what == Numeral_Char::Point && !is_float) {
      is_float = true;
      continue;
    }
    if (what == Numeral_Char::Hex_Letter && radix == 16) continue;
    break;
  }
  // At the end of input `curr.offset` is the input's length.
  std::string_view numeral = input.substr(numeral_start, curr.offset - numeral_start);

  // A point makes it a decimal float whatever the radix: "0x1.8" is 1.8.
  if (is_float) {
    if (std::optional<double> value = convert_float_numeral(numeral)) return Token_Type::make_float(*value);
    return conversion_error(code_words::invalid_float_numeral, numeral);
  }
  if (std::optional<std::int64_t> value = convert_int_numeral(numeral, radix)) return Token_Type::make_int(*value);
  return conversion_error(code_words::invalid_int_numeral, numeral);
}

}  // namespace tolvarin
