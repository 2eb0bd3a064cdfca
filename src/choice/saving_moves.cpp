// The saving and killing moves of the chains in danger and their rescue worth.
#include "choice/saving_moves.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "choice/found_copy.h"
#include "board/queries.h"
#include "board/trial.h"
#include "groups/urgency.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

constexpr int kSlotMove = 26;
constexpr int kSlotCut = 27;
constexpr int kSlotAnswer = 28;
// The moves a chain list takes from these passes: at most 19 entries.
constexpr int kListLimit = 19;
// The working lists of the collector: chains found around a chain and candidate points.
constexpr int kWorkCap = 30;  // entries 1..29

// Whether (x,y) is among the n listed points.
bool in_moves(const int xs[], const int ys[], int n, int x, int y) {
  for (int i = 1; i <= n; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// Whether a re-read with mode 2 counts: the worth reaches the threshold and the first read stayed open.
void reread(GoEngine& e, int d, int colour, int threshold) {
  if (threshold > 0 && e.dol_value2[d] >= threshold && (e.search_result == 0 || e.search_result == -1))
    search_dol(e, d, colour, 2, 0);
}

// Tries (x,y), a stone of colour keeping chain keep, as a saving move of own chain d.
void try_saving(GoEngine& e, int d, int x, int y, int colour, int keep, int threshold) {
  DolRecord* r = e.dol_ptr(d);
  if (!on_board(x, y) || r->save_count >= kListLimit || in_moves(r->save_x, r->save_y, r->save_count, x, y)) return;
  if (!fmake_do(e, x, y, keep, colour, kSlotMove)) return;
  const int enemy = -e.color_of_dol[d];
  mark_related_dols(e, d);
  search_dol(e, d, enemy, 1, 0);
  reread(e, d, enemy, threshold);
  if (e.search_result == 7 && r->save_count < kListLimit) {
    ++r->save_count;
    r->save_x[r->save_count] = x;
    r->save_y[r->save_count] = y;
    mark_enemy_mal_point_value(e, d, x, y);
  }
  recover(e, x, y, kSlotMove);
}

// Tries (x,y), a stone of colour keeping chain keep, as a killing move of enemy chain d.
void try_killing(GoEngine& e, int d, int x, int y, int colour, int keep, int threshold) {
  DolRecord* r = e.dol_ptr(d);
  if (!on_board(x, y) || r->kill_count >= kListLimit || in_moves(r->kill_x, r->kill_y, r->kill_count, x, y)) return;
  if (!fmake_do(e, x, y, keep, colour, kSlotMove)) return;
  const int own = e.color_of_dol[d];
  mark_related_dols(e, d);
  search_dol(e, d, own, 1, 0);
  reread(e, d, own, threshold);
  if (e.search_result == -7 && r->kill_count < kListLimit) {
    ++r->kill_count;
    r->kill_x[r->kill_count] = x;
    r->kill_y[r->kill_count] = y;
    mark_enemy_mal_point_value2(e, d, x, y);
  }
  recover(e, x, y, kSlotMove);
}

// The one chain of the found set that meets the test, 0 when none or several do.
template <class Test>
int single_chain(GoEngine& e, Test test) {
  int list[kWorkCap];
  copy_found(e, list, kWorkCap);
  int one = 0, n = 0;
  for (int i = 1; i <= list[0]; ++i)
    if (test(list[i])) one = list[i], ++n;
  return n == 1 ? one : 0;
}

// The first group of the found set with attack flag 2 and life grade 5..7, 0 when none.
int first_attacked_group(const GoEngine& e) {
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (!valid_mal(m)) continue;
    const MalRecord* r = e.mal_ptr(m);
    if (r->attack_flag == 2 && r->life_grade >= 5 && r->life_grade <= 7) return m;
  }
  return 0;
}

// Whether chain d is in status 1..3.
bool in_danger(const GoEngine& e, int d) { return e.dol_status[d] >= 1 && e.dol_status[d] <= 3; }

// The group ext value of chain d.
float group_ext(const GoEngine& e, int d) { return valid_mal(e.mal_dol[d]) ? e.mal_ptr(e.mal_dol[d])->ext_value : 0.0f; }

// Saving moves from the extension points of the chain's group and from the liberties of own chains beside its liberties.
void own_extension_passes(GoEngine& e, int d) {
  const int o = e.color_of_dol[d];
  const int m = e.mal_dol[d];
  if (valid_mal(m)) {
    const MalRecord* g = e.mal_ptr(m);
    int taken = 0;
    for (int i = 1; i <= g->ext_point_x[0] && i < kExtPointCap && taken < 4; ++i) {
      const int x = g->ext_point_x[i], y = g->ext_point_y[i];
      if (!on_board(x, y) || count_empty_triangles(e, x, y, o) != 0) continue;
      ++taken;
      try_saving(e, d, x, y, o, d, 0);
    }
  }
  dol_side_shared_face(e, d);
  int near[kWorkCap];
  copy_found(e, near, kWorkCap);
  int cx[kWorkCap], cy[kWorkCap];
  int n = 0;
  const DolRecord* r = e.dol_ptr(d);
  for (int i = 1; i <= near[0]; ++i) {
    const int c = near[i];
    const int lc = e.dol_face[c];
    if (lc >= 4) continue;
    find_dol_free_side_point(e, c, lc);
    int px[kPointListCap], py[kPointListCap];
    const int np = e.point_list.count;
    for (int k = 1; k <= np; ++k) px[k] = e.point_list.x[k], py[k] = e.point_list.y[k];
    for (int k = 1; k <= np && n < kWorkCap - 1; ++k) {
      if (in_moves(cx, cy, n, px[k], py[k]) || in_moves(r->save_x, r->save_y, r->save_count, px[k], py[k])) continue;
      if (make_face1(e, o, px[k], py[k]) >= lc + 2 && count_empty_triangles(e, px[k], py[k], o) == 0) {
        ++n;
        cx[n] = px[k];
        cy[n] = py[k];
      }
    }
  }
  for (int i = 1; i <= n && r->save_count < kListLimit; ++i) try_saving(e, d, cx[i], cy[i], o, d, 0);
}

// Saving moves at the chain's own liberties that gain strength or connect.
void own_liberty_pass(GoEngine& e, int d) {
  const int o = e.color_of_dol[d];
  const DolRecord* r = e.dol_ptr(d);
  find_dol_free_side_point(e, d, e.dol_face[d]);
  int lx[kPointListCap], ly[kPointListCap];
  const int nl = e.point_list.count;
  for (int i = 1; i <= nl; ++i) lx[i] = e.point_list.x[i], ly[i] = e.point_list.y[i];
  for (int i = 1; i <= nl; ++i) {
    const int x = lx[i], y = ly[i];
    if (e.trial_strength[x][y] <= 0.82f || count_safe_cross(e, x, y, -o) < 2 ||
        in_moves(r->save_x, r->save_y, r->save_count, x, y))
      continue;
    if (!fmake_do(e, x, y, d, o, kSlotMove)) continue;
    bool good = e.dol_face[d] >= 5 && e.trial_strength[x][y] > 0.95f;
    if (!good) {
      dol_side_shared_face(e, d);
      int near[kWorkCap];
      copy_found(e, near, kWorkCap);
      for (int k = 1; k <= near[0] && !good; ++k)
        if (near[k] != d && dol_pair_link_sum(e, d, near[k]) > 0.95f) good = true;
    }
    if (good) {
      static constexpr int kDx[4] = {1, -1, 1, -1};
      static constexpr int kDy[4] = {1, 1, -1, -1};
      for (int k = 0; k < 4 && good; ++k) {
        const int qx = x + kDx[k], qy = y + kDy[k];
        if (on_board(qx, qy) && count_safe_cross(e, qx, qy, -o) >= 2 && is_hogu_edge(e, -o, qx, qy)) good = false;
      }
    }
    if (good && r->save_count < kListLimit) {
      mark_related_dols(e, d);
      search_dol(e, d, -o, 1, 0);
      if (e.search_result == 7) {
        DolRecord* w = e.dol_ptr(d);
        ++w->save_count;
        w->save_x[w->save_count] = x;
        w->save_y[w->save_count] = y;
        mark_enemy_mal_point_value(e, d, x, y);
      }
    }
    recover(e, x, y, kSlotMove);
  }
}

// Tries the killing (kills) or saving moves of chain c as moves of chain d: saving moves when as_save, else killing moves.
void try_moves_of(GoEngine& e, int d, int c, bool kills, bool as_save, int colour, int keep, int threshold) {
  const DolRecord* r = e.dol_ptr(c);
  const int n = kills ? r->kill_count : r->save_count;
  int xs[kDolMoveCap], ys[kDolMoveCap];
  const int k = n < kDolMoveCap ? n : kDolMoveCap - 1;
  for (int i = 1; i <= k; ++i) {
    xs[i] = kills ? r->kill_x[i] : r->save_x[i];
    ys[i] = kills ? r->kill_y[i] : r->save_y[i];
  }
  for (int i = 1; i <= k; ++i) {
    if (as_save) try_saving(e, d, xs[i], ys[i], colour, keep, threshold);
    else try_killing(e, d, xs[i], ys[i], colour, keep, threshold);
  }
}

// Moves taken from the neighbours' lists (passes of chains worth 18 or more, or of every chain at level 5).
void neighbour_list_passes(GoEngine& e, int d, bool own) {
  const int o = e.color_of_dol[d];
  const int s = e.cur_side;
  if (e.dol_value2[d] < 18.0f && e.level != 5) return;
  if (!in_danger(e, d)) return;
  if (!own && e.dol_face[d] <= 3 && group_ext(e, d) < 0.005f) {
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    const int c = single_chain(e, [&](int f) { return in_danger(e, f) && e.dol_ptr(f)->save_count >= 1; });
    if (c != 0) try_moves_of(e, d, c, false, false, e.color_of_dol[c], c, 30);
  }
  if (own) {
    e.found_count = 0;
    dol_side_enemy_jump(e, d);
    const int c = single_chain(e, [&](int f) {
      return in_danger(e, f) && e.dol_ptr(f)->kill_count >= 1 && dol_group_saf(e, f) > 0.15f;
    });
    if (c != 0) try_moves_of(e, d, c, true, true, o, d, 35);
  }
  if (!own && e.dol_face[d] <= 3 && group_ext(e, d) < 0.02f) {
    e.found_count = 0;
    dol_side_own_jump_diag(e, d);
    const int c = single_chain(e, [&](int f) { return f != d && in_danger(e, f) && e.dol_ptr(f)->kill_count >= 1; });
    if (c != 0) try_moves_of(e, d, c, true, false, s, 1, 35);
  }
  // The chain itself is among the own chains found around it; counting it would
  // leave these passes only its own moves, which its list already holds.
  if (own) {
    e.found_count = 0;
    dol_side_own_jump_diag(e, d);
    const int c = single_chain(e, [&](int f) { return f != d && in_danger(e, f) && e.dol_ptr(f)->save_count >= 1; });
    if (c != 0) try_moves_of(e, d, c, false, true, o, d, 35);
  }
}

// Moves taken from the vital-move lists of an attacked group near the chain or its moves.
void vital_move_pass(GoEngine& e, int d, bool own, bool enemy_groups, bool husu) {
  const int o = e.color_of_dol[d];
  const DolRecord* r = e.dol_ptr(d);
  e.found_count = 0;
  if (enemy_groups) dol_side_enemy_mals_cross(e, d);
  else dol_side_own_mals_jump_diag(e, d);
  const int colour = enemy_groups ? -o : o;
  const int n = own ? r->save_count : r->kill_count;
  for (int i = 1; i <= n; ++i) {
    const int x = own ? r->save_x[i] : r->kill_x[i];
    const int y = own ? r->save_y[i] : r->kill_y[i];
    side_mal_jump(e, colour, x, y);
  }
  const int m = first_attacked_group(e);
  if (m == 0) return;
  const MalRecord* g = e.mal_ptr(m);
  const int count = husu ? g->husu_move_x[0] : g->sunsu_move_x[0];
  int xs[kVitalMoveCap], ys[kVitalMoveCap];
  const int k = count < kVitalMoveCap ? count : kVitalMoveCap - 1;
  for (int i = 1; i <= k; ++i) {
    xs[i] = husu ? g->husu_move_x[i] : g->sunsu_move_x[i];
    ys[i] = husu ? g->husu_move_y[i] : g->sunsu_move_y[i];
  }
  const int threshold = e.level == 5 ? 35 : 0;
  for (int i = 1; i <= k; ++i) {
    if (own) try_saving(e, d, xs[i], ys[i], o, d, threshold);
    else try_killing(e, d, xs[i], ys[i], -o, d, threshold);
  }
}

// The rescue loss of one killing move (x,y) of own chain d; the enemy stone already stands there.
float killing_move_loss(GoEngine& e, int d, int x, int y) {
  const int o = e.color_of_dol[d];
  const int c = e.dol_pan[x][y];
  const bool weak = e.trial_strength_opp[x][y] < 0.8f && e.dol_face[c] == 2;
  e.found_count = 0;
  side_dol_cross_libs(e, o, x, y, 1);
  int ataris[kFoundCap];
  ataris[0] = 0;
  for (int i = 1; i <= e.found_count && ataris[0] < kFoundCap - 1; ++i) ataris[++ataris[0]] = e.found_list[i];
  double s = 0.0;
  for (int i = 1; i <= ataris[0]; ++i) {
    const int a = ataris[i];
    if (a == d || e.dol_status[a] < 3) continue;
    s += capped_worth(e.dol_value2[a]) * (e.dol_status[a] == 3 ? 0.6 : 1.0);
  }
  if (weak) s *= 0.7;
  double l = s;
  if (s <= 12.0) {
    double v = 0.0;
    const int px[8] = {x + 1, x + 1, x - 1, x - 1, x - 2, x + 2, x, x};
    const int py[8] = {y + 1, y - 1, y + 1, y - 1, y, y, y - 2, y + 2};
    const bool allowed[8] = {true, true, true, true, x > 2, x < 18, y > 2, y < 18};
    for (int i = 0; i < 8; ++i) {
      if (!allowed[i]) continue;
      const double loss = cut_loss_at(e, d, x, y, px[i], py[i]);
      if (loss > v) v = loss;
    }
    if (weak) v *= 0.7;
    if (v <= 10.0 && e.level >= 3) {
      e.found_count = 0;
      dol_side_enemy_cross(e, c);
      int near[kFoundCap];
      near[0] = 0;
      for (int i = 1; i <= e.found_count && near[0] < kFoundCap - 1; ++i) near[++near[0]] = e.found_list[i];
      double t = 0.0;
      for (int i = 1; i <= near[0]; ++i) {
        const int a = near[i];
        if (a == d || e.dol_face[a] >= 4 || e.dol_status[a] < 3) continue;
        mark_related_dols(e, a);
        search(e, a, -o, 1, 0);
        const double w = e.dol_value[a] < 20.0f ? e.dol_value[a] : 20.0;
        if (e.search_result == -7) t += w;
        else if (e.search_result != 7) t += 0.4 * w;
      }
      if (weak) t *= 0.7;
      if (t > v) v = t;
    }
    if (v > l) l = v;
  }
  return static_cast<float>(l);
}

}  // namespace

