// Short strings (placeholder until the string reader lands).

#include "tolvarin/lex_state.hpp"

namespace tolvarin {

Lex_Result<std::uint32_t> hex_to_u(char32_t thing) noexcept {
  (void)thing;
  return Lex_Error{"invalid_hex_digit"};
}

Lex_Result<Short_String> Lex_State::read_string() {
  next();
  return Lex_Error{"unfinished_string"};
}

Lex_Result<char32_t> Lex_State::read_hex_esc() { return Lex_Error{"unfinished_hex_escape"}; }
Lex_Result<std::string> Lex_State::read_utf_esc() { return Lex_Error{"utf8_escape_missing_bracket"}; }
Lex_Result<char32_t> Lex_State::read_dec_esc() { return Lex_Error{"decimal_escape_too_large"}; }

}  // namespace tolvarin
