#pragma once
// The whole public interface of tolvarin: the lexer and the expression parser.

#include "tolvarin/expression.hpp"
#include "tolvarin/lex.hpp"
#include "tolvarin/lex_state.hpp"
#include "tolvarin/parse.hpp"
#include "tolvarin/token.hpp"
