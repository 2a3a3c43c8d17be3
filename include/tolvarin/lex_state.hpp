#pragma once
// The lexer's cursor and the character classes that its rows and readers use.
// `lex_str` is the entry most callers want; this header is for tools that
// drive the cursor themselves.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "tolvarin/token.hpp"

namespace tolvarin {

/// The character under the cursor and the byte offset of its first byte;
/// empty (`ch == no_char`, `offset` the input's length) once the text is
/// used up.
struct Lex_Char {
  static constexpr char32_t no_char = 0xFFFFFFFF;

  std::size_t offset = 0;
  char32_t ch = no_char;

  [[nodiscard]] bool has_value() const noexcept { return ch != no_char; }
  explicit operator bool() const noexcept { return has_value(); }
};

/// A failed read: the lower-case code word that names the failure.
struct Lex_Error {
  std::string_view code_word;
};

/// What a literal reader gives: a value, or the code word of its failure.
template <class T>
class Lex_Result {
 public:
  Lex_Result(T value) : value_(std::move(value)) {}  // NOLINT: implicit on purpose
  Lex_Result(Lex_Error error) : error_(error.code_word) {}  // NOLINT: implicit on purpose

  [[nodiscard]] bool ok() const noexcept { return error_.empty(); }
  [[nodiscard]] T& value() noexcept { return value_; }
  [[nodiscard]] const T& value() const noexcept { return value_; }
  /// The code word; empty when the read succeeded.
  [[nodiscard]] std::string_view error() const noexcept { return error_; }

 private:
  T value_{};
  std::string_view error_;
};

/// Text that a literal reader gathers. While it is one stretch of the input
/// it only refers to it; a second piece makes it a text of its own.
class Lex_Text {
 public:
  /// Appends `piece`, which must stay valid while it is referred to.
  void append_slice(std::string_view piece) {
    if (!owned_ && slice_.empty()) {
      slice_ = piece;
      return;
    }
    own().append(piece);
  }
  void append(std::string_view piece) { own().append(piece); }
  void push_back(char c) { own().push_back(c); }

  [[nodiscard]] std::string_view view() const noexcept { return owned_ ? std::string_view(text_) : slice_; }

 private:
  std::string& own() {
    if (!owned_) {
      text_.assign(slice_);
      owned_ = true;
    }
    return text_;
  }

  std::string_view slice_;
  std::string text_;
  bool owned_ = false;
};

/// The text and level of a long bracket.
struct Long_String {
  Lex_Text text;
  std::int32_t level = 0;
};

/// The decoded text of a quoted string and the quote character that opened it.
struct Short_String {
  Lex_Text text;
  char32_t quote = U'"';
};

/// True for LF and CR.
constexpr bool is_new_line(char32_t thing) noexcept { return thing == U'\n' || thing == U'\r'; }

/// True for the underscore and the ASCII letters.
constexpr bool is_name_start_char(char32_t thing) noexcept {
  return thing == U'_' || (thing >= U'a' && thing <= U'z') || (thing >= U'A' && thing <= U'Z');
}

/// True for the ASCII digits 0 to 9; digits of other scripts are not.
constexpr bool is_decimal_digit(char32_t thing) noexcept { return thing >= U'0' && thing <= U'9'; }

/// True for the underscore, the ASCII letters and the ASCII digits.
constexpr bool is_name_mid_char(char32_t thing) noexcept { return is_name_start_char(thing) || is_decimal_digit(thing); }

/// The Unicode White_Space property.
constexpr bool is_white_space(char32_t thing) noexcept {
  if (thing < 0x80) return thing == U' ' || (thing >= U'\t' && thing <= U'\r');
  return thing == 0x85 || thing == 0xA0 || thing == 0x1680 || (thing >= 0x2000 && thing <= 0x200A) ||
         thing == 0x2028 || thing == 0x2029 || thing == 0x202F || thing == 0x205F || thing == 0x3000;
}

/// Appends `input[slice_start, slice_end)` to `ret_str`.
inline void add_slice(std::string& ret_str, std::string_view input, std::size_t slice_start,
                      std::size_t slice_end) {
  ret_str.append(input.substr(slice_start, slice_end - slice_start));
}

/// Appends `input[slice_start, slice_end)` to `ret_str`, without a copy
/// while it is the text's only piece.
inline void add_slice(Lex_Text& ret_str, std::string_view input, std::size_t slice_start,
                      std::size_t slice_end) {
  ret_str.append_slice(input.substr(slice_start, slice_end - slice_start));
}

/// The value (0 to 15) of a hexadecimal digit of either case, or the
/// failure "invalid_hex_digit".
Lex_Result<std::uint32_t> hex_to_u(char32_t thing) noexcept;

/// The lexer's cursor over one source text.
///
/// The text must be well-formed UTF-8 (`lex_str` repairs it first); a byte
/// that is not is read as U+FFFD, so the cursor never leaves the text.
class Lex_State {
 public:
  explicit Lex_State(std::string_view source) noexcept : input(source) {}

  /// The whole source text.
  std::string_view input;
  /// Byte offset of the next character to load into `curr`.
  std::size_t strider = 0;
  /// The current character; empty before the first `next` and at the end.
  Lex_Char curr;
  /// The current line, counted from 1.
  std::size_t line_id = 1;
  /// Byte offset of the first character of the token being scanned.
  std::size_t char_id = 0;
  /// Byte offset of the first character of the current line.
  std::size_t line_start_char_id = 0;

  /// Moves one character on; counts no lines.
  void next() noexcept {
    if (strider < input.size()) {
      auto byte = static_cast<unsigned char>(input[strider]);
      if (byte < 0x80) {
        curr = Lex_Char{strider, byte};
        ++strider;
        return;
      }
    }
    next_slow();
  }

  /// Moves on up to the next white-space character (not consumed) or the end.
  void next_space() noexcept;

  /// Consumes one line break, a CR LF or LF CR pair as one, and counts it.
  /// `curr` must be on LF or CR.
  void inc_line_number() noexcept;

  /// Reads a numeral; `curr` is on its first digit. `leading_decimal` tells
  /// that the caller stepped past a "." at `decimal_pos` that begins it.
  Token_Type read_numeral(bool leading_decimal, std::size_t decimal_pos);

  /// Steps past a run of "=" and returns its length.
  std::int32_t count_long_string_sep() noexcept;

  /// Reads a long bracket; `curr` is right after its first "[".
  Lex_Result<Long_String> read_long_string();

  /// Reads a quoted string; `curr` is on the opening quote.
  Lex_Result<Short_String> read_string();

  /// Reads the escape "\x" with two hexadecimal digits; `curr` is on the x.
  Lex_Result<char32_t> read_hex_esc();

  /// Reads the escape "\u{...}"; `curr` is on the u. Gives the character's
  /// UTF-8 bytes.
  Lex_Result<std::string> read_utf_esc();

  /// Reads a decimal escape of up to three digits; `curr` is on the first.
  Lex_Result<char32_t> read_dec_esc();

 private:
  void next_slow() noexcept;
};

}  // namespace tolvarin
