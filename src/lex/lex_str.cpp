// The scan: one token per step, chosen by the character under the cursor.
//
// It runs in two passes. The first decides every token and writes down only
// its kind and length, four bytes each; the tokens whose data takes real
// work (numerals, strings, long brackets) are read in full there and kept
// aside. Then the result is allocated once, at its exact size, and the
// second pass fills it in place from those notes, taking texts straight from
// the input. A short text keeps its notes on the stack.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lex/keywords.hpp"
#include "lex/token_maker.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

using Kind = Token_Kind;

// A token as the first pass notes it: the kind in the low 7 bits, then
// whether it waits among the prebuilt tokens, whether its extent is noted
// there too, and its length in bytes.
using Note = std::uint32_t;
constexpr Note prebuilt_flag = 1u << 7;
constexpr Note extent_flag = 1u << 8;
constexpr unsigned length_shift = 9;
constexpr std::size_t max_note_length = (std::size_t{1} << (32 - length_shift)) - 1;

constexpr Note note(Kind kind, std::size_t length) {
  return static_cast<Note>(kind) | static_cast<Note>(length << length_shift);
}
constexpr Kind kind_of(Note n) { return static_cast<Kind>(n & 0x7F); }
constexpr std::size_t length_of(Note n) { return n >> length_shift; }

// Where a prebuilt token ends, when its length does not fit in its note or
// it runs over line breaks: the offset after it, the line breaks it counted
// and the start of the line it ends on.
struct Extent {
  std::size_t end;
  std::size_t lines;
  std::size_t line_start;
};

// The notes of one text, in chunks that never move: the first on the stack,
// the others on the heap, each twice the size of the one before, up to a cap.
class Notes {
 public:
  Notes() noexcept : end_(first_), limit_(first_ + first_capacity) {}
  Notes(const Notes&) = delete;
  Notes& operator=(const Notes&) = delete;

  void push(Note n) {
    if (end_ == limit_) grow();
    *end_++ = n;
  }

  std::size_t size() const noexcept { return full_ + static_cast<std::size_t>(end_ - chunk_begin()); }

  // Calls `f` with each note in order.
  template <class F>
  void for_each(F f) const {
    const Note* begin = first_;
    const Note* stop = more_.empty() ? end_ : first_ + first_capacity;
    for (std::size_t chunk = 0;; ++chunk) {
      for (const Note* n = begin; n != stop; ++n) f(*n);
      if (chunk == more_.size()) break;
      begin = more_[chunk].notes.get();
      stop = chunk + 1 == more_.size() ? end_ : begin + more_[chunk].capacity;
    }
  }

 private:
  static constexpr std::size_t first_capacity = 512;
  static constexpr std::size_t max_chunk = std::size_t{1} << 20;

  struct Chunk {
    std::unique_ptr<Note[]> notes;
    std::size_t capacity;
  };

  const Note* chunk_begin() const noexcept { return more_.empty() ? first_ : more_.back().notes.get(); }

  void grow() {
    std::size_t last = more_.empty() ? first_capacity : more_.back().capacity;
    full_ += last;
    std::size_t capacity = std::min(last * 2, max_chunk);
    more_.push_back(Chunk{std::make_unique_for_overwrite<Note[]>(capacity), capacity});
    end_ = more_.back().notes.get();
    limit_ = end_ + capacity;
  }

  Note first_[first_capacity];
  Note* end_;
  Note* limit_;
  std::size_t full_ = 0;  // notes in the chunks before the current one
  std::vector<Chunk> more_;
};

// Values in chunks that never move, so that growing never copies: each
// chunk twice the size of the one before, up to a cap. Nothing is allocated
// before the first value.
template <class T>
class Chunk_List {
 public:
  void push_back(T value) {
    if (chunks_.empty() || chunks_.back().size() == chunks_.back().capacity()) {
      std::size_t capacity = chunks_.empty() ? first_capacity : std::min(chunks_.back().capacity() * 2, max_capacity);
      chunks_.emplace_back().reserve(capacity);
    }
    chunks_.back().push_back(std::move(value));
  }

