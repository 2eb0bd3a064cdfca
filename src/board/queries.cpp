#include "board/queries.h"

#include <cstddef>

#include "board/points.h"

namespace tavik {

namespace {

// The chain-id map and the group-id map: the point primitives are written
// once and read either.
using IdMap = IntMap GoEngine::*;
constexpr IdMap kDols = &GoEngine::dol_pan;
constexpr IdMap kMals = &GoEngine::mal_pan;

// each_neighbour with every step a constant: f(nx, ny) for the four
// neighbours in the usual query order.
template <class F>
[[gnu::always_inline]] inline void each_step(int x, int y, F f) {
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) f(x + kStepX[i], y + kStepY[i]);
}

// each_empty_neighbour with every step a constant.
template <class F>
[[gnu::always_inline]] inline void each_empty_step(const GoEngine& e, int x, int y, F f) {
  each_step(x, y, [&](int nx, int ny) __attribute__((always_inline)) {
    if (empty_point(e, nx, ny)) f(nx, ny);
  });
}

// Colour 0 matches no point: it is taken as 2.
int query_colour(int c, const char* text) {
  if (c != 0) return c;
  debug_trace(text);
  return 2;
}

// Adds an id to the found set unless it is already there (add_found_id,
// written out in the walks that add many ids).
[[gnu::always_inline]] inline void push_found(GoEngine& e, int id) {
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i)
    if (e.found_list[i] == id) return;
  if (n >= kFoundCap - 1) {
    debug_trace("found set full");
    return;
  }
  e.found_list[n + 1] = id;
  e.found_count = n + 1;
}

// Adds the id of the stone on (x,y) when it holds colour c.
template <IdMap Ids>
void add_if(GoEngine& e, int c, int x, int y) {
  if (e.pan[x][y] == c && (e.*Ids)[x][y] != 0) add_found_id(e, (e.*Ids)[x][y]);
}

// Adds to the found set the chains of colour c standing on board cells,
// passing over the chain it added last, which is in the set already.
struct FoundCells {
  GoEngine& e;
  const int* pan;
  const int* ids;
  int c;
  int last = 0;
  // The chain on one cell.
  [[gnu::always_inline]] void add(int cell) {
    if (pan[cell] != c) [[likely]]
      return;
    const int id = ids[cell];
    if (id != 0 && id != last) {
      push_found(e, id);
      last = id;
    }
  }
  // The chains on a cell and its four neighbours, in the usual order (+1, -1, +21, -21).
  [[gnu::always_inline]] void cross(int cell) {
    add(cell);
    around(cell);
  }
  // The chains on the four neighbours of a cell, in the usual order.
  [[gnu::always_inline]] void around(int cell) {
    add(cell + 1);
    add(cell - 1);
    add(cell + 21);
    add(cell - 21);
  }
};

// The ids of c on the point and its four neighbours, in the usual order
// (+1, -1, +21, -21); an id met again right after it was added is in the set.
template <IdMap Ids>
[[gnu::always_inline]] inline void cross_at(GoEngine& e, int c, int x, int y) {
  FoundCells{e, &e.pan[0][0], &(e.*Ids)[0][0], c}.cross(cell_of(x, y));
}

// side_dol_jump at every stone of chain d for colour c: the chains of c next
// to a stone, and those next to each liberty of a stone. A liberty shared by
// two stones is looked around again, and one of the last two chains found is
// not searched for again: neither can add an id, so the set is the same.
// Around a liberty the stone it was reached from is read only when it holds
// c itself, which a stone of the chain never does when c is the enemy colour
// (Enemy); the steps are spelled out in the usual order (+1, -1, +21, -21).
template <bool Enemy>
void dol_jump_cells(GoEngine& e, int d, int c) {
  c = query_colour(c, "could be error but not sure");
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  int last = 0, before = 0;  // the last two chains found: they are in the set
  auto add = [&](std::ptrdiff_t cell) __attribute__((always_inline)) {
    const int id = ids[cell];
    if (pan[cell] == c && id != last && id != before) {  // a stone is on a chain
      push_found(e, id);
      before = last;
      last = id;
    }
  };
  // The neighbour n of the stone one step away (step back leads to the stone).
  auto step = [&](std::ptrdiff_t n, int back, bool stone_holds_c) __attribute__((always_inline)) {
    if (pan[n] == c) {
      add(n);
    } else if (pan[n] == 0 && cell_on_board(n)) {
      // The liberty itself is empty, so only its neighbours can hold c.
      if (stone_holds_c || back != 1) add(n + 1);
      if (stone_holds_c || back != -1) add(n - 1);
      if (stone_holds_c || back != 21) add(n + 21);
      if (stone_holds_c || back != -21) add(n - 21);
    }
  };
  each_dol_stone(e, d, [&](int x, int y) {
    const std::ptrdiff_t cell = cell_of(x, y);  // the steps from it are taken in full width
    const bool holds_c = !Enemy && pan[cell] == c;
    step(cell + 1, -1, holds_c);
    step(cell - 1, 1, holds_c);
    step(cell + 21, -21, holds_c);
    step(cell - 21, 21, holds_c);
  });
}

