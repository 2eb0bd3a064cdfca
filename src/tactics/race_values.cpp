#include "tactics/race_values.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "shapes/cut_followup.h"
#include "tactics/hogu_face.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// The safety of the chain's group.
float group_saf(const GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d])->saf; }

// Raises map[x][y] to trunc(v) when v is above it.
void raise_to(MoveMap map, int x, int y, float v) {
  if (v > static_cast<float>(map[x][y])) map[x][y] = static_cast<int>(v);
}

// Whether the weak chain d of colour a may race: its enemy neighbours are firm
// and hold no other weak own chain in atari. Fills the race list R (count in
// entry 0) and returns the race sum.
int race_list(GoEngine& e, int d, int R[], bool* skip) {
  int E[kRaceEnemyCap];
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  E[0] = e.found_count < kRaceEnemyCap - 1 ? e.found_count : kRaceEnemyCap - 1;
  for (int i = 1; i <= E[0]; ++i) E[i] = e.found_list[i];
  *skip = false;
  R[0] = 0;
  int sum = 0;
  for (int i = 1; i <= E[0]; ++i) {
    const int en = E[i];
    if (e.dol_status[en] <= 2 || group_saf(e, en) < 0.35f) *skip = true;
    const int k = e.dol_dansu[en][0];
    int b = 0;
    if (e.dol_face[d] == 2) {
      if (k >= 2) *skip = true;
      else if (k == 1) b = e.dol_dansu[en][1];
    } else if (e.dol_face[d] == 1) {
      if (k >= 3) *skip = true;
      else if (k == 2) b = e.dol_dansu[en][1] == d ? e.dol_dansu[en][2] : e.dol_dansu[en][1];
    }
    if (b != 0 && !is_pe_stone(e, b) && group_saf(e, b) >= 0.1f) *skip = true;
    const int libs = e.dol_face[en];
    if (libs >= 2 && libs <= 4 && R[0] < kRaceListCap - 1) {
      R[++R[0]] = en;
      sum += 5 - libs;
    }
  }
  return sum;
}

// Swaps R[i] and R[j] when R[i] has more liberties.
void order_pair(const GoEngine& e, int R[], int i, int j) {
  if (e.dol_face[R[i]] > e.dol_face[R[j]]) {
    const int t = R[i];
    R[i] = R[j];
    R[j] = t;
  }
}

// Whether (x,y) lies next to a stone of chain d.
bool touches_dol(const GoEngine& e, int x, int y, int d) {
  bool touch = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.dol_pan[nx][ny] == d) touch = true;
  });
  return touch;
}

// The liberty where enemy chain e1 extends best against chain d; *x = 0 when it has none.
void best_extension(GoEngine& e, int e1, int d, int* bx, int* by) {
  int qx[kPointListCap], qy[kPointListCap];
  const int n = find_dol_free_side_point(e, e1, 101);
  for (int i = 1; i <= n; ++i) {
    qx[i] = e.point_list.x[i];
    qy[i] = e.point_list.y[i];
  }
  const int colour = e.color_of_dol[e1];
  float best = 0.0f;
  *bx = 0;
  for (int i = 1; i <= n; ++i) {
    if (!fmake_do(e, qx[i], qy[i], e1, colour, kSlotTrialSeqFirst)) continue;
    const int h = find1hoguface(e, e1, 6);
    const int L = e.dol_face[e1];
    float s = static_cast<float>(h - L) * 0.6f + static_cast<float>(L);
    if (touches_dol(e, qx[i], qy[i], d)) {
      const int Ld = e.dol_face[d];
      if (L > Ld) s += 5.0f;
      else if (h > Ld) {
        if (L >= 3) s += 4.0f;
        else if (Ld <= 2) s += h >= 4 ? 3.0f : 0.5f;
      } else if (h == Ld) {
        s += L >= 3 ? 0.7f : -0.7f;
      } else if (L >= 3) {
        s += 0.1f;
      }
    }
    recover(e, qx[i], qy[i], kSlotTrialSeqFirst);
    if (*bx == 0 || s >= best) {
      best = s;
      *bx = qx[i];
      *by = qy[i];
    }
  }
}

