// Stand-in for the corner rules keyed on the 4-3 point for 8 and 9 stones in the 9x9 corner.
// What it does not do yet: any pattern: every rule appends nothing and sets no move reason.
// The entry points are declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
