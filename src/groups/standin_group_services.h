// Stand-in for a group service of the vital-point candidates, for its callers
// in chain connectivity and tactical reading. It keeps the contract of the
// real routine (arguments, range, what it leaves untouched) with a simple
// rule; it is replaced in place once the candidate lists are built.
#pragma once

#include "board/engine.h"

namespace tavik {

// How closely enemy chains of the group press on (x,y): 0 (none near) .. 3 (in contact).
int enemy_contact_grade(GoEngine& e, int mal, int x, int y);

}  // namespace tavik
