#include "board/liberty.h"

#include "board/points.h"
#include "board/queries.h"

namespace tavik {

namespace {

// A walk meets each empty playing point once, so the points it lists never
// fill the face list.
static_assert(kPointListCap - 1 >= 19 * 19);

// Appends (x,y), met by a walk, to the face list entries 1..counter.
inline void append_face_entry(GoEngine& e, int x, int y, int& counter) {
  FaceList& l = e.point_list;
  ++counter;
  l.x[counter] = x;
  l.y[counter] = y;
}

// Sets the liberty marks (GoEngine::liberty_mark) from the start: the
// playing points unmarked, the other cells marked for good. A cleared engine
// starts here.
[[gnu::noinline, gnu::cold]] void reset_liberty_marks(GoEngine& e) {
  for (int cell = 0; cell < 21 * 21; ++cell) e.liberty_mark[cell] = cell_on_board(cell) ? 0 : UINT32_MAX;
  e.liberty_round = 0;
}

// Begins a walk with the liberty marks and gives its round: the marks of
// earlier rounds are all below it. Rounds run from 1 up to one below the
// largest mark, then the marks start again.
inline std::uint32_t new_liberty_round(GoEngine& e) {
  if (e.liberty_round - 1u >= UINT32_MAX - 2u) [[unlikely]]
    reset_liberty_marks(e);
  return ++e.liberty_round;
}

// One walk that meets each empty playing point once at most, told by the
// liberty marks of the engine. A later walk begins a new round, so a walk
// holds only while no other walk begins.
class LibertyWalk {
 public:
  explicit LibertyWalk(GoEngine& e) : round_(new_liberty_round(e)), mark_(e.liberty_mark), pan_(&e.pan[0][0]) {}
  // Whether the cell (of the padded board) is an empty playing point new to
  // the walk; the walk has met it afterwards.
  [[gnu::always_inline]] bool take(int cell) {
    if (pan_[cell] != 0 || mark_[cell] >= round_) return false;
    mark_[cell] = round_;
    return true;
  }
  // Calls f(cell, x, y) for each empty neighbour of the stone at (x,y) (a
  // playing point) that is new to the walk, in the usual query order.
  template <class F>
  [[gnu::always_inline]] void beside(int x, int y, F f) {
    const int cell = cell_of(x, y);
    if (take(cell + 1)) f(cell + 1, x, y + 1);
    if (take(cell - 1)) f(cell - 1, x, y - 1);
    if (take(cell + 21)) f(cell + 21, x + 1, y);
    if (take(cell - 21)) f(cell - 21, x - 1, y);
  }
  // beside at every stone of chain d in joining order.
  template <class F>
  [[gnu::always_inline]] void dol(const GoEngine& e, int d, F f) {
    each_dol_stone(e, d, [&](int x, int y) __attribute__((always_inline)) { beside(x, y, f); });
  }

