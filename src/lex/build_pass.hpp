#pragma once
// The lexer's second pass, in either of its forms: the tokens, in place,
// from the notes of the first. lex_str takes the one with fixed copies of
// short texts, made in build_tokens.cpp; the other is made only for
// comparison with it (lex_paths.cpp).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/literal_reader.hpp"
#include "lex/notes.hpp"
#include "lex/numeral_conversion.hpp"
#include "lex/token_maker.hpp"
#include "tolvarin/lex_state.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {
namespace build_pass {

using Kind = Token_Kind;

// The result has room for every token. Where the compiler can be told so,
// the vector's growth, and the registers that it would hold, stay out of the
// loop that fills it.
#if defined(__GNUC__)
#define TOLVARIN_HAS_ROOM(tokens)                                      \
  do {                                                                 \
    if ((tokens).size() == (tokens).capacity()) __builtin_unreachable(); \
  } while (false)
#else
#define TOLVARIN_HAS_ROOM(tokens) ((void)0)
#endif

// The input's last bytes followed by zeros, so that 16 bytes can be read
// from any offset in the input.
class Padded_Tail {
 public:
  static constexpr std::size_t width = 16;

  explicit Padded_Tail(std::string_view input) noexcept
      : start_(input.size() > width ? input.size() - width : 0) {
    // A copy of a fixed size costs no call.
    if (input.size() >= width)
      std::memcpy(bytes_, input.data() + start_, width);
    else
      std::memcpy(bytes_, input.data(), input.size());
  }

  // Where the copied bytes begin in the input.
  std::size_t start() const noexcept { return start_; }
  // The copy of the input's bytes from start() on.
  const char* bytes() const noexcept { return bytes_; }

 private:
  std::size_t start_;
  char bytes_[2 * width] = {};
};

// What the second pass reads besides the notes, apart from its hot state.
struct Build_Sources {
  std::string_view input;
  Padded_Tail tail;
  const Notes& notes;
  Chunk_List<Token_Type>::Reader prebuilt;
  Chunk_List<Extent>::Reader extents;
  Chunk_List<Wide_Extent>::Reader wide_extents;

  // 16 readable bytes that start with the input's bytes at `offset`.
  const char* at16(std::size_t offset) const noexcept {
    return offset < tail.start() ? input.data() + offset : tail.bytes() + (offset - tail.start());
  }
};

// How many bytes of a token's stretch its text takes: all of it for a name,
// a short comment or a blank; the first character of a line break; nothing
// for a kind without text.
inline constexpr std::array<std::size_t, token_kind_count> text_caps = [] {
  std::array<std::size_t, token_kind_count> caps{};
  caps[static_cast<std::size_t>(Kind::Name)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::Comment)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::Space)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::New_Line)] = 1;
  return caps;
}();

// The second pass: the tokens from the notes of the first, one at a time,
// front to back. Each step yields what makes the next token, so that the
// vector constructs the token straight in its storage. With `fixed_copies`
// a short text is copied in one piece of 16 bytes, read from the padded
// copy of the input's end near it; without, by Token_Type's constructor.
template <bool fixed_copies>
class Token_Source {
 public:
  // What the source yields for a token: everything needed to make it. The
  // vector constructs its element from it, so the token is never moved.
  class Next_Token {
   public:
    operator Token() const {  // NOLINT: implicit on purpose
      const Kind kind = note_kind(note_);
      if (note_ & (prebuilt_flag | plain_literal_flag | reread_flag)) [[unlikely]]
        return Token{literal(*sources_, note_, offset_, line_, column_), line_, column_};
      const std::size_t text_size = std::min(note_length(note_), text_caps[static_cast<std::size_t>(kind)]);
      if (!fixed_copies || text_size > Token_Maker::inline_capacity) [[unlikely]]
        return Token{copied_text(kind, sources_->input.substr(offset_, text_size)), line_, column_};
      return Token{Token_Maker::short_text(kind, from_, text_size), line_, column_};
    }

   private:
    friend class Token_Source;
    Next_Token(Note note, Build_Sources* sources, const char* from, std::size_t offset, std::size_t line,
               std::size_t column) noexcept
        : note_(note), sources_(sources), from_(from), offset_(offset), line_(line), column_(column) {}

