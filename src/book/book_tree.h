// The form every opening-book tree is written in, and the one reader that runs it.
//
// A tree is a table of rows in the order the tree is read. A root row opens one
// alternative of the tree's root chain: only the first root whose tests hold is
// read, up to the next root row. Below it, every entry row names the stones of a
// whole position (own or opponent stone on a point, or on one of a group of
// points; an absence test asks that none of the points holds that colour) and
// the book moves it appends when all its tests hold. An entry marked else is
// read only when the entry before it in its chain did not fire. A skip row
// whose test fails passes over the rows of the block that follows it; a stop row
// whose test fails ends the call, keeping what was appended.
//
// Rows are written in the book's own notation and turned into tables when the
// program is compiled:
//   "root opponent (4,4)"
//   "opponent (4,4); own (16,16); opponent one of (16,3) (16,4) -> (4,16) (3,16)"
//   "else opponent (4,3) -> (16,16) (4,16)"
//   "skip 12 unless opponent one of (17,5) (16,5)"
//   "stop unless opponent one of (15,3) (15,4)"
//   "no opponent (4,4); own (16,16) -> (4,16)"
// A move written "dropped (a,b)" stands in the row as the book wrote it but is
// never appended (a point off the board, say).
#pragma once

#include <cstdint>
#include <string_view>

#include "board/engine.h"

