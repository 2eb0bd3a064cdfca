#include <algorithm>
#include <cmath>

#include "board/queries.h"
#include "shapes/edge_strip.h"
#include "shapes/edge_strip_rows.h"
#include "shapes/window.h"

namespace tavik {

namespace {

// The own force sum at a point, positive for the own colour.
float own_force_sum(const GoEngine& e, int x, int y) {
  return e.cur_side == 1 ? e.black_force_sum[x][y] : -e.white_force_sum[x][y];
}
// The enemy force sum at a point, positive for the enemy colour.
float enemy_force_sum(const GoEngine& e, int x, int y) {
  return e.cur_side == 1 ? -e.white_force_sum[x][y] : e.black_force_sum[x][y];
}

// The group of colour with the largest safety found beside the points of
// lines 3 and 4 of the row (the first found on ties), 0 when none.
int safest_group_beside(GoEngine& e, const EdgeStripWindow& w, int row, int colour) {
  e.found_count = 0;
  side_mal_diag(e, colour, w.x[strip_cell(row, 3)], w.y[strip_cell(row, 3)]);
  side_mal_diag(e, colour, w.x[strip_cell(row, 4)], w.y[strip_cell(row, 4)]);
  int best = 0;
  float best_saf = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const int m = e.found_list[k];
    if (best == 0 || e.mal_ptr(m)->saf > best_saf) {
      best = m;
      best_saf = e.mal_ptr(m)->saf;
    }
  }
  return best;
}

// The scan from the centre row in direction dir (+1 up, -1 down).
void scan_edge(GoEngine& e, int centre_row, int dir, const EdgeStripWindow& w, int* d_out, int* own_out,
               int* enemy_out, int* code_out, float* bal_out) {
  float a = 0.0f;
  float b = 0.0f;
  *d_out = 0;
  const bool centre_taken = w.pan[strip_cell(centre_row, 2)] != 0 || w.pan[strip_cell(centre_row, 3)] != 0 ||
                            w.pan[strip_cell(centre_row, 4)] != 0;
  for (int k = 1; k <= 9 && !centre_taken; ++k) {
    const int r = centre_row + dir * k;
    bool hit = false;
    for (int line = 2; line <= 4; ++line) {
      const int p = w.pan[strip_cell(r, line)];
      if (p == 1 || p == -1) hit = true;
    }
    if (!hit) continue;
    const int q = r - dir;
    *d_out = k;
    static constexpr float kLineWeight[3] = {0.9f, 1.25f, 1.1f};
    for (int line = 2; line <= 4; ++line) {
      const int cell = strip_cell(q, line);
      a += kLineWeight[line - 2] * own_force_sum(e, w.x[cell], w.y[cell]);
      b += kLineWeight[line - 2] * enemy_force_sum(e, w.x[cell], w.y[cell]);
    }
    *own_out = safest_group_beside(e, w, q, e.cur_side);
    *enemy_out = safest_group_beside(e, w, q, -e.cur_side);
    const int c5 = strip_cell(q, 5);
    const int px = w.x[c5];
    const int py = w.y[c5];
    if (w.pan[c5] == 0) {
      a += 0.75f * own_force_sum(e, px, py);
      b += 0.75f * enemy_force_sum(e, px, py);
    } else {
      const int m = w.mal[c5];
      const float g = m >= 1 ? e.mal_ptr(m)->saf : 0.0f;
      const float add = g <= 0.7f ? 0.3f * g : 0.21f;
      if (w.pan[c5] == e.cur_side)
        a += add;
      else
        b += add;
    }
    if (k <= 7) {
      const int pc = strip_cell(r + 2 * dir, 2);
      const int nc = strip_cell(r + dir, 2);
      if (w.pan[pc] != kOffBoard && w.own8[nc] == 0 && w.enemy8[nc] == 0) {
        const float f = e.force_map[w.x[pc]][w.y[pc]];
        const float g = e.force_map[w.x[strip_cell(r, 3)]][w.y[strip_cell(r, 3)]];
        if ((f > 0.6f && g > 0.1f) || (f < -0.6f && g < -0.1f))
          *code_out = 2;
        else if ((f > 0.3f && g > 0.1f) || (f < -0.3f && g < -0.1f))
          *code_out = 1;
        if ((w.x[pc] == 1 || w.x[pc] == 19) && *code_out > 0) *code_out -= 1;
      }
    }
    break;
  }
  if (b < a)
    *bal_out = b <= 0.5f ? 2 * (a - b) * (0.52f - b) : 0.02f;
  else
    *bal_out = a <= 0.5f ? 2 * (a - b) * (0.52f - a) : -0.02f;
}

// The distance factor of a side's safety: 0.6 from six rows, 0.75 at five, 0.85 at four.
float distance_factor(int d) {
  if (d >= 6) return 0.6f;
  if (d == 5) return 0.75f;
  if (d == 4) return 0.85f;
  return 1.0f;
}

// The block rows of a distance pair, nullptr when the pair has no block.
const EdgeStripRow* block_rows(int d_up, int d_down) {
  for (const EdgeStripRow& r : kEdgeStripRows)
    if (r.d_up == d_up && r.d_down == d_down) return &r;
  return nullptr;
}

// One rating: the measures of both sides and the rows of the selected block.
class StripRating {
 public:
  StripRating(GoEngine& e, EdgeStripWindow& w) : e_(e), w_(w) {}

