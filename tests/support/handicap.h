// Where the handicap stones of a new game stand, as a host sees them placed.
#pragma once

#include "support/diagram.h"

namespace tavik::test {

// The black stones a game with the handicap starts with, in the order they are placed.
Points handicap_stones(int handicap);

}  // namespace tavik::test
