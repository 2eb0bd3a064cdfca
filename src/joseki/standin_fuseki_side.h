// Stand-in for the half-board opening rules for 2 to 20 stones on one side.
// What it does not do yet: any pattern: every rule appends nothing.
// The entry points are declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