// Reads the race after d's escape at p: e1 captured (r), extended, and the next enemies read.
void value_escape(GoEngine& e, int a, int d, int e1, const int R[], int r, int px, int py, MoveMap map) {
  int qx = 0, qy = 0;
  best_extension(e, e1, d, &qx, &qy);
  if (qx == 0) return;
  const bool placed = fmake_do(e, qx, qy, e1, e.color_of_dol[e1], kSlotTrialSeqFirst);
  for (int k = 2; k <= 3 && k <= R[0]; ++k) {
    const int en = R[k];
    if (e.dol_stones[en] <= 0 || (k == 3 && e.dol_face[en] > 3)) continue;
    mark_related_dols(e, en);
    search_dol_ex(e, en, a, 1, 0);
    const float W = e.dol_value2[en] < e.dol_value2[e1] ? e.dol_value2[en] : e.dol_value2[e1];
    const int r2 = e.search_result;
    if (r2 == -7 || r2 == -1) {
      float v = W * 150.0f;
      if (r == -1 || r2 == -1) v *= 0.6f;
      if (a == e.cur_side) {
        raise_to(map, px, py, v);
      } else {
        v *= 0.6f;
        const int n1 = giaskly(e, px, py, e1, e.color_of_dol[e1], map, v);
        const int n2 = giaskly(e, px, py, en, e.color_of_dol[en], map, v);
        if (n1 == 0 && n2 == 0) raise_to(map, px, py, v);
      }
    } else if (a == e.cur_side) {
      float v = W * 100.0f;
      if (r == -1) v *= 0.6f;
      if (v > 1500.0f) v = (v - 1500.0f) * 0.4f + 1500.0f;
      raise_to(map, px, py, v);
    } else {
      const float v = W * 35.0f;
      giaskly(e, px, py, e1, e.color_of_dol[e1], map, v);
      giaskly(e, px, py, en, e.color_of_dol[en], map, v);
    }
  }
  if (placed) recover(e, qx, qy, kSlotTrialSeqFirst);
}

}  // namespace

// Values the escape moves of colour a's weak chains racing two or more enemy chains.
void weak_dol_values(GoEngine& e, int a, MoveMap map) {
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= last; ++d) {
    if (e.color_of_dol[d] != a || e.dol_stones[d] < 1 || e.dol_face[d] > 2 || e.dol_status[d] < 1 ||
        group_saf(e, d) >= 0.15f)
      continue;
    int R[kRaceListCap];
    bool skip = false;
    const int sum = race_list(e, d, R, &skip);
    if (skip || sum < 4) continue;
    if (R[0] >= 3) {
      order_pair(e, R, 1, 2);
      order_pair(e, R, 2, 3);
      order_pair(e, R, 1, 2);
    } else {
      order_pair(e, R, 1, 2);
    }
    const int e1 = R[1];
    int px[3], py[3], np = 0;
    const int libs = e.dol_face[d];
    find_dol_free_side_point(e, d, 2);
    int lx[3], ly[3];
    const int nl = e.point_list.count < 2 ? e.point_list.count : 2;
    for (int i = 1; i <= nl; ++i) {
      lx[i] = e.point_list.x[i];
      ly[i] = e.point_list.y[i];
    }
    for (int i = 1; i <= nl; ++i)
      if (libs == 1 || make_face1(e, a, lx[i], ly[i]) >= libs + 2) {
        ++np;
        px[np] = lx[i];
        py[np] = ly[i];
      }
    for (int i = 1; i <= np; ++i) {
      // No pair of enemy chains has been compared for this escape yet.
      const float W = 0.0f;
      const bool placed = fmake_do(e, px[i], py[i], d, a, kSlotTrial);
      mark_related_dols(e, e1);
      search_dol_ex(e, e1, a, 1, 0);
      const int r = e.search_result;
      if (r != -7 && r != -1) {
        if (a == e.cur_side) raise_to(map, px[i], py[i], static_cast<float>(sum) * W * 7.0f);
      } else {
        value_escape(e, a, d, e1, R, r, px[i], py[i], map);
      }
      if (placed) recover(e, px[i], py[i], kSlotTrial);
    }
  }
}

}  // namespace tavik
