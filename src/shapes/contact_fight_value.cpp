// The worth of a move that presses on an enemy chain in contact with one of
// ours: how hard the move presses (liberties, tiger's mouths, cut points and
// short reads), what the two groups and the point stand to gain, and a
// damping of fights far from the opponent's last moves.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/stone_safety.h"
#include "groups/attack_values.h"
#include "groups/mal_size.h"
#include "groups/weight_curves.h"
#include "links/cut_tests.h"
#include "links/empty_cut.h"
#include "links/pair_links.h"
#include "shapes/liberty_extensions.h"
#include "shapes/type_cells.h"
#include "shapes/type_contact.h"
#include "tactics/hogu.h"
#include "tactics/liberty_reads.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {
namespace {

// A list of board points copied out of the shared face list.
struct PointSet {
  // Entries run from 1 to n, as in the engine's own lists; slot 0 stays unused.
  int n = 0;
  int x[kPointListCap];
  int y[kPointListCap];
};

// A list of chain ids copied out of the found set.
struct IdSet {
  int n = 0;
  int id[kFoundCap];
};

// Takes a snapshot, because found_list is shared and the next neighbour query refills it. The
// bound kFoundCap - 1 keeps the 1-based index inside the array.
IdSet found_ids_copy(const GoEngine& e) {
  IdSet s;
  for (int i = 1; i <= e.found_count && s.n < kFoundCap - 1; ++i) s.id[++s.n] = e.found_list[i];
  return s;
}

// The liberties of chain d, then those of the other chains of colour k on and
// around (x,y) (none when the point lies off the board); l0 receives how
// many belong to d.
PointSet fight_liberties(GoEngine& e, int d, int k, int x, int y, bool on, int& l0) {
  e.point_list.count = 0;
  collect_dol_faces(e, d);
  l0 = e.point_list.count;
  if (on) {
    const int keep = e.point_list.count;
    e.found_count = 0;
    side_dol_cross(e, k, x, y);
    const IdSet found = found_ids_copy(e);
    // Puts the count back to d's own liberties, so what is collected next follows them. Callers
    // rely on this order: an entry with k > l0 belongs to a neighbouring chain and counts for
    // less.
    e.point_list.count = keep;
    for (int i = 1; i <= found.n; ++i)
      if (found.id[i] != d) collect_dol_faces(e, found.id[i]);
  }
  PointSet s;
  for (int i = 1; i <= e.point_list.count && s.n < kPointListCap - 1; ++i) {
    ++s.n;
    s.x[s.n] = e.point_list.x[i];
    s.y[s.n] = e.point_list.y[i];
  }
  return s;
}

// Whether a stone of chain d stands next to (x,y).
bool touches(const GoEngine& e, int d, int x, int y) {
  // Coordinates such as (0,0), used below for a missing earlier move, give false, since their
  // neighbours all fail the range test.
  static constexpr int kDx[4] = {0, 0, 1, -1}, kDy[4] = {1, -1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kDx[i], ny = y + kDy[i];
    if (nx >= 1 && nx <= 19 && ny >= 1 && ny <= 19 && e.dol_pan[nx][ny] == d) return true;
  }
  return false;
}

// Colour k moving first captures chain d.
bool capture_read(GoEngine& e, int d, int k) {
  // Each read in these functions marks the related chains first. A result of -7 is taken as
  // caught, 7 as not caught, and other values as undecided.
  mark_related_dols(e, d);
  search_dol_ex(e, d, k, 1, 0);
  return e.search_result == -7;
}

}  // namespace

// With our stone on c and the enemy's on 45 leaving chain en two liberties:
// whether our stone on one of them, beside a short-liberty enemy chain, and
// the enemy's extension at the other catch that chain (or the extension is
// illegal). decided (when given) receives 1 when a read caught it and our
// chain o, the stone on c and the stone on 45 stand with enough liberties.
bool second_liberty_catch(GoEngine& e, int colour, int en, int o, int cx, int cy, int x45, int y45, int* decided) {
  // Needs en to have two liberties. Both are copied at once, because the trial moves and reads
  // below reuse the shared point list.
  count_face(e, en);
  const int lx[2] = {e.point_list.x[1], e.point_list.x[2]}, ly[2] = {e.point_list.y[1], e.point_list.y[2]};
  bool got = false;
  for (int i = 0; i < 2; ++i) {
    const int qx = lx[i], qy = ly[i];
    if (is_hogu_edge(e, -colour, qx, qy)) continue;
    e.found_count = 0;
    side_dol_cross(e, -colour, qx, qy);
    if (e.found_count < 2) continue;
    int star = 0;
    for (int j = 1; j <= e.found_count; ++j) {
      const int d = e.found_list[j];
      // star is a second enemy chain meeting en at this liberty; when several qualify, the last
      // one found is used.
      if (d != en && e.dol_status[d] >= 3 && e.dol_face[d] < 4) star = d;
    }
    if (star == 0) continue;
    const bool pq = fmake_do(e, qx, qy, 1, colour, 36);
    if (e.dol_dansu[star][0] == 0) {
      const int ox = lx[1 - i], oy = ly[1 - i];
      if (!is_illegal_point(e, ox, oy, -colour)) {
        const bool po = fmake_do(e, ox, oy, star, -colour, 41);
        // The read runs only if our stone keeps more than one liberty and star has at most two
        // after the enemy's extension; otherwise this liberty proves nothing.
        if (e.dol_face[e.dol_pan[qx][qy]] > 1 && e.dol_face[star] < 3) {
          mark_related_dols(e, star);
          search_dol(e, star, colour, 1, 0);
          if (e.search_result == -7) {
            got = true;
            if (decided && e.dol_face[o] > 2 && e.dol_face[e.dol_pan[cx][cy]] > 1 &&
                e.dol_face[e.dol_pan[x45][y45]] > 2)
              *decided = 1;
          }
        }
        if (po) recover(e, ox, oy, 41);
      } else {
        got = true;
      }
    }
    // Trial stones come off in reverse order, each with the tag it was played with, and only if it
    // was really played. The same pattern holds for the trials in contact_fight_value.
    if (pq) recover(e, qx, qy, 36);
  }
  return got;
}


