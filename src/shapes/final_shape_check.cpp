// The final shape check of the top candidates and the cell reads and actions
// that its rules share.
#include <algorithm>

#include "api/game.h"
#include "board/points.h"
#include "board/trace.h"
#include "choice/reader_state.h"
#include "shapes/final_shape.h"

namespace tavik {

int final_factor_slot(int k) { return std::clamp(k, 0, kFinalShapeFactors); }

// Whether the cell's point is among the chain's killing moves.
bool FinalCells::in_kill(int d, int a, int b) const { return on(a, b) && in_kill_list(e, d, X(a, b), Y(a, b)); }

// Whether the cell's point is among the chain's saving moves.
bool FinalCells::in_save(int d, int a, int b) const { return on(a, b) && in_save_list(e, d, X(a, b), Y(a, b)); }

// Whether the candidate's point lies within n lines of an edge.
bool FinalCells::within_line(int n) const {
  const int x = X(0, 0), y = Y(0, 0);
  return x <= n || x >= 20 - n || y <= n || y >= 20 - n;
}

// Moves the candidate to the cell's point when the board takes a stone there.
void FinalCells::move_to(int a, int b) const {
  if (on(a, b)) move_to_point(X(a, b), Y(a, b));
}

// Moves the candidate to (x,y) when the board takes a stone there.
void FinalCells::move_to_point(int x, int y) const {
  if (!on_board(x, y) || stone_refusal(e, x, y, c) != kStatusOk) return;
  xs[k] = x;
  ys[k] = y;
}

// Lowers the candidate's factor to f.
void FinalCells::cap_at(float f) const {
  if (weight() > f) weight() = f;
}

// Scales the candidate's value by f.
void FinalCells::value_x(float f) const { values[k] = static_cast<int>(static_cast<float>(values[k]) * f); }

// The top candidates by level: four at levels 4 and 5, two at 2 and 3, one at 1.
bool FinalCells::gate() const {
  const int top = e.level >= 4 ? 4 : e.level >= 2 ? 2 : 1;
  return k <= top;
}

// The rule's label and fifteen zero arguments for the trace of the best candidate.
void FinalCells::trace(const char* label) const {
  if (k == 1) debug_trace(label, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
}

// The ten final rules in their fixed order, for a window centred on the board.
void final_shape_rules(GoEngine& e, int colour, const ShapeWindow& w, int xs[], int ys[], int values[],
                       int k) {
  const int centre = FinalCells::cell(0, 0);
  if (!on_board(w.x[centre], w.y[centre]) || w.pan[centre] == kOffBoard) return;
  final_shape_1(e, colour, w, xs, ys, values, k);
  final_shape_2(e, colour, w, xs, ys, values, k);
  final_shape_3(e, colour, w, xs, ys, values, k);
  final_shape_4(e, colour, w, xs, ys, values, k);
  final_shape_5(e, colour, w, xs, ys, values, k);
  final_shape_6(e, colour, w, xs, ys, values, k);
  final_shape_7(e, colour, w, xs, ys, values, k);
  final_shape_8(e, colour, w, xs, ys, values, k);
  final_shape_9(e, colour, w, xs, ys, values, k);
  final_shape_10(e, colour, w, xs, ys, values, k);
}

// Resets the factors, runs the rules around each listed candidate and applies the factors.
void final_shape_check(GoEngine& e, int colour, MoveMap mal_life, int xs[], int ys[], int values[]) {
  for (int k = 1; k <= kFinalShapeFactors; ++k) e.final_shape_weight[k] = 1.0f;
  const int count = std::min(e.candidate_count, kFinalShapeListEntries);
  const bool colour_ok = colour == 1 || colour == -1;
  StrengthPlanes sp;
  if (colour_ok && count >= 1) build_strength_planes(e, colour, kStrengthFinal, sp);
  for (int k = 1; k <= count; ++k) {
    const int x = xs[k];
    const int y = ys[k];
    if (!on_board(x, y)) continue;
    // A candidate carried mainly by the life of a group keeps its shape.
    const int m = mal_life[x][y];
    if (m > 1300 && static_cast<float>(m) > 0.65f * static_cast<float>(values[k])) continue;
    if (e.point_mark[x][y] == 6) continue;
    if (!colour_ok) continue;
    final_shape_window(e, colour, x, y, sp, xs, ys, values, k);
  }
  for (int k = 1; k <= count; ++k)
    values[k] = static_cast<int>(static_cast<float>(values[k]) * e.final_shape_weight[final_factor_slot(k)]);
}

}  // namespace tavik
