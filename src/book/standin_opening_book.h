// Stand-in for the opening book. What it does not do yet: any book tree; it
// runs the eight corner orientations as the book does, finds no move and
// leaves the map as it was. The entry point is declared in joseki/pattern.h.
#pragma once

#include "joseki/pattern.h"