  // Hands out the values in order.
  class Reader {
   public:
    explicit Reader(Chunk_List& list) noexcept : chunks_(list.chunks_) {}
    T& next() noexcept {
      if (at_ == chunks_[chunk_].size()) {
        ++chunk_;
        at_ = 0;
      }
      return chunks_[chunk_][at_++];
    }

   private:
    std::vector<std::vector<T>>& chunks_;
    std::size_t chunk_ = 0;
    std::size_t at_ = 0;
  };

 private:
  static constexpr std::size_t first_capacity = 16;
  static constexpr std::size_t max_capacity = 1 << 16;

  std::vector<std::vector<T>> chunks_;
};

// Byte classes for the runs that the first pass steps over.
constexpr std::array<bool, 256> name_bytes = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c) table[static_cast<std::size_t>(c)] = is_name_mid_char(static_cast<char32_t>(c));
  return table;
}();

// How many bytes of a token's stretch its text takes: all of it for a name,
// a short comment or a blank; the first character of a line break; nothing
// for a kind without text.
constexpr std::array<std::size_t, token_kind_count> text_caps = [] {
  std::array<std::size_t, token_kind_count> caps{};
  caps[static_cast<std::size_t>(Kind::Name)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::Comment)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::Space)] = max_note_length;
  caps[static_cast<std::size_t>(Kind::New_Line)] = 1;
  return caps;
}();

// The length of the UTF-8 sequence that `lead` starts; the text is
// well-formed here.
constexpr std::size_t sequence_length(unsigned lead) noexcept {
  if (lead < 0xC0) return 1;
  if (lead < 0xE0) return 2;
  if (lead < 0xF0) return 3;
  return 4;
}

// A string or long bracket that failed: its code word, and the rest of the
// literal up to the next white space is skipped.
Token_Type failed_literal(Lex_State& s, std::string_view code_word) {
  Token_Type error = Token_Type::make_error(code_word);
  s.next_space();
  return error;
}

Token_Type long_bracket(Lex_State& s, bool comment) {
  Lex_Result<Long_String> result = s.read_long_string();
  if (!result.ok()) return failed_literal(s, result.error());
  const Long_String& bracket = result.value();
  return comment ? Token_Type::make_long_comment(bracket.text.view(), bracket.level)
                 : Token_Type::make_long_str(bracket.text.view(), bracket.level);
}

Token_Type quoted(Lex_State& s) {
  Lex_Result<Short_String> result = s.read_string();
  if (!result.ok()) return failed_literal(s, result.error());
  return Token_Type::make_str(result.value().text.view(), result.value().quote);
}

// The first pass over one text.
class Scan {
 public:
  Scan(std::string_view input, Notes& notes, Chunk_List<Token_Type>& prebuilt, Chunk_List<Extent>& extents)
      : input_(input),
        text_(reinterpret_cast<const unsigned char*>(input.data())),
        size_(input.size()),
        notes_(notes),
        prebuilt_(prebuilt),
        extents_(extents) {}

  void run() {
    while (pos_ < size_) step();
  }

 private:
  // The byte at `i`, or 0 past the end (no row looks for a NUL).
  unsigned at(std::size_t i) const noexcept { return i < size_ ? text_[i] : 0u; }

  [[gnu::always_inline]] void emit(Kind kind, std::size_t length) {
    notes_.push(note(kind, length));
    pos_ += length;
  }

  // An operator of one or two characters: `second` completes the pair.
  void pair_or_single(unsigned second, Kind pair, Kind alone) {
    if (at(pos_ + 1) == second)
      emit(pair, 2);
    else
      emit(alone, 1);
  }

  // A cursor on the character at `offset`, lines counted from there.
  Lex_State cursor_at(std::size_t offset) const noexcept {
    Lex_State s(input_);
    s.strider = offset;
    s.next();
    return s;
  }

  // A token read by a literal reader, which left `s` after it.
  void emit_prebuilt(Token_Type type, const Lex_State& s) {
    const std::size_t end = s.curr.offset;  // the input's length at the end
    const std::size_t length = end - pos_;
    const std::size_t lines = s.line_id - 1;
    Note n = note(type.kind(), length <= max_note_length ? length : 0) | prebuilt_flag;
    if (lines != 0 || length > max_note_length) {
      n |= extent_flag;
      extents_.push_back(Extent{end, lines, s.line_start_char_id});
    }
    prebuilt_.push_back(std::move(type));
    notes_.push(n);
    pos_ = end;
  }

