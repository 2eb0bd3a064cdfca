// Stand-in for the corner rules keyed on the 3-3 point for 1 to 17 stones in the 7x7 corner.
// What it does not do yet: any pattern: every rule appends nothing.
// The entry points are declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
