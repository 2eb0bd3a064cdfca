/*
 * Reads how firmly a group lives from its eye space and from the enemy chains caught inside it.
 * The main reading marks the candidate cells, walks them into regions with a weight sum, and turns
 * regions and chains into entries of two values, one if the owner moves there and one if the enemy
 * does. Two tables, one with the enemy moving first and one with the owner, are counted in turn,
 * and the two counts give the life code. The steps share the weight map, region map and chain
 * lists held in the engine, so their order matters. The mode is taken from point_word1, which the
 * caller sets beforehand and the reading clears on its way out.
 */
#include "groups/life_by_eyes.h"
#include "groups/eye_helpers.h"

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/candidates.h"
#include "groups/atari_points.h"
#include "groups/eye_regions.h"
#include "groups/mal_attack.h"
#include "groups/point_control.h"
#include "groups/small_dol_eyes.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// Two slots are needed because the owner's answer is tried while the enemy trial stone still
// stands; the answer is taken back first.
constexpr int kSlotBreak = kSlotTrialSeqFirst + 1;        // 28
constexpr int kSlotBreakAnswer = kSlotTrialSeqFirst + 2;  // 29

// Maps are flat with a stride of 21, so coordinates 0 and 20 form a border and neighbours of edge
// points stay inside the array.
int cell(const int* map, int x, int y) { return map[21 * x + y]; }
int min4(int w) { return w < 4 ? w : 4; }

// The weak enemy chains inside the group whose capture gives eyes, and their eye term.
double weak_chain_space(GoEngine& e, int mal, int* grade_bonus) {
  // Walks the zone cells of code -1 for enemy chains of status below 3 and sums a fixed term for
  // each by its two gains, g1 if the owner moves first and g2 if the enemy does.
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  e.found_count = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == -1 && e.pan[x][y] == -c && e.dol_status[e.dol_pan[x][y]] < 3)
        add_found_id(e, e.dol_pan[x][y]);
  // The ids are copied out, with the count clamped to the array, so that the loop below does not
  // depend on the shared found list staying as it is while gains are read.
  int chains[kFoundCap];
  chains[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= chains[0]; ++i) chains[i] = e.found_list[i];
  double sum = 0.0;
  *grade_bonus = 0;
  for (int i = 1; i <= chains[0]; ++i) {
    int g1 = 0, g2 = 0;
    dol_eye_gain(e, chains[i], &g1, &g2, 0);
    // The tests run from the best case down: gains 2 and 2 give 12.0, gains 4 and 1 give 9.0,
    // gains 2 and 0 give 6.0, and a first gain below 2 gives nothing.
    if (g1 >= 2 && g2 >= 2)
      sum += 12.0;
    else if (g1 >= 4)
      sum += 9.0;
    else if (g1 == 3)
      sum += 7.5;
    else if (g1 == 2)
      sum += 6.0;
    // A chain that yields two points whoever moves first raises the grade by 2; one that needs the
    // owner's move raises it by 1.
    if (g1 >= 2) *grade_bonus += g2 >= 2 ? 2 : 1;
  }
  return sum;
}

// The entry table of one count.
struct Entries {
  // Entries run from 1 to n; slot 0 is unused.
  int n = 0;
  // What the entry yields when the owner moves there.
  int A[kEyeEntryCap] = {};
  // What is left when the enemy moves there.
  int B[kEyeEntryCap] = {};
  // A - B, the worth of moving there, which is the sort key. Whoever changes A or B must keep it
  // in step.
  int D[kEyeEntryCap] = {};
  // Appends an entry; a full table takes no more.
  void add(int a, int b) {
    if (n >= kEyeEntryCap - 1) return;
    ++n;
    A[n] = a;
    B[n] = b;
    D[n] = a - b;
  }
  void set(int k, int a, int b) {
    A[k] = a;
    B[k] = b;
    D[k] = a - b;
  }
};

// The per-call tables of the reading.
struct Regions {
  // kNoRegion marks a point that is no candidate, 0 a candidate in no numbered region, and 1 to n
  // the region number. It has no initial value, so the set-up loop must fill it first.
  int labels[21 * 21];
  int n = 0;
  // The working weight of the region, which the later steps raise and cut.
  int R[kEyeRegionCap] = {};
  // The weight as walked, before the size cap and later cuts; modes 0 and 1 go back to it for the
  // second table.
  int R2[kEyeRegionCap] = {};
  // The weak enemy chain tied to the region, 0 for none.
  int R5[kEyeRegionCap] = {};
  // A copy of R with the effect of neighbouring regions added, so that R stays unchanged while
  // that effect is worked out.
  int R6[kEyeRegionCap] = {};
  // The part of the weight that hangs on the weak chain, held to at most R before a table is
  // built.
  int R7[kEyeRegionCap] = {};
};

// Each region that borders an area cell beside a point passing test gains or loses its point beside the cell.
template <class Test, class Apply>
void spread_beside_cells(GoEngine& e, int mal, const Regions& g, Test test, Apply apply) {
  const MalRecord* r = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2) continue;
      // A zone cell touching two regions lets one move there serve both, so a passing point in one
      // region changes the others around the same cell. The tested point's own region is left out,
      // and a region may be changed several times.
      each_neighbour(x, y, [&](int nx, int ny) {
        if (!on_board(nx, ny) || !test(nx, ny)) return;
        const int own = cell(g.labels, nx, ny);
        each_neighbour(x, y, [&](int ox, int oy) {
          if (!on_board(ox, oy) || (ox == nx && oy == ny)) return;
          const int l = cell(g.labels, ox, oy);
          if (is_region(l) && l <= g.n && l != own) apply(l, e.eye_weight_map[ox][oy]);
        });
      });
    }
}

}  // namespace

