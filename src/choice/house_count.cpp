// The territory count and owner marks.
#include "choice/house_count.h"

#include <cstring>

#include "board/queries.h"
#include "board/trace.h"
#include "groups/weight_curves.h"
#include "groups/safety_parts.h"
#include "groups/safety_corrections.h"
#include "groups/move_safety.h"
#include "groups/mal_size.h"
#include "groups/mal_build.h"
#include "groups/life_by_eyes.h"
#include "groups/final_safety.h"
#include "groups/eye_space.h"
#include "groups/attack_target.h"
#include "board/capacity.h"

namespace tavik {
namespace {

// The working figures of one count.
struct CountWork {
  // Group safeties as they stood before shift_group_at_stake alters them; count_house puts them
  // back from here at the end.
  float saved_saf[kMalCap];
  // Starts as the safety of the chain's group, is then raised by the certainty or zeroed for dead
  // chains of status 0, and is what the point count reads.
  float count_safety[kDolCap];  // per chain
};

// Shifts the safety of the group most at stake toward the side to move.
void shift_group_at_stake(GoEngine& e) {
  // Group 0 means no choice: if no group has a positive weighted size, nothing is shifted.
  int best = 0;
  double best_t = 0.0;
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    const MalRecord* r = e.mal_ptr(m);
    const double t = weight_curve_20(e, r->saf) * r->p_size;
    if (t > best_t) {
      best_t = t;
      best = m;
    }
  }
  if (best == 0) return;
  float& s = e.mal_ptr(best)->saf;
  if (e.color_of_mal[best] == e.cur_side) {
    // The two branches meet at 0.2, where both give 0.35. A safety of 0.1 becomes 0.15, and below
    // 0.05 the group stays as it is, too weak for the move to help.
    if (s >= 0.2f) {
      s = static_cast<float>(s + 0.15);
      if (s > 1.0f) s = 1.0f;
    } else if (s >= 0.05f) {
      s = static_cast<float>(2 * s - 0.05);
    }
  } else {
    // Both forms give 0.15 at a safety of 0.3, so the drop has no jump there.
    s = s >= 0.3f ? static_cast<float>(s - 0.15) : static_cast<float>(s * 0.5);
  }
}

// How settled the result is, from the move number and the unsettled groups.
float certainty(const GoEngine& e) {
  double sum = 0.0;
  for (int m = 1; m <= e.malnumber; ++m) {
    if (e.mal_stones[m] < 1) continue;
    const double s = e.mal_ptr(m)->saf;
    // Doubt is greatest at a safety of 0.3, where u is 1, and falls to 0 at 0.8; very weak groups
    // add little because their fate is nearly clear.
    const double u = s < 0.1 ? s : s < 0.3 ? (s - 0.1) * 5 : s < 0.8 ? 2 * (0.8 - s) : 0.0;
    const int n = e.mal_stones[m];
    // Groups of one to three stones count less, so a few loose stones cannot make the whole result
    // look open.
    const double w = n == 1 ? 0.2 : n == 2 ? 0.4 : n == 3 ? 0.7 : 1.0;
    sum += u * w;
  }
  const double unsettled = sum < 1.0 ? sum : 1.0;
  const int n = e.move_number;
  // Up to move 160 the phase of -1 forces the certainty to 0; after move 260 it is 1 whatever the
  // groups are. At move 210 the phase is 0, so a lone two-stone group of safety 0.3 gives 1 - 0.4
  // = 0.6.
  const double phase = n <= 160 ? -1.0 : n <= 260 ? (n - 160) * 0.02 - 1.0 : 1.0;
  double c = phase + 1 - unsettled;
  if (c < 0.0) c = 0.0;
  if (c > 1.0) c = 1.0;
  return static_cast<float>(c);
}

// The largest count safety among the chains of colour found around (x,y);
// present tells whether any was found.
float best_count_safety(GoEngine& e, const CountWork& w, int colour, int x, int y, bool& present) {
  e.found_count = 0;
  side_dol_jump_diag(e, colour, x, y);
  // Kept apart from the result because chains of safety 0 also return 0, and the caller must tell
  // them from no chain at all.
  present = e.found_count > 0;
  float best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const float c = w.count_safety[e.found_list[k]];
    if (c > best) best = c;
  }
  return best;
}

// The value of an empty point near chains of one colour only, by their best count safety.
double one_side_value(double b) {
  // Runs from -1 at safety 0 through 0 at 0.2 to 1 at 0.6. A negative value means the point goes
  // to the other colour, since the chain there is likely to fall: 0.05 gives -0.75.
  double v = b > 0.6 ? 1.0 : b > 0.2 ? (b - 0.2) * 2.5 : (b - 0.2) * 5;
  if (v > -0.3 && v < 0.3) v = 0.0;
  return v;
}

// How weak the stronger side's opponent is near a contested point.
double weakness(double m) { return m > 0.6 ? 0.0 : m > 0.2 ? (0.6 - m) * 1.25 : (0.2 - m) * 2.5 + 0.5; }