// The ids of c on the point, its neighbours, and the diagonal points beside
// its empty neighbours: a neighbour holding c gives its id; an empty one the
// ids on the two points beside it that are diagonal to (x,y), (x-1) before
// (x+1) beyond a step along y and (y-1) before (y+1) beyond a step along x.
// An id met again right after it was added is in the set.
template <IdMap Ids>
void diag_at(GoEngine& e, int c, int x, int y) {
  const int* pan = &e.pan[0][0];
  FoundCells found{e, pan, &(e.*Ids)[0][0], c};
  // The neighbour n; side is the cell step across the line of the step.
  auto step = [&](int n, int side) __attribute__((always_inline)) {
    if (pan[n] == c) {
      found.add(n);
    } else if (pan[n] == 0) {
      found.add(n - side);
      found.add(n + side);
    }
  };
  const int cell = cell_of(x, y);
  found.add(cell);
  step(cell + 1, 21);
  step(cell - 1, 21);
  step(cell + 21, 1);
  step(cell - 21, 1);
}

// The ids of c on the neighbours; each empty on-board neighbour is expanded.
template <IdMap Ids, class Expand>
void jump_at(GoEngine& e, int c, int x, int y, Expand expand) {
  each_step(x, y, [&](int nx, int ny) __attribute__((always_inline)) {
    if (e.pan[nx][ny] == c) {
      add_if<Ids>(e, c, nx, ny);
    } else if (empty_point(e, nx, ny)) {
      expand(e, c, nx, ny);
    }
  });
}

// The ids of c in the 3x3 square around the point.
template <IdMap Ids>
void square_at(GoEngine& e, int c, int x, int y) {
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) add_if<Ids>(e, c, i, j);
}

// The "next to and at each liberty" scan: jump_at at every stone.
template <IdMap Ids, class Each, class Expand>
void touching_then_liberties(GoEngine& e, int c, Each each_stone, Expand expand) {
  each_stone([&](int x, int y) { jump_at<Ids>(e, c, x, y, expand); });
}

// Expansion at each liberty only.
template <class Each, class Expand>
void at_liberties(GoEngine& e, int c, Each each_stone, Expand expand) {
  each_stone([&](int x, int y) {
    each_empty_step(e, x, y, [&](int nx, int ny) { expand(e, c, nx, ny); });
  });
}

// Expansion at every stone of chain d and then at each of that stone's liberties.
template <class Expand>
void at_stones_and_liberties(GoEngine& e, int c, int d, Expand expand) {
  each_dol_stone(e, d, [&](int x, int y) {
    expand(e, c, x, y);
    each_empty_step(e, x, y, [&](int nx, int ny) { expand(e, c, nx, ny); });
  });
}

// A visitor of the stones of chain d, for the scans shared by chains and groups.
auto dol_stones_of(GoEngine& e, int d) {
  return [&e, d](auto f) { each_dol_stone(e, d, f); };
}
// A visitor of the stones of group m.
auto mal_stones_of(GoEngine& e, int m) {
  return [&e, m](auto f) { each_mal_stone(e, m, f); };
}

// The colour of chain d (0 for an id outside the table).
int own_of_dol(const GoEngine& e, int d) { return valid_dol(d) ? e.color_of_dol[d] : 0; }
// The colour of group m (0 for an id outside the table).
int own_of_mal(const GoEngine& e, int m) { return valid_mal(m) ? e.color_of_mal[m] : 0; }

// Removes an id from the found set: the last entry takes its place.
void remove_found_swap(GoEngine& e, int id) {
  for (int i = 1; i <= e.found_count; ++i) {
    if (e.found_list[i] == id) {
      e.found_list[i] = e.found_list[e.found_count];
      --e.found_count;
      return;
    }
  }
}

