// The per-point combiner, in both of its modes: the first pass over every
// empty legal point and the re-evaluation of an examined candidate.
#include "choice/combiner.h"

#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/trial.h"
#include "board/blocked_points.h"
#include "choice/adjusters.h"
#include "choice/combiner_checks.h"
#include "choice/stone_safety.h"
#include "choice/value_factors.h"
#include "links/cut_tests.h"
#include "links/pair_links.h"
#include "tactics/race_value.h"
#include "links/empty_cut.h"

namespace tavik {
namespace {

// The save slot of the combiner's trial stones.
constexpr int kCombineSlot = 26;

// A group query of the found set around a point.
using PointQuery = void (*)(GoEngine&, int, int, int);

// The largest (or smallest) safety of the groups of colour a query finds
// around (x,y), the found set emptied first; fallback when none is found.
double group_saf(GoEngine& e, PointQuery query, int colour, int x, int y, bool largest, double fallback,
                 bool* found = nullptr) {
  // The found set is shared engine state and the queries add to it, so it must be emptied before
  // each fresh search. The entries start at slot 1.
  e.found_count = 0;
  query(e, colour, x, y);
  if (found != nullptr) *found = e.found_count > 0;
  if (e.found_count == 0) return fallback;
  double v = e.mal_ptr(e.found_list[1])->saf;
  for (int k = 2; k <= e.found_count; ++k) {
    const double s = e.mal_ptr(e.found_list[k])->saf;
    v = largest ? std::max(v, s) : std::min(v, s);
  }
  return v;
}

// The lone chain of colour with n liberties on or next to (x,y), or 0 when
// there is none or more than one.
int lone_chain_with_libs(GoEngine& e, int colour, int x, int y, int n) {
  e.found_count = 0;
  side_dol_cross_libs(e, colour, x, y, n);
  // The call leaves found_count as the search set it, and combine_move_value reads it afterwards
  // to tell "several such chains" from "none".
  return e.found_count == 1 ? e.found_list[1] : 0;
}

// Whether a lone one-liberty chain of colour beside (x,y) is a ko stone.
bool lone_ko_stone(GoEngine& e, int colour, int x, int y) {
  const int d = lone_chain_with_libs(e, colour, x, y, 1);
  return d != 0 && is_pe_stone(e, d);
}

// Scales an int component, truncating.
void scale(int& v, double f) { v = static_cast<int>(v * f); }

// Scales the float value.
void scale(float& v, double f) { v = static_cast<float>(v * f); }

// Whether a group marks an attack in progress.
bool attack_mark(const MalRecord* r) {
  return (r->attack_flag == 1 && r->gung > 10.0f && r->gung < 25.0f) ||
         (r->attack_flag == 2 && r->life_grade >= 5 && r->life_grade <= 7);
}

// What the trial stone on the point shows: the cut risk, the enemy's cutting
// point, the atari gain, the own safety beside it, the double-atari mark, the
// rescue value and the lone other chain in atari.
struct TrialReads {
  int risk = 0;
  int cut = 0;
  double atari_gain = 0.0;
  double own_safety = 0.0;
  bool double_atari = false;
  double rescue = 0.0;
  int lone_other = 0;
};

// Plays a trial stone of cur_side on (x,y) and reads what the combiner needs of it.
TrialReads read_trial_stone(GoEngine& e, int x, int y, bool reeval) {
  TrialReads t;
  const int own = e.cur_side;
  const int enemy = -own;
  // When the trial stone is not placed, the defaults go back and recover is not called. After a
  // successful placement every read must come before the recover at the end, which has to name the
  // same slot.
  if (!fmake_do(e, x, y, 1, own, kCombineSlot)) return t;
  const int d = e.dol_pan[x][y];
  const int atari = std::min(e.dol_dansu[d][0], kDansuCap);
  t.risk = stone_cut_risk(e, x, y, own);
  if (reeval) {
    t.cut = cut_point_near(e, x, y, enemy);
    // In the re-evaluation, a small chain with one dol_face left still earns the value of the
    // status 4 enemy chains it touches, provided a group found around such a chain has saf above
    // 0.2. The break counts each chain once, however many groups qualify.
    if (e.dol_face[d] == 1 && e.dol_stones[d] <= 2)
      for (int i = 1; i <= atari; ++i) {
        const int en = e.dol_dansu[d][i];
        if (e.dol_status[en] != 4) continue;
        e.found_count = 0;
        dol_side_enemy_mals_cross(e, en);
        for (int k = 1; k <= e.found_count; ++k) {
          const int m = e.found_list[k];
          if (m >= 1 && m <= e.real_malnumber && e.mal_ptr(m)->saf > 0.2f) {
            t.atari_gain += e.dol_value[en];
            break;
          }
        }
      }
    // A single stone starts from 0 and gets its safety only from own chains linked to it above
    // 0.95; a larger chain starts from the safety of its own group.
    t.own_safety = e.dol_stones[d] == 1 ? 0.0 : e.mal_ptr(e.mal_dol[d])->saf;
    e.found_count = 0;
    dol_side_own_jump_diag(e, d);
    int own_near[kFoundCap];
    const int n = e.found_count;
    // found_list is shared scratch, so the loop walks a private copy while dol_pair_link runs. The
    // extra element is there because slot 0 is not an entry.
    std::memcpy(own_near, e.found_list, sizeof(int) * (n + 1));
    for (int k = 1; k <= n; ++k) {
      const int b = own_near[k];
      if (b == d || dol_pair_link(e, b, d) <= 0.95f) continue;
      t.own_safety = std::max(t.own_safety, static_cast<double>(e.mal_ptr(e.mal_dol[b])->saf));
    }
    if (atari >= 1) {
      const int e1 = e.dol_dansu[d][1];
      const int gs = std::min(e.dol_dansu[e1][0], kDansuCap);
      for (int i = 1; i <= gs && !t.double_atari; ++i) {
        const int g = e.dol_dansu[e1][i];
        int lx = 0;
        int ly = 0;
        // The mark is set when the point get_one_face gives for a chain in the list of e1 also
        // touches a chain of the same colour with two liberties. An off-board answer is skipped
        // before it is used as a position.
        get_one_face(e, g, &lx, &ly);
        if (!on_board(lx, ly)) continue;
        e.found_count = 0;
        side_dol_cross_libs(e, e.color_of_dol[g], lx, ly, 2);
        if (e.found_count > 0) t.double_atari = true;
      }
    }
  } else {
    for (int i = 1; i <= atari; ++i) {
      const int en = e.dol_dansu[d][i];
      const int gs = std::min(e.dol_dansu[en][0], kDansuCap);
      for (int j = 1; j <= gs; ++j) {
        const int g = e.dol_dansu[en][j];
        if (e.dol_status[g] >= 2 && e.mal_ptr(e.mal_dol[g])->saf > 0.15f)
          t.rescue += e.dol_value2[g] * (is_pe_stone(e, g) ? 0.35 : 0.8);
      }
    }
  }
  if (atari >= 1) {
    const int e1 = e.dol_dansu[d][1];
    if (e.dol_dansu[e1][0] == 1 && e.dol_dansu[e1][1] != d) t.lone_other = e.dol_dansu[e1][1];
  }
  recover(e, x, y, kCombineSlot);
  return t;
}

// The enemy's cutting point after a trial stone of cur_side on (x,y).
int cut_after_trial_stone(GoEngine& e, int x, int y) {
  if (!fmake_do(e, x, y, 1, e.cur_side, kCombineSlot)) return 0;
  const int c = cut_point_near(e, x, y, -e.cur_side);
  recover(e, x, y, kCombineSlot);
  return c;
}

// The empty-triangle damping test for colour: a triangle there, the point
// unmarked, and no lone ko stone of colour beside it.
bool triangle_damps(GoEngine& e, int colour, int x, int y) {
  return count_empty_triangles(e, x, y, colour) >= 1 && e.point_mark[x][y] < 1 && !lone_ko_stone(e, colour, x, y);
}

// The raise of the value near the endangered group of the think; answers the factor applied.
double endangered_group_factor(GoEngine& e, int m, int x, int y, float& v) {
  const int own = e.cur_side;
  const int enemy = -own;
  const MalRecord* r = e.mal_ptr(m);
  double f = 1.0;
  if (r->saf > 0.43f && r->p_saf > 0.15f && r->attack_flag == 0 && e.color_of_mal[m] == own &&
      r->ext_value < 0.03f && r->zone[x][y] == 2) {
    // The set is emptied once and four ever wider queries add to it, so each saved count marks a
    // prefix of one list. near_within relies on this to tell how close the safest enemy group was
    // found.
    e.found_count = 0;
    side_mal_cross(e, enemy, x, y);
    const int cross = e.found_count;
    side_mal_diag(e, enemy, x, y);
    const int diag = e.found_count;
    side_mal_jump(e, enemy, x, y);
    const int jump = e.found_count;
    side_mal_jump_diag(e, enemy, x, y);
    double s = 0.0;
    for (int k = 1; k <= e.found_count; ++k) s = std::max(s, static_cast<double>(e.mal_ptr(e.found_list[k])->saf));
    // The safer the strongest enemy group nearby, the larger the raise: s of 0.45 gives 1.15, and
    // from 0.55 on it stays at 1.3. Below 0.2 the factor falls under 1 and lowers the value.
    if (e.found_count > 0) f = s > 0.55 ? 1.3 : s > 0.35 ? 1 + 1.5 * (s - 0.35) : s > 0.2 ? 1.0 : s + 0.8;
    if (f > 1) {
      const double w = e.trial_move_value[x][y];
      // A small trial move value weakens the raise in proportion: with w at 2, a factor of 1.3
      // becomes 1.12.
      if (w < 5) f = 1 + (f - 1) * w * 0.2;
      const auto near_within = [&](int count) {
        for (int k = 1; k <= count; ++k)
          if (e.mal_ptr(e.found_list[k])->saf > s - 0.01) return true;
        return false;
      };
      const int level = near_within(cross) ? 3 : near_within(diag) ? 2 : near_within(jump) ? 1 : 0;
      // The raise is kept whole only if a group within 0.01 of the best safety was found by the
      // first query. At the widest level 1.3 shrinks to 1.24.
      if (level != 3) f = 1 + (f - 1) * (level == 2 ? 0.93 : level == 1 ? 0.86 : 0.8);
    }
    scale(v, f);
  }
  // The urgent raise below is tried only when the first one gave less than 5%. It changes v alone;
  // the returned f does not include it.
  if (r->urgent_flag != 1 || f >= 1.05) return f;
  const int colour = e.color_of_mal[m];
  bool found = false;
  const double pe = group_saf(e, side_mal_jump_diag, -colour, x, y, true, 0.0, &found);
  // If the enemy groups around the point are all nearly dead, there is no raise.
  if (found && pe < 0.04) return f;
  e.found_count = 0;
  side_mal_jump_diag(e, colour, x, y);
  double po = 0.0;
  for (int k = 1; k <= e.found_count; ++k)
    if (e.found_list[k] != m) po = std::max(po, static_cast<double>(e.mal_ptr(e.found_list[k])->saf));
  bool near_zone = false;
  for (int i = x - 2; i <= x + 2; ++i)
    for (int j = y - 2; j <= y + 2; ++j)
      if (on_board(i, j) && r->zone[i][j] == 2) near_zone = true;
  const bool in_zone = r->zone[x][y] == 2;
  if (!in_zone && !near_zone) return f;
  const double hi = in_zone ? 1.4 : 1.25;
  const double slope = in_zone ? 0.8 : 0.5;
  const double hi2 = in_zone ? 1.3 : 1.15;
  // Here po is the best safety among the neighbouring groups of the same colour, m itself left
  // out. Inside the zone, po of 0.4 above the group's own saf gives 1.32, and the slope meets the
  // cap of 1.4 at 0.5.
  if (po > r->saf) scale(v, po > 0.5 ? hi : slope * po + 1.0);
  else if (po > 0.3) scale(v, po > 0.5 ? hi2 : slope * po + 0.9);
  return f;
}

}  // namespace

// The core of the first pass: the larger of the framework and escape values
// plus half the smaller, compressed between 250 and compress_limit.
double combine_core(GoEngine& e, double se, double escape) {
  // With 300 and 200 the core is 400; under a compress_limit of 500 it becomes 287.5. A core at or
  // above the limit is left as it is.
  double core = std::max(se, escape) + 0.5 * std::min(se, escape);
  if (core < e.compress_limit && core > 250) core = (core - 250) * 0.25 + 250;
  return core;
}

// The sente value of a point at level 1; a cutting point the stone leaves the
// enemy costs it all (two or more) or four fifths (one).
int level1_sente_value(int se, int rec, int kill, int cut) {
  // With se 1000, rec 400, kill 200 and no cut the value is 700 + 400 + 100 = 1200; one cutting
  // point leaves 240 of it.
  if (cut >= 2) return -1000;
  const int v = static_cast<int>(0.7 * se + std::max(rec, kill) + 0.5 * std::min(rec, kill));
  return cut == 1 ? static_cast<int>(v * 0.2) : v;
}

// A value above 20000 keeps 30% of its excess.
float compress_high_value(float v) { return v > 20000 ? static_cast<float>(20000 + 0.3 * (v - 20000)) : v; }

// The combined move value of the empty legal point (x,y) for cur_side.
int combine_move_value(GoEngine& e, int x, int y, int se, int sunsu_make, int mal_life, int jip, int esc,
                       int esc2, int esc3, int end, int rec, int pierce, int kill, int conn,
                       int anti_conn, int type, float connf) {
  const int own = e.cur_side;
  const int enemy = -own;
  // A combine_mode of -1 selects the re-evaluation. In the first pass the same field serves as the
  // limit below which end is compressed.
  const bool reeval = e.combine_mode == -1;
  // The index is held within 0 to 30 because it addresses both lookahead_factor and
  // end_share_flag.
  const int idx = std::clamp(e.recheck_index, 0, 30);

  // The look-ahead factor and the trial stone.
  const double la = e.level >= 2 ? e.lookahead_factor[idx] : 0.0;
  const TrialReads t = read_trial_stone(e, x, y, reeval);
  // The first pass does not read the cut during the trial, so c stays 0 there unless the level 1
  // branch below fills it with a second trial stone.
  int c = t.cut;
  const int r = t.risk;
  if (reeval) {
    if (c >= 2) scale(type, 0.5);
    else if (c == 1) scale(type, 0.7);
  }

  // Component corrections.
  const int rp = e.rec_plane[x][y];
  // rd is taken before rec is scaled below, so the connection value and the limit on the cut term
  // work with the uncorrected difference.
  const int rd = rec - rp;
  if (reeval && contact_stone_lives(e, x, y)) {
    scale(jip, 1.35);
    scale(rec, 1.35);
    scale(pierce, 1.35);
  }
  float v = 0.0f;
  const int lib = make_face1(e, own, x, y);
  if (e.level <= 1) {
    c = cut_after_trial_stone(e, x, y);
    sunsu_make = level1_sente_value(se, rec, kill, c);
  }
  const double u = sunsu_make;
  if (la > 0) anti_conn = static_cast<int>((1 - la) * anti_conn);
  scale(esc2, contact_escape_factor(e, x, y, own));
  scale(esc3, contact_escape_factor(e, x, y, own));
  bool own_found = false;
  const double own_best = group_saf(e, side_mal_jump_diag, own, x, y, true, 0.0, &own_found);
  // Next to own groups that are nearly lost anti_conn fades with their best safety; the factor
  // reaches 1 at 0.15, so there is no jump at the threshold.
  if (own_found && own_best < 0.15) scale(anti_conn, own_best * 6.667);
  wedge_bonus(e, x, y, &kill);
  wedge_bonus(e, x, y, &conn);
  wedge_bonus(e, x, y, &esc);
  wedge_bonus(e, x, y, &esc2);
  wedge_bonus(e, x, y, &esc3);
  if (triangle_damps(e, enemy, x, y)) {
    scale(se, 0.85);
    scale(esc, 0.85);
    scale(esc2, 0.85);
    scale(esc3, 0.85);
  }
  if (triangle_damps(e, own, x, y)) {
    scale(se, 0.85);
    scale(esc, 0.75);
    scale(esc2, 0.75);
    scale(esc3, 0.75);
  }
  if (e.point_mark[x][y] == 0 && kill < 10) {
    // Only the first 1000 of esc goes through the contact and shape factors; the rest is put back
    // unchanged. An esc of 1800 sends 1000 through and keeps 800 aside.
    int ex = std::min(esc, 1000);
    esc -= ex;
    if (e.move_number <= 150) {
      strong_contact_factor(e, x, y, &ex);
      second_line_push_factor(e, x, y, &ex);
    }
    clamp_factor(e, x, y, &ex);
    hane_cut_factor(e, x, y, &ex);
    jump_wedge_check(e, x, y, &ex);
    esc += ex;
  }
  bamboo_joint_bonus(e, x, y, &esc);
  if (x == 1 || x == 19 || y == 1 || y == 19) scale(anti_conn, 1.5);
  const double esc_sum = static_cast<double>(esc) + esc2;
  {
    const double a0 = anti_conn;
    // The share connf of anti_conn is reduced by final_map2, but not below zero, while the other
    // share stays whole. With 1000, a connf of 0.5 and 300 on the map, 500 + 200 = 700 remains.
    anti_conn = static_cast<int>(a0 - a0 * connf + std::max(0.0, a0 * connf - e.final_map2[x][y]));
  }
  const double fm1 = e.final_map1[x][y];
  // Both branches give 400 at 1000, so the value does not jump there.
  double f1 = fm1 > 1000 ? fm1 - 600 : fm1 * 0.4;
  double safety = stone_safety_factor(e, x, y, own);
  if (safety < 1.0) {
    // A low safety factor is pulled towards 1 as more is at stake: with 0.6 and a sum of 1000, w
    // is 0.5 and the factor becomes 0.8. A sum of 2000 or more cancels the damping.
    const double w = std::min(1.0, (static_cast<double>(e.blend_weight_map[x][y]) + mal_life) * 0.0005);
    safety = safety + w * (1 - safety);
  }

  // Base value.
  if (reeval) {
    double tt = anti_conn - 0.4 * (se + kill);
    if (t.own_safety > 0.5) {
      const int top = std::max({e.final_map1[x][y], e.final_map2[x][y], e.capture_value_map[x][y], e.final_map3[x][y]});
      tt -= std::min(conn, top);
    }
    if (tt > 0) {
      // The excess of anti_conn costs conn twice its size, but a result below zero keeps only 7%
      // of its loss.
      conn = static_cast<int>(conn - 2 * tt);
      if (conn < 0) scale(conn, 0.07);
    }
    v = static_cast<float>(u + 0.3 * esc + esc2);
  } else {
    scale(pierce, 1.5);
    if (conn < 0) scale(conn, 0.07);
    const double core = combine_core(e, se, esc_sum);
    if (end < e.combine_mode && end > 250) end = static_cast<int>((end - 250) * 0.3 + 250);
    v = static_cast<float>(core + 1.5 * kill + 1.25 * rec);
  }

  // Connection value.
  const double cc = conn;
  const double cf = cc * connf;
  const double cr = cc - cf;
  // conn is split by connf into cf and cr, and each escape or rec part counts only up to the share
  // it is matched with. A large part therefore cannot outweigh a weak connection.
  int k = static_cast<int>(std::min(static_cast<double>(esc), cr) +
                           0.8 * (std::min(static_cast<double>(rd), cr) + std::min(static_cast<double>(rp), cf)) +
                           std::min(static_cast<double>(esc2) + esc3, cf));
  strong_contact_factor(e, x, y, &k);

  // Connection term.
  double g;
  if (reeval) {
    double kr = 0.8 * k;
    if (la < 0) kr *= 1 + 0.7 * la;
    double w = std::max(static_cast<double>(e.final_map2[x][y]), std::min(fm1, cf));
    // The second test reads the found_count left by the call, so the damping applies to any number
    // of two-liberty enemy chains and not just to a lone one.
    if (lone_chain_with_libs(e, enemy, x, y, 2) != 0 || e.found_count > 0) {
      kr *= 0.65;
      w *= 0.8;
    }
    const double n = not_simple_dansu(e, x, y);
    const double bl = e.blend_weight_map[x][y];
    const double bw = bl >= 1000 ? 1.0 : n + (1 - n) * bl * 0.001;
    kr *= bw;
    const double yv = u < 0 ? 0.0 : std::min({bw * w, 1.5 * u, 1.5 * conn});
    const double div = 1.5 * anti_conn + 1200;
    double h0 = div != 0.0 ? e.final_map3[x][y] * cf / div : 0.0;
    if (la < 0) h0 *= la + 1;
    const double z = std::max({0.2 * sunsu_make, kr, h0});
    g = conn + std::max(yv, z);
    if (u < -1 && g > 0) {
      // A negative sunsu_make shrinks a positive g: 1000 with u at -2000 gives a q of 0.5 and
      // leaves 500. From 2000 to 4000 the damping fades out, and above that g stays whole.
      double q = g / (g - 0.5 * u);
      if (g > 4000) q = 1;
      else if (g > 2000) q += (1 - q) * (g - 2000) * 0.0005;
      g *= q;
    }
    if (lib == 3) {
      e.found_count = 0;
      side_dol_jump(e, own, x, y);
      if (e.found_count == 0) g *= 0.7;
    }
  } else {
    const int s8 = e.strong8_both[x][y];
    double cprime = cc;
    // Few strong points around lower the connection value unless k supports it. With s8 at most 1
    // and k at 50 half of cc remains, and both ramps reach the full value at k = 500.
    if (s8 <= 1) cprime = k < 0 ? 0.45 * cc : k < 500 ? (k + 400) * cc * 0.00111111 : cc;
    else if (s8 == 2) cprime = k < 0 ? 0.45 * cc : k < 500 ? (k + 700) * cc * 0.000833333 : cc;
    g = cprime + k + f1;
  }
  g *= crosscut_factor(e, x, y);
  if (c >= 2) g *= 0.8;
  else if (c == 1) g *= 0.9;

  // Kill term.
  double p0 = (0.1 * type + 0.15 * jip + kill + 0.4 * se) * (0.25 * la + 0.9);
  // A negative look-ahead takes the milder of a proportional and a flat loss. At -0.5, a p0 of
  // 1000 falls to 675, while 10000 loses just the flat 1000.
  if (la < 0) p0 = std::max(p0 * (1 + 0.65 * la), p0 + 2000 * la);
  double p = std::max(0.0, p0 - anti_conn);
  if (!reeval) p += 0.3 * rec;
  if (p < e.reason_map2[x][y] && e.reason_map1[x][y] <= 1) p = e.reason_map2[x][y];
  double q = std::max(e.final_map1[x][y] - e.final_map2[x][y] > 0 ? e.final_map1[x][y] - e.final_map2[x][y] : 0,
                      e.capture_value_map[x][y]);
  double r3 = e.final_map3[x][y];
  if (reeval) {
    // The re-evaluation counts only one of the two map values, so that they do not add up on one
    // point.
    if (2.0 * e.final_map3[x][y] >= q) {
      r3 = e.final_map3[x][y];
      q = 0;
    } else {
      r3 = 0;
    }
  }
  double ts = e.trial_strength[x][y];
  if (count_safe_square3(e, x, y, own) == 0 && count_safe_cross(e, x, y, enemy) >= 1) ts -= 0.035;
  double gate;
  if (reeval) gate = ts > 0.9 ? 1.0 : ts > 0.8 ? 10 * (ts - 0.8) : 0.0;
  else gate = ts > 0.85 ? 1.0 : ts > 0.75 ? 10 * (ts - 0.75) : 0.0;
  const double qp = gate * q + 150 * t.atari_gain;
  const double r3p = gate * r3;
  const double xv = p + std::min(qp, 1.5 * p);
  const double r4 = la < -0.5 ? 0.0 : la < 0 ? (2 * la + 1) * r3p : r3p;
  // The larger of an added and a multiplied bonus counts. With xv 1000 and r4 300 the sum gives
  // 1600; with 3600 and 900 the product gives 5400 against 4800.
  const double p3 = std::max(xv + std::min({2 * r4, xv, 1200.0}),
                             xv > 1800 ? xv * (1 + r4 * 0.000555556) : xv * (1 + r4 * 0.000833333));

  // End term.
  type = std::max(type, 0);
  // type is first raised to zero and only then charged with the negative sunsu_make, so the order
  // decides how low it can go: 500 with -200 becomes 200.
  if (sunsu_make < 0) type = static_cast<int>(1.5 * sunsu_make + type);
  double mv = std::max({end, pierce, type});

  // Group-life term.
  bool own_attack = false;
  e.found_count = 0;
  side_mal_jump_diag(e, own, x, y);
  for (int i = 1; i <= e.found_count; ++i)
    if (attack_mark(e.mal_ptr(e.found_list[i]))) own_attack = true;
  double h = mal_life;
  if (own_attack) {
    h = h + std::min(fm1, h) + 0.7 * e.trial_move_value[x][y];
    const int cut = empty_cut_test(e, x, y, enemy);
    if (cut >= 2) h *= 1.15;
    else if (cut == 1) h *= 1.08;
    for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
      if (e.dol_stones[d] < 1 || e.dol_status[d] != 2 || e.color_of_dol[d] != enemy) continue;
      const int m = e.mal_dol[d];
      // Only enemy groups made of a single chain with status 2 add here, and only if this point is
      // among their recorded killing moves.
      if (m < 1 || e.mal_dol_count[m] != 1) continue;
      const DolRecord* rec_d = e.dol_ptr(d);
      for (int i = 1; i <= rec_d->kill_count && i < kDolMoveCap; ++i)
        if (rec_d->kill_x[i] == x && rec_d->kill_y[i] == y) h += 50 * e.mal_ptr(m)->size_weight;
    }
  } else {
    e.found_count = 0;
    side_mal_jump_diag(e, enemy, x, y);
    int passing = 0;
    int last = 0;
    for (int i = 1; i <= e.found_count; ++i)
      if (attack_mark(e.mal_ptr(e.found_list[i]))) {
        ++passing;
        last = e.found_list[i];
      }
    if (!(passing == 1 && e.mal_ptr(last)->sunsu_move_x[0] == 1)) {
      const double st = e.trial_strength[x][y];
      h *= st > 0.95 ? 1.0 : st > 0.8 ? st + 0.05 : 0.85;
    }
  }

