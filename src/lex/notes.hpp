#pragma once
// What the lexer's first pass writes down for its second: a note of four
// bytes per token (kind and length), and aside from them the tokens that
// were read in full and where those end.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>
#include <vector>

#include "tolvarin/token.hpp"

#if defined(TOLVARIN_INTERNAL_CHECKS)
#include <cstdio>
#include <cstdlib>
#endif

// What one pass assumes of the other is checked where it is assumed, in the
// builds that tests and fuzzing use: a check that fails prints where and
// aborts. Elsewhere a check compiles to nothing (its condition is never
// evaluated).
#if defined(TOLVARIN_INTERNAL_CHECKS)
#define TOLVARIN_CHECK(condition, what) \
  ((condition) ? (void)0 : ::tolvarin::lex_detail::internal_check_failed(what, __FILE__, __LINE__))
#else
#define TOLVARIN_CHECK(condition, what) ((void)sizeof(condition))
#endif

namespace tolvarin::lex_detail {

#if defined(TOLVARIN_INTERNAL_CHECKS)
[[noreturn]] inline void internal_check_failed(const char* what, const char* file, int line) noexcept {
  std::fprintf(stderr, "tolvarin: internal check failed at %s:%d: %s\n", file, line, what);
  std::abort();
}
#endif

/// A token as the first pass notes it: the kind in the low 7 bits, then
/// five flags, then its length in bytes.
using Note = std::uint32_t;

/// The token waits among the prebuilt tokens.
inline constexpr Note prebuilt_flag = 1u << 7;
/// The token's extent is noted too: it runs over line breaks, or is longer
/// than a note can tell.
inline constexpr Note extent_flag = 1u << 8;
/// The token's data are read from its stretch by the second pass: a decimal
/// integer of at most `max_plain_digits` digits, a decimal float without an
/// exponent, or a string with no escapes but those of one fixed character.
inline constexpr Note plain_literal_flag = 1u << 9;
/// A plain string holds escapes.
inline constexpr Note escapes_flag = 1u << 10;
/// The token is read again by the second pass, with its literal's reader.
inline constexpr Note reread_flag = 1u << 11;
inline constexpr unsigned note_length_shift = 12;
inline constexpr Note note_kind_mask = 0x7F;

static_assert(token_kind_count <= note_kind_mask + 1, "every token kind fits in the note's kind bits");
inline constexpr Note note_flags = prebuilt_flag | extent_flag | plain_literal_flag | escapes_flag | reread_flag;
static_assert(std::popcount(note_flags) == 5 && (note_flags & note_kind_mask) == 0 &&
                  note_flags >> note_length_shift == 0,
              "the flags are five bits of their own, between the kind and the length");
/// The most digits that a decimal integer can have and never overflow.
inline constexpr std::size_t max_plain_digits = 18;
/// The longest stretch that a note can tell.
inline constexpr std::size_t max_note_length = (std::size_t{1} << (32 - note_length_shift)) - 1;

/// The note of a token of `kind` over `length` (at most `max_note_length`)
/// bytes, no flag set.
constexpr Note make_note(Token_Kind kind, std::size_t length) noexcept {
  return static_cast<Note>(kind) | static_cast<Note>(length << note_length_shift);
}
constexpr Token_Kind note_kind(Note note) noexcept { return static_cast<Token_Kind>(note & note_kind_mask); }
constexpr std::size_t note_length(Note note) noexcept { return note >> note_length_shift; }

/// What a token that runs over line breaks does to the lines: how many it
/// counted, and how far its end lies from the start of the line it ends on.
/// `lines` is `wide_extent` when a `Wide_Extent` tells it instead.
struct Extent {
  std::uint32_t lines;
  std::uint32_t tail;
};

inline constexpr std::uint32_t wide_extent = 0xFFFFFFFF;

/// Where a token ends whose length, line count or tail does not fit in a
/// note and an `Extent`: the offset after it, the line breaks that it
/// counted, and the start of the line that it ends on.
struct Wide_Extent {
  std::size_t end;
  std::size_t lines;
  std::size_t line_start;
};

/// The notes of one text, written through a cursor, in chunks that never
/// move: the first on the stack, the others on the heap, each a quarter of
/// the notes before it, up to a cap.
class Notes {
 public:
  /// A writer may always put this many notes at its cursor before it asks
  /// for room again.
  static constexpr std::size_t room = 32;

  Notes() noexcept = default;
  Notes(const Notes&) = delete;
  Notes& operator=(const Notes&) = delete;

