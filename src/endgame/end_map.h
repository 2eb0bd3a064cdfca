// The end map of the think: endgame moves along the edges, moves on the
// boundary of territory, side extensions and approaches, cuts and
// connections, side shapes and moves against weak groups, merged from their
// producers, and the end limit the combiner reads in combine_mode.
#pragma once

#include "board/engine.h"

namespace tavik {

// The move-number weight of an edge producer: the 70- or 120-move ramp, times a factor.
enum class EndRamp { k120, k120x1_1, k70, k70x0_85, k70x1_1 };
// Where a first-stage producer writes: the driver's side map or the end map itself.
enum class EndTarget { kSide, kEnd };

// One edge generator of the first stage.
struct EdgeProducer {
  void (*run)(GoEngine&, MoveMap, float);
  EndTarget target;
  EndRamp ramp;
};

// The producers of the end map, in the order they run.
struct EndProducers {
  EdgeProducer edge[14];                              // first stage
  void (*border)(GoEngine&, MoveMap, float);           // the boundary map, weight 1.0
  void (*second[3])(GoEngine&, MoveMap, float);        // second stage, weight 0.4
  void (*cut)(GoEngine&, MoveMap);                     // second stage, last
  void (*third[3])(GoEngine&, MoveMap, float);         // third stage, weight 1.0
  void (*shapes)(GoEngine&, int, MoveMap);             // third stage, last, for cur_side
};

// The engine's producers.
extern const EndProducers kEndProducers;

// The 70- and 120-move ramps of the end map at the current move, as stored.
float end_ramp_70(const GoEngine& e);
float end_ramp_120(const GoEngine& e);
// The weight an edge producer receives at the current move.
float end_ramp_weight(const GoEngine& e, EndRamp ramp);

// Fills the zeroed end map and sets the end limit in combine_mode.
void fill_end_map(GoEngine& e, MoveMap end);
// The same with the given producers.
void fill_end_map_with(GoEngine& e, MoveMap end, const EndProducers& producers);

}  // namespace tavik
