#pragma once
// The escapes of short strings that stand for one fixed character.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace tolvarin::lex_detail {

/// The character that the escape "\`escape`" stands for when it stands for
/// one fixed character ("\n" for LF, "\\" for a backslash, either quote for
/// itself), or 0 for every other escape character.
constexpr char fixed_escape(char32_t escape) noexcept {
  switch (escape) {
    case U'n': return '\n';
    case U'r': return '\r';
    case U't': return '\t';
    case U'"': return '"';
    case U'\'': return '\'';
    case U'\\': return '\\';
    default: return 0;
  }
}

/// Writes `text`, whose every backslash starts an escape of one fixed
/// character, decoded to `out`, which has room for `text.size()` bytes;
/// returns the decoded size.
inline std::size_t decode_fixed_escapes(std::string_view text, char* out) noexcept {
  char* const start = out;
  for (std::size_t pos = 0;;) {
    const std::size_t backslash = text.find('\\', pos);
    const std::size_t run_end = backslash == std::string_view::npos ? text.size() : backslash;
    std::memcpy(out, text.data() + pos, run_end - pos);
    out += run_end - pos;
    if (backslash == std::string_view::npos) return static_cast<std::size_t>(out - start);
    *out++ = fixed_escape(static_cast<unsigned char>(text[backslash + 1]));
    pos = backslash + 2;
  }
}

}  // namespace tolvarin::lex_detail
