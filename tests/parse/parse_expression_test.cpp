// Folding the work list into one tree: the trees, and the lines printed on
// the way.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parse/capture_stdout.hpp"
#include "parse/trees.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

using namespace tolvarin::test_support;
using B = Binary_Op;
using U = Unary_Op;

// The outcome of one parse: the tree parse_expression returned, and everything written to standard
// output while it ran, so a test can check both.
struct Parsed {
  Expression tree;
  std::string printed;
};

// Lexes the source, folds it with parse_expression, and captures standard output during that
// single call. The lambda assigns the tree by reference, so the tree and the printed text come
// from the same call. dump_every_cycle adds a dump of the work list at the start of each cycle, as
// the expectations below show.
Parsed parse(std::string_view source, bool dump_every_cycle) {
  Parsed parsed;
  parsed.printed = printed_by([&] { parsed.tree = parse_expression(lex_str(source), dump_every_cycle); });
  return parsed;
}

using Lines = std::vector<Line>;

// Joins two line lists. a is taken by value, so the caller's list is untouched and the copy is
// extended and returned. This lets expected output be written as sums such as cycle_0 + folds.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Shifts each line of a copy right by levels, nesting a subtree's lines under the line that heads
// it. For example, deeper({{0, "token"}}) gives {{1, "token"}}.
Lines deeper(Lines lines, std::size_t levels = 1) {
  for (Line& line : lines) line.indent += levels;
  return lines;
}

// Probes each start index of an eight-part list and checks the priority the operator on either
// side claims on the part there.
TEST(NeighborPriority, ClaimsOnAnOperandFromEachSide) {
  // [Exponent, 1, Concat, 2, 3, Not, 4, Add]
  std::vector<Expr_Part> parts =
      parts_of(binop(B::Exponent), value(leaf(int_token(1, 1, 0))), binop(B::Concat), value(leaf(int_token(2, 1, 0))),
               value(leaf(int_token(3, 1, 0))), unop(U::Not), value(leaf(int_token(4, 1, 0))), binop(B::Add));
  // One probe: the index, and the priorities expected from the left and the right neighbour.
  struct Row {
    std::size_t start;
    std::uint32_t left;
    std::uint32_t right;
  };
  // Index 8 is one past the last of the eight parts, so the last row checks that a start outside
  // the list gives 0 on both sides.
  const Row rows[] = {
      {0, 30, 30},  // a binary operator in the place of an operand: it is missing
      {1, 13, 9},   // the right priority of Exponent, the left priority of Concat
      {3, 8, 0},    // the right priority of Concat; a value beside it claims nothing
      {4, 0, 20},   // a value beside it claims nothing; a unary operator follows
      {5, 12, 20},  // a unary operator in the place of an operand
      {6, 12, 10},  // a unary operator in front; the left priority of Add
      {8, 0, 0},    // outside the list
  };
  // The start index is streamed into each failure message so a failing row can be told apart.
  for (const Row& row : rows) {
    EXPECT_EQ(left_neighbor_priority(parts, row.start), row.left) << row.start;
    EXPECT_EQ(right_neighbor_priority(parts, row.start), row.right) << row.start;
  }
  // At either end of the list no neighbour claims a value.
  std::vector<Expr_Part> single = parts_of(value(leaf(int_token(1, 1, 0))));
  // A lone value has no part on either side, so both sides claim 0.
  EXPECT_EQ(left_neighbor_priority(single, 0), 0u);
  EXPECT_EQ(right_neighbor_priority(single, 0), 0u);
}

