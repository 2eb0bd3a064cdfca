// Relevance weights of the capture/escape search: dol_weight says how much a
// chain matters to the fight being read (0 far away or too strong, 1-2 safe,
// 6-10 involved, 15-25 in danger or next to the target, 30 the target). They
// are prepared around the target before a search and kept current by the rules
// below while the search plays its trial stones.
#pragma once

#include "board/engine.h"

namespace tavik {

// Prepares the weights of every chain for a capture search of chain d.
void mark_related_dols(GoEngine& e, int d);
// linked_dol_list := the own chains next to d or one empty point away that are
// firmly linked to it (pair link 0.9 or more), in discovery order.
void collect_linked_dols(GoEngine& e, int d);
// The base weight of an involved chain by its liberties and stones (0, 1, 6, 8, 10).
void set_dol_weight(GoEngine& e, int d);
// The base weight of a chain in danger by its liberties and stones (0, 1, 15, 20, 25).
void set_dol_weight_high(GoEngine& e, int d);
// Re-weighs the chains around a stone at (x,y) that joined chain d of two or
// more stones, whose liberties went from old_libs to new_libs; t is the target.
void update_dol_weights_after_move(GoEngine& e, int old_libs, int new_libs, int d, int x, int y,
                                   int t);
// Raises the weight of a chain that a trial stone joins.
void raise_dol_weight(GoEngine& e, int d);
// The weight of the survivor of a merge of chains a (absorbed) and s; t is the target.
void merge_dol_weight(GoEngine& e, int a, int s, int t);
// Weighs a new single stone d at (x,y) by the endangered enemy chains around it.
void weigh_new_stone(GoEngine& e, int d, int t, int x, int y);
// Lowers the weight of a single stone that has got free (many liberties and gains).
void reweigh_free_stone(GoEngine& e, int d);

// Rules of the operations above.
// Re-weighs the friends and pinched enemy chains around a stone at (x,y) that touches target t.
void weigh_cut_points(GoEngine& e, int x, int y, int t);
// Re-weighs enemy chain ed pinched across the rows beside (x,y) when it is not supported there.
void weigh_pinched_chain_h(GoEngine& e, int x, int y, int ed);
// The same over the columns beside (x,y).
void weigh_pinched_chain_v(GoEngine& e, int x, int y, int ed);
// Re-weighs the chain of the target's colour at (x,y), other than the target.
void weigh_friend_at(GoEngine& e, int x, int y, int t);
// Raises the chains of the target's colour next to (x,y) that weigh less than 21.
void raise_target_neighbours(GoEngine& e, int x, int y, int t);
// The near-target or cut-point rules around a new stone d at (x,y).
void weigh_around_stone(GoEngine& e, int x, int y, int d, int t);
// d's weight := 25 when (x,y) is next to the target t.
void mark_near_target(GoEngine& e, int x, int y, int d, int t);

}  // namespace tavik