// The entry (a, b) of one region by the first or the second table.
EyeEntry region_eye_entry(int v, int weak, bool second, bool six_counts) {
  // Without a weak chain both values come from the weight alone: 24 gives (4, 4), 17 gives (4, 2)
  // and 8 gives (2, 0).
  EyeEntry t{0, 0, false};
  if (weak <= 0) {
    if (v >= 36) t = {6, 6, false};
    else if (v >= 30) t = {6, 4, false};
    else if (v >= 23) t = {4, 4, false};
    else if (v >= 17) t = {4, 2, false};
    else if (v >= 15) t = {3, 2, false};
    else if (v >= 11) t = {2, 2, false};
    else if (v >= 7) t = {2, 0, false};
    else if (v == 6 && six_counts) t = {2, 0, true};
    // Two or more odd entries cost the caller one point of the count, so a bare 11 is marked
    // although it reads as (2, 2).
    t.odd = t.odd || v == 11;
    return t;
  }
  // The tables differ only at 26, which gives 5 in the first and 4 in the second.
  const int five_from = second ? 27 : 26;
  if (v >= 30) t.a = 6;
  else if (v >= five_from) t.a = 5;
  else if (v >= 17) t.a = 4;
  else if (v >= 15) t.a = 3;
  else if (v >= 7 || (v == 6 && six_counts)) t.a = 2;
  // The enemy's move is taken to cost the whole weak part. A weight of 30 with a weak part of 8
  // gives a = 6, and the remaining 22 gives b = 2.
  const int d = v - weak;
  t.b = d >= 36 ? 6 : d >= 23 ? 4 : d >= 11 ? 2 : 0;
  t.odd = v == 11 || d == 11 || (v == 6 && six_counts);
  return t;
}

// The eye points kept when the sorted entries are taken in turn.
int alternate_eye_count(const int A[], const int B[], const int D[], int n, bool owner_first) {
  // Turns alternate down the list, the owner taking A and the enemy leaving B. At the first entry
  // with nothing at stake, or past the last one, an odd sum of 1, 3 or 5 is rounded once, up if it
  // is the owner's turn and down if not. With the single entry (3, 2) and the owner first, 3 is
  // taken, the enemy is next, and the count is 2.
  int s = 0;
  bool corrected = false;
  // At most 30 entries are counted, and the rounding past the last entry is reached only with n
  // below 30.
  for (int i = 1; i <= 30; ++i) {
    const bool odd = i % 2 == 1;
    if (!corrected && (i > n || D[i] == 0)) {
      corrected = true;
      if (s == 1 || s == 3 || s == 5) s += (odd == owner_first) ? 1 : -1;
    }
    if (i > n) break;
    if (owner_first)
      s += odd ? A[i] : B[i];
    else
      s += odd ? B[i] : A[i];
  }
  return s;
}

// The life code from the two alternate-move counts.
int life_code_from_counts(int s1, int s2, int mode) {
  // s1 is the count with the enemy first, s2 with the owner first. Counts 4 and 6 give 5; 2 and 4
  // give 3, where the owner's move decides; 0 and 2 give 1. Below an s2 of 2 the answer is s1
  // itself.
  if (s2 >= 6) return s1 >= 6 ? s1 : s1 >= 4 ? 5 : mode == 1 ? 4 : 3;
  if (s2 >= 4) return s1 < 4 ? 3 : 4;
  if (s2 >= 2) return (mode == 1 && s2 == 3) ? (s1 < 2 ? 1 : 3) : (s1 >= 2 ? s1 : 1);
  return s1;
}

// The group's eye space in points.
float mal_space_value(GoEngine& e, int mal) {
  int bonus = 0;
  // The grade bonus is required by the call but has no part in the point value.
  const double weak = weak_chain_space(e, mal, &bonus);
  return static_cast<float>(area_eye_values(e, mal) + weak);
}

// The group's first life code graded from its eye space.
int mal_space_grade(GoEngine& e, int mal) {
  // The scaling by 1.1 lowers the real bounds: a raw value of 21 becomes 23.1 and earns grade 4.
  // The chain bonus comes on top, so the result can pass 9.
  const double v = area_eye_values(e, mal) * 1.1;
  int grade = v >= 50 ? 9 : v >= 45 ? 8 : v >= 39 ? 7 : v >= 33 ? 6 : v >= 28 ? 5 : v >= 23 ? 4
            : v >= 17 ? 3 : v >= 12 ? 2 : v >= 7 ? 1 : 0;
  int bonus = 0;
  weak_chain_space(e, mal, &bonus);
  return grade + bonus;
}

// True when losing this point's weight drops its region below 11, or from at least 7 to below 6. A
// region of 14 losing 4 falls to 10 and passes; one of 16 falls to 12 and does not.
bool eye_point_critical(GoEngine& e, int x, int y, const int* labels, const int* values) {
  const int w = e.eye_weight_map[x][y];
  const int l = cell(labels, x, y);
  if (w < 4 || !is_region(l)) return false;
  const int v = values[l];
  return (v >= 11 && v - w < 11) || (v >= 7 && v - w < 6);
}

// The counterpart for gains: four more points must lift the region over a bound. That holds for
// values 3 to 5, which reach 7, and 7 to 10, which reach 11, but not for 6.
bool eye_point_completes(GoEngine& e, int x, int y, const int* labels, const int* values) {
  const int w = e.eye_weight_map[x][y];
  const int l = cell(labels, x, y);
  if (w < 4 || !is_region(l)) return false;
  const int v = values[l];
  return (v < 6 && v + 4 >= 7) || (v < 11 && v + 4 >= 11);
}

// Works out a move on (x,y) on the region values alone, leaving board and weight map as they are.
// The region loses the point's full weight, then empty neighbours and listed eye points on its
// diagonals give their own weights, at most 4 apiece. A point of 8 with neighbours of 6 and 3 in
// its region changes it by -8 + 4 + 3 = -1.
void move_eye_weight(GoEngine& e, int x, int y, int /*mal*/, int* values, const int* labels) {
  auto give = [&](int px, int py, int w) {
    const int l = cell(labels, px, py);
    if (is_region(l)) values[l] += w;
  };
  give(x, y, -e.eye_weight_map[x][y]);
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { give(nx, ny, min4(e.eye_weight_map[nx][ny])); });
  for (int k = 1; k <= eye_point_count(e); ++k) {
    const int px = eye_point_x(e, k), py = eye_point_y(e, k);
    const int dx = px - x, dy = py - y;
    if ((dx == 1 || dx == -1) && (dy == 1 || dy == -1) && on_board(px, py))
      give(px, py, min4(e.eye_weight_map[px][py]));
  }
}

void add_eye_weight(GoEngine& e, int x, int y, int* sum) {
  if (empty_point(e, x, y)) *sum += min4(e.eye_weight_map[x][y]);
}

