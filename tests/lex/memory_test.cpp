// What one call of lex_str holds on the heap: its result has no spare
// capacity, and at its peak the call holds at most twice what the result
// holds, whatever kinds of tokens the text is made of; besides that only the
// text of the one string or long bracket being decoded, while it grows (at
// most twice that text). The heap is counted by replacing the global
// allocation functions in this test program.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "tolvarin/lex.hpp"

namespace {

// Each block carries its size in a header that keeps the alignment that
// operator new promises.
constexpr std::size_t header = alignof(std::max_align_t);
std::size_t live = 0;
std::size_t peak = 0;

void* allocate(std::size_t size) {
  void* block = std::malloc(size + header);
  if (block == nullptr) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = size;
  live += size;
  if (live > peak) peak = live;
  return static_cast<char*>(block) + header;
}

void release(void* pointer) noexcept {
  if (pointer == nullptr) return;
  void* block = static_cast<char*>(pointer) - header;
  live -= *static_cast<std::size_t*>(block);
  std::free(block);
}

}  // namespace

// Never inlined, so that a tool that replaces the allocation functions
// itself (valgrind) replaces every use of them.
[[gnu::noinline]] void* operator new(std::size_t size) { return allocate(size); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return allocate(size); }
[[gnu::noinline]] void operator delete(void* pointer) noexcept { release(pointer); }
[[gnu::noinline]] void operator delete[](void* pointer) noexcept { release(pointer); }
[[gnu::noinline]] void operator delete(void* pointer, std::size_t) noexcept { release(pointer); }
[[gnu::noinline]] void operator delete[](void* pointer, std::size_t) noexcept { release(pointer); }

namespace tolvarin {
namespace {

// What one call lexing `text` held on the heap at its end and at its peak.
struct Heap_Use {
  std::vector<Token> tokens;
  std::size_t held;
  std::size_t peak;
};

// Whether this program's allocation functions are the ones in use (a tool
// such as valgrind puts its own in their place).
// The probe calls the allocation function itself: a compiler may drop the
// pair of a new-expression and its delete, but not such a call.
bool heap_is_counted() {
  const std::size_t before = live;
  void* probe = ::operator new(100);
  const bool counted = live == before + 100;
  ::operator delete(probe);
  return counted;
}

Heap_Use lex_counting(const std::string& text) {
  const std::size_t before = live;
  peak = live;
  std::vector<Token> tokens = lex_str(text);
  return {std::move(tokens), live - before, peak - before};
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

TEST(LexMemory, PeakIsAtMostTwiceWhatTheResultHolds) {
  if (!heap_is_counted()) GTEST_SKIP() << "the heap is not counted under this tool";
  const std::string cases[] = {
      // Tokens that the lexer reads in full and keeps aside, some running
      // over line breaks, all with their texts inside the token.
      repeated("[[\n]]", 20000),
      repeated("[==[\r\n\n]==]", 20000),
      repeated("'\\\n'", 20000),
      repeated("'a\\z\n\n b'", 20000),
      repeated("0x1,", 20000),
      repeated("1e9 ", 20000),
      repeated("'\\x41\\65'", 20000),
      repeated("\"\\u{41}\"", 20000),
      repeated("[=x ", 20000),
      // The same with texts on the heap.
      repeated("[[\nlong enough to be kept apart]]", 20000),
      repeated("'\\x41\\x42 and a text longer than sixteen'", 20000),
      // Common tokens, and texts of one token that need no decoding.
      repeated("local x = f(a, b) .. 'str' -- note\n", 5000),
      repeated(" ", 100000),
      "--" + std::string(1000000, 'c'),
      "'" + std::string(1000000, 's') + "'",
      std::string(3000000, 'n'),
  };
  for (const std::string& text : cases) {
    const Heap_Use use = lex_counting(text);
    EXPECT_EQ(use.tokens.capacity(), use.tokens.size()) << text.substr(0, 40);
    EXPECT_LE(use.peak, 2 * use.held) << text.substr(0, 40) << ": held " << use.held << ", peak " << use.peak;
  }
}

TEST(LexMemory, ADecodedTextCostsAtMostTwiceItselfWhileItGrows) {
  if (!heap_is_counted()) GTEST_SKIP() << "the heap is not counted under this tool";
  const std::string cases[] = {
      "[[" + repeated("line\n", 100000) + "]]",
      std::string("'").append(repeated("a\\tb", 100000)).append("'"),
  };
  for (const std::string& text : cases) {
    const Heap_Use use = lex_counting(text);
    ASSERT_EQ(use.tokens.size(), 1u);
    const std::size_t decoded = use.tokens[0].kind.text().size();
    EXPECT_LE(use.peak, 2 * use.held + 2 * decoded) << text.substr(0, 40) << ": held " << use.held << ", peak " << use.peak;
  }
}

}  // namespace
}  // namespace tolvarin