// Counts one empty point into the totals and marks its owner.
void count_empty_point(GoEngine& e, const CountWork& w, int x, int y, float cert, double& black,
                       double& white) {
  bool has_b = false;
  bool has_w = false;
  const double b = best_count_safety(e, w, 1, x, y, has_b);
  const double wh = best_count_safety(e, w, -1, x, y, has_w);
  int& mark = e.owner_pan[x][y];
  if (has_b && !has_w) {
    // Between 0.15 and 0.45 the mark keeps the 0 that count_house set just before the call.
    if (b > 0.45) mark = 1;
    else if (b < 0.15) mark = -1;
    const double v = one_side_value(b);
    if (v > 0) black += v;
    else white -= v;
  } else if (has_w && !has_b) {
    if (wh > 0.45) mark = -1;
    else if (wh < 0.15) mark = 1;
    const double v = one_side_value(wh);
    if (v > 0) white += v;
    else black -= v;
  } else if (has_b && has_w) {
    if (wh < b) {
      double v = weakness(wh);
      // The stronger side needs a lead of 0.15 to score. With b = 1.0 and wh = 0.1 the weakness is
      // 0.75, black gains 0.75 and the point is marked; with b = 0.9 black gains 0.675 and it
      // stays unmarked.
      v = wh + 0.15 <= b ? v * b : 0.0;
      if (v > 0.7) mark = 1;
      black += v;
    } else {
      double v = weakness(b);
      v = b + 0.15 <= wh ? v * wh : 0.0;
      if (v > 0.7) mark = -1;
      white += v;
    }
  } else {
    // With no chain near, the force map decides, positive for black and negative for white.
    double v = e.force_map[x][y];
    if (v > 0.4) mark = 1;
    else if (v < -0.4) mark = -1;
    if (v > -0.3 && v < 0.3) v = 0.0;
    double cut = 0.0;
    // The more settled the result, the lower the value that is rounded up to a full point: at
    // certainty 0.5 a value of 0.6 counts as 1, while 0.45 counts as it is.
    if (cert > 0.7f) cut = 0.35;
    else if (cert > 0.3f) cut = 0.5;
    else if (e.move_number >= 201) cut = 0.7;
    if (cut > 0.0) {
      if (v > cut) v = 1.0;
      else if (v < -cut) v = -1.0;
    }
    if (v > 0) black += v;
    else white -= v;
  }
}

}  // namespace

// Counts the territory of both colours and marks the owner of every point.
void count_house(GoEngine& e, int /*mode*/) {
  CountWork w;
  std::memset(&w, 0, sizeof w);
  // Must come before the shift, or the shifted safety would be saved and remain after the count.
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) w.saved_saf[m] = e.mal_ptr(m)->saf;
  shift_group_at_stake(e);

  const int dols = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  for (int d = 1; d <= dols; ++d) {
    e.dol_dead[d] = 0;
    if (e.dol_stones[d] < 1) continue;
    w.count_safety[d] = e.mal_ptr(e.mal_dol[d])->saf;
    // Dead marks for the whole table are needed before the next chain loop, which looks at the
    // marks of neighbours with higher ids too.
    e.dol_dead[d] = w.count_safety[d] < 0.15f ? 1 : 0;
  }
  e.result_certainty = certainty(e);
  const float cert = e.result_certainty;
  for (int d = 1; d <= dols; ++d) {
    if (e.dol_stones[d] < 1) continue;
    if (e.dol_dead[d] == 0) {
      // Closes the share cert of the gap to 1: safety 0.5 at certainty 0.5 becomes 0.75.
      w.count_safety[d] = static_cast<float>(w.count_safety[d] + (1 - w.count_safety[d]) * cert);
      continue;
    }
    if (e.dol_status[d] == 0) w.count_safety[d] = 0.0f;
    e.found_count = 0;
    dol_side_enemy_diag(e, d);
    for (int k = 1; k <= e.found_count; ++k) {
      const int n = e.found_list[k];
      // A living chain beside a dead one is raised again here, on top of its own raise, as it
      // stands to gain from the capture: 0.75 at certainty 0.5 becomes 0.875.
      if (e.dol_dead[n] == 0)
        w.count_safety[n] = static_cast<float>(w.count_safety[n] + (1 - w.count_safety[n]) * cert);
    }
  }

  double black = 0.0;
  double white = 0.0;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      e.owner_pan[x][y] = 0;
      const int p = e.pan[x][y];
      if (p == 0) {
        count_empty_point(e, w, x, y, cert, black, white);
        continue;
      }
      const double c = w.count_safety[e.dol_pan[x][y]];
      // A stone scores for the other colour by its weakness: nothing above 0.6, one point at 0.3,
      // and about two at 0, the point itself plus the prisoner.
      const double q = c > 0.6 ? 1.0 : (c - 0.3) * 3.333;
      (p > 0 ? white : black) += 1 - q;
    }
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0 && e.dol_dead[e.dol_pan[x][y]] == 1) e.owner_pan[x][y] = 2;

  // Adding 0.4 before truncation rounds up only from a fraction of 0.6: 35.6 gives 36, 35.5 gives
  // 35.
  e.black_house = static_cast<int>(black + 0.4 + e.captured_white);
  e.white_house = static_cast<int>(white + 0.4 + e.captured_black);
  debug_trace("black_house = %d", e.black_house);
  debug_trace("white_house = %d", e.white_house);
  // Komi counts for white from either view: black 60, white 50 and komi 6 give 4 with black to
  // move and -4 with white to move.
  e.house_margin = e.cur_side == 1 ? e.black_house - e.white_house - e.komi_points
                                   : e.white_house - e.black_house + e.komi_points;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) e.mal_ptr(m)->saf = w.saved_saf[m];
}

}  // namespace tavik
