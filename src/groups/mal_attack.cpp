/*
 * Reads capturing races between a group and its enemy neighbours, and tests small eye spaces.
 * Every group gets a liberty score; read_mal_attack compares these scores, picks the neighbours
 * that matter, values the empty points of their zones with trial stones, and merges the result
 * into the map by maximum. Apart from that, aghr checks a space of a few points move by move, and
 * mal_lives_by_connection looks for an adjacent enemy chain whose capture would give eye room. The
 * methods share found_list and point_list on the engine, so counts are reset before a search and
 * lists copied before further calls.
 */
#include "groups/mal_attack.h"
#include "groups/eye_helpers.h"

#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "groups/small_dol_eyes.h"
#include "links/pair_links.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/life_value.h"
#include "shapes/recorders.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

constexpr int kSlotAghr = kSlotTrialSeqFirst + 1;  // 28

// The chain's eye gain read as if a safe chain were dead.
int eye_gain_as_dead(GoEngine& e, int d) {
  // The status is changed in shared engine state just for the call below, so it has to be put back
  // before returning.
  const int saved = e.dol_status[d];
  if (saved == 4) e.dol_status[d] = 0;
  int a = 0, b = 0;
  const int g = dol_eye_gain(e, d, &a, &b, 0);
  e.dol_status[d] = saved;
  return g;
}

// The race class of the read group (score L) against a neighbour (score M).
int race_class(int L, int M, bool attack) {
  // The class rises from 0 to 4 as the neighbour's score M falls behind L. For L of 5 in attack, M
  // of 7 gives 0, 6 gives 1, 5 gives 2, 4 gives 3 and 3 gives 4. In defence the same classes begin
  // one point higher, so M of 5 already gives 3. From L of 8 the bands are wider.
  if (L < 3) return 0;
  if (attack) {
    if (L < 8) return M >= L + 2 ? 0 : M == L + 1 ? 1 : M == L ? 2 : M == L - 1 ? 3 : 4;
    return M >= L + 3 ? 0 : M >= L + 1 ? 1 : M == L ? 2 : M == L - 1 ? 3 : 4;
  }
  if (L < 8) return M >= L + 3 ? 0 : M == L + 2 ? 1 : M == L + 1 ? 2 : M == L ? 3 : 4;
  return M >= L + 4 ? 0 : M >= L + 2 ? 1 : M == L + 1 ? 2 : M >= L - 1 ? 3 : 4;
}

// The chain list is 1-based, so index 1 is its first chain.
int first_chain(const GoEngine& e, int m) { return e.mal_ptr(m)->mal_dols[1]; }

}  // namespace