// Parses 1+1*2 with dumps off and on. The tree must be the same in both modes; only the printed
// text differs.
TEST(ParseExpression, OnePlusOneTimesTwo) {
  // Fold reports printed in both modes. Multiply at index 2 folds first, with its two tokens
  // indented under it. Then Add at index 0 folds, taking the new multiply value as its right
  // operand.
  const Lines folds = {
      {0, "inserting binary op at 2"},
      {1, "binop multiply"},
      {2, "token"},
      {2, "token"},
      {0, "inserting binary op at 0"},
      {1, "binop add"},
      {2, "token"},
      {2, "binop multiply"},
      {3, "token"},
      {3, "token"},
  };
  // Dump of the five-part list before any fold; each value line is followed by its tree one level
  // deeper.
  const Lines cycle_0 = {{0, "cycle 0"}, {0, "value"},          {1, "token"}, {0, "binop add"}, {0, "value"},
                         {1, "token"},   {0, "binop multiply"}, {0, "value"}, {1, "token"}};
  // After the first fold the list has three parts, and the last value holds the multiply subtree.
  const Lines cycle_1 = {{0, "cycle 1"}, {0, "value"},          {1, "token"}, {0, "binop add"},
                         {0, "value"},   {1, "binop multiply"}, {2, "token"}, {2, "token"}};
  // With dumps on, each cycle's dump precedes the folds made in that cycle. The first four fold
  // lines (Multiply) belong to cycle 0 and the other six (Add) to cycle 1, giving 9 + 4 + 8 + 6 =
  // 27 lines.
  const Lines dumped =
      cycle_0 + Lines(folds.begin(), folds.begin() + 4) + cycle_1 + Lines(folds.begin() + 4, folds.end());
  ASSERT_EQ(dumped.size(), 27u);

  // Both modes are checked against one tree expectation, so dumping must not change the parse.
  for (bool dump : {false, true}) {
    Parsed parsed = parse("1+1*2", dump);
    EXPECT_EQ(parsed.tree, bin(B::Add, leaf(int_token(1, 1, 0)),
                               bin(B::Multiply, leaf(int_token(1, 1, 2)), leaf(int_token(2, 1, 4)))));
    // Quiet mode prints only the fold reports. The mode is streamed into failure messages to show
    // which run failed.
    EXPECT_EQ(parsed.printed, lines_text(dump ? dumped : folds)) << "dump_every_cycle " << dump;
  }
}

// "^-^" holds no value at all. Every operand becomes an error leaf on a blank token, and the
// printed trees show where each one was missing.
TEST(ParseExpression, OperatorsWithoutOperands) {
  // The negation at index 1 has nothing on its right, so its operand becomes an
  // oper_requires_right_value error.
  const Lines unary_fold = {
      {0, "inserting unary op at 1"}, {1, "unop negative"}, {2, "error: oper_requires_right_value"}};
  // The second Exponent, now at index 1, takes the negation as its left operand and still lacks a
  // right one.
  const Lines first_binary_fold = {{0, "inserting binary op at 1"},
                                   {1, "binop exponent"},
                                   {2, "unop negative"},
                                   {3, "error: oper_requires_right_value"},
                                   {2, "error: oper_requires_right_value"}};
  // The first Exponent lacks a left operand and takes the inner Exponent tree as its right.
  const Lines last_fold = {{0, "inserting binary op at 0"},
                           {1, "binop exponent"},
                           {2, "error: oper_requires_left_value"},
                           {2, "binop exponent"},
                           {3, "unop negative"},
                           {4, "error: oper_requires_right_value"},
                           {3, "error: oper_requires_right_value"}};
  // The list before any fold is three bare operators, with no value lines.
  const Lines cycle_0 = {{0, "cycle 0"}, {0, "binop exponent"}, {0, "unop negative"}, {0, "binop exponent"}};
  // After cycle 0 the list is the first Exponent and one value holding the inner tree, because the
  // unary and the second binary fold both happened in cycle 0.
  const Lines cycle_1 = {{0, "cycle 1"},
                         {0, "binop exponent"},
                         {0, "value"},
                         {1, "binop exponent"},
                         {2, "unop negative"},
                         {3, "error: oper_requires_right_value"},
                         {2, "error: oper_requires_right_value"}};
  // 3 + 5 + 7 = 15 quiet lines. Dumps add the 4 lines of cycle 0 and the 7 of cycle 1, giving 26.
  const Lines quiet = unary_fold + first_binary_fold + last_fold;
  const Lines dumped = cycle_0 + unary_fold + first_binary_fold + cycle_1 + last_fold;
  ASSERT_EQ(quiet.size(), 15u);
  ASSERT_EQ(dumped.size(), 26u);

  for (bool dump : {false, true}) {
    Parsed parsed = parse("^-^", dump);
    // no_left and no_right build error leaves on a blank token, the form the folding parser
    // produces for missing operands.
    EXPECT_EQ(parsed.tree, bin(B::Exponent, no_left(), bin(B::Exponent, un(U::Negative, no_right()), no_right())));
    EXPECT_EQ(parsed.printed, lines_text(dump ? dumped : quiet)) << "dump_every_cycle " << dump;
  }
}