// A chain worth as a rescue counts it: twice up to 5, plus 5 below 30, then 35.
float capped_worth(float w) { return w <= 5.0f ? 2.0f * w : w < 30.0f ? w + 5.0f : 35.0f; }

// The new worth of a chain of worth w whose killing moves would cost l besides it.
float rescue_worth(float w, float l) {
  if (l > w || l > 35.0f) return 2.0f * w;
  const double a = w + l;
  const double b = (1.0 + l * 0.028571429) * w;
  return static_cast<float>(a > b ? a : b);
}

// Adds to the saving lists of own chains in danger and the killing lists of enemy chains the moves a capture read confirms.
void collect_saving_moves(GoEngine& e) {
  const int s = e.cur_side;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1) continue;
    const bool own = e.color_of_dol[d] == s;
    const int st = e.dol_status[d];
    if (own && e.dol_value2[d] >= 20.0f && (st == 2 || st == 3)) own_extension_passes(e, d);
    neighbour_list_passes(e, d, own);
    if (e.dol_value2[d] >= 7.0f && e.level >= 2 && in_danger(e, d)) {
      if (own) {
        vital_move_pass(e, d, true, false, true);
        vital_move_pass(e, d, true, true, false);
      } else {
        vital_move_pass(e, d, false, true, true);
        vital_move_pass(e, d, false, false, false);
      }
    }
    const float gate = e.level >= 4 ? 10.0f : 15.0f;
    if (own && e.dol_value2[d] >= gate && (st == 2 || st == 3)) own_liberty_pass(e, d);
  }
}

