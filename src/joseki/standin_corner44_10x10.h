// Stand-in for the corner rules keyed on the 4-4 point for 1 to 19 stones in the 10x10 corner.
// What it does not do yet: any pattern: every rule appends nothing and lowers no value.
// The entry points are declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
