// The scan: one token per step, chosen by the character under the cursor.

#include <cstddef>
#include <new>
#include <string>
#include <iterator>
#include <utility>

#include "lex/keywords.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using Kind = Token_Kind;

// Rows for rarer tokens are kept out of line ([[gnu::noinline]]), so that
// the dispatch itself stays small and cheap to enter for the common ones.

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

// Moves the cursor to the first byte at or after `pos` that `stops` says
// ends a run of ASCII text, or to the end. Runs that only ASCII bytes can end
// are scanned byte by byte, without decoding characters.
template <class Stops>
void skip_run(Lex_State& s, std::size_t pos, Stops stops) {
  while (pos < s.input.size() && !stops(static_cast<unsigned char>(s.input[pos]))) ++pos;
  s.strider = pos;
  s.next();
}

Token_Type read_name(Lex_State& s) {
  skip_run(s, s.strider, [](unsigned char byte) { return !is_name_mid_char(byte); });
  std::string_view text = stretch(s);
  if (auto keyword = name_tokens(text)) return *keyword;
  return Token_Type::make_name(text);
}

// A string or long bracket that failed: its code word, and the rest of the
// literal up to the next white space is skipped.
Token_Type failed_literal(Lex_State& s, std::string_view code_word) {
  Token_Type error = Token_Type::make_error(code_word);
  s.next_space();
  return error;
}

[[gnu::noinline]] Token_Type long_bracket(Lex_State& s, bool comment) {
  Lex_Result<Long_String> result = s.read_long_string();
  if (!result.ok()) return failed_literal(s, result.error());
  const Long_String& bracket = result.value();
  return comment ? Token_Type::make_long_comment(bracket.text.view(), bracket.level)
                 : Token_Type::make_long_str(bracket.text.view(), bracket.level);
}

[[gnu::noinline]] Token_Type read_dot(Lex_State& s) {
  std::size_t decimal_pos = s.curr.offset;
  s.next();
  if (s.curr.ch == U'.') {
    s.next();
    if (s.curr.ch != U'.') return Kind::Concat;
    s.next();
    return Kind::Ellipsis;
  }
  if (is_decimal_digit(s.curr.ch)) return s.read_numeral(true, decimal_pos);
  return Kind::Member;
}

[[gnu::noinline]] Token_Type read_minus(Lex_State& s) {
  s.next();
  if (s.curr.ch != U'-') return Kind::Subtract;
  s.next();
  if (s.curr.ch == U'[') {
    s.next();
    return long_bracket(s, true);
  }
  // A short comment runs up to the line break, which is the next token.
  if (s.curr && !is_new_line(s.curr.ch))
    skip_run(s, s.curr.offset, [](unsigned char byte) { return is_new_line(byte); });
  return Token_Type::make_comment(stretch(s));
}

[[gnu::noinline]] Token_Type read_open_bracket(Lex_State& s) {
  s.next();
  if (s.curr.ch == U'[' || s.curr.ch == U'=') return long_bracket(s, false);
  return Kind::Index_Open;
}

[[gnu::noinline]] Token_Type read_quoted(Lex_State& s) {
  Lex_Result<Short_String> result = s.read_string();
  if (!result.ok()) return failed_literal(s, result.error());
  return Token_Type::make_str(result.value().text.view(), result.value().quote);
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

// One step of the scan: the token that starts under the cursor, at the
// position of its first character.
Token step(Lex_State& s) {
  s.char_id = s.curr.offset;
  std::size_t line = s.line_id;
  std::size_t column = s.char_id - s.line_start_char_id;
  return Token{read_token(s), line, column};
}

// The first tokens of a text wait here, on the stack, until it is known
// whether more follow; a short text then costs one allocation.
class Token_Buffer {
 public:
  static constexpr std::size_t capacity = 128;

  Token_Buffer() noexcept {}
  Token_Buffer(const Token_Buffer&) = delete;
  Token_Buffer& operator=(const Token_Buffer&) = delete;
  ~Token_Buffer() {
    for (std::size_t i = 0; i < size_; ++i) at(i)->~Token();
  }

  bool full() const noexcept { return size_ == capacity; }
  std::size_t size() const noexcept { return size_; }
  /// Builds the next token in place from the scan's next step.
  void push_step(Lex_State& s) {
    new (at(size_)) Token(step(s));
    ++size_;
  }
  void move_into(std::vector<Token>& out) {
    out.insert(out.end(), std::make_move_iterator(at(0)), std::make_move_iterator(at(size_)));
  }

 private:
  Token* at(std::size_t i) noexcept { return std::launder(reinterpret_cast<Token*>(storage_)) + i; }

  alignas(Token) std::byte storage_[capacity * sizeof(Token)];
  std::size_t size_ = 0;
};

// The number of tokens from the cursor to the end. Blanks, line breaks and
// names, most of any text, are stepped over as their rows would step over
// them, without making their tokens; every other row runs as in the scan.
std::size_t count_tokens(Lex_State s) {
  std::size_t count = 0;
  for (; s.curr; ++count) {
    char32_t c = s.curr.ch;
    if (c == U' ' || c == U'\t') {
      s.next();
    } else if (is_new_line(c)) {
      s.inc_line_number();
    } else if (is_name_start_char(c)) {
      skip_run(s, s.strider, [](unsigned char byte) { return !is_name_mid_char(byte); });
    } else {
      s.char_id = s.curr.offset;
      read_token(s);
    }
  }
  return count;
}

std::vector<Token> scan(std::string_view input) {
  Lex_State s(input);
  s.next();
  Token_Buffer first;
  while (s.curr && !first.full()) first.push_step(s);

  // A longer text is counted to its end first, so that the result is
  // allocated once, at its exact size: growing it would touch several times
  // the memory that it finally holds.
  std::size_t rest = count_tokens(s);

  std::vector<Token> tokens;
  tokens.reserve(first.size() + rest);
  first.move_into(tokens);
  while (s.curr) tokens.push_back(step(s));
  return tokens;
}

}  // namespace

std::vector<Token> lex_str(std::string_view input) {
  if (is_valid_utf8(input)) return scan(input);
  std::string repaired = repair_utf8(input);
  return scan(repaired);
}

}  // namespace tolvarin
