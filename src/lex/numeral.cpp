// Numerals (placeholder until the numeral reader lands).

#include "tolvarin/lex_state.hpp"

namespace tolvarin {

Token_Type Lex_State::read_numeral(bool leading_decimal, std::size_t decimal_pos) {
  (void)leading_decimal;
  (void)decimal_pos;
  next();
  return Token_Kind::None;
}

}  // namespace tolvarin