  // A token with a text longer than a note can tell: made here.
  void emit_long_text(Token_Type type, std::size_t end) {
    const Kind kind = type.kind();
    prebuilt_.push_back(std::move(type));
    extents_.push_back(Extent{end, 0, 0});
    notes_.push(note(kind, 0) | prebuilt_flag | extent_flag);
    pos_ = end;
  }

  void blanks() {
    do {
      notes_.push(note(Kind::Space, 1));
      ++pos_;
    } while (pos_ < size_ && (text_[pos_] == ' ' || text_[pos_] == '\t'));
  }

  void line_break(unsigned first) {
    // LF CR and CR LF are one break; LF LF and CR CR are two.
    unsigned second = at(pos_ + 1);
    emit(Kind::New_Line, (second == '\n' || second == '\r') && second != first ? 2 : 1);
  }

  void name() {
    std::size_t end = pos_ + 1;
    while (end < size_ && name_bytes[text_[end]]) ++end;
    std::string_view text = input_.substr(pos_, end - pos_);
    if (std::optional<Kind> keyword = name_tokens(text)) return emit(*keyword, text.size());
    if (text.size() > max_note_length) return emit_long_text(Token_Type::make_name(text), end);
    emit(Kind::Name, text.size());
  }

  void dot() {
    unsigned next = at(pos_ + 1);
    if (next == '.') return emit(at(pos_ + 2) == '.' ? Kind::Ellipsis : Kind::Concat, at(pos_ + 2) == '.' ? 3 : 2);
    if (is_decimal_digit(next)) {
      Lex_State s = cursor_at(pos_ + 1);
      return emit_prebuilt(s.read_numeral(true, pos_), s);
    }
    emit(Kind::Member, 1);
  }

  void minus() {
    if (at(pos_ + 1) != '-') return emit(Kind::Subtract, 1);
    if (at(pos_ + 2) == '[') {
      Lex_State s = cursor_at(pos_ + 3);
      return emit_prebuilt(long_bracket(s, true), s);
    }
    // A short comment runs up to the line break, which is the next token.
    std::size_t end = pos_ + 2;
    while (end < size_ && text_[end] != '\n' && text_[end] != '\r') ++end;
    if (end - pos_ > max_note_length) return emit_long_text(Token_Type::make_comment(input_.substr(pos_, end - pos_)), end);
    emit(Kind::Comment, end - pos_);
  }

  void open_bracket() {
    unsigned next = at(pos_ + 1);
    if (next != '[' && next != '=') return emit(Kind::Index_Open, 1);
    Lex_State s = cursor_at(pos_ + 1);
    emit_prebuilt(long_bracket(s, false), s);
  }

  void step() {
    const unsigned c = text_[pos_];
    switch (c) {
      case ' ':
      case '\t':
        return blanks();
      case '\n':
      case '\r':
        return line_break(c);
      case '+': return emit(Kind::Add, 1);
      case '*': return emit(Kind::Multiply, 1);
      case '%': return emit(Kind::Modulus, 1);
      case '^': return emit(Kind::Exponent, 1);
      case '#': return emit(Kind::Length, 1);
      case '&': return emit(Kind::Bitwise_And, 1);
      case '|': return emit(Kind::Bitwise_Or, 1);
      case ',':
      case ';': return emit(Kind::Element_Separator, 1);
      case '(': return emit(Kind::Paren_Open, 1);
      case ')': return emit(Kind::Paren_Close, 1);
      case '{': return emit(Kind::Table_Open, 1);
      case '}': return emit(Kind::Table_Close, 1);
      case ']': return emit(Kind::Index_Close, 1);
      case '=': return pair_or_single('=', Kind::Equal, Kind::Assign);
      case '<': return pair_or_single('=', Kind::Lesser_Equal, Kind::Lesser);
      case '>': return pair_or_single('=', Kind::Greater_Equal, Kind::Greater);
      case '/': return pair_or_single('/', Kind::Integer_Divide, Kind::Divide);
      case '~': return pair_or_single('=', Kind::Not_Equal, Kind::Bitwise_Not_Or_Xor);
      case ':': return pair_or_single(':', Kind::Label_Marker, Kind::Method_Call);
      case '.': return dot();
      case '-': return minus();
      case '[': return open_bracket();
      case '0': case '1': case '2': case '3': case '4':
      case '5': case '6': case '7': case '8': case '9': {
        Lex_State s = cursor_at(pos_);
        return emit_prebuilt(s.read_numeral(false, 0), s);
      }
      case '"':
      case '\'': {
        Lex_State s = cursor_at(pos_);
        return emit_prebuilt(quoted(s), s);
      }
      default:
        if (is_name_start_char(c)) return name();
        // A character that starts nothing is a token of its own.
        return emit(Kind::None, sequence_length(c));
    }
  }

