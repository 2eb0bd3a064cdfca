#include <cmath>

#include "legacy/legacy_count.h"

namespace tavik {
namespace {

constexpr int kFlood[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // x-1, y+1, x+1, y-1

}  // namespace

// A stone counts for its colour, or for the other colour when its chain is
// marked dead; a region that meets both colours is neutral.
void legacy_region_owner(LegacyGoDoc& d, int x, int y) {
  if (!d.work || !legacy_on_board(x, y)) return;
  LegacyWorkArea& w = *d.work;
  int& state = w.visit_map[0];
  if (state == 0) return;
  const int at = legacy_cell(x, y);
  if (w.board[at] == 0) {
    constexpr int kFold[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& s : kFold) {
      const int nx = x + s[0];
      const int ny = y + s[1];
      if (!legacy_on_board(nx, ny) || w.board[legacy_cell(nx, ny)] == 0) continue;
      const int stone = w.board[legacy_cell(nx, ny)];
      const int e = w.chain_dead[w.chain_map[legacy_cell(nx, ny)]] == 1 ? -stone : stone;
      if (state == -10) {
        state = e;
      } else if (state == -e) {
        state = 0;
      }
    }
  }
  w.visit_map[at] = 101;
  if (w.board[at] != 0) return;
  for (const auto& s : kFlood) {
    const int nx = x + s[0];
    const int ny = y + s[1];
    if (legacy_on_board(nx, ny) && w.visit_map[legacy_cell(nx, ny)] == 100) legacy_region_owner(d, nx, ny);
  }
}

// The totals follow each point's change of mark, so a second fill over an
// unchanged region counts nothing twice.
void legacy_assign_region(LegacyGoDoc& d, int x, int y) {
  if (!d.work || !legacy_on_board(x, y)) return;
  LegacyWorkArea& w = *d.work;
  const int at = legacy_cell(x, y);
  if (w.board[at] != 0 || w.region_marks[at] != 100) return;
  const int s = w.visit_map[0];
  int& m = w.owner_marks[at];
  if (s == 1) {
    if (m == -1) {
      ++w.black_total;
      --w.white_total;
    } else if (m == 0) {
      ++w.black_total;
    }
    m = 1;
  } else if (s == -1) {
    if (m == 1) {
      --w.black_total;
      ++w.white_total;
    } else if (m == 0) {
      ++w.white_total;
    }
    m = -1;
  } else if (s == 0) {
    if (m == 1) --w.black_total;
    if (m == -1) --w.white_total;
    m = 0;
  }
  w.region_marks[at] = 101;
  for (const auto& f : kFlood) {
    const int nx = x + f[0];
    const int ny = y + f[1];
    if (legacy_on_board(nx, ny) && w.region_marks[legacy_cell(nx, ny)] == 100) legacy_assign_region(d, nx, ny);
  }
}

// Black wins when its total beats white's and the komi (with the half point
// added to a komi that is not 0).
void legacy_count_result(LegacyGoDoc& d) {
  if (!d.work) return;
  const LegacyWorkArea& w = *d.work;
  d.black_score = static_cast<uint16_t>(w.black_total);
  d.white_score = static_cast<uint16_t>(w.white_total);
  d.black_prisoners = static_cast<uint16_t>(w.captured_white);
  d.white_prisoners = static_cast<uint16_t>(w.captured_black);
  for (int c = 1; c <= w.chain_count; ++c) {
    if (w.chain_size[c] < 1 || w.chain_dead[c] < 1) continue;
    uint16_t& p = w.chain_colour[c] == 1 ? d.white_prisoners : d.black_prisoners;
    p = static_cast<uint16_t>(p + w.chain_size[c]);
  }
  const double k = d.komi == 0.0 ? 0.0 : d.komi + 0.5;
  d.score_margin = std::fabs(d.black_score - d.white_score - k);
  if (d.black_score > d.white_score + k) {
    d.result = 1;
  } else if (d.black_score < d.white_score + k) {
    d.result = 2;
  } else {
    d.result = 0;
  }
}

int legacy_point_owner(const LegacyGoDoc& d, int x, int y) {
  if (!d.work || x < 1 || y < 1 || x > d.board_size || y > d.board_size) return 0;
  const int m = d.work->owner_marks[legacy_cell(x, y)];
  return m == 2 ? -d.work->board[legacy_cell(x, y)] : m;
}

}  // namespace tavik