  // Stops beside a strong stone, else measures both sides and rates by the block of the two distances.
  void run() {
    if (w_.own8[strip_cell(10, 3)] > 0 || w_.enemy8[strip_cell(10, 3)] > 0) return;
    scan_edge_up(e_, kStripCentreRow, w_, &d_up, &own_up, &enemy_up, &code_up, &bal_up);
    scan_edge_down(e_, kStripCentreRow, w_, &d_down, &own_down, &enemy_down, &code_down, &bal_down);
    s_up = relative_group_safety(e_, own_up, enemy_up);
    s_down = relative_group_safety(e_, own_down, enemy_down);
    e_up = relative_group_safety(e_, enemy_up, own_up);
    e_down = relative_group_safety(e_, enemy_down, own_down);
    t_up = distance_safety_floor(e_, d_up, s_up * distance_factor(d_up));
    t_down = distance_safety_floor(e_, d_down, s_down * distance_factor(d_down));
    certainty();
    a_up = std::fabs(bal_up);
    a_down = std::fabs(bal_down);
    if (bal_up > 0 && bal_down > 0)
      acom = 1.2f * std::min(a_up, a_down);
    else if (bal_up < 0 && bal_down < 0)
      acom = std::min(a_up, a_down);
    else
      acom = 0.0f;
    K = t_up;
    rows = block_rows(d_up, d_down);
    if (rows == nullptr) return;
    if (d_up == 6 && d_down == 6) block_66();
    if (d_up == 6 && d_down == 5) block_65();
    if (d_up == 5 && d_down == 5) block_55();
    if (d_up == 5 && d_down == 4) block_54();
    if (d_up == 4 && d_down == 4) block_44();
    if (d_up == 4 && d_down == 3) block_43();
    if (d_up == 3 && d_down == 3) block_33();
    if (d_up == 3 && d_down == 2) block_short(true);
    if (d_up == 2 && d_down == 2) block_short(false);
  }

 private:
  // The certainty factor from both sides' safety and the strength an own stone would have.
  void certainty() {
    c = t_up + t_down;
    const int cc = strip_cell(10, 3);
    const float ts = e_.trial_strength[w_.x[cc]][w_.y[cc]];
    const float u = ts > 0.95f ? 1.0f : ts > 0.45f ? 2 * (ts - 0.45f) : ts;
    c = std::max(c, u);
    if (c > 0.6f)
      c = 1.0f;
    else if (c > 0.4f)
      c = c + 0.4f;
    else
      c = 2 * c;
  }

