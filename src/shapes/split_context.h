// The context of a cut: the groups of the chains around it with their
// safeties, and the loss of a group that a cut robs of eye space.
#pragma once

#include "board/engine.h"

namespace tavik {

// What split_context finds around a cut through (x2,y2) between chains A and
// B, with E the chain standing against the cut.
struct SplitContext {
  float vE, vA, vB;  // the chain values as they stood (the caller writes them back)
  int mE, mA, mB;    // the groups behind E, A and B (kMalScratch for the spare group)
  float sE, sA, sB;  // their safeties
  float pE;          // the plain safety of E's group
  float q1, q2, q3;  // the safeties of A's and B's groups cut apart, and of the two joined
};

// The context of the cut through (x2,y2) between A and B against E; false
// when a chain with a group is dead (status 0), and then every chain value
// it changed is put back. A relink request (split_relink_flag) is used once.
bool split_context(GoEngine& e, int x2, int y2, int E, int A, int B, SplitContext& out);
// The same for the look-ahead shapes: another spare group, the joined groups
// estimated whenever both groups are known, and the relink request left alone.
bool split_context2(GoEngine& e, int x2, int y2, int E, int A, int B, SplitContext& out);
// The loss of group m when a stone on (x,y) cuts it between its chains A and
// B; s1 and s2 receive the group's safety after the cut.
float same_group_split_value_libs(GoEngine& e, int m, int A, int B, int x, int y, float* s1, float* s2);
// The eye space that a stone on (x,y) takes from group m: 1.15 x the eye
// values of the points around it, at most the group's eye space.
float cut_eye_space_loss(GoEngine& e, int m, int x, int y);
// What the fall of a group's safety from saf to after costs: 5 x the fall on
// the weighted scale, 1.0 from a fall above 0.2.
float safety_fall_value(GoEngine& e, float saf, float after);
// The weighted safety gap between a and b of group m for colour c.
float split_curve_gap(GoEngine& e, int m, int c, float k, float a, float b);
// The room value of n points against the limits a and b, with p scaled in place; q the capped value.
void capped_room_value(GoEngine& e, int n, int a, int b, float* p, float* q);

}  // namespace tavik
