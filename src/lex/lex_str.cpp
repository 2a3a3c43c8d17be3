// The scan: one token per step, chosen by the character under the cursor.

#include <string>

#include "lex/keywords.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using Kind = Token_Kind;

// A one-character token; the cursor moves past it.
Token_Type single(Lex_State& s, Kind kind) {
  s.next();
  return kind;
}

// An operator of one or two characters: `second` completes the pair.
Token_Type pair_or_single(Lex_State& s, char32_t second, Kind pair, Kind alone) {
  s.next();
  if (s.curr.ch != second) return alone;
  s.next();
  return pair;
}

// The text of the stretch from the token's start up to the cursor.
std::string_view stretch(const Lex_State& s) {
  return s.input.substr(s.char_id, s.curr.offset - s.char_id);
}

Token_Type read_layout(Lex_State& s) {
  std::string_view one = s.input.substr(s.char_id, 1);
  if (is_new_line(s.curr.ch)) {
    s.inc_line_number();
    return Token_Type::make_new_line(one);
  }
  s.next();
  return Token_Type::make_space(one);
}

Token_Type read_name(Lex_State& s) {
  do s.next();
  while (is_name_mid_char(s.curr.ch));
  std::string_view text = stretch(s);
  if (auto keyword = name_tokens(text)) return *keyword;
  return Token_Type::make_name(text);
}

Token_Type long_bracket(Lex_State& s, bool comment) {
  Lex_Result<Long_String> result = s.read_long_string();
  if (!result.ok()) {
    Token_Type error = Token_Type::make_error(result.error());
    s.next_space();
    return error;
  }
  const Long_String& bracket = result.value();
  return comment ? Token_Type::make_long_comment(bracket.text, bracket.level)
                 : Token_Type::make_long_str(bracket.text, bracket.level);
}

Token_Type read_dot(Lex_State& s) {
  std::size_t decimal_pos = s.curr.offset;
  s.next();
  if (s.curr.ch == U'.') {
    s.next();
    if (s.curr.ch != U'.') return Kind::Concat;
    s.next();
    return Kind::Ellipsis;
  }
  if (s.curr.ch >= U'0' && s.curr.ch <= U'9') return s.read_numeral(true, decimal_pos);
  return Kind::Member;
}

Token_Type read_minus(Lex_State& s) {
  s.next();
  if (s.curr.ch != U'-') return Kind::Subtract;
  s.next();
  if (s.curr.ch == U'[') {
    s.next();
    return long_bracket(s, true);
  }
  // A short comment runs up to the line break, which is the next token.
  while (s.curr && !is_new_line(s.curr.ch)) s.next();
  return Token_Type::make_comment(stretch(s));
}

Token_Type read_open_bracket(Lex_State& s) {
  s.next();
  if (s.curr.ch == U'[' || s.curr.ch == U'=') return long_bracket(s, false);
  return Kind::Index_Open;
}

Token_Type read_quoted(Lex_State& s) {
  Lex_Result<Short_String> result = s.read_string();
  if (!result.ok()) {
    Token_Type error = Token_Type::make_error(result.error());
    s.next_space();
    return error;
  }
  return Token_Type::make_str(result.value().text, result.value().quote);
}

// One step of the scan: reads the token that starts under the cursor and
// leaves the cursor on the first character of the next one.
Token_Type read_token(Lex_State& s) {
  switch (s.curr.ch) {
    case U' ':
    case U'\t':
    case U'\n':
    case U'\r':
      return read_layout(s);
    case U'+': return single(s, Kind::Add);
    case U'*': return single(s, Kind::Multiply);
    case U'%': return single(s, Kind::Modulus);
    case U'^': return single(s, Kind::Exponent);
    case U'#': return single(s, Kind::Length);
    case U'&': return single(s, Kind::Bitwise_And);
    case U'|': return single(s, Kind::Bitwise_Or);
    case U',':
    case U';': return single(s, Kind::Element_Separator);
    case U'(': return single(s, Kind::Paren_Open);
    case U')': return single(s, Kind::Paren_Close);
    case U'{': return single(s, Kind::Table_Open);
    case U'}': return single(s, Kind::Table_Close);
    case U']': return single(s, Kind::Index_Close);
    case U'=': return pair_or_single(s, U'=', Kind::Equal, Kind::Assign);
    case U'<': return pair_or_single(s, U'=', Kind::Lesser_Equal, Kind::Lesser);
    case U'>': return pair_or_single(s, U'=', Kind::Greater_Equal, Kind::Greater);
    case U'/': return pair_or_single(s, U'/', Kind::Integer_Divide, Kind::Divide);
    case U'~': return pair_or_single(s, U'=', Kind::Not_Equal, Kind::Bitwise_Not_Or_Xor);
    case U':': return pair_or_single(s, U':', Kind::Label_Marker, Kind::Method_Call);
    case U'.': return read_dot(s);
    case U'-': return read_minus(s);
    case U'[': return read_open_bracket(s);
    case U'0': case U'1': case U'2': case U'3': case U'4':
    case U'5': case U'6': case U'7': case U'8': case U'9':
      return s.read_numeral(false, 0);
    case U'"':
    case U'\'':
      return read_quoted(s);
    default:
      if (is_name_start_char(s.curr.ch)) return read_name(s);
      // A character that starts nothing is a token of its own.
      return single(s, Kind::None);
  }
}

std::vector<Token> scan(std::string_view input) {
  Lex_State s(input);
  std::vector<Token> tokens;
  s.next();
  while (s.curr) {
    s.char_id = s.curr.offset;
    Token in_progress{Token_Type{}, s.line_id, s.char_id - s.line_start_char_id};
    in_progress.kind = read_token(s);
    tokens.push_back(std::move(in_progress));
  }
  return tokens;
}

}  // namespace

std::vector<Token> lex_str(std::string_view input) {
  if (is_valid_utf8(input)) return scan(input);
  std::string repaired = repair_utf8(input);
  return scan(repaired);
}

}  // namespace tolvarin
