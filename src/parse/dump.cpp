// Printing trees and work lists to standard output.
//
// Everything goes through C stdio on `stdout`, so it stays in order with
// what the caller prints there, and is never flushed here.

#include <cstdio>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "parse/operator_table.hpp"
#include "tolvarin/expression.hpp"

namespace tolvarin {
namespace {

void put(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Two blanks for each level of `indent`, written in pieces of a fixed run of
// blanks so that no depth needs a buffer of its own.
void put_indent(std::size_t indent) {
  static constexpr std::string_view blanks =
      "                                                                "
      "                                                                ";
  constexpr std::size_t levels_per_piece = blanks.size() / 2;
  while (indent > 0) {
    std::size_t levels = indent < levels_per_piece ? indent : levels_per_piece;
    put(blanks.substr(0, 2 * levels));
    indent -= levels;
  }
}

void put_node_line(const Expression& node, std::size_t indent) {
  put_indent(indent);
  switch (node.kind()) {
    case Expression::Kind::None:
      put("none");
      break;
    case Expression::Kind::Tok:
      put("token");
      break;
    case Expression::Kind::Binop:
      put("binop ");
      put(binary_op_row(node.binop()).name);
      break;
    case Expression::Kind::Unop:
      put("unop ");
      put(unary_op_name(node.unop()));
      break;
    case Expression::Kind::Error:
      put("error: ");
      put(node.reason());
      break;
  }
  put("\n");
}

}  // namespace

// Pre-order with a list of right operands still to print, instead of one
// call per level.
void dump_expr(const Expression& expr, std::size_t indent) {
  std::vector<std::pair<const Expression*, std::size_t>> pending;
  const Expression* node = &expr;
  for (;;) {
    put_node_line(*node, indent);
    if (const Expression* operand = node->operand()) {
      node = operand;
      ++indent;
      continue;
    }
    if (const Expression* left = node->left()) {
      pending.emplace_back(node->right(), indent + 1);
      node = left;
      ++indent;
      continue;
    }
    if (pending.empty()) return;
    std::tie(node, indent) = pending.back();
    pending.pop_back();
  }
}

void dump_expr_parts(const std::vector<Expr_Part>& parts) {
  for (const Expr_Part& part : parts) {
    switch (part.kind()) {
      case Expr_Part::Kind::Value:
        put("value\n");
        dump_expr(*part.value(), 1);
        break;
      case Expr_Part::Kind::Binop:
        put("binop ");
        put(binary_op_row(part.binop()).name);
        put("\n");
        break;
      case Expr_Part::Kind::Unop:
        put("unop ");
        put(unary_op_name(part.unop()));
        put("\n");
        break;
    }
  }
}

}  // namespace tolvarin
