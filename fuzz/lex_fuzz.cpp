// libFuzzer target: lex_str on any bytes, checked against the invariants.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "invariants.hpp"
#include "tolvarin/lex.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<tolvarin::Token> tokens = tolvarin::lex_str(input);
  tolvarin::fuzz::check_tokens(input, tokens);
  // The result is sized exactly: the count of tokens that sizes it agrees
  // with the scan that fills it.
  if (tokens.capacity() != tokens.size()) std::abort();
  // Lexing is a function of the text alone.
  if (tolvarin::lex_str(input) != tokens) std::abort();
  return 0;
}
