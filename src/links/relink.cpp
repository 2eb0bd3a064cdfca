#include "links/relink.h"

#include <algorithm>

#include "board/core.h"
#include "board/points.h"
#include "links/liberty_safety.h"
#include "links/link_row.h"
#include "links/trial_link_rows.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "tactics/hogu_face.h"
#include "tactics/search_loop_points.h"

namespace tavik {

namespace {

constexpr int kSlotSaveTrial = kSlotTrialSeqFirst + 1;   // 28: a saving move, a trial stone
constexpr int kSlotEnemyTrial = kSlotTrialSeqFirst + 2;  // 29: the enemy stone against it

int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

float link(const GoEngine& e, int i, int j) { return dol_link_at(e, i, j); }
void set_link(GoEngine& e, int i, int j, float v) { set_dol_link_at(e, i, j, v); }

// Sets the link of i and j both ways.
void set_both(GoEngine& e, int i, int j, float v) {
  set_link(e, i, j, v);
  set_link(e, j, i, v);
}

// The floor of the links among the enemies of a chain in danger, by its liberties.
float urgent_floor(const GoEngine& e, int d) {
  const int L = e.dol_face[d];
  return L >= 5 ? 0.2f : L == 4 ? 0.35f : 0.5f;
}

// The raise of a link through a chain saved by a move, by its liberties before and after.
float saved_raise(int before, int after) {
  if (before >= 4) return after >= 6 ? 0.0f : after == 5 ? 0.13f : 0.25f;
  if (before == 3) return after >= 5 ? 0.15f : after == 4 ? 0.25f : 0.35f;
  if (before == 2) return after >= 4 ? 0.25f : after == 3 ? 0.35f : 0.42f;
  return 0.5f;
}

// Whether some stone of chain q touches a stone of a and a stone of b.
bool stone_touches_both(const GoEngine& e, int q, int a, int b) {
  bool found = false;
  each_dol_stone(e, q, [&](int x, int y) {
    bool ta = false, tb = false;
    each_neighbour(x, y, [&](int nx, int ny) {
      if (!on_board(nx, ny) || e.pan[nx][ny] == 0) return;
      if (e.dol_pan[nx][ny] == a) ta = true;
      if (e.dol_pan[nx][ny] == b) tb = true;
    });
    if (ta && tb) found = true;
  });
  return found;
}

// The own chains of d's colour other than d with at most two liberties, in
// id order: the short chains that may stand between two enemies of d. They
// are listed on the first ask and kept while the board stands (the reads in
// between take back every stone they play).
struct ShortChains {
  int n = -1;
  int id[kDolCap];
};

// Lists the short chains of d's colour into s unless they are listed already.
void list_short_chains(const GoEngine& e, int d, ShortChains& s) {
  if (s.n >= 0) return;
  const int c = e.color_of_dol[d];
  const int last = last_dol(e);
  s.n = 0;
  for (int q = 1; q <= last; ++q)
    if (q != d && e.dol_stones[q] > 0 && e.color_of_dol[q] == c && e.dol_face[q] <= 2) s.id[s.n++] = q;
}

// v raised by a short own chain between a and b that the enemy cannot hold.
float raise_by_short_chain(GoEngine& e, int d, int a, int b, float v, ShortChains& shorts) {
  list_short_chains(e, d, shorts);
  for (int i = 0; i < shorts.n; ++i) {
    const int q = shorts.id[i];
    if (!stone_touches_both(e, q, a, b)) continue;
    if (e.dol_face[q] == 1) v = is_pe_stone(e, q) ? std::max(v, 0.75f) : 0.97f;
    else if (!face2_alive(e, q)) v = std::max(v, 0.9f);
  }
  return v;
}

// An urgent chain without saving moves: its enemies are linked at least at the floor and raised.
void relink_unsaveable(GoEngine& e, int d) {
  const float f = urgent_floor(e, d);
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  FoundCopy g;
  copy_found(e, g);
  for (int i = 1; i <= g.n; ++i)
    for (int j = i + 1; j <= g.n; ++j) {
      const int a = g.id[i], b = g.id[j];
      const float r = link(e, a, b);
      set_link(e, b, a, r);
      if (r < f) set_both(e, a, b, f);
      if (r > 0.5f && r < 0.97f) {
        float v = r <= 0.7f ? 0.5f + 1.75f * (r - 0.5f) : 0.85f + 0.5f * (r - 0.7f);
        v = std::min(v, 0.96f);
        if (link(e, a, b) < 0.97f) set_both(e, a, b, v);
      }
    }
}

// An urgent chain with saving moves: each saving move is played and the
// enemies' links are read in the position after it.
void relink_saveable(GoEngine& e, int d) {
  const int c = e.color_of_dol[d];
  const int before = e.dol_face[d];
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  FoundCopy g;
  copy_found(e, g);
  const DolRecord* rec = e.dol_ptr(d);
  const int moves = rec->save_count < kDolMoveCap ? rec->save_count : kDolMoveCap - 1;
  float row[kDolCap];
  for (int k = 1; k <= moves; ++k) {
    const int sx = rec->save_x[k], sy = rec->save_y[k];
    if (!empty_point(e, sx, sy) || is_illegal_point(e, sx, sy, c)) continue;
    if (!fmake_do(e, sx, sy, d, c, kSlotSaveTrial)) continue;
    TrialRowFrame frame;
    open_trial_frame(e, sx, sy, frame);
    const int after = e.dol_face[d];
    ShortChains shorts;
    for (int a = 1; a < g.n; ++a) {
      const int A = g.id[a];
      dol_link_row(e, A, row);
      for (int b = a + 1; b <= g.n; ++b) {
        const int B = g.id[b];
        const float r = row[B];
        const float t = std::min(2.0f * r, 1.0f);
        float v = r;
        if (r < 0.97f && t < 0.97f) {
          v = std::min(r + saved_raise(before, after), 0.97f);
          if (e.dol_face[A] < 2 || e.dol_face[B] < 2) v = std::min(v, 0.5f);
        }
        if (v < 0.85f && t < 0.97f) v = raise_by_short_chain(e, d, A, B, v, shorts);
        const float w = std::max(v, t);
        if (k == 1 || w < link(e, A, B)) set_link(e, A, B, w);
      }
    }
    close_trial_hogu(e, frame);
    recover(e, sx, sy, kSlotSaveTrial);
    close_trial_window(e, frame);
  }
  const float f = urgent_floor(e, d);
  for (int a = 1; a <= g.n; ++a)
    for (int b = a + 1; b <= g.n; ++b) {
      const int A = g.id[a], B = g.id[b];
      float v = std::max(link(e, A, B), link(e, B, A));
      if (e.dol_status[A] < 3 || e.dol_status[B] < 3) v = std::min(v, 0.5f);
      if (v < f) v = f;
      set_both(e, A, B, v);
    }
}

// A dead or nearly dead chain: the enemies around it are linked through it.
void relink_dead(GoEngine& e, int d) {
  const int L = e.dol_face[d];
  dol_side_enemy_jump_diag(e, d);
  const int near = e.found_count;
  dol_side_enemy_far(e, d);
  FoundCopy g;
  copy_found(e, g);
  for (int a = 1; a <= g.n; ++a)
    for (int b = a + 1; b <= g.n; ++b) {
      const int A = g.id[a], B = g.id[b];
      const float r = link(e, A, B);
      if (r >= 0.98f) continue;
      float u = L >= 4 ? 0.34f : L == 3 ? 0.42f : L == 2 ? 0.5f : 0.6f;
      if (b <= near) u *= 2.0f;
      float s = 0.25f * static_cast<float>(std::min(e.dol_status[A], e.dol_status[B]));
      if (e.dol_status[d] == 1) s *= 0.75f;
      float v = r + (1.0f - r) * s * u;
      if ((e.dol_status[A] < 4 && e.dol_ptr(A)->kill_count >= 1) ||
          (e.dol_status[B] <= 3 && e.dol_ptr(B)->kill_count >= 1))
        v = std::min(v, 0.78f);
      if (L == 1 && b <= near && r >= 0.9f) v = 1.0f;
      else if (v > 0.98f) v = 0.97f;
      if (e.dol_face[A] < 2 || e.dol_face[B] < 2) v = std::min(v, 0.5f);
      if (v > r) set_both(e, A, B, v);
    }
}

// f(x) of the two-step link: 0.99 for a near-certain link, else 0.93 x.
float step_link(float x) { return x > 0.98f ? 0.99f : 0.93f * x; }

// Whether an enemy stone on p, the dol on it, is captured by the capture search (c to move).
bool enemy_stone_captured(GoEngine& e, int x, int y, int c) {
  const int enemy = -c;
  if (!fmake_do(e, x, y, 1, enemy, kSlotTrial)) return false;
  const int s = e.dol_pan[x][y];
  mark_related_dols(e, s);
  search_dol(e, s, c, 1, 0);
  const bool captured = e.search_result == -7;
  recover(e, x, y, kSlotTrial);
  return captured;
}

// The cut-protecting shape at the liberty (x,y) of chain d, which the enemy
// stone diagonal to it would exploit: links d to its partner at 0.85.
void protect_shape_link(GoEngine& e, int d, int x, int y) {
  const int c = e.color_of_dol[d], en = -c;
  if (count_safe_cross(e, x, y, c) != 2 || count_safe_square3(e, x, y, en) != 1) return;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  if (e.found_count != 2) return;
  const int a = e.found_list[1], b = e.found_list[2];
  if (link(e, a, b) >= 0.81f) return;
  const int partner = a == d ? b : a;
  if (partner == d) return;
  constexpr int kDx[4] = {1, -1, 1, -1}, kDy[4] = {1, 1, -1, -1};
  int qx = 0, qy = 0;
  bool shape = false;
  for (int i = 0; i < 4; ++i) {
    const int dx = x + kDx[i], dy = y + kDy[i];
    if (!on_board(dx, dy) || e.pan[dx][dy] != en || e.hogu_face[e.dol_pan[dx][dy]] < 3) continue;
    if (!holds_colour(e, dx, y, c) || !holds_colour(e, x, dy, c)) continue;
    qx = x - kDx[i];
    qy = y - kDy[i];
    shape = true;
  }
  if (!shape || e.dol_status[partner] != 4) return;
  const float fq = static_cast<float>(c) * e.force_map[qx][qy];
  if (fq <= 0.7f) return;
  const int pl = e.dol_face[partner];
  if (!(pl >= 5 || (pl == 4 && (e.hogu_face[partner] >= 5 || e.dol_face[d] >= 3)))) return;
  const int tx = e.dol_face[d] < 3 ? qx : x, ty = e.dol_face[d] < 3 ? qy : y;
  if (!on_board(tx, ty)) return;
  e.found_count = 0;
  side_dol_jump_diag(e, en, tx, ty);
  if (e.found_count > 0) return;
  const bool inner = qx >= 3 && qx <= 17 && qy >= 3 && qy <= 17;
  if (inner || e.level < 5) {
    if (fq > 0.9f) set_both(e, d, partner, 0.85f);
  } else if (enemy_stone_captured(e, x, y, c)) {
    set_both(e, d, partner, 0.85f);
  }
}

}  // namespace

void relink_around_urgent_dol(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0 || e.dol_stones[d] <= 0) return;
  const int st = e.dol_status[d];
  if (st == 3 || st == 4) return;
  if (st == 2) {
    if (e.dol_ptr(d)->save_count == 0) relink_unsaveable(e, d);
    else relink_saveable(e, d);
  } else if (st == 0 || st == 1) {
    relink_dead(e, d);
  }
}

