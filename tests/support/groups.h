// Group records for tests of the board queries, until the group building
// writes them: a group is made of given chains with a given safety.
#pragma once

#include <initializer_list>

#include "board/engine.h"

namespace tavik::test {

// Makes group m of the given chains (their stones, colour, mal_pan, mal_dol)
// with safety saf; malnumber and real_malnumber grow to m when below it.
void set_group(GoEngine& e, int m, std::initializer_list<int> chains, float saf);

}  // namespace tavik::test
