#pragma once
// A named lexer case for parameterised tests: an input and its expected
// tokens. The name becomes the test's name, so it stays the same from build
// to build and says what the case is about.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "lex/expected_tokens.hpp"

namespace tolvarin::test_support {

struct Lex_Case {
  const char* name;  // letters, digits and '_' only, unique in its suite
  std::string input;
  std::vector<Expected_Token> tokens;
};

// The start of the input: enough to recognise the case in a test list, short
// enough for the test names that ctest derives from that list.
inline void PrintTo(const Lex_Case& c, std::ostream* out) { *out << quoted_prefix(c.input, 40); }

/// The name generator for INSTANTIATE_TEST_SUITE_P.
inline std::string case_name(const ::testing::TestParamInfo<Lex_Case>& info) { return info.param.name; }

}  // namespace tolvarin::test_support