void relink_urgent_dols(GoEngine& e) {
  const int last = last_dol(e);
  for (int d = 1; d <= last; ++d) relink_around_urgent_dol(e, d);
}

void indirect_links(GoEngine& e) {
  const int last = last_dol(e);
  // The new value of each pair i < j goes to the lower triangle (row j, entry
  // i) while every read takes the upper one (row of the smaller id).
  static_assert(kDolCap <= 4096, "the chain lists of the pass live on the stack");
  int members[kDolCap];
  // Per member p, the members linked to it above 0.3 (partners[first[p]] on,
  // before first[p + 1]): only they can carry a link between two chains, and
  // the reads of the upper triangle stay as they are through the pass.
  // The members are listed in id order, so the upper link of members p and r
  // is upper(p, r) read through their slots (two members are never one chain).
  constexpr int kPartnerCap = 8192;
  int first[kDolCap + 1];
  int partners[kPartnerCap];
  float partner_link[kPartnerCap];  // the upper link of the member and partners[t]
  int slot[kDolCap];
  auto upper = [&](int p, int r) { return p < r ? e.link_rows[slot[p]][slot[r]] : e.link_rows[slot[r]][slot[p]]; };
  for (int colour : {1, -1}) {
    int n = 0;
    for (int d = 1; d <= last; ++d)
      if (e.dol_stones[d] > 0 && e.color_of_dol[d] == colour) {
        members[++n] = d;
        slot[n] = e.link_slot[d];
      }
    int used = 0;
    bool listed = true;
    for (int p = 1; p <= n && listed; ++p) {
      first[p] = used;
      for (int r = 1; r <= n; ++r) {
        if (r == p) continue;
        const float a = upper(p, r);
        if (!(a > 0.3f)) continue;
        if (used == kPartnerCap) {
          listed = false;
          break;
        }
        partner_link[used] = a;
        partners[used++] = r;
      }
    }
    first[n + 1] = used;
    for (int p = 1; p <= n; ++p)
      for (int q = p + 1; q <= n; ++q) {
        const int i = members[p], j = members[q];
        float best = link(e, i, j);
        auto through = [&](int k) {
          const float a = link(e, std::min(i, k), std::max(i, k));
          const float b = link(e, std::min(j, k), std::max(j, k));
          if (a > 0.3f && b > 0.3f) best = std::max(best, step_link(a) * step_link(b));
        };
        if (listed) {
          for (int t = first[p]; t < first[p + 1]; ++t) {
            const int r = partners[t];
            if (r == q) continue;
            const float a = partner_link[t], b = upper(q, r);
            if (a > 0.3f && b > 0.3f) best = std::max(best, step_link(a) * step_link(b));
          }
        } else {
          for (int r = 1; r <= n; ++r)
            if (r != p && r != q) through(members[r]);
        }
        set_link(e, j, i, best);
      }
  }
  // Each pair takes the new value from the lower triangle both ways, 0 for
  // chains of two colours or without stones. Only a pair of chains that both
  // hold a slot keeps an entry, its own two.
  int ids[kLinkSlotCap];
  int n = 0;
  for (int d = 1; d <= last; ++d)
    if (e.link_slot[d] != 0) ids[n++] = d;
  for (int p = 0; p < n; ++p) {
    const int i = ids[p];
    float* row_i = e.link_rows[e.link_slot[i]];
    for (int q = p + 1; q < n; ++q) {
      const int j = ids[q];
      float& from_j = e.link_rows[e.link_slot[j]][e.link_slot[i]];
      const bool same = e.dol_stones[i] > 0 && e.dol_stones[j] > 0 && e.color_of_dol[i] == e.color_of_dol[j];
      const float v = same ? from_j : 0.0f;
      row_i[e.link_slot[j]] = v;
      from_j = v;
    }
  }
}

