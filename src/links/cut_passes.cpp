#include "links/cut_passes.h"

#include <algorithm>
#include <cstdint>

#include "board/core.h"
#include "board/points.h"
#include "links/link_row.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/search_entry.h"
#include "tactics/search_loop_points.h"
#include "tactics/search_weights.h"
#include "territory/force.h"

namespace tavik {

namespace {

constexpr int kSlotCut = kSlotTrial;            // 26: the enemy's cut or extension
constexpr int kSlotAnswer = kSlotTrialSeqFirst;  // 27: the own side's answer

float link(const GoEngine& e, int i, int j) { return dol_link_at(e, i, j); }
void set_link(GoEngine& e, int i, int j, float v) { set_dol_link_at(e, i, j, v); }

void set_both(GoEngine& e, int i, int j, float v) {
  set_link(e, i, j, v);
  set_link(e, j, i, v);
}

bool inner_point(int x, int y) { return x >= 2 && x <= 18 && y >= 2 && y <= 18; }

// The three-chain link pattern: m firmly linked to p and q, p and q loosely.
bool firm_fork(GoEngine& e, int m, int p, int q) {
  return link(e, m, p) >= 0.95f && link(e, m, q) >= 0.95f && link(e, p, q) < 0.8f;
}

// The extension that a cut trial plays for the own side before it measures.
struct Extension {
  bool played = false;
  int x = 0, y = 0;
};

// The links of M measured in the cut position around (x,y): the better of
// its links to P and Q as M's row reads them there (or, after an extension,
// the link to the chain extended). Takes the extension back.
float measure_cut(GoEngine& e, int x, int y, int m, int p, int q, int en, bool only_live, Extension& ext) {
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  save_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  int ids[4] = {m, p, q, en}, kept[4] = {0, 0, 0, 0};
  bool used[4] = {false, false, false, false};
  for (int i = 0; i < 4; ++i) {
    const int d = ids[i];
    if (!valid_dol(d) || d == 0 || (only_live && i < 3 && e.dol_stones[d] <= 0)) continue;
    used[i] = true;
    kept[i] = e.hogu_face[d];
    e.hogu_face[d] = find1hoguface(e, d, 6);
  }
  const int kept_status = e.dol_status[en];
  e.dol_status[en] = 4;
  float row[kDolCap];
  dol_link_row(e, m, row);
  float v;
  if (ext.played) {
    v = e.dol_stones[p] > 0 ? row[p] : row[q];
    recover(e, ext.x, ext.y, kSlotAnswer);
    ext.played = false;
  } else {
    const float pv = std::min(row[p] + 0.1f, link(e, m, p));
    const float qv = std::min(row[q] + 0.1f, link(e, m, q));
    v = std::max(pv, qv);
  }
  e.dol_status[en] = kept_status;
  for (int i = 3; i >= 0; --i)
    if (used[i]) e.hogu_face[ids[i]] = kept[i];
  restore_local_maps(e, x, y, s4b, s8b, s4w, s8w, s4, s8, force, black_sum, white_sum);
  return v;
}

// The lowered link between P and Q of the three-way and corner families.
float rule_a_link(float m) { return std::min(std::max(m, 0.5f) * 1.2f, 0.79f); }

// The lowered link between P and Q of the jump family.
float rule_b_link(float m) { return std::max(std::min(1.2f * m, 0.79f), 0.5f); }

// The lowered links of M of the jump family.
float rule_b_side(float pq) { return std::min((pq + 1.0f) / 2.0f, 0.79f); }

// The stones of the side of P: P and the chains linked to it above 0.3, with
// the own chains around each of those (the first three entries are M, P, Q).
int side_size(GoEngine& e, int m, int p, int q) {
  e.found_count = 0;
  add_found_id(e, m);
  add_found_id(e, p);
  add_found_id(e, q);
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int j = 1; j <= last; ++j)
    if (e.dol_stones[j] > 0 && link(e, p, j) > 0.3f) add_found_id(e, j);
  const int present = e.found_count;
  for (int i = 4; i <= present; ++i) dol_side_own_jump_diag(e, e.found_list[i]);
  int size = e.dol_stones[p];
  for (int i = 4; i <= e.found_count; ++i) size += e.dol_stones[e.found_list[i]];
  return size;
}

// Plays the own extension of a one-liberty P (else Q) keeping M.
void play_extension(GoEngine& e, int m, int p, int q, int c, Extension& ext) {
  int side = e.dol_face[p] == 1 ? p : e.dol_face[q] == 1 ? q : 0;
  if (side == 0) return;
  int lx = 0, ly = 0;
  get_one_face(e, side, &lx, &ly);
  if (!on_board(lx, ly) || is_illegal_point(e, lx, ly, c)) return;
  if (fmake_do(e, lx, ly, m, c, kSlotAnswer)) {
    ext.played = true;
    ext.x = lx;
    ext.y = ly;
  }
}

// Steps from the extension on of a three-way cut whose enemy stone stands on
// (x,y) with enemy chain en: measure, lower the links, take the cut back.
void finish_three_way(GoEngine& e, int x, int y, int m, int p, int q, int en, int c) {
  Extension ext;
  play_extension(e, m, p, q, c, ext);
  const float v = measure_cut(e, x, y, m, p, q, en, true, ext);
  if (v < 0.8f) {
    int w;
    if (e.groups_ready == 1) {
      w = e.mal_dol[m] == e.mal_dol[p] ? q : p;
    } else {
      const int size_p = side_size(e, m, p, q);
      const int size_q = side_size(e, m, q, p);
      w = size_p < size_q ? p : q;
    }
    set_both(e, m, w, 0.79f);
    set_both(e, p, q, rule_a_link(v));
    e.dol_ptr(en)->cut_mark = 1;
  }
  recover(e, x, y, kSlotCut);
}

// The jump shape in one orientation: the board point of offset (u, v).
struct JumpFrame {
  int x, y, wx, wy, ax, ay;
  int px(int u, int v) const { return x + u * wx + v * ax; }
  int py(int u, int v) const { return y + u * wy + v * ay; }
};

// The four corner shapes of the diagonal family: M, P, Q, the two empty side
// points and the three places of the cutting enemy stone.
struct CornerShape {
  int m[2], p[2], q[2], empty1[2], empty2[2], e1[2], e2[2], e3[2];
};
constexpr CornerShape kCorners[4] = {
    {{1, 1}, {1, -1}, {-1, 1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}, {-1, -1}},
    {{-1, 1}, {-1, -1}, {1, 1}, {-1, 0}, {0, 1}, {1, 0}, {0, -1}, {1, -1}},
    {{1, -1}, {1, 1}, {-1, -1}, {1, 0}, {0, -1}, {-1, 0}, {0, 1}, {-1, 1}},
    {{-1, -1}, {-1, 1}, {1, -1}, {-1, 0}, {0, -1}, {1, 0}, {0, 1}, {1, 1}},
};

// lone_extension_settled, written out where the cut pass asks it.
[[gnu::always_inline]] inline bool settle_lone_extension(GoEngine& e, int x, int y, int en) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  // The chains around the point as make_face1 reads them; the point itself
  // is empty and holds none. A second chain of en, or a chain of the other
  // colour in atari, sends the point to the count.
  int own = 0;
  bool second = false;
  for (int i = 0; i < 4; ++i) {
    const int q = cell + kStepCell[i];
    const int v = pan[q], id = ids[q];
    if (id == 0) continue;
    if (v == en) {
      second |= own != 0 && own != id;
      own = id;
    } else if (v == -en && e.dol_face[id] == 1) {
      return false;
    }
  }
  // Only a chain of en beside the point of status 2 extends. The listing
  // after the count adds the chains of en beside it in atari that the found
  // set does not hold yet: there are none, own being the only one.
  if (second || (own != 0 && e.dol_status[own] == 2)) return false;
  // The count's walk: a new round (unless the marks start again, which the
  // count does itself) that marks the empty neighbours, as the stone's own
  // liberties, the only points it meets with one chain of en at most.
  if (e.liberty_round - 1u >= UINT32_MAX - 2u) return false;
  const std::uint32_t round = ++e.liberty_round;
  for (int i = 0; i < 4; ++i) {
    const int q = cell + kStepCell[i];
    if (pan[q] == 0 && e.liberty_mark[q] < round) e.liberty_mark[q] = round;
  }
  e.found_count = 0;
  if (own != 0) e.found_list[++e.found_count] = own;
  return true;
}

}  // namespace

