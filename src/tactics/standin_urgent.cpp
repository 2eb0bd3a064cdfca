#include "tactics/standin_urgent.h"

namespace tavik {

// Adds the chase gains against enemy chains of two liberties for colour; the stand-in adds none.
void chase_weak_dols(GoEngine& /*e*/, int /*colour*/, MoveMap /*map*/, float /*factor*/) {}

// Writes the capture and defence values of short chains in weak groups; the stand-in writes none.
void weak_dol_values(GoEngine& /*e*/, int /*colour*/, MoveMap /*map*/) {}

// Adds the diagonal shape values of colour's stones; the stand-in adds none.
void shape_point_scan(GoEngine& /*e*/, int /*colour*/, MoveMap /*map*/, float /*factor*/) {}

}  // namespace tavik
