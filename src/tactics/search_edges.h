// Edge and tiger's-mouth rules of the search move evaluator: first-line stones
// that keep two chains apart or block a weak first-line stone, and the chains
// a candidate point P = (x, y) reaches, or takes away, through tiger's mouths
// next to it. w is the evaluator's liberty weight table. S is the side to play P.
#pragma once

#include "board/engine.h"
#include "board/points.h"
#include "tactics/hogu_points.h"

namespace tavik {

// The value of a first-line stone of S that splits two enemy chains beside its own stone.
int edge_split_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone of S below its own stone wedged between two enemy chains.
int edge_wedge_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone that blocks a weak enemy first-line stone.
int first_line_block_value(GoEngine& e, int x, int y, int S, const int w[]);
// The value of a first-line stone that splits own chains or reaches the target dol.
int edge_own_split_value(GoEngine& e, int x, int y, int dol, int S, const int w[]);
// What the target dol gains through the friends next to its tiger's-mouth neighbour (x,y).
int escapebonus(GoEngine& e, int x, int y, int dol, const int w[]);
// The stones of one colour beside each neighbour of P, in the kSlotX order of
// the neighbours; -1 for a neighbour off the board or holding a stone.
struct NeighbourWalls {
  int n[4];
};
// The walls of colour c around the neighbours of P, counted on the board.
NeighbourWalls neighbour_walls(const GoEngine& e, int x, int y, int c);
// What the own chains gain through the tiger's mouths of S next to P.
int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[]);
// Puts a caller's chain list into the found set as its first entries.
inline void list_to_found(GoEngine& e, int n, const int list[]) {
  e.found_count = 0;
  for (int i = 1; i <= n && i < kFoundCap; ++i) e.found_list[++e.found_count] = list[i];
}
// The neighbours of P (bit i for kSlotX[i]) that the walls of a colour and of
// the other colour around them do not rule out as tiger's mouths of the colour
// (hogu_point_ruled_out).
inline unsigned mouth_candidates(const NeighbourWalls& walls, const NeighbourWalls& others, int x, int y) {
  unsigned m = 0;
  for (int i = 0; i < 4; ++i)
    if (walls.n[i] >= 0 && !hogu_point_ruled_out(walls.n[i], others.n[i], x + kSlotX[i], y + kSlotY[i]))
      m |= 1u << i;
  return m;
}
// The same for the tiger's mouths of the first line (is_hogu_edge), which need
// two walls counting the edges of the board.
inline unsigned edge_mouth_candidates(const NeighbourWalls& walls, int x, int y) {
  unsigned m = 0;
  for (int i = 0; i < 4; ++i)
    if (walls.n[i] >= 0 && walls.n[i] + edge_count(x + kSlotX[i], y + kSlotY[i]) >= 2) m |= 1u << i;
  return m;
}
// own_hogu_link_value for the neighbours in candidates (mouth_candidates of S)
// and the stones of S and of the enemy beside P itself.
int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[], unsigned candidates, int p_walls, int p_enemies);
// The same, read only when there is a candidate: without one the value is 0.
inline int own_hogu_link_for(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                             const int w[], unsigned candidates, int p_walls, int p_enemies) {
  if (candidates == 0) {
    list_to_found(e, n_own, own);
    return 0;
  }
  return own_hogu_link_value(e, x, y, est, S, n_own, own, w, candidates, p_walls, p_enemies);
}
// What a stone at P takes from the enemy chains through the tiger's mouths of E next to P.
int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[]);
// enemy_hogu_block_value for the neighbours in candidates (mouth_candidates of
// E, or edge_mouth_candidates on the first line).
int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[], unsigned candidates);
// The same, read only below depth 10 and when there is a candidate: else the value is 0.
inline int enemy_hogu_block_for(GoEngine& e, int x, int y, int est, int E, int n_enemy, const int enemy[],
                                const int w[], unsigned candidates) {
  if (e.deep >= 10) return 0;
  if (candidates == 0) {
    list_to_found(e, n_enemy, enemy);
    return 0;
  }
  return enemy_hogu_block_value(e, x, y, est, E, n_enemy, enemy, w, candidates);
}

}  // namespace tavik
