// Link rows read in a trial position: after one trial stone, how well a chain
// is linked, with the local strong-stone planes, the effective liberties of
// the chains beside the stone and a provisional status for the stone's own
// chain prepared for the read and put back afterwards. The link matrix
// itself is never written.
#pragma once

#include "board/engine.h"
#include "territory/force.h"

namespace tavik {

// What the trial reads change for one call and put back: the 5x5 window of
// the strong-stone planes and force maps around the stone, and the effective
// liberties of the chains beside it.
struct TrialRowFrame {
  int x = 0, y = 0;
  LocalIntBuffer s4b, s8b, s4w, s8w, s4, s8;
  LocalFloatBuffer force, black_sum, white_sum;
  int n = 0;
  int id[8];
  int hogu[8];
};

// Saves the window around the stone on (x,y) and gives the enemy chains on
// and next to the point, and the stone's own chain, their plain liberty count
// as effective liberties.
void open_trial_frame(GoEngine& e, int x, int y, TrialRowFrame& f);

// Puts the effective liberties back (the window stays patched).
void close_trial_hogu(GoEngine& e, TrialRowFrame& f);

// Puts the window of the strong-stone planes and force maps back.
void close_trial_window(GoEngine& e, TrialRowFrame& f);

// One trial frame around the stone on (x,y) kept open over the link rows of
// several chains in turn, so that the window is saved and put back once.
struct TrialRowSession {
  TrialRowFrame f;
  bool open = false;
};

// row := the links of chain dol in the position after the trial stone on
// (x,y), as trial_dol_link_row reads them, in the session's frame (opened by
// the first row). Between two rows of a session nothing may read the
// effective liberties of the chains beside the stone nor change the board,
// the chain records or the window.
void session_dol_link_row(GoEngine& e, TrialRowSession& s, int x, int y, int dol, float row[]);

// Puts back what the session's frame changed, if it was opened.
void close_row_session(GoEngine& e, TrialRowSession& s);

// row := the links of the chain on the trial stone (x,y) in the trial position.
void trial_stone_link_row(GoEngine& e, int x, int y, int colour, float row[]);

// row := the links of chain dol in the position after the trial stone on (x,y).
void trial_dol_link_row(GoEngine& e, int x, int y, int dol, int unused, float row[]);

// The best link a stone of group mal's colour on the empty (x,y) would have to
// a chain of the group (the stone is played and taken back here); 0 where the
// colour cannot play.
float trial_point_mal_link(GoEngine& e, int x, int y, int mal);

// How firmly the stone of colour on (x,y) is tied to its own chains: the best
// link weighted by the partner's status, raised a little by the second best.
float dol_color(GoEngine& e, int x, int y, int colour);

// The older form of dol_color that also weighs each partner by its safety.
float dol_color_old(GoEngine& e, int x, int y, int colour);

}  // namespace tavik