    Note note_;
    Build_Sources* sources_;
    const char* from_;  // 16 readable bytes that start with the token's
    std::size_t offset_;
    std::size_t line_;
    std::size_t column_;
  };

  // The first token of `sources`.
  explicit Token_Source(Build_Sources& sources) noexcept
      : sources_(&sources),
        last_chunk_(sources.notes.chunk_count() - 1),
        base_(sources.input.data()),
        rebase_at_(sources.tail.start()) {
    std::span<const Note> notes = sources.notes.chunk(0);
    note_ = notes.data();
    chunk_end_ = notes.data() + notes.size();
    if (rebase_at_ == 0) {  // a text of 16 bytes or fewer is all in the copy
      base_ = sources.tail.bytes();
      rebase_at_ = static_cast<std::size_t>(-1);
    }
  }

  // The token of the current note.
  Next_Token operator*() const noexcept {
    return Next_Token(*note_, sources_, base_ + (offset_ - base_offset_), offset_, line_, offset_ - line_start_);
  }

  // Moves past the current note's stretch of the input.
  Token_Source& operator++() {
    const Note n = *note_;
    if (n & extent_flag) [[unlikely]] {
      const Wide_Extent extent = next_extent(*sources_, offset_ + note_length(n));
      offset_ = extent.end;
      if (extent.lines != 0) {
        line_ += extent.lines;
        line_start_ = extent.line_start;
      }
    } else {
      offset_ += note_length(n);
      const bool new_line = note_kind(n) == Kind::New_Line;
      line_ += new_line;
      line_start_ = new_line ? offset_ : line_start_;
    }
    // Near the end, short texts are read from the padded copy.
    if (fixed_copies && offset_ >= rebase_at_) [[unlikely]] {
      base_ = sources_->tail.bytes();
      base_offset_ = rebase_at_;
      rebase_at_ = static_cast<std::size_t>(-1);
    }
    if (++note_ == chunk_end_ && chunk_ != last_chunk_) [[unlikely]] {
      std::span<const Note> notes = chunk_notes(*sources_, ++chunk_);
      note_ = notes.data();
      chunk_end_ = notes.data() + notes.size();
    }
    return *this;
  }

  // Whether the source stands after the last note and the end of the input.
  bool finished() const noexcept {
    return chunk_ == last_chunk_ && note_ == chunk_end_ && offset_ == sources_->input.size();
  }

 private:
  // The rare cases, out of the hot loop's way; none of them sees the
  // source itself, so that its state can stay in registers.
  // A prebuilt token, or one whose data the first pass left in its stretch
  // at `offset`, the token standing at `line` and `column`.
  [[gnu::noinline]] static Token_Type literal(Build_Sources& sources, Note n, std::size_t offset, std::size_t line,
                                              std::size_t column) {
    if (n & prebuilt_flag) {
      Token_Type& kept = sources.prebuilt.next();
      TOLVARIN_CHECK(kept.kind() == note_kind(n), "a token kept aside is of its note's kind");
      return std::move(kept);
    }
    if (n & reread_flag) {
      Lex_State s(sources.input);
      s.line_id = line;
      s.line_start_char_id = offset - column;
      Token_Type type = read_literal_at(s, literal_of(static_cast<unsigned char>(sources.input[offset])), offset);
      TOLVARIN_CHECK(type.kind() == note_kind(n) && s.curr.offset == offset + note_length(n),
                     "a literal read again is what the first pass read");
      return type;
    }
    const std::string_view stretch = sources.input.substr(offset, note_length(n));
    if (note_kind(n) == Kind::Int) {
      TOLVARIN_CHECK(stretch.size() <= max_plain_digits && stretch.find_first_not_of("0123456789") == stretch.npos,
                     "a plain integer is a few decimal digits");
      std::int64_t value = 0;
      for (char digit : stretch) value = value * 10 + (digit - '0');
      return Token_Maker::integer(value);
    }
    if (note_kind(n) == Kind::Float) {
      const std::optional<double> value = convert_float_numeral(stretch);
      TOLVARIN_CHECK(value.has_value(), "a plain float converts");
      return Token_Maker::real(value.value_or(0.0));
    }
    TOLVARIN_CHECK(note_kind(n) == Kind::Str && stretch.size() >= 2 && stretch.front() == stretch.back() &&
                       (stretch.front() == '"' || stretch.front() == '\''),
                   "a plain string stands between its quotes");
    const std::string_view text = stretch.substr(1, stretch.size() - 2);
    const char32_t quote = static_cast<unsigned char>(stretch.front());
    if (n & escapes_flag) return Token_Maker::escaped_str(text, quote);
    if (!fixed_copies || text.size() > Token_Maker::inline_capacity) return Token_Type::make_str(text, quote);
    return Token_Maker::short_str(sources.at16(offset + 1), text.size(), quote);
  }
  // A text copied by Token_Type's constructor: a long one, or any without
  // fixed copies.
  [[gnu::noinline]] static Token_Type copied_text(Kind kind, std::string_view text) {
    return Token_Maker::text(kind, text);
  }
  // Where the token that ends at `end`, if its note tells it, leaves the
  // lines.
  [[gnu::noinline]] static Wide_Extent next_extent(Build_Sources& sources, std::size_t end) noexcept {
    const Extent extent = sources.extents.next();
    if (extent.lines == wide_extent) return sources.wide_extents.next();
    return {end, extent.lines, end - extent.tail};
  }
  [[gnu::noinline]] static std::span<const Note> chunk_notes(const Build_Sources& sources, std::size_t chunk) noexcept {
    return sources.notes.chunk(chunk);
  }

