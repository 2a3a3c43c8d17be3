#pragma once
// The keyword table, taken from the token kinds: 21 lower-case words;
// nothing else is a keyword.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "tolvarin/token.hpp"

namespace tolvarin {

/// The keyword kind spelled exactly `text` (lower case only), if any.
std::optional<Token_Kind> name_tokens(std::string_view text) noexcept;

namespace keywords_detail {

inline constexpr std::size_t shortest = 2;
inline constexpr std::size_t longest = 8;

// A keyword's bytes in one word, the first byte lowest, zeros after the last.
constexpr std::uint64_t word_of(std::string_view text) noexcept {
  std::uint64_t word = 0;
  for (std::size_t i = text.size(); i-- > 0;) word = word << 8 | static_cast<unsigned char>(text[i]);
  return word;
}

// The 8 bytes at `bytes` as one word, the first byte lowest, on a machine
// whose own order is another.
inline std::uint64_t little_endian_word(const char* bytes) noexcept {
  std::uint64_t word = 0;
  for (std::size_t i = 8; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[i]);
  return word;
}

struct Entry {
  std::uint64_t word = 0;
  std::uint8_t size = 0;  // 0 for an empty slot
  Token_Kind kind = Token_Kind::Name;
};

// A perfect hash over the keywords from their first and last letters: every
// name is looked up with one slot and one comparison.
inline constexpr std::size_t slot_count = 64;
constexpr std::size_t slot_of(unsigned first, unsigned last) noexcept { return (first + 5u * last) % slot_count; }

constexpr std::array<Entry, slot_count> make_slots() {
  std::array<Entry, slot_count> slots;
  for (Entry& slot : slots) slot = Entry{0, 0, Token_Kind::Name};
  auto add = [&slots](std::string_view text, Token_Kind kind) {
    Entry& slot = slots[slot_of(static_cast<unsigned char>(text.front()), static_cast<unsigned char>(text.back()))];
    if (slot.size == 0) slot = Entry{word_of(text), static_cast<std::uint8_t>(text.size()), kind};
    else slot.kind = Token_Kind::None;  // two keywords in one slot: the check below fails
  };
#define TOLVARIN_TOKEN_KIND(kind, data, symbol)
#define TOLVARIN_KEYWORD(kind, spelling) add(spelling, Token_Kind::kind);
#include "tolvarin/token_kinds.def"
  return slots;
}

inline constexpr std::array<Entry, slot_count> slots = make_slots();

// Every keyword has a slot of its own, and its length lies within the
// bounds that the lookup checks first.
consteval bool every_keyword_found() {
  std::size_t found = 0;
  for (const Entry& slot : slots) {
    if (slot.size == 0) continue;
    if (slot.kind == Token_Kind::None || slot.size < shortest || slot.size > longest) return false;
    ++found;
  }
  std::size_t declared = 0;
#define TOLVARIN_TOKEN_KIND(kind, data, symbol)
#define TOLVARIN_KEYWORD(kind, spelling) ++declared;
#include "tolvarin/token_kinds.def"
  return found == declared && declared == 21;
}
static_assert(every_keyword_found(), "two keywords share a slot, or one is too short or too long");

}  // namespace keywords_detail

/// The kind of the name `name`, which is not empty: its keyword kind, or
/// `Name`. When `wide` is set, 8 bytes may be read at `name.data()` whatever
/// its size. Names of every length take the same steps: how long the next
/// name is cannot be guessed, and a wrong guess costs more than the steps.
inline Token_Kind name_kind(std::string_view name, bool wide) noexcept {
  using namespace keywords_detail;
  const std::size_t kept = name.size() < longest ? name.size() : longest;
  std::uint64_t word = 0;
  if (wide) {
    if constexpr (std::endian::native == std::endian::little) std::memcpy(&word, name.data(), sizeof word);
    else word = little_endian_word(name.data());
    word &= ~std::uint64_t{0} >> (8 * (longest - kept));
  } else {
    word = word_of(name.substr(0, kept));
  }
  const Entry& slot = slots[slot_of(static_cast<unsigned char>(name.front()), static_cast<unsigned char>(name.back()))];
  const std::uint64_t mismatch = (slot.word ^ word) | (slot.size ^ name.size());
  return mismatch == 0 ? slot.kind : Token_Kind::Name;
}

}  // namespace tolvarin