// In mode 1 the weight counts up to 4. Otherwise 3 to 6 count two less, 7 and more count 4, and a
// weight below 3 sets the whole sum to 0, wiping what earlier calls added; start from a fresh sum
// where that is unwanted.
void add_eye_weight_by_mode(GoEngine& e, int x, int y, int* sum) {
  if (!empty_point(e, x, y)) return;
  const int w = e.eye_weight_map[x][y];
  if (e.point_word1 == 1)
    *sum += min4(w);
  else if (w < 3)
    *sum = 0;
  else if (w < 7)
    *sum += w - 2;
  else
    *sum += 4;
}

bool near_strong_stone(GoEngine& e, int x, int y, int colour) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny) || e.pan[nx][ny] != colour) return;
    const int d = e.dol_pan[nx][ny];
    if (e.dol_status[d] >= 3 && e.dol_face[d] >= 3 && e.hogu_face[d] >= 4) found = true;
  });
  if (found) return true;
  // A diagonal stone needs one more dol_face than a touching one, and both points between must be
  // empty so that nothing stands in its way.
  for (const auto& dg : kDiagonal) {
    const int dx = x + dg[0], dy = y + dg[1];
    if (!on_board(dx, dy) || e.pan[dx][dy] != colour) continue;
    const int d = e.dol_pan[dx][dy];
    if (e.dol_status[d] >= 3 && e.dol_face[d] >= 4 && e.pan[dx][y] == 0 && e.pan[x][dy] == 0) return true;
  }
  return false;
}

// Raises what the region keeps after an enemy move by 2, never above A. An entry (6, 2) becomes
// (6, 4), and (3, 2) becomes (3, 3) with nothing left at stake. The region k itself, points
// without a region and settled entries are left alone.
void shift_region_share(GoEngine& /*e*/, int k, int r, int* A, int* B, int* D) {
  if (!is_region(r) || r == k || D[r] < 1) return;
  D[r] -= 2;
  B[r] += 2;
  if (B[r] > A[r]) {
    B[r] = A[r];
    D[r] = 0;
  }
}

// Flood fill over cells labelled 0. The label is written before the recursion, which is what makes
// it end. The answer is the heaviest cross of a cell and its neighbours found in the region, 0 if
// no cross has three points of weight 2 or more.
int label_eye_region(GoEngine& e, int x, int y, int k, int* labels) {
  labels[21 * x + y] = k;
  int best = 0;
  // The weight sum of the cell and its neighbours, where at least 3 of them weigh 2 or more.
  int sum = e.eye_weight_map[x][y], heavy = e.eye_weight_map[x][y] >= 2 ? 1 : 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny)) return;
    sum += e.eye_weight_map[nx][ny];
    if (e.eye_weight_map[nx][ny] >= 2) ++heavy;
  });
  if (heavy >= 3) best = sum;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (on_board(nx, ny) && labels[21 * nx + ny] == 0) {
      const int s = label_eye_region(e, nx, ny, k, labels);
      if (s > best) best = s;
    }
  });
  return best;
}

bool six_region_counts(GoEngine& e, int mal) {
  const int mode = e.point_word1;
  if (mode == 1 && (e.eye_read_mode == 0 || e.eye_read_mode == 1)) return true;
  // True late in the game or for a large group: at move 100 the factor is 300 * 0.005 = 1.5, so 7
  // stones reach 10.5 and pass while 6 give 9.
  const bool t = e.move_number > 200 || e.mal_stones[mal] * (e.move_number + 200) * 0.005 > 10.0;
  // With the opponent to move, a six counts in mode 2 only if the test above holds; with the owner
  // to move, mode 2 accepts it outright and mode 1 only if the test fails.
  if (e.color_of_mal[mal] == -e.cur_side) {
    if (mode == 2) return t;
    if (mode == 1) return false;
  } else {
    if (mode == 1) return !t;
    if (mode == 2) return true;
  }
  return e.eye_read_mode != 2;
}

// Asks whether a move at (x,y) has a neighbouring region other than k that would reach 6 with the
// touching point's weight counted once more.
bool next_region_reaches_six(GoEngine& e, int x, int y, int k, const int* values, const int* labels) {
  bool found = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (!on_board(nx, ny)) return;
    const int l = cell(labels, nx, ny);
    if (is_region(l) && l != k && values[l] + e.eye_weight_map[nx][ny] >= 6) found = true;
  });
  return found;
}

// Judges a stone just played, so it must run while the trial stands. Two or more stones need
// status 4 themselves; a single stone needs a neighbouring is_hogu_edge point that touches another
// chain of status 4.
bool survives_as_strong(GoEngine& e, int x, int y) {
  if (!on_board(x, y) || e.pan[x][y] == 0) return false;
  const int d = e.dol_pan[x][y], colour = e.pan[x][y];
  if (e.dol_face[d] < 3) return false;
  if (e.dol_stones[d] >= 2) return e.dol_status[d] == 4;
  bool strong = false;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (strong || !on_board(nx, ny) || !is_hogu_edge(e, colour, nx, ny)) return;
    e.found_count = 0;
    side_dol_cross(e, colour, nx, ny);
    for (int i = 1; i <= e.found_count; ++i)
      if (e.found_list[i] != d && e.dol_status[e.found_list[i]] == 4) strong = true;
  });
  return strong;
}

