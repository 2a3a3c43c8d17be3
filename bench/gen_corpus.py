#!/usr/bin/env python3
"""Generate benchmark corpora: script files for tolvarin_bench to lex.

The output reads like real scripts of the language that tolvarin lexes:
local assignments, function definitions with bodies, if/elseif/else, numeric
and generic for loops, while and repeat loops, returns, calls, method calls
with ':', indexing, table constructors, operators of every priority, short
and long comments, short and long strings. Every literal is well-formed, so
the lexer should produce no Error tokens; non-ASCII text (always well-formed
UTF-8) appears now and then inside strings and comments, never in code.

Flavours:

  normal    typical code: indentation with spaces or tabs, blank lines,
            decimal and hexadecimal integers, floats (some with exponents),
            short strings with escapes, comments, now and then a long comment
            or a multi-line long string.
  dense     the same language with little layout: long lines, short names,
            many operators and few comments, to maximise tokens per byte.
  longtext  dominated by long comments, long strings, long quoted strings and
            long comment lines: few tokens per byte.

The size is given in MiB (1 MiB = 1048576 bytes), so --size-mb 0.01 gives
about 10 KB; the text stops at a line boundary a little below the requested
size. The same arguments always give the same bytes: all choices come from
one random.Random seeded with --seed.

Example:

  python3 bench/gen_corpus.py --size-mb 10 --seed 1 --flavour dense -o dense.txt
"""

import argparse
import random
import sys

# ---------------------------------------------------------------------------
# Vocabulary

NAMES_NORMAL = (
    "count total value index buffer node parent child result items config "
    "player name width height offset size data key entry list queue stack "
    "cache target source line column token state options flags handler "
    "callback message text prefix suffix path file mode level score speed "
    "delta angle origin position velocity timer elapsed limit min_value "
    "max_value first_item last_seen is_ready has_changed retries attempt "
    "userId sessionId frameCount lineWidth maxDepth tmp acc sum len pos cur "
    "prev next_node row col i j k n x y z t s v"
).split()

NAMES_DENSE = (
    "a b c d f g h i j k m n p q r s t u v w x y z t1 t2 x0 y0 n1 ok fn cb "
    "id it lo hi mx my dx dy ix"
).split()

FIELDS = (
    "x y z w h id name size count value items children parent next prev "
    "left right data len first last kind flags state pos offset top bottom "
    "visible enabled label color alpha weight tag root head tail"
).split()

FIELDS_DENSE = "x y z w h n id v k l r p q a b".split()

FUNCS = (
    "print assert error tostring tonumber type pairs ipairs select "
    "setmetatable getmetatable rawget rawset pcall unpack require next "
    "string.format string.sub string.rep string.find string.gsub "
    "string.byte string.char table.insert table.remove table.concat "
    "table.sort table.unpack math.floor math.ceil math.max math.min "
    "math.abs math.sqrt math.random math.huge io.write os.time os.clock "
    "update render draw load save parse validate compute resolve emit "
    "process_item handle_event build_index make_node find_entry apply_delta"
).split()

FUNCS_DENSE = "f g h p q fn cb tf op mk rd wr".split()

METHODS = (
    "update draw push pop insert remove get set add find match format sub "
    "gsub rep byte len lower upper reset init clear close open read write "
    "send receive emit connect setPosition getSize addChild removeChild "
    "isEmpty toString"
).split()

METHODS_DENSE = "m f g add get set put len pop".split()

WORDS = (
    "the a an of to in for on with by from as at is are was be been this "
    "that these those it its we you they value table function list entry "
    "item buffer stream token parser lexer module state cache result error "
    "index number string line column file name key field method call return "
    "loop block scope local global closure upvalue metatable iterator "
    "handler event queue node tree graph edge vertex weight path cost order "
    "first last next previous new old empty full valid invalid current "
    "default optional required always never only also still already before "
    "after while until when if then else otherwise must should may can will "
    "not all each every some any none more less most least small large fast "
    "slow simple complex safe unsafe read write open close start stop keep "
    "drop move copy clear reset check update compute convert format parse "
    "emit store load save send receive count measure note see use avoid "
    "handle return the caller owner frame window player score level world "
    "texture sprite sound timer delay retry limit offset width height size"
).split()

