#include "tactics/search_moves.h"

#include <cstdint>

#include "board/core.h"
#include "tactics/search_loop_points.h"
#include "choice/candidates.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/search_eval.h"
#include "tactics/search_rules.h"

namespace tavik {

namespace {

// Tiger's-mouth connection points of one node with their values.
struct ConnectionList {
  int n = 0;
  int x[kConnectionCap];
  int y[kConnectionCap];
  int v[kConnectionCap];
};

// Keeps (x,y) in the connection list with the larger of its values.
void add_connection(ConnectionList& c, int x, int y, int v) {
  for (int i = 1; i <= c.n; ++i)
    if (c.x[i] == x && c.y[i] == y) {
      if (v > c.v[i]) c.v[i] = v;
      return;
    }
  if (c.n >= kConnectionCap - 1) return;
  ++c.n;
  c.x[c.n] = x;
  c.y[c.n] = y;
  c.v[c.n] = v;
}

// Makes (x,y) the node's only candidate, with value 1000.
void single_candidate(GoEngine& e, int x, int y) {
  SearchCandidateTable& t = e.search_cand;
  t.count = 1;
  t.value[1] = 1000;
  t.x[1] = x;
  t.y[1] = y;
  sort_candidates(e, 1, t.value, t.x, t.y);
}

// The connections of the target through its tiger's-mouth liberties to friendly
// chains that can gain liberties; true when one of them ended the node as its only move.
bool tiger_mouth_connections(GoEngine& e, int dol, ConnectionList& conn) {
  const int owner = e.color_of_dol[dol];
  const int LT = e.dol_face[dol];
  const DolRecord* tr = e.dol_ptr(dol);
  FaceCopy mouths;
  for (int i = 1; i <= tr->increase_face_count && i < kFaceGainCap; ++i)
    if (is_hogu_edge(e, owner, tr->increase_face_x[i], tr->increase_face_y[i]) && mouths.n < kFaceCopyCap - 1) {
      ++mouths.n;
      mouths.x[mouths.n] = tr->increase_face_x[i];
      mouths.y[mouths.n] = tr->increase_face_y[i];
    }
  for (int i = 1; i <= mouths.n; ++i) {
    e.found_count = 0;
    side_dol_cross(e, owner, mouths.x[i], mouths.y[i]);
    FoundCopy friends;
    copy_found(e, friends);
    for (int j = 1; j <= friends.n; ++j) {
      const int f = friends.id[j];
      if (f == dol) continue;
      if (e.dol_weight[f] < 1) {
        FaceCopy libs;
        copy_faces(e, f, 101, libs);
        for (int k = 1; k <= libs.n; ++k) {
          const int px = libs.x[k], py = libs.y[k];
          if (touches_dol(e, dol, px, py)) continue;
          const int m = make_face1(e, owner, px, py);
          const int g = LT + m - 3;
          if (g >= 5 && e.deep >= 2) {
            single_candidate(e, px, py);
            return true;
          }
          const int gain = m - e.dol_face[f];
          if (gain <= 0) continue;
          if (g >= 5) add_connection(conn, px, py, gain >= 2 ? 700 : 500);
          else if (g == 4) add_connection(conn, px, py, gain >= 2 ? 350 : 250);
        }
      } else {
        const DolRecord* fr = e.dol_ptr(f);
        for (int k = 1; k <= fr->increase_face_count && k < kFaceGainCap; ++k) {
          const int px = fr->increase_face_x[k], py = fr->increase_face_y[k];
          const int gain = fr->increase_face_gain[k];
          if (touches_dol(e, dol, px, py) || gain < 1) continue;
          const int g = LT + e.dol_face[f] + gain - 3;
          if (g >= 5) {
            if (e.deep >= 2) {
              single_candidate(e, px, py);
              return true;
            }
            add_connection(conn, px, py, gain >= 2 ? 700 : 500);
          } else if (g == 4) {
            add_connection(conn, px, py, gain >= 2 ? 350 : 250);
          }
        }
      }
    }
  }
  return false;
}

// Whether every neighbour of (x,y) on the board holds a stone of colour, as
// a stone that fills its own eye beside a ko stone has.
bool surrounded_by(const GoEngine& e, int x, int y, int colour) {
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  for (const int step : kStepCell)
    if (pan[p + step] != colour && cell_on_board(p + step)) return false;
  return true;
}

// What the points a node offers share: the count of its candidate table and
// the evaluator's chain facts of the node.
struct NodeOffers {
  int count = 0;
  SearchNodeFacts facts;
};

// Scores the board point (x,y), not offered before at the node, and admits it
// unless it may not be played (add_search_move past its range and repeat
// tests). A point the node's walk lists (listed) is known to be empty.
template <bool listed>
void admit_search_move(GoEngine& e, int x, int y, int dol, MoveMap visited, NodeOffers& node);

// The board points of one node in the order they are first offered, each
// once (at most the 361 points of the board): 8 bits of x above 8 bits of y.
struct OfferedPoints {
  int n = 0;
  std::uint16_t at[19 * 19];
};

// Lists the board point (x+dx, y+dy) when it is empty and not offered
// before, marking it offered; true when it was empty. The board is read at
// cell p + 21dx + dy and the visited map at v + 20dx + dy, p being the board
// cell of (x,y) and v its place in the map.
template <int dx, int dy>
[[gnu::always_inline]] inline bool offer_step(const GoEngine& e, int p, int v, int x, int y, MoveMap visited,
                                              OfferedPoints& out) {
  if ((&e.pan[0][0])[p + 21 * dx + dy] != 0) return false;
  int& seen = (&visited[0][0])[v + 20 * dx + dy];
  if (seen == 0) {
    seen = 1;
    out.at[out.n++] = static_cast<std::uint16_t>((x + dx) << 8 | (y + dy));
  }
  return true;
}

// Lists the board point (x+dx, y+dy) as offer_step does, when nothing reads
// whether it was empty: one test of the board cell and the visited mark
// together, a stone or a mark being no 0.
template <int dx, int dy>
[[gnu::always_inline]] inline void offer_point(const GoEngine& e, int p, int v, int x, int y, MoveMap visited,
                                               OfferedPoints& out) {
  int& seen = (&visited[0][0])[v + 20 * dx + dy];
  if (((&e.pan[0][0])[p + 21 * dx + dy] | seen) == 0) {
    seen = 1;
    out.at[out.n++] = static_cast<std::uint16_t>((x + dx) << 8 | (y + dy));
  }
}

// Lists the points around the stones of chain d that the node offers: the
// points beyond in line when far, the diagonal points when diag. Around a
// board point only the coordinates a step changes can leave the board.
template <bool far, bool diag>
void offer_around_as(const GoEngine& e, int d, MoveMap visited, OfferedPoints& out) {
  each_dol_stone(e, d, [&](int x, int y) {
    const int p = cell_of(x, y), v = 20 * x + y;
    if constexpr (far) {
      if (y < 19 && offer_step<0, 1>(e, p, v, x, y, visited, out) && y < 18)
        offer_step<0, 2>(e, p, v, x, y, visited, out);
    } else if (y < 19) {
      offer_point<0, 1>(e, p, v, x, y, visited, out);
    }
    if (diag && y < 19) {
      if (x < 19) offer_point<1, 1>(e, p, v, x, y, visited, out);
      if (x > 1) offer_point<-1, 1>(e, p, v, x, y, visited, out);
    }
    if constexpr (far) {
      if (y > 1 && offer_step<0, -1>(e, p, v, x, y, visited, out) && y > 2)
        offer_step<0, -2>(e, p, v, x, y, visited, out);
    } else if (y > 1) {
      offer_point<0, -1>(e, p, v, x, y, visited, out);
    }
    if (diag && y > 1) {
      if (x < 19) offer_point<1, -1>(e, p, v, x, y, visited, out);
      if (x > 1) offer_point<-1, -1>(e, p, v, x, y, visited, out);
    }
    if constexpr (far) {
      if (x < 19 && offer_step<1, 0>(e, p, v, x, y, visited, out) && x < 18)
        offer_step<2, 0>(e, p, v, x, y, visited, out);
      if (x > 1 && offer_step<-1, 0>(e, p, v, x, y, visited, out) && x > 2)
        offer_step<-2, 0>(e, p, v, x, y, visited, out);
    } else {
      if (x < 19) offer_point<1, 0>(e, p, v, x, y, visited, out);
      if (x > 1) offer_point<-1, 0>(e, p, v, x, y, visited, out);
    }
  });
}

// Lists the points around the stones of one relevant chain that the node
// offers, by its weight factor and urgency.
void offer_around(const GoEngine& e, int d, MoveMap visited, OfferedPoints& out) {
  const bool far = e.dol_target_weight[d] < 4.0f;
  const bool diag = e.dol_urgency[d] >= 3;
  if (far) {
    if (diag) offer_around_as<true, true>(e, d, visited, out);
    else offer_around_as<true, false>(e, d, visited, out);
  } else {
    if (diag) offer_around_as<false, true>(e, d, visited, out);
    else offer_around_as<false, false>(e, d, visited, out);
  }
}

// Adds a bonus b to every candidate on (x,y); a value that stays below b but
// not below -199 becomes b.
void add_bonus(GoEngine& e, int x, int y, int b) {
  SearchCandidateTable& t = e.search_cand;
  for (int k = 1; k <= t.count; ++k) {
    if (t.x[k] != x || t.y[k] != y) continue;
    const int v = t.value[k] + b;
    t.value[k] = v < b && v >= -199 ? b : v;
  }
}

// Whether one of the four neighbours of the point (x,y) holds a stone of
// colour; the cells around the board hold no stone.
bool next_to(const GoEngine& e, int x, int y, int colour) {
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  return pan[p + 21] == colour || pan[p - 21] == colour || pan[p + 1] == colour || pan[p - 1] == colour;
}

// The eye-shape bonuses around the liberties of the urgent chains of the side to move.
void eye_shape_bonuses(GoEngine& e, const int relevant[], int n) {
  const int S = e.cur_side;
  e.point_list.count = 0;
  for (int i = 1; i <= n; ++i) {
    const int d = relevant[i];
    if (e.color_of_dol[d] == S && e.dol_urgency[d] >= 5) collect_dol_faces(e, d);
  }
  FaceCopy pts;
  pts.n = e.point_list.count < kFaceCopyCap ? e.point_list.count : kFaceCopyCap - 1;
  for (int i = 1; i <= pts.n; ++i) {
    pts.x[i] = e.point_list.x[i];
    pts.y[i] = e.point_list.y[i];
  }
  for (int i = 1; i <= pts.n; ++i) {
    const int x = pts.x[i], y = pts.y[i];
    const int edges = edge_count(x, y);
    int c = edges, ev = 2 * edges;
    // The cells around the board hold no stone.
    const int* pan = &e.pan[0][0];
    const int* ids = &e.dol_pan[0][0];
    const int p = cell_of(x, y);
    for (const int step : kStepCell) c += pan[p + step] == S && e.dol_face[ids[p + step]] >= 2;
    // A point walled on fewer than three sides gives no bonus, tiger's mouth or not.
    if (c < 3 || is_hogu_edge(e, S, x, y)) continue;
    for (const auto& d : kDiagonal) {
      const int qx = x + d[0], qy = y + d[1];
      if (!on_board(qx, qy)) continue;
      if (e.pan[qx][qy] == S) ev += 2;
      else if (e.pan[qx][qy] == 0) ev += next_to(e, qx, qy, -S) ? 1 : 2;
    }
    const float ef = ev == 3 ? 0.3f : ev == 4 ? 0.5f : ev == 5 ? 1.0f : 0.0f;
    const int b = static_cast<int>(150.0f * (c == 4 ? 1.0f : 0.5f) * ef);
    for (const auto& d : kDiagonal)
      if (empty_point(e, x + d[0], y + d[1])) add_bonus(e, x + d[0], y + d[1], b);
    if (c == 3) {
      int ox = 0, oy = 0;
      if (first_empty_neighbour(e, x, y, kJoinX, kJoinY, &ox, &oy)) {
        int walls = edge_count(ox, oy);
        each_neighbour(ox, oy, [&](int nx, int ny) {
          if (on_board(nx, ny) && e.pan[nx][ny] == -S) ++walls;
        });
        if (walls >= 3) {
          SearchCandidateTable& t = e.search_cand;
          for (int k = 1; k <= t.count; ++k)
            if (t.x[k] == ox && t.y[k] == oy) t.value[k] = t.value[k] + 120 < 120 ? 120 : t.value[k] + 120;
        }
      }
    }
    const int s = ev >= 6 ? 150 : ev == 5 ? 75 : 0;
    each_empty_neighbour(e, x, y, [&](int nx, int ny) { add_bonus(e, nx, ny, s); });
  }
}

}  // namespace

void reset_search_moves(GoEngine& e, MoveMap visited, int passed[], int n) {
  if (e.deep >= 0 && e.deep < kSlotCount) passed[e.deep] = 0;
  if (n > kSearchCandCap - 1) n = kSearchCandCap - 1;
  for (int k = 1; k <= n; ++k) e.search_cand.value[k] = -100;
  fill_value_map(e, visited, 0);
  e.ko_point_count = 0;
}

void add_search_move(GoEngine& e, int x, int y, int dol, MoveMap visited, int& count) {
  if (!on_board(x, y)) {
    debug_trace("error1 in the range of x,y ");
    return;
  }
  if (visited[x][y] != 0) return;
  NodeOffers node;
  node.count = count;
  admit_search_move<false>(e, x, y, dol, visited, node);
  count = node.count;
}

namespace {

// What the four sides of an empty board point tell a node before it scores
// the point for colour, read from one look at each side.
struct PointSides {
  bool closed;      // every side closed to the stone: closed_point
  bool surrounded;  // every side on the board an own stone: surrounded_by
  bool walls;       // an own stone beside it and two enemy walls: next_to and two_walls_of of the enemy
};

// The board point's first-line sides, as an index into the side table: 81
// entries for each first-line side (0, 1 or 2), the middle one of each row
// standing for four empty sides.
struct EdgeBases {
  std::uint8_t v[21 * 21];
  constexpr EdgeBases() : v{} {
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) v[21 * x + y] = 81 * ((x == 1 || x == 19) + (y == 1 || y == 19)) + 40;
  }
};
inline constexpr EdgeBases kEdgeBases{};

// The side tests of a point for each first-line count and four sides, the
// sides read as the stone's colour sees them: 1 own, -1 enemy, 0 empty or
// edge, weighed 1, 3, 9 and 27. Bit 0: every side a stone or an edge; bit 1:
// every side an own stone or an edge; bit 2: an own stone beside it and two
// enemy walls.
struct SideTable {
  std::uint8_t v[3 * 81];
  constexpr SideTable() : v{} {
    for (int edges = 0; edges <= 2; ++edges)
      for (int code = 0; code < 81; ++code) {
        int own = 0, enemy = 0;
        for (int i = 0, c = code; i < 4; ++i, c /= 3) {
          own += c % 3 == 2;
          enemy += c % 3 == 0;
        }
        v[81 * edges + code] = static_cast<std::uint8_t>((own + enemy + edges == 4) | (own + edges == 4) << 1 |
                                                         (own >= 1 && enemy + edges >= 2) << 2);
      }
  }
};
inline constexpr SideTable kSideTable{};

// The sides of the empty board point (x,y) for colour. The cells around the
// board hold no stone, so a stone is +1 or -1 and every empty cell that is
// no board point is an edge: the four sides and the first-line count give
// one entry of the side table.
[[gnu::always_inline]] inline PointSides point_sides(const GoEngine& e, int x, int y, int colour) {
  const int* pan = &e.pan[0][0];
  const int p = cell_of(x, y);
  const int a = pan[p + 21], b = pan[p - 21], c = pan[p + 1], d = pan[p - 1];
  const int bits = kSideTable.v[kEdgeBases.v[p] + colour * (a + 3 * b + 9 * (c + 3 * d))];
  // An empty side on the board leaves the point open; with none, each stone is read.
  const bool closed = (bits & 1) != 0 && closed_point(e, x, y, colour);
  return {closed, (bits & 2) != 0, (bits & 4) != 0};
}

// Scores a fresh board point of the node and admits it unless it may not be
// played. The point is on the board, so of the legality test only its
// occupied and suicide tests are left, and a listed point is empty and
// marked visited already by the walk that listed it.
template <bool listed>
void admit_search_move(GoEngine& e, int x, int y, int dol, MoveMap visited, NodeOffers& node) {
  if constexpr (!listed) visited[x][y] = 1;
  e.target_touched = 0;
  const int S = e.cur_side;
  bool mouth_read;
  if constexpr (listed) {
    const PointSides sides = point_sides(e, x, y, S);
    if (sides.closed || (sides.surrounded && is_ko_eye_fill(e, dol, x, y, S))) return;
    mouth_read = sides.walls;
  } else {
    const bool illegal = e.pan[x][y] != 0 || closed_point(e, x, y, S);
    if (illegal || (surrounded_by(e, x, y, S) && is_ko_eye_fill(e, dol, x, y, S))) return;
    mouth_read = next_to(e, x, y, S) && two_walls_of(e, -S, x, y);
  }
  // A point that passes the tiger's-mouth test of E is known to be none.
  if (mouth_read && is_hogu_edge(e, -S, x, y)) return;
  node.facts.point_enemy_mouth = mouth_read ? 0 : -1;
  int v = eval_search_move(e, x, y, dol, node.facts);
  if (v > 10000) v = 10000 + static_cast<int>(static_cast<float>(v - 10000) * 0.1f);
  bool good_edge = false;
  if (e.deep == 1 && on_line1(x, y)) {
    good_edge = count_safe_cross(e, x, y, -S) >= 2 && e.target_touched == 1;
    if (!good_edge) v = static_cast<int>(static_cast<float>(v) * 0.7f);
  }
  if (good_edge || e.target_touched == 1) visited[x][y] = 2;
  int& count = node.count;
  if (count >= kSearchCandCap - 1) {
    debug_trace("error: search candidate table full");
    return;
  }
  ++count;
  e.search_cand.value[count] = v;
  e.search_cand.x[count] = x;
  e.search_cand.y[count] = y;
  e.search_cand.count = count;
}

}  // namespace