 private:
  std::uint32_t round_;
  std::uint32_t* mark_;
  const int* pan_;
};

// Calls f(cell, lx, ly) once for each liberty of chain d not in seen (which takes it).
template <class F>
inline void each_new_dol_liberty(const GoEngine& e, int d, PointBits& seen, F f) {
  each_dol_stone(e, d, [&](int x, int y) { each_new_empty_cell_beside(e, x, y, seen, f); });
}

// Adds (x,y) to the face list when it is an empty playing point.
void add_if_empty(GoEngine& e, int x, int y) {
  if (empty_point(e, x, y)) add_face_point(e, x, y);
}

// A caller's point list (count in xs[0]) without repeats.
bool list_has(const int xs[], const int ys[], int x, int y) {
  for (int i = 1; i <= xs[0]; ++i)
    if (xs[i] == x && ys[i] == y) return true;
  return false;
}

// The chains around a point that a stone there captures or joins.
struct CrossChains {
  int lifted[5];  // the enemy chains in atari, 1-based
  int nl = 0;
  int joined[6];  // the own chains, 1-based
  int nj = 0;
};

// Reads the point on cell and its neighbours, in the order of kStepCell, for
// a stone of colour there: the enemy chains in atari into r.lifted, as
// side_dol_cross_libs finds them, and with Own the own chains into r.joined,
// as side_dol_cross finds them. Colour 0 is taken as 2: nothing matches.
template <bool Own>
[[gnu::always_inline]] inline void read_cross(const GoEngine& e, int colour, int cell, CrossChains& r) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int own = colour != 0 ? colour : 2;
  const int enemy = colour != 0 ? -colour : 2;
  auto side = [&](int c) __attribute__((always_inline)) {
    const int v = pan[c];
    const int id = ids[c];
    if (id == 0) return;
    if (Own && v == own) {
      if (!list_holds(r.joined, r.nj, id)) r.joined[++r.nj] = id;
    } else if (v == enemy && e.dol_face[id] == 1 && !list_holds(r.lifted, r.nl, id)) {
      r.lifted[++r.nl] = id;  // four neighbours at most
    }
  };
  side(cell);
  side(cell + 1);
  side(cell - 1);
  side(cell + 21);
  side(cell - 21);
}

// Reads the chains around (x,y) for a stone of colour there and lifts the
// captured ones off the board (board cells only); the found set holds the
// captured chains, as side_dol_cross_libs leaves it. Lifting takes enemy
// stones only, so the own chains read are those around the point after it.
template <bool Own>
[[gnu::always_inline]] inline void lift_captures(GoEngine& e, int colour, int x, int y, CrossChains& r) {
  read_cross<Own>(e, colour, cell_of(x, y), r);
  for (int i = 1; i <= r.nl; ++i) {
    e.found_list[i] = r.lifted[i];
    each_dol_stone(e, r.lifted[i], [&](int sx, int sy) { e.pan[sx][sy] = 0; });
  }
  e.found_count = r.nl;
}

// Puts the lifted chains back on the board.
void put_back(GoEngine& e, const int lifted[5], int n) {
  for (int i = 1; i <= n; ++i) {
    const int c = e.color_of_dol[lifted[i]];
    each_dol_stone(e, lifted[i], [&](int sx, int sy) { e.pan[sx][sy] = c; });
  }
}

// Adds the empty neighbour of (x,y) in step direction i, followed by the
// empty points beside it that are diagonal to (x,y).
void add_step_and_beside(GoEngine& e, int x, int y, int i) {
  const int dx = kStepX[i], dy = kStepY[i];
  const int nx = x + dx, ny = y + dy;
  if (!empty_point(e, nx, ny)) return;
  add_face_point(e, nx, ny);
  if (dx == 0) {
    add_if_empty(e, x - 1, ny);
    add_if_empty(e, x + 1, ny);
  } else {
    add_if_empty(e, nx, y - 1);
    add_if_empty(e, nx, y + 1);
  }
}

// The extension areas of the empty neighbours of (x,y): above or below it
// along y, left or right of it along x.
void add_point_face_areas(GoEngine& e, int x, int y) {
  each_empty_neighbour(e, x, y, [&](int nx, int ny) {
    if (nx == x) {
      add_face_area_y(e, nx, ny);
    } else {
      add_face_area_x(e, nx, ny);
    }
  });
}

}  // namespace

// ---- liberties of a chain ----

void add_face_point(GoEngine& e, int x, int y) { add_face_point_fast(e, x, y, e.point_list.count); }

void add_point_unique(int xs[], int ys[], int x, int y) {
  if (list_has(xs, ys, x, y)) return;
  if (xs[0] >= kPointListCap - 1) {
    debug_trace("point list full");
    return;
  }
  ++xs[0];
  xs[xs[0]] = x;
  ys[xs[0]] = y;
}

void add_face_point_fast(GoEngine& e, int x, int y, int& counter) {
  FaceList& l = e.point_list;
  for (int i = 1; i <= counter; ++i)
    if (l.x[i] == x && l.y[i] == y) return;
  if (counter >= kPointListCap - 1) {
    debug_trace("face list full");
    return;
  }
  ++counter;
  l.x[counter] = x;
  l.y[counter] = y;
}

void collect_dol_faces(GoEngine& e, int d) {
  each_dol_liberty(e, d, [&](int x, int y) { add_face_point(e, x, y); });
}

int count_face(GoEngine& e, int d) {
  int n = 0;
  FaceList& l = e.point_list;
  LibertyWalk(e).dol(e, d, [&](int, int x, int y) {
    ++n;
    l.x[n] = x;
    l.y[n] = y;
  });
  l.count = n;
  return n;
}

void collect_dol_faces_into(GoEngine& e, int d, int xs[], int ys[]) {
  each_dol_liberty(e, d, [&](int x, int y) { add_point_unique(xs, ys, x, y); });
}