// The group's liberty score in a capturing race.
int mal_neighbour_dol_check(GoEngine& e, int m) {
  const int c = e.color_of_mal[m];
  const MalRecord* rec = e.mal_ptr(m);
  const int n_dols = e.mal_dol_count[m] < kMalDolCap ? e.mal_dol_count[m] : kMalDolCap - 1;
  e.found_count = 0;
  for (int k = 1; k <= n_dols; ++k)
    if (e.dol_stones[rec->mal_dols[k]] > 0) dol_side_shared_face_self(e, rec->mal_dols[k]);
  int N[kFoundCap];
  // N holds the neighbouring chains with their count in index 0. It is taken over here because the
  // searches below refill found_list.
  N[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= N[0]; ++i) N[i] = e.found_list[i];
  // The score starts at 3. Half points are gathered in odd and converted at the end.
  int r = 3, odd = 0;
  for (int i = 1; i <= N[0]; ++i) {
    const int d = N[i];
    // A chain counts if it belongs to the group or is linked to one of its chains with a strength
    // above 0.98.
    bool counts = e.mal_dol[d] == m;
    for (int k = 1; k <= n_dols && !counts; ++k) {
      const int j = rec->mal_dols[k];
      if (e.dol_stones[j] > 0 && dol_pair_link(e, d, j) > 0.98f) counts = true;
    }
    if (!counts) continue;
    const int libs = e.dol_face[d];
    // Liberties beyond three add directly, so a chain with five adds 2. Chains with one or two
    // take away a half point instead.
    if (libs >= 4) r += libs - 3;
    if (libs == 1 || libs == 2) --odd;
  }
  int lx[kPointListCap], ly[kPointListCap];
  lx[0] = 0;
  for (int i = 1; i <= N[0]; ++i) collect_dol_faces_into(e, N[i], lx, ly);
  bool struck[kPointListCap] = {};
  // Each tiger's-mouth liberty gives a half point. Later ones orthogonally next to it are struck
  // out, so a neighbouring pair is not counted twice.
  for (int i = 1; i <= lx[0]; ++i) {
    if (struck[i] || !is_hogu(e, c, lx[i], ly[i])) continue;
    ++odd;
    for (int j = i + 1; j <= lx[0]; ++j)
      if (orthogonal_neighbours(lx[i], ly[i], lx[j], ly[j])) struck[j] = true;
  }
  // Gathers the chains from the dol_dansu lists without duplicates, since several chains of the
  // group can list the same one.
  int A[kFoundCap];
  A[0] = 0;
  for (int i = 1; i <= N[0]; ++i) {
    const int d = N[i];
    for (int k = 1; k <= e.dol_dansu[d][0] && k <= kDansuCap; ++k) add_unique_to_list(A, e.dol_dansu[d][k]);
  }
  for (int i = 1; i <= A[0]; ++i) {
    const int a = A[i];
    int px = 0, py = 0;
    get_one_face(e, a, &px, &py);
    if (!on_board(px, py)) continue;
    // t estimates the liberties gained by taking chain a at its liberty: its stones less one, the
    // empty points beside that liberty, and the spare liberties of same-coloured chains outside N
    // that it connects to. Two stones with one empty point beside the liberty give 2.
    int t = e.dol_stones[a] - 1;
    each_empty_neighbour(e, px, py, [&](int, int) { ++t; });
    e.found_count = 0;
    side_dol_cross(e, c, px, py);
    int touching = 0, fewest = 20;
    for (int k = 1; k <= e.found_count; ++k) {
      const int d = e.found_list[k];
      if (list_holds(N, N[0], d)) {
        ++touching;
        if (e.dol_face[d] < fewest) fewest = e.dol_face[d];
      } else if (e.dol_face[d] >= 3) {
        t += e.dol_face[d] - 2;
      }
    }
    // The capture earns an extra point when it joins two or more chains of N that each have at
    // least two liberties.
    if (touching >= 2 && fewest >= 2) ++r;
    // A chain of status 2 yields half its gain, with the remainder going to odd for t of 1, 3 or
    // 5. Otherwise all but one of the gain counts.
    if (e.dol_status[a] == 2) {
      if (t >= 1) r += t / 2;
      if (t == 1 || t == 3 || t == 5) ++odd;
    } else if (t >= 2) {
      r += t - 1;
    }
  }
  // A single half point is dropped; two add 1 and three add 2.
  if (odd >= 2) r += odd - 1;
  return r <= 0 ? e.mal_stones[m] + 2 : r;
}

// The group's liberties next to a stone of the other group.
int mal_shared_faces(GoEngine& e, int m, int g) {
  e.point_list.count = 0;
  collect_mal_faces(e, m);
  int n = 0;
  for (int i = 1; i <= e.point_list.count; ++i) {
    // A liberty counts once, however many stones of the other group touch it.
    bool touches = false;
    each_neighbour(e.point_list.x[i], e.point_list.y[i], [&](int nx, int ny) {
      if (on_board(nx, ny) && e.pan[nx][ny] != 0 && e.mal_pan[nx][ny] == g) touches = true;
    });
    if (touches) ++n;
  }
  return n;
}

