#pragma once
// The literals that their readers read in full: numerals, strings and long
// brackets, each from its first byte, on a cursor that either pass sets up.

#include <cstddef>
#include <cstdint>

#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {

/// Which reader a literal takes, by how it begins.
enum class Literal : std::uint8_t {
  Numeral,        // a digit
  Point_Numeral,  // "." and a digit
  String,         // a quote
  Long_String,    // "[" and "[" or "="
  Long_Comment,   // "--["
};

/// The literal that begins with `first`, which is one of the bytes above.
constexpr Literal literal_of(unsigned char first) noexcept {
  switch (first) {
    case '.': return Literal::Point_Numeral;
    case '"':
    case '\'': return Literal::String;
    case '[': return Literal::Long_String;
    case '-': return Literal::Long_Comment;
    default: return Literal::Numeral;
  }
}

/// Reads the literal `literal` that starts at `start` with `s`, whose lines
/// are counted as the caller wants; leaves `s` after it, or where the
/// recovery of a failed string or long bracket stops.
Token_Type read_literal_at(Lex_State& s, Literal literal, std::size_t start);

}  // namespace tolvarin::lex_detail
