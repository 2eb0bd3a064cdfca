// What the contact type rules share: the cap of a contact pair, the pair's
// eligibility, the recording of a fight value in both groups, the fight
// readers of the straight and the diagonal contact, and the window seen from
// the opponent's side.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// A weighting curve of the group safety.
using SafetyCurve = double (*)(GoEngine& e, float v);

// The most a contact fight between groups g1 and g2 at c can be worth: what
// the territory at c and the two groups stand to gain, scaled by a and by
// the safety of chain d (nothing below 0.4).
float contact_cap(GoEngine& e, const ShapeWindow& w, int g1, int g2, SafetyCurve curve, float a, int d);
// Whether the fight of own chain o against enemy chain en at c is worth
// reading: both settled enough, or c one of o's saving moves (or, with
// killing, one of en's killing moves).
bool contact_pair_eligible(GoEngine& e, const ShapeWindow& w, int o, int en, bool killing);
// A fight value above the cap keeps only 0.4 of its excess.
float compress_at_cap(float v, float cap);
// Raises the fight value of the groups of chains en and o to v.
void raise_pair_type_value(GoEngine& e, int en, int o, float v);
// Records v for both groups and raises the map cell of (x,y) to it.
void record_contact_value(GoEngine& e, int en, int o, float v, MoveMap map, int x, int y);
// The window of the same point seen from the opponent: own and enemy planes
// exchanged and the influence negated.
void exchanged_window(const ShapeWindow& w, ShapeWindow& out);

// The worth in points of colour's move at c in the fight of the enemy chain
// on 56 against the own chain on 66; decided receives 1 when the reading
// already settled the capture.
float contact_fight_value(GoEngine& e, int colour, int mode, const ShapeWindow& w, MoveMap type_map,
                          MoveMap scratch, int* decided);
// The extra worth of pressing on enemy chain en at c when a follow-up at 45
// or 46 captures it, at most limit.
float contact_extra_value(GoEngine& e, int colour, int en, int o, const ShapeWindow& w, float limit);
// The worth in points of colour's move at c between the enemy stone on 56
// and the own stone on 65 standing diagonally.
float diagonal_fight_value(GoEngine& e, int colour, int mode, const ShapeWindow& w, MoveMap type_map,
                           MoveMap scratch);
// How strong a chain and its group are together: 0 for a chain below 0.6.
double dol_mal_strength_factor(GoEngine& e, int dol);
// The correction of a fight against a lone enemy stone by the strength of
// our chains around 57 (o the own chain of the pair); r is scaled, and u
// and a2 receive the strengths that stand in for the two group safeties.
void lone_stone_strength_correction(GoEngine& e, int colour, const ShapeWindow& w, int o, float& r, float& u,
                                    float& a2);
struct TypeCells;
// How hard a press at c squeezes the enemy chain en on 56 beside our chain
// o: the ratio by en's liberties and effective liberties (b receives the
// compensation for our safe chain when safe_mine), lowered where the enemy
// has a tiger's mouth or a shape of his own at 45 and 46, raised for lone
// stones. straight: the straight contact's reading, which also lifts a low
// ratio beside our wall and takes an open enemy point at 46 as 0.6 alone
// (the diagonal contact only with an enemy stone on 47).
float pressing_ratio(const TypeCells& t, int en, int o, bool safe_mine, bool straight, float& b);
// The shaping of a fight ratio into the territory factor: 1 below, 1.75 at most.
float shape_fight_gain(float g);
// The shaping of the trial value of a move in a fight.
float shape_fight_stake(float t);
// The urgent own chains beside group ge with status 2 whose saving list lacks
// c pull p down by their worth (read with a stone on c, keep o, at level 3):
// the factor on p, the product over the chains or (last_only) the last one's.
float urgent_neighbour_damping(GoEngine& e, int colour, int ge, int o, int cx, int cy, float p, bool last_only);
// With our stone on c and the enemy's on 45 leaving chain en two liberties:
// whether our stone on one of them and the enemy's extension at the other
// catch a short-liberty enemy chain beside it; decided (when given) receives
// 1 when a read caught it with our chain o and both stones well placed.
bool second_liberty_catch(GoEngine& e, int colour, int en, int o, int cx, int cy, int x45, int y45, int* decided);

}  // namespace tavik