// Writes the race values of the group's fight into map.
int read_mal_attack(GoEngine& e, int m, MoveMap map, float weight, RaceScores* scores) {
  const int c = e.color_of_mal[m];
  const int me = e.cur_side;
  const bool attack = c == -me;
  MalRecord* rec = e.mal_ptr(m);
  int LS[kMalCap] = {};
  const int top = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  // On a cached read found_count and found_list are restored too, so the shared state is the same
  // as after computing the scores. The cache is valid only while the board stands as it did when
  // it was filled.
  if (scores != nullptr && scores->ready) {
    std::memcpy(LS, scores->score, sizeof(int) * (top + 1));
    e.found_count = scores->found_count;
    std::memcpy(e.found_list, scores->found_list, sizeof e.found_list);
  } else {
    // LS is a local copy that the neighbour loop below adjusts, while the cache keeps the
    // unadjusted scores for the next group.
    for (int n = 1; n <= top; ++n)
      if (e.mal_stones[n] > 0) LS[n] = mal_neighbour_dol_check(e, n);
    if (scores != nullptr) {
      std::memcpy(scores->score, LS, sizeof(int) * (top + 1));
      scores->found_count = e.found_count;
      std::memcpy(scores->found_list, e.found_list, sizeof e.found_list);
      scores->ready = true;
    }
  }
  // Whether to read.
  bool start = false;
  // An enemy group with attack flag 2 is read just for grades up to 4; mal_state_values in the
  // life map handles grades 5 to 7 by its own lists.
  if (attack && rec->attack_flag == 2) {
    start = rec->life_grade <= 4;
  } else if (rec->attack_flag != 1 && rec->ext_value < (attack ? 0.04f : 0.045f) &&
             rec->trial_delta < (attack ? 0.1f : 0.045f) && rec->gung <= (attack ? 10.0f : 9.0f) &&
             rec->saf < 0.35f && LS[m] > 3) {
    mal_side_enemy_mals_diag(e, m);
    int around[kFoundCap];
    around[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
    for (int i = 1; i <= around[0]; ++i) around[i] = e.found_list[i];
    for (int i = 1; i <= around[0] && !start; ++i) {
      const int n = around[i];
      if (!valid_mal(n) || e.mal_stones[n] == 0) continue;
      const MalRecord* nr = e.mal_ptr(n);
      const int nd = first_chain(e, n);
      // A neighbour with enough ext_value, trial_delta or saf is not treated as a race opponent.
      if (nr->ext_value >= 0.04f || nr->trial_delta >= 0.05f || nr->saf >= 0.3f) continue;
      if (rec->aghr_life != 0 && e.dol_status[nd] != 4) continue;
      if (e.mal_stones[n] <= 1 && e.dol_status[nd] <= 0) continue;
      const int k = mal_shared_faces(e, m, n);
      // With two or fewer shared liberties the race is read without comparing scores.
      if (k <= 2) {
        start = true;
        break;
      }
      // Shared liberties are charged according to the neighbour's room: wholly to the read group
      // from 12, half from 10, to neither from 8, half to the neighbour from 6, and wholly below
      // that. Charges to the read group add up over the neighbours, and the adjusted scores are
      // used again for the race classes.
      const float gn = nr->gung;
      if (gn >= 12.0f)
        LS[m] -= k;
      else if (gn >= 10.0f)
        LS[m] = static_cast<int>(LS[m] - 0.5 * k);
      else if (gn >= 8.0f) {
      } else if (gn >= 6.0f)
        LS[n] = static_cast<int>(LS[n] - 0.5 * k);
      else
        LS[n] -= k;
      const int diff = LS[m] - LS[n];
      // Scores within one of each other start the read: 9 against 8 with a neighbour room of 9
      // stays uncharged and qualifies.
      if (diff < 2 && diff > -2) start = true;
    }
  }
  // A read_mark of 1 forces the read past this test and the later one. Otherwise the return of 1
  // leaves the map untouched.
  if (!start && rec->read_mark != 1) return 1;
  // Race values.
  int race[kMalCap] = {};
  race[m] = 9;
  bool candidate[21][21] = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (rec->zone[x][y] == 2) candidate[x][y] = true;
  // Scales all point values by the group's saf: full below 0.17, about 0.43 at 0.3, and nothing
  // from 0.4 upward.
  const double SF = rec->saf < 0.17f ? 1.0 : (0.4 - rec->saf) * 4.3 > 0.0 ? (0.4 - rec->saf) * 4.3 : 0.0;
  mal_side_enemy_mals_diag(e, m);
  int around[kFoundCap];
  around[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= around[0]; ++i) around[i] = e.found_list[i];
  bool matters = false;
  for (int i = 1; i <= around[0]; ++i) {
    const int n = around[i];
    if (!valid_mal(n) || e.mal_stones[n] == 0) continue;
    const MalRecord* nr = e.mal_ptr(n);
    const int nd = first_chain(e, n);
    const bool weak = attack ? (nr->ext_value < 0.045f && nr->trial_delta < 0.035f && nr->gung <= 10.0f &&
                                nr->saf < 0.5f && (e.mal_stones[n] > 2 || e.dol_value[nd] >= 5.0f))
                             : (nr->ext_value < 0.045f && nr->gung <= 11.0f && nr->saf < 0.5f &&
                                e.mal_stones[n] > 2 && e.dol_status[nd] > 2);
    if (!weak) continue;
    // Groups of several chains take the full eye factor of 3. A single chain uses its eye gain,
    // capped at 3.
    int eye = 3;
    if (e.mal_dol_count[n] == 1) {
      eye = eye_gain_as_dead(e, nd);
      if (eye > 3) eye = 3;
    }
    const int q = race_class(LS[m], LS[n], attack);
    // The neighbour's weight is eye factor times class, so 2 and class 3 give 6. With an eye
    // factor of 1 any class above 0 gives a flat 2, and with 0 the neighbour drops out.
    race[n] = eye == 1 ? (q > 0 ? 2 : 0) : eye * q;
    if (race[n] > 1 || (eye == 1 && q > 0)) matters = true;
    // The zone of a neighbour that matters joins the candidates, since the race can also be
    // decided from its side.
    if (race[n] > 1)
      for (int x = 1; x <= 19; ++x)
        for (int y = 1; y <= 19; ++y)
          if (nr->zone[x][y] == 2) candidate[x][y] = true;
  }
  if (!matters && rec->read_mark != 1) return 1;
  // Point values.
  int result = 1;
  MoveMap local = {};
  bool near_own_chain_seen = false;
  double best_mapped = 0.0;
  const double k_near = attack ? 2.0 : 2.5;
  auto race_of = [&](int d) {
    const int g = e.mal_dol[d];
    return valid_mal(g) ? race[g] : 0;
  };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // Points are judged as moves of the side to move, whichever colour the read group has.
      if (!candidate[x][y] || e.pan[x][y] != 0 || is_illegal_point(e, x, y, me)) continue;
      double A = 0.0, F = 0.0;
      for (int d = 1; d <= e.dolnumber && d < kDolCap; ++d) {
        if (e.dol_stones[d] == 0 || race_of(d) <= 0 || e.dol_status[d] < 1 || e.dol_status[d] > 3) continue;
        const DolRecord* r = e.dol_ptr(d);
        // A listed saving move for an own chain, or a killing move for an enemy one, adds 1.3
        // times the race weight: 11.7 for a chain of the read group. Saving also sets F to 1,
        // which the branches below take as a sign of a sound move.
        if (e.color_of_dol[d] == me && move_listed(r->save_x, r->save_y, r->save_count, x, y)) {
          A += 1.3 * race_of(d);
          F = 1.0;
        } else if (e.color_of_dol[d] == -me && move_listed(r->kill_x, r->kill_y, r->kill_count, x, y)) {
          A += 1.3 * race_of(d);
        }
      }
      e.found_count = 0;
      side_dol_cross(e, me, x, y);
      const bool own_near = e.found_count > 0;
      int L1 = 0;
      double B = 0.0;
      if (!own_near) {
        int g = 0, libs = 0;
        bool linked = false;
        // Without an own stone beside the point, a trial stone shows its liberties, its eye gain
        // and whether it links to a chain a jump away. All of this must be read before the stone
        // is taken back.
        if (fmake_do(e, x, y, 1, me, kSlotTrial)) {
          const int s = e.dol_pan[x][y];
          libs = e.dol_face[s];
          g = eye_gain_as_dead(e, s);
          e.found_count = 0;
          side_dol_jump(e, me, x, y);
          for (int i = 1; i <= e.found_count; ++i)
            if (e.found_list[i] != s && dol_pair_link(e, e.found_list[i], s) > 0.95f) linked = true;
          recover(e, x, y, kSlotTrial);
        }
        // A linked or saving move keeps F at 0.7 or more. An isolated stone short of liberties
        // drops sharply, the lower the more eye gain it would offer if dead: 0.3 for a gain of 1
        // and 0.1 for 2 or more.
        if (linked || F > 0.9)
          F = libs > 3 ? 1.0 : libs == 3 ? 0.9 : 0.7;
        else
          F = libs >= 4 ? 1.0 : libs == 3 ? 0.7 : g >= 2 ? 0.1 : g == 1 ? 0.3 : (attack ? 0.6 : 0.5);
      } else {
        bool settled = false;
        for (int i = 1; i <= e.found_count; ++i) settled = settled || e.dol_status[e.found_list[i]] >= 3;
        // F is still 0 here unless a saving move set it to 1, so the liberty-based value is not
        // applied to saving moves. They just get their liberty count L1.
        if (F <= 0.6) {
          if (settled) {
            L1 = make_face1(e, me, x, y);
            F = L1 >= 4 ? 1.0 : L1 == 3 ? 0.9 : 0.7;
          } else if (fmake_do(e, x, y, 1, me, kSlotTrial)) {
            const int s = e.dol_pan[x][y];
            L1 = e.dol_face[s];
            const int g = eye_gain_as_dead(e, s);
            if (L1 >= 4)
              F = 0.8;
            else if (L1 == 3)
              F = 0.5;
            else if (L1 == 2)
              F = g >= 3 ? 0.0 : g == 2 ? 0.1 : g == 1 ? 0.2 : 0.4;
            else
              F = g >= 2 ? 0.0 : g == 1 ? 0.15 : 0.3;
            recover(e, x, y, kSlotTrial);
          }
        } else {
          L1 = make_face1(e, me, x, y);
        }
        // The own side sum.
        e.found_count = 0;
        side_dol_cross(e, me, x, y);
        // The first k1 entries touch the point; those appended by the jump search are further off
        // and get a smaller share below.
        const int k1 = e.found_count;
        side_dol_jump(e, me, x, y);
        int found[kFoundCap];
        found[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
        for (int i = 1; i <= found[0]; ++i) found[i] = e.found_list[i];
        // When the point is already enclosed by own chains, or the two chains found are linked
        // anyway, the own side gets no sum.
        const bool closed = (found[0] > 2 && is_hogu(e, me, x, y)) ||
                            (found[0] == 2 && dol_pair_link(e, found[1], found[2]) > 0.9f);
        if (!closed)
          for (int i = 1; i <= found[0]; ++i) {
            const int d = found[i];
            const int rc = race_of(d), libs = e.dol_face[d];
            // Chains outside the race still count a little: 0.4 for a safety below 0.6, then
            // falling with safety, so 0.9 gives 0.1.
            if (rc == 0) {
              const double s = e.dol_ptr(d)->safety;
              B += s >= 0.6 ? 1.0 - s : 0.4;
            } else if (i > k1) {
              B += 0.3 * rc / (libs + 1);
            } else {
              // gap is the liberties the move wins for the chain. Few liberties raise the share:
              // weight 9, two liberties and a gap of 2 give 6 in attack. A move that loses
              // liberties counts against the point.
              const int gap = L1 - libs;
              B += rc * (gap >= 2 ? k_near : gap == 1 ? 1.0 : gap == 0 ? 0.0 : -1.0) / (libs + 1);
            }
          }
      }
      // The opponent side sum.
      double T = 0.0;
      {
        const int L2 = make_face1(e, -me, x, y);
        e.found_count = 0;
        side_dol_cross(e, -me, x, y);
        const int k2 = e.found_count;
        side_dol_jump(e, -me, x, y);
        int found[kFoundCap];
        found[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
        for (int i = 1; i <= found[0]; ++i) found[i] = e.found_list[i];
        for (int i = 1; i <= found[0]; ++i) {
          const int d = found[i];
          const int rc = race_of(d), libs = e.dol_face[d];
          double v;
          if (rc == 0) {
            const double s = e.dol_ptr(d)->safety;
            v = s >= 0.6 ? 1.0 - s : 0.4;
          } else if (i > k2) {
            v = 0.3 * rc / (libs + 1);
          } else {
            // Same measure for the opponent, as if it played here. Taking the point away from it
            // is worth something even without a liberty gain, so the share does not go negative.
            const int gap = L2 - libs;
            v = rc * (gap >= 2 ? k_near : gap == 1 ? 1.0 : gap == 0 ? 0.5 : 0.3) / (libs + 1);
            // Remembers that some candidate denies liberties to the attacked group; the merge
            // below doubles the values when none does.
            if (attack && e.mal_dol[d] == m && gap >= 1) near_own_chain_seen = true;
          }
          const int cache = e.dol_ptr(d)->status_cache;
          if (cache == 0) v *= 0.3;
          if (cache == 1) v *= 0.65;
          T += v;
        }
      }
      B += A;
      // The smaller sum is weighted 1.5, which favours points useful to both sides: sums of 2 and
      // 6 give 9, while 4 and 4 give 10.
      const double s = B <= T ? 1.5 * B + T : B + 1.5 * T;
      double v = s * F * SF * weight;
      // Maps the raw value into 0 to 1 in joined pieces: 0.8 becomes 0.4, 3 becomes 0.7 and 10
      // becomes 0.95.
      if (v > 15.0)
        v = 1.0;
      else if (v > 5.0)
        v = (v - 5.0) * 0.01 + 0.9;
      else if (v > 1.0)
        v = (v - 1.0) * 0.1 + 0.5;
      else
        v = 0.5 * v;
      // Recorded before the cut bonus, so the scaling at the merge depends on the race value
      // alone.
      if (v > best_mapped) best_mapped = v;
      const int cut = empty_cut_test(e, x, y, me);
      // A cut lifts weak points most, and the pieces meet at their borders: grade 1 turns 0.4 into
      // 0.52, and grade 2 or more turns 0.8 into 1.04.
      if (cut == 1) v = v <= 0.4 ? 0.3 * v + 0.4 : v + 0.12;
      if (cut >= 2) v = v <= 0.8 ? 0.3 * v + 0.8 : v + 0.24;
      double value = v * rec->attack_size * 80.0;
      if (attack && is_hogu_edge(e, c, x, y)) value *= 0.4;
      if (value > 1000.0) result = 2;
      record_move_value(e, static_cast<float>(value), x, y, local, 1.0f);
    }
  // Merge.
  double factor = 1.0;
  // In defence, low results are scaled up: a best value of 0.5 gives a factor of 1.4, which brings
  // it to 0.7, and below 0.35 the factor stays at 2.
  if (attack) {
    if (!near_own_chain_seen) factor = 2.0;
  } else if (best_mapped < 0.35) {
    factor = 2.0;
  } else if (best_mapped < 0.7) {
    factor = 0.7 / best_mapped;
  }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      int v = local[x][y];
      if (factor > 1.01) v = static_cast<int>(v * factor);
      // The maximum keeps higher values that other reads have already written.
      if (v > map[x][y]) map[x][y] = v;
    }
  return result;
}

// Whether the tiger's-mouth shape of the points P holds with A and B played.
bool aghr_shape_test(GoEngine& e, int ax, int ay, int bx, int by, int n, int m, int flag, int count,
                     const int* px, const int* py, int t) {
  // P[1..n] are the stones and P[n+1..t] the other points of the space. The score grows with how
  // well those points are walled, and the test passes when it stays low.
  const int c = e.color_of_mal[m];
  int score = 0, unwatched_walls = 0, watched_walls = 0;
  for (int i = n + 1; i <= t; ++i) {
    const int qx = px[i], qy = py[i];
    // A, B and the points next to B are left out, as B spoils them for an eye.
    if ((qx == ax && qy == ay) || (qx == bx && qy == by) || orthogonal_neighbours(qx, qy, bx, by)) continue;
    if (!on_board(qx, qy)) continue;
    int w = edge_count(qx, qy);
    bool watched = false;
    each_neighbour(qx, qy, [&](int nx, int ny) {
      if (!on_board(nx, ny)) return;
      // A counts as a wall through its mal_pan mark even if no stone stands there, which is why
      // aghr sets that mark first.
      if (e.mal_pan[nx][ny] == m && (e.pan[nx][ny] != 0 || (nx == ax && ny == ay)))
        ++w;
      else if (e.pan[nx][ny] == -c && libs_at(e, nx, ny) >= 2)
        watched = true;
    });
    // A point closed on all four sides fails the test at once.
    if (w > 3) return false;
    if (w > 0) {
      e.found_count = 0;
      side_dol_jump_diag(e, -c, qx, qy);
      bool strong = false;
      for (int k = 1; k <= e.found_count; ++k) strong = strong || e.dol_status[e.found_list[k]] == 4;
      // A partly walled point near an opposing chain of status 4 adds nothing to the score.
      if (strong) continue;
    }
    if (w == 1) score += 2;
    if (w == 2) score += 4;
    if (w >= 3) {
      score += 8;
      if (watched)
        ++watched_walls;
      else
        ++unwatched_walls;
    }
  }
  // With flag 1 the test also fails when an empty point beside B leads on to empty points with
  // more than two counted neighbours in total.
  if (flag == 1) {
    bool open = false;
    each_empty_neighbour(e, bx, by, [&](int nx, int ny) {
      int sum = 0;
      each_empty_neighbour(e, nx, ny, [&](int mx, int my) { sum += count_safe_cross(e, mx, my, c); });
      if (sum > 2) open = true;
    });
    if (open) return false;
  }
  if (count > 0) score += 4;
  if (flag == 1) {
    if (unwatched_walls > 0) return false;
    return watched_walls == 0 ? score < 12 : score < 16;
  }
  // Three-sided points decide the limit. One watched by an enemy chain with two or more liberties,
  // plus a two-sided point, scores 12 and passes under the limit of 16; 12 reached without any
  // three-sided point fails.
  if (unwatched_walls > 1) return false;
  if (unwatched_walls == 1) return score < 16;
  return watched_walls == 0 ? score < 12 : score < 16;
}

// Whether the group lives in its small space by tiger's-mouth shapes.
bool aghr(GoEngine& e, int m) {
  const int c = e.color_of_mal[m];
  int px[16] = {}, py[16] = {};
  int s = 0;
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    if (e.dol_status[d] >= 4) continue;
    bool over = false;
    each_dol_stone(e, d, [&](int x, int y) {
      // Counting stops at six stones and more than five gives up, so px and py cannot overflow.
      if (s >= 6) {
        over = true;
        return;
      }
      ++s;
      px[s] = x;
      py[s] = y;
    });
    if (over || s > 5) return false;
  }
  e.point_list.count = 0;
  for (int i = 1; i <= s && e.point_list.count + s <= 7; ++i) add_faces_square_via(e, px[i], py[i]);
  const int total = s + e.point_list.count;
  // The space may hold six points when this is set and seven otherwise. The limit also leaves a
  // slot free for the extra entry after the last point.
  const bool tight = e.eye_read_mode == 1 || (e.eye_read_mode == 0 && c == e.cur_side);
  if (total >= (tight ? 7 : 8)) return false;
  const int t = total;
  for (int i = 1; i <= e.point_list.count; ++i) {
    px[s + i] = e.point_list.x[i];
    py[s + i] = e.point_list.y[i];
  }
  // The entry (0,0) after the last point stands for playing nowhere, so the loops over A also test
  // a pass.
  px[t + 1] = 0;
  py[t + 1] = 0;
  // Compares B with the stones Q of P[1..q_n]; false when B is blocked, else k.
  auto compare = [&](int b, int q_n, bool b_among_stones, int* k, int* flag) {
    const int bx = px[b], by = py[b];
    for (int q = 1; q <= q_n; ++q) {
      const int qx = px[q], qy = py[q];
      const int dx = qx - bx, dy = qy - by;
      if (dx > 1 || dx < -1 || dy > 1 || dy < -1) return false;
      // B must lie within one step of every stone compared. Stones in the same row or column need
      // no more; for a diagonal one, the two points shared with B decide.
      if (dx == 0 || dy == 0) continue;
      const int o1x = qx, o1y = by, o2x = bx, o2y = qy;
      const bool e1 = e.pan[o1x][o1y] == -c, e2 = e.pan[o2x][o2y] == -c;
      // If B is itself one of the stones, a shared point held by the group, or two without an
      // opposing stone, rejects it. One opposing stone is accepted but sets the flag for the
      // stricter shape test.
      if (b_among_stones) {
        if (e.pan[o1x][o1y] == c || e.pan[o2x][o2y] == c || (!e1 && !e2)) return false;
        ++*k;
        if (e1 != e2) *flag = 1;
      } else if (e1 && e2) {
        ++*k;
      } else if (!((e.pan[o1x][o1y] == 0 && is_hogu_edge(e, -c, o1x, o1y)) ||
                   (e.pan[o2x][o2y] == 0 && is_hogu_edge(e, -c, o2x, o2y)))) {
        return false;
      }
    }
    return true;
  };
  if (e.eye_read_mode != 2) {
    // For each A that the group may play, or the pass, some B must satisfy the shape test. One A
    // without such a B makes the result false.
    for (int a = s + 1; a <= t + 1; ++a) {
      const int ax = px[a], ay = py[a];
      const bool board_point = a <= t && on_board(ax, ay);
      if (board_point && is_hogu_edge(e, -c, ax, ay)) continue;
      int h = 0;
      if (board_point) {
        e.found_count = 0;
        // Collects the opposing chains in their last liberty beside A. If playing A would remove
        // all s stones, n becomes 0, so no stones are left to compare with.
        side_dol_cross_libs(e, -c, ax, ay, 1);
        for (int i = 1; i <= e.found_count; ++i) h += e.dol_stones[e.found_list[i]];
      }
      const int n = h < s ? s : 0;
      int saved_mark = 0;
      bool played = false;
      if (board_point) {
        saved_mark = e.mal_pan[ax][ay];
        if (saved_mark != 0) debug_trace("error in aghr: point already marked");
        e.mal_pan[ax][ay] = m;
        played = fmake_do(e, ax, ay, 1, c, kSlotAghr);
      }
      bool found = false;
      for (int b = 1; b <= t && !found; ++b) {
        const int bx = px[b], by = py[b];
        if (b == a) continue;
        if (e.pan[bx][by] == 0 && is_illegal_point(e, bx, by, -c)) continue;
        int k = 0, flag = 0;
        if (!compare(b, n, b <= n, &k, &flag) || k >= 2) continue;
        if (b > n) flag = 1;
        if (aghr_shape_test(e, ax, ay, bx, by, n, m, flag, k, px, py, t)) found = true;
      }
      // The stone and the mark are undone before the result is looked at, so the early return
      // cannot leave them on the board.
      if (board_point) {
        if (played) recover(e, ax, ay, kSlotAghr);
        e.mal_pan[ax][ay] = saved_mark;
      }
      if (!found) return false;
    }
    return true;
  }
  // In mode 2 the opponent plays A and the logic turns round: a single A with a passing B is
  // enough. Here B has to be an occupied point and the flag is fixed at 1.
  for (int a = s + 1; a <= t + 1; ++a) {
    const int ax = px[a], ay = py[a];
    const bool board_point = a <= t && on_board(ax, ay);
    if (board_point && is_hogu_edge(e, c, ax, ay)) continue;
    const bool played = board_point && fmake_do(e, ax, ay, 1, -c, kSlotAghr);
    bool success = false;
    for (int b = 1; b <= t && !success; ++b) {
      if (e.pan[px[b]][py[b]] == 0) continue;
      int k = 0, flag = 0;
      if (!compare(b, s, false, &k, &flag) || k >= 2) continue;
      if (aghr_shape_test(e, ax, ay, px[b], py[b], s, m, 1, k, px, py, t)) success = true;
    }
    if (played) recover(e, ax, ay, kSlotAghr);
    if (success) return true;
  }
  return false;
}