  // Whether group m exists; is one stone; is a lone stone on the third or fourth line; its stones.
  bool exists(int m) const { return m >= 1; }
  bool single(int m) const { return m >= 1 && e_.mal_stones[m] == 1; }
  bool edge_single(int m) const { return m >= 1 && e_.mal_ptr(m)->edge_single == 1; }
  int stones(int m) const { return m >= 1 ? e_.mal_stones[m] : 0; }
  // Whether the row of the window lies off the board.
  bool off_board_row(int row) const { return w_.pan[strip_cell(row, 3)] == kOffBoard; }
  // Strong own and enemy stones around the point of a cell.
  int own8(int row, int line) const { return w_.own8[strip_cell(row, line)]; }
  int enemy8(int row, int line) const { return w_.enemy8[strip_cell(row, line)]; }
  // The base of a row: a balance base holds only when both sides lean one way, else 1400.
  int base_of(const EdgeStripRow& r) const {
    if (r.balance_base == 0) return r.base;
    if ((bal_up > 0.3f && bal_down > 0.3f) || (bal_up < -0.3f && bal_down < -0.3f)) return r.base;
    return 1400;
  }
  // Row k of the selected block.
  const EdgeStripRow& row(int k) const { return rows[k - 1]; }

  // The gap value V and pair sum T at the distances p, q.
  float gap(int p, int q, int base) {
    return edge_gap_value(e_, &T, bal_up, bal_down, a_up, a_down, p, q, own_up, enemy_up, own_down, enemy_down,
                          base, w_);
  }
  // The framework value on top of base with this rating's codes and balances.
  float frame(float F, int n_up, int n_down, int mode, float base) const {
    return edge_framework_bonus(e_, T, F, code_up, code_down, n_up, n_down, bal_up, bal_down, mode, base);
  }
  // Writes R truncated at the cell when it is larger than the cell's value.
  void put(int r, int line, float R) {
    int& v = w_.value[strip_cell(r, line)];
    if (R > v) v = static_cast<int>(R);
  }
  // Rates the row at its written distances with factor F, mode and base V x base_factor.
  void rate_row(const EdgeStripRow& r, int target_row, int line, float F, int mode, float base_factor) {
    const float V = gap(r.p, r.q, base_of(r));
    put(target_row, line, frame(F, r.n_up, r.n_down, mode, V * base_factor));
  }

  // The line, framework mode and factor a line rule picks.
  struct Line {
    int line;
    int mode;
    float F;
  };
  // The line rule: line 4 (mode 2) when the common balance is above 0.4 and
  // the row allows it, else line 3 (mode 1); capped factors are at most K.
  Line line_rule(bool capped, bool allow4 = true) const {
    if (acom > 0.4f && allow4) {
      float F = 0.75f * c + 0.25f;
      if (capped) F = std::min(F, K);
      return {4, 2, F};
    }
    return {3, 1, capped ? std::min(c, K) : c};
  }
  // Rates a row with a line rule: L1 (factor uncapped, base V x F), L2 (capped, base V), L3 (capped, base V x F).
  void rate_line_rule(const EdgeStripRow& r, int rule, bool allow4 = true) {
    const Line l = line_rule(rule != 1, allow4);
    rate_row(r, r.cells[0].row, l.line, l.F, l.mode, rule == 2 ? 1.0f : l.F);
  }

  // Stones six rows up and six down: the point one row nearer the stone of the weaker side.
  void block_66() {
    if (bal_up > 0.8f && bal_down > -0.2f && bal_down < 0.15f)
      rate_line_rule(row(1), 1);
    else if (bal_down > 0.8f && bal_up > -0.2f && bal_up < 0.15f)
      rate_line_rule(row(2), 1);
    else
      rate_line_rule(row(3), 1);
  }