void three_way_cut_links(GoEngine& e, int x, int y, int c) {
  if (!inner_point(x, y) || e.pan[x][y] != 0) return;
  const int en = -c;
  e.found_count = 0;
  side_dol_cross(e, en, x, y);
  const int enemies = e.found_count;
  const int E = enemies == 1 ? e.found_list[1] : 0;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  if (enemies == 1 && e.found_count == 3 && e.dol_status[E] >= 3) {
    const int a = e.found_list[1], b = e.found_list[2], d = e.found_list[3];
    int m = 0, p = 0, q = 0;
    if (firm_fork(e, a, b, d)) m = a, p = b, q = d;
    else if (firm_fork(e, b, a, d)) m = b, p = a, q = d;
    else if (firm_fork(e, d, a, b)) m = d, p = a, q = b;
    if (m != 0) {
      fmake_do(e, x, y, E, en, kSlotCut);
      mark_related_dols(e, E);
      search_dol(e, E, c, 2, 0);
      if (e.search_result == -7) recover(e, x, y, kSlotCut);
      else {
        finish_three_way(e, x, y, m, p, q, E, c);
        return;
      }
    }
  }
  // The extension of a half-dead enemy chain at (x,y).
  if (is_illegal_point(e, x, y, en) || settle_lone_extension(e, x, y, en) || make_face1(e, en, x, y) < 3) return;
  e.found_count = 0;
  side_dol_cross_libs(e, en, x, y, 1);
  FoundCopy h;
  h.n = 0;
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_status[e.found_list[i]] == 2) h.id[++h.n] = e.found_list[i];
  for (int k = 1; k <= h.n; ++k) {
    const int hd = h.id[k];
    e.found_count = 0;
    dol_side_enemy_cross(e, hd);
    FoundCopy g;
    copy_found(e, g);
    if (g.n < 3) continue;
    int m = 0, p = 0, q = 0;
    for (int i = 1; i <= g.n; ++i)
      for (int j = 1; j <= g.n; ++j)
        for (int l = 1; l <= g.n; ++l)
          if (i != j && i != l && j != l && firm_fork(e, g.id[i], g.id[j], g.id[l]))
            m = g.id[i], p = g.id[j], q = g.id[l];
    if (m == 0) continue;
    fmake_do(e, x, y, hd, en, kSlotCut);
    finish_three_way(e, x, y, m, p, q, hd, c);
  }
}

