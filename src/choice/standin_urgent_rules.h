// Stand-in for the urgent rules of an endangered group. What it does not do
// yet: try any rule; none decides.
#pragma once

#include "board/engine.h"

namespace tavik {

// Whether the defence of the endangered group by its gote moves decides the move (writing the choice map); the stand-in never decides.
bool defence4(GoEngine& e, int mal, MoveMap choice);

// Whether the attack on the target group by its kill moves decides the move (writing the choice map); the stand-in never decides.
bool attack3(GoEngine& e, int mal, MoveMap choice);

// Whether the attack on the target group by move safety decides the move (writing the choice map); the stand-in never decides.
bool attack4(GoEngine& e, int mal, MoveMap choice);

// Whether the defence by shape moves near the group decides the move (writing the choice map); the stand-in never decides.
bool defence5(GoEngine& e, int mal, MoveMap choice);

// Whether the defence by escape moves decides the move (writing the choice map); the stand-in never decides.
bool defence6(GoEngine& e, int mal, MoveMap choice);

// Whether the defence by type moves decides the move (writing the choice map); the stand-in never decides.
bool defence7(GoEngine& e, int mal, MoveMap choice);

// Whether the defence by the best trial move decides the move (writing the choice map); the stand-in never decides.
bool defence8(GoEngine& e, int mal, MoveMap choice);

}  // namespace tavik
