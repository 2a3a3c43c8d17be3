#pragma once
// Tokens: the vocabulary that the lexer and the parser share.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tolvarin {

/// The kind of a token, in its fixed order (ordinals 0 to 64).
enum class Token_Kind : std::uint8_t {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) kind,
#include "tolvarin/token_kinds.def"
};

/// The number of token kinds.
inline constexpr std::size_t token_kind_count = 0
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) +1
#include "tolvarin/token_kinds.def"
    ;

/// What a token of a given kind carries besides its kind.
enum class Token_Data : std::uint8_t {
  Nothing,  ///< no data
  Integer,  ///< a signed 64-bit value (`Int`)
  Real,     ///< a double (`Float`)
  Quoted,   ///< a text and its quote character (`Str`)
  Leveled,  ///< a text and a bracket level (`Long_Str`, `Long_Comment`)
  Text,     ///< a text (`Name`, `Comment`, `Space`, `New_Line`, `Error`)
};

/// The data that tokens of `kind` carry.
constexpr Token_Data token_data(Token_Kind kind) noexcept {
  constexpr Token_Data table[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) Token_Data::data,
#include "tolvarin/token_kinds.def"
  };
  auto index = static_cast<std::size_t>(kind);
  return index < token_kind_count ? table[index] : Token_Data::Nothing;
}

/// The kind's name as declared, such as "Else_If".
std::string_view token_kind_name(Token_Kind kind) noexcept;

namespace lex_detail {
struct Token_Maker;  // the lexer's way of filling tokens in place
}  // namespace lex_detail

/// A token's kind together with the data that the kind carries.
///
/// A plain value: copies are deep, texts are owned (short ones are kept
/// inline). Equality compares the kind and every datum; a `Float` holding
/// not-a-number is unequal even to itself, and +0 equals -0.
class Token_Type {
 public:
  using enum Token_Kind;

  /// A `None` kind.
  Token_Type() noexcept = default;
  /// The kind `kind`; a data kind gets zero or empty data.
  Token_Type(Token_Kind kind) noexcept : kind_(kind) {}  // NOLINT: implicit on purpose

  [[nodiscard]] static Token_Type make_int(std::int64_t value) noexcept {
    Token_Type type(Int);
    type.payload_.integer = value;
    return type;
  }
  [[nodiscard]] static Token_Type make_float(double value) noexcept {
    Token_Type type(Float);
    type.payload_.real = value;
    return type;
  }
  /// `quote` is the character that opened the string, '"' or '\''.
  [[nodiscard]] static Token_Type make_str(std::string_view text, char32_t quote) {
    return Token_Type(Str, text, static_cast<std::uint32_t>(quote));
  }
  [[nodiscard]] static Token_Type make_long_str(std::string_view text, std::int32_t level) {
    return Token_Type(Long_Str, text, static_cast<std::uint32_t>(level));
  }
  [[nodiscard]] static Token_Type make_long_comment(std::string_view text, std::int32_t level) {
    return Token_Type(Long_Comment, text, static_cast<std::uint32_t>(level));
  }
  [[nodiscard]] static Token_Type make_name(std::string_view text) { return Token_Type(Name, text, 0); }
  [[nodiscard]] static Token_Type make_comment(std::string_view text) { return Token_Type(Comment, text, 0); }
  [[nodiscard]] static Token_Type make_space(std::string_view text) { return Token_Type(Space, text, 0); }
  [[nodiscard]] static Token_Type make_new_line(std::string_view text) { return Token_Type(New_Line, text, 0); }
  [[nodiscard]] static Token_Type make_error(std::string_view text) { return Token_Type(Error, text, 0); }

  Token_Type(const Token_Type& other) : Token_Type(other, Copy_Tag{}) {}
  Token_Type(Token_Type&& other) noexcept
      : payload_(other.payload_), aux_(other.aux_), kind_(other.kind_), text_size_(other.text_size_) {
    other.forget();  // the source keeps no text and becomes a plain `None`
  }
  Token_Type& operator=(const Token_Type& other);
  Token_Type& operator=(Token_Type&& other) noexcept;
  ~Token_Type() {
    if (on_heap()) release_heap();
  }

