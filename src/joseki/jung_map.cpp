#include "joseki/jung_map.h"

#include "board/queries.h"
#include "choice/candidates.h"
#include "choice/post_process.h"
#include "joseki/drivers.h"
#include "joseki/pattern.h"

namespace tavik {

namespace {

// The largest safety among the groups of the found set, 0.0 when none.
float best_found_safety(const GoEngine& e) {
  float best = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const float s = e.mal_ptr(e.found_list[i])->saf;
    if (s > best) best = s;
  }
  return best;
}

// The signed strength of a stone of colour `sign` x c with group m, seen from c.
int stone_strength(GoEngine& e, int m, float sign) {
  const float s = e.mal_ptr(m)->saf;
  if (s >= 0.1) return static_cast<int>(sign * 100.0f * s);
  mal_side_enemy_mals_diag(e, m);
  const float best = best_found_safety(e);
  if (best > s) return static_cast<int>(-sign * 100.0f * best);
  return static_cast<int>(sign * 100.0f * s);
}

// The signed strength of an empty point: the stronger of the nearby groups of
// both sides, ties to the opponent.
int empty_strength(GoEngine& e, int c, int x, int y) {
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
  const float own = best_found_safety(e);
  e.found_count = 0;
  side_mal_jump_diag(e, -c, x, y);
  const float opp = best_found_safety(e);
  const bool has_own = own > 0.01;
  const bool has_opp = opp > 0.01;
  if (has_own && has_opp) return static_cast<int>(own > opp ? 100.0f * own : -100.0f * opp);
  if (has_own) return static_cast<int>(100.0f * own);
  if (has_opp) return static_cast<int>(-100.0f * opp);
  return 0;
}

}  // namespace

// Rewrites the signed strength plane toward cur_side for all 361 points.
void fill_strength_map(GoEngine& e) {
  const int c = e.cur_side;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const int stone = e.pan[x][y];
      if (stone == 0) e.strength_map[x][y] = empty_strength(e, c, x, y);
      else e.strength_map[x][y] = stone_strength(e, e.mal_pan[x][y], stone == c ? 1.0f : -1.0f);
    }
}

// The move value of candidate value v at move m: values of 8 and more scale
// with the move number, lower values fall into fixed bands above them.
double pattern_move_value(float v, int m) {
  const double w = v;
  // (v - 4) x f x 200 with f = 1 + m / 100 (2 past move 100), in exact arithmetic.
  if (w >= 8.0) return (w - 4.0) * (m <= 100 ? 100 + m : 200) * 2.0;
  double band = 2000.0;
  if (w > 2.6) band = 6100.0;
  else if (w > 2.0) band = 3600.0;
  else if (w > 1.9) band = 2600.0;
  return 20.0 * m + 100.0 * w + band;
}

// Writes the candidates into map by maximum, the first of equal values kept.
void merge_pattern_candidates(GoEngine& e, int n, const float values[], const int xs[], const int ys[],
                              MoveMap map) {
  for (int i = 1; i <= n; ++i) {
    const int x = xs[i];
    const int y = ys[i];
    if (x < 0 || x > 19 || y < 0 || y > 19) continue;  // never produced: every point is a board point
    const double s = pattern_move_value(values[i], e.move_number);
    if (s > map[x][y]) map[x][y] = static_cast<int>(s);
  }
}

// Puts the book moves into the wide map, takes the corner map in by quadrant,
// and gives every book move its 10000 again wherever it stands.
void merge_jung_maps(GoEngine& e, MoveMap wide_map, MoveMap corner_map, const MoveMap book_map) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (book_map[x][y] == 10000) wide_map[x][y] = 10000;
  merge_by_quadrant(e, wide_map, corner_map);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (book_map[x][y] == 10000) wide_map[x][y] = 10000;
}

// Fills the jung map: the 7x7 corner families, the wide families, the book,
// and the merge of the corner map into the wide map by quadrant.
void make_jung_map(GoEngine& e, MoveMap jung) {
  MoveMap corner_map = {};
  MoveMap wide_map = {};
  MoveMap book_map = {};
  fill_strength_map(e);
  const int c = e.cur_side;
  joseki33_7x7_drive(e, corner_map, c);
  joseki44_7x7_drive(e, corner_map, c);
  joseki43_7x7_drive(e, corner_map, c);
  joseki53_9x9_drive(e, wide_map, c);
  joseki54_9x9_drive(e, wide_map, c);
  joseki44_10x10_drive(e, wide_map, c);
  joseki43_9x9_drive(e, wide_map, c);
  fuseki_side_drive(e, wide_map, c);
  opening_book_moves(e, book_map);
  merge_jung_maps(e, wide_map, corner_map, book_map);
  copy_value_map(e, jung, wide_map);
}

}  // namespace tavik
