// UTF-8 encoding, validation and repair.

#include "lex/utf8.hpp"

#include <cstdint>
#include <cstring>

#include "lex/simd.hpp"

namespace tolvarin {
namespace {

// The accepted range of the second byte of a sequence led by `lead`, and the
// number of bytes of the whole sequence (0 for a byte that leads nothing).
struct Lead {
  unsigned char second_low;
  unsigned char second_high;
  std::size_t length;
};

// Bytes 0x80–0xC1 lead nothing: continuation bytes, and the leads of overlong two-byte forms.
// Bytes 0xF5 and up lead nothing either. Only E0, ED, F0 and F4 narrow the second byte's range;
// every later byte of a sequence takes 0x80–0xBF.
Lead lead_of(unsigned char lead) noexcept {
  if (lead < 0x80) return {0, 0, 1};
  if (lead < 0xC2) return {0, 0, 0};
  if (lead < 0xE0) return {0x80, 0xBF, 2};
  if (lead == 0xE0) return {0xA0, 0xBF, 3};  // no overlong forms
  if (lead == 0xED) return {0x80, 0x9F, 3};  // no surrogates
  if (lead < 0xF0) return {0x80, 0xBF, 3};
  if (lead == 0xF0) return {0x90, 0xBF, 4};  // no overlong forms
  if (lead < 0xF4) return {0x80, 0xBF, 4};
  if (lead == 0xF4) return {0x80, 0x8F, 4};  // nothing above U+10FFFF
  return {0, 0, 0};
}

// Whether the 8 bytes at `p` are all ASCII.
bool ascii_word(const char* p) noexcept {
  // The memcpy reads eight bytes at any alignment. A byte is ASCII when its top bit is clear, so
  // masking every top bit at once tests all eight.
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  return (word & 0x8080808080808080ULL) == 0;
}

// Whether the `ascii_block_size` bytes at `p` are all ASCII.
#if TOLVARIN_SSE2
constexpr std::size_t ascii_block_size = 32;
bool ascii_block(const char* p) noexcept {
  const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
  // The OR has a top bit set wherever either half does. Movemask gathers the sixteen top bits, so
  // zero means all 32 bytes are ASCII.
  return _mm_movemask_epi8(_mm_or_si128(low, high)) == 0;
}
#else
constexpr std::size_t ascii_block_size = 8;
bool ascii_block(const char* p) noexcept { return ascii_word(p); }
#endif

}  // namespace

// Counts the lead, then each following byte inside its range, until the first byte out of range or
// the end of the text. For E2 82 41 the count stops at 2 and gives -2, so a caller steps two bytes
// and reads 41 afresh. A truncated sequence at the end is ill-formed the same way.
long utf8_sequence_at(std::string_view text, std::size_t pos) noexcept {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  Lead lead = lead_of(byte(pos));
  if (lead.length == 1) return 1;
  if (lead.length == 0) return -1;
  std::size_t taken = 1;
  while (taken < lead.length) {
    std::size_t i = pos + taken;
    if (i >= text.size()) break;
    unsigned char low = taken == 1 ? lead.second_low : 0x80;
    unsigned char high = taken == 1 ? lead.second_high : 0xBF;
    if (byte(i) < low || byte(i) > high) break;
    ++taken;
  }
  if (taken == lead.length) return static_cast<long>(taken);
  return -static_cast<long>(taken);
}

Decoded_Char decode_utf8_at(std::string_view text, std::size_t pos) noexcept {
  long length = utf8_sequence_at(text, pos);
  // An ill-formed subpart reads as U+FFFD and is stepped over whole, so decoding always advances
  // at least one byte.
  if (length < 0) return {U'\uFFFD', static_cast<std::size_t>(-length)};
  auto byte = [&](std::size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(text[pos + i])); };
  switch (length) {
    case 2:
      // For C3 A9: (0x03 << 6) | 0x29 gives 0xE9.
      return {((byte(0) & 0x1F) << 6) | (byte(1) & 0x3F), 2};
    case 3:
      return {((byte(0) & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F), 3};
    case 4:
      return {((byte(0) & 0x07) << 18) | ((byte(1) & 0x3F) << 12) | ((byte(2) & 0x3F) << 6) | (byte(3) & 0x3F), 4};
    default:
      return {byte(0), 1};
  }
}

void append_utf8(std::string& out, char32_t ch) {
  auto c = static_cast<std::uint32_t>(ch);
  auto put = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
  // For U+20AC: 0x20AC >> 12 is 2, giving E2; the middle six bits give 82; the low six bits give
  // AC. The value is not checked against surrogates or the Unicode range.
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
}

bool is_valid_utf8(std::string_view text) noexcept {
  std::size_t pos = 0;
  while (pos < text.size()) {
    // The 32- or 8-byte block is tried first, then an eight-byte word, then a single sequence.
    // Each fast path runs only when that many bytes remain, and after a non-ASCII sequence the
    // next round tries the blocks again.
    if (text.size() - pos >= ascii_block_size && ascii_block(text.data() + pos)) {
      pos += ascii_block_size;
      continue;
    }
    if (text.size() - pos >= 8 && ascii_word(text.data() + pos)) {
      pos += 8;
      continue;
    }
    long length = utf8_sequence_at(text, pos);
    if (length < 0) return false;
    pos += static_cast<std::size_t>(length);
  }
  return true;
}

std::string repair_utf8(std::string_view text) {
  std::string out;
  // Each replaced subpart of one byte or more becomes three bytes. Growth past this reservation is
  // left to `append`.
  out.reserve(text.size() + text.size() / 2);
  std::size_t pos = 0;
  std::size_t run_start = 0;  // start of the well-formed run not yet copied
  while (pos < text.size()) {
    long length = utf8_sequence_at(text, pos);
    if (length > 0) {
      pos += static_cast<std::size_t>(length);
      continue;
    }
    // The pending well-formed run is copied in one piece, then one U+FFFD replaces the whole
    // subpart. For "a" E2 82 "b" this gives "a", U+FFFD, "b".
    out.append(text, run_start, pos - run_start);
    out += "\xEF\xBF\xBD";
    pos += static_cast<std::size_t>(-length);
    run_start = pos;
  }
  out.append(text, run_start, pos - run_start);
  return out;
}

}  // namespace tolvarin