void relink_safe_dols(GoEngine& e) {
  const int last = last_dol(e);
  for (int d = 1; d <= last; ++d)
    if (e.dol_stones[d] > 0) second_line_links(e, d);
}

void second_line_links(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0 || e.dol_stones[d] <= 0) return;
  const int L = e.dol_face[d];
  if (e.dol_status[d] != 4 || L < 2 || L > 8) return;
  const int c = e.color_of_dol[d], en = -c;
  FaceCopy libs;
  copy_faces(e, d, L, libs);
  for (int i = 1; i <= libs.n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    if ((x == 2 || x == 18 || y == 2 || y == 18) && !is_illegal_point(e, x, y, en) && !is_hogu_edge2(e, c, x, y)) {
      e.found_count = 0;
      side_dol_diag(e, en, x, y);
      bool strong_enemy = false;
      for (int k = 1; k <= e.found_count; ++k)
        if (e.dol_face[e.found_list[k]] >= 3) strong_enemy = true;
      if (!strong_enemy) {
        e.found_count = 0;
        side_dol_cross(e, c, x, y);
        FoundCopy o;
        copy_found(e, o);
        bool open = false;
        for (int k = 1; k <= o.n; ++k)
          if (o.id[k] != d && e.dol_status[o.id[k]] == 4 && link(e, d, o.id[k]) < 0.81f) open = true;
        if (o.n >= 2 && open) {
          if (enemy_stone_captured(e, x, y, c))
            for (int k = 1; k <= o.n; ++k)
              if (o.id[k] != d) set_both(e, d, o.id[k], 0.85f);
          continue;
        }
      }
    }
    protect_shape_link(e, d, x, y);
  }
}

