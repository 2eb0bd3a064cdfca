// The ko threat search.
#include "choice/ko_threat.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "choice/found_copy.h"
#include "board/queries.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "groups/small_dol_eyes.h"
#include "links/trial_link_rows.h"
#include "links/chain_worth.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "territory/territory_maps.h"

namespace tavik {

namespace {

// The trial stone is played and taken back under this one slot, so fmake_do and both recover calls
// in threat_value_at must agree on it.
constexpr int kSlotThreat = 29;

// The chains around the ko point: A on it and its neighbours, B beside A, C own chains beside A's chains in atari.
struct KoChains {
  // The three lists hold their count in entry 0 and chain ids from entry 1 on.
  int a[kFoundCap];
  int b[kFoundCap];
  int c[kFoundCap];
  // The chain of A with a single liberty, the last one if several, or 0 if there is none.
  int ko_chain;
};

// Gathers the chains around the ko point (kx,ky).
void ko_chains(GoEngine& e, int kx, int ky, KoChains& k) {
  const int s = e.cur_side;
  e.found_count = 0;
  side_dol_cross(e, -s, kx, ky);
  copy_found(e, k.a);
  k.ko_chain = 0;
  for (int i = 1; i <= k.a[0]; ++i)
    if (e.dol_face[k.a[i]] == 1) k.ko_chain = k.a[i];
  // found_count is deliberately not reset: these finds land behind the A chains, and the copy into
  // B starts right after entry a[0].
  for (int i = 1; i <= k.a[0]; ++i) dol_side_own_jump(e, k.a[i]);
  k.b[0] = 0;
  for (int i = k.a[0] + 1; i <= e.found_count && k.b[0] < kFoundCap - 1; ++i) k.b[++k.b[0]] = e.found_list[i];
  e.found_count = 0;
  for (int i = 1; i <= k.a[0]; ++i)
    if (e.dol_face[k.a[i]] == 1) dol_side_enemy_cross(e, k.a[i]);
  copy_found(e, k.c);
}

// Whether a chain near the threatened chain t passes t over as a threat (a weak chain that would answer, or the ko chain's capture).
bool passed_over(GoEngine& e, int t, int n, bool n_single, const KoChains& k) {
  e.found_count = 0;
  dol_side_enemy_jump(e, t);
  int near[kFoundCap];
  copy_found(e, near);
  for (int i = 1; i <= near[0]; ++i) {
    const int f = near[i];
    // A lone trial stone does not count as a weak neighbour; once it has joined other stones its
    // chain is judged like the rest.
    if (n_single && f == n) continue;
    if (k.ko_chain != 0 && e.dol_dansu[k.ko_chain][0] >= 1 && e.dol_dansu[k.ko_chain][1] == f) return true;
    // An own chain near t with status 2 or 3 in a group above 0.15 rules the threat out, unless
    // the excuse below holds.
    if ((e.dol_status[f] == 2 || e.dol_status[f] == 3) && dol_group_saf(e, f) > 0.15f) {
      bool excused = false;
      if (e.dol_face[t] == 1) {
        const int na = e.dol_dansu[t][0];
        // Zero is off the board, so if no liberty is filled in, the on_board test refuses the
        // excuse.
        int lx = 0, ly = 0;
        get_one_face(e, t, &lx, &ly);
        int a = 0, b = 0;
        // The excuse needs t in atari, no chain but n in its dansu list, no eye gain for n, and at
        // most 2 from make_face1 for t's colour at its last liberty.
        excused = (na == 0 || (na == 1 && e.dol_dansu[t][1] == n)) && dol_eye_gain(e, n, &a, &b, 1) == 0 &&
                  on_board(lx, ly) && make_face1(e, e.color_of_dol[t], lx, ly) <= 2;
      }
      if (!excused) return true;
    }
  }
  return false;
}

// The threat value of an own stone at (x,y) for the threatened chains around it.
void threat_value_at(GoEngine& e, int x, int y, int k, const int vals[], MoveMap v, const MoveMap tv, const MoveMap om,
                     const KoChains& kc, MoveMap visited) {
  const int s = e.cur_side;
  double w = 1.0, u = 0.0;
  // Nothing needs undoing when the stone cannot be played. Once it is on the board, every way out
  // must go through recover.
  if (!fmake_do(e, x, y, 1, s, kSlotThreat)) return;
  const int n = e.dol_pan[x][y];
  const bool single = e.dol_stones[n] == 1;
  if (single) {
    // A lone stone is charged one point plus the territory value under it: a map value of 50 gives
    // 1.5.
    u = tv[x][y] * 0.01 + 1.0;
  } else {
    if (e.dol_status[n] >= 1 && e.dol_status[n] <= 3) w = 0.7;
    const float g = dol_group_saf(e, n);
    // Stones added to a group of middling safety are not tried as threats at all; the trial stone
    // is taken back before leaving.
    if (g > 0.15f && g < 0.4f) {
      recover(e, x, y, kSlotThreat);
      return;
    }
    // The weight falls from 1 at safety 0.05 to a third at 0.15, then climbs from 0.175 at 0.4
    // through 0.35 at 0.45 to about 1 at 0.6. At 0.5 it is 0.565.
    if (g >= 0.05f && g <= 0.15f) w = (0.2 - g) * w * 6.67;
    else if (g >= 0.4f && g < 0.45f) w = (g - 0.35) * w * 3.5;
    else if (g >= 0.45f && g < 0.6f) w = ((g - 0.45) * 4.3 + 0.35) * w;
    // Chains already beside an atari at the ko are bound up with that fight, so their threats keep
    // only 35 percent.
    if (list_holds(kc.c, kc.c[0], n)) w *= 0.35;
  }
  e.found_count = 0;
  side_dol_cross(e, -s, x, y);
  if (e.found_count >= 2) w *= 1.2;
  e.found_count = 0;
  side_dol_jump(e, -s, x, y);
  int near[kFoundCap];
  copy_found(e, near);
  const int ln = e.dol_face[n];
  // The stone's chain may only threaten chains about as short of liberties: with two liberties it
  // goes for chains of at most two, and with more the limit stops at three.
  const int limit = ln <= 1 ? 1 : ln == 2 ? 2 : 3;
  for (int i = 1; i <= near[0]; ++i) {
    const int t = near[i];
    if (e.dol_stones[t] < 1 || e.dol_face[t] > limit) continue;
    double best = 0.0;
    int h = 0;
    find_dol_free_side_point(e, t, 101);
    for (int q = 1; q <= e.point_list.count; ++q) {
      const int qx = e.point_list.x[q], qy = e.point_list.y[q];
      const double f = om[qx][qy] == 1 ? 1.0 : tv[qx][qy] * 0.01 + 1.0;
      if (f > best) best = f;
    }
    // Uses the free points just listed for t, so it must run before another call refills
    // point_list. The flag h spares t the deductions for own groups further down.
    if (e.dol_face[t] == 1 && e.point_list.count >= 1 &&
        is_hogu(e, e.color_of_dol[t], e.point_list.x[1], e.point_list.y[1]))
      h = 1;
    u = (best + u) * 2.0;
    if (e.dol_status[t] != 4 || dol_group_saf(e, t) < 0.17f) continue;
    if (passed_over(e, t, n, single, kc)) continue;
    mark_related_dols(e, t);
    search_dol(e, t, s, 2, 0);
    // The read must end in -7 for t to stay a target; the same result for the stone's own chain,
    // read with the opponent to move, drops the threat below.
    if (e.search_result != -7) continue;
    if (e.dol_stones[n] >= 2 && e.dol_status[n] >= 2 && dol_group_saf(e, n) > 0.17f) {
      mark_related_dols(e, n);
      search_dol(e, n, -s, 2, 0);
      if (e.search_result == -7) continue;
    }
    double z = e.dol_value2[t] - u;
    if (z > 0.0) {
      dol_side_enemy_mals_cross(e, t);
      int groups[kFoundCap];
      copy_found(e, groups);
      for (int g = 1; g <= groups[0]; ++g) {
        if (!valid_mal(groups[g])) continue;
        const float sg = e.mal_ptr(groups[g])->saf;
        const double size = e.mal_ptr(groups[g])->size;
        // Weak own groups beside t add to the threat, as taking t helps them: safety 0.04 and size
        // 5 add 3. Healthier groups lower it: size 4 costs 2 at 0.15, 4 at 0.25 and 2 at 0.45, and
        // nothing from 0.6 on.
        if (sg < 0.1f) z += (0.1 - sg) * size * 10.0;
        else if (h == 0) {
          if (sg < 0.2f) z -= (sg - 0.1) * size * 10.0;
          else if (sg < 0.3f) z -= size;
          else if (sg < 0.6f) z -= (0.6 - sg) * size * 3.333;
        }
      }
    }
    double value = z * w * 100.0;
    // Taking a chain of the ko itself ends the ko instead of threatening elsewhere, so it scores
    // nothing here.
    if (list_holds(kc.a, kc.a[0], t)) value = 0.0;
    if (list_holds(kc.b, kc.b[0], t)) value *= 0.35;
    // A threat weaker than the next candidate in the list adds nothing.
    if (value < vals[k + 1]) value = 0.0;
    // Threats against several chains add up on the same point, on top of the value it already had.
    v[x][y] = static_cast<int>(v[x][y] + value);
    if (value > 500.0) visited[x][y] = 1;
  }
  recover(e, x, y, kSlotThreat);
}

}  // namespace

// Rebuilds the candidate list around ko threats after candidate k proved a forbidden ko retake; strong threats are marked in visited.
void recheck_candidate(GoEngine& e, int k, int xs[], int ys[], int vals[], MoveMap visited) {
  const int s = e.cur_side;
  float saved[kDolCap];
  const int real = e.real_dolnumber < kDolCap ? e.real_dolnumber : kDolCap - 1;
  for (int d = 1; d <= real; ++d) {
    // dol_value2 holds capture values only while threats are weighed; saving every id, empty ones
    // too, lets the last loop restore the table without reading an unset entry.
    saved[d] = e.dol_value2[d];
    if (e.dol_stones[d] >= 1) e.dol_value2[d] = dol_capture_value(e, d);
  }
  // Copied first, since take_top_candidates rewrites the lists at the end.
  const int kx = xs[k], ky = ys[k];
  KoChains kc;
  ko_chains(e, kx, ky, kc);
  MoveMap tv = {}, om = {};
  float bt = 0.0f, wt = 0.0f;
  count_jip(e, s, tv, om, &bt, &wt);
  // Turned round for white so that the same point costs serve both colours.
  if (s == -1)
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) tv[x][y] = -tv[x][y];
  MoveMap v = {};
  for (int i = 1; i <= e.candidate_count && i < kCandidateListSlots - 1; ++i)
    if (on_board(xs[i], ys[i])) v[xs[i]][ys[i]] = vals[i];
  // The value -1 bars the forbidden retake: the scan below skips it, so no threat value can lift
  // it.
  if (on_board(kx, ky)) v[kx][ky] = -1;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || v[x][y] == -1 || is_illegal_point(e, x, y, s)) continue;
      if (e.final_map1[x][y] > v[x][y]) v[x][y] = e.final_map1[x][y];
      // Points already worth 400 or more keep their value without the costly trial and reads.
      if (e.final_map1[x][y] >= 400) continue;
      threat_value_at(e, x, y, k, vals, v, tv, om, kc, visited);
    }
  take_top_candidates(e, v, vals, xs, ys);
  for (int d = 1; d <= real; ++d) e.dol_value2[d] = saved[d];
}

}  // namespace tavik
