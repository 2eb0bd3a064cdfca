// The gote values: the territory count before and after a stone of the side
// to move on every point that may matter, with what the stone captures or
// threatens, less what a strong enemy reply next to it takes back.
#include <cstring>

#include "groups/eye_regions.h"
#include "board/core.h"
#include "board/points.h"
#include "groups/weight_curves.h"
#include "groups/space_change.h"
#include "groups/point_control.h"
#include "groups/attack_target.h"
#include "choice/stone_safety.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/liberty_reads.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The most own chains around a point that the threat value looks at.
constexpr int kNearChainCap = 6;  // entries 0..5

// Whether the point (x,y) is in the chain's move list (1-based, count n).
bool move_listed(int n, const int xs[], const int ys[], int x, int y) {
  for (int k = 1; k <= n && k < kDolMoveCap; ++k)
    if (xs[k] == x && ys[k] == y) return true;
  return false;
}

// Whether (x,y) is one of the chain's saving moves.
bool is_save_move(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return move_listed(r->save_count, r->save_x, r->save_y, x, y);
}

// Whether (x,y) is one of the chain's killing moves.
bool is_kill_move(const GoEngine& e, int d, int x, int y) {
  const DolRecord* r = e.dol_ptr(d);
  return move_listed(r->kill_count, r->kill_x, r->kill_y, x, y);
}

// Whether a neighbour of (x,y) is a tiger's mouth of colour c.
bool next_to_hogu(GoEngine& e, int x, int y, int c) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) { found = found || is_hogu(e, c, nx, ny); });
  return found;
}

// Whether a neighbour of (x,y) is a tiger's mouth of c that touches a safe group of c.
bool next_to_safe_hogu(GoEngine& e, int x, int y, int c) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    found = found || (is_hogu(e, c, nx, ny) && touches_safe_mal(e, nx, ny, c));
  });
  return found;
}

// Whether some other chain with stones is linked above 0.95 to the trial
// chain t on (x,y) and either lives or is saved by the stone.
bool links_to_living_chain(GoEngine& e, int t, int x, int y) {
  for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
    if (d == t || e.dol_stones[d] <= 0 || dol_pair_link(e, d, t) <= 0.95f) continue;
    const float s = dol_group_saf(e, d);
    if (s > 0.4f) return true;
    if (!is_save_move(e, d, x, y)) continue;
    const int st = e.dol_status[d];
    if ((s > 0.25f && st == 3) || (s > 0.15f && st == 2) || (s > 0.25f && st == 1)) return true;
  }
  return false;
}

// Whether the point is worth a full count: next to a safe group, strong on
// its own, linked to a living chain, next to a safe tiger's mouth, or an
// atari that keeps its strength.
bool gote_point_qualifies(GoEngine& e, int x, int y, int c) {
  if (touches_safe_mal(e, x, y, c)) return true;
  if (e.trial_strength[x][y] > 0.85f && count_safe_square3(e, x, y, -c) <= 1) return true;
  if (!fmake_do(e, x, y, 1, c, kSlotTrialSeqFirst)) return false;
  const int t = e.dol_pan[x][y];
  bool ok = links_to_living_chain(e, t, x, y) || next_to_safe_hogu(e, x, y, c);
  bool atari_test = false;
  if (!ok && e.dol_dansu[t][0] >= 1) atari_test = true;
  recover(e, x, y, kSlotTrialSeqFirst);
  if (atari_test) ok = stone_safety_factor(e, x, y, c) >= 1.0;
  return ok;
}