// A chain that groups from the right, with a negation in the middle. Each cycle folds exactly one
// operator, moving from the right end leftward, so six operators take six cycles.
TEST(ParseExpression, ExponentChainWithANegationFoldsOneOperatorPerCycle) {
  const Lines tok = {{0, "token"}};
  const Lines exp = {{0, "binop exponent"}};
  const Lines neg = {{0, "unop negative"}};
  // power(right) gives the lines of an Exponent whose left operand is a token and whose right
  // operand prints as right, both one level deeper.
  auto power = [&](const Lines& right) { return exp + deeper(tok) + deeper(right); };
  // value heads a tree with the "value" line used in list dumps; fold heads one with a fold
  // report.
  auto value = [](const Lines& tree) { return Lines{{0, "value"}} + deeper(tree); };
  auto fold = [](const char* report, const Lines& tree) { return Lines{{0, report}} + deeper(tree); };

  // The trees are built from the innermost outward, in the order they are folded.
  const Lines e_f = power(tok);                // 1.5^1.6
  const Lines d_e_f = power(e_f);              // 1.4^(1.5^1.6)
  const Lines negated = neg + deeper(d_e_f);   // -(1.4^(1.5^1.6))
  const Lines c_negated = power(negated);      // 1.3^-(...)
  const Lines b_c_negated = power(c_negated);  // 1.2^(...)
  const Lines whole = power(b_c_negated);      // 1.1^(...)
  // The first three values and their operators, which stay unchanged in the list until cycle 4.
  const Lines a_b_c = value(tok) + exp + value(tok) + exp + value(tok) + exp;

  // Positions index the current list. It starts with 12 parts, with the last Exponent at 9. Each
  // binary fold removes two parts and the unary fold one, which puts the next operators at 7, 6,
  // 4, 2 and 0.
  const Lines folds[] = {
      fold("inserting binary op at 9", e_f),         fold("inserting binary op at 7", d_e_f),
      fold("inserting unary op at 6", negated),      fold("inserting binary op at 4", c_negated),
      fold("inserting binary op at 2", b_c_negated), fold("inserting binary op at 0", whole),
  };
  // The work list dumped at the start of each cycle, before that cycle's fold.
  const Lines lists[] = {
      a_b_c + neg + value(tok) + exp + value(tok) + exp + value(tok),
      a_b_c + neg + value(tok) + exp + value(e_f),
      a_b_c + neg + value(d_e_f),
      a_b_c + value(negated),
      value(tok) + exp + value(tok) + exp + value(c_negated),
      value(tok) + exp + value(b_c_negated),
  };
  const char* cycle_lines[] = {"cycle 0", "cycle 1", "cycle 2", "cycle 3", "cycle 4", "cycle 5"};
  Lines quiet;
  Lines dumped;
  // Quiet output gathers only the folds. Dumped output puts each cycle's header and list before
  // its fold.
  for (std::size_t cycle = 0; cycle < 6; ++cycle) {
    quiet = quiet + folds[cycle];
    dumped = dumped + Lines{{0, cycle_lines[cycle]}} + lists[cycle] + folds[cycle];
  }
  // Checks the size of the hand-built expectation before the whole text is compared.
  ASSERT_EQ(dumped.size(), 152u);

  auto f = [](double v, std::size_t column) { return leaf(float_token(v, 1, column)); };
  for (bool dump : {false, true}) {
    Parsed parsed = parse("1.1^1.2^1.3^-1.4^1.5^1.6", dump);
    // The negation takes the whole 1.4^(1.5^1.6) chain as its operand, because it waits for the
    // Exponent after its operand.
    EXPECT_EQ(parsed.tree,
              bin(B::Exponent, f(1.1, 0),
                  bin(B::Exponent, f(1.2, 4),
                      bin(B::Exponent, f(1.3, 8),
                          un(U::Negative, bin(B::Exponent, f(1.4, 13), bin(B::Exponent, f(1.5, 17), f(1.6, 21))))))));
    EXPECT_EQ(parsed.printed, lines_text(dump ? dumped : quiet)) << "dump_every_cycle " << dump;
  }
}