bool lone_extension_settled(GoEngine& e, int x, int y, int en) { return settle_lone_extension(e, x, y, en); }

bool diagonal_cut_possible(const GoEngine& e, int x, int y, int c) {
  if (e.pan[x][y] != 0) return false;
  const int n = (e.pan[x - 1][y - 1] == c) + (e.pan[x - 1][y + 1] == c) + (e.pan[x + 1][y - 1] == c) +
                (e.pan[x + 1][y + 1] == c);
  return n >= 3;
}

void diagonal_cut_links(GoEngine& e, int x, int y, int c) {
  // Where no corner shape can stand, the shapes below would only read the board.
  if (!inner_point(x, y) || !diagonal_cut_possible(e, x, y, c)) return;
  const int en = -c;
  for (const CornerShape& s : kCorners) {
    if (!holds_colour(e, x + s.m[0], y + s.m[1], c) || !holds_colour(e, x + s.p[0], y + s.p[1], c) ||
        !holds_colour(e, x + s.q[0], y + s.q[1], c))
      continue;
    if (!empty_point(e, x + s.empty1[0], y + s.empty1[1]) || !empty_point(e, x + s.empty2[0], y + s.empty2[1]))
      continue;
    int E = 0;
    const int x1 = x + s.e1[0], y1 = y + s.e1[1], x2 = x + s.e2[0], y2 = y + s.e2[1];
    if (holds_colour(e, x1, y1, en)) E = e.dol_pan[x1][y1];
    else if (holds_colour(e, x2, y2, en)) E = e.dol_pan[x2][y2];
    else if (e.pan[x1][y1] == 0 && e.pan[x2][y2] == 0 && holds_colour(e, x + s.e3[0], y + s.e3[1], en))
      E = e.dol_pan[x + s.e3[0]][y + s.e3[1]];
    if (E == 0) continue;
    diagonal_cut_trial(e, x, y, e.dol_pan[x + s.m[0]][y + s.m[1]], e.dol_pan[x + s.p[0]][y + s.p[1]],
                       e.dol_pan[x + s.q[0]][y + s.q[1]], E, c);
  }
}

