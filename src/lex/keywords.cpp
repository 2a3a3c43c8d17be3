// The keyword table: 21 lower-case words; nothing else is a keyword.

#include "lex/keywords.hpp"

#include <array>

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

constexpr std::size_t max_keyword_length = 8;
constexpr std::size_t max_per_letter = 4;

// Keywords grouped by their first letter, so a lookup compares at most a few.
struct Buckets {
  std::array<std::array<std::size_t, max_per_letter>, 26> index{};
  std::array<std::size_t, 26> count{};
};

constexpr Buckets make_buckets() {
  Buckets b;
  for (std::size_t i = 0; i < std::size(keywords); ++i) {
    auto letter = static_cast<std::size_t>(keywords[i].text[0] - 'a');
    b.index[letter][b.count[letter]++] = i;
  }
  return b;
}

constexpr Buckets buckets = make_buckets();

}  // namespace

std::optional<Token_Kind> name_tokens(std::string_view text) noexcept {
  if (text.size() < 2 || text.size() > max_keyword_length) return std::nullopt;
  if (text[0] < 'a' || text[0] > 'z') return std::nullopt;
  auto letter = static_cast<std::size_t>(text[0] - 'a');
  for (std::size_t i = 0; i < buckets.count[letter]; ++i) {
    const Keyword& keyword = keywords[buckets.index[letter][i]];
    if (keyword.text == text) return keyword.kind;
  }
  return std::nullopt;
}

}  // namespace tolvarin