// The lines that head a cycle, a fold or the stuck stop; work lists and
// trees are left out.
std::vector<std::string> headlines(const std::string& printed) {
  std::vector<std::string> heads;
  std::size_t pos = 0;
  // Walks the text one line at a time. A last line without '\n' is still taken, because find gives
  // npos and substr then takes the rest.
  while (pos < printed.size()) {
    std::size_t end = printed.find('\n', pos);
    std::string line = printed.substr(pos, end - pos);
    // rfind with position 0 only tests whether the line starts with head, so a head later in a
    // line does not count.
    for (std::string_view head : {"cycle ", "inserting ", "parse_expression stuck"})
      if (line.rfind(head, 0) == 0) heads.push_back(line);
    // On npos the position jumps to the end and the loop stops; otherwise it moves past the
    // newline.
    pos = end == std::string::npos ? printed.size() : end + 1;
  }
  return heads;
}

// A source, the describe text of its expected tree, and the headlines expected with dumps on; the
// quiet headlines are derived from these.
struct Tree_Case {
  const char* source;
  const char* tree;
  std::vector<std::string> heads;  // with dump_every_cycle set
};

TEST(ParseExpression, TreesAndTheirCycles) {
  // The heads show how many cycles a parse took. Several fold reports under one cycle line mean
  // several operators folded in that cycle. Cycle lines with no reports before the stuck line mean
  // cycles that folded nothing.
  const Tree_Case cases[] = {
      {"1+1", "Binop(add, Tok(Int 1 @1:0), Tok(Int 1 @1:2))", {"cycle 0", "inserting binary op at 0"}},
      // Equal priorities fold from the left, within one cycle.
      {"1-2-3",
       "Binop(subtract, Binop(subtract, Tok(Int 1 @1:0), Tok(Int 2 @1:2)), Tok(Int 3 @1:4))",
       {"cycle 0", "inserting binary op at 0", "inserting binary op at 0"}},
      // Exponent and Concat fold from the right, one per cycle.
      {"1 .. 2 .. 3",
       "Binop(concat, Tok(Int 1 @1:0), Binop(concat, Tok(Int 2 @1:5), Tok(Int 3 @1:10)))",
       {"cycle 0", "inserting binary op at 2", "cycle 1", "inserting binary op at 0"}},
      {"1^2^3",
       "Binop(exponent, Tok(Int 1 @1:0), Binop(exponent, Tok(Int 2 @1:2), Tok(Int 3 @1:4)))",
       {"cycle 0", "inserting binary op at 2", "cycle 1", "inserting binary op at 0"}},
      {"1 or 2 and 3",
       "Binop(or, Tok(Int 1 @1:0), Binop(and, Tok(Int 2 @1:5), Tok(Int 3 @1:11)))",
       {"cycle 0", "inserting binary op at 2", "cycle 1", "inserting binary op at 0"}},
      {"not 1 == 2",
       "Binop(equal, Unop(not, Tok(Int 1 @1:4)), Tok(Int 2 @1:9))",
       {"cycle 0", "inserting unary op at 0", "inserting binary op at 0"}},
      // A unary operator waits for an Exponent after its operand, and for a
      // unary operator right after it.
      {"-1^2",
       "Unop(negative, Binop(exponent, Tok(Int 1 @1:1), Tok(Int 2 @1:3)))",
       {"cycle 0", "inserting binary op at 1", "cycle 1", "inserting unary op at 0"}},
      {"-1*2",
       "Binop(multiply, Unop(negative, Tok(Int 1 @1:1)), Tok(Int 2 @1:3))",
       {"cycle 0", "inserting unary op at 0", "inserting binary op at 0"}},
      {"2^-3",
       "Binop(exponent, Tok(Int 2 @1:0), Unop(negative, Tok(Int 3 @1:3)))",
       {"cycle 0", "inserting unary op at 2", "cycle 1", "inserting binary op at 0"}},
      {"- -1",
       "Unop(negative, Unop(negative, Tok(Int 1 @1:3)))",
       {"cycle 0", "inserting unary op at 1", "cycle 1", "inserting unary op at 0"}},
      // A binary operator fails its left test against a waiting unary operator.
      {"-1^2+3",
       "Binop(add, Unop(negative, Binop(exponent, Tok(Int 1 @1:1), Tok(Int 2 @1:3))), Tok(Int 3 @1:5))",
       {"cycle 0", "inserting binary op at 1", "cycle 1", "inserting unary op at 0", "inserting binary op at 0"}},
      // An operator that waits keeps its right operand from an operator of
      // the same priority on its right: the chain still groups from the left.
      {"- -1 - 2 - 3",
       "Binop(subtract, Binop(subtract, Unop(negative, Unop(negative, Tok(Int 1 @1:3))), Tok(Int 2 @1:7)), "
       "Tok(Int 3 @1:11))",
       {"cycle 0", "inserting unary op at 1", "cycle 1", "inserting unary op at 0", "inserting binary op at 0",
        "inserting binary op at 0"}},
      {"-2^2 .. 3 .. 4",
       "Binop(concat, Unop(negative, Binop(exponent, Tok(Int 2 @1:1), Tok(Int 2 @1:3))), "
       "Binop(concat, Tok(Int 3 @1:8), Tok(Int 4 @1:13)))",
       {"cycle 0", "inserting binary op at 1", "inserting binary op at 3", "cycle 1", "inserting unary op at 0",
        "inserting binary op at 0"}},
      // Missing operands: last, first, before and after another binary
      // operator; a unary operator before a binary one.
      {"1+",
       "Binop(add, Tok(Int 1 @1:0), Error(oper_requires_right_value))",
       {"cycle 0", "inserting binary op at 0"}},
      {"+1",
       "Binop(add, Error(oper_requires_left_value), Tok(Int 1 @1:1))",
       {"cycle 0", "inserting binary op at 0"}},
      {"1 + * 2",
       "Binop(multiply, Binop(add, Tok(Int 1 @1:0), Error(oper_requires_right_value)), Tok(Int 2 @1:6))",
       {"cycle 0", "inserting binary op at 0", "inserting binary op at 0"}},
      {"* + 1",
       "Binop(multiply, Error(oper_requires_left_value), Binop(add, Error(oper_requires_left_value), Tok(Int 1 "
       "@1:4)))",
       {"cycle 0", "inserting binary op at 1", "cycle 1", "inserting binary op at 0"}},
      // One cycle that leaves the count unchanged does not stop the parse.
      {"* +",
       "Binop(multiply, Error(oper_requires_left_value), Binop(add, Error(oper_requires_left_value), "
       "Error(oper_requires_right_value)))",
       {"cycle 0", "inserting binary op at 1", "cycle 1", "inserting binary op at 0"}},
      {"+-1",
       "Binop(add, Error(oper_requires_left_value), Unop(negative, Tok(Int 1 @1:2)))",
       {"cycle 0", "inserting unary op at 1", "cycle 1", "inserting binary op at 0"}},
      {"not + 1",
       "Binop(add, Unop(not, Error(oper_requires_right_value)), Tok(Int 1 @1:6))",
       {"cycle 0", "inserting unary op at 0", "inserting binary op at 0"}},
      // Error leaves are values like any other; a terminator ends the expression.
      {"x ~= 1 + \"s",
       "Binop(not_equal, Error(NIY, Name \"x\" @1:0), Binop(add, Tok(Int 1 @1:5), Error(error_token, Error "
       "\"unfinished_string\" @1:9)))",
       {"cycle 0", "inserting binary op at 2", "cycle 1", "inserting binary op at 0"}},
      {"1 .. 2 then 3 4",
       "Binop(concat, Tok(Int 1 @1:0), Tok(Int 2 @1:5))",
       {"cycle 0", "inserting binary op at 0"}},
      {"1 + 2 3",
       "Error(parser bug: parse_expression got stuck.)",
       {"cycle 0", "inserting binary op at 0", "cycle 1", "cycle 2", "parse_expression stuck"}},
  };
  // Each source is parsed twice, once in each mode.
  for (const Tree_Case& c : cases) {
    Parsed dumped = parse(c.source, true);
    Parsed quiet = parse(c.source, false);
    EXPECT_EQ(describe(dumped.tree), c.tree) << "«" << c.source << "»";
    // The tree must not depend on the dump mode.
    EXPECT_EQ(dumped.tree, quiet.tree) << "«" << c.source << "»";
    EXPECT_EQ(headlines(dumped.printed), c.heads) << "«" << c.source << "»";
    // Quiet mode prints the same fold and stuck lines without cycle headers, so its expected heads
    // are c.heads without the lines that start with "cycle ".
    std::vector<std::string> quiet_heads;
    for (const std::string& head : c.heads)
      if (head.rfind("cycle ", 0) != 0) quiet_heads.push_back(head);
    EXPECT_EQ(headlines(quiet.printed), quiet_heads) << "«" << c.source << "»";
  }
}

