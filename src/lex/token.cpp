// Token_Type storage, copies and equality.

#include "tolvarin/token.hpp"

#include <cstring>
#include <utility>

namespace tolvarin {

// Gives the kind's enumerator name as spelled in the kinds list, indexed by the kind's value. A
// value past the list gives an empty text instead of reading beyond the table.
std::string_view token_kind_name(Token_Kind kind) noexcept {
  static constexpr std::string_view names[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) #kind,
#include "tolvarin/token_kinds.def"
  };
  auto index = static_cast<std::size_t>(kind);
  return index < token_kind_count ? names[index] : std::string_view{};
}

// Copies `text` into a new array owned by this token and marks it with `heap_text` in place of an
// inline size. Any heap text this token already held is not released here.
void Token_Type::store_on_heap(std::string_view text) {
  char* data = new char[text.size()];
  std::memcpy(data, text.data(), text.size());
  payload_.heap = Heap_Text{data, text.size()};
  text_size_ = heap_text;
}

Token_Type::Token_Type(const Token_Type& other, Copy_Tag)
    : payload_(other.payload_), aux_(other.aux_), kind_(other.kind_), text_size_(other.text_size_) {
  if (on_heap()) {
    text_size_ = 0;  // owns nothing until the copy is made
    store_on_heap({other.payload_.heap.data, other.payload_.heap.size});
  }
}

// The copy is built first and then moved in, so if allocating the copy's array throws, this token
// is left as it was.
Token_Type& Token_Type::operator=(const Token_Type& other) {
  if (this != &other) *this = Token_Type(other);
  return *this;
}

Token_Type& Token_Type::operator=(Token_Type&& other) noexcept {
  if (this != &other) {
    // This token's own array goes first. The other's payload, pointer included, is then taken as
    // it is, so heap text changes owner without being copied.
    if (on_heap()) release_heap();
    payload_ = other.payload_;
    aux_ = other.aux_;
    kind_ = other.kind_;
    text_size_ = other.text_size_;
    other.forget();
  }
  return *this;
}

void Token_Type::release_heap() noexcept {
  delete[] payload_.heap.data;
  text_size_ = 0;
}

std::int64_t Token_Type::int_value() const noexcept {
  return kind_ == Int ? payload_.integer : 0;
}

double Token_Type::float_value() const noexcept {
  return kind_ == Float ? payload_.real : 0.0;
}

// Only the three text-carrying data kinds have text. Numbers and kinds without data read as empty.
// Inline text is the first `text_size_` bytes of `chars`.
std::string_view Token_Type::text() const noexcept {
  switch (token_data(kind_)) {
    case Token_Data::Quoted:
    case Token_Data::Leveled:
    case Token_Data::Text:
      if (on_heap()) return {payload_.heap.data, payload_.heap.size};
      return {payload_.chars, text_size_};
    case Token_Data::Nothing:
    case Token_Data::Integer:
    case Token_Data::Real:
      break;
  }
  return {};
}

char32_t Token_Type::quote() const noexcept {
  return kind_ == Str ? static_cast<char32_t>(aux_) : char32_t{0};
}

std::int32_t Token_Type::level() const noexcept {
  return token_data(kind_) == Token_Data::Leveled ? static_cast<std::int32_t>(aux_) : 0;
}

// Tokens of different kinds are never equal. Within a kind, only the data that kind carries is
// compared, so two Int tokens holding 7 are equal whatever else lies in their storage. Two Str
// tokens with the same text but different quote characters differ.
bool operator==(const Token_Type& a, const Token_Type& b) noexcept {
  if (a.kind_ != b.kind_) return false;
  switch (token_data(a.kind_)) {
    case Token_Data::Nothing:
      return true;
    case Token_Data::Integer:
      return a.payload_.integer == b.payload_.integer;
    case Token_Data::Real:
      return a.payload_.real == b.payload_.real;  // IEEE: NaN != NaN, +0 == -0
    case Token_Data::Quoted:
    case Token_Data::Leveled:
      return a.aux_ == b.aux_ && a.text() == b.text();
    case Token_Data::Text:
      return a.text() == b.text();
  }
  return false;
}

}  // namespace tolvarin