// Tries enemy moves on the board in two passes, first inside regions of 11 to 16, then on zone
// cells beside a heavy region. Each trial that succeeds is taken back before the next point is
// tried.
void break_eye_regions(GoEngine& e, int mal, int* values, const int* labels, int regions) {
  const int c = e.color_of_mal[mal], en = -c;
  bool broken[kEyeRegionCap] = {};
  auto neighbourhood = [&](int x, int y) {
    int s = e.eye_weight_map[x][y];
    each_neighbour(x, y, [&](int nx, int ny) {
      if (on_board(nx, ny)) s += e.eye_weight_map[nx][ny];
    });
    return s;
  };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int k = cell(labels, x, y);
      if (!is_region(k) || k > regions || broken[k] || values[k] < 11 || values[k] > 16) continue;
      // A region that keeps 6 or more outside this cross is not tried: 14 with a cross of 8 keeps
      // 6 and is passed over, with a cross of 9 it keeps 5 and is tried.
      if (values[k] - neighbourhood(x, y) >= 6) continue;
      if (is_illegal_point(e, x, y, en) || is_hogu(e, c, x, y)) continue;
      if (fmake_do(e, x, y, 1, en, kSlotBreak)) {
        if (survives_as_strong(e, x, y)) broken[k] = true;
        recover(e, x, y, kSlotBreak);
      }
      if (broken[k] || e.eye_weight_map[x][y] != 8) continue;
      // The enemy on a diagonal and the owner's answer beside it.
      for (const auto& dg : kDiagonal) {
        const int dx = x + dg[0], dy = y + dg[1];
        if (broken[k] || !empty_point(e, dx, dy) || count_safe_square3(e, dx, dy, en) <= 0) continue;
        if (is_hogu(e, c, dx, dy) || next_region_reaches_six(e, dx, dy, k, values, labels)) continue;
        const int px[2] = {dx, x}, py[2] = {y, dy};  // the two points between the diagonal and the cell
        // The owner answers on the first of the two points if it is empty, otherwise on the
        // second.
        const int answer = empty_point(e, px[0], py[0]) ? 0 : 1;
        if (!fmake_do(e, dx, dy, 1, en, kSlotBreak)) continue;
        if (fmake_do(e, px[answer], py[answer], 1, c, kSlotBreakAnswer)) {
          const int other = 1 - answer;
          // The region breaks if the diagonal stone holds and the owner fails to control even one
          // of the two points after answering.
          if (survives_as_strong(e, dx, dy) &&
              (!point_controlled(e, px[answer], py[answer], c) || !point_controlled(e, px[other], py[other], c)))
            broken[k] = true;
          recover(e, px[answer], py[answer], kSlotBreakAnswer);
        }
        recover(e, dx, dy, kSlotBreak);
      }
    }
  // The cuts wait until the scan is done, so later cells are judged by the same values. Ten is
  // just under the bound of 11, which turns a plain (2, 2) entry into (2, 0).
  for (int k = 1; k <= regions; ++k)
    if (broken[k]) values[k] = 10;
  const MalRecord* r = e.mal_ptr(mal);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (r->zone[x][y] != 2 || !empty_point(e, x, y)) continue;
      int heavy_region = 0;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (!on_board(nx, ny)) return;
        const int l = cell(labels, nx, ny);
        if (is_region(l) && l <= regions && !broken[l] && e.eye_weight_map[nx][ny] > 6 && heavy_region == 0)
          heavy_region = l;
      });
      if (heavy_region == 0 || is_illegal_point(e, x, y, en)) continue;
      if (!fmake_do(e, x, y, 1, en, kSlotBreak)) continue;
      if (survives_as_strong(e, x, y)) {
        // If the enemy stone holds, the heavy region keeps its weight and the other unbroken
        // regions beside the cell lose theirs at the touching points.
        each_neighbour(x, y, [&](int nx, int ny) {
          if (!on_board(nx, ny)) return;
          const int l = cell(labels, nx, ny);
          const int w = e.eye_weight_map[nx][ny];
          if (is_region(l) && l <= regions && l != heavy_region && !broken[l] && w > 1) values[l] -= w;
        });
      }
      recover(e, x, y, kSlotBreak);
    }
}

// Both chains must have status 1 to 3; one common kill point is enough.
bool share_kill_move(GoEngine& e, int a, int b) {
  const int sa = e.dol_status[a], sb = e.dol_status[b];
  if (sa < 1 || sa > 3 || sb < 1 || sb > 3) return false;
  const DolRecord* ra = e.dol_ptr(a);
  for (int i = 1; i <= ra->kill_count && i < kDolMoveCap; ++i)
    if (is_kill_move(e, b, ra->kill_x[i], ra->kill_y[i])) return true;
  return false;
}

bool share_save_move(GoEngine& e, int a, int b) {
  const int sa = e.dol_status[a], sb = e.dol_status[b];
  if (sa < 1 || sa > 3 || sb < 1 || sb > 3) return false;
  const DolRecord* ra = e.dol_ptr(a);
  for (int i = 1; i <= ra->save_count && i < kDolMoveCap; ++i)
    if (is_save_move(e, b, ra->save_x[i], ra->save_y[i])) return true;
  return false;
}

// Joins chains that hang on a common move into one entry and marks both list positions in used, so
// the caller counts neither again. A chain is paired once, with the first partner that fits in
// list order.
void pair_enemy_dols(GoEngine& e, int* flag, int* used, int* count, int* A, int* B, int* D) {
  const int n = e.eye_dol_list[0];
  auto add = [&](int a, int b) {
    if (*count >= kEyeEntryCap - 1) return;
    ++*count;
    A[*count] = a;
    B[*count] = b;
    D[*count] = a - b;
  };
  auto first_gain = [&](int d) {
    int g1 = 0, g2 = 0;
    dol_eye_gain(e, d, &g1, &g2, 0);
    // Gains of 1 and 1 are read as 2 with the first move, as in the tables of the main reading.
    return (g1 == 1 && g2 == 1) ? 2 : g1;
  };
  for (int i = 1; i <= n; ++i)
    for (int j = i + 1; j <= n; ++j) {
      if (used[i] || used[j]) continue;
      const int a = e.eye_dol_list[i], b = e.eye_dol_list[j];
      int g1 = 0, g2 = 0;
      if (share_kill_move(e, a, b) && dol_eye_gain(e, a, &g1, &g2, 0) >= 1 && dol_eye_gain(e, b, &g1, &g2, 0) >= 1) {
        used[i] = used[j] = 1;
        *flag = 1;
        // One move takes both chains, hence 4. If one enemy move also saves both, nothing is left;
        // otherwise 1 remains.
        if (share_save_move(e, a, b))
          add(4, 0);
        else
          add(4, 1);
      } else if (share_save_move(e, a, b)) {
        used[i] = used[j] = 1;
        add(first_gain(a) + first_gain(b), 0);
      }
    }
}

