#pragma once
// What each token kind yields in a work list: one row per kind, indexed by
// `Token_Kind`.

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string_view>

#include "parse/reasons.hpp"
#include "tolvarin/expression.hpp"
#include "tolvarin/token.hpp"

namespace tolvarin {

enum class Token_Step : unsigned char {
  Unset,        // only while the table is being built
  Tok_Leaf,     // a value holding a `Tok` leaf of the token
  Error_Leaf,   // a value holding an `Error` leaf of the token and `reason`
  Unop,         // the unary operator `unop`
  Binop,        // the binary operator `binop`
  Minus,        // `Negative` where a value is expected, else `Subtract`
  Tilde,        // `Bitwise_Not` where a value is expected, else `Bitwise_Xor`
  End_List,     // cannot continue an expression: the list ends before it
  Passed_Over,  // layout, comments and unknown characters: never examined
};

struct Token_Row {
  Token_Step step = Token_Step::Unset;
  Binary_Op binop = Binary_Op::None;
  Unary_Op unop = Unary_Op::None;
  std::string_view reason;
};

namespace token_rows_detail {

using K = Token_Kind;

constexpr Token_Row step_only(Token_Step step) { return {step, Binary_Op::None, Unary_Op::None, {}}; }
constexpr Token_Row binop(Binary_Op op) { return {Token_Step::Binop, op, Unary_Op::None, {}}; }
constexpr Token_Row unop(Unary_Op op) { return {Token_Step::Unop, Binary_Op::None, op, {}}; }
constexpr Token_Row error_leaf(std::string_view reason) {
  return {Token_Step::Error_Leaf, Binary_Op::None, Unary_Op::None, reason};
}

struct Token_Table {
  std::array<Token_Row, token_kind_count> rows{};
  bool every_kind_once = true;  // no kind is given two rows or none
};

constexpr Token_Table build_token_table() {
  Token_Table table;
  auto set = [&table](std::initializer_list<Token_Kind> kinds, Token_Row row) {
    for (Token_Kind kind : kinds) {
      Token_Row& slot = table.rows[static_cast<std::size_t>(kind)];
      if (slot.step != Token_Step::Unset) table.every_kind_once = false;
      slot = row;
    }
  };
  set({K::Nil, K::False, K::True, K::Ellipsis, K::Int, K::Float, K::Str, K::Long_Str}, step_only(Token_Step::Tok_Leaf));
  set({K::Function, K::Name, K::Paren_Open, K::Table_Open}, error_leaf(reasons::niy));
  set({K::Index_Close}, error_leaf(reasons::unmatched_close_index));
  set({K::Paren_Close}, error_leaf(reasons::unmatched_close_paren));
  set({K::Table_Close}, error_leaf(reasons::unmatched_close_table));
  set({K::Member, K::Index_Open}, error_leaf(reasons::name_parser_token));
  set({K::Error}, error_leaf(reasons::error_token));
  set({K::Not}, unop(Unary_Op::Not));
  set({K::Length}, unop(Unary_Op::Length));
  set({K::Subtract}, step_only(Token_Step::Minus));
  set({K::Bitwise_Not_Or_Xor}, step_only(Token_Step::Tilde));
  set({K::And}, binop(Binary_Op::And));
  set({K::Or}, binop(Binary_Op::Or));
  set({K::Xor}, binop(Binary_Op::Xor));
  set({K::Concat}, binop(Binary_Op::Concat));
  set({K::Equal}, binop(Binary_Op::Equal));
  set({K::Greater}, binop(Binary_Op::Greater));
  set({K::Greater_Equal}, binop(Binary_Op::Greater_Equal));
  set({K::Lesser}, binop(Binary_Op::Lesser));
  set({K::Lesser_Equal}, binop(Binary_Op::Lesser_Equal));
  set({K::Not_Equal}, binop(Binary_Op::Not_Equal));
  set({K::Add}, binop(Binary_Op::Add));
  set({K::Divide}, binop(Binary_Op::Divide));
  set({K::Integer_Divide}, binop(Binary_Op::Integer_Divide));
  set({K::Multiply}, binop(Binary_Op::Multiply));
  set({K::Exponent}, binop(Binary_Op::Exponent));
  set({K::Modulus}, binop(Binary_Op::Modulus));
  set({K::Shift_Left}, binop(Binary_Op::Shift_Left));
  set({K::Shift_Right}, binop(Binary_Op::Shift_Right));
  set({K::Bitwise_And}, binop(Binary_Op::Bitwise_And));
  set({K::Bitwise_Or}, binop(Binary_Op::Bitwise_Or));
  set({K::Do, K::End, K::Return, K::Break, K::Goto, K::If, K::Then, K::Else, K::Else_If, K::For, K::While, K::Repeat,
       K::Until, K::Method_Call, K::Label_Marker, K::Assign, K::Local, K::Element_Separator},
      step_only(Token_Step::End_List));
  set({K::None, K::Comment, K::Long_Comment, K::Space, K::New_Line}, step_only(Token_Step::Passed_Over));
  for (const Token_Row& row : table.rows)
    if (row.step == Token_Step::Unset) table.every_kind_once = false;
  return table;
}

inline constexpr Token_Table token_table = build_token_table();
static_assert(token_table.every_kind_once, "every token kind stands in exactly one row");

}  // namespace token_rows_detail

inline constexpr const std::array<Token_Row, token_kind_count>& token_rows = token_rows_detail::token_table.rows;

// A value outside the enumeration cannot continue an expression either.
inline constexpr Token_Row unknown_kind_row = token_rows_detail::step_only(Token_Step::End_List);

constexpr const Token_Row& token_row(Token_Kind kind) noexcept {
  auto index = static_cast<std::size_t>(kind);
  return index < token_rows.size() ? token_rows[index] : unknown_kind_row;
}

}  // namespace tolvarin