int make_face1(GoEngine& e, int colour, int x, int y) {
  if (!on_board(x, y)) {
    debug_trace("error in make_face1: off the board (x=%d, y=%d)", x, y);
    return 2;
  }
  if (e.pan[x][y] != 0) {
    debug_trace("error in make_face1: occupied (x=%d, y=%d)", x, y);
    return 3;
  }
  e.pan[x][y] = colour;
  CrossChains around;
  lift_captures<true>(e, colour, x, y, around);
  // The found set becomes the own chains, as side_dol_cross leaves it.
  for (int i = 1; i <= around.nj; ++i) e.found_list[i] = around.joined[i];
  e.found_count = around.nj;
  LibertyWalk walk(e);
  int n = 0;
  if (around.nl == 0 && around.nj >= 1) {
    // Nothing is captured, so the largest chain joined keeps its liberties,
    // (x,y) among them: its count less that point, and the points the walk
    // meets that are not its liberties. No chain is on (x,y) itself, so a
    // point is the chain's liberty when a neighbour is on the chain.
    int big = around.joined[1];
    for (int i = 2; i <= around.nj; ++i)
      if (e.dol_stones[around.joined[i]] > e.dol_stones[big]) big = around.joined[i];
    n = e.dol_face[big] - 1;
    const int* ids = &e.dol_pan[0][0];
    auto count_off_big = [&](int q, int, int) {
      n += ids[q + 1] != big && ids[q - 1] != big && ids[q + 21] != big && ids[q - 21] != big;
    };
    walk.beside(x, y, count_off_big);
    for (int i = 1; i <= around.nj; ++i)
      if (around.joined[i] != big) walk.dol(e, around.joined[i], count_off_big);
    e.pan[x][y] = 0;
    return n;
  }
  // The walk meets each point once, so n stays below the board's size.
  auto count_new = [&](int, int, int) { ++n; };
  walk.beside(x, y, count_new);
  for (int i = 1; i <= around.nj; ++i) walk.dol(e, around.joined[i], count_new);
  put_back(e, around.lifted, around.nl);
  e.pan[x][y] = 0;
  return n;
}

// The four steps from a cell, offset by 21, as bits of a word.
constexpr std::uint64_t kStepBits = std::uint64_t{1} | std::uint64_t{1} << 20 | std::uint64_t{1} << 22 |
                                    std::uint64_t{1} << 42;