// How hard a press at c squeezes the enemy chain en beside our chain o.
float pressing_ratio(const TypeCells& t, int en, int o, bool safe_mine, bool straight, float& b) {
  GoEngine& e = t.e;
  const ShapeWindow& w = t.w;
  const int n = e.dol_face[en], h = e.hogu_face[en];
  float k = 0.55f;
  if (n <= 2)
    k = 1.5f;
  else if (n == 3)
    k = h < 4 ? 1.3f : w.enemy_class[57] < 2 ? 1.15f : h == 4 ? 1.0f : 0.85f;
  else if (n == 4)
    k = h < 5 ? 1.0f : 0.7f;
  else if (n == 5)
    k = h < 6 ? 0.65f : 0.61f;
  // b is the reciprocal of a weak ratio and is fixed before the adjustments below, so r * b starts
  // from 1 when our chain is very safe. With k = 0.7, b is about 1.43; the later factors still act
  // on the product.
  b = (safe_mine && k < 1.0f) ? 1.0f / k : 1.0f;
  // Moves a weak ratio halfway to 1, for example 0.7 to 0.85.
  if (straight && k < 0.8f && t.on(53) && w.force[74] >= 0.1f && (w.own_class[76] >= 1 || t.own(76)))
    k = (k + 1) * 0.5f;
  const int px45 = w.x[45], py45 = w.y[45];
  if (t.enemy(46)) {
    if (n < 4) {
      // Compares the enemy's liberties after a stone at 45 with those he has now: n = 3 and m = 5
      // gives 0.6, m = 4 gives 0.7, and m = 3 leaves the ratio alone.
      const int m = make_face1(e, -t.colour, px45, py45);
      if (m >= n + 2)
        k *= 0.6f;
      else if (m == n + 1)
        k *= 0.7f;
    } else {
      k *= count_empty_triangles(e, px45, py45, -t.colour) < 2 ? 0.6f : 0.85f;
    }
  } else if (inner_point(w.x[46], w.y[46]) && w.enemy_class[46] >= 1 && n >= 3) {
    if (t.enemy(36))
      k *= 0.45f;
    else if (straight || t.enemy(47))
      k *= 0.6f;
  }
  if (e.dol_stones[en] == 1) {
    if (e.dol_stones[o] == 1)
      k *= 1.25f;
    else if (e.dol_stones[o] == 2)
      k *= 1.15f;
  }
  return k;
}

// The shaping of a fight ratio into the territory factor: 1 below, 1.75 at most.
float shape_fight_gain(float g) {
  // The pieces meet at 1.4, 1.8 and 2.4, so a small change of the ratio never makes a jump. A
  // ratio of 2.0 gives 1.6 + 0.25 * 0.2 = 1.65.
  if (g < 1) return 1;
  if (g <= 1.4f) return g;
  if (g <= 1.8f) return 1.4f + 0.5f * (g - 1.4f);
  if (g <= 2.4f) return 1.6f + 0.25f * (g - 1.8f);
  return 1.75f;
}

// The shaping of the trial value of a move in a fight.
float shape_fight_stake(float t) {
  // Values up to 10 pass unchanged and larger ones grow more slowly: 15 becomes 13 and 20 becomes
  // 14.5.
  if (t > 15) return 13 + 0.3f * (t - 15);
  if (t > 10) return 10 + 0.6f * (t - 10);
  return t;
}

// How strong a chain and its group are together: 0 for a chain below 0.6.
double dol_mal_strength_factor(GoEngine& e, int dol) {
  const double s = e.dol_ptr(dol)->safety;
  const double g = e.mal_ptr(e.mal_dol[dol])->saf;
  // The two pieces meet near 0.5 at g = 0.3. A group at 1.0 gives 0.99, and a chain at 0.8 then
  // halves it to about 0.5.
  const double gm = g <= 0.3 ? g * 1.667 : 0.5 + 0.7 * (g - 0.3);
  return gm * (s < 0.6 ? 0.0 : 2.5 * (s - 0.6));
}