// Removes an id from the found set: the later entries move up one place.
void remove_found_shift(GoEngine& e, int id) {
  for (int i = 1; i <= e.found_count; ++i) {
    if (e.found_list[i] == id) {
      for (int j = i; j < e.found_count; ++j) e.found_list[j] = e.found_list[j + 1];
      --e.found_count;
      return;
    }
  }
}

// Whether the found set holds the id.
bool found_has(const GoEngine& e, int id) { return list_holds(e.found_list, e.found_count, id); }

// Whether (x,y) holds a stone of colour whose chain has at least 2 liberties.
bool safe_stone(const GoEngine& e, int x, int y, int colour) {
  return on_board(x, y) && e.pan[x][y] == colour && libs_at(e, x, y) >= 2;
}

// The safe stones of colour in the 3x3 square (clipped to the board).
int safe_in_square3(const GoEngine& e, int x, int y, int colour) {
  int n = 0;
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j) n += safe_stone(e, i, j, colour);
  return n;
}

}  // namespace

// ---- the found set and id lists ----

void add_found_id(GoEngine& e, int id) {
  if (found_has(e, id)) return;
  if (e.found_count >= kFoundCap - 1) {
    debug_trace("found set full");
    return;
  }
  e.found_list[++e.found_count] = id;
}

void add_unique_to_list(int list[], int id) {
  if (list_holds(list, list[0], id)) return;
  if (list[0] >= kFoundCap - 1) {
    debug_trace("id list full");
    return;
  }
  list[++list[0]] = id;
}

void add_cell_dol_to_list(GoEngine& e, int x, int y, int colour, int list[]) {
  if (e.pan[x][y] == colour && e.dol_pan[x][y] != 0) add_unique_to_list(list, e.dol_pan[x][y]);
}

// ---- point primitives ----

void side_dol_cross(GoEngine& e, int c, int x, int y) {
  cross_at<kDols>(e, query_colour(c, "could be error but not sure"), x, y);
}

void side_dol_cross_libs(GoEngine& e, int c, int x, int y, int n) {
  c = query_colour(c, "could be error but not sure");
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  auto add = [&](int cell) {
    if (pan[cell] != c) [[likely]]
      return;
    const int id = ids[cell];
    if (id != 0 && e.dol_face[id] == n) push_found(e, id);
  };
  const int cell = cell_of(x, y);
  add(cell);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) add(cell + kStepCell[i]);
}

void side_dol_diag(GoEngine& e, int c, int x, int y) {
  diag_at<kDols>(e, query_colour(c, "could be error but not sure"), x, y);
}

void side_dol_jump(GoEngine& e, int c, int x, int y) {
  jump_at<kDols>(e, query_colour(c, "could be error but not sure"), x, y, cross_at<kDols>);
}

void side_dol_jump_diag(GoEngine& e, int c, int x, int y) {
  jump_at<kDols>(e, query_colour(c, "could be error but not sure"), x, y, diag_at<kDols>);
}

void side_dol_jump2_diag(GoEngine& e, int c, int x, int y) {
  jump_at<kDols>(e, query_colour(c, "could be error but not sure"), x, y, side_dol_jump_diag);
}

void side_mal_cross(GoEngine& e, int c, int x, int y) {
  cross_at<kMals>(e, query_colour(c, "could be error but not sure"), x, y);
}

void side_mal_square(GoEngine& e, int c, int x, int y) {
  square_at<kMals>(e, query_colour(c, "could be error but not sure"), x, y);
}

void side_mal_diag(GoEngine& e, int c, int x, int y) {
  diag_at<kMals>(e, query_colour(c, "could be error but not sure"), x, y);
}

void side_mal_jump(GoEngine& e, int c, int x, int y) {
  jump_at<kMals>(e, query_colour(c, "could be error but not sure"), x, y, cross_at<kMals>);
}

void side_mal_jump_diag(GoEngine& e, int c, int x, int y) {
  jump_at<kMals>(e, query_colour(c, "could be error but not sure"), x, y, diag_at<kMals>);
}

void sideMal5(GoEngine& e, int c, int x, int y) {
  jump_at<kMals>(e, query_colour(c, "could be error but not sure, sideMal5"), x, y,
                 side_mal_jump_diag);
}

// ---- chain wrappers ----

void dol_side_enemy_cross(GoEngine& e, int d) {
  // side_dol_cross at every stone, read as cells; a chain met again right
  // after it was added is in the set. The stone itself holds the chain's
  // own colour, never c.
  const int c = query_colour(-own_of_dol(e, d), "could be error but not sure");
  FoundCells found{e, &e.pan[0][0], &e.dol_pan[0][0], c};
  each_dol_stone(e, d, [&](int x, int y) { found.around(cell_of(x, y)); });
}

