// Trees far deeper than the call stack allows one call per level: they are
// destroyed, compared and printed on a thread with a small stack.

#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "parse/capture_stdout.hpp"
#include "parse/trees.hpp"
#include "tolvarin/expression.hpp"

namespace tolvarin {
namespace {

using namespace tolvarin::test_support;
using B = Binary_Op;
using U = Unary_Op;

// Far less than a recursive walk of the trees below would need.
constexpr std::size_t small_stack = 128 * 1024;

void run_with_small_stack(const std::function<void()>& action) {
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, small_stack), 0);
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&action)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

enum class Shape { Unary_Chain, Right_Spine, Left_Spine, Zigzag };

// A tree `depth` levels deep whose deepest leaf holds `bottom`.
Expression deep_tree(Shape shape, std::size_t depth, std::int64_t bottom) {
  Expression tree = leaf(int_token(bottom, 1, 0));
  for (std::size_t level = 0; level < depth; ++level) {
    Expression side = leaf(int_token(2, 1, 2));
    switch (shape) {
      case Shape::Unary_Chain:
        tree = un(U::Negative, std::move(tree));
        break;
      case Shape::Right_Spine:
        tree = bin(B::Exponent, std::move(side), std::move(tree));
        break;
      case Shape::Left_Spine:
        tree = bin(B::Add, std::move(tree), std::move(side));
        break;
      case Shape::Zigzag:  // binary and unary levels, leaning both ways
        if (level % 3 == 0)
          tree = bin(B::Concat, std::move(side), std::move(tree));
        else if (level % 3 == 1)
          tree = un(U::Not, std::move(tree));
        else
          tree = bin(B::And, std::move(tree), std::move(side));
        break;
    }
  }
  return tree;
}

class DeepTrees : public ::testing::TestWithParam<Shape> {};

TEST_P(DeepTrees, AMillionLevelsAreComparedAndReleasedWithoutRecursion) {
  constexpr std::size_t depth = 1'000'000;
  const Shape shape = GetParam();
  run_with_small_stack([shape] {
    Expression tree = deep_tree(shape, depth, 1);
    // Not EXPECT_EQ: printing such a tree in a failure message would not end.
    EXPECT_TRUE(tree == tree);
    if (shape == Shape::Zigzag) {
      Expression other_bottom = deep_tree(shape, depth, 7);
      EXPECT_FALSE(tree == other_bottom);
      tree = std::move(other_bottom);  // releases the first tree
      EXPECT_EQ(tree.kind(), Expression::Kind::Binop);
    }
  });
}

const char* shape_name(Shape shape) {
  constexpr const char* names[] = {"Unary_Chain", "Right_Spine", "Left_Spine", "Zigzag"};
  return names[static_cast<int>(shape)];
}
void PrintTo(Shape shape, std::ostream* out) { *out << shape_name(shape); }
std::string test_name(const ::testing::TestParamInfo<Shape>& info) { return shape_name(info.param); }

INSTANTIATE_TEST_SUITE_P(Shapes, DeepTrees,
                         ::testing::Values(Shape::Unary_Chain, Shape::Right_Spine, Shape::Left_Spine, Shape::Zigzag),
                         test_name);

// Printing writes two blanks per level on every line, so its output grows
// with the square of the depth; five thousand levels already overflow the
// small stack for a printer that recurses.
TEST(DeepTreePrinting, DescendsWithoutRecursion) {
  constexpr std::size_t depth = 5'000;
  struct Case {
    Shape shape;
    const char* inner_line;  // every line but the last
  };
  for (Case c : {Case{Shape::Unary_Chain, "unop negative"}, Case{Shape::Left_Spine, "binop add"}}) {
    Stdout_Capture capture;
    run_with_small_stack([&] {
      Expression tree = deep_tree(c.shape, depth, 1);
      dump_expr(tree, 0);
    });
    std::string text = capture.text();

    // The spine first, one level deeper on each line, then the leaves.
    std::size_t pos = 0;
    std::size_t line_count = 0;
    std::size_t bad_lines = 0;
    while (pos < text.size()) {
      std::size_t end = text.find('\n', pos);
      ASSERT_NE(end, std::string::npos);
      std::string_view line(text.data() + pos, end - pos);
      std::size_t blanks = line.find_first_not_of(' ');
      std::string_view body = line.substr(blanks == std::string_view::npos ? line.size() : blanks);
      std::size_t expected_indent = line_count <= depth ? line_count : depth - (line_count - depth - 1);
      std::string_view expected_body = line_count < depth ? c.inner_line : "token";
      if (blanks != 2 * expected_indent || body != expected_body) ++bad_lines;
      ++line_count;
      pos = end + 1;
    }
    std::size_t expected_lines = c.shape == Shape::Unary_Chain ? depth + 1 : 2 * depth + 1;
    EXPECT_EQ(line_count, expected_lines);
    EXPECT_EQ(bad_lines, 0u);
  }
}

}  // namespace
}  // namespace tolvarin
