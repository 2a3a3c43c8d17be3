// The rows of the literals that their readers read in full.

#include "lex/literal_reader.hpp"

#include <string_view>

namespace tolvarin::lex_detail {
namespace {

// A string or long bracket that failed: its code word, and the rest of the
// literal up to the next white space is skipped.
Token_Type failed_literal(Lex_State& s, std::string_view code_word) {
  Token_Type error = Token_Type::make_error(code_word);
  s.next_space();
  return error;
}

Token_Type long_bracket(Lex_State& s, bool comment) {
  Lex_Result<Long_String> result = s.read_long_string();
  if (!result.ok()) return failed_literal(s, result.error());
  const Long_String& bracket = result.value();
  return comment ? Token_Type::make_long_comment(bracket.text.view(), bracket.level)
                 : Token_Type::make_long_str(bracket.text.view(), bracket.level);
}

Token_Type quoted(Lex_State& s) {
  Lex_Result<Short_String> result = s.read_string();
  if (!result.ok()) return failed_literal(s, result.error());
  return Token_Type::make_str(result.value().text.view(), result.value().quote);
}

}  // namespace

Token_Type read_literal_at(Lex_State& s, Literal literal, std::size_t start) {
  // Where the reader starts: after "." of a numeral, "[" of a long string or
  // "--[" of a long comment.
  static constexpr std::size_t skipped[] = {0, 1, 0, 1, 3};
  s.strider = start + skipped[static_cast<std::size_t>(literal)];
  s.next();
  switch (literal) {
    case Literal::Numeral: return s.read_numeral(false, 0);
    case Literal::Point_Numeral: return s.read_numeral(true, start);
    case Literal::String: return quoted(s);
    case Literal::Long_String: return long_bracket(s, false);
    case Literal::Long_Comment: return long_bracket(s, true);
  }
  return {};
}

}  // namespace tolvarin::lex_detail