bool is_ko_eye_fill(GoEngine& e, int dol, int x, int y, int colour) {
  int one_lib = 0, one_lib_count = 0;
  for (int i = 0; i < 4; ++i) {
    const int nx = x + kStepX[i], ny = y + kStepY[i];
    if (!on_board(nx, ny)) continue;
    if (e.pan[nx][ny] != colour) return false;
    const int c = e.dol_pan[nx][ny];
    if (e.dol_face[c] == 1 && c != one_lib) {
      ++one_lib_count;
      one_lib = c;
    }
  }
  if (one_lib_count != 1 || one_lib == dol || !is_pe_stone(e, one_lib)) return false;
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  if (e.found_count != 2) return false;
  const DolRecord* r = e.dol_ptr(one_lib);
  e.found_count = 0;
  side_dol_cross(e, -colour, r->stone_x[1], r->stone_y[1]);
  return e.found_count < 2;
}

void gen_search_moves(GoEngine& e, const int relevant[], int n, int dol, MoveMap visited) {
  const int S = e.cur_side;
  const bool owner = S == e.color_of_dol[dol];
  SearchCandidateTable& t = e.search_cand;
  ConnectionList conn;
  if (owner && tiger_mouth_connections(e, dol, conn)) return;

  t.count = 0;
  // The node's board, target and side stand for every point it offers.
  // The points are listed first and scored after, in the same order: a
  // score leaves the board, the chains' stones, urgencies and weight factors
  // as it found them, and the walk reads nothing else but the visited marks
  // it sets itself.
  OfferedPoints offered_points;
  for (int i = 1; i <= n; ++i) offer_around(e, relevant[i], visited, offered_points);
  NodeOffers node;
  for (int i = 0; i < offered_points.n; ++i) {
    const int at = offered_points.at[i];
    admit_search_move<true>(e, at >> 8, at & 0xff, dol, visited, node);
  }
  const int count = node.count;
  t.count = count;
  // The offered candidates passed the legality test on this same board.
  const int offered = count;
  eye_shape_bonuses(e, relevant, n);

  if (owner) {
    if (e.dol_face[dol] <= 5) add_race_moves(e, dol);
    if (e.dol_face[dol] >= 3 && e.deep <= 7) attack_protecting_stones(e, dol);
  }
  for (int i = 1; i <= conn.n; ++i) raise_or_add_candidate(e, conn.x[i], conn.y[i], conn.v[i]);

  const int d = e.deep;
  const int lx = d >= 2 ? e.search_path_x[d - 1] : 0, ly = d >= 2 ? e.search_path_y[d - 1] : 0;
  // Each candidate's value is raised by its nearness to the last move, and
  // then one added past the offered ones is dropped when it may not be
  // played; the candidates do not depend on one another, so the two steps
  // run as two loops.
  const int all = t.count;
  if (d >= 2 && on_board(lx, ly)) {
    // Only a candidate in the square of nine points around the last move
    // is raised: 1.4 beside it, 1.2 on a diagonal.
    for (int k = 1; k <= all; ++k) {
      const unsigned ox = static_cast<unsigned>(t.x[k] - lx + 1), oy = static_cast<unsigned>(t.y[k] - ly + 1);
      if ((ox > oy ? ox : oy) > 2) continue;
      if ((ox == 1) != (oy == 1)) t.value[k] = static_cast<int>(static_cast<float>(t.value[k]) * 1.4f);
      else if (ox != 1) t.value[k] = static_cast<int>(static_cast<float>(t.value[k]) * 1.2f);
    }
  }
  for (int k = offered + 1; k <= all; ++k)
    if (t.value[k] >= 1 && is_illegal_point(e, t.x[k], t.y[k], S)) t.value[k] = -100;

  if (owner && d <= 2) avoid_empty_triangle(e, dol);
  if (e.root_extra_moves == 1) add_root_extra_moves(e, dol, visited);
  boost_atari_on_last_stone(e);
  cap_own_eye_fill(e, dol, S);
  sort_candidates(e, t.count, t.value, t.x, t.y);
}

}  // namespace tavik