// A case with its own mode and the full expected output rather than headlines.
struct Printed_Case {
  const char* source;
  bool dump;
  const char* tree;
  Lines printed;
};

TEST(ParseExpression, WhatIsPrintedWhenNothingOrLittleFolds) {
  // The dump of the two-value list of "1 2", which is printed unchanged at every cycle and again
  // after the stuck line.
  const Lines stuck_pair = {{0, "value"}, {1, "token"}, {0, "value"}, {1, "token"}};
  // A list that holds one part prints nothing, even with dumps on, since no cycle header appears.
  // "1 2" prints two cycles that fold nothing and then the stuck line, followed by the list. "1
  // not" folds its trailing not with an error operand before it gets stuck.
  const Printed_Case cases[] = {
      {"1", true, "Tok(Int 1 @1:0)", {}},
      {"-1",
       false,
       "Unop(negative, Tok(Int 1 @1:1))",
       {{0, "inserting unary op at 0"}, {1, "unop negative"}, {2, "token"}}},
      {"+", true, "Error(parser bug: expression parts condensed to an operator instead of a value.)", {}},
      {"-", false, "Error(parser bug: expression parts condensed to an operator instead of a value.)", {}},
      {"", true, "Error(empty_expression)", {}},
      {" -- nothing here\n\t", true, "Error(empty_expression)", {}},
      {"end", true, "Error(empty_expression)", {}},
      {"1 2", false, "Error(parser bug: parse_expression got stuck.)",
       Lines{{0, "parse_expression stuck"}} + stuck_pair},
      {"1 2", true, "Error(parser bug: parse_expression got stuck.)",
       Lines{{0, "cycle 0"}} + stuck_pair + Lines{{0, "cycle 1"}} + stuck_pair + Lines{{0, "parse_expression stuck"}} +
           stuck_pair},
      {"1 not",
       false,
       "Error(parser bug: parse_expression got stuck.)",
       {{0, "inserting unary op at 1"},
        {1, "unop not"},
        {2, "error: oper_requires_right_value"},
        {0, "parse_expression stuck"},
        {0, "value"},
        {1, "token"},
        {0, "value"},
        {1, "unop not"},
        {2, "error: oper_requires_right_value"}}},
  };
  // Both the tree text and the whole printed text are compared.
  for (const Printed_Case& c : cases) {
    Parsed parsed = parse(c.source, c.dump);
    EXPECT_EQ(describe(parsed.tree), c.tree) << "«" << c.source << "»";
    EXPECT_EQ(parsed.printed, lines_text(c.printed)) << "«" << c.source << "»";
  }
}

// Error leaves that no token caused must hold a blank token. For "1+" the error is the right
// operand of Add, so a Binop result is followed to its right child; for the other sources the
// whole tree is the error.
TEST(ParseExpression, ResultsSitOnABlankTokenWhereNoTokenCaused_Them) {
  for (const char* source : {"", "+", "1 2", "1+"}) {
    Parsed parsed = parse(source, false);
    const Expression& error = parsed.tree.kind() == Expression::Kind::Binop ? *parsed.tree.right() : parsed.tree;
    ASSERT_EQ(error.kind(), Expression::Kind::Error) << source;
    EXPECT_EQ(*error.token(), Token::new_blank()) << source;
  }
}

}  // namespace
}  // namespace tolvarin
