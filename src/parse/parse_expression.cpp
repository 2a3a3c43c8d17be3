// The parser's entry: converts the tokens into a work list, then folds the
// list, scan after scan, into one tree.

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "parse/fold_decision.hpp"
#include "parse/reasons.hpp"
#include "tolvarin/parse.hpp"

namespace tolvarin {
namespace {

Expression error_on_blank(std::string_view reason) { return Expression::make_error(Token::new_blank(), std::string(reason)); }

// The work list of the expression at the start of `input`; the tokens are
// released on return, the list holds copies of the ones it needs.
std::vector<Expr_Part> convert_tokens(std::vector<Token>&& input) {
  const std::vector<Token> tokens = std::move(input);
  Parse_State state(tokens);
  state.next();
  return state.tokens_to_expr_parts();
}

// One scan over the work list. The parts before the one under examination
// are kept in `scanned` and the rest stay in `parts` from `read` on, so a
// fold costs the same wherever it happens; at the end `parts` holds the
// whole new list again.
class Cycle {
 public:
  Cycle(std::vector<Expr_Part>& parts, std::vector<Expr_Part>& scanned) : parts_(parts), scanned_(scanned) {
    scanned_.clear();
    scanned_.reserve(parts_.size());
  }

  void run() {
    while (read_ < parts_.size()) {
      std::span<const Expr_Part> from(parts_.data() + read_, parts_.size() - read_);
      Fold_Decision decision = decide_fold(scanned_, from);
      switch (decision.eat) {
        case Consume::None:
          scanned_.push_back(std::move(parts_[read_++]));
          break;
        case Consume::Unary:
          fold_unary(decision);
          break;
        case Consume::Binary:
          fold_binary(decision);
          break;
      }
    }
    parts_.swap(scanned_);
  }

 private:
  Expression take_right_operand(bool missing) {
    if (missing) return error_on_blank(reasons::oper_requires_right_value);
    return expr_part_to_value(std::move(parts_[read_++]));
  }

  // The operator and its operand become one value; the scan goes on after it.
  void fold_unary(const Fold_Decision& decision) {
    const std::size_t cid = scanned_.size();
    Unary_Op op = expr_part_to_unop(std::move(parts_[read_++]));
    Expression value = Expression::make_unop(op, take_right_operand(decision.right_error));
    std::fprintf(stdout, "inserting unary op at %zu\n", cid);
    dump_expr(value, 1);
    scanned_.push_back(Expr_Part::make_value(std::move(value)));
  }

  // The operator and its operands become one value; the scan goes on with
  // the part after the removed run, so the new value is the left operand
  // that the next operator sees.
  void fold_binary(const Fold_Decision& decision) {
    Expression lval;
    if (decision.left_error) {
      lval = error_on_blank(reasons::oper_requires_left_value);
    } else {
      lval = expr_part_to_value(std::move(scanned_.back()));
      scanned_.pop_back();
    }
    const std::size_t insert_at = scanned_.size();
    Binary_Op op = expr_part_to_binop(std::move(parts_[read_++]));
    Expression value = Expression::make_binop(op, std::move(lval), take_right_operand(decision.right_error));
    std::fprintf(stdout, "inserting binary op at %zu\n", insert_at);
    dump_expr(value, 1);
    scanned_.push_back(Expr_Part::make_value(std::move(value)));
  }

  std::vector<Expr_Part>& parts_;
  std::vector<Expr_Part>& scanned_;
  std::size_t read_ = 0;
};

}  // namespace

Expression parse_expression(std::vector<Token> input, bool dump_every_cycle) {
  std::vector<Expr_Part> parts = convert_tokens(std::move(input));
  std::vector<Expr_Part> scanned;

  std::size_t prev_len = parts.size();
  std::int32_t stuck_counter = 0;
  std::int64_t cycle_counter = 0;
  while (parts.size() > 1) {
    if (dump_every_cycle) {
      std::fprintf(stdout, "cycle %lld\n", static_cast<long long>(cycle_counter));
      dump_expr_parts(parts);
    }
    ++cycle_counter;
    Cycle(parts, scanned).run();

    // Two scans in a row that fold nothing away: the parts left never meet.
    const std::size_t curr_len = parts.size();
    if (curr_len == prev_len) {
      if (++stuck_counter > 1) {
        std::fputs("parse_expression stuck\n", stdout);
        dump_expr_parts(parts);
        return error_on_blank(reasons::parse_stuck);
      }
    } else {
      stuck_counter = 0;
    }
    prev_len = curr_len;
  }

  if (parts.empty()) return error_on_blank(reasons::empty_expression);
  Expr_Part last = std::move(parts.back());
  parts.pop_back();
  if (last.kind() != Expr_Part::Kind::Value)
    return error_on_blank(reasons::condensed_to_operator);
  return expr_part_to_value(std::move(last));
}

}  // namespace tolvarin