// True when at least two chains of status 0, with at most five stones in total, all lie within one
// step, diagonals included, of a single empty point.
bool dead_stones_one_point(GoEngine& e, int colour) {
  int chains = 0, stones = 0;
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    if (e.dol_status[d] != 0) continue;
    ++chains;
    stones += e.dol_stones[d];
  }
  if (chains < 2 || stones > 5) return false;
  auto dead_at = [&](int x, int y) {
    if (!on_board(x, y) || e.pan[x][y] != colour) return false;
    const int d = e.dol_pan[x][y];
    return e.dol_status[d] == 0 && list_holds(e.eye_dol_list, e.eye_dol_list[0], d);
  };
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    if (e.dol_status[d] != 0) continue;
    bool found = false;
    each_dol_stone(e, d, [&](int sx, int sy) {
      each_empty_neighbour(e, sx, sy, [&](int px, int py) {
        int around = 0;
        for (int ax = px - 1; ax <= px + 1; ++ax)
          for (int ay = py - 1; ay <= py + 1; ++ay)
            if (dead_at(ax, ay)) ++around;
        // The block around the point must hold every dead stone counted above, not just those of
        // the chain being walked.
        if (around == stones) found = true;
      });
    });
    if (found) return true;
  }
  return false;
}

// Chains of three or more stones give their kill points outright, smaller ones only with a gain of
// at least 2. Points shared by several chains stay in the list more than once, and a full list
// ends the collection.
void collect_enemy_kill_points(GoEngine& e) {
  e.eye_kill_count = 0;
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    if (e.dol_status[d] < 1 || e.dol_status[d] > 3) continue;
    int a = 0, b = 0;
    if (e.dol_stones[d] < 3 && dol_eye_gain(e, d, &a, &b, 0) < 2) continue;
    const DolRecord* r = e.dol_ptr(d);
    for (int k = 1; k <= r->kill_count && k < kDolMoveCap; ++k) {
      if (e.eye_kill_count >= kPointListCap - 1) return;
      ++e.eye_kill_count;
      e.eye_kill_x[e.eye_kill_count] = r->kill_x[k];
      e.eye_kill_y[e.eye_kill_count] = r->kill_y[k];
    }
  }
}

// Each test rules out one kind of help: a second chain in its group, room to extend, a link to a
// friendly chain, another enemy group beside it, a surrounding chain below status 4, and a
// friendly chain of status 4 in reach.
bool is_isolated_dol(GoEngine& e, int d, int mal) {
  if (!valid_dol(d) || e.dol_stones[d] < 2) return false;
  const int g = e.mal_dol[d];
  if (!valid_mal(g) || e.mal_dol_count[g] >= 2 || e.mal_ptr(g)->ext_value >= 0.01f) return false;
  const int colour = e.color_of_dol[d];
  for (int j = 1; j <= e.dolnumber && j < kDolCap; ++j)
    if (j != d && e.dol_stones[j] > 0 && e.color_of_dol[j] == colour && dol_link_at(e, j, d) > 0.01f)
      return false;
  dol_side_enemy_mals_square(e, d);
  if (e.found_count > 1 || (e.found_count == 1 && e.found_list[1] != mal)) return false;
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.dol_status[e.found_list[i]] != 4) return false;
  e.point_list.count = 0;
  each_dol_stone(e, d, [&](int x, int y) { add_point_reach2(e, x, y); });
  // The points are copied and their number fixed before the side searches run, so the loop does
  // not lean on the shared point list.
  int px[kPointListCap], py[kPointListCap];
  const int n = e.point_list.count;
  for (int i = 1; i <= n; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
  }
  e.found_count = 0;
  for (int i = 1; i <= n; ++i) side_dol_jump_diag(e, colour, px[i], py[i]);
  for (int i = 1; i <= e.found_count; ++i)
    if (e.found_list[i] != d && e.dol_status[e.found_list[i]] == 4) return false;
  return true;
}