  Build_Sources* sources_ = nullptr;
  std::size_t last_chunk_ = 0;
  // Where the input's bytes at offset `base_offset_` are read, until the
  // offset `rebase_at_`: the input itself, then the padded copy of its end.
  const char* base_ = nullptr;
  std::size_t base_offset_ = 0;
  std::size_t rebase_at_ = 0;
  std::size_t chunk_ = 0;
  const Note* note_ = nullptr;
  const Note* chunk_end_ = nullptr;
  std::size_t offset_ = 0;
  std::size_t line_ = 1;
  std::size_t line_start_ = 0;
};

}  // namespace build_pass

/// The tokens of `input` that `notes` and `prebuilt` describe, with their
/// positions, in a vector of exactly their number; takes the prebuilt tokens
/// over. With `fixed_copies`, short texts are copied in fixed pieces of 16
/// bytes.
template <bool fixed_copies>
std::vector<Token> build_tokens_by(std::string_view input, const Notes& notes, Prebuilt& prebuilt) {
  using namespace build_pass;
  Build_Sources sources{input,
                        Padded_Tail(input),
                        notes,
                        Chunk_List<Token_Type>::Reader(prebuilt.tokens),
                        Chunk_List<Extent>::Reader(prebuilt.extents),
                        Chunk_List<Wide_Extent>::Reader(prebuilt.wide_extents)};
  // Allocated once, at the size that the notes give. The tokens go to a
  // vector of this function's own, moved to the result at the end: the
  // compiler then keeps its end in a register, where the result's own
  // would be stored to memory after every token.
  std::vector<Token> tokens;
  tokens.reserve(notes.size());
  Token_Source<fixed_copies> source(sources);
  for (std::size_t i = notes.size(); i != 0; --i, ++source) {
    TOLVARIN_HAS_ROOM(tokens);
    tokens.emplace_back(*source);
  }
  TOLVARIN_CHECK(tokens.size() == notes.size() && source.finished(),
                 "the notes and their extents cover the input exactly");
  TOLVARIN_CHECK(sources.prebuilt.at_end() && sources.extents.at_end() && sources.wide_extents.at_end(),
                 "every token and extent kept aside is used");
  return std::vector<Token>(std::move(tokens));
}

#undef TOLVARIN_HAS_ROOM

// lex_str's form is made in build_tokens.cpp alone.
extern template std::vector<Token> build_tokens_by<true>(std::string_view input, const Notes& notes,
                                                        Prebuilt& prebuilt);

}  // namespace tolvarin::lex_detail