// Raises the worth of every own chain in danger by the ataris and cuts the opponent's killing moves would bring.
void dol_rescue_values(GoEngine& e) {
  const int s = e.cur_side;
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (e.dol_stones[d] < 1 || e.color_of_dol[d] != s || !in_danger(e, d) || e.dol_ptr(d)->kill_count < 1) continue;
    const float w = e.dol_value2[d];
    float l = 0.0f;
    const DolRecord kills = *e.dol_ptr(d);
    for (int i = 1; i <= kills.kill_count && i < kDolMoveCap; ++i) {
      const int x = kills.kill_x[i], y = kills.kill_y[i];
      if (!fmake_do(e, x, y, 1, -s, kSlotMove)) continue;
      const int c = e.dol_pan[x][y];
      if (e.dol_face[c] >= 2 || is_pe_stone(e, c)) {
        const float loss = killing_move_loss(e, d, x, y);
        if (loss > l) l = loss;
      }
      recover(e, x, y, kSlotMove);
    }
    const float n = rescue_worth(w, l);
    const int g = e.mal_dol[d];
    if (valid_mal(g) && e.mal_dol_count[g] == 1 && e.mal_ptr(g)->size > 1.0f) {
      MalRecord* r = e.mal_ptr(g);
      const float dv = n - e.dol_value2[d];
      const float size = r->size;
      r->p_size += dv * r->p_size / size;
      r->stake_size += dv * r->stake_size / size;
      r->size_weight += dv * r->size_weight / size;
      r->size += dv * size / size;
    }
    e.dol_value2[d] = n;
  }
}