  // Six up and five down: the approach beside a weak stone, or the middle.
  void block_65() {
    if ((!exists(own_up) && !exists(enemy_up)) || (!exists(own_down) && !exists(enemy_down))) return;
    if (single(enemy_down) && e_down > 0.17f && e_down < 0.65f && s_up > e_down) {
      const EdgeStripRow& r = row(1);
      rate_row(r, r.cells[0].row, r.cells[0].line, 1.0f, 1, 1.0f);
    } else if ((single(enemy_down) && e_down < 0.65f) ||
               (!exists(enemy_down) && single(own_down) && s_down < 0.6f && s_down < e_up)) {
      const EdgeStripRow& r = row(2);
      int k = 2;
      if (exists(own_down)) k = bal_up > 0.9f ? 0 : (bal_up > 0.7f || s_down > 0.5f) ? 1 : 2;
      rate_row(r, r.cells[k].row, r.cells[k].line, 1.0f, 1, 1.0f);
    } else if ((!exists(own_up) && single(enemy_up) && (code_up >= 1 || (e_up < 0.6f && s_down > e_up))) ||
               (!exists(enemy_up) && single(own_up) && code_up >= 1 && e_down > 0.65f)) {
      const EdgeStripRow& r = row(3);
      rate_row(r, r.cells[0].row, r.cells[0].line, 1.0f, 1, 1.0f);
    } else if ((exists(enemy_up) && e_up < 0.65f) || (single(own_up) && s_up < 0.6f)) {
      const EdgeStripRow& r = row(4);
      int k = 0;
      if (exists(own_up)) k = bal_down > 0.9f ? 1 : (bal_down > 0.7f || s_up > 0.5f) ? 2 : 0;
      rate_row(r, r.cells[k].row, r.cells[k].line, 1.0f, 1, 1.0f);
    } else {
      const EdgeStripRow& r = row(5);
      const bool one_sign = (bal_up > 0 && bal_down > 0) || (bal_up < 0 && bal_down < 0);
      const bool down_leads = (bal_up < 0 && bal_down > 0) || (one_sign && a_down > a_up);
      const int line = bal_up > 0 && bal_down > 0 ? 4 : 3;
      rate_row(r, r.cells[down_leads ? 0 : 1].row, line, 1.0f, 1, 1.0f);
    }
  }

  // Five up and five down.
  void block_55() {
    const bool row1_off = off_board_row(1);
    const bool row19_off = off_board_row(19);
    int k = 0;
    int cell = 0;
    if (!exists(own_down) && single(enemy_down) && code_down >= 1 && row1_off) {
      k = 1;
    } else if (!exists(enemy_down) && single(own_down) && code_down >= 1 && row1_off && s_down < e_up &&
               e_up > 0.65f) {
      k = 2;
    } else if (single(enemy_down) && e_down > 0.17f && e_down < 0.6f && e_down < s_up) {
      k = 3;
    } else if (exists(enemy_down) && s_up > e_down &&
               ((e_down > 0.15f && e_down < 0.65f && !row1_off) || (e_down <= 0.17f && single(enemy_down)))) {
      k = 4;
      cell = exists(own_down) && bal_up > 0.8f ? 0 : 1;
    } else if (single(own_down) && s_down > 0.15f && s_down < 0.6f && e_up > s_down && !row1_off) {
      k = 5;
      cell = exists(own_down) && bal_up > 0.8f ? 0 : 1;
    } else if (!exists(own_up) && single(enemy_up) && code_up >= 1 && row19_off) {
      k = 6;
    } else if (!exists(enemy_up) && single(own_up) && code_up >= 1 && row19_off && s_up < e_down &&
               e_down > 0.65f) {
      k = 7;
    } else if (single(enemy_up) && e_up > 0.1f && e_up < 0.6f && e_up < s_down) {
      k = 8;
    } else if (exists(enemy_up) && e_up > 0.15f && e_up < 0.65f && !row19_off && s_down > e_up) {
      k = 9;
      cell = exists(own_up) && bal_down > 0.8f ? 0 : 1;
    } else if (single(own_up) && s_up > 0.15f && s_up < 0.6f && e_down > s_up && !row19_off) {
      k = 10;
      cell = exists(own_up) && bal_down > 0.8f ? 0 : 1;
    } else if (exists(own_down) && s_down < 0.5f && !row1_off) {
      k = 11;
      cell = bal_up > 0.8f ? 0 : 1;
    } else if (exists(own_up) && s_up < 0.5f && !row19_off) {
      k = 12;
      cell = bal_down > 0.8f ? 0 : 1;
    }
    if (k > 0) {
      const EdgeStripRow& r = row(k);
      rate_row(r, r.cells[cell].row, r.cells[cell].line, 1.0f, 1, 1.0f);
      return;
    }
    // The middle point: the framework value once into the rating, and once more on top.
    const EdgeStripRow& r = row(13);
    const float V = gap(r.p, r.q, base_of(r));
    const float R = frame(1.0f, r.n_up, r.n_down, 1, V);
    if (bal_up > 0.6f && bal_down > 0.6f)
      put(r.cells[0].row, r.cells[0].line, frame(1.0f, r.n_up, r.n_down, 2, R));
    else
      put(r.cells[1].row, r.cells[1].line, frame(1.0f, r.n_up, r.n_down, 1, R));
  }

