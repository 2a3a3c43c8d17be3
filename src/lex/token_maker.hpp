#pragma once
// Filling a token's kind and text in place, for the lexer's hot path.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "lex/fixed_escapes.hpp"

#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {

struct Token_Maker {
  /// The longest text kept inside a token.
  static constexpr std::size_t inline_capacity = Token_Type::inline_capacity;

  /// The kind `kind` with the text of `size` bytes (at most
  /// `inline_capacity`) at `from`, of which 16 bytes are read whatever `size`
  /// is: a short text is copied in one piece, the bytes after it unused.
  static Token_Type short_text(Token_Kind kind, const char* from, std::size_t size) noexcept {
    Token_Type::Payload payload;
    std::memcpy(&payload, from, inline_capacity);
    return Token_Type(kind, payload, static_cast<std::uint8_t>(size), 0);
  }

  /// A `Str` whose text, of at most `inline_capacity` bytes, is read as by
  /// `short_text`.
  static Token_Type short_str(const char* from, std::size_t size, char32_t quote) noexcept {
    Token_Type::Payload payload;
    std::memcpy(&payload, from, inline_capacity);
    return Token_Type(Token_Kind::Str, payload, static_cast<std::uint8_t>(size), static_cast<std::uint32_t>(quote));
  }

  /// A `Str` of `text`, whose every backslash starts an escape of one fixed
  /// character, decoded straight into the token's own storage.
  static Token_Type escaped_str(std::string_view text, char32_t quote) {
    const auto aux = static_cast<std::uint32_t>(quote);
    char local[4 * inline_capacity];
    if (text.size() <= sizeof local) {
      const std::size_t size = decode_fixed_escapes(text, local);
      if (size > inline_capacity) return Token_Type(Token_Kind::Str, {local, size}, aux);
      Token_Type::Payload payload{};
      std::memcpy(&payload, local, size);
      return Token_Type(Token_Kind::Str, payload, static_cast<std::uint8_t>(size), aux);
    }
    // Longer than the decoded text: no second copy is made. Every escape
    // takes two bytes for one, so the decoded text keeps more than half of
    // the bytes, and more than `inline_capacity` of them.
    std::unique_ptr<char[]> bytes(new char[text.size()]);  // left uninitialised
    const std::size_t size = decode_fixed_escapes(text, bytes.get());
    static_assert(sizeof local / 2 >= inline_capacity);
    Token_Type type(Token_Kind::Str);
    type.payload_.heap = Token_Type::Heap_Text{bytes.release(), size};
    type.text_size_ = Token_Type::heap_text;
    type.aux_ = aux;
    return type;
  }

  /// An `Int`.
  static Token_Type integer(std::int64_t value) noexcept {
    Token_Type::Payload payload{};
    payload.integer = value;
    return Token_Type(Token_Kind::Int, payload, 0, 0);
  }

  /// A `Float`.
  static Token_Type real(double value) noexcept {
    Token_Type::Payload payload{};
    payload.real = value;
    return Token_Type(Token_Kind::Float, payload, 0, 0);
  }

  /// Whether `type` keeps its text on the heap.
  static bool holds_heap_text(const Token_Type& type) noexcept { return type.on_heap(); }

  /// The kind `kind` with `text`.
  static Token_Type text(Token_Kind kind, std::string_view text) { return Token_Type(kind, text, 0); }
};

}  // namespace tolvarin::lex_detail
