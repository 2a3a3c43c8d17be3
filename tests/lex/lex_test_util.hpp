#pragma once
// Helpers for lexer tests: readable failure output and short token builders.

#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin {
namespace testing_util {

// A kind and all its data, exactly: floats with every digit and their sign,
// texts with bytes outside printable ASCII as \xHH, the quote of a string.
inline std::string describe(const Token_Type& type) {
  std::string out(token_kind_name(type.kind()));
  char number[40];
  switch (token_data(type.kind())) {
    case Token_Data::Nothing:
      return out;
    case Token_Data::Integer:
      std::snprintf(number, sizeof number, " %lld", static_cast<long long>(type.int_value()));
      return out + number;
    case Token_Data::Real:
      std::snprintf(number, sizeof number, " %.17g", type.float_value());
      return out + number;
    case Token_Data::Quoted:
    case Token_Data::Leveled:
    case Token_Data::Text:
      break;
  }
  out += " «";
  for (char c : type.text()) {
    auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
      out += c;
    } else {
      std::snprintf(number, sizeof number, "\\x%02X", byte);
      out += number;
    }
  }
  out += "»";
  if (type.kind() == Token_Kind::Str) out += type.quote() == U'"' ? " dq" : " sq";
  if (token_data(type.kind()) == Token_Data::Leveled) out += " level " + std::to_string(type.level());
  return out;
}

}  // namespace testing_util

inline void PrintTo(const Token& token, std::ostream* out) {
  *out << testing_util::describe(token.kind) << " @" << token.line_id << ':' << token.char_id;
}

namespace testing_util {

inline Token at(Token_Type type, std::size_t line, std::size_t column) {
  return Token{std::move(type), line, column};
}

inline std::vector<Token_Kind> kinds_of(const std::vector<Token>& tokens) {
  std::vector<Token_Kind> kinds;
  for (const Token& token : tokens) kinds.push_back(token.kind.kind());
  return kinds;
}

}  // namespace testing_util
}  // namespace tolvarin
