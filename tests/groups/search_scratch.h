// The words a capture search is prepared with (relevance weights, danger
// flags and linked chains, rebuilt before every search), rebuilds at every node or leaves as its
// output (target weights and urgencies, candidate and path tables, the result
// and best move, the root move lists, each chain's last liberty-gain list),
// for reads that run the search on a trial
// stone and must otherwise leave the engine as they found it.
#pragma once

#include <cstring>

#include "board/engine.h"

namespace tavik::test {

// Copies the capture search's own scratch and outputs from from into to.
inline void keep_search_scratch(GoEngine& to, const GoEngine& from) {
#define KEEP(f) std::memcpy(&to.f, &from.f, sizeof to.f)
  KEEP(dol_weight);
  KEEP(dol_danger);
  KEEP(linked_dol_count);
  KEEP(linked_dol_list);
  KEEP(dol_target_weight);
  KEEP(dol_urgency);
  KEEP(dol_tx_class);
  KEEP(tx_class_depth);
  KEEP(tx_stamp_taken);
  KEEP(tx_stamp_handed);
  KEEP(tx_handed_depth);
  KEEP(tx_handed_nodes);
  KEEP(tx_stamp);
  KEEP(search_cand);
  KEEP(ko_point_count);
  KEEP(ko_point_x);
  KEEP(ko_point_y);
  KEEP(hogu_liberty_count);
  KEEP(hogu_liberty_x);
  KEEP(hogu_liberty_y);
  KEEP(depth_move_x);
  KEEP(depth_move_y);
  KEEP(search_path_x);
  KEEP(search_path_y);
  KEEP(deep);
  KEEP(search_result);
  KEEP(search_best_x);
  KEEP(search_best_y);
  KEEP(face_threshold);
  KEEP(search_mode);
  KEEP(target_touched);
  KEEP(sacrifice_flag);
  KEEP(kill_move_count);
  KEEP(kill_move_x);
  KEEP(kill_move_y);
  KEEP(save_move_count);
  KEEP(save_move_x);
  KEEP(save_move_y);
  KEEP(search_node_count);
#undef KEEP
  for (int d = 0; d < kDolCap; ++d) {
    DolRecord& a = *to.dol_ptr(d);
    const DolRecord& b = *from.dol_ptr(d);
    a.increase_face_count = b.increase_face_count;
    a.extra_face = b.extra_face;
    std::memcpy(a.increase_face_x, b.increase_face_x, sizeof a.increase_face_x);
    std::memcpy(a.increase_face_y, b.increase_face_y, sizeof a.increase_face_y);
    std::memcpy(a.increase_face_gain, b.increase_face_gain, sizeof a.increase_face_gain);
  }
}

}  // namespace tavik::test
