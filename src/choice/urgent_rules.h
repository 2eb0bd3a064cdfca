// The urgent rules for the endangered group, tried in a fixed order before
// the full candidate maps: three defences of an own group, two attacks on an
// enemy group, a read race of weak groups and an answer beside the
// opponent's last stone. Each writes move values into the choice map and
// answers whether they decide the move.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the jip values shared with a weak but larger own partner decide the defence of weak own group m.
bool defence4(GoEngine& e, int mal, MoveMap choice);

// Whether the attack on weak enemy group m by its zone's escape, shape and kill values decides the move.
bool attack3(GoEngine& e, int mal, MoveMap choice);

// Whether the attack on enemy group m through the zone of its one weak own neighbour decides the move.
bool attack4(GoEngine& e, int mal, MoveMap choice);

// Whether the shape, kill and type values beside dead enemy groups decide the defence of own group m.
bool defence5(GoEngine& e, int mal, MoveMap choice);

// Whether a counter-attack on weaker enemy neighbours decides the defence of own group m.
bool defence6(GoEngine& e, int mal, MoveMap choice);

// Whether the attack read of a race of weak groups around m decides the move (the whole map is its values).
bool defence7(GoEngine& e, int mal, MoveMap choice);

// Whether one cut or connection beside the opponent's last stone decides the move (the map holds only it).
bool defence8(GoEngine& e, int mal, MoveMap choice);

// The rule blend of a point: the larger of v and f plus share b of the smaller.
int rule_blend(int v, double f, double b);

// Whether the attack read's best value M decides defence7 for a group of size S.
bool race_read_decides(int best, float size);

}  // namespace tavik