namespace {

// make_face1_beside; without Checked, (x,y) is known to be one of the
// chain's liberties in libs.
template <bool Checked>
[[gnu::always_inline]] inline int beside_count(GoEngine& e, int colour, int x, int y, const ChainLiberties& libs) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  // Only a stone of the chain's colour on one of its liberties, with no
  // capture at hand, is read from the set; make_face1 answers the rest. A
  // liberty in the set is an empty point of this same board.
  if (colour != libs.colour || (Checked && (!on_board(x, y) || !libs.cells.has_cell(cell))))
    return make_face1(e, colour, x, y);
  // The found set becomes the own chains next to the point, as side_dol_cross
  // leaves it; the empty neighbours that are no liberty of the chain are new.
  int* found = e.found_list;
  int nf = 0;
  bool beside_chain = false, beside_others = false;
  int fresh = 0;
  // One neighbour, in the usual order; false at an enemy chain in atari.
  auto side = [&](int n) __attribute__((always_inline)) {
    const int v = pan[n];
    if (v == colour) {
      const int id = ids[n];  // a stone on the board is on a chain
      if (!list_holds(found, nf, id)) found[++nf] = id;  // four at most: the set never fills
      if (id == libs.dol) {
        beside_chain = true;
      } else {
        beside_others = true;
      }
    } else if (v == 0) {
      if (!libs.cells.has_cell(n)) ++fresh;
    } else if (v == -colour && e.dol_face[ids[n]] == 1) {
      return false;
    }
    return true;
  };
  const bool no_capture = side(cell + 1) && side(cell - 1) && side(cell + 21) && side(cell - 21);
  e.found_count = nf;
  // A liberty of the chain is beside it: without Checked, only a capture,
  // which stops the scan short of it, leaves beside_chain unset.
  if (!no_capture || (Checked && !beside_chain)) return make_face1(e, colour, x, y);
  // The chain's liberties but (x,y) itself, and the new ones beside the stone.
  // Every point counted is a different empty point, so the count stays
  // below the board's size, as make_face1's does.
  int n = libs.count - 1 + fresh;
  if (beside_others && nf == 2 && (found[1] == libs.dol || found[2] == libs.dol)) {
    // One other chain. When it is one stone, or two side by side, no point
    // neighbours it twice, so each empty neighbour that is no liberty of the
    // chain and not one step from (x,y) is new, without a set of those met.
    const int other = found[1] ^ found[2] ^ libs.dol;
    if (valid_dol(other) && unsigned(e.dol_stones[other] - 1) <= 1u) {
      const DolRecord* r = e.dol_ptr(other);
      auto add = [&](int q) __attribute__((always_inline)) {
        const unsigned step = unsigned(q - cell + 21);
        n += pan[q] == 0 && !libs.cells.has_cell(q) && (step > 42 || (kStepBits >> step & 1) == 0);
      };
      auto stone_at = [&](int k) __attribute__((always_inline)) {
        const int stone = cell_of(r->stone_x[k], r->stone_y[k]);
        add(stone + 1);
        add(stone - 1);
        add(stone + 21);
        add(stone - 21);
      };
      stone_at(1);
      if (e.dol_stones[other] == 2) stone_at(2);
      return n;
    }
  }
  if (beside_others) {
    // Then the liberties of the other own chains that the stone joins. The
    // empty neighbours of (x,y) are counted already (as fresh or as the
    // chain's): a liberty one step from (x,y) is none of the new ones.
    PointBits seen = libs.cells;
    for (int i = 1; i <= e.found_count; ++i)
      if (e.found_list[i] != libs.dol)
        each_new_dol_liberty(e, e.found_list[i], seen, [&](int q, int, int) {
          // Bits 0, 20, 22 and 42 stand for the steps -21, -1, +1 and +21.
          const unsigned step = unsigned(q - cell + 21);
          n += step > 42 || (kStepBits >> step & 1) == 0;
        });
  }
  return n;
}

}  // namespace

int make_face1_beside(GoEngine& e, int colour, int x, int y, const ChainLiberties& libs) {
  return beside_count<true>(e, colour, x, y, libs);
}

int make_face1_at_liberty(GoEngine& e, int colour, int x, int y, const ChainLiberties& libs) {
  return beside_count<false>(e, colour, x, y, libs);
}

int make_face2(GoEngine& e, int colour, int x, int y, int n, const int chains[]) {
  e.point_list.count = 0;
  if (!on_board(x, y)) {
    debug_trace("error in make_face2: off the board (x=%d, y=%d)", x, y);
    return 2;
  }
  const bool occupied = e.pan[x][y] != 0;
  if (occupied) {
    debug_trace("error in make_face2: occupied (x=%d, y=%d)", x, y);
  } else {
    e.pan[x][y] = colour;
  }
  CrossChains around;
  lift_captures<false>(e, colour, x, y, around);
  LibertyWalk walk(e);
  int count = 0;
  auto append = [&](int, int px, int py) { append_face_entry(e, px, py, count); };
  // The neighbours in the order of kJoinCell.
  const int cell = cell_of(x, y);
  if (walk.take(cell - 21)) append(cell - 21, x - 1, y);
  if (walk.take(cell + 21)) append(cell + 21, x + 1, y);
  if (walk.take(cell - 1)) append(cell - 1, x, y - 1);
  if (walk.take(cell + 1)) append(cell + 1, x, y + 1);
  for (int i = 1; i <= n; ++i) walk.dol(e, chains[i], append);
  e.point_list.count = count;
  put_back(e, around.lifted, around.nl);
  if (!occupied) e.pan[x][y] = 0;
  return count;
}

