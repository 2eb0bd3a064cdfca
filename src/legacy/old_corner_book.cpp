// The corner sequence book: answers for the corner sequence in progress.
#include "legacy/old_corner_book.h"

#include "legacy/old_engine.h"

namespace tavik {

namespace {

// Answer lists hold entries 1..79.
constexpr int kBookAnswerCap = 80;

bool point_holds(const CornerBoard board, const OldBookPoint& p) { return board[p.x][p.y] == p.colour; }

// True when every test holds and, when alternatives are listed, one of them does.
bool row_matches(const OldBookEntry& r, const CornerBoard board) {
  for (const OldBookPoint& t : r.tests)
    if (t.x != 0 && !point_holds(board, t)) return false;
  bool any_alternative = false, one_holds = false;
  for (const OldBookPoint& a : r.alternatives)
    if (a.x != 0) {
      any_alternative = true;
      one_holds = one_holds || point_holds(board, a);
    }
  return !any_alternative || one_holds;
}

}  // namespace

// Lists the book's answers for the corner sequence in progress on board.
void corner_book(GoEngine& e, int xs[], int ys[], int values[], const CornerBoard board) {
  e.pattern_count = 0;
  const int step = e.move_number - e.sequence_start_move;
  const OldBookEntry* rows = corner_book_rows();
  for (int i = 0; i < corner_book_row_count(); ++i) {
    const OldBookEntry& r = rows[i];
    if (r.key != e.sequence_id || r.step != step || !row_matches(r, board)) continue;
    if (e.pattern_count + 1 >= kBookAnswerCap) break;
    const int k = ++e.pattern_count;
    values[k] = r.value;
    xs[k] = r.x;
    ys[k] = r.y;
  }
}

// Writes the book's answers for the current board into map.
void corner_book_map(GoEngine& e, MoveMap map) {
  CornerBoard board = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      board[x][y] = e.pan[x][y];
      e.oriented_force[x][y] = e.force_map[x][y];
    }
  int xs[kBookAnswerCap] = {}, ys[kBookAnswerCap] = {}, values[kBookAnswerCap] = {};
  corner_book(e, xs, ys, values, board);
  for (int i = 1; i <= e.pattern_count; ++i) map[xs[i]][ys[i]] = values[i];
}

}  // namespace tavik