int count_dol_side_enemy_cross(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  return e.found_count;
}

void dol_side_enemy_diag(GoEngine& e, int d) {
  const int c = -own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) { side_dol_diag(e, c, x, y); });
}

void dol_side_enemy_jump(GoEngine& e, int d) { dol_jump_cells<true>(e, d, -own_of_dol(e, d)); }

void dol_side_enemy_jump_diag(GoEngine& e, int d) {
  e.found_count = 0;
  const int c = -own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) { side_dol_jump_diag(e, c, x, y); });
}

void dol_side_enemy_libs(GoEngine& e, int d, int n) {
  e.found_count = 0;
  const int c = -own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) {
    each_step(x, y, [&](int nx, int ny) {
      if (e.pan[nx][ny] == c) {
        if (libs_at(e, nx, ny) == n) add_if<kDols>(e, c, nx, ny);
      } else if (empty_point(e, nx, ny)) {
        side_dol_cross_libs(e, c, nx, ny, n);
      }
    });
  });
}

void dol_side_enemy_far(GoEngine& e, int d) {
  const int c = -own_of_dol(e, d);
  // A point beyond an empty neighbour: expanded when empty, else added when it holds c.
  auto beyond = [&](int px, int py) {
    if (on_board(px, py) && e.pan[px][py] == 0) {
      side_dol_cross(e, c, px, py);
    } else {
      add_if<kDols>(e, c, px, py);
    }
  };
  each_dol_stone(e, d, [&](int x, int y) {
    for (int i = 0; i < 4; ++i) {
      const int dx = kStepX[i], dy = kStepY[i];
      const int px = x + dx, py = y + dy;
      if (e.pan[px][py] == c) {
        add_if<kDols>(e, c, px, py);
        continue;
      }
      if (e.pan[px][py] != 0 || !on_board(px, py)) continue;
      const int sx = x + 2 * dx, sy = y + 2 * dy;
      if (on_board(sx, sy)) beyond(sx, sy);
      if (dx == 0) {
        beyond(x + 1, py);
        beyond(x - 1, py);
      } else {
        beyond(px, y + 1);
        beyond(px, y - 1);
      }
    }
  });
}

void dol_side_own_jump(GoEngine& e, int d) { dol_jump_cells<false>(e, d, own_of_dol(e, d)); }

void dol_side_own_jump_diag(GoEngine& e, int d) {
  const int c = own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) { side_dol_jump_diag(e, c, x, y); });
}

void dol_side_own_jump_others(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_own_jump(e, d);
  remove_found_swap(e, d);
}

void dol_side_shared_face(GoEngine& e, int d) {
  e.found_count = 0;
  at_liberties(e, own_of_dol(e, d), dol_stones_of(e, d), side_dol_cross);
  remove_found_swap(e, d);
}

void dol_side_shared_face_self(GoEngine& e, int d) {
  at_liberties(e, own_of_dol(e, d), dol_stones_of(e, d), side_dol_cross);
  add_found_id(e, d);
}

void dol_side_shared_enemy(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_jump(e, d);
  int enemies[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) enemies[i] = e.found_list[i];
  e.found_count = 0;
  for (int i = 1; i <= n; ++i) dol_side_enemy_jump(e, enemies[i]);
  remove_found_shift(e, d);
}

void dol_side_enemy_mals_cross_add(GoEngine& e, int d) {
  touching_then_liberties<kMals>(e, -own_of_dol(e, d), dol_stones_of(e, d), side_mal_cross);
}

void dol_side_enemy_mals_cross(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_mals_cross_add(e, d);
}

void dol_side_enemy_mals_square_add(GoEngine& e, int d) {
  touching_then_liberties<kMals>(e, -own_of_dol(e, d), dol_stones_of(e, d), side_mal_square);
}

void dol_side_enemy_mals_square(GoEngine& e, int d) {
  e.found_count = 0;
  dol_side_enemy_mals_square_add(e, d);
}

void dol_side_enemy_mals_jump(GoEngine& e, int d) {
  e.found_count = 0;
  touching_then_liberties<kMals>(e, -own_of_dol(e, d), dol_stones_of(e, d), side_mal_jump);
}

