// Exits 0 when the installed library lexes one line right.
#include "lex_check.hpp"

int main() { return lexes_one_line() ? 0 : 1; }
