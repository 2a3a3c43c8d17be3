// The keyword table: 21 lower-case words; nothing else is a keyword.

#include "lex/keywords.hpp"

#include <array>
#include <cstdint>

namespace tolvarin {
namespace {

struct Keyword {
  std::string_view text;
  Token_Kind kind;
};

constexpr Keyword keywords[] = {
    {"function", Token_Kind::Function}, {"and", Token_Kind::And},
    {"or", Token_Kind::Or},             {"not", Token_Kind::Not},
    {"do", Token_Kind::Do},             {"end", Token_Kind::End},
    {"return", Token_Kind::Return},     {"break", Token_Kind::Break},
    {"goto", Token_Kind::Goto},         {"if", Token_Kind::If},
    {"then", Token_Kind::Then},         {"else", Token_Kind::Else},
    {"elseif", Token_Kind::Else_If},    {"for", Token_Kind::For},
    {"while", Token_Kind::While},       {"repeat", Token_Kind::Repeat},
    {"until", Token_Kind::Until},       {"nil", Token_Kind::Nil},
    {"false", Token_Kind::False},       {"true", Token_Kind::True},
    {"local", Token_Kind::Local},
};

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
  for (std::size_t i = 0; i < std::size(keywords); ++i) {
    std::size_t slot = slot_of(keywords[i].text);
    if (slots[slot] != empty_slot) throw "two keywords share a slot";  // stops the compile
    slots[slot] = static_cast<std::uint8_t>(i);
  }
  return slots;
}

constexpr std::array<std::uint8_t, slot_count> slots = make_slots();

}  // namespace

std::optional<Token_Kind> name_tokens(std::string_view text) noexcept {
  if (text.size() < 2 || text.size() > 8) return std::nullopt;
  std::uint8_t index = slots[slot_of(text)];
  if (index == empty_slot || keywords[index].text != text) return std::nullopt;
  return keywords[index].kind;
}

}  // namespace tolvarin