void side_connect(GoEngine& e, int x, int y) {
  if (!on_board(x, y)) return;
  const int n = e.dol_pan[x][y];
  if (n <= e.real_dolnumber) debug_trace("error side_connect");
  if (n <= 0) return;
  const int real = e.real_dolnumber < kDolCap ? e.real_dolnumber : kDolCap - 1;
  const int side = e.cur_side;
  const int strong8 = side == 1 ? e.strong8_black[x][y] : side == -1 ? e.strong8_white[x][y] : 0;
  const int strong4 = side == 1 ? e.strong4_black[x][y] : side == -1 ? e.strong4_white[x][y] : 0;
  const int nc = e.color_of_dol[n];
  const bool both_diagonals = holds_colour(e, x + 1, y + 1, nc) && holds_colour(e, x - 1, y - 1, nc);
  const bool crowded = strong8 == 2 && strong4 == 0 && e.strong8_both[x][y] >= 4 && !both_diagonals;
  if (n > real && connect_linked_pairs(e, n, real, crowded)) return;
  connect_every_pair(e, n, real, crowded);
}

void connect_every_pair(GoEngine& e, int n, int real, bool crowded) {
  for (int i = 1; i <= real; ++i) {
    if (e.dol_stones[i] <= 0) continue;
    for (int j = i + 1; j <= real; ++j) {
      if (e.dol_stones[j] <= 0 || e.color_of_dol[i] != e.color_of_dol[j]) continue;
      const float a = link(e, i, n), b = link(e, j, n);
      if (a <= 0.1f || b <= 0.1f) continue;
      const float v = a * b;
      if (link(e, i, j) > 0.45f && v > 0.95f && crowded) continue;
      if (link(e, i, j) + 0.02f < v && v > 0.1f) set_both(e, i, j, v);
    }
  }
}

