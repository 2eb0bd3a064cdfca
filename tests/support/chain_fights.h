// Chain fights that the capture search and the chain status tests both read:
// a working ladder, a broken one, a ko and a capture that saves a stone.
#pragma once

namespace tavik::test {

// The stone at (15,15) has two liberties; O's atari at (15,14) starts a
// ladder that runs to the far corner.
inline constexpr const char* kLadder = R"(
    . . . . .
    . . . X O
    . . O O .
    . . . . .
 )";
// The same ladder with X's stone at (11,11) on its way: the stone escapes.
inline constexpr const char* kBrokenLadder = R"(
    . . . . . . .
    . X . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . .
    . . . . . . X O
    . . . . . O O .
    . . . . . . . .
 )";
// The stone at (10,9) is in atari; extending at (9,9) is suicide, so its only
// way out is to take the ko stone at (10,10) from (11,10).
inline constexpr const char* kKo = R"(
    . . . . . . .
    . . O O . . .
    . O . X O . .
    . O X O . O .
    . O O X O . .
    . . . X . . .
    . . . . . . .
 )";
// The same without O's stone at (12,10): taking (10,10) is no ko and saves the stone.
inline constexpr const char* kCapture = R"(
    . . . . . . .
    . . O O . . .
    . O . X O . .
    . O X O . . .
    . O O X O . .
    . . . X . . .
    . . . . . . .
 )";

}  // namespace tavik::test
