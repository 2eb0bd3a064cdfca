// Liberty ("face") queries and the point collectors.
//
// The face list (point_list: count, 1-based x and y) is the engine's shared
// point list. Collectors append without repeats; only those that say "reset"
// empty it first. Callers read it right after the call: any later query may
// overwrite it. It holds kPointListCap - 1 points at most.
//
// A caller's point list is a pair of int arrays of kPointListCap entries: the
// x array holds the count in entry 0, both hold the points from entry 1.
//
// Neighbours are taken in the order (x,y+1), (x,y-1), (x+1,y), (x-1,y), each
// only when it is on the board and empty, unless an operation says otherwise.
#pragma once

#include "board/engine.h"

namespace tavik {

// ---- liberties of a chain ----

// The chain's liberty count; the face list is reset and holds the liberties.
int count_face(GoEngine& e, int d);
// Appends the chain's liberties to the face list.
void collect_dol_faces(GoEngine& e, int d);
// Appends the chain's liberties to a caller's point list.
void collect_dol_faces_into(GoEngine& e, int d, int xs[], int ys[]);
// Appends (x,y) to the face list unless it is there.
void add_face_point(GoEngine& e, int x, int y);
// Appends (x,y) to a caller's point list unless it is there.
void add_point_unique(int xs[], int ys[], int x, int y);
// Appends (x,y) to the face list entries 1..counter unless among them; counter grows.
void add_face_point_fast(GoEngine& e, int x, int y, int& counter);
// The liberties a stone of colour at the empty (x,y) would have, its captures
// included; 2 off the board, 3 on an occupied point. The found set is left
// holding the own chains next to the point; the face list is not touched.
int make_face1(GoEngine& e, int colour, int x, int y);
// The liberties of one chain as a set of cells (board/points.h).
struct ChainLiberties;
// make_face1 for a stone of colour at (x,y), read with the liberties of the
// chain in libs (taken on this same board) instead of walking that chain
// again: the same count, and the found set left the same.
int make_face1_beside(GoEngine& e, int colour, int x, int y, const ChainLiberties& libs);
// make_face1_beside at (x,y), one of the liberties of the chain in libs (as
// find_dol_free_side_point lists them on this same board): the same count and
// found set, without testing that (x,y) is one.
int make_face1_at_liberty(GoEngine& e, int colour, int x, int y, const ChainLiberties& libs);
// The liberties of a stone at (x,y) joined with the chains chains[1..n], its
// captures included; the points stay in the face list. 2 off the board.
int make_face2(GoEngine& e, int colour, int x, int y, int n, const int chains[]);
// Lists up to maximum liberties of the chain in the face list (all of them
// from 101 on) and returns how many; the list count says the same.
int find_dol_free_side_point(GoEngine& e, int d, int maximum);
// As find_dol_free_side_point, the same list and count; libs takes all the
// chain's liberties on the same walk, the maximum aside.
int find_dol_free_side_point(GoEngine& e, int d, int maximum, ChainLiberties& libs);
// One liberty of the chain: at its first stone with a liberty, the last of
// (x+1,y), (x-1,y), (x,y+1), (x,y-1); the outputs stay as they are when none.
void get_one_face(GoEngine& e, int d, int* x, int* y);
// get_one_face of chain d; the answer is the cell of the stone beside the
// liberty (0, with (x, y) left as they are, when no stone has one).
int one_face_and_stone(GoEngine& e, int d, int* x, int* y);

// ---- point collectors (append to the face list) ----

// The empty neighbours of the point.
void add_point_faces(GoEngine& e, int x, int y);
// The point itself (whatever it holds), then its empty neighbours.
void add_point_and_faces(GoEngine& e, int x, int y);
// add_point_and_faces at each empty neighbour; then the point itself unless it
// is occupied and something was added.
void add_point_faces2(GoEngine& e, int x, int y);
// The empty points of the 3x3 square: the point, its neighbours, then the diagonals.
void add_point_square(GoEngine& e, int x, int y);
// add_point_square at each empty neighbour.
void add_faces_squares(GoEngine& e, int x, int y);
// The point if empty; each empty neighbour followed by the empty diagonal points beside it.
void add_square_via_faces(GoEngine& e, int x, int y);
// add_square_via_faces at each empty neighbour.
void add_faces_square_via(GoEngine& e, int x, int y);
// Empty neighbours, the open points two steps away in line, and the diagonal
// points reached through two empty points.
void add_point_reach2(GoEngine& e, int x, int y);
// The occupied points among the point, its neighbours, the points two steps
// away in line and the diagonal points.
void add_stones_near_point(GoEngine& e, int x, int y);
// The extension area of a liberty left or right of a stone.
void add_face_area_x(GoEngine& e, int x, int y);
// The extension area of a liberty above or below a stone.
void add_face_area_y(GoEngine& e, int x, int y);
// Resets; each liberty of the chain with its empty neighbours.
void collect_dol_faces2(GoEngine& e, int d);
// Resets; the empty points up to three steps from the chain through empty points.
void collect_dol_faces3(GoEngine& e, int d);
// Resets; the extension areas of every liberty of the chain.
void collect_dol_face_areas(GoEngine& e, int d);
// Each liberty of the chain followed by add_faces_square_via at it.
void collect_dol_face_reach(GoEngine& e, int d);
// add_point_square at each liberty of the chain.
void collect_dol_face_squares(GoEngine& e, int d);
// Every liberty of every stone of the group.
void collect_mal_faces(GoEngine& e, int m);
// add_point_square at each liberty of the group.
void collect_mal_face_squares(GoEngine& e, int m);
// add_square_via_faces at each liberty of the chain.
void collect_dol_squares_via(GoEngine& e, int d);
// add_square_via_faces at each liberty of the group.
void collect_mal_squares_via(GoEngine& e, int m);
// Each liberty of the chain followed by the empty diagonal points beside it.
void collect_dol_faces_diag(GoEngine& e, int d);

// ---- liberty and eye gains ----

// The class of a neighbour for the eye and gain figures of a group: 3 an own
// chain with 3+ liberties, 2 one with 2 liberties (or 1 liberty and a capture
// at hand), 3 off the board. An own chain in atari without a capture, or an
// enemy stone, sets *flag; an own stone or the edge raises *count.
int side_stone_class(GoEngine& e, int x, int y, int m, int* flag, int* count);
// The eye weight of an empty point for the group, stored in eye_weight_map.
int eye_gain_point(GoEngine& e, int x, int y, int m);
// The gain figure of one point for a group of colour.
int point_side_gain(GoEngine& e, int x, int y, int m, int colour);
// The gain of playing (x,y): the figures of its neighbours minus its own.
int point_gain(GoEngine& e, int x, int y, int m, int colour);
// Appends the listed empty points with a gain of 5 or more to the search
// candidates, sorted highest first (with a (5,0,0) entry when 3 or fewer).
void gain_candidates(GoEngine& e, int m, const int xs[], const int ys[]);
// Appends the liberties of the enemy chains next to the chain, except the
// chains excluded[1..n], to the face list.
void enemy_faces_except(GoEngine& e, int d, int n, const int excluded[]);
// Appends the enemy chains next to the chain to a caller's id list.
void adjacent_enemy_dols_to_list(GoEngine& e, int d, int list[]);
// 15 x safety + 0.25 when the safest group of colour touching the extension
// area of the point is below 0.045; else 1.0 (also when none touches).
float area_safety_factor(GoEngine& e, int x, int y, int colour);
// The most liberties the chain reaches by extending at one of its liberties
// (at least its present count).
int max_face_after_move(GoEngine& e, int d);

}  // namespace tavik