// The correction of a fight against a lone enemy stone by the strength of
// our chains around 57.
void lone_stone_strength_correction(GoEngine& e, int colour, const ShapeWindow& w, int o, float& r, float& u,
                                    float& a2) {
  // Three results leave through the references: r is damped, while u and a2 stand in for the
  // safeties of the enemy group and of ours in the caller's weight curves. With no chain of ours
  // around 57, a2 stays at the strength of o.
  const float fo = static_cast<float>(dol_mal_strength_factor(e, o));
  a2 = fo;
  e.found_count = 0;
  if (w.pan[57] != kOffBoard) side_dol_cross(e, colour, w.x[57], w.y[57]);
  if (e.found_count == 1) {
    a2 = static_cast<float>(dol_mal_strength_factor(e, e.found_list[1]));
  } else if (e.found_count >= 2) {
    const int d1 = e.found_list[1], d2 = e.found_list[2];
    a2 = static_cast<float>(std::max(dol_mal_strength_factor(e, d1), dol_mal_strength_factor(e, d2)));
  }
  const float a = std::min(fo, a2);
  // The weaker of our two strengths is raised towards 1 as the enemy chain on 67 gets weaker. The
  // caller has checked that an enemy stone stands there, so the chain id is usable.
  u = a + (1 - a) * (1 - static_cast<float>(dol_mal_strength_factor(e, w.dol[67])));
  const float tp = e.trial_move_value_opp[w.x[55]][w.y[55]];
  // Trial values above 12 count as full, and a low one closes up to 30 % of the gap between u and
  // 1.
  const float g = tp <= 12 ? 0.083f * tp : 1.0f;
  u = u + 0.3f * (1 - u) * (1 - g);
  // Spreads u: 0.5 becomes 0.3 and 1 stays 1, where r then keeps 40 %.
  u = u <= 0.5f ? 0.6f * u : 0.3f + 1.4f * (u - 0.5f);
  r *= 1 - 0.6f * u;
}

// The urgent own chains beside group ge with status 2 whose saving list lacks
// c pull p down by their worth: the factor on p.
float urgent_neighbour_damping(GoEngine& e, int colour, int ge, int o, int cx, int cy, float p, bool last_only) {
  mal_side_enemy_dols_diag(e, ge);
  // Copied because the trial move and the read inside the loop can replace the found list.
  const IdSet near = found_ids_copy(e);
  float f = 1;
  for (int i = 1; i <= near.n; ++i) {
    const int d = near.id[i];
    if (e.color_of_dol[d] != colour || e.dol_status[d] != 2 || e.mal_ptr(e.mal_dol[d])->saf <= 0.18f) continue;
    const DolRecord* rd = e.dol_ptr(d);
    bool saves = false;
    for (int k = 1; k <= rd->save_count && k < kDolMoveCap; ++k)
      if (rd->save_x[k] == cx && rd->save_y[k] == cy) saves = true;
    if (saves) continue;
    const float worth = e.dol_value2[d];
    float share = worth;
    // Only against a group of a single chain, and from level 3 on, is the neighbour read with our
    // stone on c and the enemy to move. If it holds, it pulls nothing down; if the read is
    // undecided, it weighs half.
    if (e.mal_dol_count[ge] == 1 && e.level >= 3) {
      const bool played = fmake_do(e, cx, cy, o, colour, 26);
      mark_related_dols(e, d);
      search_dol(e, d, -colour, 1, 0);
      const int result = e.search_result;
      if (played) recover(e, cx, cy, 26);
      if (result == 7) continue;
      if (result != -7) share = 0.5f * worth;
    }
    const float base = last_only ? p : p * f;
    // Each neighbour acts on what the ones before it left. With p = 20 and two neighbours worth
    // 10, the factor is 20/30, then 13.3/23.3, about 0.38 together; last_only keeps just the last
    // neighbour's factor.
    const float nf = base + share > 0 ? base / (base + share) : 1.0f;
    f = last_only ? nf : f * nf;
  }
  return f;
}

