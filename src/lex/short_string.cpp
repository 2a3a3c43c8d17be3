// Short strings: text between two equal quote characters on one line, with
// backslash escapes decoded into whole UTF-8 characters.

#include <string>
#include <string_view>

#include "lex/byte_runs.hpp"
#include "lex/code_words.hpp"
#include "lex/fixed_escapes.hpp"
#include "lex/utf8.hpp"
#include "tolvarin/lex_state.hpp"

namespace tolvarin {
namespace {

// Appends the character of a decoded escape; passes a failure on.
std::string_view append_char(const Lex_Result<char32_t>& decoded, Lex_Text& out) {
  if (!decoded.ok()) return decoded.error();
  std::string bytes;  // at most four bytes: no allocation
  append_utf8(bytes, decoded.value());
  out.append(bytes);
  return {};
}

// An escape that stands for one fixed character; the cursor steps past it.
std::string_view append_fixed(Lex_State& s, char stands_for, Lex_Text& out) {
  out.push_back(stands_for);
  s.next();
  return {};
}

// "\z": skips white space up to the first other character. Only LF and CR
// count as lines; VT, FF, U+2028 and the rest are passed over uncounted.
std::string_view skip_white_space(Lex_State& s) {
  s.next();
  while (s.curr && is_white_space(s.curr.ch)) {
    if (is_new_line(s.curr.ch))
      s.inc_line_number();
    else
      s.next();
  }
  return {};
}

// Decodes the escape whose character (the one after the backslash) is under
// the cursor, appends what it stands for to `out` and leaves the cursor on the
// character after the escape. Gives the failure's code word, or an empty text.
std::string_view read_escape(Lex_State& s, Lex_Text& out) {
  if (const char stands_for = lex_detail::fixed_escape(s.curr.ch)) return append_fixed(s, stands_for, out);
  switch (s.curr.ch) {
    case U'\n':
    case U'\r':
      // An escaped line break stands for nothing but is still a line.
      s.inc_line_number();
      return {};
    case U'x': return append_char(s.read_hex_esc(), out);
    case U'u': {
      Lex_Result<std::string> bytes = s.read_utf_esc();
      if (!bytes.ok()) return bytes.error();
      out.append(bytes.value());
      return {};
    }
    case U'z': return skip_white_space(s);
    case U'0': case U'1': case U'2': case U'3': case U'4':
    case U'5': case U'6': case U'7': case U'8': case U'9':
      return append_char(s.read_dec_esc(), out);
    default:
      // The cursor stays on the unknown character; recovery starts there.
      return code_words::invalid_escape_sequence;
  }
}

}  // namespace

Lex_Result<Short_String> Lex_State::read_string() {
  const char32_t delim = curr.ch;
  Lex_Text ret_str;
  next();
  std::size_t slice_start = curr.offset;
  // The quotes, the backslash and the line breaks are ASCII, so the plain
  // run between them is found on the bytes. (Only a quote opens a string;
  // any other opener could not end it, as the backslash stops a run anyway.)
  const auto stop = static_cast<unsigned char>(delim < 0x80 ? delim : U'\\');
  for (;;) {
    const std::size_t pos =
        lex_detail::string_stop(reinterpret_cast<const unsigned char*>(input.data()), curr.offset, input.size(), stop);
    if (pos != curr.offset) {
      strider = pos;
      next();
    }
    // An unescaped line break is left for the scan to count.
    if (!curr || is_new_line(curr.ch)) return Lex_Error{code_words::unfinished_string};
    add_slice(ret_str, input, slice_start, curr.offset);
    if (curr.ch == delim) {
      next();
      return Short_String{std::move(ret_str), delim};
    }
    next();  // past the backslash
    if (!curr) return Lex_Error{code_words::unfinished_string};
    std::string_view failure = read_escape(*this, ret_str);
    if (!failure.empty()) return Lex_Error{failure};
    slice_start = curr.offset;
  }
}

}  // namespace tolvarin
