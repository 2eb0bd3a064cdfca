#include "choice/standin_urgent_rules.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Whether the defence of the endangered group by its gote moves decides the move (writing the choice map); the stand-in never decides.
bool defence4(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the attack on the target group by its kill moves decides the move (writing the choice map); the stand-in never decides.
bool attack3(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the attack on the target group by move safety decides the move (writing the choice map); the stand-in never decides.
bool attack4(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the defence by shape moves near the group decides the move (writing the choice map); the stand-in never decides.
bool defence5(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the defence by escape moves decides the move (writing the choice map); the stand-in never decides.
bool defence6(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the defence by type moves decides the move (writing the choice map); the stand-in never decides.
bool defence7(GoEngine& e, int mal, MoveMap choice) { return false; }

// Whether the defence by the best trial move decides the move (writing the choice map); the stand-in never decides.
bool defence8(GoEngine& e, int mal, MoveMap choice) { return false; }

}  // namespace tavik
