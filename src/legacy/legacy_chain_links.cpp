/*
 * Rates how firmly two chains of one colour hold together and keeps the result in the chain_link
 * table of the work area. legacy_make_chain_links drives the pass: for a pair it first asks
 * legacy_chain_link_value for a link by shape, and without one falls back on the ownership of
 * points both chains can reach. A second sweep then adjusts the table around weak chains and
 * chains in atari. The pass reads chain_libs, chain_status and ownership, so these must be current
 * before it runs, and it reuses the shared point_list and found_list as scratch space.
 */
#include "legacy/legacy_board.h"
#include "legacy/legacy_eyes.h"
#include "legacy/legacy_groups.h"
#include "legacy/legacy_links.h"
#include "legacy/legacy_queries.h"

namespace tavik {
namespace {

struct Step {
  int x, y;
};
constexpr Step kDirections[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // +x, -x, +y, -y

// The two sides across a direction, the positive first.
void sides(Step d, Step out[2]) {
  if (d.x != 0) {
    out[0] = {0, 1};
    out[1] = {0, -1};
  } else {
    out[0] = {1, 0};
    out[1] = {-1, 0};
  }
}

// The board around the stones of chain a.
struct Frame {
  const LegacyWorkArea& w;
  int c;  // a's colour
  int at(int x, int y) const { return legacy_at(w.board, x, y); }
  int chain(int x, int y) const { return legacy_at(w.chain_map, x, y); }
  int libs(int x, int y) const { return w.chain_libs[chain(x, y)]; }
  bool empty(int x, int y) const { return at(x, y) == 0; }
  bool enemy(int x, int y) const { return at(x, y) == -c; }
  bool friendly(int x, int y) const { return at(x, y) == c; }
  // The stone test comes first so that an empty point cannot match through its map entry.
  bool in(int x, int y, int id) const { return at(x, y) != 0 && chain(x, y) == id; }
};

// Writes both halves of the table, so that the link reads the same whichever chain comes first.
void set_link(LegacyWorkArea& w, int a, int b, float v) {
  w.chain_link[a][b] = v;
  w.chain_link[b][a] = v;
}

// The best ownership, for a's colour, of the points both chains list as
// liberties or extension points, turned into 0..1; 0 with none.
float shared_point_link(LegacyGoDoc& d, int a, int b) {
  LegacyWorkArea& w = *d.work;
  int count[kLegacyCells] = {};
  for (const int c : {a, b}) {
    legacy_chain_extension_points(d, c);
    for (int k = 1; k <= w.point_list.count; ++k) ++count[legacy_cell(w.point_list.x[k], w.point_list.y[k])];
  }
  double best = -1.0;
  for (int x = 1; x <= d.board_size; ++x)
    for (int y = 1; y <= d.board_size; ++y) {
      // A count of 2 stands for one entry from either chain, which relies on a list not naming the
      // same point twice.
      if (count[legacy_cell(x, y)] != 2) continue;
      const double t = w.chain_colour[a] * w.ownership[legacy_cell(x, y)];
      if (t > best) best = t;
    }
  // Maps -1..1 to 0..1; best still at -1 gives 0. For a white chain (-1) and ownership -0.4, t is
  // 0.4 and the link 0.7.
  return static_cast<float>((best + 1.0) * 0.5);
}

}  // namespace

// Pairs are visited in both orders, so a link is worked out twice and the visit with the larger id
// as a decides. A chain on the board gets 1 with itself.
void legacy_make_chain_links(LegacyGoDoc& d) {
  if (!d.work) return;
  LegacyWorkArea& w = *d.work;
  const int n = w.chain_count;
  for (int a = 1; a <= n; ++a)
    for (int b = 1; b <= n; ++b) {
      // Clearing before the test wipes links an earlier run left on emptied ids or between
      // opposite colours.
      set_link(w, a, b, 0.0f);
      if (w.chain_size[a] == 0 || w.chain_size[b] == 0 || w.chain_colour[a] != w.chain_colour[b]) continue;
      if (legacy_chain_link_value(d, a, b) > 0.95) {
        set_link(w, a, b, 1.0f);
      } else {
        set_link(w, a, b, shared_point_link(d, a, b));
      }
    }
  for (int i = 1; i <= n; ++i) {
    if (w.chain_size[i] == 0) continue;
    // A weak chain with few liberties hardly separates the enemy chains around it, so two of them
    // are tied at 0.9 if both have status 4 or are already linked above 0.4. A link of 1 is
    // brought down to 0.9 by the same step.
    if (w.chain_libs[i] <= 3 && w.chain_status[i] == 0) {
      w.found_count = 0;
      legacy_enemy_chains_near_chain(d, i);
      for (int p = 1; p <= w.found_count; ++p)
        for (int q = p + 1; q <= w.found_count; ++q) {
          const int cp = w.found_list[p];
          const int cq = w.found_list[q];
          if ((w.chain_status[cp] == 4 && w.chain_status[cq] == 4) || w.chain_link[cq][cp] > 0.4 ||
              w.chain_link[cp][cq] > 0.4)
            set_link(w, cp, cq, 0.9f);
        }
    }
    // A chain in atari may be taken before a link is completed, so its links are capped at 0.5.
    // Ids are handled in rising order: a later weak chain can still lift such a link to 0.9, since
    // 0.5 passes the 0.4 test above.
    if (w.chain_libs[i] == 1)
      for (int j = 1; j <= n; ++j)
        if (j != i && w.chain_link[i][j] > 0.5) set_link(w, i, j, 0.5f);
  }
}

float legacy_chain_link_value(LegacyGoDoc& d, int a, int b) {
  if (a == b) return 1.0f;
  if (!d.work || d.work->chain_colour[a] != d.work->chain_colour[b]) return 0.0f;
  // The hanging shape needs two stones of its first chain and one of its second, so it is tried
  // both ways round.
  const float sum = legacy_bamboo_link(d, a, b) + legacy_diagonal_link(d, a, b) + legacy_jump_link(d, a, b) +
                    legacy_hanging_link(d, a, b) + legacy_hanging_link(d, b, a) + legacy_shared_liberty_link(d, a, b);
  return sum < 1.0f ? sum : 1.0f;
}

// The liberties of the chain with fewer (a on a tie) are looked at in order.
float legacy_shared_liberty_link(LegacyGoDoc& d, int a, int b) {
  if (!d.work) return 0.0f;
  LegacyWorkArea& w = *d.work;
  const int f = w.chain_libs[a] <= w.chain_libs[b] ? a : b;
  const int g = f == a ? b : a;
  // Keeps the count within the ten-entry arrays below. A point touching both chains is a liberty
  // of both, so searching the shorter chain's liberties is enough.
  if (w.chain_libs[f] >= 10) return 0.0f;
  const int got = legacy_collect_some_liberties(d, f, 10);
  int xs[10];
  int ys[10];
  // The point list is shared scratch and starts at 1; the copy keeps the loop below independent of
  // it.
  for (int k = 0; k < got; ++k) {
    xs[k] = w.point_list.x[k + 1];
    ys[k] = w.point_list.y[k + 1];
  }
  for (int k = 0; k < got; ++k)
    if (legacy_point_joins_chains(d, xs[k], ys[k], f, g)) return 1.0f;
  return 0.0f;
}

bool legacy_point_joins_chains(LegacyGoDoc& d, int x, int y, int a, int b) {
  if (!d.work || !legacy_point_held(d, d.work->chain_colour[a], x, y)) return false;
  bool has_a = false;
  bool has_b = false;
  for (const Step s : kDirections) {
    const int c = legacy_at(d.work->board, x + s.x, y + s.y) != 0 ? legacy_at(d.work->chain_map, x + s.x, y + s.y) : 0;
    has_a = has_a || c == a;
    has_b = has_b || c == b;
  }
  return has_a && has_b;
}

// Looks for two parallel one-point gaps between the chains: if the enemy enters one, the other is
// filled. Stones of a on (4,4) and (4,5), of b on (6,4) and (6,5), with (5,4) and (5,5) empty,
// give 1. Colours are not compared here; legacy_chain_link_value does that first.
float legacy_bamboo_link(const LegacyGoDoc& d, int a, int b) {
  if (!d.work) return 0.0f;
  const LegacyWorkArea& w = *d.work;
  if (w.chain_libs[a] < 2 || w.chain_libs[b] < 2) return 0.0f;
  const Frame f{w, w.chain_colour[a]};
  for (int k = 0; k < w.chain_size[a]; ++k) {
    const int x = w.chain_stone_x[a][k];
    const int y = w.chain_stone_y[a][k];
    for (const Step dir : kDirections) {
      if (!legacy_on_board(x + dir.x, y + dir.y)) continue;
      if (!f.empty(x + dir.x, y + dir.y) || !f.in(x + 2 * dir.x, y + 2 * dir.y, b)) continue;
      Step across[2];
      sides(dir, across);
      for (const Step e : across)
        if (f.empty(x + dir.x + e.x, y + dir.y + e.y) && f.in(x + e.x, y + e.y, a) &&
            f.in(x + 2 * dir.x + e.x, y + 2 * dir.y + e.y, b))
          return 1.0f;
    }
  }
  return 0.0f;
}

// Looks for stones touching at a corner with both points between them empty, so that a cut at one
// is answered at the other. With a on (4,4) and b on (5,5), these are (5,4) and (4,5).
float legacy_diagonal_link(const LegacyGoDoc& d, int a, int b) {
  if (!d.work) return 0.0f;
  const LegacyWorkArea& w = *d.work;
  if (w.chain_colour[a] != w.chain_colour[b] || w.chain_libs[a] < 2 || w.chain_libs[b] < 2) return 0.0f;
  const Frame f{w, w.chain_colour[a]};
  for (int k = 0; k < w.chain_size[a]; ++k) {
    const int x = w.chain_stone_x[a][k];
    const int y = w.chain_stone_y[a][k];
    for (const int dx : {1, -1}) {
      const bool room = dx > 0 ? x <= d.board_size - 1 : x >= 2;
      if (!room || !f.empty(x + dx, y)) continue;
      if ((f.in(x + dx, y + 1, b) && f.empty(x, y + 1)) || (f.in(x + dx, y - 1, b) && f.empty(x, y - 1))) return 1.0f;
    }
  }
  return 0.0f;
}

// Two stones of a side by side, b two steps from one of them beyond an
// empty point: connected unless the enemy can cut at the gap.
float legacy_hanging_link(const LegacyGoDoc& d, int a, int b) {
  if (!d.work) return 0.0f;
  const LegacyWorkArea& w = *d.work;
  if (w.chain_libs[a] < 2 || w.chain_libs[b] < 2) return 0.0f;
  const Frame f{w, w.chain_colour[a]};
  const int libs_a = w.chain_libs[a];
  const int libs_b = w.chain_libs[b];
  for (int k = 0; k < w.chain_size[a]; ++k) {
    const int x = w.chain_stone_x[a][k];
    const int y = w.chain_stone_y[a][k];
    for (const Step dir : kDirections) {
      const int gx = x + dir.x;
      const int gy = y + dir.y;
      if (!legacy_on_board(gx, gy)) continue;
      if (!f.empty(gx, gy) || !f.in(x + 2 * dir.x, y + 2 * dir.y, b)) continue;
      Step across[2];
      sides(dir, across);
      for (const Step e : across) {
        if (!f.empty(gx + e.x, gy + e.y) || !f.in(x + e.x, y + e.y, a)) continue;
        // With a on (4,4) and (4,5), b on (6,4) and the gap at (5,4), k is (6,5), the corner
        // missing from the double gap, and m is (5,3), on the gap's other side.
        const int kx = x + 2 * dir.x + e.x;
        const int ky = y + 2 * dir.y + e.y;
        const int mx = gx - e.x;
        const int my = gy - e.y;
        // Past this line an occupied k or m holds an enemy stone, so lk and lm are its chain's
        // liberties. A case that fails below only moves the search on to the next side, direction
        // or stone.
        if (f.friendly(kx, ky) || f.friendly(mx, my)) continue;
        const bool k_empty = f.empty(kx, ky);
        const bool m_empty = f.empty(mx, my);
        const int lk = f.enemy(kx, ky) ? f.libs(kx, ky) : 0;
        const int lm = f.enemy(mx, my) ? f.libs(mx, my) : 0;
        // The points beyond k: one further along d, and one further across.
        const int bx = x + 3 * dir.x + e.x;
        const int by = y + 3 * dir.y + e.y;
        const int cx = x + 2 * dir.x + 2 * e.x;
        const int cy = y + 2 * dir.y + 2 * e.y;
        const bool b_firm_enemy = f.enemy(bx, by) && f.libs(bx, by) >= 3;
        const bool c_firm_enemy = f.enemy(cx, cy) && f.libs(cx, cy) >= 3;
        if (k_empty && !m_empty && lm <= 2) return 1.0f;
        // An enemy at m with 3 or more liberties makes the cut serious, so a friend behind k is
        // needed, with no enemy of 3 or more liberties on the other point behind k.
        if (k_empty && !m_empty && lm >= 3 &&
            ((f.friendly(bx, by) && !c_firm_enemy) || (f.friendly(cx, cy) && f.libs(cx, cy) >= 2 && !b_firm_enemy)))
          return 1.0f;
        if (k_empty && m_empty && libs_b >= 3) return 1.0f;
        if (!k_empty && lk <= 1) return 1.0f;
        if (!k_empty && lk == 2 && libs_b >= 3 && !m_empty && lm == 1) return 1.0f;
        const bool far_side_open = !f.enemy(gx + 2 * e.x, gy + 2 * e.y) || libs_a >= 4;
        // The most demanding case: the enemy at k has two liberties, so both chains need 3, and a
        // needs 4 if an enemy also stands two steps across from the gap.
        if (!k_empty && lk == 2 && libs_b >= 3 && (m_empty || lm == 2) && libs_a >= 3 && far_side_open) return 1.0f;
      }
    }
  }
  return 0.0f;
}

}  // namespace tavik
