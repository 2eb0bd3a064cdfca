#include "shapes/window_trials.h"

#include "board/trial.h"
#include "board/board.h"
#include "links/life_value.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// A board point of the window.
struct Pt {
  int x, y;
};

// Whether the point lies on the board (an off-board cell shows none).
bool on_board(Pt p) { return p.x >= 1 && p.x <= 19 && p.y >= 1 && p.y <= 19; }

// The point of cell (r, c).
Pt cell_point(const ShapeWindow& w, int r, int c) { return {w.x[10 * r + c], w.y[10 * r + c]}; }

// Reads the chain on p with colour first to move; true when it is captured.
bool read_captured(GoEngine& e, int d, int colour) {
  mark_related_dols(e, d);
  search_dol(e, d, colour, 1, 0);
  return e.search_result == -7;
}

// The exchange of answer_capture_test on board points.
bool answer_capture(GoEngine& e, Pt p1, Pt p2, Pt p3, int c) {
  if (!on_board(p1) || !on_board(p2) || !on_board(p3)) return false;
  if (e.pan[p1.x][p1.y] != 0 || e.pan[p2.x][p2.y] != 0) return false;
  fmake_do_twin(e, p1.x, p1.y, 1, c, 29);
  bool captured = false;
  const bool answered = !is_illegal_point(e, p2.x, p2.y, -c);
  if (answered) {
    fmake_do_twin(e, p2.x, p2.y, 1, -c, 30);
    if (e.pan[p3.x][p3.y] == 0) {
      captured = true;
    } else {
      const int d = e.dol_pan[p3.x][p3.y];
      mark_related_dols(e, d);
      search_dol_ex(e, d, c, 1, 0);
      captured = e.search_result == -7;
    }
    recover(e, p2.x, p2.y, 30);
  }
  recover(e, p1.x, p1.y, 29);
  return answered && captured;
}

// The exchange of cut_capture_test on board points; d3 is the chain read
// (0: the chain on p3 after the exchange).
bool cut_capture(GoEngine& e, Pt p1, Pt p2, Pt p3, int c, int d3) {
  if (!on_board(p1) || !on_board(p2) || !on_board(p3)) return false;
  fmake_do(e, p1.x, p1.y, 1, c, 28);
  bool captured = false;
  const bool answered = !is_illegal_point(e, p2.x, p2.y, -c);
  if (answered) {
    fmake_do(e, p2.x, p2.y, 1, -c, 29);
    if (e.pan[p3.x][p3.y] == 0) {
      captured = true;
    } else {
      const int d = d3 != 0 ? d3 : e.dol_pan[p3.x][p3.y];
      const int n = e.dol_face[d];
      const bool weak = e.dol_status[d] >= 3 && (n <= 3 || (n == 4 && e.dol_ptr(d)->safety < 0.85f));
      captured = weak && read_captured(e, d, c);
    }
    recover(e, p2.x, p2.y, 29);
  }
  recover(e, p1.x, p1.y, 28);
  return answered && captured;
}

}  // namespace

// Whether c captures on p3 after the exchange p1 (c), p2 (the opponent).
bool answer_capture_test(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3, int c3,
                         int c) {
  return answer_capture(e, cell_point(w, r1, c1), cell_point(w, r2, c2), cell_point(w, r3, c3), c);
}

// How well the opponent's answer on p2 lives after the exchange (1.0 when it captures).
float trial_pair_escape_value(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3,
                              int c3, int c) {
  const Pt p1 = cell_point(w, r1, c1);
  const Pt p2 = cell_point(w, r2, c2);
  const Pt p3 = cell_point(w, r3, c3);
  if (!on_board(p1) || !on_board(p2) || !on_board(p3)) return 0.0f;
  if (e.pan[p1.x][p1.y] != 0 || e.pan[p2.x][p2.y] != 0 || e.pan[p3.x][p3.y] != 0) return 0.0f;
  fmake_do_twin(e, p1.x, p1.y, 1, c, 28);
  float a = 0.0f;
  bool answered = !is_illegal_point(e, p2.x, p2.y, -c);
  if (answered) {
    fmake_do_twin(e, p2.x, p2.y, 1, -c, 29);
    if (e.pan[p1.x][p1.y] == 0) {
      recover(e, p2.x, p2.y, 29);
      recover(e, p1.x, p1.y, 28);
      return 1.0f;
    }
    const bool captured = read_captured(e, e.dol_pan[p1.x][p1.y], -c);
    if (is_illegal_point(e, p3.x, p3.y, c)) {
      a = 1.0f;
    } else if (captured) {
      fmake_do_twin(e, p3.x, p3.y, 1, c, 30);
      // An answering stone that the last stone took lives not at all.
      a = e.pan[p2.x][p2.y] != 0 ? dol_life_value(e, e.dol_pan[p2.x][p2.y]) : 0.0f;
      recover(e, p3.x, p3.y, 30);
    }
    recover(e, p2.x, p2.y, 29);
  }
  recover(e, p1.x, p1.y, 28);
  if (!answered) return 0.0f;
  if (a > 0.95f) return 1.0f;
  if (a <= 0.75f) return 0.0f;
  return 5.0f * (a - 0.75f);
}

// Whether c captures the chain on p3 after the exchange p1, p2.
bool cut_capture_test(GoEngine& e, int x1, int y1, int x2, int y2, int x3, int y3, int c) {
  return cut_capture(e, {x1, y1}, {x2, y2}, {x3, y3}, c, 0);
}

// The same on window cells, reading the chain that stood on p3 before the exchange.
bool cut_capture_test_window(GoEngine& e, const ShapeWindow& w, int r1, int c1, int r2, int c2, int r3, int c3,
                             int c) {
  const Pt p3 = cell_point(w, r3, c3);
  const int d3 = on_board(p3) ? e.dol_pan[p3.x][p3.y] : 0;
  return cut_capture(e, cell_point(w, r1, c1), cell_point(w, r2, c2), p3, c, d3);
}

}  // namespace tavik