void dol_side_enemy_mals_jump_diag(GoEngine& e, int d) {
  e.found_count = 0;
  touching_then_liberties<kMals>(e, -own_of_dol(e, d), dol_stones_of(e, d), side_mal_jump_diag);
}

void dol_side_own_mals_jump(GoEngine& e, int d) {
  const int c = own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) { side_mal_jump(e, c, x, y); });
}

void dol_side_own_mals_jump_diag(GoEngine& e, int d) {
  const int c = own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) { side_mal_jump_diag(e, c, x, y); });
}

void dol_area_own_mals_square(GoEngine& e, int d) {
  at_stones_and_liberties(e, own_of_dol(e, d), d, side_mal_square);
}

void dol_area_own_mals_jump_diag(GoEngine& e, int d) {
  at_stones_and_liberties(e, own_of_dol(e, d), d, side_mal_jump_diag);
}

// ---- group wrappers ----

void mal_side_enemy_mals_diag_add(GoEngine& e, int m) {
  touching_then_liberties<kMals>(e, -own_of_mal(e, m), mal_stones_of(e, m), side_mal_diag);
}

void mal_side_enemy_mals_diag(GoEngine& e, int m) {
  e.found_count = 0;
  mal_side_enemy_mals_diag_add(e, m);
}

void mal_side_enemy_mals_jump(GoEngine& e, int m) {
  e.found_count = 0;
  const int c = -own_of_mal(e, m);
  each_mal_stone(e, m, [&](int x, int y) { side_mal_jump(e, c, x, y); });
}

void mal_side_enemy_mals_jump2(GoEngine& e, int m) {
  const int own = own_of_mal(e, m);
  const int c = -own;
  each_mal_stone(e, m, [&](int x, int y) {
    for (int i = 0; i < 4; ++i) {
      const int dx = kStepX[i], dy = kStepY[i];
      const int ax = x + dx, ay = y + dy;          // the first point of the pair
      const int bx = x + 2 * dx, by = y + 2 * dy;  // the point beyond it
      if (e.pan[ax][ay] == c) {
        add_if<kMals>(e, c, ax, ay);
        continue;
      }
      if (!on_board(bx, by) || e.pan[ax][ay] != 0 || e.pan[bx][by] != 0) continue;
      const int px = dx == 0 ? 1 : 0, py = dx == 0 ? 0 : 1;  // across the line
      const bool plus_closed = e.pan[ax + px][ay + py] == own || e.pan[bx + px][by + py] == own;
      const bool minus_closed = e.pan[ax - px][ay - py] == own || e.pan[bx - px][by - py] == own;
      if (!(plus_closed && minus_closed)) side_mal_diag(e, c, bx, by);
    }
  });
}

void mal_side_own_mals_diag(GoEngine& e, int m) {
  e.found_count = 0;
  touching_then_liberties<kMals>(e, own_of_mal(e, m), mal_stones_of(e, m), side_mal_diag);
}

void mal_side_own_mals_diag_add(GoEngine& e, int m) {
  at_liberties(e, own_of_mal(e, m), mal_stones_of(e, m), side_mal_diag);
}

void mal_side_own_mals_jump(GoEngine& e, int m) {
  at_liberties(e, own_of_mal(e, m), mal_stones_of(e, m), side_mal_jump);
}

void mal_side_enemy_dols_cross(GoEngine& e, int m) {
  e.found_count = 0;
  touching_then_liberties<kDols>(e, -own_of_mal(e, m), mal_stones_of(e, m), side_dol_cross);
}

void mal_side_enemy_dols_diag(GoEngine& e, int m) {
  e.found_count = 0;
  touching_then_liberties<kDols>(e, -own_of_mal(e, m), mal_stones_of(e, m), side_dol_diag);
}

void mal_side_enemy_dols_for_mal(GoEngine& e, int m) {
  mal_side_enemy_dols_diag(e, m);
  if (!valid_mal(m) || e.mal_ptr(m)->life_code == 3 || m > e.real_malnumber) return;
  int kept = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (e.dol_read_mal[d] == m || e.dol_read_mal[d] == 0) e.found_list[++kept] = d;
  }
  e.found_count = kept;
}

void mal_side_enemy_dols_jump_diag(GoEngine& e, int m) {
  e.found_count = 0;
  touching_then_liberties<kDols>(e, -own_of_mal(e, m), mal_stones_of(e, m), side_dol_jump_diag);
}

void mal_side_own_dols_jump_diag(GoEngine& e, int m) {
  e.found_count = 0;
  at_liberties(e, own_of_mal(e, m), mal_stones_of(e, m), side_dol_jump_diag);
}

