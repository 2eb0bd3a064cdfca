// Stand-in for the corner rules keyed on the 4-4 point for 7 to 9 stones in the 7x7 corner.
// What it does not do yet: any pattern: every rule appends nothing.
// The entry points are declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