// The loss from a cut at (px,py) that the enemy stone on (x,y) prepares against the chains around own chain d.
float cut_loss_at(GoEngine& e, int d, int x, int y, int px, int py) {
  const int o = e.color_of_dol[d];
  auto holds = [&](int cx, int cy, int c) { return on_board(cx, cy) && e.pan[cx][cy] == c; };
  if (holds(px, y, o) && holds(x, py, o) && empty_point(e, px, py) && !is_hogu_edge(e, o, px, py)) {
    const int a = e.dol_pan[px][y], b = e.dol_pan[x][py];
    if (e.dol_status[a] >= 3 && e.dol_status[b] >= 3 && a != d && b != d) return cut_pair_loss(e, d, a, b, px, py);
  }
  if (!on_board(px, py) || !empty_point(e, px, py) || is_hogu_edge(e, o, px, py)) return 0.0f;
  int a = 0, b = 0;
  if (px == x && py != y) {
    const int my = (y + py) / 2;
    if (holds(x, my, o)) {
      if (holds(x + 1, my, -o) && holds(x + 1, py, o)) a = e.dol_pan[x][my], b = e.dol_pan[x + 1][py];
      if (holds(x - 1, my, -o) && holds(x - 1, py, o)) a = e.dol_pan[x][my], b = e.dol_pan[x - 1][py];
    }
  } else if (py == y && px != x) {
    const int mx = (x + px) / 2;
    if (holds(mx, y, o)) {
      if (holds(mx, y + 1, -o) && holds(px, y + 1, o)) a = e.dol_pan[mx][y], b = e.dol_pan[px][y + 1];
      if (holds(mx, y - 1, -o) && holds(px, y - 1, o)) a = e.dol_pan[mx][y], b = e.dol_pan[px][y - 1];
    }
  }
  if (a == 0 || b == 0 || a == d || b == d || e.dol_status[a] < 3 || e.dol_status[b] < 3 || e.dol_face[a] > 4 ||
      e.dol_face[b] > 4)
    return 0.0f;
  return cut_pair_loss(e, d, a, b, px, py);
}

