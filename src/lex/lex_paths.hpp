#pragma once
// Every path that the lexer can take through a text, in one program, so
// that they can be compared: the two dispatches of the first pass, its
// shortcuts for literals against their readers, and the second pass's fixed
// copies of short texts against Token_Type's own constructor. Each path
// must give the same tokens as lex_str.
//
// Only tests and fuzzing use this; a program that calls lex_str alone links
// none of the other paths.

#include <string>
#include <string_view>
#include <vector>

#include "lex/scan_rows.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin::lex_detail {

/// The paths that one lexing takes.
struct Lex_Paths {
  /// First pass: every row jumps to the next token's row itself, through
  /// the addresses of labels; otherwise one switch serves all rows.
  bool threaded_dispatch;
  /// First pass: short plain numerals and strings are left to the second
  /// pass, literals that run over line breaks are read again there,
  /// extents are noted narrow, blanks in runs and keywords eight bytes at a
  /// time. Otherwise every literal is read by its reader in the first pass
  /// and kept aside, every extent is noted wide.
  bool shortcuts;
  /// Second pass: short texts are copied in fixed pieces of 16 bytes, from
  /// a padded copy of the input's end near it; otherwise by Token_Type's
  /// constructor.
  bool fixed_copies;

  friend bool operator==(const Lex_Paths&, const Lex_Paths&) = default;
};

/// Whether this build has the threaded dispatch: only where the compiler
/// takes the addresses of labels.
inline constexpr bool threaded_dispatch_available = TOLVARIN_LABEL_ADDRESSES != 0;

/// The paths that lex_str takes.
Lex_Paths lex_str_paths() noexcept;

/// Every combination of paths that this build has, lex_str's first.
std::vector<Lex_Paths> every_lex_paths();

/// The paths in a few words, such as "switch, readers, fixed copies".
std::string paths_name(Lex_Paths paths);

/// The tokens of `input`, exactly as lex_str gives them, through `paths`.
/// Where the threaded dispatch is not available the switch serves instead.
std::vector<Token> lex_through(std::string_view input, Lex_Paths paths);

/// Whether two tokens are the same in every datum: kind, value (a float bit
/// for bit), text, quote, level, line and column.
bool same_in_full(const Token& a, const Token& b) noexcept;

}  // namespace tolvarin::lex_detail
