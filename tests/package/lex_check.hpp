#pragma once
// Built into the program itself and into a shared library that a second
// program uses; also into programs built with pkg-config's flags and by a
// parent project that builds the library from its sources.

/// Lexes one line through the installed library; true when it looks right.
bool lexes_one_line();
