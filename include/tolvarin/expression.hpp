#pragma once
// Expression trees, the parser's work-list items, and the operators with
// their binding strengths and printed names.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tolvarin/token.hpp"

namespace tolvarin {

/// A binary operator (ordinals 0 to 22). `None` is the absence of one.
enum class Binary_Op : std::uint8_t {
  None,
  Add,
  Subtract,
  Multiply,
  Modulus,
  Exponent,
  Divide,
  Integer_Divide,
  Bitwise_And,
  Bitwise_Or,
  Bitwise_Xor,
  Shift_Left,
  Shift_Right,
  Concat,
  Equal,
  Lesser,
  Lesser_Equal,
  Not_Equal,
  Greater,
  Greater_Equal,
  And,
  Or,
  Xor,
};

/// The number of `Binary_Op` alternatives.
inline constexpr std::size_t binary_op_count = static_cast<std::size_t>(Binary_Op::Xor) + 1;

/// A unary operator (ordinals 0 to 4). `None` is the absence of one.
enum class Unary_Op : std::uint8_t {
  None,
  Not,
  Bitwise_Not,
  Length,
  Negative,
};

/// The number of `Unary_Op` alternatives.
inline constexpr std::size_t unary_op_count = static_cast<std::size_t>(Unary_Op::Negative) + 1;

/// How strongly every unary operator binds its operand: more strongly than
/// every binary operator but `Exponent`.
inline constexpr std::uint32_t unary_priority = 12;

/// How strongly `op` claims the operand on its left; a larger number binds
/// more strongly.
std::uint32_t left_priority(Binary_Op op) noexcept;
/// How strongly `op` claims the operand on its right. Only `Exponent` and
/// `Concat` claim their right operand less strongly than their left one,
/// which makes their chains group from the right.
std::uint32_t right_priority(Binary_Op op) noexcept;

/// The operator's printed name, such as "intdivide".
std::string binop_name(Binary_Op op);
/// The operator's printed name, such as "negative".
std::string unop_name(Unary_Op op);

/// One node of an expression tree; it owns its children alone.
///
/// Nodes are moved, never copied. Destroying, comparing and printing a tree
/// use no call-stack depth per level, so trees of any depth are safe.
class Expression {
 public:
  /// The alternatives, in their fixed order.
  enum class Kind : std::uint8_t {
    None,   ///< the empty expression
    Tok,    ///< a literal token
    Binop,  ///< a binary operator and its two operands
    Unop,   ///< a unary operator and its operand
    Error,  ///< the token that caused the error, and a reason text
  };

  /// The empty expression.
  Expression() noexcept;
  [[nodiscard]] static Expression make_tok(Token token);
  [[nodiscard]] static Expression make_binop(Binary_Op op, Expression left, Expression right);
  [[nodiscard]] static Expression make_unop(Unary_Op op, Expression operand);
  [[nodiscard]] static Expression make_error(Token token, std::string reason);

  /// Takes `other`'s tree over; `other` is left empty (`None`).
  Expression(Expression&& other) noexcept;
  Expression& operator=(Expression&& other) noexcept;
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;
  ~Expression();

  [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(node_.index()); }
  /// The operator of a `Binop`; `Binary_Op::None` for every other kind.
  [[nodiscard]] Binary_Op binop() const noexcept;
  /// The operator of a `Unop`; `Unary_Op::None` for every other kind.
  [[nodiscard]] Unary_Op unop() const noexcept;
  /// The left operand of a `Binop`; null for every other kind.
  [[nodiscard]] const Expression* left() const noexcept;
  /// The right operand of a `Binop`; null for every other kind.
  [[nodiscard]] const Expression* right() const noexcept;
  /// The operand of a `Unop`; null for every other kind.
  [[nodiscard]] const Expression* operand() const noexcept;
  /// The token of a `Tok` or an `Error`; null for every other kind.
  [[nodiscard]] const Token* token() const noexcept;
  /// The reason text of an `Error`; empty for every other kind.
  [[nodiscard]] std::string_view reason() const noexcept;

  /// Structural equality: the same shapes, operators, reasons and tokens
  /// (tokens compared with their own `==`, positions included).
  friend bool operator==(const Expression& a, const Expression& b);

 private:
  struct Binop_Node {
    Binary_Op op;
    std::unique_ptr<Expression> left;
    std::unique_ptr<Expression> right;
  };
  struct Unop_Node {
    Unary_Op op;
    std::unique_ptr<Expression> operand;
  };
  struct Error_Node {
    Token token;
    std::string reason;
  };
  // The alternatives stand in the order of `Kind`.
  using Node = std::variant<std::monostate, Token, Binop_Node, Unop_Node, Error_Node>;

  // Releases a subtree without descending one call per level.
  static void release(std::unique_ptr<Expression> root) noexcept;

  Node node_;
};

/// One item of the parser's work list: a value (an operand or an already
/// folded subtree), or an operator still waiting for its operands.
class Expr_Part {
 public:
  /// The alternatives, in their fixed order.
  enum class Kind : std::uint8_t { Value, Binop, Unop };

  [[nodiscard]] static Expr_Part make_value(Expression value) noexcept;
  [[nodiscard]] static Expr_Part make_binop(Binary_Op op) noexcept;
  [[nodiscard]] static Expr_Part make_unop(Unary_Op op) noexcept;

  [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(part_.index()); }
  /// The expression of a `Value`; null for an operator part.
  [[nodiscard]] const Expression* value() const noexcept;
  /// The operator of a `Binop` part; `Binary_Op::None` for the others.
  [[nodiscard]] Binary_Op binop() const noexcept;
  /// The operator of a `Unop` part; `Unary_Op::None` for the others.
  [[nodiscard]] Unary_Op unop() const noexcept;

  friend bool operator==(const Expr_Part& a, const Expr_Part& b);

 private:
  friend Expression expr_part_to_value(Expr_Part part) noexcept;

  using Part = std::variant<Expression, Binary_Op, Unary_Op>;
  explicit Expr_Part(Part part) noexcept : part_(std::move(part)) {}

  Part part_;
};

/// The expression of a `Value` part, moved out; `Expression` `None` for an
/// operator part.
Expression expr_part_to_value(Expr_Part part) noexcept;
/// The operator of a `Binop` part; `Binary_Op::None` for any other part,
/// which is released with any expression in it.
Binary_Op expr_part_to_binop(Expr_Part part) noexcept;
/// The operator of a `Unop` part; `Unary_Op::None` for any other part,
/// which is released.
Unary_Op expr_part_to_unop(Expr_Part part) noexcept;

/// Prints `expr` to standard output, one line per node in pre-order, each
/// line indented by two blanks per level of nesting, starting at `indent`.
void dump_expr(const Expression& expr, std::size_t indent);
/// Prints a work list to standard output: "value" and its tree at indent 1,
/// or "binop NAME", or "unop NAME", for each part in order.
void dump_expr_parts(const std::vector<Expr_Part>& parts);

}  // namespace tolvarin