namespace {

// find_dol_free_side_point for a chain of the one stone at (x,y): its empty
// neighbours in the usual order, up to maximum of them. The four neighbours
// are distinct points, so the list takes each once without the walk marks.
[[gnu::always_inline]] inline int lone_stone_sides(GoEngine& e, int x, int y, int maximum) {
  const int* pan = &e.pan[0][0];
  FaceList& l = e.point_list;
  const int cell = cell_of(x, y);
  int n = 0;
  auto side = [&](int c, int lx, int ly) __attribute__((always_inline)) {
    if (n >= maximum || pan[c] != 0 || !cell_on_board(c)) return;
    ++n;
    l.x[n] = lx;
    l.y[n] = ly;
  };
  side(cell + 1, x, y + 1);
  side(cell - 1, x, y - 1);
  side(cell + 21, x + 1, y);
  side(cell - 21, x - 1, y);
  l.count = n;
  return n;
}

// find_dol_free_side_point for a chain d that indexes the chain tables, the
// maximum already cut to its liberty count: the walk over its stones.
[[gnu::noinline]] int walk_free_sides(GoEngine& e, int d, int maximum) {
  int n = 0;
  const DolRecord* r = e.dol_ptr(d);
  const int stones = e.dol_stones[d] < kStoneCap ? e.dol_stones[d] : kStoneCap - 1;
  LibertyWalk walk(e);
  // One neighbour (lx,ly) on cell c; false once maximum points are listed.
  auto side = [&](int c, int lx, int ly) __attribute__((always_inline)) {
    if (!walk.take(c)) return true;
    append_face_entry(e, lx, ly, n);
    return n < maximum;
  };
  for (int k = 1; k <= stones && n < maximum; ++k) {
    const int x = r->stone_x[k], y = r->stone_y[k];
    const int cell = cell_of(x, y);
    // The steps of kStepCell, in its order.
    if (!side(cell + 1, x, y + 1) || !side(cell - 1, x, y - 1) || !side(cell + 21, x + 1, y)) break;
    side(cell - 21, x - 1, y);
  }
  e.point_list.count = n;  // the count says how many entries are valid
  return n;
}

}  // namespace

int find_dol_free_side_point(GoEngine& e, int d, int maximum) {
  if (!valid_dol(d)) return 0;
  if (maximum <= 100 && maximum > e.dol_face[d]) maximum = e.dol_face[d];
  if (e.dol_stones[d] != 1) return walk_free_sides(e, d, maximum);
  const DolRecord* r = e.dol_ptr(d);
  return lone_stone_sides(e, r->stone_x[1], r->stone_y[1], maximum);
}

int find_dol_free_side_point(GoEngine& e, int d, int maximum, ChainLiberties& libs) {
  libs.cells = kBorderCells;
  if (!valid_dol(d)) {
    libs.dol = -1;  // no chain: make_face1_beside falls back to make_face1
    libs.colour = 3;
    libs.count = 0;
    return 0;
  }
  if (maximum <= 100 && maximum > e.dol_face[d]) maximum = e.dol_face[d];
  int n = 0, all = 0;
  FaceList& l = e.point_list;
  const int* pan = &e.pan[0][0];
  // One neighbour (lx,ly) on cell c; a chain's liberties are distinct points,
  // so the list never fills.
  auto side = [&](int c, int lx, int ly) __attribute__((always_inline)) {
    if (pan[c] != 0 || !libs.cells.insert_cell(c)) return;
    ++all;
    if (n < maximum) {
      ++n;
      l.x[n] = lx;
      l.y[n] = ly;
    }
  };
  each_dol_stone(e, d, [&](int x, int y) {
    const int cell = cell_of(x, y);
    // The steps of kStepCell, in its order.
    side(cell + 1, x, y + 1);
    side(cell - 1, x, y - 1);
    side(cell + 21, x + 1, y);
    side(cell - 21, x - 1, y);
  });
  e.point_list.count = n;
  libs.dol = d;
  // A stone of colour 0 is read by make_face1: no colour matches it.
  libs.colour = e.color_of_dol[d] != 0 ? e.color_of_dol[d] : 3;
  libs.count = all;
  return n;
}

int one_face_and_stone(GoEngine& e, int d, int* x, int* y) {
  if (!valid_dol(d)) {
    debug_trace("error in chain id %d", d);
    return 0;
  }
  const int* pan = &e.pan[0][0];
  const DolRecord* r = e.dol_ptr(d);
  const int n = e.dol_stones[d] < kStoneCap ? e.dol_stones[d] : kStoneCap - 1;
  for (int k = 1; k <= n; ++k) {
    const int sx = r->stone_x[k], sy = r->stone_y[k];
    const int cell = cell_of(sx, sy);
    // The last in the order of kSlotCell is the first the other way round.
    for (int i = 3; i >= 0; --i) {
      const int c = cell + kSlotCell[i];
      if (pan[c] == 0 && cell_on_board(c)) {
        *x = sx + kSlotX[i];
        *y = sy + kSlotY[i];
        return cell;
      }
    }
  }
  return 0;
}

