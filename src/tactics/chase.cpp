#include "tactics/chase.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

// The safety of the chain's group.
float group_saf(const GoEngine& e, int d) { return e.mal_ptr(e.mal_dol[d])->saf; }

// Copies the found set into a caller's id list (count in entry 0, at most cap - 1 ids).
void copy_found(const GoEngine& e, int list[], int cap) {
  list[0] = e.found_count < cap - 1 ? e.found_count : cap - 1;
  for (int i = 1; i <= list[0]; ++i) list[i] = e.found_list[i];
}

// Appends every liberty of chain d to the candidate points, without repeats.
void add_dol_liberties(GoEngine& e, int d, int cand_x[], int cand_y[]) {
  find_dol_free_side_point(e, d, 101);
  for (int i = 1; i <= e.point_list.count; ++i) {
    if (cand_x[0] >= kChasePointCap - 1) return;
    add_point_unique(cand_x, cand_y, e.point_list.x[i], e.point_list.y[i]);
  }
}

// Whether the defender chain is weak enough to be chased further: at most three
// liberties, status 4 and a group safer than 0.2.
bool weak_defender(const GoEngine& e, int d) {
  return e.dol_face[d] <= 3 && e.dol_status[d] == 4 && group_saf(e, d) > 0.2f;
}

// Whether the defender chain is in atari and worth answering for.
bool answerable(const GoEngine& e, int d) {
  return e.dol_face[d] == 1 && e.dol_status[d] == 4 && group_saf(e, d) > 0.2f;
}

// The chain now on (x,y) becomes status 0 when it is a single trial stone.
void mark_single_stone(GoEngine& e, int x, int y) {
  const int d = e.dol_pan[x][y];
  if (d > 0 && e.dol_stones[d] == 1) e.dol_status[d] = 0;
}

}  // namespace

// Whether the chain can start a chase by colour a.
bool chaseable_dol(const GoEngine& e, int d, int a, float min_saf) {
  return valid_dol(d) && d > 0 && e.color_of_dol[d] == -a && e.dol_stones[d] >= 1 && e.dol_face[d] == 2 &&
         e.dol_status[d] == 4 && group_saf(e, d) > min_saf;
}

// The attacker's next atari of the chase, with the worth of the chain it mainly threatens.
void choose_chase_atari(GoEngine& e, int* x, int* y, int a, int cand_x[], int cand_y[], float* value) {
  int best = -1, bx = 0, by = 0, target = 0;
  for (int i = 1; i <= cand_x[0]; ++i) {
    const int px = cand_x[i], py = cand_y[i];
    int score = 0, t = 0;
    if (empty_point(e, px, py) && !is_illegal_point(e, px, py, a) && !is_hogu_edge(e, -a, px, py)) {
      e.found_count = 0;
      side_dol_cross(e, -a, px, py);
      for (int k = 1; k <= e.found_count; ++k) {
        const int d = e.found_list[k];
        const int libs = e.dol_face[d];
        score += libs == 1 ? 500 : libs == 2 ? 100 : libs == 3 ? 10 : libs == 4 ? 1 : 0;
        if ((libs == 1 || libs == 2) && (t == 0 || e.dol_value2[d] > e.dol_value2[t])) t = d;
      }
    }
    if (score > best) {
      best = score;
      bx = px;
      by = py;
      target = t;
    }
  }
  if (best > 50) {
    *x = bx;
    *y = by;
    *value = e.dol_value2[target];
  } else {
    *x = 0;
    *value = 1000.0f;
  }
}