  std::string_view input_;
  const unsigned char* text_;
  std::size_t size_;
  std::size_t pos_ = 0;
  Notes& notes_;
  Chunk_List<Token_Type>& prebuilt_;
  Chunk_List<Extent>& extents_;
};

// The input's last bytes followed by zeros, so that 16 bytes can be read
// from any offset in the input.
class Padded_Tail {
 public:
  explicit Padded_Tail(std::string_view input) noexcept
      : text_(input.data()), start_(input.size() > width ? input.size() - width : 0) {
    std::memcpy(bytes_, text_ + start_, input.size() - start_);
  }

  // 16 readable bytes that start with the input's bytes at `offset`.
  const char* at(std::size_t offset) const noexcept {
    return offset < start_ ? text_ + offset : bytes_ + (offset - start_);
  }

 private:
  static constexpr std::size_t width = 16;
  const char* text_;
  std::size_t start_;
  char bytes_[2 * width] = {};
};

// The second pass: the tokens, in place, from the notes of the first.
std::vector<Token> build(std::string_view input, const Notes& notes, Chunk_List<Token_Type>& prebuilt,
                         Chunk_List<Extent>& extents) {
  std::vector<Token> tokens;
  tokens.reserve(notes.size());
  const Padded_Tail padded(input);
  std::size_t offset = 0;
  std::size_t line = 1;
  std::size_t line_start = 0;
  Chunk_List<Token_Type>::Reader next_prebuilt(prebuilt);
  Chunk_List<Extent>::Reader next_extent(extents);
  notes.for_each([&](Note n) {
    const Kind kind = kind_of(n);
    const std::size_t length = length_of(n);
    const std::size_t column = offset - line_start;
    if (n & prebuilt_flag) [[unlikely]] {
      tokens.push_back(Token{std::move(next_prebuilt.next()), line, column});
      if (n & extent_flag) {
        const Extent& extent = next_extent.next();
        offset = extent.end;
        if (extent.lines != 0) {
          line += extent.lines;
          line_start = extent.line_start;
        }
      } else {
        offset += length;
      }
      return;
    }
    const std::size_t text_size = std::min(length, text_caps[static_cast<std::size_t>(kind)]);
    if (text_size <= lex_detail::Token_Maker::inline_capacity) [[likely]]
      tokens.push_back(Token{lex_detail::Token_Maker::short_text(kind, padded.at(offset), text_size), line, column});
    else
      tokens.push_back(Token{lex_detail::Token_Maker::text(kind, input.substr(offset, text_size)), line, column});
    offset += length;
    const bool new_line = kind == Kind::New_Line;
    line += new_line;
    line_start = new_line ? offset : line_start;
  });
  return tokens;
}

std::vector<Token> lex_valid(std::string_view input) {
  if (input.empty()) return {};
  Notes notes;
  Chunk_List<Token_Type> prebuilt;
  Chunk_List<Extent> extents;
  Scan(input, notes, prebuilt, extents).run();
  return build(input, notes, prebuilt, extents);
}

}  // namespace

std::vector<Token> lex_str(std::string_view input) {
  if (is_valid_utf8(input)) return lex_valid(input);
  std::string repaired = repair_utf8(input);
  return lex_valid(repaired);
}

}  // namespace tolvarin
