// The lexer's first pass as lex_str takes it. Its threaded dispatch is made
// here: the build starts every row of this file on a 32-byte boundary.

#include "lex/scan_notes.hpp"

#include "lex/scan_pass.hpp"

namespace tolvarin::lex_detail {

#if TOLVARIN_THREADED_DISPATCH
template void scan_notes_threaded<true>(std::string_view input, Notes& notes, Prebuilt& prebuilt);
#else
template void scan_notes_switched<true>(std::string_view input, Notes& notes, Prebuilt& prebuilt);
#endif

void scan_notes(std::string_view input, Notes& notes, Prebuilt& prebuilt) {
#if TOLVARIN_THREADED_DISPATCH
  scan_notes_threaded<true>(input, notes, prebuilt);
#else
  scan_notes_switched<true>(input, notes, prebuilt);
#endif
}

}  // namespace tolvarin::lex_detail
