// Token_Type storage, copies and equality.

#include "tolvarin/token.hpp"

#include <cstring>
#include <utility>

namespace tolvarin {

std::string_view token_kind_name(Token_Kind kind) noexcept {
  static constexpr std::string_view names[] = {
#define TOLVARIN_TOKEN_KIND(kind, data, symbol) #kind,
#include "tolvarin/token_kinds.def"
  };
  auto index = static_cast<std::size_t>(kind);
  return index < token_kind_count ? names[index] : std::string_view{};
}

Token_Type::Token_Type(Token_Kind kind, std::string_view text, std::uint32_t aux)
    : aux_(aux), kind_(kind) {
  if (text.size() <= inline_capacity) {
    if (!text.empty()) std::memcpy(payload_.chars, text.data(), text.size());
    text_size_ = static_cast<std::uint8_t>(text.size());
  } else {
    char* data = new char[text.size()];
    std::memcpy(data, text.data(), text.size());
    payload_.heap = Heap_Text{data, text.size()};
    text_size_ = heap_text;
  }
}

Token_Type Token_Type::make_int(std::int64_t value) noexcept {
  Token_Type type(Int);
  type.payload_.integer = value;
  return type;
}

Token_Type Token_Type::make_float(double value) noexcept {
  Token_Type type(Float);
  type.payload_.real = value;
  return type;
}

Token_Type Token_Type::make_str(std::string_view text, char32_t quote) {
  return Token_Type(Str, text, static_cast<std::uint32_t>(quote));
}

Token_Type Token_Type::make_long_str(std::string_view text, std::int32_t level) {
  return Token_Type(Long_Str, text, static_cast<std::uint32_t>(level));
}

Token_Type Token_Type::make_long_comment(std::string_view text, std::int32_t level) {
  return Token_Type(Long_Comment, text, static_cast<std::uint32_t>(level));
}

Token_Type Token_Type::make_name(std::string_view text) { return Token_Type(Name, text, 0); }
Token_Type Token_Type::make_comment(std::string_view text) { return Token_Type(Comment, text, 0); }
Token_Type Token_Type::make_space(std::string_view text) { return Token_Type(Space, text, 0); }
Token_Type Token_Type::make_new_line(std::string_view text) { return Token_Type(New_Line, text, 0); }
Token_Type Token_Type::make_error(std::string_view text) { return Token_Type(Error, text, 0); }

Token_Type::Token_Type(const Token_Type& other)
    : payload_(other.payload_), aux_(other.aux_), kind_(other.kind_), text_size_(other.text_size_) {
  if (on_heap()) {
    char* data = new char[other.payload_.heap.size];
    std::memcpy(data, other.payload_.heap.data, other.payload_.heap.size);
    payload_.heap.data = data;
  }
}

Token_Type::Token_Type(Token_Type&& other) noexcept
    : payload_(other.payload_), aux_(other.aux_), kind_(other.kind_), text_size_(other.text_size_) {
  // The source keeps no text, so it becomes a plain `None`.
  other.kind_ = None;
  other.text_size_ = 0;
  other.aux_ = 0;
}

Token_Type& Token_Type::operator=(const Token_Type& other) {
  if (this != &other) *this = Token_Type(other);
  return *this;
}

Token_Type& Token_Type::operator=(Token_Type&& other) noexcept {
  if (this != &other) {
    release();
    payload_ = other.payload_;
    aux_ = std::exchange(other.aux_, 0);
    kind_ = std::exchange(other.kind_, None);
    text_size_ = std::exchange(other.text_size_, std::uint8_t{0});
  }
  return *this;
}

void Token_Type::release() noexcept {
  if (on_heap()) delete[] payload_.heap.data;
  text_size_ = 0;
}

std::int64_t Token_Type::int_value() const noexcept {
  return kind_ == Int ? payload_.integer : 0;
}

double Token_Type::float_value() const noexcept {
  return kind_ == Float ? payload_.real : 0.0;
}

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