// Applies to the groups what the stone on (x,y) does to the one-chain groups
// in a fight: the enemy ones it kills weaken, the own ones it saves grow
// safe. Returns the stones it captures at once; best_protected gets the
// safety of the own groups that the killed chains were pressing.
int apply_group_effects(GoEngine& e, int x, int y, int c, float* best_protected) {
  int captured = 0;
  *best_protected = 0.0f;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0 || e.mal_dol_count[m] != 1) continue;
    const int d = e.mal_ptr(m)->mal_dols[1];
    if (!valid_dol(d) || e.dol_stones[d] <= 0) continue;
    const int st = e.dol_status[d];
    if (st < 1 || st > 3) continue;
    float& saf = e.mal_ptr(m)->saf;
    if (e.color_of_dol[d] == -c && is_kill_move(e, d, x, y)) {
      saf = st == 3 ? saf * 0.5f : 0.0f;
      dol_side_enemy_mals_cross(e, d);
      for (int k = 1; k <= e.found_count; ++k) {
        float p = e.mal_ptr(e.found_list[k])->saf + 0.04f * e.dol_stones[d];
        if (p > 1.0f) p = 1.0f;
        if (p > *best_protected) *best_protected = p;
      }
      if (e.dol_face[d] == 1) {
        int lx = 0, ly = 0;
        get_one_face(e, d, &lx, &ly);
        if (lx == x && ly == y) captured += e.dol_stones[d];
      }
    } else if (e.color_of_dol[d] == c && is_save_move(e, d, x, y)) {
      if (e.house_margin <= -10) {
        saf = saf > 0.4f ? 1.0f : saf * 2.5f;
      } else if (saf > 0.42f) {
        saf = 1.0f;
      } else if (saf > 0.04f) {
        saf = (saf - 0.04f) * 2.5f + 0.04f;
      }
    }
  }
  return captured;
}

// The estimated safety of a stone of the side to move on (x,y), from the
// groups around it, or, alone, from how weak the enemy around it is.
float trial_stone_safety(GoEngine& e, int x, int y, int c, float best_protected) {
  float s = best_protected;
  e.found_count = 0;
  side_dol_jump_diag(e, c, x, y);
  const bool own_found = e.found_count > 0;
  for (int k = 1; k <= e.found_count; ++k) {
    const float v = dol_group_saf(e, e.found_list[k]);
    if (v > s) s = v;
  }
  if (own_found || s >= 0.3f) return s;
  e.found_count = 0;
  side_dol_jump_diag(e, -c, x, y);
  float mmin = 1.0f, dmin = 1.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const int d = e.found_list[k];
    if (d > e.real_dolnumber) continue;
    if (dol_group_saf(e, d) < mmin) mmin = dol_group_saf(e, d);
    if (e.dol_ptr(d)->safety < dmin) dmin = e.dol_ptr(d)->safety;
  }
  const float a = mmin >= 0.5f ? 2 * (mmin - 0.5f) : 0.0f;
  const float b = dmin < 0.925f ? 0.0f : dmin < 0.975f ? (dmin - 0.925f) * 10 : (dmin - 0.975f) * 20 + 0.5f;
  s = a * b;
  if (e.jip_sum[x][y] >= 3.5f) s -= (e.jip_sum[x][y] - 3.5f) * 0.25f;
  if (s < 0) s = 0;
  return e.found_count > 0 ? (1 - s) * 0.3f : 0.3f;
}

// Whether the stone of the side to move on (x,y) survives the enemy reply
// on (nx,ny), the reply's chain being e_dol: false when the reply is found.
bool survives_reply(GoEngine& e, int x, int y, int nx, int ny, int c) {
  int t = e.dol_pan[x][y];
  if (e.dol_face[t] == 2) return face2_alive(e, t);
  // In atari: capture the first chain of the atari list, or extend.
  int ax = 0, ay = 0;
  get_one_face(e, e.dol_dansu[t][0] > 0 ? e.dol_dansu[t][1] : t, &ax, &ay);
  fmake_do(e, ax, ay, 1, c, kSlotTrialSeqFirst + 2);
  t = e.dol_pan[x][y];
  const int r = e.dol_pan[nx][ny];
  bool survives;
  if (e.dol_face[t] == 1) {
    survives = false;
  } else if (e.dol_face[r] == 1) {
    survives = true;
  } else if (e.dol_face[t] == 2 && !face2_alive(e, t)) {
    survives = false;
  } else if (e.dol_face[r] == 2 && !face2_alive(e, r)) {
    survives = true;
  } else {
    survives = false;
  }
  recover(e, ax, ay, kSlotTrialSeqFirst + 2);
  return survives;
}

