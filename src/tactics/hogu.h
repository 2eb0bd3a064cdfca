// Tiger's-mouth (hogu) tests: empty points enclosed by one colour where the
// enemy cannot play usefully, and the tiger's mouths between two chains.
#pragma once

#include "board/engine.h"

namespace tavik {

// Point tests for colour c at (x, y). Unless stated, the point must be empty;
// a point off the board is never a tiger's mouth (nor a safe point).

// Is (x, y) a tiger's mouth of c, the board edge counting as a wall?
bool is_hogu_edge(GoEngine& e, int c, int x, int y);
// Variant of is_hogu_edge that trusts a closed mouth point and a full enclosure.
bool is_hogu_edge2(GoEngine& e, int c, int x, int y);
// is_hogu_edge of an empty board point (x, y), read without the range and
// stone tests.
bool is_empty_hogu_edge(GoEngine& e, int c, int x, int y);
// Is (x, y) a tiger's mouth of c by own stones, reading ahead near the edge?
bool is_hogu(GoEngine& e, int c, int x, int y);
// is_hogu of an empty board point (x, y), read without the range and stone
// tests.
bool is_empty_hogu(GoEngine& e, int c, int x, int y);
// For an empty board point: 2 when is_hogu holds, else 1 when point_test is
// set and is_hogu_point holds, else 0; both read one survey of the neighbours.
// 0 for a point off the board or with a stone on it.
int hogu_class(GoEngine& e, int c, int x, int y, bool point_test);
// Cheap tiger's-mouth test of c by own stones, without look-ahead.
bool is_hogu_simple(GoEngine& e, int c, int x, int y);
// Is (x, y) a point c can count as its own: a tiger's mouth, an enemy stone in
// atari or an own stone of a strong chain? False off the board.
bool is_hogu_point(GoEngine& e, int c, int x, int y);
// is_hogu_point of an empty board point (x, y), read without the range and
// stone tests.
bool is_empty_hogu_point(GoEngine& e, int c, int x, int y);
// is_hogu_point, stricter for two walls.
bool is_hogu_point_nb(GoEngine& e, int c, int x, int y);
// Can c play (x, y) safely, judged by the strong stones around it?
bool is_safe_point(GoEngine& e, int c, int x, int y);

// Does the empty neighbour (x, y) of a one-wall edge point let the enemy in?
bool hogu_edge_neighbour_test(GoEngine& e, int x, int y, int c);
// Is the open neighbour (x, y) of a three-walled point closed off for c?
bool hogu_open_side_test(GoEngine& e, int x, int y, int c);
// With the enemy marked on the candidate point, is its empty neighbour (x, y)
// cramped enough to hurt chain w?
bool hogu_neighbour_test(GoEngine& e, int x, int y, int w);

// Fills the tiger's-mouth liberty list with the liberties of chain d that
// its colour can count as its own.
void collect_hogu_liberties(GoEngine& e, int d);
// Does an empty neighbour of (x, y) stand in the tiger's-mouth liberty list?
bool is_next_to_hogu_liberty(GoEngine& e, int x, int y);

// Is (x, y) a tiger's mouth (is_hogu) that touches both chains t and o?
bool is_hogu_between(GoEngine& e, int x, int y, int t, int o);
// Is (x, y) a tiger's mouth (is_hogu_edge) that touches both chains t and o?
bool is_hogu_edge_between(GoEngine& e, int x, int y, int t, int o);
// The chain of a and b whose liberties the tiger's-mouth link tests walk:
// the one with fewer liberties, a on a tie.
inline int hogu_listed_chain(const GoEngine& e, int a, int b) { return e.dol_face[b] < e.dol_face[a] ? b : a; }
// 1.0 when chains a and b are joined by a tiger's mouth (is_hogu), else 0.0.
float hogu_connected(GoEngine& e, int a, int b);
// 1.0 when chains a and b are joined by a tiger's mouth (is_hogu_edge), else 0.0.
float hogu_connected_edge(GoEngine& e, int a, int b);

// Adds to the found set the own chains that a tiger's mouth or an open
// diagonal at (x, y) links to chain d.
void add_hogu_linked_dols(GoEngine& e, int x, int y, int d);

}  // namespace tavik
