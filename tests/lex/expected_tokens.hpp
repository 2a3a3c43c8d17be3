#pragma once
// The notation for expected lexer output, used by every lexer test:
//
//   lexes_to("a\t1.5", {at(name("a"), 1, 0), at(tab(), 1, 1), at(real(1.5), 1, 2)})
//   lexes_to("1..2", {real(1), real(0.2)})           // positions not checked
//   lexes_to("a.b", {K::Name, K::Member, K::Name})   // a bare kind: its data not checked
//
// A token written with its data must match every datum exactly: floats bit
// for bit (0.0 is not -0.0), texts byte for byte, the quote of a string, the
// level of a long bracket. A failure lists what the lexer gave, token by
// token, each mismatch beside what was expected.

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/token_printer.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::test_support {

class Expected_Token {
 public:
  /// Any token of `kind`, whatever data it carries.
  Expected_Token(Token_Kind kind) : type_(kind), data_checked_(false) {}  // NOLINT: implicit on purpose
  /// A token of the same kind with exactly the same data.
  explicit Expected_Token(Token_Type type) : type_(std::move(type)) {}

  /// Checks the position too.
  void expect_position(std::size_t line, std::size_t column) { position_ = Position{line, column}; }

  bool matches(const Token& token) const {
    if (token.kind.kind() != type_.kind()) return false;
    if (position_ && (token.line_id != position_->line || token.char_id != position_->column)) return false;
    return !data_checked_ || same_data(token.kind, type_);
  }

  /// As `describe(Token)` prints, with "*" for data that is not checked
  /// and no position where it is not checked.
  std::string describe() const {
    std::string text = data_checked_ || token_data(type_.kind()) == Token_Data::Nothing
                           ? test_support::describe(type_)
                           : std::string(token_kind_name(type_.kind())) + " *";
    if (position_) text += " @" + std::to_string(position_->line) + ':' + std::to_string(position_->column);
    return text;
  }

 private:
  struct Position {
    std::size_t line;
    std::size_t column;
  };

  // Unlike Token_Type's equality, floats compare as bits.
  static bool same_data(const Token_Type& a, const Token_Type& b) {
    switch (token_data(a.kind())) {
      case Token_Data::Nothing:
        return true;
      case Token_Data::Integer:
        return a.int_value() == b.int_value();
      case Token_Data::Real:
        return std::bit_cast<std::uint64_t>(a.float_value()) == std::bit_cast<std::uint64_t>(b.float_value());
      case Token_Data::Quoted:
        return a.quote() == b.quote() && a.text() == b.text();
      case Token_Data::Leveled:
        return a.level() == b.level() && a.text() == b.text();
      case Token_Data::Text:
        return a.text() == b.text();
    }
    return false;
  }

  Token_Type type_;
  bool data_checked_ = true;
  std::optional<Position> position_;
};

/// `token` at this line and column.
inline Expected_Token at(Expected_Token token, std::size_t line, std::size_t column) {
  token.expect_position(line, column);
  return token;
}

inline Expected_Token integer(std::int64_t value) { return Expected_Token(Token_Type::make_int(value)); }
inline Expected_Token real(double value) { return Expected_Token(Token_Type::make_float(value)); }
/// A string opened with a double quote.
inline Expected_Token dq(std::string_view text) { return Expected_Token(Token_Type::make_str(text, U'"')); }
/// A string opened with a single quote.
inline Expected_Token sq(std::string_view text) { return Expected_Token(Token_Type::make_str(text, U'\'')); }
inline Expected_Token long_str(std::string_view text, std::int32_t level) {
  return Expected_Token(Token_Type::make_long_str(text, level));
}
inline Expected_Token long_comment(std::string_view text, std::int32_t level) {
  return Expected_Token(Token_Type::make_long_comment(text, level));
}
inline Expected_Token name(std::string_view text) { return Expected_Token(Token_Type::make_name(text)); }
inline Expected_Token comment(std::string_view text) { return Expected_Token(Token_Type::make_comment(text)); }
/// One blank.
inline Expected_Token sp() { return Expected_Token(Token_Type::make_space(" ")); }
inline Expected_Token tab() { return Expected_Token(Token_Type::make_space("\t")); }
/// A line break; its text is the break's first character.
inline Expected_Token nl(std::string_view first_char) {
  return Expected_Token(Token_Type::make_new_line(first_char));
}
inline Expected_Token error(std::string_view code_word) { return Expected_Token(Token_Type::make_error(code_word)); }

/// Empty when `tokens` are `expected`; otherwise a listing of the tokens,
/// with each mismatch beside its expectation.
inline std::string token_mismatches(const std::vector<Token>& tokens, const std::vector<Expected_Token>& expected) {
  bool same = tokens.size() == expected.size();
  std::string listing;
  for (std::size_t i = 0; i < tokens.size() || i < expected.size(); ++i) {
    bool got = i < tokens.size();
    bool want = i < expected.size();
    bool match = got && want && expected[i].matches(tokens[i]);
    same = same && match;
    listing += "\n  " + std::to_string(i) + (match ? "   " : " x ") + (got ? describe(tokens[i]) : "(no token)");
    if (!match) listing += "\n      expected " + (want ? expected[i].describe() : "no token");
  }
  if (same) return "";
  return std::to_string(tokens.size()) + " tokens, " + std::to_string(expected.size()) + " expected:" + listing;
}

/// Whether `lex_str(input)` gives exactly `expected`.
inline ::testing::AssertionResult lexes_to(std::string_view input, const std::vector<Expected_Token>& expected) {
  std::string mismatches = token_mismatches(lex_str(input), expected);
  if (mismatches.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "lex_str(" << quoted_prefix(input, 100) << ") gave " << mismatches;
}

/// Whether one token is as expected.
inline ::testing::AssertionResult token_is(const Token& token, const Expected_Token& expected) {
  if (expected.matches(token)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(token) << ", expected " << expected.describe();
}

}  // namespace tolvarin::test_support