// What a strong enemy reply next to the trial stone on (x,y) takes back of
// the value it counted: the count gains around the first threatening reply
// that the stone cannot stand, times the weight.
float enemy_reply_loss(GoEngine& e, int x, int y, int c, MoveMap before, MoveMap after, float weight) {
  e.point_list.count = 0;
  add_point_faces(e, x, y);
  int nxs[5], nys[5];
  const int n = e.point_list.count < 5 ? e.point_list.count : 4;
  for (int k = 1; k <= n; ++k) {
    nxs[k] = e.point_list.x[k];
    nys[k] = e.point_list.y[k];
  }
  for (int k = 1; k <= n; ++k) {
    const int nx = nxs[k], ny = nys[k];
    e.pan[nx][ny] = -c;  // counted as occupied while its surroundings are listed
    e.point_list.count = 0;
    add_point_faces2(e, nx, ny);
    e.pan[nx][ny] = 0;
    float s = 0.0f;
    for (int i = 1; i <= e.point_list.count; ++i) {
      const int px = e.point_list.x[i], py = e.point_list.y[i];
      s += after[px][py] - before[px][py];
    }
    if (c < 0) s = -s;
    if (s <= 40) continue;
    if (is_illegal_point(e, nx, ny, -c) || !fmake_do(e, nx, ny, 1, -c, kSlotTrialSeqFirst + 1)) continue;
    const bool threatens = touches_safe_mal(e, nx, ny, -c) || next_to_hogu(e, nx, ny, -c);
    const int t = e.dol_pan[x][y], r = e.dol_pan[nx][ny];
    bool found = false;
    if (threatens && e.dol_face[t] <= 2 &&
        (e.dol_face[r] >= 3 || (e.dol_face[r] == 2 && face2_alive(e, r)))) {
      found = !survives_reply(e, x, y, nx, ny, c);
    }
    recover(e, nx, ny, kSlotTrialSeqFirst + 1);
    if (!found) continue;
    const float loss = s * weight;
    if (loss < 0) {
      debug_trace("error in husu end", x, y, nx, ny);
      return 0.0f;
    }
    return loss;
  }
  return 0.0f;
}

// The full worth of an enemy chain next to the trial stone.
float chain_contribution(const GoEngine& e, int d) {
  const float s = dol_group_saf(e, d);
  return s > 0.5f ? e.dol_value2[d] : e.dol_value2[d] * 2 * s;
}

// The tactical extra of the trial stone on (x,y): the enemy chains it puts
// in atari or short of two liberties that cannot stand, at most 1.5 v.
float tactical_extra(GoEngine& e, int x, int y, int c, float v) {
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  float sum = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const int d = e.found_list[k];
    if (e.dol_face[d] != 1) continue;
    if (e.dol_status[d] >= 3) sum += chain_contribution(e, d);
    break;
  }
  int two[kFoundCap];
  int n2 = 0;
  for (int k = 1; k <= e.found_count; ++k)
    if (e.dol_face[e.found_list[k]] == 2) two[++n2] = e.found_list[k];
  if (n2 >= 2 && e.dol_status[two[1]] >= 3 && e.dol_status[two[2]] >= 3 &&
      dol_pair_link(e, two[1], two[2]) < 0.9f)
    for (int k = 1; k <= n2; ++k) sum += chain_contribution(e, two[k]);
  for (int k = 1; k <= n2; ++k) {
    const int d = two[k];
    if (e.dol_status[d] < 3) continue;
    if (!face2_alive(e, d)) {
      sum += chain_contribution(e, d);
    } else {
      const float s = dol_group_saf(e, d);
      sum += s > 0.5f ? 0.3f * e.dol_value2[d] : 0.6f * e.dol_value2[d] * s;
    }
  }
  float extra = 50 * sum;
  if (extra > 1.5f * v) extra = 1.5f * v;
  if (extra < 0) extra = 0;
  return extra;
}

// The liberties of chain d into xs, ys (1-based); returns their number.
int chain_liberties(GoEngine& e, int d, int xs[], int ys[], int cap) {
  e.point_list.count = 0;
  find_dol_free_side_point(e, d, cap - 1);
  const int n = e.point_list.count < cap ? e.point_list.count : cap - 1;
  for (int k = 1; k <= n; ++k) {
    xs[k] = e.point_list.x[k];
    ys[k] = e.point_list.y[k];
  }
  return n;
}

// Whether chain d has a liberty other than (lx,ly) worth at least 90 for colour c in the map.
bool has_valuable_liberty(GoEngine& e, int d, int lx, int ly, int c, MoveMap value_map) {
  int xs[kPointListCap], ys[kPointListCap];
  const int n = chain_liberties(e, d, xs, ys, kPointListCap);
  for (int k = 1; k <= n; ++k)
    if (!(xs[k] == lx && ys[k] == ly) && value_map[xs[k]][ys[k]] * c >= 90) return true;
  return false;
}