namespace {
// Resets; the ids of the stones on the points where the group's zone holds mark.
template <IdMap Ids>
void zone_ids(GoEngine& e, int m, int mark) {
  e.found_count = 0;
  if (!valid_mal(m)) return;
  const MalRecord* r = e.mal_ptr(m);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (r->zone[x][y] == mark && e.pan[x][y] != 0 && (e.*Ids)[x][y] != 0)
        add_found_id(e, (e.*Ids)[x][y]);
}
}  // namespace

void mal_grid_mals(GoEngine& e, int m) { zone_ids<kMals>(e, m, 3); }

void mal_grid_enemy_dols(GoEngine& e, int m) { zone_ids<kDols>(e, m, -1); }

// ---- counters ----

int count_safe_neighbours(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  int n = 0;
  each_step(x, y, [&](int nx, int ny) { n += safe_stone(e, nx, ny, colour); });
  return n;
}

int count_safe_cross(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  int n = 0;
  // A stone of colour on a playing point whose chain has at least 2 liberties.
  auto count = [&](int cell) {
    if (pan[cell] != colour) [[likely]]
      return;
    if (cell_on_board(cell) && e.dol_face[ids[cell]] >= 2) ++n;
  };
  const int cell = cell_of(x, y);
  count(cell);
#pragma GCC unroll 4
  for (int i = 0; i < 4; ++i) count(cell + kStepCell[i]);
  return n;
}

int count_colour_cross(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  int n = e.pan[x][y] == colour;
  each_step(x, y, [&](int nx, int ny) { n += on_board(nx, ny) && e.pan[nx][ny] == colour; });
  return n;
}

int count_safe_square3(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  return safe_in_square3(e, x, y, colour);
}

int count_safe_square3_plus(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  return safe_in_square3(e, x, y, colour) + safe_stone(e, x - 2, y, colour) +
         safe_stone(e, x + 2, y, colour) + safe_stone(e, x, y - 2, colour) +
         safe_stone(e, x, y + 2, colour);
}

int count_safe_square5(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 0;
  int n = safe_in_square3(e, x, y, colour);
  for (int k = -1; k <= 1; ++k) {
    n += safe_stone(e, x - 2, y + k, colour) + safe_stone(e, x + 2, y + k, colour);
    n += safe_stone(e, x + k, y - 2, colour) + safe_stone(e, x + k, y + 2, colour);
  }
  return n;
}

int count_safe_square3_any(GoEngine& e, int x, int y) {
  if (!on_board(x, y)) return 0;
  return safe_in_square3(e, x, y, 1) + safe_in_square3(e, x, y, -1);
}

// ---- lists and single-purpose queries ----

void point_neighbour_dols(GoEngine& e, int x, int y, int colour, int list[]) {
  list[0] = 0;
  for (int i = 0; i < 4; ++i) add_cell_dol_to_list(e, x + kSlotX[i], y + kSlotY[i], colour, list);
}

void point_neighbour_dols_add(GoEngine& e, int colour, int x, int y, int list[]) {
  each_step(x, y, [&](int nx, int ny) { add_cell_dol_to_list(e, nx, ny, colour, list); });
}

void dol_enemy_dols_to_list(GoEngine& e, int d, int list[]) {
  const int c = -own_of_dol(e, d);
  each_dol_stone(e, d, [&](int x, int y) {
    each_step(x, y, [&](int nx, int ny) {
      if (e.pan[nx][ny] == c) {
        add_cell_dol_to_list(e, nx, ny, c, list);
      } else if (empty_point(e, nx, ny)) {
        point_neighbour_dols_add(e, c, nx, ny, list);
      }
    });
  });
}

namespace {
// Copies the found set into a caller's list, count first.
void found_to_list(const GoEngine& e, int list[]) {
  list[0] = 0;
  for (int i = 1; i <= e.found_count && i < kFoundCap; ++i) list[++list[0]] = e.found_list[i];
}
}  // namespace

void dol_list_side_enemy_jump(GoEngine& e, int out[], const int in[]) {
  e.found_count = 0;
  for (int i = 1; i <= in[0]; ++i) add_found_id(e, in[i]);
  for (int i = 1; i <= in[0]; ++i) dol_side_enemy_jump(e, in[i]);
  found_to_list(e, out);
}