bool connect_linked_pairs(GoEngine& e, int n, int real, bool crowded) {
  // The live chains linked to n above 0.1, in id order, with those links.
  // While each of them and n hold link slots of their own, a pair's writes
  // reach only the pair's two entries, which no other pair reads, so the
  // links read stand as they were before the first write.
  int ids[kDolCap];
  float to_new[kDolCap];
  int k = 0;
  bool taken[kLinkSlotCap] = {};
  auto take_slot = [&](int d) {
    const int s = e.link_slot[d];
    if (s == 0) return true;  // a chain without a slot is never written
    if (s < 0 || s >= kLinkSlotCap || taken[s]) return false;
    taken[s] = true;
    return true;
  };
  if (!take_slot(n)) return false;
  for (int i = 1; i <= real; ++i) {
    if (e.dol_stones[i] <= 0) continue;
    const float a = link(e, i, n);
    if (a <= 0.1f) continue;
    if (!take_slot(i)) return false;
    ids[k] = i;
    to_new[k++] = a;
  }
  for (int p = 0; p < k; ++p) {
    const int i = ids[p];
    const float a = to_new[p];
    for (int q = p + 1; q < k; ++q) {
      const int j = ids[q];
      if (e.color_of_dol[i] != e.color_of_dol[j]) continue;
      const float v = a * to_new[q];
      if (link(e, i, j) > 0.45f && v > 0.95f && crowded) continue;
      if (link(e, i, j) + 0.02f < v && v > 0.1f) set_both(e, i, j, v);
    }
  }
  return true;
}