// The threat level (0, 1 or 2) that the enemy stone on the point makes
// against the own chain o in atari, whose last liberty is worth gf.
int atari_threat_level(GoEngine& e, int o, const int own[], int n_own, MoveMap value_map) {
  const int c = e.color_of_dol[o];
  int lx = 0, ly = 0;
  get_one_face(e, o, &lx, &ly);
  const float gf = value_map[lx][ly] * c * 0.01f;
  if (gf < 0.5f) return -1;
  e.eye_read_mode = 0;
  const int res = false_eye_test(e, lx, ly, c, 0, 100);
  int level = res == -11 ? 2 : res == -10 ? 1 : 0;
  if (res != -11) {
    bool other = false;
    for (int k = 1; k <= n_own && !other; ++k)
      other = own[k] != o && has_valuable_liberty(e, own[k], lx, ly, c, value_map);
    if (other) {
      e.found_count = 0;
      side_dol_cross(e, c, lx, ly);
      int around[kFoundCap];
      const int n = e.found_count;
      for (int k = 1; k <= n; ++k) around[k] = e.found_list[k];
      for (int k = 1; k <= n; ++k)
        if (around[k] != o && has_valuable_liberty(e, around[k], lx, ly, c, value_map)) {
          level = 2;
          break;
        }
    }
  }
  return static_cast<int>(level * gf);
}

// The threat level (0 or 2) against the own chain o of two liberties that cannot stand.
int two_liberty_threat_level(GoEngine& e, int o, MoveMap value_map) {
  const int c = e.color_of_dol[o];
  int xs[4], ys[4];
  if (chain_liberties(e, o, xs, ys, 4) < 2) return 0;
  const int w1 = value_map[xs[1]][ys[1]] * c, w2 = value_map[xs[2]][ys[2]] * c;
  const float sum = (w1 + w2) * 0.01f;
  if (sum >= 2) return 2;
  if (sum < 1) return 0;
  if (w1 * 0.01f >= 1 && make_face1(e, c, xs[2], ys[2]) <= 2) return 2;
  if (w2 * 0.01f >= 1 && make_face1(e, c, xs[1], ys[1]) <= 2) return 2;
  return 0;
}

}  // namespace

// Whether a neighbour of (x,y) is a stone of colour in a group safer than 0.4.
bool touches_safe_mal(GoEngine& e, int x, int y, int colour) {
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kSlotX[i], ny = y + kSlotY[i];
    if (on_board(nx, ny) && e.pan[nx][ny] == colour && e.mal_ptr(e.mal_pan[nx][ny])->saf > 0.4f) return true;
  }
  return false;
}

// What the empty neighbours of (x,y) hold for colour in the value map.
double husu_neighbour_gain(GoEngine& e, int x, int y, int colour, MoveMap value_map) {
  double sum = 0.0;
  each_empty_neighbour(e, x, y, [&](int nx, int ny) {
    const int v = value_map[nx][ny];
    if (colour == 1 && v > 0) sum += v;
    if (colour != 1 && v < 0) sum += -v;
  });
  return sum;
}

// The points that colour keeps by denying the enemy a threatening stone on (x,y).
float husu_threat_value(GoEngine& e, int x, int y, int colour, MoveMap value_map) {
  const int c = colour;
  e.eye_points1[0] = 0;
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  int own[kNearChainCap];
  int n_own = 0;
  bool safe_own = false;
  for (int k = 1; k <= e.found_count && n_own < kNearChainCap - 1; ++k) {
    own[++n_own] = e.found_list[k];
    safe_own = safe_own || dol_group_saf(e, own[n_own]) > 0.4f;
  }
  if (n_own < 2 || !safe_own) return 0.0f;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count == 0) return 0.0f;
  const int k_strong = e.strong4_white[x][y] + e.strong4_black[x][y] + (x == 1 || x == 19 || y == 1 || y == 19);
  bool strong_enemy = false;
  for (int k = 1; k <= e.found_count && !strong_enemy; ++k) {
    const int d = e.found_list[k];
    const float s = e.dol_ptr(d)->safety;
    strong_enemy = dol_group_saf(e, d) > 0.4f && e.dol_status[d] == 4 &&
                   ((k_strong == 4 && e.dol_face[d] >= 3 && s > 0.85f) ||
                    (k_strong == 3 && e.dol_face[d] >= 2 && s > 0.8f));
  }
  if (!strong_enemy) return 0.0f;
  if (!fmake_do(e, x, y, 1, -c, kSlotTrial)) return 0.0f;
  // Each own chain is judged from its own level; the last chain that sets the level decides.
  int r = 0, chosen = 0;
  for (int k = 1; k <= n_own; ++k) {
    const int o = own[k];
    if (e.dol_stones[o] <= 0 || e.dol_status[o] != 4) continue;
    int level = 0;
    if (e.dol_face[o] == 1) {
      level = atari_threat_level(e, o, own, n_own, value_map);
      if (level < 0) continue;
      r = level;
      if (level > 0) chosen = o;
    } else if (e.dol_face[o] == 2 && !face2_alive(e, o)) {
      level = two_liberty_threat_level(e, o, value_map);
      if (level == 2) r = 2, chosen = o;
    }
  }
  const int enemy = e.dol_pan[x][y];
  if (r >= 1 && e.dol_face[enemy] == 2 && !face2_alive(e, enemy)) r = 0;
  recover(e, x, y, kSlotTrial);
  if (chosen == 0) return 0.0f;
  return r == 2 ? 1.0f : r == 1 ? 0.5f : 0.0f;
}