# Non-ASCII words that turn up now and then in strings and comments.
WORDS_INTL = (
    "é café naïve über Größe données señal façade déjà → ← ↑ ⇒ ≤ ≥ ≠ ± × "
    "° µs π Ω λ ∑ — … « » ✓ ✗ ★ 日本 日本語 東京 中文 한국어 Привет мир "
    "Ελληνικά ß ñ ø å 😀 🚀"
).split()

SNIPPET_LINES = (
    '<div class="item">{{name}}</div>',
    '<p id="note">{{text}} &amp; more</p>',
    'SELECT id, name FROM users WHERE score > 10 ORDER BY name;',
    'INSERT INTO log (at, msg) VALUES (?, ?);',
    '{"key": [1, 2, 3], "nested": {"ok": true}}',
    '[[1, 2], [3, 4], [5, 6]]',
    'matrix[i][j] = grid[row[k]]',
    'if (x < 0 && y > 0) { return -1; }',
    '    path = "C:\\\\data\\\\file.txt"',
    'key = value ; comment',
    'usage: tool [--verbose] [--level=N] FILE...',
    '  -h, --help     show this help and exit',
    '*bold* and _italic_ and `code`',
    '| col 1 | col 2 | col 3 |',
)

WORD_CHARS = frozenset("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_")
DIGITS = frozenset("0123456789")

# Binary operators by priority, lowest first. ".." and "^" group from the
# right. "<<" and ">>" are left out: the scanner reads them as two tokens.
BINOPS = (
    (1, ("or",)),
    (2, ("and",)),
    (3, ("<", ">", "<=", ">=", "==", "~=")),
    (4, ("|",)),
    (5, ("~",)),
    (6, ("&",)),
    (9, ("..",)),
    (10, ("+", "-")),
    (11, ("*", "/", "//", "%")),
    (14, ("^",)),
)
RIGHT_ASSOC = (9, 14)
UNARY_PRIORITY = 12
ATOM_PRIORITY = 100

# Relative weight of each priority level when an operator is picked.
BINOP_WEIGHTS_NORMAL = (3, 3, 6, 1, 1, 1, 4, 12, 8, 1)
BINOP_WEIGHTS_DENSE = (2, 2, 5, 2, 2, 2, 3, 12, 10, 2)


def needs_space(left, right):
    """Whether `left` and `right` written together would lex differently."""
    a = left[-1]
    b = right[0]
    if a in WORD_CHARS:
        if b in WORD_CHARS:
            return True
        if b == ".":
            # A numeral would take the point; a name would not.
            i = len(left) - 1
            while i > 0 and left[i - 1] in WORD_CHARS:
                i -= 1
            return left[i] in DIGITS or (i > 0 and left[i - 1] == ".")
        return False
    if a == ".":
        return b == "." or b in DIGITS
    if a == "-":
        return b == "-"
    if a in "=<>~":
        return b == "="
    if a == "/":
        return b == "/"
    if a == ":":
        return b == ":"
    if a == "[":
        return b == "[" or b == "="
    return False


def cat(left, right):
    """Joins two pieces of code, with a blank only where one is needed."""
    if left and right and needs_space(left, right):
        return left + " " + right
    return left + right


def close_bracket_level(content, level):
    """The lowest level from `level` up whose closing bracket `content` lacks.

    `content` followed by the closing bracket must close exactly at its end,
    so a trailing "]" or "]=" of the content also counts.
    """
    while True:
        closing = "]" + "=" * level + "]"
        if (content + closing).find(closing) == len(content):
            return level
        level += 1


