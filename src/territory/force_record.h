// The per-move record of one stone's force spread.
#pragma once

namespace tavik {

// Entry n of the pool belongs to the stone played at move n; only the cells
// at empty points carry meaning.
struct MoveForceRecord {
  float spread[21][21];   // the stone's spread, signed by its colour
  float applied[21][21];  // the spread times the stone's strength factor
};

}  // namespace tavik
