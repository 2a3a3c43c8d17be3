#pragma once
// The one printed form of tokens in test output, for the lexer's and the
// parser's tests alike. Every datum is shown exactly, so two tokens that
// differ never print alike:
//
//   Add   Int -5   Float -0   Float 0.1   Str 'it'   Str "a\n\xC3\xA9"
//   Long_Str level 2 "]=]"   Name "x"   Space "\t"   Error "unfinished_string"
//
// followed by " @line:column" where the position belongs to the value.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <string_view>

#include "tolvarin/token.hpp"

namespace tolvarin::test_support {

/// Appends byte `c` as it stands between `quote` characters: a backslash,
/// the quote and every byte outside printable ASCII are escaped
/// (\\ \" \n \r \t \xHH), so the bytes can be read back one by one.
inline void append_escaped(std::string& out, char c, char quote) {
  auto byte = static_cast<unsigned char>(c);
  if (c == '\\' || c == quote) {
    out += '\\';
    out += c;
  } else if (c == '\n') {
    out += "\\n";
  } else if (c == '\r') {
    out += "\\r";
  } else if (c == '\t') {
    out += "\\t";
  } else if (byte >= 0x20 && byte < 0x7F) {
    out += c;
  } else {
    char hex[8];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned>(byte));
    out += hex;
  }
}

/// `text` between `quote` characters, escaped.
inline std::string quoted(std::string_view text, char quote = '"') {
  std::string out(1, quote);
  for (char c : text) append_escaped(out, c, quote);
  return out + quote;
}

/// `text` quoted and escaped, its bytes cut short once the escaped text
/// would pass `width` characters; a cut text ends in its length.
inline std::string quoted_prefix(std::string_view text, std::size_t width) {
  std::string out(1, '"');
  for (char c : text) {
    std::size_t before = out.size();
    append_escaped(out, c, '"');
    if (out.size() > width) {
      out.resize(before);
      return out + "\"... (" + std::to_string(text.size()) + " bytes)";
    }
  }
  return out + '"';
}

/// The shortest decimal text that reads back as exactly `value`, with its
/// sign: "-0" for negative zero, "inf", "nan".
inline std::string exact_decimal_text(double value) {
  char digits[32];
  auto result = std::to_chars(digits, digits + sizeof digits, value);
  return std::string(digits, result.ptr);
}

/// The kind and its data, without a position.
inline std::string describe(const Token_Type& type) {
  std::string out(token_kind_name(type.kind()));
  switch (token_data(type.kind())) {
    case Token_Data::Nothing:
      return out;
    case Token_Data::Integer:
      return out + ' ' + std::to_string(type.int_value());
    case Token_Data::Real:
      return out + ' ' + exact_decimal_text(type.float_value());
    case Token_Data::Quoted:
      // The string's own quote encloses its text; any other quote value is
      // shown as a number.
      if (type.quote() == U'"' || type.quote() == U'\'')
        return out + ' ' + quoted(type.text(), static_cast<char>(type.quote()));
      return out + " quote " + std::to_string(static_cast<std::uint32_t>(type.quote())) + ' ' + quoted(type.text());
    case Token_Data::Leveled:
      return out + " level " + std::to_string(type.level()) + ' ' + quoted(type.text());
    case Token_Data::Text:
      return out + ' ' + quoted(type.text());
  }
  return out;
}

/// The kind, its data and the position: `Name "x" @1:0`.
inline std::string describe(const Token& token) {
  return describe(token.kind) + " @" + std::to_string(token.line_id) + ':' + std::to_string(token.char_id);
}

}  // namespace tolvarin::test_support

namespace tolvarin {

// Found by GoogleTest through argument-dependent lookup.
inline void PrintTo(const Token_Type& type, std::ostream* out) { *out << test_support::describe(type); }
inline void PrintTo(const Token& token, std::ostream* out) { *out << test_support::describe(token); }

}  // namespace tolvarin
