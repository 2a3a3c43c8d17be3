#pragma once
// Built into the program itself and into a shared library that a second
// program uses.

/// Lexes one line through the installed library; true when it looks right.
bool lexes_one_line();
