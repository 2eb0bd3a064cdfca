#include "choice/standin_post_process.h"

#include "board/board.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Raises contact moves against a lone enemy stone; the stand-in changes nothing.
void apply_contact_boost(GoEngine& e, MoveMap combined) {}

// Clears end values between joseki points; the stand-in changes nothing.
void clear_end_between_jung(GoEngine& e, MoveMap jung, MoveMap end) {}

// Whether an atari on (x,y) invites a double counter-atari; the stand-in answers no.
bool counter_atari_veto(GoEngine& e, int x, int y) { return false; }

// Lets the choice map (holding the joseki values) take the combined values quadrant by quadrant.
void merge_by_quadrant(GoEngine& e, MoveMap choice, MoveMap combined) {
  bool strong[2][2] = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (choice[x][y] >= 77) strong[x > 10][y > 10] = true;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      const bool centre = x >= 7 && x <= 13 && y >= 7 && y <= 13;
      if (!strong[x > 10][y > 10] || centre) choice[x][y] = combined[x][y];
      else if ((x == 10 || y == 10) && choice[x][y] < 78) choice[x][y] = combined[x][y];
    }
}

// Clears the map on occupied points and where the engine's stone would be illegal.
void hogu_eye_point_damp(GoEngine& e, MoveMap map) {
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) map[x][y] = 0;
}

// Damps end values near joseki points; the stand-in changes nothing.
void damp_end_near_jung(GoEngine& e, MoveMap jung, MoveMap end) {}

}  // namespace tavik
