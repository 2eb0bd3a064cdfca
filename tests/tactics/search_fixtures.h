// Positions shared by the tests of the capture search.
#pragma once

namespace tavik::test {

// A small fight: black's chain on (9,9) with cuts and white chains short of
// liberties around it (place it at (8,8)).
inline constexpr const char* kSearchFight = R"(
    . O . X . .
    O X X O X .
    . O X O . .
    . . O X . .
)";

}  // namespace tavik::test