  // Escape term.
  double ps = 0.0;
  // ps stays 0 in the first pass, so it neither competes in the maximum nor holds back the
  // diagonal shape factor there.
  if (reeval) {
    ps = se;
    if (c >= 2) ps = 0.4 * se;
    else if (c == 1) ps = (lib >= 5 ? 0.85 : lib == 4 ? 0.8 : lib == 3 ? 0.75 : 0.7) * se;
    const double st = e.trial_strength[x][y];
    if (st < 0.75) ps *= 0.7;
    else if (st < 0.9) ps *= 2 * st - 0.8;
  }
  f1 *= 0.65;
  const double eb = lib <= 2 ? 0.0 : lib == 3 ? 0.3 * f1 : lib == 4 ? 0.65 * f1 : f1;
  double s2 = esc + std::min(eb, static_cast<double>(esc)) + 0.5 * se;
  {
    // The fallbacks differ on purpose of the sums: with no own group found the full 0.8 of
    // anti_conn is taken from s2, while with no enemy group found nothing is taken from e2.
    const double m = group_saf(e, sideMal5, own, x, y, true, 0.0);
    s2 -= (m < 0.2 ? 0.8 : m < 0.3 ? 0.6 : m < 0.4 ? 0.4 : m < 0.5 ? 0.2 : 0.0) * anti_conn;
    s2 = std::max(s2, 0.0);
  }
  double e2 = static_cast<double>(esc2) + esc3;
  {
    const double n = group_saf(e, sideMal5, enemy, x, y, false, 1.0);
    e2 -= (n < 0.35 ? 0.8 : n < 0.45 ? 0.6 : n < 0.55 ? 0.4 : n < 0.7 ? 0.2 : 0.0) * anti_conn;
    e2 = std::max(e2, 0.0);
  }
  double sa = s2;
  double sb = e2;
  // The more cutting points the stone leaves the enemy, the less of both sums survives, and a
  // higher r softens the loss. Two cuts with r at 0 leave nothing; one cut with r at 2 or more
  // leaves both whole.
  if (c >= 2 && r >= 2) { sa = 0.75 * s2; sb = 0.6 * e2; }
  else if (c >= 2 && r == 1) { sa = 0.5 * s2; sb = 0.35 * e2; }
  else if (c >= 2) { sa = 0.0; sb = 0.0; }
  else if (c == 1 && r == 1) { sa = 0.8 * s2; sb = 0.6 * e2; }
  else if (c == 1 && r == 0) { sa = 0.5 * s2; sb = 0.4 * e2; }
  const double es = std::max(sa, sb) + 1.5 * std::min(sa, sb);
  const double j = sb + 0.6 * esc;
  const double j2 = j + std::min(f1, j);
  const double j3 = jip + 0.5 * std::min(j2, static_cast<double>(jip));
  mv = std::max(mv, j3);

