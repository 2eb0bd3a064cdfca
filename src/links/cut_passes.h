// The cut-point passes over the link matrix: where one chain seems firmly
// linked to two chains that are only loosely linked to each other, the
// enemy's cut is played on trial, checked with the capture search, and the
// links are read again in the cut position; a cut that really separates
// lowers the links of the three chains and marks the cutting enemy chain.
// Every trial stone is taken back before a routine returns.
#pragma once

#include "board/engine.h"

namespace tavik {

// Runs the three cut families at every point for both colours, then the
// disconnection test around every chain in danger.
void scan_cut_points(GoEngine& e);

// The three cut families at (x,y) against colour, as three_way_cut_links,
// diagonal_cut_links and jump_cut_links in turn.
void cut_links_at(GoEngine& e, int x, int y, int colour);

// The three-chain cut at the empty (x,y) against colour, and the cut made by
// extending a half-dead enemy chain there.
void three_way_cut_links(GoEngine& e, int x, int y, int colour);

// Whether the extension of a half-dead chain of en at the empty inner (x,y)
// is settled without counting the stone's liberties: at most one chain of en
// beside the point, not of status 2, and no chain of the other colour beside
// it in atari. Then it leaves what the count (make_face1)
// and the listing of en's chains in atari after it leave there, and nothing
// else: that chain as the found set and the empty neighbours marked with a
// new round of the liberty walks. Else it writes nothing.
bool lone_extension_settled(GoEngine& e, int x, int y, int en);

// The four corner shapes of a diagonal cut at the empty (x,y) against colour.
void diagonal_cut_links(GoEngine& e, int x, int y, int colour);
// Whether a diagonal cut of colour c can match at (x,y): an empty point with
// stones of c on three of its four diagonal points, as every corner shape holds.
bool diagonal_cut_possible(const GoEngine& e, int x, int y, int c);

// One trial cut of the corner family: enemy chain E cuts at (x,y) between M and P, Q.
void diagonal_cut_trial(GoEngine& e, int x, int y, int m, int p, int q, int enemy, int colour);

// The eight jump shapes at (x,y) against colour: an enemy cut at the empty
// point, or an enemy stone in atari there extending.
void jump_cut_links(GoEngine& e, int x, int y, int colour);
// Whether a jump cut of colour c can match at (x,y): a point that holds no
// stone of c, with stones of c on two of its neighbours at right angles, as
// every jump shape holds.
bool jump_cut_possible(const GoEngine& e, int x, int y, int c);

// A trial cut on the empty (x,y) of the jump family.
void fdjgkr(GoEngine& e, int x, int y, int m, int p, int q, int colour, int flag);

// The jump family where (x,y) holds an enemy stone in atari.
void jump_cut_atari_trial(GoEngine& e, int x, int y, int m, int p, int q, int colour);

// How the links among the enemy chains around a chain of status 2 or 3 stand
// once it is saved: the weaker link of the best triple drops to that.
void half_dead_disconnect(GoEngine& e, int dol);

}  // namespace tavik
