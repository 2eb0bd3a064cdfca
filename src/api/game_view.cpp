#include "api/game_view.h"

namespace tavik {
namespace {

GoGameView* the_view = nullptr;

}  // namespace

// The view of the game last reset in this library (null before any reset).
GoGameView* current_view() { return the_view; }

// Makes v the library's current view (null forgets it).
void set_current_view(GoGameView* v) { the_view = v; }

}  // namespace tavik