// Whether capturing the enemy chain leaves the group room for an eye.
bool captured_chain_eye_room(GoEngine& e, int m, int chain, int flag) {
  const int c = e.color_of_mal[m];
  const int g = e.mal_dol[chain];
  const int life = valid_mal(g) ? e.mal_ptr(g)->life_code : 0;
  // The chain's own group may have a life code of at most 1, or 2 when flag is set.
  if (life >= 3 || (flag == 0 && life >= 2)) return false;
  e.found_count = 0;
  dol_side_enemy_jump(e, chain);
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    // The chains around it must have status 3 or more, and those at 3 must have no listed killing
    // move; otherwise the capture cannot be relied on.
    if (e.dol_status[d] < 3 || (e.dol_status[d] == 3 && e.dol_ptr(d)->kill_count > 0)) return false;
  }
  e.point_list.count = 0;
  collect_dol_face_reach(e, chain);
  int qx[kPointListCap], qy[kPointListCap];
  const int n = e.point_list.count;
  for (int i = 1; i <= n; ++i) {
    qx[i] = e.point_list.x[i];
    qy[i] = e.point_list.y[i];
  }
  const int ec = e.color_of_dol[chain];
  int outside = 0;
  for (int i = 1; i <= n; ++i) {
    e.found_count = 0;
    side_dol_jump_diag(e, ec, qx[i], qy[i]);
    // More than one chain of the captured colour near a point means that others reach into the
    // space.
    if (e.found_count > 1) return false;
    if (e.mal_ptr(m)->zone[qx[i]][qy[i]] != 2) {
      // Points outside the group's own zone are refused without the flag, and limited to two with
      // it.
      ++outside;
      if (flag == 0 || outside > 2) return false;
    }
  }
  const int s = n + e.dol_stones[chain];
  // More than six points and stones together are enough and four or fewer are not. Just five and
  // six go on to the wall count.
  if ((flag != 0 && outside == 0) || s > 6) return true;
  if (s <= 4) return false;
  int penalty = 0;
  {
    int ids[kFoundCap], touches[kFoundCap];
    ids[0] = 0;
    for (int i = 1; i <= n; ++i) {
      e.found_count = 0;
      side_dol_cross(e, c, qx[i], qy[i]);
      for (int k = 1; k <= e.found_count; ++k) {
        const int d = e.found_list[k];
        int j = 1;
        while (j <= ids[0] && ids[j] != d) ++j;
        if (j > ids[0]) {
          if (ids[0] >= kFoundCap - 1) continue;
          ids[++ids[0]] = d;
          touches[j] = 0;
        }
        ++touches[j];
      }
    }
    for (int j = 1; j <= ids[0]; ++j)
      if (touches[j] == 1) {
        if (s == 5) return false;
        penalty = 4;
      }
  }
  auto wall_value = [&](int x, int y) {
    const int k = count_safe_cross(e, x, y, c) + edge_count(x, y);
    return k >= 4 ? 12 : k == 3 ? 8 : k == 2 ? 4 : k == 1 ? 2 : 0;
  };
  // The point just played is skipped, as it no longer serves as eye space; 0 skips none.
  auto sum_without = [&](int skip) {
    int sum = 0;
    each_dol_stone(e, chain, [&](int x, int y) { sum += wall_value(x, y); });
    for (int j = 1; j <= n; ++j)
      if (j != skip) sum += wall_value(qx[j], qy[j]);
    return sum - penalty;
  };
  int best = -1000, second = -1000;
  auto record = [&](int v) {
    if (v > best) {
      second = best;
      best = v;
    } else if (v > second) {
      second = v;
    }
  };
  // Tries each point as the group's move and keeps the two best sums. Asking the second best to
  // pass means that losing the best point does not decide the matter.
  for (int i = 1; i <= n; ++i) {
    if (!fmake_do(e, qx[i], qy[i], 1, c, kSlotTrial)) continue;
    record(sum_without(i));
    recover(e, qx[i], qy[i], kSlotTrial);
  }
  // With more than two points, leaving the shape alone counts as a further choice. With fewer than
  // two there is no second choice, so the best stands in for it.
  if (n > 2) record(sum_without(0));
  if (n < 2) second = best;
  // Six points with two walls each sum to 24 and pass; the penalty of 4 would bring them to 20 and
  // fail them.
  return second > 23;
}

// Whether capturing an adjacent enemy chain saves the group.
bool mal_lives_by_connection(GoEngine& e, int m, int flag) {
  // A group of one chain with status 2 or less is not considered at all.
  if (e.mal_dol_count[m] == 1 && e.dol_status[e.mal_ptr(m)->mal_dols[1]] <= 2) return false;
  mal_side_enemy_dols_diag(e, m);
  int found[kFoundCap];
  found[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= found[0]; ++i) found[i] = e.found_list[i];
  for (int i = 1; i <= found[0]; ++i) {
    const int d = found[i];
    if (d < 1 || d > e.real_dolnumber) continue;
    const int g = e.mal_dol[d];
    // The enemy chain must be a whole group by itself with practically no ext_value, so capturing
    // it removes that group entirely.
    if (g < 1 || g > e.real_malnumber || e.mal_dol_count[g] != 1 || e.mal_ptr(g)->ext_value >= 0.001f) continue;
    int a = 0, b = 0;
    // Its capture must give an eye gain above 1 before the costlier room test is run.
    if (dol_eye_gain(e, d, &a, &b, 1) > 1 && captured_chain_eye_room(e, m, d, flag)) return true;
  }
  return false;
}

}  // namespace tavik