void diagonal_cut_trial(GoEngine& e, int x, int y, int m, int p, int q, int E, int c) {
  if (!firm_fork(e, m, p, q) || e.dol_status[E] < 2) return;
  fmake_do(e, x, y, E, -c, kSlotCut);
  mark_related_dols(e, E);
  search_dol(e, E, c, 2, 0);
  if (e.search_result == 7) {
    Extension none;
    const float v = measure_cut(e, x, y, m, p, q, E, false, none);
    if (v < 0.8f) {
      set_both(e, m, p, 0.79f);
      set_both(e, m, q, 0.79f);
      set_both(e, p, q, rule_a_link(v));
      e.dol_ptr(E)->cut_mark = 1;
    }
  }
  recover(e, x, y, kSlotCut);
}

bool jump_cut_possible(const GoEngine& e, int x, int y, int c) {
  if (e.pan[x][y] == c) return false;
  return (e.pan[x - 1][y] == c || e.pan[x + 1][y] == c) && (e.pan[x][y - 1] == c || e.pan[x][y + 1] == c);
}

void jump_cut_links(GoEngine& e, int x, int y, int c) {
  // Where no jump shape can stand, the shapes below would only read the board.
  if (!inner_point(x, y) || !jump_cut_possible(e, x, y, c)) return;
  const int en = -c;
  constexpr int kWall[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  auto each_match = [&](auto f) {
    for (const auto& w : kWall) {
      const int across[2][2] = {{w[1] != 0 ? 1 : 0, w[0] != 0 ? 1 : 0}, {w[1] != 0 ? -1 : 0, w[0] != 0 ? -1 : 0}};
      for (const auto& a : across) {
        const JumpFrame j{x, y, w[0], w[1], a[0], a[1]};
        auto own = [&](int u, int v) { return holds_colour(e, j.px(u, v), j.py(u, v), c); };
        auto open = [&](int u, int v) { return empty_point(e, j.px(u, v), j.py(u, v)); };
        if (!own(2, 0) || !own(2, 1) || !own(0, 1) || !own(-1, 0) || !open(1, 0) || !open(1, 1) || !open(-1, 1))
          continue;
        f(j, e.dol_pan[j.px(0, 1)][j.py(0, 1)], e.dol_pan[j.px(2, 0)][j.py(2, 0)],
          e.dol_pan[j.px(-1, 0)][j.py(-1, 0)]);
      }
    }
  };
  if (e.pan[x][y] == 0)
    each_match([&](const JumpFrame& j, int m, int p, int q) {
      const int fx = j.px(1, 2), fy = j.py(1, 2);
      const int fd = holds_colour(e, fx, fy, c) ? e.dol_pan[fx][fy] : 0;
      const int flag = fd > 0 && e.dol_face[fd] >= 3 && e.hogu_face[fd] >= 4 ? 1 : 0;
      fdjgkr(e, x, y, m, p, q, c, flag);
    });
  if (e.pan[x][y] == en && libs_at(e, x, y) == 1)
    each_match([&](const JumpFrame&, int m, int p, int q) { jump_cut_atari_trial(e, x, y, m, p, q, c); });
}

// When the cut on (x,y) leaves the three chains m, p and q linked below 0.8,
// weakens their links by the cut rule and marks the cutting chain E.
static void weaken_links_by_working_cut(GoEngine& e, int x, int y, int m, int p, int q, int E) {
  Extension none;
  const float v = measure_cut(e, x, y, m, p, q, E, false, none);
  if (v < 0.8f) {
    const float pq = rule_b_link(v);
    set_both(e, m, p, rule_b_side(pq));
    set_both(e, m, q, rule_b_side(pq));
    set_both(e, p, q, pq);
    e.dol_ptr(E)->cut_mark = 1;
  }
}

void fdjgkr(GoEngine& e, int x, int y, int m, int p, int q, int c, int flag) {
  if (e.dol_status[m] < 3 || e.dol_status[p] < 3 || e.dol_status[q] < 3 || !firm_fork(e, m, p, q)) return;
  const int en = -c;
  if (!fmake_do(e, x, y, 1, en, kSlotCut)) return;
  const int E = e.dol_pan[x][y];
  const int L = e.dol_face[E];
  if (L <= 2 && flag == 0) {
    recover(e, x, y, kSlotCut);
    return;
  }
  if (L == 3 && flag == 0) {
    constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    int ax = 0, ay = 0;
    if (!first_empty_neighbour(e, x, y, kDx, kDy, &ax, &ay)) {
      debug_trace("error fdjgkr");
      recover(e, x, y, kSlotCut);
      return;
    }
    fmake_do(e, ax, ay, p, c, kSlotAnswer);
    mark_related_dols(e, p);
    search_dol(e, p, en, 1, 0);
    bool fails = false;
    if (e.search_result == 7) {
      mark_related_dols(e, E);
      search_dol(e, E, c, 1, 0);
      fails = e.search_result == -7;
    }
    recover(e, ax, ay, kSlotAnswer);
    if (fails) {
      recover(e, x, y, kSlotCut);
      return;
    }
  }
  weaken_links_by_working_cut(e, x, y, m, p, q, E);
  recover(e, x, y, kSlotCut);
}

void jump_cut_atari_trial(GoEngine& e, int x, int y, int m, int p, int q, int c) {
  const int E = e.dol_pan[x][y];
  if (E <= 0 || e.dol_status[m] < 3 || e.dol_status[p] < 3 || e.dol_status[q] < 3 || !firm_fork(e, m, p, q) ||
      e.dol_status[E] < 2)
    return;
  const int en = -c;
  int lx = 0, ly = 0;
  get_one_face(e, E, &lx, &ly);
  if (!on_board(lx, ly)) return;
  bool firm_friend = false;
  e.found_count = 0;
  side_dol_cross(e, en, lx, ly);
  for (int i = 1; i <= e.found_count; ++i) {
    const int f = e.found_list[i];
    if (e.dol_status[f] >= 3 && e.dol_face[f] >= 3) firm_friend = true;
  }
  int sx = lx, sy = ly;
  if (e.dol_dansu[E][0] > 0 && !firm_friend) {
    get_one_face(e, e.dol_dansu[E][1], &sx, &sy);
    fmake_do(e, sx, sy, E, en, kSlotCut);
  } else {
    int rx = 0, ry = 0;
    if (lx == x) {
      rx = touches_dol(e, m, x + 1, ly) ? x + 1 : x - 1;
      ry = ly;
    } else if (ly == y) {
      rx = lx;
      ry = touches_dol(e, m, lx, y + 1) ? y + 1 : y - 1;
    }
    fmake_do(e, lx, ly, E, en, kSlotCut);
    fmake_do(e, rx, ry, m, c, kSlotAnswer);
    mark_related_dols(e, E);
    search_dol(e, E, c, 1, 0);
    recover(e, rx, ry, kSlotAnswer);
    if (e.search_result == -7) {
      recover(e, lx, ly, kSlotCut);
      return;
    }
  }
  weaken_links_by_working_cut(e, x, y, m, p, q, E);
  recover(e, sx, sy, kSlotCut);
}

void half_dead_disconnect(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0 || e.dol_stones[d] <= 0) return;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  FoundCopy f;
  copy_found(e, f);
  if (f.n < 3) return;
  float best = 0.0f;
  int A = 0, B = 0, C = 0;
  for (int k = 1; k <= f.n; ++k)
    for (int i = 1; i <= f.n; ++i)
      for (int j = 1; j <= f.n; ++j) {
        if (k == i || k == j || i == j) continue;
        const int a = f.id[k];
        const float mm = std::min(link(e, a, f.id[i]), link(e, a, f.id[j]));
        if (mm > best && link(e, a, f.id[j]) < 0.975f) {
          best = mm;
          A = a, B = f.id[i], C = f.id[j];
        }
      }
  if (best < 0.7f) return;
  const DolRecord* r = e.dol_ptr(d);
  const int moves = r->save_count < kDolMoveCap ? r->save_count : kDolMoveCap - 1;
  if (moves <= 0) {
    debug_trace("error in half_dead_disconnect");
    return;
  }
  int sx = r->save_x[moves], sy = r->save_y[moves];
  for (int k = 1; k <= moves; ++k)
    if (on_board(r->save_x[k], r->save_y[k]) && touches_dol(e, d, r->save_x[k], r->save_y[k])) {
      sx = r->save_x[k], sy = r->save_y[k];
      break;
    }
  const int c = e.color_of_dol[d];
  if (!empty_point(e, sx, sy) || is_illegal_point(e, sx, sy, c)) return;
  if (!fmake_do(e, sx, sy, d, c, kSlotCut)) return;
  TrialRowFrame frame;
  open_trial_frame(e, sx, sy, frame);
  float row[kDolCap];
  dol_link_row(e, A, row);
  close_trial_hogu(e, frame);
  recover(e, sx, sy, kSlotCut);
  close_trial_window(e, frame);
  const float lo = std::min(row[B], row[C]), hi = std::max(row[B], row[C]);
  float v = std::min(std::min(2.0f * lo, 1.0f), hi);
  const float floor = e.dol_status[d] == 3 ? 0.35f : 0.5f;
  if (v < floor) v = floor;
  const int weaker = link(e, A, B) < link(e, A, C) ? B : C;
  if (v < link(e, A, weaker)) set_both(e, A, weaker, v);
}

void cut_links_at(GoEngine& e, int x, int y, int c) {
  // No family stands on the first line or on a stone of c: there each
  // returns at once.
  if (!inner_point(x, y) || e.pan[x][y] == c) return;
  three_way_cut_links(e, x, y, c);
  diagonal_cut_links(e, x, y, c);
  jump_cut_links(e, x, y, c);
}

void scan_cut_points(GoEngine& e) {
  // No family stands on the first line; on a stone only the jump family
  // against the other colour does, the others return at once.
  for (int x = 2; x <= 18; ++x)
    for (int y = 2; y <= 18; ++y) {
      if (e.pan[x][y] != 0) {
        jump_cut_links(e, x, y, -e.pan[x][y]);
        continue;
      }
      three_way_cut_links(e, x, y, 1);
      three_way_cut_links(e, x, y, -1);
      diagonal_cut_links(e, x, y, 1);
      diagonal_cut_links(e, x, y, -1);
      jump_cut_links(e, x, y, 1);
      jump_cut_links(e, x, y, -1);
    }
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= last; ++d)
    if (e.dol_stones[d] > 0 && (e.dol_status[d] == 2 || e.dol_status[d] == 3)) half_dead_disconnect(e, d);
}

}  // namespace tavik