  // Cut term.
  double n = 0.6 * (se + rec);
  double r6 = e.final_map3[x][y];
  if (t.own_safety < 0.15) r6 = std::max(0.0, r6 - anti_conn);
  double fd = fm1 - 0.5 * rp;
  if (reeval) {
    if (la < 0) n *= la + 1;
    if (c >= 2) n = 0;
    else if (c == 1) n *= 0.5;
    n = std::max(n, 0.0);
    if (la < -0.5) r6 = fd = 0;
    // Without full look-ahead support the map values count in part: at la = 0, r6 keeps 35% and fd
    // 50%.
    if (la < 0.5) {
      r6 *= la + 0.35;
      fd *= la + 0.5;
    }
  }
  if (lone_chain_with_libs(e, enemy, x, y, 2) != 0 && fd > 2.0 * rd) fd = 2.0 * rd;
  double g3 = std::max(0.0, fd - 2.5 * r6);
  g3 = std::max(g3, static_cast<double>(e.capture_value_map[x][y]));
  double g2;
  if (reeval) g2 = ts > 0.93 ? 1.0 : ts > 0.83 ? 10 * (ts - 0.83) : 0.0;
  else g2 = ts > 0.9 ? 1.0 : ts > 0.8 ? 10 * (ts - 0.8) : 0.0;
  if (count_empty_triangles(e, x, y, own) >= 1) g2 *= 0.7;
  const double g4 = g2 * g3;
  const double r7 = g2 * r6;
  double nc = n + std::min(g4, 1.5 * n);
  // The map bonus can also act as a multiplier: n of 600 with r7 of 600 gives 900.
  nc = std::max(nc, (r7 + 1200) * n * 0.000833333);
  // The halving branch reaches 3000 at 4500, so the cap continues it without a jump.
  if (nc > 4500) nc = 3000;
  else if (nc > 1500) nc = (nc - 1500) * 0.5 + 1500;