void get_one_face(GoEngine& e, int d, int* x, int* y) { one_face_and_stone(e, d, x, y); }

// ---- point collectors ----

void add_point_faces(GoEngine& e, int x, int y) {
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { add_face_point(e, nx, ny); });
}

void add_point_and_faces(GoEngine& e, int x, int y) {
  add_face_point(e, x, y);
  add_point_faces(e, x, y);
}

void add_point_faces2(GoEngine& e, int x, int y) {
  const int before = e.point_list.count;
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { add_point_and_faces(e, nx, ny); });
  if (!(e.pan[x][y] != 0 && e.point_list.count > before)) add_face_point(e, x, y);
}

void add_point_square(GoEngine& e, int x, int y) {
  add_if_empty(e, x, y);
  each_neighbour(x, y, [&](int nx, int ny) { add_if_empty(e, nx, ny); });
  add_if_empty(e, x - 1, y - 1);
  add_if_empty(e, x + 1, y - 1);
  add_if_empty(e, x - 1, y + 1);
  add_if_empty(e, x + 1, y + 1);
}

void add_faces_squares(GoEngine& e, int x, int y) {
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { add_point_square(e, nx, ny); });
}

void add_square_via_faces(GoEngine& e, int x, int y) {
  add_if_empty(e, x, y);
  for (int i = 0; i < 4; ++i) add_step_and_beside(e, x, y, i);
}

void add_faces_square_via(GoEngine& e, int x, int y) {
  each_empty_neighbour(e, x, y, [&](int nx, int ny) { add_square_via_faces(e, nx, ny); });
}

void add_point_reach2(GoEngine& e, int x, int y) {
  for (int i = 0; i < 4; ++i) {
    const int dx = kStepX[i], dy = kStepY[i];
    const int nx = x + dx, ny = y + dy;
    if (!empty_point(e, nx, ny)) continue;
    add_face_point(e, nx, ny);
    // The points beside the step, across its line (off the board reads empty).
    const int px = dx == 0 ? 1 : 0, py = dx == 0 ? 0 : 1;
    if (empty_point(e, nx + dx, ny + dy) && e.pan[nx + px][ny + py] == 0 &&
        e.pan[nx - px][ny - py] == 0)
      add_face_point(e, nx + dx, ny + dy);
    if (dx == 0) {
      if (empty_point(e, x - 1, ny) && e.pan[x - 1][y] == 0) add_face_point(e, x - 1, ny);
      if (empty_point(e, x + 1, ny) && e.pan[x + 1][y] == 0) add_face_point(e, x + 1, ny);
    }
  }
}

void add_stones_near_point(GoEngine& e, int x, int y) {
  auto add = [&](int px, int py) {
    if (on_board(px, py) && e.pan[px][py] != 0) add_face_point(e, px, py);
  };
  add(x, y);
  each_neighbour(x, y, add);
  for (int i = 0; i < 4; ++i) add(x + 2 * kStepX[i], y + 2 * kStepY[i]);
  add(x - 1, y - 1);
  add(x + 1, y - 1);
  add(x - 1, y + 1);
  add(x + 1, y + 1);
}

void add_face_area_x(GoEngine& e, int x, int y) {
  add_face_point(e, x, y);
  for (int dy = 1; dy >= -1; dy -= 2) {
    add_if_empty(e, x, y + dy);
    const bool a = empty_point(e, x - 1, y + dy);
    const bool b = e.pan[x - 1][y] != 0 && x == 19;
    if (a && !b && (e.pan[x - 1][y] == 0 || e.pan[x + 1][y + dy] == 0)) add_face_point(e, x - 1, y + dy);
    if (!(a && b) && empty_point(e, x + 1, y + dy) && (e.pan[x + 1][y] == 0 || a))
      add_face_point(e, x + 1, y + dy);
  }
  add_if_empty(e, x + 1, y);
  add_if_empty(e, x - 1, y);
}

