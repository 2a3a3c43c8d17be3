// Well-formed expressions group as operator priorities say: the folding
// parser agrees with a straightforward precedence-climbing parser on random
// expressions.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "parse/capture_stdout.hpp"
#include "parse/trees.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

using namespace tolvarin::test_support;
using K = Token_Kind;

// The reference: a binary operator takes the operand on its right only up
// to operators that bind more strongly than its right priority; a unary
// operator takes only what binds more strongly than `unary_priority`.
class Reference_Parser {
 public:
  // Keeps a reference, so the token vector must outlive the parser.
  explicit Reference_Parser(const std::vector<Token>& tokens) : tokens_(tokens) {}

  // Reads one operand, a unary operator taking what follows at unary_priority, then folds binary
  // operators while their left priority exceeds limit. Each right operand is parsed with that
  // operator's right priority. For 1 ^ 2 ^ 3, the inner call has limit 13 and the second ^ has
  // left 14, so it gives 1 ^ (2 ^ 3). With Add, equal priorities stop the inner call, giving (1 +
  // 2) + 3.
  Expression parse(std::uint32_t limit = 0) {
    Expression left;
    if (Unary_Op op = unary_of(tokens_[pos_].kind.kind()); op != Unary_Op::None) {
      ++pos_;
      left = un(op, parse(unary_priority));
    } else {
      left = leaf(tokens_[pos_++]);
    }
    while (pos_ < tokens_.size()) {
      Binary_Op op = binary_of(tokens_[pos_].kind.kind());
      // A token that is no binary operator maps to None, whose priority 0 never exceeds a limit,
      // so the loop ends there.
      if (left_priority(op) <= limit) break;
      ++pos_;
      left = bin(op, std::move(left), parse(right_priority(op)));
    }
    return left;
  }

  // Subtract and Bitwise_Not_Or_Xor act both ways: unary_of is consulted only where an operand
  // starts, binary_of only after one.
  static Unary_Op unary_of(K kind) {
    switch (kind) {
      case K::Subtract:
        return Unary_Op::Negative;
      case K::Not:
        return Unary_Op::Not;
      case K::Length:
        return Unary_Op::Length;
      case K::Bitwise_Not_Or_Xor:
        return Unary_Op::Bitwise_Not;
      default:
        return Unary_Op::None;
    }
  }
  // Covers the binary kinds random_expression draws; any other kind gives None.
  static Binary_Op binary_of(K kind) {
    switch (kind) {
      case K::Add:
        return Binary_Op::Add;
      case K::Subtract:
        return Binary_Op::Subtract;
      case K::Multiply:
        return Binary_Op::Multiply;
      case K::Exponent:
        return Binary_Op::Exponent;
      case K::Concat:
        return Binary_Op::Concat;
      case K::Equal:
        return Binary_Op::Equal;
      case K::And:
        return Binary_Op::And;
      case K::Or:
        return Binary_Op::Or;
      case K::Shift_Left:
        return Binary_Op::Shift_Left;
      case K::Bitwise_Not_Or_Xor:
        return Binary_Op::Bitwise_Xor;
      case K::Bitwise_Or:
        return Binary_Op::Bitwise_Or;
      default:
        return Binary_Op::None;
    }
  }

 private:
  const std::vector<Token>& tokens_;
  std::size_t pos_ = 0;
};

// Operands with optional unary operators in front, joined by binary
// operators; every token at its own column.
std::vector<Token> random_expression(std::mt19937& random) {
  static constexpr K unary_kinds[] = {K::Subtract, K::Not, K::Length, K::Bitwise_Not_Or_Xor};
  // Exponent and Concat are listed twice, so each is drawn with chance 2/13 and right-grouping
  // chains are common.
  static constexpr K binary_kinds[] = {
      K::Add, K::Subtract,   K::Multiply,   K::Exponent,           K::Concat,   K::Equal, K::And,
      K::Or,  K::Shift_Left, K::Bitwise_Or, K::Bitwise_Not_Or_Xor, K::Exponent, K::Concat};
  // Uniform index from 0 to n - 1; n must be at least 1.
  auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  std::vector<Token> tokens;
  // A token's column is its index, so no two tokens share a position.
  auto add = [&tokens](Token_Type type) { tokens.push_back(Token{std::move(type), 1, tokens.size()}); };
  // One to seven operands. About a quarter of them get one to three unary operators, each drawn
  // separately.
  std::size_t operands = 1 + pick(7);
  for (std::size_t i = 0; i < operands; ++i) {
    if (i > 0) add(binary_kinds[pick(std::size(binary_kinds))]);
    for (std::size_t unary = pick(4) == 0 ? 1 + pick(3) : 0; unary > 0; --unary)
      add(unary_kinds[pick(std::size(unary_kinds))]);
    // Operand i holds the value i, so swapped leaves would make the trees unequal.
    add(Token_Type::make_int(static_cast<std::int64_t>(i)));
  }
  return tokens;
}

TEST(Grouping, AgreesWithPrecedenceClimbing) {
  // A fixed seed makes every run test the same expressions.
  std::mt19937 random(20240611);
  int disagreements = 0;
  // Stops after five disagreements to keep the failure output short.
  for (int round = 0; round < 20000 && disagreements < 5; ++round) {
    std::vector<Token> tokens = random_expression(random);
    Expression expected = Reference_Parser(tokens).parse();
    Expression got;
    // printed_by swallows anything parse_expression prints to standard output.
    printed_by([&] { got = parse_expression(tokens, false); });
    if (!(got == expected)) {
      ++disagreements;
      std::string source;
      // Rebuilds the source from token descriptions so a failure shows the input beside both
      // trees.
      for (const Token& token : tokens) source += describe(token.kind) + " ";
      ADD_FAILURE() << "«" << source << "»\n  got      " << describe(got) << "\n  expected " << describe(expected);
    }
  }
}

}  // namespace
}  // namespace tolvarin
