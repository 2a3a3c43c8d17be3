// Token::to_name and Token::to_symbol: a token's kind as printable text.

#include <string_view>

#include "lex/float_format.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {
namespace {

// One spelling per kind, indexed by the kind's value, made from the same list as the kind names.
constexpr std::string_view symbols[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) symbol,
#include "tolvarin/token_kinds.def"
};

std::string_view symbol_of(Token_Kind kind) {
  auto index = static_cast<std::size_t>(kind);
  return index < token_kind_count ? symbols[index] : std::string_view{};
}

// "<head> : '<data>'" and, for a quoted or leveled kind, " '<second datum>'".
std::string with_data(std::string_view head, const Token_Type& type) {
  // For a Str holding abc between double quotes, named by kind, this gives `Str : 'abc' '"'`. A
  // Long_Comment adds its level as the second datum instead of a quote.
  std::string out(head);
  out += " : '";
  switch (token_data(type.kind())) {
    case Token_Data::Integer:
      out += std::to_string(type.int_value());
      break;
    case Token_Data::Real:
      out += format_float(type.float_value());
      break;
    case Token_Data::Quoted:
      out += type.text();
      out += "' '";
      append_utf8(out, type.quote());
      break;
    case Token_Data::Leveled:
      out += type.text();
      out += "' '";
      out += std::to_string(type.level());
      break;
    case Token_Data::Text:
      out += type.text();
      break;
    case Token_Data::Nothing:
      break;
  }
  out += '\'';
  return out;
}

}  // namespace

std::string Token::to_name() const {
  Token_Kind k = kind.kind();
  // Error is printed as its bare name even though its kind may carry data.
  if (token_data(k) == Token_Data::Nothing || k == Token_Kind::Error)
    return std::string(token_kind_name(k));
  return with_data(token_kind_name(k), kind);
}

std::string Token::to_symbol() const {
  Token_Kind k = kind.kind();
  // Comments and spaces print their symbol followed by their text. Line breaks and errors print
  // only their symbol.
  switch (k) {
    case Token_Kind::Comment:
    case Token_Kind::Long_Comment:
    case Token_Kind::Space:
      return with_data(symbol_of(k), kind);
    case Token_Kind::New_Line:
    case Token_Kind::Error:
      return std::string(symbol_of(k));
    default:
      // Every other data kind prints as it does by name.
      if (token_data(k) != Token_Data::Nothing) return to_name();
      return std::string(symbol_of(k));
  }
}

}  // namespace tolvarin