class Generator:
    """Makes chunks of script: lists of (indent level, text) lines.

    A text of None is a blank line; a line whose text starts with "--" is a
    comment that must stay on a line of its own. A text may hold line breaks
    of its own (long brackets, strings continued with \\z or an escaped
    line break).
    """

    def __init__(self, rng, flavour):
        self.r = rng
        self.flavour = flavour
        self.dense = flavour == "dense"
        if self.dense:
            self.names = NAMES_DENSE
            self.fields = FIELDS_DENSE
            self.funcs = FUNCS_DENSE
            self.methods = METHODS_DENSE
            self.binop_weights = BINOP_WEIGHTS_DENSE
        else:
            self.names = NAMES_NORMAL
            self.fields = FIELDS
            self.funcs = FUNCS
            self.methods = METHODS
            self.binop_weights = BINOP_WEIGHTS_NORMAL
        self.binop_cum = []
        acc = 0
        for w in self.binop_weights:
            acc += w
            self.binop_cum.append(acc)
        self.indent_unit = "  "

    # -- small pieces ------------------------------------------------------

    def name(self):
        return self.r.choice(self.names)

    def new_name(self):
        """A name for a new local: now and then with a digit or a prefix."""
        r = self.r
        n = r.choice(self.names)
        x = r.random()
        if x < 0.08:
            n = n + str(r.randint(1, 9))
        elif x < 0.12 and not self.dense:
            n = "_" + n
        return n

    def word(self):
        r = self.r
        if r.random() < 0.025:
            return r.choice(WORDS_INTL)
        return r.choice(WORDS)

    def prose(self, n_words):
        r = self.r
        words = []
        start = True
        for _ in range(n_words):
            w = self.word()
            if start:
                w = w[:1].upper() + w[1:]
                start = False
            x = r.random()
            if x < 0.07:
                w += "."
                start = True
            elif x < 0.12:
                w += ","
            elif x < 0.125:
                w += ":"
            words.append(w)
        return " ".join(words)

    def prose_lines(self, n_lines, width, indent=""):
        """Lines of wrapped prose, each at most about `width` characters."""
        r = self.r
        lines = []
        for _ in range(n_lines):
            x = r.random()
            if x < 0.08:
                lines.append("")
                continue
            if x < 0.14:
                lines.append(indent + r.choice(SNIPPET_LINES))
                continue
            line = [indent]
            length = len(indent)
            limit = r.randint(width // 2, width)
            while length < limit:
                w = self.word()
                line.append(w)
                length += len(w) + 1
            if r.random() < 0.4:
                line[-1] += "."
            lines.append(line[0] + " ".join(line[1:]))
        return lines

    def number(self):
        r = self.r
        x = r.random()
        if self.dense:
            if x < 0.6:
                return str(r.randint(0, 9))
            if x < 0.8:
                return str(r.randint(10, 255))
            if x < 0.9:
                return "0x%X" % r.randint(0, 255)
            return "%d.%d" % (r.randint(0, 9), r.randint(0, 9))
        if x < 0.38:
            return str(r.randint(0, 20))
        if x < 0.52:
            return str(r.randint(21, 1000000))
        if x < 0.62:
            fmt = r.choice(("0x%X", "0x%x", "0x%02X", "0X%04x", "0x%08X"))
            return fmt % r.randint(0, 0x7FFFFFFF)
        if x < 0.63:
            if r.random() < 0.5:
                return "0x%X" % r.randint(0, 0x7FFFFFFFFFFFFFFF)
            return str(r.randint(0, 9223372036854775807))
        if x < 0.88:
            return "%d.%s" % (r.randint(0, 100), str(r.randint(0, 999)).zfill(r.randint(1, 3)))
        if x < 0.92:
            return ".%d" % r.randint(1, 99)
        # A float with an exponent: it needs a point, and takes no sign.
        return "%d.%d%s%d" % (r.randint(1, 9), r.randint(0, 99), r.choice("eE"), r.randint(0, 300))

    def escape(self, quote):
        r = self.r
        x = r.random()
        if x < 0.45:
            return "\\n"
        if x < 0.6:
            return "\\t"
        if x < 0.68:
            return "\\" + quote
        if x < 0.74:
            return "\\\\"
        if x < 0.8:
            return "\\x%02X" % r.randint(0x20, 0xFF)
        if x < 0.86:
            return "\\u{%X}" % r.choice((0x48, 0xE9, 0x2192, 0x65E5, 0x1F600, r.randint(0x20, 0xD7FF)))
        if x < 0.92:
            return "\\%03d" % r.randint(32, 255)
        if x < 0.95:
            return "\\r"
        if x < 0.985:
            # Skip the line break and the indentation of the next line.
            return "\\z\n" + self.indent_unit * r.randint(1, 3)
        return "\\\n"

    def string(self, n_words=None, escapes=0.25, quote=None):
        """A short string literal of `n_words` words of text."""
        r = self.r
        if quote is None:
            quote = '"' if r.random() < 0.75 else "'"
        if n_words is None:
            n_words = r.choice((0, 1, 1, 1, 2, 2, 3, 4, 6))
        parts = [quote]
        for i in range(n_words):
            if i:
                parts.append(" ")
            w = self.word()
            if r.random() < 0.03:
                w = "it's" if quote == '"' else 'say "hi"'
            if r.random() < 0.05:
                w = r.choice(("%s", "%d", "%5.2f", "%q", "[%s]", "{%d}", "(x)"))
            if quote in w:
                w = w.replace(quote, "\\" + quote)
            parts.append(w)
            if r.random() < escapes:
                parts.append(self.escape(quote))
        parts.append(quote)
        return "".join(parts)

    def long_text_literal(self, opener, content, level):
        level = close_bracket_level(content, level)
        eq = "=" * level
        return opener + "[" + eq + "[" + content + "]" + eq + "]"

    def long_string(self, n_lines=None, width=70):
        r = self.r
        if n_lines is None:
            n_lines = r.randint(2, 8)
        body = "\n".join(self.prose_lines(n_lines, width))
        level = r.choice((0, 0, 0, 1, 2))
        return self.long_text_literal("", "\n" + body + "\n", level)

    # -- expressions -------------------------------------------------------

    def sep(self):
        return "," if self.dense else ", "

    def binop(self):
        r = self.r
        x = r.random() * self.binop_cum[-1]
        for i, c in enumerate(self.binop_cum):
            if x < c:
                prio, ops = BINOPS[i]
                return prio, r.choice(ops)
        prio, ops = BINOPS[-1]
        return prio, ops[0]

    def join_op(self, left, op, right):
        if self.dense:
            return cat(cat(left, op), right)
        return left + " " + op + " " + right

    def var(self):
        """A name, a field or an indexed element."""
        r = self.r
        x = r.random()
        n = self.name()
        if x < 0.6:
            return n
        if x < 0.85:
            s = n + "." + r.choice(self.fields)
            if r.random() < 0.2:
                s += "." + r.choice(self.fields)
            return s
        return cat(n + "[", self.expr(1)[0]) + "]"

    def call(self, depth):
        r = self.r
        x = r.random()
        if x < 0.3:
            head = self.var() + ":" + r.choice(self.methods)
        else:
            head = r.choice(self.funcs)
        y = r.random()
        if y < 0.05:
            return head + self.string()
        if y < 0.08:
            return head + self.table(depth - 1)
        n = r.choice((0, 1, 1, 2, 2, 3))
        args = self.sep().join(self.expr(depth - 1)[0] for _ in range(n))
        return head + "(" + args + ")"

    def atom(self, depth):
        r = self.r
        x = r.random()
        if x < 0.36:
            return self.var()
        if x < 0.56:
            return self.number()
        if x < 0.68:
            return self.call(depth)
        if x < 0.8:
            if self.dense:
                return self.string(r.choice((0, 1, 1, 2)), 0.05)
            return self.string()
        if x < 0.86:
            return r.choice(("nil", "true", "false"))
        if x < 0.9 and depth > 0:
            return self.table(depth - 1)
        if x < 0.905:
            return "..."
        if x < 0.92 and depth > 0:
            params = self.sep().join(self.new_name() for _ in range(r.randint(0, 2)))
            body = self.expr(depth - 1)[0]
            return "function(" + params + ") return " + body + " end"
        if x < 0.93 and not self.dense:
            return self.long_string(1) if r.random() < 0.3 else "[[" + self.prose(3) + "]]"
        if x < 0.96:
            return "(" + self.expr(depth - 1)[0] + ")"
        return self.var()

    def expr(self, depth):
        """An expression and the priority of its outermost operator."""
        r = self.r
        if depth <= 0 or r.random() < (0.25 if self.dense else 0.4):
            return self.atom(depth), ATOM_PRIORITY
        if r.random() < 0.12:
            op = r.choice(("-", "not", "#", "~", "-", "not"))
            text, prio = self.expr(depth - 1)
            if prio < UNARY_PRIORITY:
                text = "(" + text + ")"
            if op == "not" and not self.dense:
                return "not " + text, UNARY_PRIORITY
            return cat(op, text), UNARY_PRIORITY
        prio, op = self.binop()
        left, lp = self.expr(depth - 1)
        right, rp = self.expr(depth - 1)
        if prio in RIGHT_ASSOC:
            left_ok, right_ok = lp > prio, rp >= prio
        else:
            left_ok, right_ok = lp >= prio, rp > prio
        if prio == 3:  # comparisons do not chain
            left_ok, right_ok = lp > prio, rp > prio
        if not left_ok:
            left = "(" + left + ")"
        if not right_ok:
            right = "(" + right + ")"
        return self.join_op(left, op, right), prio

    def condition(self):
        r = self.r
        left = self.expr(1)[0]
        op = r.choice(("<", ">", "<=", ">=", "==", "~="))
        c = self.join_op(left, op, self.expr(1)[0])
        if r.random() < 0.3:
            c = self.join_op(c, r.choice(("and", "or")), self.expr(1)[0])
        elif r.random() < 0.1:
            c = "not " + self.var()
        return c

    def table(self, depth):
        r = self.r
        n = r.choice((0, 1, 2, 3, 3, 4, 5))
        items = []
        for _ in range(n):
            x = r.random()
            value = self.expr(max(depth, 0))[0] if depth > 0 else self.atom(0)
            if x < 0.4:
                items.append(value)
            elif x < 0.85:
                items.append(self.join_op(r.choice(self.fields), "=", value))
            else:
                key = cat("[", self.atom(0)) + "]"
                items.append(self.join_op(key, "=", value))
        if not items:
            return "{}"
        sep = self.sep()
        if self.dense and r.random() < 0.2:
            sep = ";"
        body = sep.join(items)
        if self.dense:
            return "{" + body + "}"
        return "{ " + body + " }" if r.random() < 0.5 else "{" + body + "}"

    def expr_list(self, n, depth):
        return self.sep().join(self.expr(depth)[0] for _ in range(n))

    # -- statements --------------------------------------------------------

    def comment_line(self):
        r = self.r
        x = r.random()
        if x < 0.1:
            return "---@param " + self.name() + " " + r.choice(("number", "string", "table", "boolean", "any"))
        if x < 0.15:
            return "---@return " + r.choice(("number", "string", "table|nil", "boolean"))
        if x < 0.2:
            return "-- TODO: " + self.prose(r.randint(3, 9))
        if x < 0.23:
            return "--" + "-" * r.randint(10, 60)
        return "-- " + self.prose(r.randint(2, 14))

    def assign_op(self):
        return "=" if self.dense else " = "

    def simple_statement(self, depth=2):
        """A one-line statement: an assignment or a call."""
        r = self.r
        x = r.random()
        eq = self.assign_op()
        if x < 0.4:
            n = 1 if r.random() < 0.8 else r.randint(2, 3)
            names = self.sep().join(self.new_name() for _ in range(n))
            if r.random() < 0.05:
                return "local " + names
            return "local " + names + eq + self.expr_list(n if r.random() < 0.9 else 1, depth)
        if x < 0.7:
            return self.var() + eq + self.expr(depth)[0]
        if x < 0.75 and not self.dense:
            v = self.var()
            return v + eq + v + " " + r.choice(("+", "-", "..", "*")) + " " + self.expr(1)[0]
        return self.call(depth)

    def statement(self, level, depth, in_loop):
        """One statement as a list of lines; compound ones when depth allows."""
        r = self.r
        x = r.random()
        sp = "" if self.dense else " "
        if depth > 0:
            if x < 0.12:
                return self.if_statement(level, depth, in_loop)
            if x < 0.17:
                v = self.new_name()
                parts = [self.expr(1)[0], self.expr(1)[0]]
                if r.random() < 0.2:
                    parts.append(self.number())
                head = "for " + v + self.assign_op() + self.sep().join(parts) + " do"
                return [(level, head)] + self.block(level + 1, depth - 1, True) + [(level, "end")]
            if x < 0.22:
                if r.random() < 0.5:
                    vars_ = self.new_name() + self.sep() + self.new_name()
                else:
                    vars_ = self.new_name()
                it = r.choice(("pairs", "ipairs")) + "(" + self.var() + ")"
                if r.random() < 0.2:
                    it = self.var() + ":" + r.choice(self.methods) + "()"
                head = "for " + vars_ + " in " + it + " do"
                return [(level, head)] + self.block(level + 1, depth - 1, True) + [(level, "end")]
            if x < 0.25:
                head = "while " + self.condition() + " do"
                return [(level, head)] + self.block(level + 1, depth - 1, True) + [(level, "end")]
            if x < 0.265:
                return ([(level, "repeat")] + self.block(level + 1, depth - 1, True)
                        + [(level, "until " + self.condition())])
            if x < 0.275:
                return [(level, "do")] + self.block(level + 1, depth - 1, in_loop) + [(level, "end")]
            if x < 0.29:
                fname = self.new_name()
                params = self.sep().join(self.new_name() for _ in range(r.randint(0, 3)))
                head = "local function " + fname + "(" + params + ")"
                return [(level, head)] + self.block(level + 1, depth - 1, False, True) + [(level, "end")]
        if 0.29 <= x < 0.35 and not self.dense:
            return [(level, self.comment_line())]
        if 0.35 <= x < 0.36 and in_loop:
            return [(level, "goto continue")]
        stmt = self.simple_statement()
        if not self.dense and r.random() < 0.06:
            stmt += sp + "-- " + self.prose(r.randint(1, 6))
        return [(level, stmt)]

    def if_statement(self, level, depth, in_loop):
        r = self.r
        lines = [(level, "if " + self.condition() + " then")]
        lines += self.block(level + 1, depth - 1, in_loop)
        while r.random() < 0.3:
            lines.append((level, "elseif " + self.condition() + " then"))
            lines += self.block(level + 1, depth - 1, in_loop)
        if r.random() < 0.4:
            lines.append((level, "else"))
            lines += self.block(level + 1, depth - 1, in_loop)
        lines.append((level, "end"))
        return lines

    def block(self, level, depth, in_loop, in_function=False):
        r = self.r
        lines = []
        for _ in range(r.randint(1, 5)):
            lines += self.statement(level, depth, in_loop)
        if in_function and r.random() < 0.6:
            lines.append((level, "return " + self.expr_list(r.choice((1, 1, 1, 2)), 2)))
        elif in_loop and r.random() < 0.1:
            lines.append((level, "break"))
        return lines

    # -- top-level chunks --------------------------------------------------

    def function_chunk(self):
        r = self.r
        lines = []
        if not self.dense and r.random() < 0.6:
            for _ in range(r.randint(1, 3)):
                lines.append((0, self.comment_line()))
        params = [self.new_name() for _ in range(r.randint(0, 4))]
        if r.random() < 0.1:
            params.append("...")
        params = self.sep().join(params)
        x = r.random()
        fname = r.choice(self.funcs).replace(".", "_")
        if x < 0.4:
            head = "local function " + fname + "(" + params + ")"
        elif x < 0.65:
            head = "function M." + fname + "(" + params + ")"
        elif x < 0.9:
            head = "function " + r.choice(("M", "Class", "self", "obj")) + ":" + r.choice(self.methods) + "(" + params + ")"
        else:
            head = "M." + fname + self.assign_op() + "function(" + params + ")"
        lines.append((0, head))
        body = self.block(1, 3 if r.random() < 0.7 else 2, False, True)
        if r.random() < 0.15:
            body += [(1, "::continue::")]
        lines += body
        lines.append((0, "end"))
        return lines

    def table_chunk(self):
        r = self.r
        eq = self.assign_op()
        lines = [(0, "local " + self.new_name() + eq + "{")]
        for _ in range(r.randint(2, 10)):
            x = r.random()
            value = self.expr(2)[0]
            if x < 0.6:
                item = r.choice(self.fields) + eq + value
            elif x < 0.75:
                item = cat("[", self.atom(0)) + "]" + eq + value
            else:
                item = value
            lines.append((1, item + ","))
        lines.append((0, "}"))
        return lines

    def header_chunk(self):
        r = self.r
        eq = self.assign_op()
        lines = []
        for _ in range(r.randint(1, 4)):
            mod = r.choice(("json", "util", "lpeg", "socket", "game.world", "core.log"))
            x = r.random()
            if x < 0.5:
                q = r.choice(("'", '"'))
                lines.append((0, "local " + mod.split(".")[-1] + eq + "require(" + q + mod + q + ")"))
            elif x < 0.7:
                lines.append((0, "local " + mod.split(".")[-1] + eq + 'require "' + mod + '"'))
            else:
                lines.append((0, "local M" + eq + "{}"))
        return lines

    def long_comment_chunk(self, n_lines, width):
        r = self.r
        x = r.random()
        if x < 0.2:
            # Code put aside in a comment.
            code = [self.indent_unit * lvl + t for lvl, t in self.function_chunk() if t is not None]
            content = "\n" + "\n".join(code) + "\n"
        elif x < 0.3:
            content = " " + self.prose(r.randint(3, 12)) + " "
        else:
            content = "\n" + "\n".join(self.prose_lines(n_lines, width, r.choice(("", "  ", "\t")))) + "\n"
        level = r.choice((0, 0, 0, 1, 2, 3))
        return [(0, self.long_text_literal("--", content, level))]

    def long_string_chunk(self, n_lines, width):
        r = self.r
        eq = self.assign_op()
        content = "\n" + "\n".join(self.prose_lines(n_lines, width)) + "\n"
        level = r.choice((0, 0, 1, 2, 4))
        lhs = "local " + self.new_name() if r.random() < 0.7 else self.var()
        return [(0, lhs + eq + self.long_text_literal("", content, level))]

    def quoted_text_chunk(self):
        """Long quoted strings: messages, help texts, templates."""
        r = self.r
        eq = self.assign_op()
        lines = [(0, "local " + self.new_name() + eq + "{")]
        for _ in range(r.randint(2, 8)):
            s = self.string(r.randint(12, 60), 0.02)
            if r.random() < 0.5:
                lines.append((1, r.choice(self.fields) + eq + s + ","))
            else:
                lines.append((1, s + ","))
        lines.append((0, "}"))
        if r.random() < 0.5:
            lines.append((0, r.choice(self.funcs) + "(" + self.string(r.randint(20, 50), 0.03) + ")"))
        return lines

    def comment_block_chunk(self):
        r = self.r
        lines = []
        for _ in range(r.randint(3, 15)):
            if r.random() < 0.1:
                lines.append((0, "--"))
            else:
                lines.append((0, "-- " + self.prose(r.randint(10, 35))))
        return lines

    def chunk(self):
        """One top-level piece of script, as lines."""
        r = self.r
        self.indent_unit = r.choice(("  ", "    ", "\t", "    ", "  "))
        x = r.random()
        if self.flavour == "longtext":
            if x < 0.3:
                lines = self.long_comment_chunk(r.randint(5, 40), r.randint(60, 110))
            elif x < 0.5:
                lines = self.long_string_chunk(r.randint(5, 40), r.randint(60, 110))
            elif x < 0.68:
                lines = self.comment_block_chunk()
            elif x < 0.85:
                lines = self.quoted_text_chunk()
            else:
                lines = self.function_chunk()
        elif self.dense:
            if x < 0.7:
                lines = self.function_chunk()
            elif x < 0.85:
                lines = self.table_chunk()
            elif x < 0.97:
                lines = [(0, self.simple_statement(3)) for _ in range(r.randint(2, 10))]
            else:
                lines = [(0, "-- " + self.prose(r.randint(2, 8)))]
        else:
            if x < 0.55:
                lines = self.function_chunk()
            elif x < 0.68:
                lines = self.table_chunk()
            elif x < 0.85:
                lines = [(0, self.simple_statement()) for _ in range(r.randint(1, 6))]
            elif x < 0.88:
                lines = self.header_chunk()
            elif x < 0.92:
                lines = self.long_comment_chunk(r.randint(2, 8), 72)
            elif x < 0.95:
                lines = self.long_string_chunk(r.randint(2, 6), 60)
            else:
                lines = self.comment_block_chunk()
        if not self.dense:
            lines.append((0, None))
        return lines

    def filler_line(self):
        """A short top-level line, to come close to the requested size."""
        if self.flavour == "longtext":
            return "-- " + self.prose(self.r.randint(3, 12))
        return self.simple_statement(1)

    # -- layout ------------------------------------------------------------

    def render(self, lines):
        """The text of `lines`, each ended by a line feed."""
        if not self.dense:
            unit = self.indent_unit
            out = []
            for level, text in lines:
                if text is None:
                    out.append("\n")
                else:
                    out.append(unit * level + text + "\n")
            return "".join(out)
        # Dense: statements run on in long lines; comments stay alone.
        r = self.r
        out = []
        cur = ""
        width = r.randint(200, 2000)
        for _level, text in lines:
            if text is None:
                continue
            if text.startswith("--"):
                if cur:
                    out.append(cur + "\n")
                    cur = ""
                out.append(text + "\n")
                continue
            if not cur:
                cur = text
            else:
                cur += (";" if r.random() < 0.1 else " ") + text
            # Only the part after the last line break counts.
            tail = len(cur) - cur.rfind("\n") - 1
            if tail >= width:
                out.append(cur + "\n")
                cur = ""
                width = r.randint(200, 2000)
        if cur:
            out.append(cur + "\n")
        return "".join(out)


def generate(out, size_bytes, seed, flavour, crlf):
    """Writes about `size_bytes` bytes of script to the binary stream `out`."""
    rng = random.Random(seed)
    gen = Generator(rng, flavour)
    total = 0
    misses = 0
    pending = []
    pending_size = 0

    def encode(text):
        if crlf:
            text = text.replace("\n", "\r\n")
        return text.encode("utf-8")

    # Whole chunks while they fit; after a few that do not, short lines.
    while misses < 8:
        data = encode(gen.render(gen.chunk()))
        if total + len(data) > size_bytes:
            misses += 1
            continue
        pending.append(data)
        pending_size += len(data)
        total += len(data)
        if pending_size > 1 << 20:
            out.write(b"".join(pending))
            pending = []
            pending_size = 0
    misses = 0
    while misses < 8:
        data = encode(gen.filler_line() + "\n")
        if total + len(data) > size_bytes:
            misses += 1
            continue
        pending.append(data)
        total += len(data)
    out.write(b"".join(pending))
    return total


def main(argv=None):
    parser = argparse.ArgumentParser(
        description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--size-mb", type=float, required=True,
                        help="size of the output in MiB (0.01 gives about 10 KB)")
    parser.add_argument("--seed", type=int, required=True,
                        help="seed of the random choices; the same arguments give the same bytes")
    parser.add_argument("--flavour", choices=("normal", "dense", "longtext"), default="normal",
                        help="kind of text (default: normal)")
    parser.add_argument("--crlf", action="store_true",
                        help="end lines with CR LF instead of LF, also inside long strings and comments")
    parser.add_argument("-o", "--output", required=True, metavar="FILE",
                        help="file to write ('-' for standard output)")
    args = parser.parse_args(argv)
    if not args.size_mb > 0:
        parser.error("--size-mb must be positive")
    size_bytes = int(args.size_mb * 1024 * 1024)
    if args.output == "-":
        generate(sys.stdout.buffer, size_bytes, args.seed, args.flavour, args.crlf)
        sys.stdout.buffer.flush()
    else:
        with open(args.output, "wb") as out:
            generate(out, size_bytes, args.seed, args.flavour, args.crlf)
    return 0


if __name__ == "__main__":
    sys.exit(main())