  // The first row of blocks (5, 4) and (4, 4): the move beside a weak or
  // framed enemy stone down the edge; low is the lower bound of its safety.
  bool near_weak_down(float low) const {
    if (bal_up > 0.7f && s_up > 0.6f && bal_down > -0.3f && bal_down < 0 && exists(enemy_down) && code_down == 2)
      return true;
    if (s_up > 0.5f && edge_single(own_down) && code_down == 2 && off_board_row(2)) return true;
    if (exists(enemy_down) && e_down > low)
      return e_down < 0.5f || (e_down < 0.57f && stones(enemy_down) <= 2) ||
             (e_down < 0.65f && edge_single(enemy_down)) ||
             (e_down < 0.65f && code_down == 2) || (e_down < 0.7f && edge_single(enemy_down) && code_down == 2);
    return false;
  }
  // The second row of blocks (5, 4) and (4, 4): the up side leads; weak is
  // the safety up to which a weak enemy stone down the edge counts.
  bool up_leads(float weak) const {
    if ((a_up > a_down + 0.3f || (a_up > a_down + 0.2f && a_up > 0.7f)) && bal_up > 0.6f && bal_down < 0) return true;
    if (exists(enemy_down) && e_down <= weak) return true;
    if (bal_up > 0 && bal_down > 0 && exists(own_down))
      return single(own_down) ? bal_up > bal_down + 0.25f : bal_up > bal_down + 0.4f;
    return false;
  }
  // Rates a row at its cell with the factor capped by K, mode 1 and base V.
  void rate_capped_row(const EdgeStripRow& r) {
    rate_row(r, r.cells[0].row, r.cells[0].line, std::min(c, K), 1, 1.0f);
  }

  // Five up and four down.
  void block_54() {
    if (near_weak_down(0.15f)) {
      rate_capped_row(row(1));
    } else if (up_leads(0.15f)) {
      rate_line_rule(row(2), 2, code_down == 0);
    } else if ((bal_up <= 0 || bal_down <= 0 || s_up <= s_down) &&
               !((bal_up < 0 && bal_down < 0 && e_up > e_down) || (bal_up > 0 && bal_down < 0 && e_down > s_up))) {
      rate_line_rule(row(3), 2);
    } else {
      rate_line_rule(row(4), 2);
    }
  }

  // Four up and four down.
  void block_44() {
    if (near_weak_down(0.13f)) {
      rate_capped_row(row(1));
    } else if (up_leads(0.13f)) {
      rate_line_rule(row(2), 2, code_down == 0);
    } else if ((bal_down > 0.7f && s_down > 0.6f && bal_up > -0.3f && bal_up < 0 && exists(enemy_up) && code_up == 2) ||
               (s_down > 0.5f && edge_single(own_up) && code_up == 2 && off_board_row(18)) ||
               (exists(enemy_up) &&
                (e_up < 0.5f || (e_up < 0.57f && stones(enemy_up) <= 2) || (e_up < 0.65f && edge_single(enemy_up)) ||
                 (e_up < 0.65f && code_up == 2) || (e_up < 0.7f && edge_single(enemy_up) && code_up == 2)))) {
      rate_capped_row(row(3));
    } else if (((a_down > a_up + 0.3f || (a_down > a_up + 0.2f && a_down > 0.7f)) && bal_down > 0.6f && bal_up < 0) ||
               (bal_up > 0 && bal_down > 0 && exists(own_up) &&
                (single(own_up) ? bal_down > bal_up + 0.25f : bal_down > bal_up + 0.4f))) {
      rate_line_rule(row(4), 2, code_up == 0);
    } else {
      rate_line_rule(row(5), 2);
    }
  }

  // The cap of blocks (4, 3) rows 2 and 3 when a stone of the colour stands
  // on line 5 beside the centre row: 1 up to a common balance of 0.4.
  void cap_by_line5(bool present) {
    if (present) K = acom <= 0.4f ? 1.0f : 1.0f / (1.75f * acom + 0.3f);
  }

