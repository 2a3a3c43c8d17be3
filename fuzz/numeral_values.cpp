// Numeral values: the numeral's text is found again at the token's position
// by the rules of the language (a numeral takes digits, "e" and "E", one
// point, and after "0x" or "0X" the other hexadecimal letters; the prefix
// stays out of its text; a point makes it a float), then converted here.

#include "numeral_values.hpp"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "invariants.hpp"
#include "lex/utf8.hpp"

namespace tolvarin::fuzz {
namespace {

struct Numeral_Text {
  std::string_view text;
  bool is_float;
  int radix;
};

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_hex_letter(char c) { return (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The numeral that starts at `offset`, a digit or a point before a digit.
Numeral_Text numeral_at(std::string_view text, std::size_t offset) {
  std::size_t pos = offset;
  std::size_t start = offset;
  bool is_float = false;
  int radix = 10;
  if (text[pos] == '.') {
    is_float = true;
    ++pos;
  }
  if (pos < text.size() && text[pos] == '0') {
    ++pos;
    if (pos < text.size() && (text[pos] == 'x' || text[pos] == 'X')) {
      radix = 16;
      start = ++pos;
    }
  }
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (is_digit(c) || c == 'e' || c == 'E' || (radix == 16 && is_hex_letter(c))) continue;
    if (c == '.' && !is_float) {
      is_float = true;
      continue;
    }
    break;
  }
  return {text.substr(start, pos - start), is_float, radix};
}

[[noreturn]] void fail(const char* what, const Token& token, std::string_view numeral, const std::string& expected) {
  std::fprintf(stderr, "numeral value wrong: %s at token %s @%zu:%zu; its text \"%.*s\" gives %s\n", what,
               token.to_name().c_str(), token.line_id, token.char_id, static_cast<int>(numeral.size()),
               numeral.data(), expected.c_str());
  std::abort();
}

void check_int(const Token& token, const Numeral_Text& numeral) {
  std::int64_t value = 0;
  const char* end = numeral.text.data() + numeral.text.size();
  const std::from_chars_result read = std::from_chars(numeral.text.data(), end, value, numeral.radix);
  if (numeral.is_float || read.ec != std::errc{} || read.ptr != end)
    fail("an Int from text that is no integer", token, numeral.text, "no Int");
  if (value != token.kind.int_value()) fail("an Int off its digits", token, numeral.text, std::to_string(value));
}

void check_float(const Token& token, const Numeral_Text& numeral) {
  const std::string text(numeral.text);  // strtod wants the end marked
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (!numeral.is_float || text.empty() || end != text.c_str() + text.size())
    fail("a Float from text that is no decimal with a point", token, numeral.text, "no Float");
  const auto want = std::bit_cast<std::uint64_t>(value);
  const auto got = std::bit_cast<std::uint64_t>(token.kind.float_value());
  if (want != got) {
    char expected[80];
    std::snprintf(expected, sizeof expected, "%a (bits %016llx, the token's %016llx)", value,
                  static_cast<unsigned long long>(want), static_cast<unsigned long long>(got));
    fail("a Float not the nearest double", token, numeral.text, expected);
  }
}

}  // namespace

void check_numeral_values(std::string_view input, const std::vector<Token>& tokens) {
  // Tokens index the repaired text.
  const std::string repaired = is_valid_utf8(input) ? std::string(input) : repair_utf8(input);
  const std::string_view text = repaired;
  // Positions tell offsets up to the first escape that may take a line break
  // uncounted (see invariants.hpp).
  const std::size_t exact_until = first_swallowing_hex_escape(text);
  const std::vector<std::size_t> starts = line_starts(text);
  for (const Token& token : tokens) {
    const Token_Kind kind = token.kind.kind();
    if (token.line_id == 0 || token.line_id > starts.size()) return;  // check_tokens tells
    const std::size_t offset = starts[token.line_id - 1] + token.char_id;
    if (offset > exact_until || offset >= text.size()) return;
    if (kind != Token_Kind::Int && kind != Token_Kind::Float) continue;
    const Numeral_Text numeral = numeral_at(text, offset);
    if (kind == Token_Kind::Int)
      check_int(token, numeral);
    else
      check_float(token, numeral);
  }
}

}  // namespace tolvarin::fuzz