// Adds to the map what a gote move of the side to move gains at every empty point.
void husu_end(GoEngine& e, MoveMap map, float weight) {
  const int c = e.cur_side;
  MoveMap before = {}, before_flags = {}, after = {}, after_flags = {};
  float largest = 0.0f;
  float bt = 0.0f, wt = 0.0f;
  // The trial counts spread the marks again only from the first column their stone can change.
  JipMarkStarts starts;
  const double base = count_jip_started(e, c, starts, before, before_flags, &bt, &wt);
  float snapshot[kMalCap];
  const int groups = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  for (int m = 1; m <= groups; ++m) snapshot[m] = e.mal_ptr(m)->saf;
  // The eye codes of the position: the counts of trial positions must not outlive their stones.
  IntMap eyes;
  std::memcpy(eyes, e.eye_pan, sizeof(IntMap));
  const float scratch_saf = e.mal_ptr(kMalGoteScratch)->saf;

  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) continue;
      for (int m = 1; m <= groups; ++m) e.mal_ptr(m)->saf = snapshot[m];
      if (!gote_point_qualifies(e, x, y, c)) continue;

      float best_protected = 0.0f;
      const int captured = apply_group_effects(e, x, y, c, &best_protected);
      const float s = trial_stone_safety(e, x, y, c, best_protected);

      e.mal_pan[x][y] = kMalGoteScratch;
      e.mal_ptr(kMalGoteScratch)->saf = s;
      const double g = husu_threat_value(e, x, y, c, before) + captured;
      std::memcpy(e.eye_pan, eyes, sizeof(IntMap));
      if (!fmake_do(e, x, y, 1, c, kSlotTrial)) {
        e.mal_pan[x][y] = 0;
        continue;
      }
      const double after_balance = count_jip_resumed(e, c, starts, after, after_flags, &bt, &wt);
      double v = after_balance - base + g;
      if (before_flags[x][y]) {
        if (v < 0.2) v = 0.2;
        e.exempt_map[x][y] = 1;
      }
      float value = static_cast<float>(v * weight * 100);

      float h = 0.0f;
      each_empty_neighbour(e, x, y, [&](int nx, int ny) { h += husu_neighbour_gain(e, nx, ny, c, before); });
      h *= 0.5f;
      if (h > value) h = value > 0 ? value : 0.0f;
      if (h > 200) h = 200;
      value += h;

      value -= enemy_reply_loss(e, x, y, c, before, after, weight);

      float extra = 0.0f;
      if (e.point_mark[x][y] == 4) {
        if (value > 200) {
          value += 400;
        } else if (value > 0) {
          value *= 3;
        }
      } else {
        extra = tactical_extra(e, x, y, c, value);
      }
      float f = value + extra;
      if (f > largest) largest = f;
      if (f > 1200) f = (f - 1200) * 0.6f + 1200;
      map[x][y] = static_cast<int>(map[x][y] + f);
      e.mal_pan[x][y] = 0;
      recover(e, x, y, kSlotTrial);
      std::memcpy(e.eye_pan, eyes, sizeof(IntMap));
    }
  e.exempt_map[0][0] = static_cast<int>(largest);
  for (int m = 1; m <= groups; ++m) e.mal_ptr(m)->saf = snapshot[m];
  e.mal_ptr(kMalGoteScratch)->saf = scratch_saf;
}

}  // namespace tavik
