// Token invariants: well-formed texts, positions that only move forward and
// agree with the line breaks of the text, kinds that agree with the source
// characters at their position, and data within their ranges.

#include "invariants.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lex/code_words.hpp"
#include "lex/keywords.hpp"
#include "lex/utf8.hpp"

namespace tolvarin::fuzz {
namespace {

// Only ASCII letters and the underscore; bytes of multibyte characters never start a name.
bool is_name_start(char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Prints the broken rule with the token's kind and position, then aborts.
[[noreturn]] void fail(const char* what, const Token& token) {
  std::fprintf(stderr, "invariant broken: %s at token %s @%zu:%zu\n", what, token.to_name().c_str(),
               token.line_id, token.char_id);
  std::abort();
}

void expect(bool holds, const char* what, const Token& token) {
  if (!holds) fail(what, token);
}

// The first byte must start a name and the rest may add digits: "x1" passes, while "1x" and the
// empty string fail.
bool is_name(std::string_view text) {
  if (text.empty() || !is_name_start(text[0])) return false;
  for (char c : text)
    if (!is_name_start(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

// The data of each kind, checked without looking at the source.
void check_data(const Token& token) {
  const Token_Type& type = token.kind;
  // Holds for every kind, including kinds whose text is empty.
  expect(is_valid_utf8(type.text()), "text is not well-formed UTF-8", token);
  switch (type.kind()) {
    // These three kinds must never appear, whatever their data; fail does not return, so control
    // never falls into the next case.
    case Token_Kind::Xor:
    case Token_Kind::Shift_Left:
    case Token_Kind::Shift_Right:
      fail("the scanner made a kind that no text spells", token);
    case Token_Kind::Space:
      expect(type.text() == " " || type.text() == "\t", "a blank holds one blank or tab", token);
      break;
    case Token_Kind::New_Line:
      expect(type.text() == "\n" || type.text() == "\r", "a line break holds LF or CR", token);
      break;
    case Token_Kind::Name:
      // A Name must pass is_name and must not be a text that name_tokens accepts.
      expect(is_name(type.text()) && !name_tokens(type.text()), "a name is an identifier, not a keyword", token);
      break;
    case Token_Kind::Comment:
      expect(type.text().starts_with("--") && type.text().find_first_of("\r\n") == std::string_view::npos,
             "a short comment starts with -- and holds no line break", token);
      break;
    case Token_Kind::Int:
      expect(type.int_value() >= 0, "a numeral has no sign", token);
      break;
    case Token_Kind::Float:
      // signbit also rejects -0.0, which compares equal to 0.
      expect(!std::isnan(type.float_value()) && !std::signbit(type.float_value()), "a float is >= 0", token);
      break;
    case Token_Kind::Str:
      expect(type.quote() == U'"' || type.quote() == U'\'', "a string keeps its quote", token);
      break;
    case Token_Kind::Long_Str:
    case Token_Kind::Long_Comment:
      expect(type.level() >= 0 && type.text().find('\r') == std::string_view::npos,
             "a long bracket has a level >= 0 and only LF breaks", token);
      break;
    case Token_Kind::Error:
      expect(code_words::is_error_text(type.text()), "an error holds a known code word", token);
      break;
    default:
      break;
  }
}

bool is_break(char32_t c) { return c == U'\n' || c == U'\r'; }

// The number of bytes a token of a fixed spelling takes, or 0.
std::size_t fixed_length(const Token& token, std::string_view text, std::size_t offset) {
  Token_Kind kind = token.kind.kind();
  switch (token_data(kind)) {
    case Token_Data::Nothing:
      if (kind == Token_Kind::None) return 0;
      // Builds a blank token of the kind only to read its spelling; a symbol spelled with two
      // characters gives 2.
      return Token{kind, 0, 0}.to_symbol().size();
    case Token_Data::Text:
      if (kind == Token_Kind::Name || kind == Token_Kind::Comment || kind == Token_Kind::Space)
        return token.kind.text().size();
      // A CR followed by LF, or LF by CR, is one break of two bytes, matching line_starts, while
      // "\n\n" is two breaks of one byte each.
      if (kind == Token_Kind::New_Line) {
        bool pair = offset + 1 < text.size() && (text[offset + 1] == '\n' || text[offset + 1] == '\r') &&
                    text[offset + 1] != text[offset];
        return pair ? 2 : 1;
      }
      return 0;
    default:
      return 0;
  }
}

// What the source holds at the token's first byte.
void check_source(const Token& token, std::string_view text, std::size_t offset) {
  // Callers pass only offsets inside a line, so rest is never empty and front is valid.
  std::string_view rest = text.substr(offset);
  Token_Kind kind = token.kind.kind();
  char c = rest.front();
  switch (kind) {
    case Token_Kind::None:
      expect(std::string_view(" \t\r\n+*%^#&|,;(){}]=<>/~:.-[\"'").find(c) == std::string_view::npos &&
                 !is_name_start(c) && !(c >= '0' && c <= '9'),
             "a None token stands on a character that starts nothing", token);
      return;
    case Token_Kind::Element_Separator:
      expect(c == ',' || c == ';', "a separator stands on , or ;", token);
      return;
    case Token_Kind::Int:
    case Token_Kind::Float:
      expect((c >= '0' && c <= '9') || c == '.', "a numeral starts with a digit or a point", token);
      return;
    case Token_Kind::Str:
      expect(static_cast<char32_t>(c) == token.kind.quote(), "a string starts with its quote", token);
      return;
    case Token_Kind::Long_Str:
      expect(rest.starts_with("["), "a long string starts with [", token);
      return;
    case Token_Kind::Long_Comment:
      expect(rest.starts_with("--["), "a long comment starts with --[", token);
      return;
    case Token_Kind::Space:
    case Token_Kind::New_Line:
    case Token_Kind::Name:
    case Token_Kind::Comment:
      expect(rest.starts_with(token.kind.text()), "the text is the source", token);
      return;
    case Token_Kind::Error:
      return;
    default:
      // Fixed symbols must be spelled at the offset; if the spelling is one that name_tokens
      // accepts, the next byte must not continue a name, or the source held a longer name.
      expect(rest.starts_with(Token{kind, 0, 0}.to_symbol()), "the source spells the symbol", token);
      if (name_tokens(Token{kind, 0, 0}.to_symbol())) {
        std::size_t end = Token{kind, 0, 0}.to_symbol().size();
        expect(end == rest.size() || !(is_name_start(rest[end]) || (rest[end] >= '0' && rest[end] <= '9')),
               "a keyword is a whole name", token);
      }
      return;
  }
}

}  // namespace

// Decodes at most two characters after each "\x", stopping early at the text's end, and returns
// the first escape among them that meets CR or LF. For the text a, backslash, x, LF, b it returns
// 1.
std::size_t first_swallowing_hex_escape(std::string_view text) {
  // Searching again from at + 1 examines every occurrence, including ones that overlap.
  for (std::size_t at = text.find("\\x"); at != std::string_view::npos; at = text.find("\\x", at + 1)) {
    std::size_t pos = at + 2;
    for (int taken = 0; taken < 2 && pos < text.size(); ++taken) {
      Decoded_Char next = decode_utf8_at(text, pos);
      if (is_break(next.ch)) return at;
      pos += next.length;
    }
  }
  return std::string_view::npos;
}

// Keeps the lexer's pairing of CR LF and LF CR: "a\r\nb\n" gives {0, 3, 5}, so a final break
// yields a start equal to the text's size.
std::vector<std::size_t> line_starts(std::string_view text) {
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    if (i + 1 < text.size() && (text[i + 1] == '\n' || text[i + 1] == '\r') && text[i + 1] != c) ++i;
    starts.push_back(i + 1);
  }
  return starts;
}

void check_tokens(std::string_view input, const std::vector<Token>& tokens) {
  // Token positions refer to the repaired text when the input is not valid UTF-8.
  std::string repaired = is_valid_utf8(input) ? std::string(input) : repair_utf8(input);
  std::string_view text = repaired;
  // An empty text must give no tokens, and any other text at least one.
  if (text.empty() != tokens.empty()) std::abort();

  // Lines and columns are checked against the text up to the first escape
  // that may take a line break: every token that starts before it (the
  // string that holds it among them) is positioned exactly; the checks end
  // at the first token after it.
  const std::size_t exact_until = first_swallowing_hex_escape(text);
  // Once cleared, this stays false, so every later token skips the offset checks.
  bool exact_lines = true;
  std::vector<std::size_t> starts = line_starts(text);

  std::size_t expected_next = 0;  // where the next token must start, when known
  bool next_known = true;
  std::size_t prev_offset = 0;
  const Token* prev = nullptr;
  for (const Token& token : tokens) {
    check_data(token);
    expect(token.line_id >= 1, "lines count from 1", token);
    if (prev == nullptr) {
      expect(token.line_id == 1 && token.char_id == 0, "the first token starts the text", token);
    } else {
      // Strict ordering: no two tokens may share a position.
      expect(token.line_id > prev->line_id || (token.line_id == prev->line_id && token.char_id > prev->char_id),
             "positions move forward", token);
    }
    expect(token.line_id <= starts.size(), "the line exists", token);
    // char_id is added to a byte offset, so it counts bytes within the line.
    std::size_t offset = starts[token.line_id - 1] + token.char_id;
    // With npos from first_swallowing_hex_escape this never trips; a token that starts at or
    // before the escape is still checked.
    if (offset > exact_until) exact_lines = false;
    if (exact_lines) {
      std::size_t line_end = token.line_id < starts.size() ? starts[token.line_id] : text.size();
      expect(offset < line_end, "the column lies within its line", token);
      // Bytes of the form 10xxxxxx continue a UTF-8 character and cannot start a token.
      expect((static_cast<unsigned char>(text[offset]) & 0xC0) != 0x80, "a token starts a character", token);
      expect(prev == nullptr || offset > prev_offset, "offsets move forward", token);
      if (next_known) expect(offset == expected_next, "tokens leave no gap", token);
      check_source(token, text, offset);
      std::size_t length = fixed_length(token, text, offset);
      // Kinds of unknown length, such as numerals and strings, leave the next token unchecked for
      // gaps.
      next_known = length != 0;
      expected_next = offset + length;
      prev_offset = offset;
    }
    prev = &token;
  }
  // When the last token's length is known, it must end exactly at the end of the text.
  if (exact_lines && next_known && prev != nullptr && expected_next != text.size())
    fail("the last token ends before the text", *prev);
}

}  // namespace tolvarin::fuzz