void add_face_area_y(GoEngine& e, int x, int y) {
  add_face_point(e, x, y);
  add_if_empty(e, x, y + 1);
  add_if_empty(e, x, y - 1);
  for (int dx = 1; dx >= -1; dx -= 2) {
    add_if_empty(e, x + dx, y);
    const bool a = empty_point(e, x + dx, y - 1);
    const bool b = e.pan[x][y - 1] != 0 && y == 19;
    if (a && !b && (e.pan[x][y - 1] == 0 || e.pan[x + dx][y + 1] == 0)) add_face_point(e, x + dx, y - 1);
    if (!(a && b) && empty_point(e, x + dx, y + 1) && (e.pan[x][y + 1] == 0 || a))
      add_face_point(e, x + dx, y + 1);
  }
}

void collect_dol_faces2(GoEngine& e, int d) {
  e.point_list.count = 0;
  each_dol_liberty(e, d, [&](int x, int y) { add_point_and_faces(e, x, y); });
}

void collect_dol_faces3(GoEngine& e, int d) {
  e.point_list.count = 0;
  each_dol_liberty(e, d, [&](int x, int y) { add_point_faces2(e, x, y); });
}

void collect_dol_face_areas(GoEngine& e, int d) {
  e.point_list.count = 0;
  each_dol_stone(e, d, [&](int x, int y) { add_point_face_areas(e, x, y); });
}

void collect_dol_face_reach(GoEngine& e, int d) {
  each_dol_liberty(e, d, [&](int x, int y) {
    add_face_point(e, x, y);
    add_faces_square_via(e, x, y);
  });
}

void collect_dol_face_squares(GoEngine& e, int d) {
  each_dol_liberty(e, d, [&](int x, int y) { add_point_square(e, x, y); });
}

void collect_mal_faces(GoEngine& e, int m) {
  each_mal_liberty(e, m, [&](int x, int y) { add_face_point(e, x, y); });
}

void collect_mal_face_squares(GoEngine& e, int m) {
  each_mal_liberty(e, m, [&](int x, int y) { add_point_square(e, x, y); });
}

void collect_dol_squares_via(GoEngine& e, int d) {
  each_dol_liberty(e, d, [&](int x, int y) { add_square_via_faces(e, x, y); });
}

void collect_mal_squares_via(GoEngine& e, int m) {
  each_mal_liberty(e, m, [&](int x, int y) { add_square_via_faces(e, x, y); });
}

void collect_dol_faces_diag(GoEngine& e, int d) {
  each_dol_stone(e, d, [&](int x, int y) {
    for (int i = 0; i < 4; ++i) add_step_and_beside(e, x, y, i);
  });
}

// ---- liberty and eye gains ----

void enemy_faces_except(GoEngine& e, int d, int n, const int excluded[]) {
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  // Collecting liberties leaves the found set as it is.
  for (int i = 1; i <= e.found_count; ++i)
    if (!list_holds(excluded, n, e.found_list[i])) collect_dol_faces(e, e.found_list[i]);
}

void adjacent_enemy_dols_to_list(GoEngine& e, int d, int list[]) {
  if (!valid_dol(d)) return;
  const int c = -e.color_of_dol[d];
  each_dol_stone(e, d, [&](int x, int y) { point_neighbour_dols_add(e, c, x, y, list); });
}

float area_safety_factor(GoEngine& e, int x, int y, int colour) {
  if (!on_board(x, y)) return 1.0f;
  e.point_list.count = 0;
  add_point_face_areas(e, x, y);
  e.found_count = 0;
  for (int i = 1; i <= e.point_list.count; ++i)
    side_mal_cross(e, colour, e.point_list.x[i], e.point_list.y[i]);
  if (e.found_count == 0) return 1.0f;
  float s = 0.0f;
  for (int i = 1; i <= e.found_count; ++i) {
    const int m = e.found_list[i];
    if (valid_mal(m) && e.mal_ptr(m)->saf > s) s = e.mal_ptr(m)->saf;
  }
  return s < 0.045f ? 15.0f * s + 0.25f : 1.0f;
}

int max_face_after_move(GoEngine& e, int d) {
  if (!valid_dol(d)) return 0;
  const int c = e.color_of_dol[d];
  int best = e.dol_face[d];
  int xs[kPointListCap], ys[kPointListCap];
  xs[0] = 0;
  collect_dol_faces_into(e, d, xs, ys);
  for (int i = 1; i <= xs[0]; ++i) {
    const int f = make_face1(e, c, xs[i], ys[i]);
    if (f > best) best = f;
  }
  return best;
}

}  // namespace tavik