// The loss from the enemy cutting own chains a and b apart at (px,py).
float cut_pair_loss(GoEngine& e, int d, int a, int b, int px, int py) {
  const int o = e.color_of_dol[d];
  const int la = e.dol_face[a], lb = e.dol_face[b];
  if (la != 2 && lb != 2) {
    if (!((la == 3 || lb == 3) && la + lb < 8)) return 0.0f;
    if (!fmake_do(e, px, py, 1, -o, kSlotCut)) return 0.0f;
    const int c = e.dol_pan[px][py];
    float r = 5.0f;
    if (e.dol_face[c] < 3) {
      mark_related_dols(e, c);
      search(e, c, o, 1, 0);
      r = e.search_result == 7 ? 6.0f : e.search_result == -7 ? 0.0f : 4.0f;
    }
    recover(e, px, py, kSlotCut);
    return r;
  }
  if (la == 2 && lb == 2) {
    const float fa = e.dol_status[a] == 4 ? 0.5f : 0.3f;
    const float fb = e.dol_status[b] == 4 ? 0.5f : 0.3f;
    return capped_worth(e.dol_value2[a] * fa + e.dol_value2[b] * fb);
  }
  const int sh = la == 2 ? a : b;
  const int t = la == 2 ? b : a;
  if (!fmake_do(e, px, py, 1, -o, kSlotCut)) return 0.0f;
  int qx = 0, qy = 0;
  get_one_face(e, sh, &qx, &qy);
  if (!on_board(qx, qy) || is_illegal_point(e, qx, qy, o) || !fmake_do(e, qx, qy, t, o, kSlotAnswer)) {
    recover(e, px, py, kSlotCut);
    return 0.0f;
  }
  mark_related_dols(e, t);
  search(e, t, -o, 1, 0);
  const float w = capped_worth(e.dol_value2[t]);
  const int lc = e.dol_face[e.dol_pan[px][py]];
  const int lt = e.dol_face[t], ht = e.hogu_face[t];
  float r;
  if (e.search_result == -7) {
    r = w;
  } else if (e.search_result == 7) {
    if (lc < 3) r = lt < 3 && ht < 4 ? w * 0.35f : lt < 4 && ht < 5 ? w * 0.2f : 0.0f;
    else r = lt < 3 && ht < 4 ? w * 0.5f : w * 0.35f;
  } else {
    r = w * 0.5f;
    if (lc > 2) r *= 1.6f;
  }
  recover(e, qx, qy, kSlotAnswer);
  recover(e, px, py, kSlotCut);
  return r;
}

}  // namespace tavik