void point_dols_square5_mal(GoEngine& e, int x, int y, int m, int list[]) {
  e.found_count = 0;
  for (int i = x - 2; i <= x + 2; ++i)
    for (int j = y - 2; j <= y + 2; ++j)
      if (on_board(i, j) && e.pan[i][j] != 0) add_if<kDols>(e, e.pan[i][j], i, j);
  if (valid_mal(m)) {
    const MalRecord* r = e.mal_ptr(m);
    const int n = e.mal_dol_count[m] < kMalDolCap ? e.mal_dol_count[m] : kMalDolCap - 1;
    for (int k = 1; k <= n; ++k) {
      const int d = r->mal_dols[k];
      if (valid_dol(d) && e.dol_stones[d] > 0) add_found_id(e, d);
    }
  }
  found_to_list(e, list);
}

void point_dols_square5(GoEngine& e, int x, int y, int list[]) {
  list[0] = 0;
  for (int i = x - 2; i <= x + 2; ++i)
    for (int j = y - 2; j <= y + 2; ++j)
      if (on_board(i, j) && e.pan[i][j] != 0) add_cell_dol_to_list(e, i, j, e.pan[i][j], list);
}

void point_mals_square3(GoEngine& e, int x, int y, int c) {
  e.found_count = 0;
  c = query_colour(c, "could be error but not sure");
  for (int i = x - 1; i <= x + 1; ++i)
    for (int j = y - 1; j <= y + 1; ++j)
      if (on_board(i, j)) add_if<kMals>(e, c, i, j);
}

void point_mals_diag(GoEngine& e, int x, int y, int c) {
  e.found_count = 0;
  side_mal_jump_diag(e, c, x, y);
}

void point_mals_cross(GoEngine& e, int x, int y, int c) {
  e.found_count = 0;
  side_mal_jump(e, c, x, y);
}

void point_mals_square5_to_list(GoEngine& e, int x, int y, int list[], int c) {
  for (int i = x - 2; i <= x + 2; ++i)
    for (int j = y - 2; j <= y + 2; ++j)
      if (on_board(i, j) && e.pan[i][j] == c && c != 0 && e.mal_pan[i][j] != 0)
        add_unique_to_list(list, e.mal_pan[i][j]);
}

namespace {
// The chain on (x,y) when it is of colour c, other than d, with at least
// min_libs liberties and a group safer than 0.12; else 0.
int usable_neighbour(const GoEngine& e, int x, int y, int c, int d, int min_libs) {
  if (e.pan[x][y] != c || c == 0) return 0;
  const int n = e.dol_pan[x][y];
  if (n == 0 || n == d || e.dol_face[n] < min_libs) return 0;
  return dol_group_saf(e, n) > 0.12f ? n : 0;
}
}  // namespace

int weak_adjacent_dol(GoEngine& e, int x, int y, int d) {
  if (!on_board(x, y)) return 0;
  const int c = own_of_dol(e, d);
  for (int i = 0; i < 4; ++i) {
    const int n = usable_neighbour(e, x + kJoinX[i], y + kJoinY[i], c, d, 2);
    if (n != 0 && e.dol_face[n] == 2) return n;
  }
  return 0;
}

int weakest_adjacent_dol(GoEngine& e, int x, int y, int d) {
  if (!on_board(x, y)) return 0;
  const int c = own_of_dol(e, d);
  int best = 0;
  for (int i = 0; i < 4; ++i) {
    const int n = usable_neighbour(e, x + kJoinX[i], y + kJoinY[i], c, d, 2);
    if (n != 0 && (best == 0 || e.dol_face[n] < e.dol_face[best])) best = n;
  }
  return best;
}

bool mal_on_mal_grid(GoEngine& e, int a, int b) {
  if (!valid_mal(b)) return false;
  const MalRecord* rb = e.mal_ptr(b);
  bool on = false;
  each_mal_stone(e, a, [&](int x, int y) { on = on || rb->zone[x][y] == 3; });
  return on;
}

float stage_damp_value(GoEngine& e, float v) {
  const float stage = e.move_number < 201 ? e.move_number * 0.005f : 1.0f;
  const float f = stage * 0.6f + 0.4f;
  return v <= 1200.0f ? f * v : f * 1200.0f + (v - 1200.0f);
}

