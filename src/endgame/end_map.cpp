/*
 * Builds the endgame map in three stages from a table of producer functions and takes a cutoff
 * from the middle stage. The first generators write either into the result or into a scratch map;
 * the two are joined, corrected by the boundary moves, and then raised by each later stage through
 * a merge. The scratch map is refilled with 0 between stages, so no stage sees the values of the
 * one before. The result map must arrive zeroed, because the first generators write straight into
 * it.
 */
#include "endgame/end_map.h"

#include <cstring>

#include "choice/candidates.h"
#include "choice/chain_maps.h"
#include "choice/combiner_checks.h"
#include "endgame/edge_shapes.h"
#include "endgame/border_moves.h"
#include "endgame/cut_points.h"
#include "endgame/side_extensions.h"
#include "endgame/small_groups.h"
#include "endgame/side_window.h"
#include "endgame/weak_groups.h"
#include "shapes/w3_evaluator.h"

namespace tavik {

const EndProducers kEndProducers = {
    {
        {end_edge_gen_14, EndTarget::kSide, EndRamp::k120},
        {end_edge_gen_13, EndTarget::kSide, EndRamp::k120},
        {end_edge_gen_1, EndTarget::kEnd, EndRamp::k120x1_1},
        {end_edge_gen_2, EndTarget::kEnd, EndRamp::k120},
        {end_edge_gen_8, EndTarget::kEnd, EndRamp::k120},
        {end_edge_gen_9, EndTarget::kEnd, EndRamp::k120},
        {end_edge_gen_3, EndTarget::kSide, EndRamp::k70},
        {end_edge_gen_4, EndTarget::kEnd, EndRamp::k70},
        {end_edge_gen_5, EndTarget::kEnd, EndRamp::k70x0_85},
        {end_edge_gen_10, EndTarget::kEnd, EndRamp::k70},
        {end_edge_gen_11, EndTarget::kEnd, EndRamp::k70},
        {end_edge_gen_12, EndTarget::kEnd, EndRamp::k70x1_1},
        {end_edge_gen_6, EndTarget::kEnd, EndRamp::k70},
        {end_edge_gen_7, EndTarget::kEnd, EndRamp::k120},
    },
    jip_border_moves,
    {eval_small_enemy_groups, eval_small_own_groups, eval_side_extensions},
    cut_point_pass,
    {eval_side_shapes, attack_enemy_mal, weak_mal_value},
    eval_shape_moves3,
};

// The slope meets the plateau at move 70, where 0.3 + 0.7 = 1.0 is stored as 1.1; move 0 gives
// 0.33 and move 20 gives 0.55.
float end_ramp_70(const GoEngine& e) {
  const int n = e.move_number;
  return static_cast<float>((n <= 70 ? 0.3 + 0.01 * n : 1.0) * 1.1);
}

// Continuous at move 120, since 0.2 + 120 / 150 = 1.0; move 30 gives 0.4 * 1.1 = 0.44.
float end_ramp_120(const GoEngine& e) {
  const int n = e.move_number;
  return static_cast<float>((n <= 120 ? 0.2 + n / 150.0 : 1.0) * 1.1);
}

float end_ramp_weight(const GoEngine& e, EndRamp ramp) {
  switch (ramp) {
    case EndRamp::k120: return end_ramp_120(e);
    case EndRamp::k120x1_1: return static_cast<float>(end_ramp_120(e) * 1.1);
    case EndRamp::k70: return end_ramp_70(e);
    case EndRamp::k70x0_85: return static_cast<float>(end_ramp_70(e) * 0.85);
    case EndRamp::k70x1_1: return static_cast<float>(end_ramp_70(e) * 1.1);
  }
  // Reached only by a value outside the enumerators, which then gets no weight.
  return 0.0f;
}

void fill_end_map(GoEngine& e, MoveMap end) { fill_end_map_with(e, end, kEndProducers); }

void fill_end_map_with(GoEngine& e, MoveMap end, const EndProducers& producers) {
  MoveMap side;
  MoveMap boundary;
  // sizeof covers the whole map because side is a local array; the parameter end is only a pointer
  // here.
  std::memset(side, 0, sizeof side);
  std::memset(boundary, 0, sizeof boundary);
  float m[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  e.max_write_flag = 1;
  // First stage: the edge generators.
  for (const EdgeProducer& p : producers.edge)
    p.run(e, p.target == EndTarget::kSide ? side : end, end_ramp_weight(e, p.ramp));
  // End-point scaling of the end map, then the side map's values unscaled.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      float v = static_cast<float>(end[x][y]);
      end_point_check(e, x, y, 0.0f, &v);
      // The cast drops the fraction before the comparison, so a scaled 49.9 competes with the side
      // value as 49.
      const int scaled = static_cast<int>(v);
      end[x][y] = side[x][y] > scaled ? side[x][y] : scaled;
    }
  // The boundary moves replace, and small end values are cleared.
  producers.border(e, boundary, 1.0f);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      // A boundary value of 50 or more wins even over a larger end value: 60 replaces 200. Below
      // 50 it is ignored, and an end value of 30 is cleared while 31 stays.
      if (boundary[x][y] >= 50)
        end[x][y] = boundary[x][y];
      else if (end[x][y] <= 30)
        end[x][y] = 0;
    }
  // Second stage.
  fill_value_map(e, side, 0);
  for (auto* run : producers.second) run(e, side, 0.4f);
  producers.cut(e, side);
  // The end limit: the fourth largest second-stage value on an empty point.
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0) continue;
      const float v = static_cast<float>(side[x][y]);
      // m stays in descending order and equal values take separate slots, so 90, 90, 80, 70 leaves
      // 70 in m[3].
      if (v > m[0]) {
        m[3] = m[2], m[2] = m[1], m[1] = m[0], m[0] = v;
      } else if (v > m[1]) {
        m[3] = m[2], m[2] = m[1], m[1] = v;
      } else if (v > m[2]) {
        m[3] = m[2], m[2] = v;
      } else if (v > m[3]) {
        m[3] = v;
      }
    }
  // Taken before the third stage, whose values therefore never move the limit; with fewer than
  // four positive values it is 0.
  e.combine_mode = static_cast<int>(m[3]);
  // The first two stages run with the flag at 1, the merges and the third stage with 0, so moving
  // a producer across this line changes the flag it runs under.
  e.max_write_flag = 0;
  merge_max(e, end, side);
  // Third stage.
  fill_value_map(e, side, 0);
  for (auto* run : producers.third) run(e, side, 1.0f);
  producers.shapes(e, e.cur_side, side);
  merge_max(e, end, side);
}

}  // namespace tavik
