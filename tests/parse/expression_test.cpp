// The expression model: operators, trees, work-list items and printing.

#include "tolvarin/expression.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "parse/capture_stdout.hpp"
#include "parse/trees.hpp"

namespace tolvarin {
namespace {

using namespace tolvarin::test_support;
using B = Binary_Op;
using U = Unary_Op;
using K = Token_Kind;

// Pins the operators' numbers and counts, so reordering either enumeration fails here.
TEST(Operators, EnumerationsKeepTheirOrder) {
  EXPECT_EQ(static_cast<int>(B::Exponent), 5);
  EXPECT_EQ(static_cast<int>(B::Integer_Divide), 7);
  EXPECT_EQ(static_cast<int>(B::Concat), 13);
  EXPECT_EQ(static_cast<int>(B::Xor), 22);
  EXPECT_EQ(binary_op_count, 23u);
  EXPECT_EQ(static_cast<int>(U::Negative), 4);
  EXPECT_EQ(unary_op_count, 5u);
}

// Exponent and Concat have a right priority one below their left, so a chain of either groups to
// the right. Every other operator has equal priorities and groups to the left. None has 0 on both
// sides, below every real operator.
TEST(Operators, PrioritiesGroupOnlyExponentAndConcatFromTheRight) {
  EXPECT_EQ(left_priority(B::Exponent), 14u);
  EXPECT_EQ(right_priority(B::Exponent), 13u);
  EXPECT_EQ(left_priority(B::Concat), 9u);
  EXPECT_EQ(right_priority(B::Concat), 8u);
  EXPECT_EQ(left_priority(B::Xor), 1u);
  EXPECT_EQ(right_priority(B::Or), 1u);
  EXPECT_EQ(left_priority(B::None), 0u);
  EXPECT_EQ(right_priority(B::None), 0u);
  EXPECT_EQ(left_priority(B::Multiply), 11u);
  EXPECT_EQ(left_priority(B::Bitwise_Or), 4u);
  for (std::size_t i = 0; i < binary_op_count; ++i) {
    auto op = static_cast<B>(i);
    if (op == B::Exponent || op == B::Concat) continue;
    EXPECT_EQ(left_priority(op), right_priority(op)) << binop_name(op);
  }
  // Unary operators bind more strongly than every binary one but Exponent.
  for (std::size_t i = 0; i < binary_op_count; ++i) {
    auto op = static_cast<B>(i);
    EXPECT_EQ(left_priority(op) > unary_priority, op == B::Exponent) << binop_name(op);
  }
}

// These names are the words the dump functions print after "binop" and "unop".
TEST(Operators, Names) {
  EXPECT_EQ(binop_name(B::Integer_Divide), "intdivide");
  EXPECT_EQ(binop_name(B::Bitwise_Xor), "bit_xor");
  EXPECT_EQ(binop_name(B::Greater_Equal), "greater_equal");
  EXPECT_EQ(binop_name(B::None), "none");
  EXPECT_EQ(binop_name(B::Xor), "xor");
  EXPECT_EQ(unop_name(U::Negative), "negative");
  EXPECT_EQ(unop_name(U::Bitwise_Not), "bit_not");
  EXPECT_EQ(unop_name(U::None), "none");
}

// Each accessor answers only for its own alternative and otherwise gives null, None or an empty
// reason.
TEST(Expression, AccessorsGiveEachAlternativeItsPayloadOnly) {
  Expression none;
  EXPECT_EQ(none.kind(), Expression::Kind::None);
  EXPECT_EQ(none.token(), nullptr);

  Expression tree = bin(B::Concat, leaf(int_token(1, 1, 0)), un(U::Length, leaf(kind_token(K::Nil, 1, 5))));
  EXPECT_EQ(tree.kind(), Expression::Kind::Binop);
  EXPECT_EQ(tree.binop(), B::Concat);
  EXPECT_EQ(tree.unop(), U::None);
  EXPECT_EQ(tree.token(), nullptr);
  EXPECT_EQ(tree.operand(), nullptr);
  EXPECT_EQ(tree.reason(), "");
  ASSERT_NE(tree.left(), nullptr);
  ASSERT_NE(tree.left()->token(), nullptr);
  EXPECT_EQ(*tree.left()->token(), int_token(1, 1, 0));
  const Expression& length = *tree.right();
  EXPECT_EQ(length.kind(), Expression::Kind::Unop);
  EXPECT_EQ(length.unop(), U::Length);
  EXPECT_EQ(length.binop(), B::None);
  EXPECT_EQ(length.left(), nullptr);
  EXPECT_EQ(length.operand()->kind(), Expression::Kind::Tok);
  EXPECT_EQ(*length.operand()->token(), kind_token(K::Nil, 1, 5));

  // An error node keeps both the offending token and the reason text.
  Token bad{Token_Type::make_error("unfinished_string"), 3, 7};
  Expression error = Expression::make_error(bad, "error_token");
  EXPECT_EQ(error.kind(), Expression::Kind::Error);
  EXPECT_EQ(*error.token(), bad);
  EXPECT_EQ(error.reason(), "error_token");
}

TEST(Expression, MovingTakesTheTreeAndLeavesNone) {
  Expression a = un(U::Not, leaf(kind_token(K::True, 2, 4)));
  Expression b = std::move(a);
  EXPECT_EQ(a.kind(), Expression::Kind::None);  // NOLINT: reading a moved-from tree is defined here
  EXPECT_EQ(b, un(U::Not, leaf(kind_token(K::True, 2, 4))));

  Expression c = bin(B::Add, leaf(int_token(1, 1, 0)), leaf(int_token(2, 1, 2)));
  // Move assignment drops c's old Add tree and leaves b as None, like the move construction above.
  c = std::move(b);
  EXPECT_EQ(c, un(U::Not, leaf(kind_token(K::True, 2, 4))));
  EXPECT_EQ(b.kind(), Expression::Kind::None);  // NOLINT
}

// The tree Binop(op, Unop(unop, Tok), Error) with every part adjustable.
struct Tree_Recipe {
  // Defaults build Binop(Add, Unop(Negative, Tok 1 at 1:1), Error(Name at 1:3, "NIY")); each field
  // below changes one part.
  B op = B::Add;
  U unop = U::Negative;
  Token leaf_token = int_token(1, 1, 1);
  Token error_token = kind_token(K::Name, 1, 3);
  const char* reason = "NIY";
  bool swapped = false;        // the operands change places
  bool bare_leaf = false;      // the leaf without its unary operator
  bool tok_not_error = false;  // a Tok leaf in place of the Error leaf
};

// Builds both operands first and swaps them only at the end, so swapped puts the Error node on the
// left and keeps the unary node intact.
Expression build(const Tree_Recipe& recipe) {
  Expression left = leaf(recipe.leaf_token);
  if (!recipe.bare_leaf) left = un(recipe.unop, std::move(left));
  Expression right =
      recipe.tok_not_error ? leaf(recipe.error_token) : Expression::make_error(recipe.error_token, recipe.reason);
  if (recipe.swapped) std::swap(left, right);
  return bin(recipe.op, std::move(left), std::move(right));
}

// Each row changes one field through a designated initializer and keeps the defaults elsewhere.
// The changes span token line, column, datum and kind, operator, reason, operand order, depth and
// node kind.
TEST(Expression, EqualityComparesShapeOperatorsReasonsAndTokens) {
  struct Difference {
    const char* what;
    Tree_Recipe recipe;
  };
  const Difference differences[] = {
      {"operator", {.op = B::Subtract}},
      {"unary operator", {.unop = U::Not}},
      {"token column", {.leaf_token = int_token(1, 1, 2)}},
      {"token line", {.leaf_token = int_token(1, 2, 1)}},
      {"token data", {.leaf_token = int_token(7, 1, 1)}},
      {"token kind", {.leaf_token = kind_token(K::Nil, 1, 1)}},
      {"error token", {.error_token = kind_token(K::Function, 1, 3)}},
      {"reason", {.reason = "error_token"}},
      {"operands swapped", {.swapped = true}},
      {"depth", {.bare_leaf = true}},
      {"kind", {.tok_not_error = true}},
  };
  EXPECT_EQ(build({}), build({}));
  for (const Difference& d : differences) {
    // Compared both ways round to check that inequality is symmetric.
    EXPECT_NE(build({}), build(d.recipe)) << d.what;
    EXPECT_NE(build(d.recipe), build({})) << d.what;
  }
  // A real tree differs from an empty Expression, while two empty ones are equal.
  EXPECT_NE(build({}), Expression());
  EXPECT_EQ(Expression(), Expression());
}

// Each conversion takes its alternative out of the part. A part of another kind gives None,
// Binary_Op::None or Unary_Op::None.
TEST(ExprPart, ConversionsTakeTheMatchingAlternativeOnly) {
  Expression tree = bin(B::Or, leaf(kind_token(K::False, 1, 0)), leaf(kind_token(K::Nil, 1, 9)));
  Expression out =
      expr_part_to_value(value(bin(B::Or, leaf(kind_token(K::False, 1, 0)), leaf(kind_token(K::Nil, 1, 9)))));
  EXPECT_EQ(out, tree);

  EXPECT_EQ(expr_part_to_value(binop(B::Add)).kind(), Expression::Kind::None);
  EXPECT_EQ(expr_part_to_value(unop(U::Not)).kind(), Expression::Kind::None);
  EXPECT_EQ(expr_part_to_binop(binop(B::Shift_Left)), B::Shift_Left);
  EXPECT_EQ(expr_part_to_binop(value(std::move(tree))), B::None);
  EXPECT_EQ(expr_part_to_binop(unop(U::Length)), B::None);
  EXPECT_EQ(expr_part_to_unop(unop(U::Length)), U::Length);
  EXPECT_EQ(expr_part_to_unop(binop(B::Add)), U::None);
  EXPECT_EQ(expr_part_to_unop(value(leaf(int_token(1, 1, 0)))), U::None);
}

// Parts are equal only with the same alternative and the same payload. A None value and a None
// binop still differ.
TEST(ExprPart, AccessorsAndEquality) {
  Expr_Part v = value(leaf(int_token(4, 1, 0)));
  EXPECT_EQ(v.kind(), Expr_Part::Kind::Value);
  EXPECT_EQ(*v.value(), leaf(int_token(4, 1, 0)));
  EXPECT_EQ(v.binop(), B::None);
  Expr_Part b = binop(B::Modulus);
  EXPECT_EQ(b.kind(), Expr_Part::Kind::Binop);
  EXPECT_EQ(b.value(), nullptr);
  EXPECT_EQ(b.binop(), B::Modulus);
  EXPECT_EQ(unop(U::Bitwise_Not).unop(), U::Bitwise_Not);

  EXPECT_EQ(v, value(leaf(int_token(4, 1, 0))));
  EXPECT_NE(v, value(leaf(int_token(4, 1, 1))));
  EXPECT_NE(b, binop(B::Divide));
  EXPECT_NE(unop(U::Not), unop(U::Bitwise_Not));
  EXPECT_NE(b, unop(U::None));
  EXPECT_NE(value(Expression()), binop(B::None));
}

// The tree is a factory called when the case runs, so each case builds its own fresh tree.
struct Dump_Case {
  const char* what;
  std::function<Expression()> tree;
  std::size_t indent;
  std::vector<Line> lines;
};

// Nodes print in pre-order, each child one level below its parent. An Error node prints its reason
// but not its token, and an empty Expression prints "none".
TEST(DumpExpr, PrintsOneLinePerNodeInPreOrder) {
  const Dump_Case cases[] = {
      {"token at indent 0", [] { return leaf(int_token(1, 1, 0)); }, 0, {{0, "token"}}},
      {"error hides its token",
       [] { return Expression::make_error(kind_token(K::Name, 4, 2), "NIY"); },
       2,
       {{2, "error: NIY"}}},
      {"unary", [] { return un(U::Negative, leaf(int_token(1, 1, 1))); }, 1, {{1, "unop negative"}, {2, "token"}}},
      {"none", [] { return Expression(); }, 3, {{3, "none"}}},
      {"1+1*2",
       [] {
         return bin(B::Add, leaf(int_token(1, 1, 0)),
                    bin(B::Multiply, leaf(int_token(1, 1, 2)), leaf(int_token(2, 1, 4))));
       },
       1,
       {{1, "binop add"}, {2, "token"}, {2, "binop multiply"}, {3, "token"}, {3, "token"}}},
      {"left subtree before right",
       [] {
         // The left subtree's whole output comes before the right's, and an empty Expression
         // inside a tree still gets its own "none" line.
         return bin(B::Concat, bin(B::Lesser_Equal, un(U::Not, no_right()), Expression()),
                    un(U::Bitwise_Not, bin(B::Shift_Right, leaf(int_token(1, 1, 0)), no_left())));
       },
       0,
       {{0, "binop concat"},
        {1, "binop lesser_equal"},
        {2, "unop not"},
        {3, "error: oper_requires_right_value"},
        {2, "none"},
        {1, "unop bit_not"},
        {2, "binop shift_right"},
        {3, "token"},
        {3, "error: oper_requires_left_value"}}},
  };
  for (const Dump_Case& c : cases) {
    Expression tree = c.tree();
    EXPECT_EQ(printed_by([&] { dump_expr(tree, c.indent); }), lines_text(c.lines)) << c.what;
  }
}

// Each part is one unindented line. A value part adds its tree one level deeper, and an empty list
// prints nothing.
TEST(DumpExprParts, PrintsEachPartWithValuesAtIndentOne) {
  EXPECT_EQ(printed_by([] { dump_expr_parts({}); }), "");
  EXPECT_EQ(printed_by([] { dump_expr_parts(parts_of(binop(B::Exponent))); }), "binop exponent\n");

  std::vector<Expr_Part> one_plus_one =
      parts_of(value(leaf(int_token(1, 1, 0))), binop(B::Add), value(leaf(int_token(1, 1, 2))));
  EXPECT_EQ(printed_by([&] { dump_expr_parts(one_plus_one); }),
            lines_text({{0, "value"}, {1, "token"}, {0, "binop add"}, {0, "value"}, {1, "token"}}));

  std::vector<Expr_Part> mixed = parts_of(unop(U::Length), value(un(U::Not, no_right())), binop(B::Integer_Divide));
  EXPECT_EQ(printed_by([&] { dump_expr_parts(mixed); }), lines_text({{0, "unop length"},
                                                                     {0, "value"},
                                                                     {1, "unop not"},
                                                                     {2, "error: oper_requires_right_value"},
                                                                     {0, "binop intdivide"}}));
}

// Passes only if dump_expr's lines reach standard output between the caller's printf and fputs
// writes, in call order.
TEST(DumpExpr, StaysInOrderWithTheCallersOwnOutput) {
  Expression tree = un(U::Length, leaf(kind_token(K::Ellipsis, 1, 1)));
  std::string text = printed_by([&] {
    std::printf("before\n");
    dump_expr(tree, 0);
    std::fputs("after\n", stdout);
  });
  EXPECT_EQ(text, "before\nunop length\n  token\nafter\n");
}

}  // namespace
}  // namespace tolvarin
