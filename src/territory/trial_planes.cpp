// The trial-stone planes: the room counts of both colours around every point,
// and for every legal empty point the safety, the territory gain and the move
// value of a trial stone of either colour there.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "board/core.h"
#include "board/points.h"
#include "choice/contact_factors.h"
#include "links/chain_safety.h"
#include "links/liberty_safety.h"
#include "territory/force.h"
#include "territory/force_internal.h"

namespace tavik {

namespace {

// The 7x7 window around a point, cell [dx + 3][dy + 3]: 1 where a stone (or
// the edge) stands.
struct RoomWindow {
  bool occupied[7][7];
  float weight[7][7];
};

// Copies the 7x7 window around (x,y): stones and the edge, and the weights
// of its empty cells (1.0, or 1.0, 0.8 and 0.6 by ring with ring_weights).
void fill_room_window(const GoEngine& e, int x, int y, RoomWindow& w, bool ring_weights) {
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const int px = x + dx, py = y + dy;
      const bool occ = !on_board(px, py) || e.pan[px][py] != 0;
      w.occupied[dx + 3][dy + 3] = occ;
      const int ring = std::max(std::abs(dx), std::abs(dy));
      float v = 1.0f;
      if (ring_weights) v = ring <= 1 ? 1.0f : ring == 2 ? 0.8f : 0.6f;
      w.weight[dx + 3][dy + 3] = occ ? 0.0f : v;
    }
}

// Sets the weight of the window cells (dx, dy) in the given ranges to 0.
void zero_block(RoomWindow& w, int dx0, int dx1, int dy0, int dy1) {
  for (int dx = std::min(dx0, dx1); dx <= std::max(dx0, dx1); ++dx)
    for (int dy = std::min(dy0, dy1); dy <= std::max(dy0, dy1); ++dy)
      if (dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3) w.weight[dx + 3][dy + 3] = 0.0f;
}

// Lets the stones around the point hide the cells behind them.
void shade_room_window(RoomWindow& w) {
  auto occ = [&](int dx, int dy) { return w.occupied[dx + 3][dy + 3]; };
  // Stones on the ring at distance 2 hide the three cells beyond them.
  for (int t = -2; t <= 2; ++t) {
    if (occ(t, -2)) zero_block(w, t - 1, t + 1, -3, -3);
    if (occ(t, 2)) zero_block(w, t - 1, t + 1, 3, 3);
    if (occ(-2, t)) zero_block(w, -3, -3, t - 1, t + 1);
    if (occ(2, t)) zero_block(w, 3, 3, t - 1, t + 1);
  }
  // An orthogonal neighbour halves the two cells beside it and hides the
  // wedge beyond it; u is the direction, v the lateral axis.
  const int dirs[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
  for (const auto& d : dirs) {
    const int ux = d[0], uy = d[1];
    const int vx = uy != 0 ? 1 : 0, vy = ux != 0 ? 1 : 0;
    if (!occ(ux, uy)) continue;
    for (int s = -1; s <= 1; s += 2) w.weight[ux + s * vx + 3][uy + s * vy + 3] *= 0.5f;
    for (int s = -1; s <= 1; ++s) {
      const int cx = 2 * ux + s * vx, cy = 2 * uy + s * vy;
      w.weight[cx + 3][cy + 3] = 0.0f;
    }
    for (int s = -2; s <= 2; ++s) {
      const int cx = 3 * ux + s * vx, cy = 3 * uy + s * vy;
      w.weight[cx + 3][cy + 3] = 0.0f;
    }
  }
  // A diagonal neighbour hides the 3x3 block from it outward, a corner of the
  // distance-2 ring the 2x2 block.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      if (occ(sx, sy)) zero_block(w, sx, 3 * sx, sy, 3 * sy);
      if (occ(2 * sx, 2 * sy)) zero_block(w, 2 * sx, 3 * sx, 2 * sy, 3 * sy);
    }
}

// The largest safety of the groups of colour c with stones whose zone marks
// (x,y) with code 2; -1 when there is none.
float zone_safety(GoEngine& e, int x, int y, int c) {
  float best = -1.0f;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0 || e.color_of_mal[m] != c) continue;
    const MalRecord* rec = e.mal_ptr(m);
    if (rec->zone[x][y] == 2 && rec->saf > best) best = rec->saf;
  }
  return best;
}