// The defender's answer to the attacker's stone at (ax,ay): extend, or capture an attacker chain.
void choose_chase_defence(GoEngine& e, int ax, int ay, int* x, int* y, int a) {
  *x = 0;
  int list[6];
  e.found_count = 0;
  side_dol_cross(e, -a, ax, ay);
  copy_found(e, list, 6);
  if (list[0] == 2 && answerable(e, list[1]) && answerable(e, list[2])) {
    const int c1 = list[1], c2 = list[2];
    int common = 0;
    for (int i = 1; i <= e.dol_dansu[c1][0]; ++i)
      for (int k = 1; k <= e.dol_dansu[c2][0]; ++k)
        if (e.dol_dansu[c1][i] == e.dol_dansu[c2][k]) common = e.dol_dansu[c1][i];
    if (common != 0) {
      get_one_face(e, common, x, y);
      return;
    }
    if (e.dol_value2[c2] > e.dol_value2[c1]) {
      list[1] = c2;
      list[2] = c1;
    }
  }
  bool final_answer = false;
  for (int i = 1; i <= list[0] && !final_answer; ++i) {
    const int c = list[i];
    if (!answerable(e, c)) continue;
    int lx = 0, ly = 0;
    get_one_face(e, c, &lx, &ly);
    const int g = make_face1(e, -a, lx, ly);
    if (e.dol_dansu[c][0] == 0) {
      *x = lx;
      *y = ly;
      final_answer = true;
      continue;
    }
    const int b = e.dol_dansu[c][1];
    if (e.dol_status[b] > 2) continue;
    int cx = 0, cy = 0;
    get_one_face(e, b, &cx, &cy);
    fmake_do(e, cx, cy, c, -a, kSlotChaseDefence);
    const int h = e.dol_face[c];
    if ((g >= 3 && h >= 2) || (g >= 2 && h >= 3)) {
      if (e.dol_status[b] == 0 || group_saf(e, b) < 0.1f) {
        *x = cx;
        *y = cy;
        final_answer = true;
      }
    } else if (g == 1) {
      *x = cx;
      *y = cy;
      final_answer = true;
    } else if (h == 1) {
      *x = lx;
      *y = ly;
    } else {
      mark_related_dols(e, c);
      search_dol(e, c, a, 2, 0);
      if (e.search_result == -7) {
        *x = lx;
        *y = ly;
      } else {
        *x = cx;
        *y = cy;
        final_answer = true;
      }
    }
    recover(e, cx, cy, kSlotChaseDefence);
  }
}

// The material that the attacker's stone at (x,y) now wins from the defender chains around it.
int chase_capture_gain(GoEngine& e, int x, int y, int a) {
  int list[6];
  e.found_count = 0;
  side_dol_cross(e, -a, x, y);
  copy_found(e, list, 6);
  int sum = 0;
  for (int i = 1; i <= list[0]; ++i) {
    const int d = list[i];
    const int status = e.dol_status[d];
    if (e.dol_face[d] > 3 || (status != 3 && status != 4)) continue;
    mark_related_dols(e, d);
    search_dol(e, d, a, 1, 0);
    const float worth = e.dol_value2[d];
    if (e.search_result == -7 && status == 4) sum = static_cast<int>(static_cast<float>(sum) + worth);
    else if ((e.search_result == -7 && status == 3) || (e.search_result == -1 && status == 4))
      sum = static_cast<int>(static_cast<float>(sum) + worth * 0.5f);
  }
  return sum;
}

// Adds the liberties of the weak defender chains around the attacker's stone.
void add_chase_points_near(GoEngine& e, int x, int y, int a, int cand_x[], int cand_y[]) {
  int list[6];
  e.found_count = 0;
  side_dol_cross(e, -a, x, y);
  copy_found(e, list, 6);
  for (int i = 1; i <= list[0]; ++i)
    if (weak_defender(e, list[i])) add_dol_liberties(e, list[i], cand_x, cand_y);
}

// Adds the liberties of the defender's chain at (x,y) when it is weak.
void add_chase_points_of(GoEngine& e, int x, int y, int a, int cand_x[], int cand_y[]) {
  if (!on_board(x, y) || e.pan[x][y] != -a) return;
  const int d = e.dol_pan[x][y];
  if (weak_defender(e, d)) add_dol_liberties(e, d, cand_x, cand_y);
}

// A partial gain lifted towards the chased worth: by 0.3 of the gap from 7 on, 0.2 below.
int lift_chase_gain(int g, float w) {
  if (g < 2 || static_cast<float>(g) >= w) return g;
  const float lift = g >= 7 ? 0.3f : 0.2f;
  return static_cast<int>(static_cast<float>(g) + (w - static_cast<float>(g)) * lift);
}

