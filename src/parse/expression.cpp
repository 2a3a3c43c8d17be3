// Expression nodes: building, moving, inspecting, comparing and releasing.

#include "tolvarin/expression.hpp"

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace tolvarin {

Expression::Expression() noexcept = default;

Expression Expression::make_tok(Token token) {
  Expression expr;
  expr.node_.emplace<Token>(std::move(token));
  return expr;
}

Expression Expression::make_binop(Binary_Op op, Expression left, Expression right) {
  auto left_child = std::make_unique<Expression>(std::move(left));
  auto right_child = std::make_unique<Expression>(std::move(right));
  Expression expr;
  expr.node_.emplace<Binop_Node>(Binop_Node{op, std::move(left_child), std::move(right_child)});
  return expr;
}

Expression Expression::make_unop(Unary_Op op, Expression operand) {
  auto child = std::make_unique<Expression>(std::move(operand));
  Expression expr;
  expr.node_.emplace<Unop_Node>(Unop_Node{op, std::move(child)});
  return expr;
}

Expression Expression::make_error(Token token, std::string reason) {
  Expression expr;
  expr.node_.emplace<Error_Node>(Error_Node{std::move(token), std::move(reason)});
  return expr;
}

Expression::Expression(Expression&& other) noexcept : node_(std::move(other.node_)) {
  other.node_.emplace<std::monostate>();
}

Expression& Expression::operator=(Expression&& other) noexcept {
  // Take `other` first: it may be a node of the tree that this one releases.
  Expression taken(std::move(other));
  node_.swap(taken.node_);
  return *this;
}

Expression::~Expression() {
  if (auto* binop = std::get_if<Binop_Node>(&node_)) {
    release(std::move(binop->left));
    release(std::move(binop->right));
  } else if (auto* unop = std::get_if<Unop_Node>(&node_)) {
    release(std::move(unop->operand));
  }
}

// Frees the tree node by node, each one after its children have been taken
// from it, so no destructor runs deeper than one level. A binary node whose
// left child is binary is rotated to the right until its left side is a
// leaf; every node is rotated over at most once, so the work is linear and
// needs no memory besides the nodes.
void Expression::release(std::unique_ptr<Expression> cur) noexcept {
  while (cur) {
    if (auto* unop = std::get_if<Unop_Node>(&cur->node_)) {
      std::unique_ptr<Expression> operand = std::move(unop->operand);
      cur = std::move(operand);
      continue;
    }
    auto* binop = std::get_if<Binop_Node>(&cur->node_);
    if (binop == nullptr) {
      cur.reset();
    } else if (!binop->left) {
      std::unique_ptr<Expression> right = std::move(binop->right);
      cur = std::move(right);
    } else if (auto* left_binop = std::get_if<Binop_Node>(&binop->left->node_)) {
      std::unique_ptr<Expression> pivot = std::move(binop->left);
      binop->left = std::move(left_binop->right);
      left_binop->right = std::move(cur);
      cur = std::move(pivot);
    } else if (auto* left_unop = std::get_if<Unop_Node>(&binop->left->node_)) {
      std::unique_ptr<Expression> operand = std::move(left_unop->operand);
      binop->left = std::move(operand);
    } else {
      binop->left.reset();
    }
  }
}

Binary_Op Expression::binop() const noexcept {
  const auto* binop = std::get_if<Binop_Node>(&node_);
  return binop != nullptr ? binop->op : Binary_Op::None;
}

Unary_Op Expression::unop() const noexcept {
  const auto* unop = std::get_if<Unop_Node>(&node_);
  return unop != nullptr ? unop->op : Unary_Op::None;
}

const Expression* Expression::left() const noexcept {
  const auto* binop = std::get_if<Binop_Node>(&node_);
  return binop != nullptr ? binop->left.get() : nullptr;
}

const Expression* Expression::right() const noexcept {
  const auto* binop = std::get_if<Binop_Node>(&node_);
  return binop != nullptr ? binop->right.get() : nullptr;
}

const Expression* Expression::operand() const noexcept {
  const auto* unop = std::get_if<Unop_Node>(&node_);
  return unop != nullptr ? unop->operand.get() : nullptr;
}

const Token* Expression::token() const noexcept {
  if (const auto* token = std::get_if<Token>(&node_)) return token;
  const auto* error = std::get_if<Error_Node>(&node_);
  return error != nullptr ? &error->token : nullptr;
}

std::string_view Expression::reason() const noexcept {
  const auto* error = std::get_if<Error_Node>(&node_);
  return error != nullptr ? std::string_view(error->reason) : std::string_view();
}

namespace {

// Whether two nodes agree in everything but their children.
bool same_node(const Expression& a, const Expression& b) {
  if (a.kind() != b.kind() || a.binop() != b.binop() || a.unop() != b.unop() || a.reason() != b.reason()) return false;
  const Token* ta = a.token();
  const Token* tb = b.token();
  return ta == nullptr || *ta == *tb;
}

}  // namespace

// Walks both trees side by side with a list of right operands still to
// compare, instead of descending one call per level.
bool operator==(const Expression& a, const Expression& b) {
  std::vector<std::pair<const Expression*, const Expression*>> pending;
  const Expression* x = &a;
  const Expression* y = &b;
  for (;;) {
    if (x == nullptr || y == nullptr) {
      if (x != y) return false;
    } else if (!same_node(*x, *y)) {
      return false;
    } else if (x->kind() == Expression::Kind::Unop) {
      x = x->operand();
      y = y->operand();
      continue;
    } else if (x->kind() == Expression::Kind::Binop) {
      pending.emplace_back(x->right(), y->right());
      x = x->left();
      y = y->left();
      continue;
    }
    if (pending.empty()) return true;
    std::tie(x, y) = pending.back();
    pending.pop_back();
  }
}

}  // namespace tolvarin
