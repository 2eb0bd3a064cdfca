#include "territory/standin_think.h"

#include "choice/check.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Fills the framework (se) component; the stand-in writes none.
void make_se_map(GoEngine& e, MoveMap se) {}

// Fills the territory (jip) and territory-gain (rec) components and sets the no-move pre-flag; the stand-in writes no value.
void make_jip_map(GoEngine& e, MoveMap jip, MoveMap rec) { set_no_move_flag(e, jip); }

// Refills the rec component by trial stones; the stand-in adds none.
void fill_rec_map(GoEngine& e, MoveMap rec, float weight) {}

// Sets compress_limit to the fourth largest core value of the framework and escape maps over the empty points.
void set_compress_limit(GoEngine& e, MoveMap se, MoveMap esc, MoveMap esc2) {
  double top[5] = {0.0, 0.0, 0.0, 0.0, 0.0};  // the four largest, best first; slot 4 is scratch
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const double a = se[x][y];
      const double b = static_cast<double>(esc[x][y]) + esc2[x][y];
      top[4] = (a > b ? a : b) + 0.5 * (a > b ? b : a);
      for (int k = 4; k > 0 && top[k] > top[k - 1]; --k) {
        const double t = top[k];
        top[k] = top[k - 1];
        top[k - 1] = t;
      }
    }
  e.compress_limit = static_cast<int>(top[3]);
}

// Scales a safety-change value by the weakest groups around (x,y); the stand-in keeps it.
float near_mal_safety_scale(GoEngine& e, int x, int y, float v) { return v; }

// Keeps the extension moves of the group and answers the best value; the stand-in finds none.
float mal_extension_moves(GoEngine& e, int mal, int flag) { return 0.0f; }

// Values the liberty points of the group by trial moves; the stand-in values none.
void mal_face_point_values(GoEngine& e, int mal) {}

// Carries the worth, attack flag and capture figure of the last think's groups to the new groups; the stand-in carries nothing.
void carry_mal_data(GoEngine& e, int old_stones[], int old_mal_of[], int carried_from[]) {}

// Weighs every group against the last move and gives every chain its best neighbour group; the stand-in changes nothing.
void chain_best_neighbour_mal(GoEngine& e) {}

// Marks the lone side stones; the stand-in marks none.
void flag_lone_side_stones(GoEngine& e) {}

}  // namespace tavik
