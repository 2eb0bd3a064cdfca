// The reading and the score shared by the cut and the cut defence of two
// chains on either side of the centre, answered on 54.
#include <algorithm>

#include "board/board.h"
#include "board/queries.h"
#include "board/trial.h"
#include "shapes/cut_notation.h"
#include "tactics/chase.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// Whether colour m, moving first, captures chain d (search_dol_ex with ex).
bool captured_by(GoEngine& e, int d, int m, bool ex) {
  if (!CutNotation::real(d)) return false;
  mark_related_dols(e, d);
  if (ex)
    search_dol_ex(e, d, m, 1, 0);
  else
    search_dol(e, d, m, 1, 0);
  return e.search_result == -7;
}

// m plays the side cell s; when that captures dA, the opponent answers on the
// far cell (when it is empty) and the cut works when dB falls then.
bool side_stone_read(const CutNotation& n, int m, int s, int far, int dA, int dB) {
  GoEngine& e = n.e;
  const bool played = fmake_do(e, n.X(s), n.Y(s), 1, m, 29);
  bool works = false;
  if (captured_by(e, dA, m, false)) {
    const bool answered = n.on(far) && e.pan[n.X(far)][n.Y(far)] == 0 && fmake_do(e, n.X(far), n.Y(far), 1, -m, 30);
    works = captured_by(e, dB, m, true);
    if (answered) recover(e, n.X(far), n.Y(far), 30);
  }
  if (played) recover(e, n.X(s), n.Y(s), 29);
  return works;
}

}  // namespace

// Reads the cut of the chains on 65 and 45 by m at the centre, answered on 54.
CutRead read_cut_exchange(const CutNotation& n, int m, bool last_try) {
  GoEngine& e = n.e;
  const int cx = n.X(55), cy = n.Y(55), ax = n.X(54), ay = n.Y(54);
  const bool cut = fmake_do(e, cx, cy, 1, m, 27);
  const bool answer = fmake_do(e, ax, ay, 1, -m, 28);
  if (answer && e.dol_stones[e.dol_pan[ax][ay]] == 1) e.dol_value2[e.dol_pan[ax][ay]] = 10.0f;
  CutRead r{false, 100.0f * std::min(n.V2(65), n.V2(45))};
  r.works = can_chase_capture(e, cx, cy, m);
  bool tried = false;
  if (!r.works && n.P(64) == 0 && n.P(44) == 0 && !is_hogu_edge(e, -m, n.X(64), n.Y(64)) &&
      !is_hogu_edge(e, -m, n.X(44), n.Y(44))) {
    tried = true;
    r.works = side_stone_read(n, m, 64, 74, n.D(65), n.D(45)) || side_stone_read(n, m, 44, 34, n.D(45), n.D(65));
  }
  if (!r.works && !tried && last_try) {
    const int d = e.dol_pan[n.X(65)][n.Y(65)];
    r.works = CutNotation::real(d) && e.dol_face[d] < 3 && n.S(65) < 0.9f && captured_by(e, n.D(65), m, false);
  }
  if (answer) recover(e, ax, ay, 28);
  if (cut) recover(e, cx, cy, 27);
  return r;
}

// The score of an unread cut of the chains on 65 and 45 by m.
int cut_score(const CutNotation& n, int m, int scale, bool* ended) {
  GoEngine& e = n.e;
  *ended = false;
  const auto cls = [&](int c) { return -m == n.o ? n.OC(c) : n.EC(c); };  // class of the cut side
  const auto cnt4 = [&](int c) { return m == n.o ? n.O4(c) : n.E4(c); };  // the cutter's strong stones
  int k = cls(64) >= 1 && cls(44) >= 1 ? 10 * scale : 0;
  if (n.L(56) < 4 && n.T(54, 55, 56, -m)) {
    k += 3 * scale;
  } else if (n.H(56) < 5) {
    if (n.S(56) < 0.8f)
      k += 2 * scale;
    else if (n.S(56) < 0.86f)
      k += scale;
  }
  for (const int side : {64, 44}) {
    const int chain = side == 64 ? 65 : 45;
    if (cls(side) >= 1) {
      k += 3 * scale;
      continue;
    }
    if (n.L(chain) >= 5)
      k += 2 * scale;
    else if (n.L(chain) == 4)
      k += scale == 1 ? 1 : (n.N(chain) == 1 && n.S(chain) < 0.93f ? 1 : 2);
    if (cnt4(side) < 1) continue;
    e.found_count = 0;
    side_dol_diag(e, m, n.X(side), n.Y(side));
    if (e.found_count == 0) continue;
    float s = e.dol_ptr(e.found_list[1])->safety;
    if (n.P(side) == m) s += 0.1f;
    if (s > 0.9f)
      k -= 4 * scale;
    else if (s > 0.85f)
      k -= 3 * scale;
    else if (s > 0.8f)
      k -= 2 * scale;
    if (s > 0.8f && n.T(55, 54, chain, m)) {
      n.CV(55, n.D(65), n.D(45), 1.0f);
      *ended = true;
      return k;
    }
  }
  return k;
}

}  // namespace tavik
