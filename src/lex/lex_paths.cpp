// Every path of the lexer in one program: the forms of both passes that
// lex_str does not take are made here, so that only what compares them
// links them.

#include "lex/lex_paths.hpp"

#include <bit>
#include <cstdint>

#include "lex/build_pass.hpp"
#include "lex/build_tokens.hpp"
#include "lex/scan_notes.hpp"
#include "lex/scan_pass.hpp"
#include "lex/two_passes.hpp"

namespace tolvarin::lex_detail {
namespace {

using Scan = void (*)(std::string_view, Notes&, Prebuilt&);
using Build = std::vector<Token> (*)(std::string_view, const Notes&, Prebuilt&);

// The function lex_str itself calls is chosen for lex_str's own dispatch with shortcuts, so that
// path runs exactly as lex_str's does. Any other choice goes to a template instance, and a
// threaded request falls through to the switched form when label addresses are not compiled in.
Scan first_pass(Lex_Paths paths) {
  if (paths.threaded_dispatch == lex_str_paths().threaded_dispatch && paths.shortcuts) return scan_notes;
#if TOLVARIN_LABEL_ADDRESSES
  if (paths.threaded_dispatch) return paths.shortcuts ? scan_notes_threaded<true> : scan_notes_threaded<false>;
#endif
  return paths.shortcuts ? scan_notes_switched<true> : scan_notes_switched<false>;
}

// build_tokens is build_tokens_by<true>, so fixed copies run lex_str's own second pass; false
// takes the constructor-copy instance.
Build second_pass(Lex_Paths paths) { return paths.fixed_copies ? build_tokens : build_tokens_by<false>; }

}  // namespace

// The fields are, in order: dispatch, shortcuts and fixed copies.
Lex_Paths lex_str_paths() noexcept { return {TOLVARIN_THREADED_DISPATCH != 0, true, true}; }

// lex_str's paths go first, and the loop skips that combination so it appears once. That gives 8
// entries where threaded dispatch exists and 4 where it does not.
std::vector<Lex_Paths> every_lex_paths() {
  std::vector<Lex_Paths> every{lex_str_paths()};
  for (bool threaded : {true, false}) {
    if (threaded && !threaded_dispatch_available) continue;
    for (bool shortcuts : {true, false})
      for (bool fixed_copies : {true, false})
        if (Lex_Paths paths{threaded, shortcuts, fixed_copies}; paths != every.front()) every.push_back(paths);
  }
  return every;
}

std::string paths_name(Lex_Paths paths) {
  std::string name = paths.threaded_dispatch ? "threaded" : "switch";
  name += paths.shortcuts ? ", shortcuts" : ", readers";
  name += paths.fixed_copies ? ", fixed copies" : ", constructor copies";
  return name;
}

std::vector<Token> lex_through(std::string_view input, Lex_Paths paths) {
  return lex_in_two_passes(input, first_pass(paths), second_pass(paths));
}

// Floats are compared bit for bit, so a NaN equals one with the same bits and -0.0 differs from
// 0.0.
bool same_in_full(const Token& a, const Token& b) noexcept {
  const Token_Type& x = a.kind;
  const Token_Type& y = b.kind;
  return x.kind() == y.kind() && x.int_value() == y.int_value() &&
         std::bit_cast<std::uint64_t>(x.float_value()) == std::bit_cast<std::uint64_t>(y.float_value()) &&
         x.text() == y.text() && x.quote() == y.quote() && x.level() == y.level() && a.line_id == b.line_id &&
         a.char_id == b.char_id;
}

}  // namespace tolvarin::lex_detail
