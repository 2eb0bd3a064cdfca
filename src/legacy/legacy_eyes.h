// The older evaluator's eye score of a group and the point tests it rests
// on: whether a colour holds an empty point, whether a diagonal point of an
// eye is weak, how strongly the enemy holds a point, and the shape verdict
// of an eye point.
#pragma once

#include "legacy/legacy_doc.h"

namespace tavik {

// Eye-shape verdicts.
inline constexpr int kLegacyEyeSound = -11;
inline constexpr int kLegacyEyeDoubtful = -10;
inline constexpr int kLegacyEyeFalse = -12;

// The eye score of the group: banded scores of its eye regions and of the
// enemy chains it can take.
int legacy_group_eye_score(LegacyGoDoc& d, int g);
// Floods the candidate eye points joined to (x,y) and sums their values.
int legacy_eye_region_value(LegacyGoDoc& d, int x, int y, int g);
// What the empty point is worth as an eye of the group, 0..12.
int legacy_eye_point_value(LegacyGoDoc& d, int x, int y, int g);
// Whether an eye of colour c at (x,y) is sound, doubtful or false.
int legacy_eye_shape(LegacyGoDoc& d, int x, int y, int c);
// The diagonal points holding safe enemy stones, plus 1 on the first line.
int legacy_strong_enemy_diagonals(const LegacyGoDoc& d, int x, int y, int c);
// Whether the diagonal point (x,y) of an eye of colour c lets the enemy spoil it.
bool legacy_diagonal_is_weak(LegacyGoDoc& d, int x, int y, int c);
// How strongly the enemy of c holds the point, 0..4.
int legacy_enemy_hold(LegacyGoDoc& d, int x, int y, int c);
// Whether colour c holds the empty point so that the enemy cannot use it.
bool legacy_point_held(const LegacyGoDoc& d, int c, int x, int y);

}  // namespace tavik