  // Four up and three down.
  void block_43() {
    if (bal_up >= 0 && 0 > bal_down) {
      const EdgeStripRow& r = row(1);
      const bool long_pair = bal_up > 0.8f && bal_down > -0.2f && (!exists(enemy_down) || single(enemy_down));
      const int p = long_pair ? r.p : r.p2;
      const int q = long_pair ? r.q : r.q2;
      K = 1.0f;
      const float F = std::min(c, K);
      int k = 2;
      if (a_up < a_down && a_up < 0.3f && single(own_up))
        k = 0;
      else if (long_pair)
        k = 1;
      const EdgeStripCell& cell = r.cells[k];
      const float V = gap(p, q, base_of(r));
      put(cell.row, cell.line, frame(F, cell.n_up, cell.n_down, 1, V * c));
    } else if (bal_up >= bal_down && bal_down >= 0) {
      cap_by_line5(own8(9, 5) != 0 || own8(11, 5) != 0);
      rate_line_rule(row(2), 3);
    } else if (bal_up < 0 && bal_down <= 0 && a_up >= a_down) {
      cap_by_line5(enemy8(9, 5) != 0 || enemy8(11, 5) != 0);
      const EdgeStripRow& r = row(3);
      const Line l = line_rule(true);
      const float V = gap(r.p, r.q, base_of(r));
      float R = frame(l.F, r.n_up, r.n_down, l.mode, V * l.F);
      if (exists(enemy_down) && !edge_single(enemy_down)) R *= 0.9f;
      put(r.cells[0].row, l.line, R);
    }
  }

  // Three up and three down.
  void block_33() {
    const float k_side = acom <= 0.4f ? 1.0f : 1.0f / (2.5f * acom);
    if ((bal_up > 0.6f && ((bal_down > -0.3f && bal_down < 0.15f) || single(enemy_down))) ||
        (bal_up > 0.1f && bal_down > -0.7f && code_down >= 1)) {
      K = k_side;
      rate_line_rule(row(1), 3, code_down == 0);
    } else if ((bal_down > 0.6f && ((bal_up > -0.3f && bal_up < 0.15f) || single(enemy_up))) ||
               (bal_down > 0.1f && bal_up > -0.7f && code_up >= 1)) {
      K = k_side;
      rate_line_rule(row(2), 3, code_up == 0);
    } else {
      K = acom > 0.35f ? 1.0f / (2.85f * acom) : 1.0f;
      if ((bal_up > 0 && bal_down > 0 && own8(9, 5) == 0 && own8(11, 5) == 0) ||
          (bal_up < 0 && bal_down < 0 && enemy8(9, 5) == 0 && enemy8(11, 5) == 0))
        K = t_up;
      rate_line_rule(row(3), 3);
    }
  }

  // The cap K' of the short blocks from the smaller balance A.
  static float short_cap(float A) { return 1.2f * A <= 0.333f ? 1.0f : 1.0f / (3.6f * A); }

  // Three up and two down (wide) or two and two: the point beside the centre
  // or, where both sides lean the own way, the target table.
  void block_short(bool wide) {
    const int c104 = strip_cell(10, 4);
    const int own_c = w_.own8[c104];
    const int enemy_c = w_.enemy8[c104];
    const float A = std::min(a_up, a_down);
    if (bal_up >= 0 && 0 >= bal_down) {
      const EdgeStripRow& r = row(1);
      rate_row(r, r.cells[0].row, r.cells[0].line, c, 1, 1.0f);
      return;
    }
    const bool second =
        wide ? bal_up < 0 && a_up >= a_down && (bal_down <= -0.1f || (bal_down < 0 && enemy8(8, 3) >= 1))
             : bal_up <= 0 && bal_down <= 0 && a_down <= a_up;
    if (second) {
      float k2 = t_up;
      if (!wide || enemy8(12, 4) + enemy8(10, 5) + enemy8(8, 4) > 2) k2 = short_cap(A);
      const float c2 = std::min(0.75f * c + 0.25f, k2);
      const EdgeStripRow& r = row(2);
      float V = gap(r.p, r.q, base_of(r));
      if (own_c == 0) {
        if (wide)
          V *= enemy_c < 2 ? 0.7f : 0.3f;
        else
          V = enemy_c < 2 ? 0.6f * V : 0.0f;
      }
      put(r.cells[0].row, r.cells[0].line, frame(c2, r.n_up, r.n_down, 1, V * c2));
      return;
    }
    if (bal_up >= bal_down && bal_down > 0) {
      const EdgeStripRow& r = row(3);
      float V = gap(r.p, r.q, base_of(r));
      float centre = 0.0f;
      if (enemy_c == 0)
        centre = own_c <= 1 ? (wide ? 0.28f : 0.18f) : 0.0f;
      else
        centre = own_c == 0 ? 1.0f : own_c == 1 ? (wide ? 0.4f : 0.3f) : 0.0f;
      V *= centre;
      float k2 = t_up;
      if (!wide || own8(12, 4) + own8(10, 5) + own8(8, 4) > 2) k2 = short_cap(A);
      const float c2 = std::min(0.75f * c + 0.25f, k2);
      target_table(wide, V, c2);
    }
  }