// The worth in points of colour's move at c in the fight of the enemy chain
// on 56 against the own chain on 66.
float contact_fight_value(GoEngine& e, int colour, int mode, const ShapeWindow& w, MoveMap type_map,
                          MoveMap scratch, int* decided) {
  const TypeCells t{e, w, colour};
  const int E = w.dol[56], O = w.dol[66];
  const int cx = w.x[55], cy = w.y[55];
  *decided = 0;
  const int n = e.dol_face[E], h = e.hogu_face[E];
  if (n == 1 || e.dol_face[O] == 1 || t.enemy(45)) return 0;
  // The side to move and its opponent are valued by the same code. mine picks the matching trial
  // tables and turns on the branches that apply to one view only, so E is the opponent's chain
  // only when mine is true.
  const bool mine = colour == e.cur_side;
  const int mE = e.mal_dol[E], mO = e.mal_dol[O];
  MalRecord* gE = e.mal_ptr(mE);
  MalRecord* gO = e.mal_ptr(mO);
  const float dvE = e.dol_value2[E];
  const float T = e.trial_move_value[cx][cy], Tp = e.trial_move_value_opp[cx][cy];
  const bool pair_bonus = t.enemy(58) && w.enemy8[57] == 2 && w.own_class[67] >= 1;
  bool edge_bonus = false, captured = false;
  // floor is a lower limit applied near the end, worth is the value of a chain read as caught, and
  // b and r carry the pressing ratio.
  float floor = 0, worth = 0, b = 1, r = 1;

  // The shortcut of a short-liberty enemy chain beside our weak groups on the edge.
  if (!t.on(75) && n == 2 && w.own8[55] == 1 && w.enemy8[55] == 1 && w.enemy8[64] == 0 && e.dol_status[E] >= 3 &&
      gE->saf > 0.55f) {
    // Sums the eye space of our very weak groups touching E. If it is large enough, the result
    // leaves here, ahead of the reads and the damping: tt = 8 and a largest group of 12 give 24.
    const float tt = std::max(T, Tp);
    e.found_count = 0;
    dol_side_enemy_mals_cross_add(e, E);
    float space = 0, largest = 0;
    for (int i = 1; i <= e.found_count; ++i) {
      const MalRecord* g = e.mal_ptr(e.found_list[i]);
      if (g->saf < 0.12f) {
        space += g->eye_space;
        largest = std::max(largest, g->size);
      }
    }
    if (space > 10 && tt > 5) return 1.5f * tt + largest;
  }

  const int px45 = w.x[45], py45 = w.y[45];
  if (mode == 0) {
    float k = pressing_ratio(t, E, O, mine && e.dol_ptr(O)->safety > 0.98f, true, b);
    float f = 1.0f;
    if (w.own_class[65] >= 1 && w.own4[65] >= 2) {
      if (t.own(64)) {
        // Lets the enemy have c and asks whether O and the chain on 64 are still linked. If they
        // are, c adds little to the link: with n = 3 the factor is 1.1 instead of 2.0.
        const bool played = fmake_do(e, cx, cy, E, -colour, 26);
        const float l = dol_pair_link(e, O, w.dol[64]);
        if (played) recover(e, cx, cy, 26);
        f = l > 0.9f ? (n <= 3 ? 1.1f : 0.9f) : (n <= 3 ? 2.0f : 1.6f);
      } else {
        f = n <= 3 ? 1.65f : 1.4f;
      }
    }
    r = f * k;
  } else {
    if (t.enemy(46) && n > 4) {
      r = 0.7f;
    } else {
      // The other mode rates the press by liberties alone and leaves b at 1, so the gates below
      // that test b against 1.01 apply in full.
      const int m = make_face1(e, -colour, cx, cy);
      if (n == 3 && h == 3 && e.dol_stones[E] >= 2 && m > 4)
        r = 1.5f;
      else if (n < 3 && m > 3)
        r = 1.5f;
      else if (n < 4)
        r = 1.2f;
      else
        r = (n == 4 && h == 4 && m == 6) ? 1.25f : 1.0f;
    }
  }

  // The balance test: a press from a nearly dead group against a strong one is worth nothing.
  const float S = mine ? e.trial_strength[cx][cy] : e.trial_strength_opp[cx][cy];
  if (mode == 0 && n > 2 && w.own_class[65] == 0 && S < 0.9f && r < 1.05f) {
    // adj tilts the balance: positive helps our side, negative the enemy's.
    int adj = t.enemy(46) ? -1 : 0;
    if (t.own(76)) ++adj;
    if (n == 3 && t.empty(45) && w.enemy4[45] == 0) {
      // Plays our press and the enemy's extension. If E still has just two liberties and fails
      // face2_alive, the press counts two steps for us; the trial at 689 is the mirror case for O.
      const bool p1 = fmake_do(e, cx, cy, O, colour, 26);
      const bool p2 = fmake_do(e, px45, py45, O, colour, 27);
      if (e.dol_face[E] == 2 && !face2_alive(e, E)) adj += 2;
      if (p2) recover(e, px45, py45, 27);
      if (p1) recover(e, cx, cy, 26);
    }
    if (e.dol_face[O] == 2) {
      adj -= 2;
    } else if (e.dol_face[O] == 3 && t.on(85) && t.empty(65) && t.empty(75) && w.own4[75] == 0 &&
               w.enemy4[75] == 0) {
      const bool p1 = fmake_do(e, w.x[65], w.y[65], 1, -colour, 26);
      const bool p2 = fmake_do(e, w.x[75], w.y[75], 1, -colour, 27);
      if (e.dol_face[O] == 2 && !face2_alive(e, O)) adj -= 2;
      if (p2) recover(e, w.x[75], w.y[75], 27);
      if (p1) recover(e, w.x[65], w.y[65], 26);
    }
    // Local copies, so the group records keep their values. Few liberties in hogu_face lower a
    // safety first, then adj moves both: with adj = 1, sE 0.5 becomes 0.45 and sO 0.2 becomes
    // 0.28.
    float sE = gE->saf, sO = gO->saf;
    if (e.hogu_face[E] < 4)
      sE *= 0.6f;
    else if (e.hogu_face[E] == 4)
      sE *= 0.8f;
    if (e.hogu_face[O] < 4)
      sO *= 0.6f;
    else if (e.hogu_face[O] == 4)
      sO *= 0.8f;
    if (adj < -2) return 0;
    if (adj >= 3) {
      sE *= 0.7f;
      sO += 0.3f * (1 - sO);
    } else if (adj == 2) {
      sE *= 0.8f;
      sO += 0.2f * (1 - sO);
    } else if (adj == 1) {
      sE *= 0.9f;
      sO += 0.1f * (1 - sO);
    } else if (adj == -1) {
      sO *= 0.9f;
      sE += 0.1f * (1 - sE);
    } else if (adj == -2) {
      sO *= 0.8f;
      sE += 0.2f * (1 - sE);
    }
    // The weaker our group really is, the safer the enemy must be before the press is dropped: at
    // 0.2 or more there is no minimum for sE, from 0.15 it is 0.4, from 0.1 it is 0.55, and below
    // that 0.7. A press above 0.95 on a one-chain group is kept in any case.
    if ((sO <= 0.75f || w.force[44] <= -0.1f) && sO + w.force[74] <= 0.3f &&
        (sO <= sE || sE - w.force[44] >= 0.5f) && (gO->saf >= 0.2f || sE >= 0.4f) &&
        (gO->saf >= 0.15f || sE >= 0.55f) && (gO->saf >= 0.1f || sE >= 0.7f) &&
        (r <= 0.95f || e.mal_dol_count[mE] != 1))
      return 0;
  }

  // Cut points around our chain: a point where the enemy cuts ends the fight.
  if (n > 2 && e.dol_face[O] < 5) {
    int l0 = 0;
    const PointSet libs = fight_liberties(e, O, colour, w.x[67], w.y[67], t.on(67), l0);
    for (int k = 1; k <= libs.n; ++k) {
      int tc = empty_cut_test_quick(e, libs.x[k], libs.y[k], -colour);
      if (tc < 2 && e.dol_face[O] == 2 && t.own(86) && w.own4[76] == 2 && w.own8[76] < 4)
        tc = (w.own8[76] < 3 && w.enemy_class[77] >= 1) ? 2 : 1;
      // A cut at a neighbour's liberty counts one grade lower, so a grade of 2 there only weakens
      // the press. Weak cuts add up: two of them leave 0.55 * 0.55, about 0.3.
      if (k > l0) --tc;
      if (tc > 1) return 0;
      if (tc == 1) r *= 0.55f;
    }
  }

  // The opponent's view: his press where we can cut him in turn.
  if (!mine) {
    if (e.dol_stones[E] == 1 && n == 2 && w.enemy8[46] == 2 && !t.enemy(54) && !t.enemy(44)) {
      if (t.enemy(36)) {
        r *= w.own_class[47] < 1 ? 1.7f : 2.3f;
        edge_bonus = true;
      } else if (t.enemy(35)) {
        r *= 1.4f;
      }
    }
    // The same cut test with the roles exchanged: the side to move has answered on c, and colour
    // looks for cuts around E.
    const bool played = fmake_do(e, cx, cy, E, -colour, 26);
    int l0 = 0;
    const PointSet libs = fight_liberties(e, E, -colour, w.x[57], w.y[57], t.on(57), l0);
    bool cut = false;
    // A decisive cut sets a flag instead of returning, because the trial stone must come off the
    // board first.
    for (int k = 1; k <= libs.n && !cut; ++k) {
      int tc = empty_cut_test_quick(e, libs.x[k], libs.y[k], colour);
      if (k > l0) --tc;
      if (tc > 1) cut = true;
      if (tc == 1) r *= 0.4f;
    }
    if (played) recover(e, cx, cy, 26);
    if (cut) return 0;
    if (e.final_map2[cx][cy] < 2 && t.enemy(67) && w.dol[67] != E && w.enemy_class[57] < 2 && w.enemy4[57] == 2 &&
        e.mal_ptr(e.mal_dol[w.dol[67]])->saf < gO->saf - 0.15f) {
      e.found_count = 0;
      side_dol_diag(e, colour, w.x[57], w.y[57]);
      if (e.found_count == 0) {
        if (t.on(39) && w.force[39] > 0 && w.enemy4[48] == 0) r *= 1 - w.force[39];
      } else {
        // Between 0.8 and 0.9 the factor falls evenly from 1 to 0, for example 0.5 at 0.85.
        const float sd = e.dol_ptr(e.found_list[1])->safety;
        if (sd > 0.9f) return 0;
        if (sd > 0.8f) r *= 10 * (0.9f - sd);
      }
    }
  }
  if (mine && pair_bonus) r *= 1.5f;

  // A strong own stone at c with a cut risk around it.
  if (w.own_class[65] == 1) {
    const bool played = fmake_do(e, cx, cy, 1, colour, 26);
    if (played && e.dol_face[e.dol_pan[cx][cy]] > 2) {
      // The risk is judged with our stone really on c, and only if it then has more than two
      // liberties.
      const int m = stone_cut_risk(e, cx, cy, colour);
      if (m >= 2)
        r *= 1.4f;
      else if (m == 1)
        r *= 1.2f;
      // The floor survives the damping factors below but not their early returns. With dvE = 10 it
      // is 15 for a risk of 2 or more and 9 for a risk of 1.
      if (gE->saf > 0.15f) {
        if (m >= 2)
          floor = std::min(1.5f * dvE, 17.0f);
        else if (m == 1)
          floor = std::min(0.9f * dvE, 12.0f);
      }
    }
    if (played) recover(e, cx, cy, 26);
  }
  // A weak press ends here unless b was raised, since r * b is still used later for a very safe
  // chain of ours.
  if (r < 0.605f && b < 1.01f) return 0;

  // Working copies, because the lone stone correction can replace both before they reach the
  // weight curves.
  float safE = gE->saf, safO = gO->saf;
  if (mine) {
    if ((w.own_class[65] == 0 || w.own4[65] < 2) && gE->saf < 0.12f) {
      const float s = gE->saf;
      // An enemy group that is nearly dead is hardly worth pressing: safety 0.05 gives q = 0.5 and
      // a factor of 0.65, and at 0.12 the factor is almost 1.
      const float q = s < 0.05f ? 10 * s : 0.5f + 7 * (s - 0.05f);
      r *= 0.7f * q + 0.3f;
      if (r < 0.5f) return 0;
    }
    if (w.own_class[65] >= 1 && t.own(64) && w.own8[44] >= 1 && w.enemy8[44] == 0 && w.enemy8[65] < 2 &&
        e.move_number < 101 && gE->saf < 0.2f && e.dol_ptr(E)->safety < 0.85f && gO->saf > 0.75f &&
        e.dol_ptr(O)->safety > 0.96f)
      return 0;
    if (e.mal_stones[mE] == 1 && e.dol_face[O] >= 3 && w.own4[57] >= 1 && t.enemy(67) && !t.enemy(47))
      lone_stone_strength_correction(e, colour, w, O, r, safE, safO);
  }

  // Our chain of two liberties: the press must not leave it caught.
  if (w.own_class[65] == 0 && e.dol_face[O] == 2 && n > 2 && e.dol_dansu[O][0] == 0) {
    // Plays our press, the enemy's answer at 65 and, if O is then down to one liberty, our
    // extension there. An extension that is illegal makes the press worthless.
    const int px65 = w.x[65], py65 = w.y[65];
    const bool p1 = fmake_do(e, cx, cy, O, colour, 26);
    const bool p2 = fmake_do(e, px65, py65, E, -colour, 27);
    float factor = 1;
    if (e.dol_face[O] == 1) {
      int qx = 0, qy = 0;
      get_one_face(e, O, &qx, &qy);
      if (is_illegal_point(e, qx, qy, colour)) {
        factor = 0;
      } else {
        const bool p3 = fmake_do(e, qx, qy, 1, colour, 28);
        const int d = e.dol_pan[cx][cy];
        // From level 3 on, chains with three liberties are read too; below that only shorter ones.
        // The enemy moves first, since our extension was the last stone.
        if (p1 && (e.dol_face[d] < 3 || (e.level >= 3 && e.dol_face[d] < 4))) {
          mark_related_dols(e, d);
          search_dol_ex(e, d, -colour, 1, 0);
          if (e.search_result == -7)
            factor = 0;
          else if (e.search_result != 7)
            factor = e.dol_stones[d] > 1 ? 0.0f : (e.dol_face[E] < 3 ? 0.7f : 0.6f);
        }
        if (p3) recover(e, qx, qy, 28);
      }
    }
    // The result waits in factor until the stones are off, so the return of 0 leaves the board as
    // it was.
    if (p2) recover(e, px65, py65, 27);
    if (p1) recover(e, cx, cy, 26);
    if (factor == 0) return 0;
    r *= factor;
  }

  // Our chain of few liberties beside other chains of ours short of liberties.
  bool caught = false;
  if (e.dol_face[O] < 4) {
    // The liberties are copied before the loop, whose trials reuse the shared list. Fewer than
    // four liberties means three entries hold them all.
    count_face(e, O);
    PointSet libs;
    for (int i = 1; i <= e.point_list.count && libs.n < 3; ++i) {
      ++libs.n;
      libs.x[libs.n] = e.point_list.x[i];
      libs.y[libs.n] = e.point_list.y[i];
    }
    const bool pair_flag = n == 2 && e.dol_face[O] == 2;
    for (int i = 1; i <= libs.n; ++i) {
      const int qx = libs.x[i], qy = libs.y[i];
      const bool at65 = qx == w.x[65] && qy == w.y[65];
      if (at65 ? w.own_class[65] != 0 : is_hogu_edge(e, colour, qx, qy)) continue;
      e.found_count = 0;
      side_dol_cross(e, colour, qx, qy);
      if (e.found_count < 2) continue;
      const IdSet found = found_ids_copy(e);
      int star = 0;
      for (int j = 1; j <= found.n; ++j) {
        const int d = found.id[j];
        // Looks for another chain of ours with two liberties meeting O at this point, so one enemy
        // stone there shortens both.
        if (d != O && e.dol_status[d] >= 3 && e.dol_face[d] == 2) star = d;
      }
      if (star == 0) continue;
      const bool p1 = fmake_do(e, qx, qy, 1, -colour, 26);
      int q2x = 0, q2y = 0;
      // The enemy stone took one of star's two liberties, so one is left to ask for. If we cannot
      // play there, the press fails.
      get_one_face(e, star, &q2x, &q2y);
      if (is_illegal_point(e, q2x, q2y, colour)) {
        if (p1) recover(e, qx, qy, 26);
        return 0;
      }
      const bool p2 = fmake_do(e, q2x, q2y, star, colour, 27);
      bool one = false;
      float best = 0;
      for (int j = 1; j <= found.n; ++j) {
        const int d = found.id[j];
        // The ids were copied before the trial, and a chain can have no stones left under its old
        // id after joining another.
        if (e.dol_stones[d] == 0) continue;
        if (e.dol_face[d] == 1 || (e.dol_face[d] == 2 && !face2_alive(e, d))) {
          one = true;
          if (d != O) best = std::max(best, e.dol_value2[d]);
        }
      }
      if (p2) recover(e, q2x, q2y, 27);
      if (p1) recover(e, qx, qy, 26);
      if (one) {
        caught = captured = true;
        if (!pair_flag) return 0;
        // When both fighting chains have two liberties, the press stays but shares its worth with
        // the largest other chain in danger: dvE = 12 against 8 leaves 60 %.
        if (best + dvE > 0) r *= dvE / (best + dvE);
      }
    }
    if (r < 0.6f && b < 1.01f) return 0;
  }

  // The press read out: our stone on c, the enemy's extension at 45.
  if ((e.dol_face[O] >= 4 || !caught) && t.empty(45)) {
    const bool p1 = fmake_do(e, cx, cy, O, colour, 26);
    const bool p2 = fmake_do(e, px45, py45, E, -colour, 27);
    // Must run while both trial stones are on the board: the liberty counts behind decided are
    // those after the press and the extension.
    const auto settle = [&](bool check) {
      captured = true;
      worth = dvE;
      r *= 1.8f;
      if (check && e.dol_face[O] > 2 && e.dol_face[e.dol_pan[cx][cy]] > 1 && e.dol_face[e.dol_pan[px45][py45]] > 2)
        *decided = 1;
    };
    bool got = false;
    if (e.dol_face[E] == 3) {
      if (capture_read(e, E, colour)) {
        settle(true);
        got = true;
      }
    } else if (e.dol_face[E] == 2) {
      // With two liberties left, a failed direct read is followed by the try through a
      // neighbouring chain, which writes decided itself and so bypasses settle.
      if (capture_read(e, E, colour)) {
        settle(true);
        got = true;
      } else {
        if (second_liberty_catch(e, colour, E, O, cx, cy, px45, py45, decided)) {
          captured = true;
          worth = dvE;
          r *= 1.8f;
          got = true;
        }
      }
    }
    if (!got && w.own_class[65] == 0) {
      const int d = e.dol_pan[cx][cy];
      if (p1 && e.dol_face[d] < 4) {
        mark_related_dols(e, d);
        // It is our turn after the extension at 45. If our own stone is caught even when we move
        // first, half of the ratio goes; an undecided read takes a fifth.
        search_dol(e, d, colour, 1, 0);
        if (e.search_result == -7)
          r *= 0.5f;
        else if (e.search_result != 7)
          r *= 0.8f;
      }
    }
    if (p2) recover(e, px45, py45, 27);
    if (p1) recover(e, cx, cy, 26);
  }

  if (e.mal_stones[mE] == 1 && e.mal_stones[mO] == 1 && w.own8[56] == 1 && w.own8[66] == 1 && w.enemy8[56] == 1 &&
      w.enemy8[66] == 1)
    r *= mine ? 1.2f : 0.8f;

  // Stakes and shaping.
  const float tv = mine ? T : Tp;
  if (e.dol_dansu[E][0] >= 1) {
    int ax = 0, ay = 0;
    // If the chain listed for E has its last liberty at 45, the enemy's extension takes that point
    // as well, and the ratio is cut. For our side 1 becomes 0.5 and 1.5 becomes 0.7; in the
    // opponent's view they become 0.4 and 0.55.
    get_one_face(e, e.dol_dansu[E][1], &ax, &ay);
    if (ax == px45 && ay == py45) {
      if (mine)
        r = r <= 1 ? 0.5f * r : 0.5f + 0.4f * (r - 1);
      else
        r = r <= 1 ? 0.4f * r : 0.4f + 0.3f * (r - 1);
      if (r < 0.6f && b < 1.01f) return 0;
    }
  }
  // F1 and g must be taken here, before the stakes are multiplied into r. At r = 1.2, g is the
  // shaped value of 1.68, which is 1.54.
  const float F1 = r * b;
  const float g = shape_fight_gain(1.4f * r);
  const float ts = shape_fight_stake(tv + (mine ? 5.0f : 2.0f));
  r *= 0.08f * ts;
  if (!mine && n < 3) r *= 1.2f;
  r *= 0.9f;
  // Flattens the ratio without jumps: 1.6 becomes 1.4, 2.0 becomes 1.5, and nothing exceeds 1.5.
  if (r > 2.0f)
    r = 1.5f;
  else if (r > 1.6f)
    r = 1.4f + 0.25f * (r - 1.6f);
  else if (r > 1.2f)
    r = 1.2f + 0.5f * (r - 1.2f);
  if (r < 0.5f && b < 1.01f) return 0;
  // A side effect on the engine, set only for the side to move and only once the gates above are
  // passed.
  if (mine && captured) e.point_mark[cx][cy] = 8;

  // What the two groups stand to gain.
  const float A = ext_point_share(e, mE, cx, cy);
  const float W = static_cast<float>(weight_curve_41(e, safE));
  float P = gE->size_weight * A * W;
  if (!mine && e.mal_dol_count[mE] > 1) P *= 0.8f;
  float wo = static_cast<float>(weight_curve_22(e, safO));
  e.found_count = 0;
  sideMal5(e, colour, cx, cy);
  const IdSet groups = found_ids_copy(e);
  // With fewer than two of our groups around c, the weight of our group shrinks by its
  // trial_delta, at most by a divisor of 1.3.
  if (groups.n < 2) wo = gO->trial_delta <= 0.3f ? wo / (gO->trial_delta + 1) : wo / 1.3f;
  float Q = gO->size_weight * wo, Sz = gO->size * wo;
  if (e.mal_dol_count[mO] < 2) {
    Q *= 0.8f;
    Sz *= 0.8f;
  } else if (!mine && !edge_bonus) {
    Q *= 0.6f;
    Sz *= 0.6f;
  }
  // P is multiplied by r below, so a ratio above 1 is divided out here first: a chain worth 12 at
  // r = 1.5 enters as 8 and comes back as 12.
  P = std::max(P, worth / std::max(r, 1.0f)) + Q;
  float R = A * gE->size * W;
  if (!mine) {
    if (e.mal_dol_count[mE] > 1)
      R *= 0.8f;
    else
      R = gE->trial_delta <= 0.5f ? R * 2 * (0.5f - gE->trial_delta) : 0.0f;
  }
  P = std::max({P, R, Sz});
  if (!mine && !edge_bonus)
    for (int i = 1; i <= groups.n; ++i) {
      const int m = groups.id[i];
      if (m == mO) continue;
      // In the opponent's view the move can also touch further groups of colour around c; mO is
      // left out because Q already holds it.
      P += 0.7f * static_cast<float>(weight_curve_41(e, e.mal_ptr(m)->saf)) * e.mal_ptr(m)->p_size;
    }

  const float V = P * r, U = g * tv;
  // The larger of the fight and territory values counts fully, the smaller at 65 %: 20 and 10 give
  // 26.5.
  float value = std::max(V, U) + 0.65f * std::min(V, U);
  // This is where b pays off: a press weakened only by many enemy liberties still earns its area
  // value when our chain is very safe.
  if (mine && e.dol_ptr(O)->safety > 0.98f) value = std::max(value, 1.3f * e.jip_sum[cx][cy] * F1);
  if (!captured && make_face1(e, colour, cx, cy) > 2 && w.own_class[65] >= 1) value += 0.01f * e.final_map2[cx][cy];

  value *= mal_weakness_factor(e, mE) * mal_weakness_factor(e, mO);
  // In both views this is the chain of the side not to move. Its safety fades the value from full
  // at 0.8 to nothing at 0.4, with half at 0.6.
  const float s = mine ? e.dol_ptr(E)->safety : e.dol_ptr(O)->safety;
  if (s < 0.4f)
    value = 0;
  else if (s < 0.8f)
    value *= 2.5f * (s - 0.4f);
  if (!mine && stone_safety_factor(e, w.x[65], w.y[65], -colour) > 1.07) value *= 0.65f;

  // Runs on the value so far, so the same urgent neighbour takes a larger share from a small fight
  // than from a big one.
  if (value >= 5) value *= urgent_neighbour_damping(e, colour, mE, O, cx, cy, value, false);

  if (!mine && t.enemy(67) && e.dol_face[w.dol[67]] == 1) {
    const int d67 = w.dol[67];
    int lx = 0, ly = 0;
    get_one_face(e, d67, &lx, &ly);
    if (make_face1(e, -colour, lx, ly) > 2) {
      dol_side_enemy_mals_cross(e, d67);
      if (e.found_count >= 2) value *= 0.6f;
    }
  }

  if (groups.n <= 1 && gO->trial_delta > 0.05f && gO->saf < 0.2f && n >= 3 &&
      !(w.own_class[65] >= 1 && w.own4[65] >= 2) && e.mal_stones[mE] > 2 * e.mal_stones[mO])
    value *= 5 * gO->saf;

  // Comes after the factors above, so even a value set to 0 by chain safety is lifted to the
  // floor.
  value = std::max(value, floor);
  // The first moves skip the freshness damping.
  if (e.move_number < 5) return value;

  // Freshness: a fight far from the last moves is damped above 20.
  const int mn = e.move_number;
  const int xa = e.move_x[mn], ya = e.move_y[mn];
  // The move two back is by the same player as the last one if the turns alternate; without one,
  // (0,0) stands for it.
  const int xb = mn >= 2 ? e.move_x[mn - 2] : 0, yb = mn >= 2 ? e.move_y[mn - 2] : 0;
  const int d1 = std::abs(xa - cx) + std::abs(ya - cy), d2 = std::abs(xb - cx) + std::abs(yb - cy);
  // D is the fighting chain of the side to move, while fx and fy hold the stone it faces. A last
  // move exactly on that stone skips the damping, and for the side to move it adds 15 %.
  const int D = mine ? O : E;
  const int fx = mine ? w.x[56] : w.x[66], fy = mine ? w.y[56] : w.y[66];
  if (!mine && xa == fx && ya == fy) return value;
  if (mine && xa == fx && ya == fy) return value * 1.15f;
  float keep = 0.6f;
  if (touches(e, D, xa, ya) || d1 <= 2)
    keep = 0.85f;
  else if (xb == fx && yb == fy)
    keep = 0.85f;
  else if (touches(e, D, xb, yb) || d2 < 3)
    keep = 0.75f;
  // Only the part above 20 is damped: 30 becomes 26 with keep 0.6 and 28.5 with 0.85.
  if (value > 20) value = 20 + keep * (value - 20);
  return value;
}

}  // namespace tavik
