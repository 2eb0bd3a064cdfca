// How much a group has to fear from its enemy neighbours, the gain of its final
// safety, the best map value over its zone and the share of an extension point.
#pragma once

#include "board/engine.h"

namespace tavik {

// The stability of each group, read once and kept while the board and the
// groups' zones stand still.
struct StabilityMemo {
  double value[kMalCap];
  bool known[kMalCap] = {};
  // The group's stability, read on the first request.
  double of(GoEngine& e, int mal);
};

// How little the group has to fear from the enemy groups around it (0..1).
float mal_attack_value(GoEngine& e, int mal);

// The same for a stone just tried at (x,y): neighbours that hold the point, or
// that the stone is linked to, count less (0..1).
float mal_attack_value2(GoEngine& e, int mal, int x, int y, StabilityMemo* memo = nullptr);

// The threat one neighbouring group poses to the group (0..1); face_sums holds
// the liberty figure of the group and of its neighbours, by group id.
float mal_pair_value(GoEngine& e, int mal, int other, const int face_sums[], StabilityMemo* memo = nullptr);

// The gain of the group's final safety over its own safety, on a compressed scale.
float mal_safety_mix(GoEngine& e, int mal);

// Keeps, for every group, the best pierce, kill or connection value over its zone.
void mal_point_map_pass(GoEngine& e, MoveMap rec, MoveMap pierce, MoveMap kill, MoveMap conn, MoveMap type,
                        float connf[20][20]);

// The share of the extension point (x,y) in the group's room to extend (0.5..1).
float ext_point_share(GoEngine& e, int mal, int x, int y);

}  // namespace tavik