// The group's life code by its eye regions and the weak enemy chains inside.
int mal_life_by_eyes(GoEngine& e, int m) {
  const int c = e.color_of_mal[m];
  // Kept in a local because finish clears point_word1; the mode has to be set anew before another
  // call.
  const int mode = e.point_word1;
  MalRecord* rec = e.mal_ptr(m);
  // Every way out passes here, so that mode, read mode and flags do not leak into the next
  // reading.
  auto finish = [&](int result) {
    e.point_word1 = 0;
    e.eye_read_mode = 0;
    e.aghr_failed = 0;
    e.in_life_by_eyes = 0;
    return result;
  };
  // Set up.
  e.eye_points1[0] = 0;
  e.false_eye_count = 0;
  e.eye_threat_dols[0] = 0;
  e.eye_own_dol_list[0] = 0;
  e.eye_dol_list[0] = 0;
  e.mal_eye_cells = 0;
  e.eye_region_total = 0;
  e.region_weak_dol_value = 0;
  e.life_read_path = 0;
  e.aghr_failed = 0;
  e.in_life_by_eyes = 1;
  // The eye class is built up only in pass 1; other passes leave the stored one untouched.
  if (e.life_eval_pass == 1) rec->eye_class = 0;
  static_assert(sizeof(Regions) < 32 * 1024, "the per-call tables stay small");
  Regions g;
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) {
      // The border is closed as well: 100 marks a point outside the candidates, 99 a candidate
      // still to be walked.
      e.region_map[x][y] = 100;
      e.eye_pan[x][y] = 0;
      g.labels[21 * x + y] = kNoRegion;
    }
  // Candidate cells.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.eye_weight_map[x][y] = 0;
      const int z = rec->zone[x][y];
      if (z == 1 || z == 3) {
        if (e.dol_pan[x][y] != 0) add_unique_to_list(e.eye_own_dol_list, e.dol_pan[x][y]);
        continue;
      }
      if (z != 2 || e.pan[x][y] != 0) continue;
      bool excluded = false;
      // A candidate is dropped if it touches an enemy chain of status 3 or more, or has on a
      // diagonal an enemy stone with four or more liberties and both points between empty.
      each_neighbour(x, y, [&](int nx, int ny) {
        if (on_board(nx, ny) && e.pan[nx][ny] == -c && e.dol_status[e.dol_pan[nx][ny]] >= 3) excluded = true;
      });
      for (const auto& dg : kDiagonal) {
        const int dx = x + dg[0], dy = y + dg[1];
        if (on_board(dx, dy) && e.pan[dx][dy] == -c && libs_at(e, dx, dy) >= 4 && e.pan[dx][y] == 0 &&
            e.pan[x][dy] == 0)
          excluded = true;
      }
      if (!excluded) {
        e.region_map[x][y] = 99;
        g.labels[21 * x + y] = 0;
      }
    }
  // Weak enemy chains inside.
  mal_side_enemy_dols_for_mal(e, m);
  e.eye_dol_list[0] = e.found_count < kFoundCap ? e.found_count : kFoundCap - 1;
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) e.eye_dol_list[i] = e.found_list[i];
  if (e.life_eval_pass == 1)
    for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
      const int d = e.eye_dol_list[i];
      if (e.dol_status[d] == 0 && e.dol_face[d] < 4 && e.dol_ptr(d)->status_cache > 1) rec->eye_class += 2;
    }
  // Must follow the filling of eye_dol_list, which it reads.
  collect_enemy_kill_points(e);
  // Regions.
  int big = 0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.region_map[x][y] != 99) continue;
      // These fields carry the findings of one walk, so they are cleared before each region.
      e.region_weak_dol_value = 0;
      e.region_weak_dol_aux = 0;
      e.region_weak_dol = 0;
      e.region_on_edge = 0;
      e.fixable_eye_flag = 0;
      e.region_eye_cells = 0;
      int v = walk_eye_region(e, x, y, m);
      if (e.region_eye_cells > 1) ++big;
      if (e.life_eval_pass == 1) {
        const int n = e.region_eye_cells;
        // Small regions count their cells, larger ones about half: 2 cells add 2, 3 add 2 and 6
        // add 4.
        rec->eye_class += n < 3 ? n : n / 2 + 1;
      }
      // The four points are given where they can lift the region over a bound: 5 becomes 9 and 13
      // becomes 17.
      if (e.fixable_eye_flag == 1 && (v < 6 || (v > 10 && v < 17))) v += 4;
      e.eye_region_total += v;
      // Regions of 3 or less get no number and no entry, though their weight is already in the
      // total.
      if (v <= 3 || g.n >= kEyeRegionCap - 1) continue;
      const int k = ++g.n;
      g.R[k] = g.R2[k] = v;
      g.R7[k] = e.region_weak_dol_value;
      g.R5[k] = e.region_weak_dol;
      const int w = label_eye_region(e, x, y, k, g.labels);
      // A region with nearly all its weight around one cell is held below 23, the bound for (4,
      // 4). A weight of 28 with a cross of 21 leaves 7 outside, so it drops to 26 and then to 22.
      if (g.R[k] - w < 8 && g.R[k] > 12 && (mode == 2 || (mode == 0 && e.eye_read_mode != 1))) {
        const int t = g.R[k] - 2;
        g.R[k] = t < 22 ? t : 22;
      }
    }
  if (big >= 2) return finish(6);
  if (mode == 2) break_eye_regions(e, m, g.R, g.labels, g.n);
  // Small spaces: the tiger's-mouth reading.
  bool any_above_five = false;
  for (int k = 1; k <= g.n; ++k) any_above_five = any_above_five || g.R[k] > 5;
  if (!any_above_five) {
    // With no region above 5 the answer comes from aghr and the chain gains alone; if aghr fails,
    // the flag is set for the steps that follow and the table reading goes on.
    if (aghr(e, m)) {
      int sum = 0;
      for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
        int g1 = 0, g2 = 0;
        dol_eye_gain(e, e.eye_dol_list[i], &g1, &g2, 0);
        sum += g1 + g2;
      }
      e.life_read_path = 2;
      return finish(sum > 3 ? 2 : sum > 1 ? 1 : 0);
    }
    e.life_read_path = 1;
    e.aghr_failed = 1;
  }
  // The region score and life by capturing a neighbour.
  int score = 0, regions_count = 0;
  for (int k = 1; k <= g.n; ++k) {
    const int v = g.R[k];
    score += v >= 36 ? 6 : v >= 30 ? 5 : v >= 23 ? 4 : v >= 17 ? 3 : v >= 11 ? 2 : v >= 7 ? 1 : 0;
    regions_count += v >= 23 ? 2 : v >= 11 ? 1 : 0;
  }
  // Fewer than two eyes' worth of regions, so life through a neighbour is tried. A region of 17
  // and two of 7 score 3 + 1 + 1 = 5 and return 5; lower scores return 4.
  if (g.n == 0 || regions_count < 2) {
    if (mal_lives_by_connection(e, m, regions_count >= 1 ? 1 : 0))
      return finish((g.n == 0 || score < 5) ? 4 : score);
  }
  // Atari points and doubtful points.
  int saved_weights[21][21];
  // The atari step may change the weight map, while the second table needs the weights as walked.
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) saved_weights[x][y] = e.eye_weight_map[x][y];
  if (mode == 2 || (mode == 0 && rec->eye_space > 15.0f)) {
    e.atari_point_count = 0;
    find_mal_atari_points(e, m);
    adjust_eye_weights_for_ataris(e, m, g.R, g.labels);
    if (e.atari_point_count == 0) doubtful_point_region_cut(e, m, g.R, g.labels);
  }
  if (score > 5) {
    for (int x = 0; x < 21; ++x)
      for (int y = 0; y < 21; ++y) e.eye_weight_map[x][y] = saved_weights[x][y];
    return finish(6);
  }
  // The tests read R and the changes go to R6, so the result does not depend on the order of the
  // cells.
  for (int k = 1; k <= g.n; ++k) g.R6[k] = g.R[k];
  if (mode == 0 || mode == 2)
    spread_beside_cells(
        e, m, g, [&](int x, int y) { return eye_point_critical(e, x, y, g.labels, g.R); },
        [&](int l, int w) { g.R6[l] -= w; });
  // First table: the enemy moves first.
  const bool six = six_region_counts(e, m);
  Entries first;
  int odd = 0;
  for (int k = 1; k <= g.n; ++k) {
    if (g.R7[k] > g.R[k]) g.R7[k] = g.R[k];
    const EyeEntry t = region_eye_entry(g.R6[k], g.R7[k], false, six);
    first.add(t.a, t.b);
    if (t.odd) ++odd;
  }
  int bonus = 0;
  if (mode == 1 && score > 0)
    for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
      const int d = e.eye_dol_list[i];
      if (e.dol_status[d] != 2 || e.dol_ptr(d)->status_cache <= 1) continue;
      // The chain is given status 3 just for this question and must get its 2 back before anything
      // else reads it. A chain found isolated sets a floor of score + 2 under the final code.
      e.dol_status[d] = 3;
      const bool isolated = is_isolated_dol(e, d, m);
      e.dol_status[d] = 2;
      if (isolated) {
        bonus = score + 2;
        break;
      }
    }
  int pair_flag = 0;
  if (dead_stones_one_point(e, -c)) {
    // One entry stands for the whole cluster, so pairs and single chains are skipped and pair_flag
    // stays 0.
    first.add(4, 2);
  } else {
    int used[kFoundCap] = {};
    pair_enemy_dols(e, &pair_flag, used, &first.n, first.A, first.B, first.D);
    for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
      if (used[i]) continue;
      const int d = e.eye_dol_list[i];
      int g1 = 0, g2 = 0;
      const int r = dol_eye_gain(e, d, &g1, &g2, 0);
      if (g1 == 1 && g2 == 1) {
        g1 = 2;
        g2 = 0;
      }
      first.add(g1, g2);
      // A dead chain worth 4 or more counts like a region of several eye cells; two such together
      // settle life at 6.
      if (r >= 4 && e.dol_status[d] == 0) ++big;
    }
  }
  sort_candidates(e, first.n, first.D, first.A, first.B);
  if (big >= 2) {
    for (int x = 0; x < 21; ++x)
      for (int y = 0; y < 21; ++y) e.eye_weight_map[x][y] = saved_weights[x][y];
    return finish(6);
  }
  // The count relies on the sort just above having moved A and B along with D.
  int s1 = alternate_eye_count(first.A, first.B, first.D, first.n, false);
  if (odd >= 2) --s1;
  // Back to the weights of the walk.
  for (int x = 0; x < 21; ++x)
    for (int y = 0; y < 21; ++y) e.eye_weight_map[x][y] = saved_weights[x][y];
  // Undoes the size cap and the atari cuts for the owner's table; mode 2 keeps them.
  if (mode == 0 || mode == 1)
    for (int k = 1; k <= g.n; ++k) g.R[k] = g.R2[k];
  // The best kill point.
  int best_s = 0, best_x = 0, best_y = 0, best_sum = 0;
  for (int i = 1; i <= e.eye_kill_count; ++i) {
    const int kx = e.eye_kill_x[i], ky = e.eye_kill_y[i];
    if (!on_board(kx, ky) || is_hogu_edge(e, -c, kx, ky)) continue;
    // A kill point scores its empty neighbours at up to 4 apiece, less its own weight, plus 4 *
    // gain - 4 per chain it takes. Neighbours of 5 and 3, an own weight of 2 and a chain of gain 2
    // give 4 + 3 - 2 + 4 = 9. On a tie the earlier point stays.
    int s = 0;
    each_neighbour(kx, ky, [&](int nx, int ny) { add_eye_weight(e, nx, ny, &s); });
    s -= e.eye_weight_map[kx][ky];
    int gsum = 0;
    for (int j = 1; j <= e.eye_dol_list[0]; ++j) {
      const int d = e.eye_dol_list[j];
      if (!is_kill_move(e, d, kx, ky)) continue;
      int a = 0, b = 0;
      const int gain = dol_eye_gain(e, d, &a, &b, 0);
      gsum += gain;
      if (gain > 1) s += 4 * gain - 4;
    }
    if (s > 0 && s > best_s) {
      best_s = s;
      best_x = kx;
      best_y = ky;
      best_sum = gsum;
    }
  }
  auto region_of = [&](int x, int y) { return on_board(x, y) ? cell(g.labels, x, y) : kNoRegion; };
  // The owner's best capture is taken as played: the region values change here, and the captured
  // gains enter the second table as one entry.
  if (best_x != 0) {
    const int l = region_of(best_x, best_y);
    if (is_region(l)) g.R[l] -= e.eye_weight_map[best_x][best_y];
    each_neighbour(best_x, best_y, [&](int nx, int ny) {
      const int nl = region_of(nx, ny);
      if (!is_region(nl)) return;
      // A fresh sum for each neighbour keeps the reset for low weights from wiping the others.
      int add = 0;
      add_eye_weight_by_mode(e, nx, ny, &add);
      g.R[nl] += add;
    });
    for (int j = 1; j <= e.eye_dol_list[0]; ++j) {
      const int d = e.eye_dol_list[j];
      if (!is_kill_move(e, d, best_x, best_y) || !list_holds(e.eye_threat_dols, e.eye_threat_dols[0], d)) continue;
      for (int k = 1; k <= eye_point_count(e); ++k) {
        const int px = eye_point_x(e, k), py = eye_point_y(e, k);
        bool diagonal = false;
        for (const auto& dg : kDiagonal) {
          const int dx = px + dg[0], dy = py + dg[1];
          if (on_board(dx, dy) && e.pan[dx][dy] != 0 && e.dol_pan[dx][dy] == d) diagonal = true;
        }
        const int pl = region_of(px, py);
        if (diagonal && is_region(pl)) g.R[pl] += min4(e.eye_weight_map[px][py]);
      }
    }
    // If the capture also occupies the weak chain's saving point, the region no longer hangs on
    // that chain.
    for (int k = 1; k <= g.n; ++k)
      if (g.R5[k] != 0 && is_save_move(e, g.R5[k], best_x, best_y)) g.R5[k] = g.R7[k] = 0;
  }
  // Chain entries of the second count.
  Entries chain_entries;
  // Collected apart because the region values are still moving, and because the second table must
  // hold the regions first, so that entry k is region k.
  for (int i = 1; i <= e.eye_dol_list[0]; ++i) {
    const int d = e.eye_dol_list[i];
    const int s = e.dol_status[d];
    if (s == 0 || (s == 1 && e.dol_ptr(d)->kill_count == 0)) {
      int g1 = 0, g2 = 0;
      dol_eye_gain(e, d, &g1, &g2, 0);
      if (g1 == 1 && g2 == 1) {
        g1 = 2;
        g2 = 0;
        bool moved = false;
        each_dol_stone(e, d, [&](int sx, int sy) {
          const int diag[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
          for (const auto& dg : diag) {
            const int dx = sx + dg[0], dy = sy + dg[1];
            // Only the first empty diagonal point the owner controls is used, once for the whole
            // chain.
            if (moved || !empty_point(e, dx, dy) || !point_controlled(e, dx, dy, c)) continue;
            move_eye_weight(e, dx, dy, m, g.R, g.labels);
            moved = true;
          }
        });
      }
      chain_entries.add(g1, g2);
    } else if (s == 4 && e.dol_face[d] == 2) {
      // The gain is read as if the chain were dead, and status 4 is put back at once.
      e.dol_status[d] = 0;
      int g1 = 0, g2 = 0;
      int gain = dol_eye_gain(e, d, &g1, &g2, 0);
      e.dol_status[d] = 4;
      if (gain < 2) {
        for (int k = 1; k <= eye_point_count(e); ++k) {
          const int px = eye_point_x(e, k), py = eye_point_y(e, k);
          if (!on_board(px, py) || e.eye_weight_map[px][py] <= 3) continue;
          for (const auto& dg : kDiagonal) {
            const int dx = px + dg[0], dy = py + dg[1];
            if (on_board(dx, dy) && e.pan[dx][dy] != 0 && e.dol_pan[dx][dy] == d) gain = 2;
          }
        }
      }
      if (gain < 2) continue;
      int lx[2], ly[2];
      two_liberties(e, d, lx, ly);
      int sums[2] = {0, 0};
      for (int k = 0; k < 2; ++k)
        each_empty_neighbour(e, lx[k], ly[k], [&](int nx, int ny) { sums[k] += e.eye_weight_map[nx][ny]; });
      int scores[2] = {0, 0};
      // A liberty scores 1 plus its lead in surrounding weight, and a move needs 2. Sums of 7 and
      // 5 give 3 and -1, so the first is played; equal sums give 1 and 1 and change nothing.
      for (int k = 0; k < 2; ++k)
        if (on_board(lx[k], ly[k]) && !is_illegal_point(e, lx[k], ly[k], c) &&
            !is_hogu(e, e.color_of_dol[d], lx[k], ly[k]))
          scores[k] = 1 + sums[k] - sums[1 - k];
      const int pick = scores[1] > scores[0] ? 1 : 0;
      if (scores[pick] >= 2) move_eye_weight(e, lx[pick], ly[pick], m, g.R, g.labels);
    }
  }
  for (int k = 1; k <= g.n; ++k) g.R6[k] = g.R[k];
  if (mode == 0 || mode == 1)
    spread_beside_cells(
        e, m, g, [&](int x, int y) { return eye_point_completes(e, x, y, g.labels, g.R); },
        [&](int l, int w) { g.R6[l] += min4(w); });
  // Second table: the owner moves first.
  Entries second;
  int odd2 = 0;
  for (int k = 1; k <= g.n; ++k) {
    if (g.R7[k] > g.R[k]) g.R7[k] = g.R[k];
    const EyeEntry t = region_eye_entry(g.R6[k], g.R7[k], true, six);
    second.add(t.a, t.b);
    if (t.odd) ++odd2;
  }
  for (int k = 1; k <= g.n; ++k) {
    if (g.R5[k] == 0) continue;
    // The weak chain matters only where it pulls the enemy's share down. A weight of 24 with a
    // weak part of 6 leaves 18, so B is 2 and the tie stays; for the regions at its saving points
    // B is then raised.
    const bool keeps = (g.R6[k] >= 23 && second.B[k] <= 2) || (g.R6[k] >= 11 && second.B[k] == 0);
    if (!keeps) {
      g.R5[k] = 0;
      continue;
    }
    const DolRecord* weak = e.dol_ptr(g.R5[k]);
    for (int i = 1; i <= weak->save_count && i < kDolMoveCap; ++i) {
      const int sx = weak->save_x[i], sy = weak->save_y[i];
      if (!on_board(sx, sy)) continue;
      shift_region_share(e, k, region_of(sx, sy), second.A, second.B, second.D);
      each_neighbour(sx, sy, [&](int nx, int ny) {
        shift_region_share(e, k, region_of(nx, ny), second.A, second.B, second.D);
      });
    }
  }
  for (int i = 1; i <= chain_entries.n; ++i) second.add(chain_entries.A[i], chain_entries.B[i]);
  // Without a best kill point this adds (0, 0), which changes no sum.
  second.add(best_sum, 0);
  sort_candidates(e, second.n, second.D, second.A, second.B);
  int s2 = alternate_eye_count(second.A, second.B, second.D, second.n, true);
  // A shared kill move guarantees 4 here, but two odd regions can still take one off afterwards.
  if (s2 <= 3 && pair_flag == 1) s2 = 4;
  if (odd2 >= 2) --s2;
  // Decide.
  int result = life_code_from_counts(s1, s2, mode);
  if (result == 4) {
    // A strong enemy stone pushing in beside a heavy eye cell leaves only the owner's move.
    for (int x = 1; x <= 19 && result == 4; ++x)
      for (int y = 1; y <= 19 && result == 4; ++y) {
        if (e.region_map[x][y] != 101) continue;
        if (e.strong4_black[x][y] < 2 && e.strong4_white[x][y] < 2) continue;
        if (point_controlled(e, x, y, c)) continue;
        for (int k = 0; k < 4 && result == 4; ++k) {
          const int nx = x + kStepX[k], ny = y + kStepY[k];
          if (!empty_point(e, nx, ny) || !near_strong_stone(e, nx, ny, -c)) continue;
          int t = e.eye_weight_map[nx][ny];
          each_neighbour(nx, ny, [&](int ax, int ay) {
            if (on_board(ax, ay)) t += e.eye_weight_map[ax][ay];
          });
          const int dx = x - nx, dy = y - ny;  // from N to C
          // The two points looked at lie one step beyond C and one to either side: with N at (5,5)
          // and C at (6,5) they are (7,4) and (7,6). One of them must weigh 8 or more and have
          // enemy strength there or lie on the side line.
          const int qx = dy != 0 ? 1 : 0, qy = dx != 0 ? 1 : 0;
          bool counts = false;
          for (int s = -1; s <= 1; s += 2) {
            const int ux = x + dx + s * qx, uy = y + dy + s * qy;
            if (!on_board(ux, uy) || e.eye_weight_map[ux][uy] < 8) continue;
            const int enemy8 = c == 1 ? e.strong8_white[ux][uy] : e.strong8_black[ux][uy];
            const int cross = dx != 0 ? uy : ux;
            if (enemy8 >= 1 || cross == 1 || cross == 19) counts = true;
          }
          if (t >= 8 && counts) result = 3;
        }
      }
  }
  // The bonus of an isolated chain is a floor, not an addition.
  return finish(result > bonus ? result : bonus);
}

}  // namespace tavik