namespace tavik {

// A copy of the whole board under one symmetry, cell 20x+y, x and y from 1 to 19.
using CornerBoard = int[20][20];

// Slots of a per-call book move list: 1-based, so 79 entries fit.
inline constexpr int kBookListSlots = 80;
// Slots of the driver's collected list: 1-based, so 360 entries fit.
inline constexpr int kBookCollectedSlots = 361;

// Most cells of one grouped test, tests of one row and moves of one entry.
inline constexpr int kBookTermCells = 12;
inline constexpr int kBookRowTerms = 8;
inline constexpr int kBookRowMoves = 4;

// One test: own (colour +1) or opponent (-1) stone on one of the cells; an
// absence test holds when none of them holds that colour.
struct BookTerm {
  std::int8_t colour = 0;
  bool absent = false;
  std::uint8_t count = 0;
  std::uint8_t x[kBookTermCells] = {};
  std::uint8_t y[kBookTermCells] = {};
};

enum class BookRowKind : std::uint8_t { Root, Entry, Skip, Stop };
// Where a row comes from: written out in the book, or authored inside its frame.
enum class BookOrigin : std::uint8_t { Written, Authored };

struct BookMove {
  std::int8_t x = 0;
  std::int8_t y = 0;
  bool dropped = false;
};

struct BookRow {
  BookRowKind kind = BookRowKind::Entry;
  BookOrigin origin = BookOrigin::Written;
  bool else_ = false;
  std::uint8_t term_count = 0;
  std::uint8_t move_count = 0;
  std::uint16_t skip = 0;  // rows a failed skip test passes over
  BookTerm terms[kBookRowTerms] = {};
  BookMove moves[kBookRowMoves] = {};
};

// A tree: its rows in reading order.
struct BookTree {
  const BookRow* rows;
  int count;
};

namespace book_text {

// Stops the compilation at a row the notation does not allow.
inline void bad_row(const char*) {}

// The text of a row and the place reached in it.
struct Cursor {
  const char* s;
  std::size_t n;
  std::size_t i;
};

// Whether the text at the cursor begins with the word w; steps over it when it does.
template <std::size_t N>
constexpr bool starts(Cursor& c, const char (&w)[N]) {
  constexpr std::size_t len = N - 1;
  if (c.n - c.i < len) return false;
  for (std::size_t k = 0; k < len; ++k)
    if (c.s[c.i + k] != w[k]) return false;
  c.i += len;
  return true;
}

// Steps over blanks.
constexpr void blanks(Cursor& c) {
  while (c.i < c.n && c.s[c.i] == ' ') ++c.i;
}

// Reads a line number; '?' stands for a line the book leaves unknown (read as 0).
constexpr int number(Cursor& c) {
  int v = 0;
  bool any = false;
  if (c.i < c.n && c.s[c.i] == '?') {
    ++c.i;
    return 0;
  }
  while (c.i < c.n && c.s[c.i] >= '0' && c.s[c.i] <= '9') {
    v = v * 10 + (c.s[c.i] - '0');
    ++c.i;
    any = true;
  }
  if (!any) bad_row("number expected");
  return v;
}

// Reads "(a,b)" at the cursor.
constexpr bool point(Cursor& c, int& a, int& b) {
  blanks(c);
  if (c.i >= c.n || c.s[c.i] != '(') return false;
  ++c.i;
  a = number(c);
  if (!starts(c, ",")) bad_row("comma expected");
  b = number(c);
  if (!starts(c, ")")) bad_row("bracket expected");
  return true;
}

// Reads one test: [no] own|opponent [one of] (a,b) ...
constexpr void term(Cursor& c, BookTerm& t) {
  blanks(c);
  if (starts(c, "no ")) t.absent = true;
  if (starts(c, "own")) t.colour = 1;
  else if (starts(c, "opponent")) t.colour = -1;
  else bad_row("own or opponent expected");
  blanks(c);
  const bool group = starts(c, "one of");
  int a = 0;
  int b = 0;
  while (point(c, a, b)) {
    if (t.count >= kBookTermCells) bad_row("group too large");
    if (a < 1 || a > 19 || b < 1 || b > 19) bad_row("tested cell off the board");
    t.x[t.count] = static_cast<std::uint8_t>(a);
    t.y[t.count] = static_cast<std::uint8_t>(b);
    ++t.count;
    if (!group) break;
  }
  if (t.count == 0 || (group && t.count < 2)) bad_row("cells expected");
}

// Reads a row in the book's notation.
constexpr BookRow row(std::string_view text, BookOrigin origin) {
  BookRow r;
  r.origin = origin;
  Cursor c{text.data(), text.size(), 0};
  if (starts(c, "root ")) {
    r.kind = BookRowKind::Root;
  } else if (starts(c, "skip ")) {
    r.kind = BookRowKind::Skip;
    r.skip = static_cast<std::uint16_t>(number(c));
    if (!starts(c, " unless ")) bad_row("skip N unless expected");
  } else if (starts(c, "stop unless ")) {
    r.kind = BookRowKind::Stop;
  } else if (starts(c, "else ")) {
    r.else_ = true;
  }
  for (;;) {
    if (r.term_count >= kBookRowTerms) bad_row("too many tests");
    term(c, r.terms[r.term_count++]);
    blanks(c);
    if (!starts(c, ";")) break;
  }
  blanks(c);
  if (r.kind == BookRowKind::Entry) {
    if (!starts(c, "->")) bad_row("moves expected");
    for (;;) {
      blanks(c);
      if (c.i >= c.n) break;
      BookMove m;
      if (starts(c, "dropped")) m.dropped = true;
      int a = 0;
      int b = 0;
      if (!point(c, a, b)) bad_row("move expected");
      if (a < 1 || a > 19 || b < 1 || b > 19) m.dropped = true;
      m.x = static_cast<std::int8_t>(a > 99 ? 99 : a);
      m.y = static_cast<std::int8_t>(b > 99 ? 99 : b);
      if (r.move_count >= kBookRowMoves) bad_row("too many moves");
      r.moves[r.move_count++] = m;
    }
    if (r.move_count == 0) bad_row("moves expected");
  }
  if (c.i != c.n) bad_row("text after the row");
  return r;
}

}  // namespace book_text

// A row written out in the book.
consteval BookRow W(std::string_view s) { return book_text::row(s, BookOrigin::Written); }
// A row authored inside the book's frame.
consteval BookRow A(std::string_view s) { return book_text::row(s, BookOrigin::Authored); }

// Whether the test holds on the board for the engine's colour own.
bool book_term_holds(const BookTerm& t, const CornerBoard b, int own);

// Whether every test of the row holds.
inline bool book_row_holds(const BookRow& r, const CornerBoard b, int own) {
  for (int k = 0; k < r.term_count; ++k)
    if (!book_term_holds(r.terms[k], b, own)) return false;
  return true;
}

// Reads the tree for the engine's colour own and calls met(row) for every entry
// that the reading reaches and whose tests hold, in reading order: the first
// root alternative that holds, its skip tests and early stops, its else chains.
template <class Met>
void read_book_tree(const BookTree& tree, const CornerBoard b, int own, Met&& met) {
  int i = 0;
  while (i < tree.count && !(tree.rows[i].kind == BookRowKind::Root && book_row_holds(tree.rows[i], b, own))) ++i;
  if (i == tree.count) return;
  bool chain_fired = false;
  for (++i; i < tree.count; ++i) {
    const BookRow& r = tree.rows[i];
    switch (r.kind) {
      case BookRowKind::Root:
        return;
      case BookRowKind::Skip:
        if (!book_row_holds(r, b, own)) i += r.skip;
        break;
      case BookRowKind::Stop:
        if (!book_row_holds(r, b, own)) return;
        break;
      case BookRowKind::Entry:
        if (r.else_ && chain_fired) break;
        chain_fired = book_row_holds(r, b, own);
        if (chain_fired) met(r);
        break;
    }
  }
}

// Reads the tree on the board for the engine's colour (cur_side) and appends its
// book moves to the lists at pattern_count; a full list takes no more moves.
void run_book_tree(GoEngine& e, int xs[], int ys[], const CornerBoard b, const BookTree& tree);

}  // namespace tavik