  // The target table of the short blocks, tried in order, with F = c' and mode 2.
  void target_table(bool wide, float V, float c2) {
    const int me = e_.cur_side;
    const bool own83 = w_.pan[strip_cell(8, 3)] == me;
    const auto& t = kEdgeStripTargets;
    int k = 3;
    if (single(own_down) && !off_board_row(4) && w_.force[strip_cell(6, 2)] < -0.1f &&
        w_.both8[strip_cell(6, 2)] == 0 && own83)
      k = 0;
    else if (single(own_down) && w_.both8[strip_cell(8, 3)] == 1 && w_.both4[strip_cell(8, 5)] == 0 && own83)
      k = 1;
    else if (single(own_down) && own8(8, 3) == 1 && enemy8(9, 3) == 0 && enemy8(8, 3) > 0)
      k = 2;
    const EdgeStripTarget& g = t[k];
    const float base = (wide ? g.factor_32 : g.factor_22) * V * c2;
    const int n_up = wide ? g.n_up_32 : g.n_up_22;
    const int n_down = wide ? g.n_down_32 : g.n_down_22;
    const float R = frame(c2, n_up, n_down, 2, base);
    if (k == 2) {
      // Each cell of row 8 whose neighbour one row down holds an enemy stone.
      for (int j = 0; j < g.cell_count; ++j)
        if (w_.pan[strip_cell(g.cells[j].row - 1, g.cells[j].line)] == -me) put(g.cells[j].row, g.cells[j].line, R);
    } else if (k == 3) {
      const EdgeStripTargetCell& cell = g.cells[code_up == 0 || code_down == 0 ? 0 : 1];
      put(cell.row, cell.line, R);
    } else {
      put(g.cells[0].row, g.cells[0].line, R);
    }
  }

  GoEngine& e_;
  EdgeStripWindow& w_;
  const EdgeStripRow* rows = nullptr;
  int d_up = 0, d_down = 0;
  int own_up = 0, enemy_up = 0, own_down = 0, enemy_down = 0;
  int code_up = 0, code_down = 0;
  float bal_up = 0, bal_down = 0, a_up = 0, a_down = 0;
  float s_up = 0, s_down = 0, e_up = 0, e_down = 0, t_up = 0, t_down = 0;
  float c = 0, K = 0, acom = 0;
  int T = 0;
};

}  // namespace

// Scans up the edge from the centre row.
void scan_edge_up(GoEngine& e, int centre_row, const EdgeStripWindow& w, int* d_out, int* own_group_out,
                  int* enemy_group_out, int* code_out, float* bal_out) {
  scan_edge(e, centre_row, 1, w, d_out, own_group_out, enemy_group_out, code_out, bal_out);
}

// Scans down the edge from the centre row.
void scan_edge_down(GoEngine& e, int centre_row, const EdgeStripWindow& w, int* d_out, int* own_group_out,
                    int* enemy_group_out, int* code_out, float* bal_out) {
  scan_edge(e, centre_row, -1, w, d_out, own_group_out, enemy_group_out, code_out, bal_out);
}

// Rates the point between the nearest stones up and down the edge.
void rate_local_shape(GoEngine& e, EdgeStripWindow& w, float /*weight*/) { StripRating(e, w).run(); }

}  // namespace tavik