  [[nodiscard]] Token_Kind kind() const noexcept { return kind_; }
  /// The value of an `Int`; 0 for every other kind.
  [[nodiscard]] std::int64_t int_value() const noexcept;
  /// The value of a `Float`; 0.0 for every other kind.
  [[nodiscard]] double float_value() const noexcept;
  /// The text of a text-carrying kind; empty for the others.
  [[nodiscard]] std::string_view text() const noexcept;
  /// The quote character of a `Str`; 0 for every other kind.
  [[nodiscard]] char32_t quote() const noexcept;
  /// The level of a `Long_Str` or `Long_Comment`; 0 for every other kind.
  [[nodiscard]] std::int32_t level() const noexcept;

  friend bool operator==(const Token_Type& a, const Token_Type& b) noexcept;
  /// Compare `kind()` instead: whether data counts would be unclear here.
  friend bool operator==(const Token_Type&, Token_Kind) = delete;

 private:
  friend struct lex_detail::Token_Maker;

  static constexpr std::size_t inline_capacity = 16;
  static constexpr std::uint8_t heap_text = 0xFF;

  struct Heap_Text {
    char* data;
    std::size_t size;
  };
  union Payload {
    std::int64_t integer;
    double real;
    char chars[inline_capacity];
    Heap_Text heap;
  };

  struct Copy_Tag {};

  Token_Type(Token_Kind kind, std::string_view text, std::uint32_t aux) : aux_(aux), kind_(kind) {
    if (text.size() > inline_capacity) {
      store_on_heap(text);
      return;
    }
    copy_short(payload_.chars, text.data(), text.size());
    text_size_ = static_cast<std::uint8_t>(text.size());
  }

  // Copies `size` (at most 16) bytes with two fixed-size copies that may
  // overlap: most token texts are a few bytes long, and a copy of fixed
  // size costs no call.
  static void copy_short(char* to, const char* from, std::size_t size) noexcept {
    if (size >= 8) {
      std::memcpy(to, from, 8);
      std::memcpy(to + size - 8, from + size - 8, 8);
    } else if (size >= 4) {
      std::memcpy(to, from, 4);
      std::memcpy(to + size - 4, from + size - 4, 4);
    } else if (size > 0) {
      to[0] = from[0];
      to[size / 2] = from[size / 2];
      to[size - 1] = from[size - 1];
    }
  }
  Token_Type(const Token_Type& other, Copy_Tag);
  // A kind with its payload already laid out: a short text of `text_size`
  // bytes, or a number.
  Token_Type(Token_Kind kind, const Payload& payload, std::uint8_t text_size, std::uint32_t aux) noexcept
      : payload_(payload), aux_(aux), kind_(kind), text_size_(text_size) {}

  bool on_heap() const noexcept { return text_size_ == heap_text; }
  void store_on_heap(std::string_view text);
  void release_heap() noexcept;
  void forget() noexcept {
    kind_ = Token_Kind::None;
    text_size_ = 0;
    aux_ = 0;
  }

  Payload payload_{};
  std::uint32_t aux_ = 0;  // the quote character or the level
  Token_Kind kind_ = Token_Kind::None;
  std::uint8_t text_size_ = 0;  // inline text length, or heap_text
};

/// One lexical unit and the position of its first character.
struct Token {
  Token_Type kind;
  /// The line of the first character, counted from 1; 0 only in a blank token.
  std::size_t line_id = 0;
  /// Byte offset of the first character from the start of its line, from 0.
  std::size_t char_id = 0;

  /// A `None` token at line 0, column 0.
  [[nodiscard]] static Token new_blank() noexcept { return Token{}; }

  /// The kind's name, with the data for a data kind ("Int : '291'").
  [[nodiscard]] std::string to_name() const;
  /// The kind's keyword or symbol, with the data for a data kind ("~=").
  [[nodiscard]] std::string to_symbol() const;

  friend bool operator==(const Token&, const Token&) noexcept = default;
};

}  // namespace tolvarin
