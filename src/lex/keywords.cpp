// The keyword table, taken from the token kinds: 21 lower-case words;
// nothing else is a keyword.

#include "lex/keywords.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tolvarin {
namespace {

struct Keyword {
  std::string_view text;
  Token_Kind kind;
};

constexpr Keyword keywords[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol)
#define TOLVARIN_KEYWORD(kind, spelling) {spelling, Token_Kind::kind},
#include "tolvarin/token_kinds.def"
};

constexpr std::size_t shortest_keyword = 2;
constexpr std::size_t longest_keyword = 8;

// A perfect hash over the keywords from their first and last letters: every
// name is looked up with one slot and at most one comparison.
constexpr std::size_t slot_count = 64;
constexpr std::size_t slot_of(std::string_view text) noexcept {
  auto first = static_cast<unsigned char>(text.front());
  auto last = static_cast<unsigned char>(text.back());
  return (first + 5u * last) % slot_count;
}

constexpr std::uint8_t empty_slot = 0xFF;

constexpr std::array<std::uint8_t, slot_count> make_slots() {
  std::array<std::uint8_t, slot_count> slots{};
  for (auto& slot : slots) slot = empty_slot;
  for (std::size_t i = 0; i < std::size(keywords); ++i) slots[slot_of(keywords[i].text)] = static_cast<std::uint8_t>(i);
  return slots;
}

constexpr std::array<std::uint8_t, slot_count> slots = make_slots();

// Every keyword has a slot of its own, and its length lies within the
// bounds that the lookup checks first.
consteval bool every_keyword_found() {
  for (std::size_t i = 0; i < std::size(keywords); ++i) {
    std::size_t size = keywords[i].text.size();
    if (slots[slot_of(keywords[i].text)] != i || size < shortest_keyword || size > longest_keyword) return false;
  }
  return true;
}
static_assert(every_keyword_found(), "two keywords share a slot, or one is too short or too long");
static_assert(std::size(keywords) == 21);

}  // namespace

std::optional<Token_Kind> name_tokens(std::string_view text) noexcept {
  if (text.size() < shortest_keyword || text.size() > longest_keyword) return std::nullopt;
  std::uint8_t index = slots[slot_of(text)];
  if (index == empty_slot || keywords[index].text != text) return std::nullopt;
  return keywords[index].kind;
}

}  // namespace tolvarin
