// Quick capture reading: judges chains short of liberties by extending them
// with trial stones and counting what they gain, without the full search.
#pragma once

#include "board/engine.h"

namespace tavik {

// Is (x, y) on the board and empty?
bool is_empty_on_board(GoEngine& e, int x, int y);
// Is (x, y) on the board and holding colour?
bool is_colour_on_board(GoEngine& e, int x, int y, int colour);
// Does chain dol of colour escape by extending at its liberty (x, y)?
// mode 0 reads directly, mode 1 after an enemy stone and is more lenient.
bool try_escape_at(GoEngine& e, int x, int y, int colour, int dol, int mode);
// Does a second extension of chain dol at (x, y) gain enough liberties?
bool try_extend_second(GoEngine& e, int x, int y, int colour, int dol, int mode);
// Does chain dol escape through (x1, y1) or (x2, y2), whichever the enemy takes?
bool two_liberty_escape(GoEngine& e, int dol, int x1, int y1, int x2, int y2);
// After an enemy stone at (ax, ay), does chain dol still escape at (ex, ey)?
bool escape_after_attack(GoEngine& e, int ax, int ay, int ex, int ey, int dol);
// Marks chain dol and an undecided own chain next to (x, y) as in danger.
void mark_adjacent_danger(GoEngine& e, int x, int y, int dol);
// Gives chain dol a status 0 (dies), 1 (in danger) or 2 (lives) by quick reading.
void set_dol_capture_status(GoEngine& e, int dol);
// Marks every chain safe (1) or in danger (2) before chain dol is searched.
void set_all_dol_danger_flags(GoEngine& e, int dol);

}  // namespace tavik