  /// Where the first note goes.
  Note* begin_writing() noexcept { return first_; }
  /// The end of the room that the current chunk has left for `room` notes.
  Note* limit() noexcept { return limit_; }
  /// Closes the current chunk at `cursor` and returns the cursor of a new one.
  Note* next_chunk(Note* cursor) {
    close(cursor);
    // A quarter of what is noted so far: the room left unused stays small
    // beside what the notes stand for.
    std::size_t capacity = std::min(std::max(first_capacity, size_ / 4), max_chunk);
    // Left uninitialised: every note is written before it is read.
    more_.push_back(Chunk{std::unique_ptr<Note[]>(new Note[capacity]), capacity, 0});
    limit_ = more_.back().notes.get() + capacity - room;
    return more_.back().notes.get();
  }
  /// Closes the current chunk at `cursor`, after the last note.
  void finish(Note* cursor) noexcept { close(cursor); }

  std::size_t size() const noexcept { return size_; }
  std::size_t chunk_count() const noexcept { return more_.size() + 1; }
  /// The notes of chunk `i`, in order.
  std::span<const Note> chunk(std::size_t i) const noexcept {
    if (i == 0) return {first_, first_used_};
    return {more_[i - 1].notes.get(), more_[i - 1].used};
  }

 private:
  static constexpr std::size_t first_capacity = 512;
  static constexpr std::size_t max_chunk = std::size_t{1} << 20;

  struct Chunk {
    std::unique_ptr<Note[]> notes;
    std::size_t capacity;
    std::size_t used;
  };

  void close(Note* cursor) noexcept {
    TOLVARIN_CHECK(cursor <= limit_ + room, "a writer put more notes than its room");
    if (more_.empty()) {
      first_used_ = static_cast<std::size_t>(cursor - first_);
      size_ = first_used_;
    } else {
      more_.back().used = static_cast<std::size_t>(cursor - more_.back().notes.get());
      size_ += more_.back().used;
    }
  }

  Note first_[first_capacity];
  Note* limit_ = first_ + first_capacity - room;
  std::size_t first_used_ = 0;
  std::size_t size_ = 0;
  std::vector<Chunk> more_;
};

/// Values in chunks that never move, so that growing never copies: the
/// first inside the list itself, the others on the heap, each a quarter of
/// the values before it, up to a cap.
template <class T>
class Chunk_List {
 public:
  Chunk_List() noexcept {}
  Chunk_List(const Chunk_List&) = delete;
  Chunk_List& operator=(const Chunk_List&) = delete;
  ~Chunk_List() {
    for (std::size_t i = 0; i < inline_size_; ++i) inline_at(i)->~T();
  }

  void push_back(T value) {
    if (inline_size_ < inline_capacity) {
      ::new (static_cast<void*>(inline_at(inline_size_))) T(std::move(value));
      ++inline_size_;
      return;
    }
    if (more_.empty() || more_.back().size() == more_.back().capacity()) {
      std::size_t capacity = std::min(std::max(2 * inline_capacity, size_ / 4), max_capacity);
      more_.emplace_back().reserve(capacity);
    }
    more_.back().push_back(std::move(value));
    ++size_;
  }

  /// Hands out the values in order.
  class Reader {
   public:
    explicit Reader(Chunk_List& list) noexcept : list_(list) {}
    /// The next value; there must be one.
    T& next() noexcept {
      if (chunk_ == 0) {
        if (at_ < list_.inline_size_) return *list_.inline_at(at_++);
        chunk_ = 1;
        at_ = 0;
      }
      TOLVARIN_CHECK(chunk_ <= list_.more_.size(), "a side list read past its end");
      if (at_ == list_.more_[chunk_ - 1].size()) {
        ++chunk_;
        at_ = 0;
        TOLVARIN_CHECK(chunk_ <= list_.more_.size(), "a side list read past its end");
      }
      return list_.more_[chunk_ - 1][at_++];
    }
    /// Whether every value has been handed out. (Every chunk on the heap
    /// holds at least one value.)
    bool at_end() const noexcept {
      if (chunk_ == 0) return at_ == list_.inline_size_ && list_.more_.empty();
      return chunk_ == list_.more_.size() && at_ == list_.more_.back().size();
    }

   private:
    Chunk_List& list_;
    std::size_t chunk_ = 0;  // 0 for the inline chunk
    std::size_t at_ = 0;
  };

 private:
  static constexpr std::size_t inline_capacity = 8;
  static constexpr std::size_t max_capacity = 1 << 16;

  T* inline_at(std::size_t i) noexcept { return std::launder(reinterpret_cast<T*>(inline_)) + i; }

  alignas(T) std::byte inline_[inline_capacity * sizeof(T)];
  std::size_t inline_size_ = 0;
  std::size_t size_ = 0;  // values in the chunks on the heap
  std::vector<std::vector<T>> more_;
};

/// The tokens that the first pass made itself, and the extents of the
/// tokens that need them.
struct Prebuilt {
  Chunk_List<Token_Type> tokens;
  Chunk_List<Extent> extents;
  Chunk_List<Wide_Extent> wide_extents;
};

}  // namespace tolvarin::lex_detail
