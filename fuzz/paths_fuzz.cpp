// libFuzzer target: every path of the lexer gives exactly the tokens of
// lex_str (the threaded dispatch and the switch, the first pass's shortcuts
// and the literals' readers, fixed and general copies of short texts),
// every datum compared, floats bit for bit; and every numeral's value is
// that of its text.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "invariants.hpp"
#include "lex/lex_paths.hpp"
#include "numeral_values.hpp"
#include "tolvarin/lex.hpp"

namespace {

using tolvarin::Token;
using tolvarin::lex_detail::Lex_Paths;

// Every datum of a token, the text's bytes escaped.
std::string describe(const Token& token) {
  const tolvarin::Token_Type& type = token.kind;
  std::string out = std::string(tolvarin::token_kind_name(type.kind())) + " @" + std::to_string(token.line_id) +
                    ':' + std::to_string(token.char_id);
  char numbers[96];
  std::snprintf(numbers, sizeof numbers, " int %lld float %a (bits %016llx) quote %u level %d text ",
                static_cast<long long>(type.int_value()), type.float_value(),
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(type.float_value())),
                static_cast<unsigned>(type.quote()), static_cast<int>(type.level()));
  out += numbers;
  out += '"';
  for (char c : type.text()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(byte));
      out += escaped;
    }
  }
  return out + "\" (" + std::to_string(type.text().size()) + " bytes)";
}

[[noreturn]] void differ(const std::vector<Token>& expected, const std::vector<Token>& got, std::size_t at,
                         Lex_Paths paths) {
  std::fprintf(stderr, "paths differ at token %zu of %zu (%zu through the other path)\n", at, expected.size(),
               got.size());
  std::fprintf(stderr, "  lex_str (%s): %s\n", paths_name(tolvarin::lex_detail::lex_str_paths()).c_str(),
               at < expected.size() ? describe(expected[at]).c_str() : "no token");
  std::fprintf(stderr, "  %s: %s\n", paths_name(paths).c_str(),
               at < got.size() ? describe(got[at]).c_str() : "no token");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<Lex_Paths> every_paths = tolvarin::lex_detail::every_lex_paths();
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<Token> expected = tolvarin::lex_str(input);
  // Every path, lex_str's own too: the entry that compares them must take
  // the paths that it names.
  for (const Lex_Paths& paths : every_paths) {
    const std::vector<Token> got = tolvarin::lex_detail::lex_through(input, paths);
    for (std::size_t i = 0; i < expected.size() || i < got.size(); ++i)
      if (i >= expected.size() || i >= got.size() || !tolvarin::lex_detail::same_in_full(expected[i], got[i]))
        differ(expected, got, i, paths);
  }
  tolvarin::fuzz::check_tokens(input, expected);
  tolvarin::fuzz::check_numeral_values(input, expected);
  return 0;
}