// Runs one chase of chain d by colour a and takes all its plies back.
void run_chase(GoEngine& e, int d, int a, ChaseForm form, ChaseLine& line) {
  const bool valued = form != ChaseForm::plain;
  int cand_x[kPointListCap], cand_y[kPointListCap];
  cand_x[0] = 0;
  add_dol_liberties(e, d, cand_x, cand_y);
  for (int k = 0; k <= kChasePlies; ++k) line.x[k] = line.y[k] = 0;
  line.plies = 0;
  line.captured = false;
  line.best = 0;
  float w = e.dol_value2[d];
  const int keep = valued ? d : 1;
  for (int ply = 1; ply <= kChasePlies - 1; ply += 2) {
    int ax = 0, ay = 0;
    float value = 0.0f;
    choose_chase_atari(e, &ax, &ay, a, cand_x, cand_y, &value);
    if (valued) {
      if (value < w) w = value;
      // A chase by the side not to move must start with a double threat.
      if (ply == 1 && a == -e.cur_side && ax != 0) {
        e.found_count = 0;
        side_dol_cross(e, -a, ax, ay);
        if (e.found_count < 2) ax = 0;
      }
    }
    if (ax == 0) break;
    line.x[ply] = ax;
    line.y[ply] = ay;
    if (!fmake_do(e, ax, ay, 1, a, kSlotChaseFirst - 1 + ply)) {
      line.x[ply] = line.y[ply] = 0;
      break;
    }
    line.plies = ply;
    mark_single_stone(e, ax, ay);
    add_chase_points_near(e, ax, ay, a, cand_x, cand_y);
    int dx = 0, dy = 0;
    choose_chase_defence(e, ax, ay, &dx, &dy, a);
    if (dx == 0) break;
    line.x[ply + 1] = dx;
    line.y[ply + 1] = dy;
    if (is_illegal_point(e, dx, dy, -a) || is_hogu_edge(e, a, dx, dy)) {
      if (!valued) {
        line.captured = true;
      } else {
        e.found_count = 0;
        side_dol_cross_libs(e, -a, dx, dy, 1);
        if (e.found_count >= 1) {
          const int v = static_cast<int>(e.dol_value2[e.found_list[1]]);
          if (v > line.best) line.best = v;
        }
      }
      break;
    }
    e.found_count = 0;
    side_dol_cross_libs(e, a, dx, dy, 1);
    const bool captures = e.found_count >= 1;
    if (!fmake_do(e, dx, dy, keep, -a, kSlotChaseFirst + ply)) break;
    line.plies = ply + 1;
    if (captures) mark_single_stone(e, dx, dy);
    add_chase_points_of(e, dx, dy, a, cand_x, cand_y);
    int g = chase_capture_gain(e, ax, ay, a);
    if (!valued) {
      if (g >= 8) {
        line.captured = true;
        break;
      }
      continue;
    }
    if (form == ChaseForm::valued_lifted) g = lift_chase_gain(g, w);
    if (static_cast<float>(g) >= w) {
      line.best = static_cast<int>(w);
      break;
    }
    if (g > line.best) line.best = g;
  }
  for (int ply = line.plies; ply >= 1; --ply) recover(e, line.x[ply], line.y[ply], kSlotChaseFirst - 1 + ply);
}

// Whether a chase by colour a against a chaseable chain near (x,y) captures.
bool can_chase_capture(GoEngine& e, int x, int y, int a) {
  int list[kFoundCap];
  e.found_count = 0;
  side_dol_diag(e, -a, x, y);
  copy_found(e, list, kFoundCap);
  ChaseLine line;
  for (int i = 1; i <= list[0]; ++i) {
    if (!chaseable_dol(e, list[i], a, 0.2f)) continue;
    run_chase(e, list[i], a, ChaseForm::plain, line);
    if (line.captured) return true;
  }
  return false;
}

}  // namespace tavik
