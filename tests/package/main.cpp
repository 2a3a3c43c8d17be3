// Lexes one line through the installed library; exits 0 when it looks right.
#include <tolvarin/tolvarin.hpp>

int main() {
  auto tokens = tolvarin::lex_str("local x");
  bool ok = tokens.size() == 3 && tokens[0].kind.kind() == tolvarin::Token_Kind::Local &&
            tokens[2].kind.text() == "x";
  return ok ? 0 : 1;
}
