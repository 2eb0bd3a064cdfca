/*
 * Turns the chains standing near each empty point into an ownership figure from -1 to 1.
 * legacy_fill_owner_map asks for a sum for each colour, colour_sum gets its chains from
 * legacy_near_chains and weighs them by distance, and lead turns the two sums into the share of
 * the stronger side. The found set is the channel between these steps, so it must be read before
 * the next query. Mode 1 also needs the chain strengths filled beforehand.
 */
#include "legacy/legacy_ownership.h"

#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

// The value of one chain for the point: by its liberties, or by its strength.
float chain_value(const LegacyWorkArea& w, int chain, int mode) {
  if (mode == 1) {
    const float s = w.chain_strength[chain];
    // Both slopes meet at 0.4 for a strength of 0.8; above it the value climbs faster, reaching
    // 0.7 at 0.9 and 1.0 at 1.0.
    if (s > 0.8) return static_cast<float>(0.4 + 3 * (s - 0.8));
    if (s > 0.4) return static_cast<float>(s - 0.4);
    return 0.0f;
  }
  const int libs = w.chain_libs[chain];
  if (libs >= 4) return 1.0f;
  if (libs == 3) return 0.4f;
  if (libs == 2) return 0.1f;
  return 0.0f;
}

// The chains of colour c near the point, weighed by ring (1, 0.5, 0.25) and capped at 1.
float colour_sum(LegacyGoDoc& d, int stones, int x, int y, int c, int mode) {
  int r1 = 0;
  int r2 = 0;
  int r3 = 0;
  legacy_near_chains(d, stones, x, y, c, &r1, &r2, &r3);
  const LegacyWorkArea& w = *d.work;
  float sum = 0.0f;
  for (int k = 1; k <= w.found_count; ++k) {
    // The found set keeps the order in which the rings were added and holds no id twice, so a
    // chain counts at its nearest ring. A three-liberty chain on ring 1 and a four-liberty chain
    // on ring 2 give 0.4 + 0.5 = 0.9.
    const double ring = k <= r1 ? 1.0 : k <= r2 ? 0.5 : 0.25;
    sum = static_cast<float>(sum + static_cast<float>(chain_value(w, w.found_list[k], mode) * ring));
  }
  return sum > 1.0f ? 1.0f : sum;
}

// The share of the leading sum over the other, damped while the board is
// young; a lead over almost nothing is a whole point or half of one.
double lead(float lead_sum, float other, int stones, int x, int y) {
  if (other >= 0.05) {
    // Sums of 1.0 against 0.5 give 0.39; with fewer than 50 stones that shrinks to about 0.10,
    // with 50 to 99 to about 0.20. The floor of 0.05 on the other sum keeps the division bounded.
    double v = 0.39 * (lead_sum - other) / other;
    if (stones < 50) {
      v = v * 0.25 / ((other + 0.5) * (other + 0.5));
    } else if (stones < 100) {
      v = v * 0.5 / (other + 0.5);
    }
    return v > 1.0 ? 1.0 : v;
  }
  const bool centre = x >= 6 && y >= 6 && x <= kLegacyBoardSize - 5 && y <= kLegacyBoardSize - 5;
  // An early lead in the centre must exceed 0.55 to count in full, since stones there enclose
  // little; elsewhere 0.3 is enough.
  const double t = stones <= 80 && centre ? 0.55 : 0.3;
  return lead_sum > t ? 1.0 : 0.5;
}

}  // namespace

// Ring 1 touches the point (or stands diagonally with both points between
// open), ring 2 touches a neighbour, ring 3 stands two points away where
// the enemy does not block the way.
void legacy_near_chains(LegacyGoDoc& d, int stone_count, int x, int y, int c, int* r1, int* r2, int* r3) {
  // Without a work area the three outputs stay untouched, so the callers start them at 0.
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int e = -c;
  const int b = d.board_size;
  w.found_count = 0;
  legacy_found_chains_at(d, c, x, y);
  constexpr int kDiag[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  for (const auto& s : kDiag) {
    if (legacy_at(w.board, x + s[0], y + s[1]) == c && legacy_at(w.board, x + s[0], y) == 0 &&
        legacy_at(w.board, x, y + s[1]) == 0)
      legacy_add_found(d, legacy_at(w.chain_map, x + s[0], y + s[1]));
  }
  *r1 = w.found_count;
  legacy_found_chains_near(d, c, x, y);
  *r2 = w.found_count;
  constexpr int kStraight[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (const auto& s : kStraight) {
    const int tx = x + 2 * s[0];
    const int ty = y + 2 * s[1];
    if (tx < 1 || ty < 1 || tx > b || ty > b) continue;
    const int qx = x + s[0];
    const int qy = y + s[1];
    // The point between must be free of strong enemy stones for the wide search. With a single
    // one, standing diagonal to that point, only the chains on the target and its neighbours
    // count.
    const int strong = legacy_count_strong_3x3(d, qx, qy, e);
    if (strong == 0) {
      legacy_found_chains_around(d, c, tx, ty);
      const int fx = x + 3 * s[0];
      const int fy = y + 3 * s[1];
      if (stone_count >= 150 && legacy_on_board(fx, fy) && legacy_at(w.board, fx, fy) == 0 &&
          legacy_at(w.board, fx + s[1], fy + s[0]) == 0 && legacy_at(w.board, fx - s[1], fy - s[0]) == 0 &&
          legacy_at(w.board, x + 4 * s[0], y + 4 * s[1]) == c)
        legacy_add_found(d, legacy_at(w.chain_map, x + 4 * s[0], y + 4 * s[1]));
    } else if (strong == 1 && legacy_count_strong_cross(d, qx, qy, e) == 0) {
      legacy_found_chains_at(d, c, tx, ty);
    }
  }
  constexpr int kFar[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  for (const auto& s : kFar) {
    const int fx = x + 2 * s[0];
    const int fy = y + 2 * s[1];
    if (!legacy_on_board(fx, fy) || w.board[legacy_cell(fx, fy)] != c) continue;
    if (legacy_count_strong_3x3(d, x + s[0], y + s[1], e) == 0) legacy_add_found(d, w.chain_map[legacy_cell(fx, fy)]);
  }
  *r3 = w.found_count;
}

void legacy_fill_owner_map(LegacyGoDoc& d, int mode) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int b = d.board_size;
  const int stones = legacy_stone_count(d);
  for (int x = 1; x <= b; ++x)
    for (int y = 1; y <= b; ++y) {
      const int at = legacy_cell(x, y);
      const int stone = w.board[at];
      float value = 0.0f;
      if (stone != 0) {
        if (mode == 1) {
          const float s = w.chain_strength[w.chain_map[at]];
          // On a stone the figure speaks for its own colour first: a strength of 0.5 or less gives
          // the point to the enemy, hence the sign change for White.
          const float own = s > 0.85 ? 1.0f : s > 0.75 ? 0.5f : s > 0.5 ? 0.0f : -1.0f;
          value = stone == 1 ? own : -own;
        }
      } else {
        const float black = colour_sum(d, stones, x, y, 1, mode);
        const float white = colour_sum(d, stones, x, y, -1, mode);
        // Traces too faint to matter leave the point open: a lone two-liberty chain on ring 3
        // gives just 0.025. Equal sums above this floor go through the last branch and give a lead
        // of 0.
        if (black < 0.05 && white < 0.05) {
          value = 0.0f;
        } else if (black > white) {
          value = static_cast<float>(lead(black, white, stones, x, y));
        } else {
          value = static_cast<float>(-lead(white, black, stones, x, y));
        }
      }
      w.ownership[at] = value;
    }
}

}  // namespace tavik