// The stones visible from each point, as the territory measure of the first
// side's trial stone there found them, for the other side's trial stone on
// the same point. The visible stones follow from the other points of the board
// and the move number alone, and they are the same for both trial stones when
// neither of them captures.
struct VisibleLists {
  static constexpr int kStones = 20;
  signed char count[21][21];  // -1 where no list is kept
  unsigned char x[21][21][kStones];
  unsigned char y[21][21][kStones];
};

// One trial stone of colour s at every legal empty point: its safety, its
// territory gain and its move value; with best the largest move value is kept
// in cell 0 of the move-value plane. The first side keeps the visible stones
// of its quiet trial stones in lists, the other side uses them at its own.
void trial_stones_of_side(GoEngine& e, int s, FloatMap& strength, FloatMap& jip, FloatMap& value,
                          float liberty_safeties[kDolCap], float safeties[kDolCap], bool best,
                          VisibleLists& lists, bool first_side) {
  // The weights of the territory measure are the same for every trial stone
  // of the side to move; they are made again should the side to move change.
  FloatMap weights;
  trial_gain_weights(e, weights);
  int weights_side = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, s) ||
          !fmake_do(e, x, y, 1, s, kSlotTrial)) {
        // Nothing from an earlier position stays behind at a point without a trial.
        strength[x][y] = 0.0f;
        jip[x][y] = 0.0f;
        value[x][y] = 0.0f;
        continue;
      }
      find_dolm_safety1(e, x, y, liberty_safeties, safeties);
      strength[x][y] = e.dol_ptr(e.dol_pan[x][y])->safety;
      if (e.cur_side != weights_side) {
        trial_gain_weights(e, weights);
        weights_side = e.cur_side;
      }
      // A trial stone that captures nothing leaves the other points as they were.
      const bool quiet = e.slot_captured_count[kSlotTrial] == 0;
      const int kept = lists.count[x][y];
      const bool visible_listed = !first_side && quiet && kept >= 0;
      if (visible_listed) {
        e.respread_count = kept;
        for (int k = 1; k <= kept; ++k) {
          e.respread_x[k] = lists.x[x][y][k - 1];
          e.respread_y[k] = lists.y[x][y][k - 1];
        }
      }
      jip[x][y] = trial_territory_gain(e, x, y, s, weights, visible_listed);
      if (first_side && quiet && e.respread_count <= VisibleLists::kStones) {
        lists.count[x][y] = static_cast<signed char>(e.respread_count);
        for (int k = 1; k <= e.respread_count; ++k) {
          lists.x[x][y][k - 1] = static_cast<unsigned char>(e.respread_x[k]);
          lists.y[x][y][k - 1] = static_cast<unsigned char>(e.respread_y[k]);
        }
      }
      const float danger = contact_danger(e, x, y) * 0.8;
      recover(e, x, y, kSlotTrial);
      float out = 0.0f;
      late_game_gain_weight(e, x, y, 1.0f, danger, liberty_safeties, &out);
      value[x][y] = out;
      if (best && out > value[0][0]) value[0][0] = out;
    }
}

// The zone safety of every point for both colours: zone_safety of the point
// and colour, found for the whole board in one walk over the groups.
struct ZoneSafeties {
  float black[21][21];
  float white[21][21];
};