namespace {
// The largest group safety of the chains in the found set (1.0 when it is empty).
float found_max_saf(const GoEngine& e) {
  if (e.found_count == 0) return 1.0f;
  float s = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const float v = dol_group_saf(e, e.found_list[i]);
    if (v > s) s = v;
  }
  return s;
}
// The smallest group safety of the chains in the found set (0.0 when it is empty).
float found_min_saf(const GoEngine& e) {
  if (e.found_count == 0) return 0.0f;
  float s = 1.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const float v = dol_group_saf(e, e.found_list[i]);
    if (v < s) s = v;
  }
  return s;
}
}  // namespace

float dead_area_factor(GoEngine& e, int x, int y) {
  const int c = e.cur_side;
  e.found_count = 0;
  side_dol_jump_diag(e, c, x, y);
  const int qc = query_colour(c, "could be error but not sure");
  add_if<kDols>(e, qc, x - 1, y - 1);
  add_if<kDols>(e, qc, x + 1, y - 1);
  add_if<kDols>(e, qc, x - 1, y + 1);
  add_if<kDols>(e, qc, x + 1, y + 1);
  const float s = found_max_saf(e);
  if (s < 0.04f) return (s + 0.01f) * 20.0f;
  const float m = found_min_saf(e);
  if (m <= 0.92f) return 1.0f;
  e.found_count = 0;
  side_dol_jump_diag(e, -c, x, y);
  const float en = found_max_saf(e);
  if (en >= 0.04f) return 1.0f;
  const float v = en + 0.5f - 0.5f * m;
  return v < 0.04f ? (v + 0.01f) * 20.0f : 1.0f;
}

void max_near_dol_value(GoEngine& e, int d, const int list[], float table[]) {
  if (!valid_dol(d) || e.dol_stones[d] <= 0) {
    debug_trace("error in max_near_dol_value %d", d);
    return;
  }
  // Chains opened by trial stones count 0.
  auto value = [&](int c) { return c > e.real_dolnumber ? 0.0f : table[c]; };
  // The largest value of the chains ids[1..n], from v up.
  auto largest = [&](float v, const int ids[], int n) {
    for (int i = 1; i <= n; ++i) v = value(ids[i]) > v ? value(ids[i]) : v;
    return v;
  };
  const DolRecord* r = e.dol_ptr(d);
  const int c = own_of_dol(e, d);
  e.found_count = 0;
  if (list[0] > 0) {
    const int last = e.dol_stones[d];
    side_dol_jump_diag(e, c, r->stone_x[last], r->stone_y[last]);
    table[d] = largest(largest(0.0f, e.found_list, e.found_count), list, list[0]);
    return;
  }
  side_dol_jump_diag(e, c, r->stone_x[1], r->stone_y[1]);
  if (e.found_count == 0 || (e.found_count == 1 && e.found_list[1] > e.real_dolnumber)) {
    table[d] = 1.0f;
    return;
  }
  table[d] = largest(0.0f, e.found_list, e.found_count);
}

bool own_dol_near(GoEngine& e, int a, int b) {
  if (a == b) return true;
  e.found_count = 0;
  dol_side_own_jump(e, a);
  return found_has(e, b);
}

int best_supporting_mal(GoEngine& e, int m) {
  if (!valid_mal(m)) return 0;
  const MalRecord* rm = e.mal_ptr(m);
  const int top = e.malnumber < kMalCap ? e.malnumber : kMalCap - 1;
  int best = 0;
  float best_value = 0.0f;
  for (int g = 1; g <= top; ++g) {
    if (g == m || e.mal_stones[g] <= 0) continue;
    const float link = rm->mal_link[g];
    const float saf = e.mal_ptr(g)->saf;
    if (link <= 0.45f || saf <= rm->saf - 0.05f) continue;
    const float v = (saf - rm->saf) * link;
    if (best == 0 || v > best_value) {
      best = g;
      best_value = v;
    }
  }
  return best;
}

void dol_enemy_ring(GoEngine& e, int d) {
  e.found_count = 0;
  if (!valid_dol(d) || e.dol_stones[d] <= 0) return;
  const int c = -own_of_dol(e, d);
  const DolRecord* r = e.dol_ptr(d);
  square_at<kDols>(e, c, r->stone_x[1], r->stone_y[1]);
  each_dol_stone(e, d, [&](int x, int y) {
    for (int k = -1; k <= 1; ++k) {
      if (x >= 3) add_if<kDols>(e, c, x - 2, y + k);
      if (x <= 17) add_if<kDols>(e, c, x + 2, y + k);
      if (y >= 3) add_if<kDols>(e, c, x + k, y - 2);
      if (y <= 17) add_if<kDols>(e, c, x + k, y + 2);
    }
  });
}

}  // namespace tavik