  // The maximum of the terms.
  v = static_cast<float>(std::max({static_cast<double>(v), g, p3, mv, h, es, ps}));
  if (!reeval) {
    v = static_cast<float>(v + e.final_map2[x][y]);
    if (r >= 2) scale(v, 1.7);
    else if (r == 1) scale(v, 1.3);
    // The rescue sum from the trial stone divides the value: 1600 with a rescue of 10 becomes 800.
    // The cut term is compared only afterwards, so it escapes this damping and the raises above.
    if (v > 100) v = static_cast<float>(static_cast<double>(v) * v / (160 * t.rescue + v));
  }
  v = static_cast<float>(std::max(static_cast<double>(v), nc));

  // The endangered group of the think.
  if (e.endangered_mal >= 1 && e.endangered_mal < kMalInvalidFrom) endangered_group_factor(e, e.endangered_mal, x, y, v);

  if (0.65 * v < end) e.end_share_flag[idx] = 1;
  if (jip < 0) {
    jip = std::max(jip, -100);
    v = static_cast<float>(v + jip);
  }
  const double jn = jip;

  // Reason marks.
  const double ml = h;
  // The larger the group-life term, the smaller the share of v it needs. With v 5000 and ml 4000
  // the first two tests fail, but 3500 is below 4000 and ml exceeds 3500, so the point counts as a
  // life move.
  const bool life = 0.9 * v < ml || (0.8 * v < ml && ml > 2500) || (0.7 * v < ml && ml > 3500) ||
                    (0.6 * v < ml && ml > 4500) || ml > 5500;
  bool own_beside = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (e.pan[nx][ny] == own) own_beside = true;
  });
  // Marks of 100 and 101 switch off the later steps that ask for at most 99. In addition,
  // safety_walk does not call chase_value_at for a point marked 101; the next line can still turn
  // 101 into 100.
  if (((0.95 * v < end && !own_beside) || life) && v > 150) e.point_mark[x][y] = life ? 101 : 100;
  if (0.8 * v < kill - e.reason_map1[x][y] && v > 150) e.point_mark[x][y] = 100;

  // End checks.
  if (e.point_mark[x][y] <= 99 && !contact_with_strong_enemy(e, x, y, own)) {
    // For a positive v this is the smaller of jip and v, a floor under what end_point_check may
    // take away.
    const double fl = v == 0.0f ? 0.0 : std::min(jn / v, 1.0) * v;
    end_point_check(e, x, y, static_cast<float>(conn), &v);
    v = static_cast<float>(std::max(static_cast<double>(v), fl));
  }
  if (!reeval) end_point_check(e, x, y, static_cast<float>(conn), &v);
  if (count_empty_triangles(e, x, y, own) == 0 && e.strong4_black[x][y] == 1 && e.strong4_white[x][y] == 1)
    scale(v, 1.05);

  // Safety factor.
  bool keep = false;
  if (safety <= 1.0 && t.lone_other != 0) {
    int gx = 0;
    int gy = 0;
    get_one_face(e, t.lone_other, &gx, &gy);
    // The safety factor is left out when the point get_one_face gives for the lone other chain has
    // a reason value below half of v.
    keep = on_board(gx, gy) && 2.0 * e.reason_map1[gx][gy] < v;
  }
  if (!keep) scale(v, safety);

  // The opponent's key point.
  if (lib >= 3) {
    const double s2e = stone_safety_factor(e, x, y, enemy);
    if (s2e > 1.0 && count_empty_triangles(e, x, y, own) == 0) {
      const double f = std::min(s2e, 1.1);
      scale(v, lib >= 4 ? f : 1 + 0.65 * (f - 1));
    }
  }
  liberty_atari_factor(e, x, y, conn, &v);
  // end is a lower bound at this stage only; the contact, shape and ko steps below may still take
  // the value under it.
  if (v < end) {
    v = static_cast<float>(end);
    if (v > 150) e.point_mark[x][y] = 100;
  }
  if (ps <= 0.75 * v) diagonal_shape_factor(e, x, y, &v);
  if (e.point_mark[x][y] <= 99) {
    int k2 = static_cast<int>(v);
    strong_contact_factor(e, x, y, &k2);
    v = static_cast<float>(0.4 * v + 0.6 * k2);
  }

  // Loose contact.
  if (count_safe_square3(e, x, y, own) == 0) {
    e.found_count = 0;
    // The guards keep the shifted centre on the board, and the four queries share one found set,
    // so a single own chain found from any side prevents the damping.
    if (x >= 2) side_dol_jump(e, own, x - 1, y);
    if (x <= 18) side_dol_jump(e, own, x + 1, y);
    if (y >= 2) side_dol_jump(e, own, x, y - 1);
    if (y <= 18) side_dol_jump(e, own, x, y + 1);
    if (e.found_count == 0 && count_safe_cross(e, x, y, enemy) >= 1 && e.point_mark[x][y] <= 99 &&
        e.reason_map2[x][y] <= 10)
      scale(v, 0.7);
  }
  if (blocked_by_strong_enemy(e, x, y, own)) scale(v, reeval ? 0.75 : 0.5);
  v = static_cast<float>(v + std::min(liberty_link_bonus(e, x, y), 0.35 * v));

  // Product of the shape factors.
  double pf = capture_instead_test(e, x, y) ? 0.75 : 1.0;
  pf *= dead_enemy_factor(e, x, y);
  pf *= capture_eye_factor(e, x, y);
  pf *= last_move_reply_factor(e, x, y, static_cast<int>(v), static_cast<int>(g), static_cast<int>(mv));
  pf *= hogu_gap_factor(e, x, y);
  pf *= atari_contact_factor(e, x, y);
  // High products are flattened in two steps that meet at 1.3: a product of 1.4 gives 1.3, and 1.8
  // gives 1.42.
  if (pf > 1.4) pf = 1.3 + 0.3 * (pf - 1.4);
  else if (pf > 1.2) pf = 1.2 + 0.5 * (pf - 1.2);
  scale(v, pf);

  v = compress_high_value(v);
  apply_fix_val(e, x, y, &v);

  // Ko adjustments.
  if (lone_ko_stone(e, own, x, y)) v = v > 100 ? static_cast<float>(v + 50) : static_cast<float>(1.5 * v);
  if (t.double_atari) scale(v, 0.65);
  if (lone_ko_stone(e, enemy, x, y)) v = v > 150 ? static_cast<float>(v - 50) : static_cast<float>(0.7 * v);
  return static_cast<int>(v);
}

}  // namespace tavik