// Fills the planes with zone_safety of every point of the board: each
// point meets the groups in the order zone_safety takes them.
void fill_zone_safeties(GoEngine& e, ZoneSafeties& z) {
  for (int x = 0; x <= 20; ++x)
    for (int y = 0; y <= 20; ++y) z.black[x][y] = z.white[x][y] = -1.0f;
  for (int m = 1; m <= e.malnumber && m < kMalCap; ++m) {
    if (e.mal_stones[m] <= 0) continue;
    const int c = e.color_of_mal[m];
    if (c != 1 && c != -1) continue;
    float(*best)[21] = c > 0 ? z.black : z.white;
    const MalRecord* rec = e.mal_ptr(m);
    const float saf = rec->saf;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y)
        if (rec->zone[x][y] == 2 && saf > best[x][y]) best[x][y] = saf;
  }
}

// The shaded room window of trial_count around (x,y): the same for both colours.
void fill_shaded_room_window(const GoEngine& e, int x, int y, RoomWindow& w) {
  fill_room_window(e, x, y, w, true);
  shade_room_window(w);
}

// The room count of trial_count from the shaded room window w of (x,y), with
// the zone safety of a point and colour from zone_of(point x, point y, colour).
template <typename ZoneOf>
double room_count_in(GoEngine& e, int x, int y, int c, const RoomWindow& w, ZoneOf zone_of) {
  float count = 0.0f;
  for (int dx = -3; dx <= 3; ++dx)
    for (int dy = -3; dy <= 3; ++dy) {
      const float weight = w.weight[dx + 3][dy + 3];
      if (weight <= 0.15) continue;
      const int px = x + dx, py = y + dy;
      float term;
      const float b = zone_of(px, py, -c);
      if (b >= 0) {
        // Inside the zone of an enemy group: room as far as that group is dead.
        term = b <= 0.25 ? (0.25 - b) * 4 : 0.0f;
      } else {
        term = c * e.force_map[px][py] + 0.15;
        if (term < 0) term = 0.0f;
      }
      count += term * weight;
    }
  if (e.pan[x][y] != 0) count *= 0.7;
  return count;
}

// The room count of trial_count, with the zone safety of a point and colour
// from zone_of(point x, point y, colour).
template <typename ZoneOf>
double room_count(GoEngine& e, int x, int y, int c, ZoneOf zone_of) {
  RoomWindow w;
  fill_shaded_room_window(e, x, y, w);
  return room_count_in(e, x, y, c, w, zone_of);
}

}  // namespace

// How much open, friendly room colour c has around (x,y).
double trial_count(GoEngine& e, int x, int y, int c) {
  return room_count(e, x, y, c, [&](int px, int py, int colour) { return zone_safety(e, px, py, colour); });
}

// The older room count: the empty points of the 7x7 window around (x,y), less
// the ones hidden behind stones near the point.
double open_space_count(GoEngine& e, int x, int y) {
  RoomWindow w;
  fill_room_window(e, x, y, w, false);
  shade_room_window(w);
  float count = 0.0f;
  for (int dx = 0; dx < 7; ++dx)
    for (int dy = 0; dy < 7; ++dy) count += w.weight[dx][dy];
  return count;
}

// The gain s of the trial stone of colour c on (x,y), compressed by how far it
// can count: less for a lone stone in the open than for a stone near its friends.
float compress_trial_gain(GoEngine& e, int x, int y, int c, float s) {
  e.found_count = 0;
  side_dol_jump_diag(e, c, x, y);
  const int n_found = e.found_count;
  const int stones = e.dol_stones[e.dol_pan[x][y]];
  if (stones >= 2 || x <= 3 || x >= 17 || y <= 3 || y >= 17 || n_found >= 2) {
    return s > 20 ? (s - 20) * 0.6 + 20 : s;
  }
  bool strong_near = false;
  const int centres[4][2] = {{x - 2, y}, {x + 2, y}, {x, y - 2}, {x, y + 2}};
  for (const auto& p : centres)
    if (count_safe_square3(e, p[0], p[1], c) >= 1) strong_near = true;
  if (in_middle(x) && in_middle(y) && !strong_near) {
    if (s > 22) return (s - 24) * 0.45 + 19.2;
    if (s > 15) return (s - 15) * 0.6 + 15;
    return s;
  }
  if (s > 20) return (s - 20) * 0.55 + 19.2;
  if (s > 18) return (s - 18) * 0.6 + 18;
  return s;
}

