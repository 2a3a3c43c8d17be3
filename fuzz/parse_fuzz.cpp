// libFuzzer target: lex_str, then parse_expression, checked for invariants.
//
// The parser prints the whole tree at every fold, so its output grows with
// the square of the expression's length by design; the input is cut after
// `max_significant` significant tokens to keep runs fast.

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "invariants.hpp"
#include "parse/reasons.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/parse.hpp"

namespace {

using tolvarin::Expression;
using tolvarin::Token;
using tolvarin::Token_Kind;
namespace reasons = tolvarin::reasons;

constexpr std::size_t max_significant = 48;

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

bool is_layout(Token_Kind kind) {
  return kind == Token_Kind::None || kind == Token_Kind::Comment || kind == Token_Kind::Long_Comment ||
         kind == Token_Kind::Space || kind == Token_Kind::New_Line;
}

// Standard output goes to a scratch file for the whole run, so that what
// one parse prints can be read back.
struct Captured_Stdout {
  Captured_Stdout() {
    char name[] = "/tmp/tolvarin_parse_fuzz_XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) fail("cannot capture standard output");
    unlink(name);
    close(fd);
  }

  void start() {
    std::fflush(stdout);
    if (ftruncate(STDOUT_FILENO, 0) != 0 || lseek(STDOUT_FILENO, 0, SEEK_SET) != 0) fail("cannot reset output");
  }

  std::string finish() {
    std::fflush(stdout);
    off_t size = lseek(STDOUT_FILENO, 0, SEEK_CUR);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (pread(STDOUT_FILENO, text.data(), text.size(), 0) != size) fail("cannot read output back");
    return text;
  }
};

Expression parse_printing(const std::vector<Token>& tokens, bool dump, std::string& printed) {
  static Captured_Stdout capture;
  capture.start();
  Expression tree = tolvarin::parse_expression(tokens, dump);
  printed = capture.finish();
  return tree;
}

std::size_t count_lines_starting(std::string_view text, std::string_view head) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) fail("output ends without a line break");
    if (text.substr(pos, end - pos).starts_with(head)) ++count;
    pos = end + 1;
  }
  return count;
}

// Walks the tree without recursion. Leaves that carry a token of the input
// must appear in source order (operands left to right); operator nodes are
// counted.
std::size_t check_tree(const Expression& root) {
  std::size_t operators = 0;
  std::size_t last_line = 0, last_column = 0;
  bool seen_leaf = false;
  // In-order: push right first for a binop, handling the left subtree first.
  std::vector<const Expression*> stack{&root};
  while (!stack.empty()) {
    const Expression* node = stack.back();
    stack.pop_back();
    switch (node->kind()) {
      case Expression::Kind::None:
        fail("the parser made an empty node");
      case Expression::Kind::Binop:
        if (node->left() == nullptr || node->right() == nullptr) fail("a binop lacks an operand");
        ++operators;
        stack.push_back(node->right());
        stack.push_back(node->left());
        break;
      case Expression::Kind::Unop:
        if (node->operand() == nullptr) fail("a unop lacks its operand");
        ++operators;
        stack.push_back(node->operand());
        break;
      case Expression::Kind::Tok:
      case Expression::Kind::Error: {
        const Token* token = node->token();
        if (token == nullptr) fail("a leaf lacks its token");
        if (node->kind() == Expression::Kind::Error && !reasons::is_reason(node->reason())) fail("unknown reason");
        if (token->line_id == 0) break;  // a blank token: a missing operand
        if (seen_leaf && (token->line_id < last_line || (token->line_id == last_line && token->char_id <= last_column)))
          fail("leaves are out of source order");
        seen_leaf = true;
        last_line = token->line_id;
        last_column = token->char_id;
        break;
      }
    }
  }
  return operators;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  std::vector<Token> tokens = tolvarin::lex_str(input);
  tolvarin::fuzz::check_tokens(input, tokens);

  std::size_t significant = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (!is_layout(tokens[i].kind.kind()) && ++significant > max_significant) {
      tokens.resize(i);
      break;
    }
  }

  bool dump = size % 2 == 1;
  std::string first_print, second_print, other_print;
  Expression first = parse_printing(tokens, dump, first_print);
  Expression second = parse_printing(tokens, dump, second_print);
  Expression other = parse_printing(tokens, !dump, other_print);
  if (!(first == second) || first_print != second_print) fail("parsing the same tokens twice differs");
  if (!(first == other)) fail("the tree depends on dump_every_cycle");

  std::size_t operators = check_tree(first);
  std::size_t folds = count_lines_starting(first_print, "inserting ");
  if (count_lines_starting(first_print, "cycle ") != 0 && !dump) fail("cycles printed without being asked");
  std::string_view reason = first.reason();
  bool failed = reason == reasons::parse_stuck || reason == reasons::empty_expression ||
                reason == reasons::condensed_to_operator;
  // Every fold makes one operator node, and a finished parse keeps them all.
  if (!failed && folds != operators) fail("the folds printed do not match the tree");
  if (reason == reasons::empty_expression && !first_print.empty()) fail("an empty expression printed something");
  return 0;
}