void join_dol_links(GoEngine& e, int x, int y, int list[]) {
  if (!on_board(x, y)) return;
  const int D = e.dol_pan[x][y];
  if (D <= 0) return;
  const int last = last_dol(e);
  const int n = list[0] < kFoundCap ? list[0] : kFoundCap - 1;
  for (int i = 1; i <= n; ++i) {
    const int L = list[i];
    if (!valid_dol(L) || L == 0 || L == D) continue;
    for (int j = 1; j <= last; ++j) {
      const float v = link(e, D, j);
      set_link(e, L, j, v);
      set_link(e, j, L, v);
    }
  }
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k)
      if (valid_dol(list[i]) && list[i] > 0 && valid_dol(list[k]) && list[k] > 0) set_link(e, list[i], list[k], 1.0f);
}

float trial_stone_safety(GoEngine& e, int x, int y, int c) {
  if (!fmake_do(e, x, y, 1, c, kSlotSaveTrial)) return 0.0f;
  const int n = e.dol_pan[x][y];
  float row[kDolCap];
  trial_stone_link_row(e, x, y, c, row);
  float v = dol_face_safety(e, n);
  dol_side_own_jump_others(e, n);
  FoundCopy own;
  copy_found(e, own);
  for (int i = 1; i <= own.n; ++i) {
    const int o = own.id[i];
    const float so = dol_face_safety(e, o);
    if (so > 0.8f) v += (so - 0.8f) * (1.0f - v) * row[o] * (row[o] > 0.975f ? 5.0f : 4.0f);
  }
  if (e.dol_face[n] == 2 || e.dol_face[n] == 3) {
    FaceCopy libs;
    copy_faces(e, n, 3, libs);
    for (int i = 1; i <= libs.n; ++i) {
      const int lx = libs.x[i], ly = libs.y[i];
      if (is_hogu(e, c, lx, ly) || is_illegal_point(e, lx, ly, -c)) continue;
      if (!fmake_do(e, lx, ly, 1, -c, kSlotEnemyTrial)) continue;
      const int s = e.dol_pan[lx][ly];
      bool stone_lost = false;
      if (e.dol_face[s] < 4 && find1hoguface(e, s, 6) < 5) {
        mark_related_dols(e, s);
        search_dol_ex(e, s, c, 1, 0);
        stone_lost = e.search_result == -7;
      }
      bool captured = false;
      if (!stone_lost) {
        mark_related_dols(e, n);
        search_dol_ex(e, n, -c, 1, 0);
        captured = e.search_result == -7;
      }
      recover(e, lx, ly, kSlotEnemyTrial);
      if (captured) {
        v *= 0.85f;
        break;
      }
    }
  }
  recover(e, x, y, kSlotSaveTrial);
  return v;
}

}  // namespace tavik