namespace {

// A one-point jump from a lone own stone: the trial stone stands alone, no
// enemy chain is near it, one single own stone is near it and stands two
// points away in line, on the side toward the middle of the board.
bool lone_jump(GoEngine& e, int x, int y, int c) {
  const int d = e.dol_pan[x][y];
  if (e.dol_stones[d] != 1) return false;
  e.found_count = 0;
  side_dol_diag(e, -c, x, y);
  if (e.found_count != 0) return false;
  e.found_count = 0;
  add_found_id(e, d);
  side_dol_jump_diag(e, c, x, y);
  if (e.found_count != 2 || e.dol_stones[e.found_list[2]] != 1) return false;
  if (in_middle(x)) {
    if (y >= 5 && y <= 8 && e.pan[x][y - 2] == c) return true;
    if (y >= 12 && y <= 15 && e.pan[x][y + 2] == c) return true;
  }
  if (in_middle(y)) {
    if (x >= 5 && x <= 8 && e.pan[x - 2][y] == c) return true;
    if (x >= 12 && x <= 15 && e.pan[x + 2][y] == c) return true;
  }
  return false;
}

}  // namespace

// The weighted territory that the trial stone of colour c on (x,y) gains; its
// own and opponent parts are left in trial_gain.
double trial_territory_gain(GoEngine& e, int x, int y, int c) {
  FloatMap weights;
  trial_gain_weights(e, weights);
  return trial_territory_gain(e, x, y, c, weights);
}

// trial_territory_gain with the point weights of trial_gain_weights for colour c;
// with visible_listed the re-spread list already holds the stones visible from (x,y).
double trial_territory_gain(GoEngine& e, int x, int y, int c, const FloatMap& weights,
                            bool visible_listed) {
  temp_re_force(e, x, y, c, weights, visible_listed);
  float* gain = trial_gain(e);
  const float f = lone_jump(e, x, y, c) ? 0.1495f : 0.13f;
  const float b = gain[1] * f * 0.85;
  const float a = gain[0] * f * 1.08;
  const float s = a + b;
  const float compressed = compress_trial_gain(e, x, y, c, s);
  if (s == 0) {
    gain[0] = a;
    gain[1] = b;
    return 0.0;
  }
  gain[0] = a * compressed / s;
  gain[1] = b * compressed / s;
  return compressed;
}

// Fills the room counts of both colours and, for every legal empty point, the
// safety, territory gain and move value of a trial stone of either colour.
void make_trial_stone_maps(GoEngine& e) {
  ZoneSafeties zones;
  fill_zone_safeties(e, zones);
  auto zone_of = [&](int x, int y, int c) { return c > 0 ? zones.black[x][y] : zones.white[x][y]; };
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      RoomWindow w;
      fill_shaded_room_window(e, x, y, w);
      e.trial_count_black[x][y] = room_count_in(e, x, y, 1, w, zone_of);
      e.trial_count_white[x][y] = room_count_in(e, x, y, -1, w, zone_of);
    }
  float liberty_safeties[kDolCap];
  float safeties[kDolCap];
  save_chain_safeties(e, liberty_safeties, safeties);
  e.trial_move_value[0][0] = 0.0f;
  const int s = e.cur_side;
  VisibleLists lists;
  std::memset(lists.count, -1, sizeof(lists.count));
  trial_stones_of_side(e, s, e.trial_strength, e.jip_sum, e.trial_move_value, liberty_safeties,
                       safeties, true, lists, true);
  e.cur_side = -s;
  trial_stones_of_side(e, -s, e.trial_strength_opp, e.jip_sum_opp, e.trial_move_value_opp,
                       liberty_safeties, safeties, false, lists, false);
  e.cur_side = s;
  restore_chain_safeties(e, safeties);
}

}  // namespace tavik
