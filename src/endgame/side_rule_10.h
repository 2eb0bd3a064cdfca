// The third-line boundary and gap rule: two side groups with an empty stretch
// of the third line between them.
#pragma once

namespace tavik {

// Which colours the two ends hold.
enum class GapPair { kOwnEnemy, kOwn, kEnemy };

struct GapCell {
  int r, l;
};

// One block: its two end cells, the stretch between them that must be free of
// strong stones, the cap of the strength factor (0: none) and the constant of its value.
struct GapBlock {
  int block;
  GapPair pair;
  GapCell first, second;
  GapCell stretch[3];
  int stretch_count;
  double cap;
  double constant;
};

extern const GapBlock kGapBlocks[13];

}  // namespace tavik
