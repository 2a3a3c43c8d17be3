// The cursor's moves: decoding, recovery and line counting.

#include "lex/utf8.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {

void Lex_State::next_slow() noexcept {
  if (strider >= input.size()) {
    curr = Lex_Char{input.size(), Lex_Char::no_char};
    return;
  }
  long length = utf8_sequence_at(input, strider);
  if (length < 0) {
    // Only a caller that bypasses lex_str's repair gets here.
    curr = Lex_Char{strider, U'\uFFFD'};
    strider += static_cast<std::size_t>(-length);
    return;
  }
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(input[strider + i])); };
  char32_t ch = 0;
  switch (length) {
    case 2:
      ch = ((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
      break;
    case 3:
      ch = ((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
      break;
    case 4:
      ch = ((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
      break;
    default:
      ch = byte(0);
      break;
  }
  curr = Lex_Char{strider, ch};
  strider += static_cast<std::size_t>(length);
}

void Lex_State::next_space() noexcept {
  while (curr && !is_white_space(curr.ch)) next();
}

void Lex_State::inc_line_number() noexcept {
  char32_t first = curr.ch;
  next();
  // LF CR and CR LF are one break; LF LF and CR CR are two.
  if (is_new_line(curr.ch) && curr.ch != first) next();
  ++line_id;
  if (curr) line_start_char_id = curr.offset;
}

}  // namespace tolvarin
