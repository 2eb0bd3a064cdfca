#include "shapes/cut_stone_read.h"

#include "tactics/search.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"

namespace tavik {

namespace {

using Memo = GoEngine::CutStoneReadMemo;

// Whether the kept read asked the same of the same position: the same window
// (so the same board under the rule's stone), no search since, the same stone,
// chain and chain count at the same trial depth, and the same statuses and
// search weights of every chain.
bool kept_read_holds(const GoEngine& e, const Memo& m, int x, int y, int o, int d) {
  if (m.window == 0 || m.window != e.current_window || m.search != e.search_serial) return false;
  if (m.x != x || m.y != y || m.colour != o || m.dol != d || m.dolnumber != e.dolnumber ||
      m.trial_depth != e.trial_depth)
    return false;
  for (int c = 1; c <= m.dolnumber; ++c)
    if (m.status[c - 1] != e.dol_status[c] || m.weight[c - 1] != e.dol_weight[c]) return false;
  return true;
}

// Keeps the read just made, when its found set and face list fit. A read
// that ends in a ko is not kept: the ko points that earlier reads left steer
// its path, so a second read may play other moves.
void keep_read(GoEngine& e, Memo& m, int x, int y, int o, int d, int nodes_before) {
  m.window = 0;
  if (e.search_result == kSearchKo) return;
  if (e.current_window == 0 || e.dolnumber > Memo::kChains || e.found_count < 0 || e.found_count > Memo::kFound ||
      e.point_list.count < 0 || e.point_list.count > Memo::kPoints)
    return;
  m.search = e.search_serial;
  m.x = x;
  m.y = y;
  m.colour = o;
  m.dol = d;
  m.dolnumber = e.dolnumber;
  m.trial_depth = e.trial_depth;
  m.result = e.search_result;
  m.best_x = e.search_best_x;
  m.best_y = e.search_best_y;
  m.nodes = e.search_node_count - nodes_before;
  m.found_count = e.found_count;
  for (int i = 1; i <= e.found_count; ++i) m.found[i - 1] = e.found_list[i];
  m.point_count = e.point_list.count;
  for (int i = 1; i <= e.point_list.count; ++i) {
    m.point_x[i - 1] = e.point_list.x[i];
    m.point_y[i - 1] = e.point_list.y[i];
  }
  for (int c = 1; c <= e.dolnumber; ++c) {
    m.status[c - 1] = e.dol_status[c];
    m.weight[c - 1] = e.dol_weight[c];
  }
  m.window = e.current_window;
}

// Leaves what the kept read left: its answer, best move, found set, face list and trial moves counted.
void give_back_read(GoEngine& e, const Memo& m) {
  e.search_result = m.result;
  e.search_best_x = m.best_x;
  e.search_best_y = m.best_y;
  e.search_node_count += m.nodes;
  e.found_count = m.found_count;
  for (int i = 1; i <= m.found_count; ++i) e.found_list[i] = m.found[i - 1];
  e.point_list.count = m.point_count;
  for (int i = 1; i <= m.point_count; ++i) {
    e.point_list.x[i] = m.point_x[i - 1];
    e.point_list.y[i] = m.point_y[i - 1];
  }
}

}  // namespace

// Every rule of a window takes its trial stones back before the next
// orientation, so two reads of one window with the same rule stone on (x,y)
// and the same trial depth stand on the same board; the search weights are
// set afresh and compared, and a search in between (which may have left
// other chains' lists or any of its outputs changed) drops the kept read.
bool cut_stone_captured(GoEngine& e, int x, int y, int o, int d) {
  mark_related_dols(e, d);
  Memo& m = e.cut_stone_memo;
  if (!searchable_dol(e, d)) {
    search_dol(e, d, -o, 1, 0);
    return e.search_result == -7;
  }
  if (kept_read_holds(e, m, x, y, o, d)) {
    give_back_read(e, m);
    return m.result == -7;
  }
  const int nodes_before = e.search_node_count;
  search_dol(e, d, -o, 1, 0);
  keep_read(e, m, x, y, o, d, nodes_before);
  return e.search_result == -7;
}

std::uint32_t begin_shape_window(GoEngine& e) {
  const std::uint32_t outer = e.current_window;
  e.current_window = ++e.window_serial;
  if (e.current_window == 0) e.current_window = ++e.window_serial;  // 0 stands for no window
  e.cut_stone_memo.window = 0;
  return outer;
}

void end_shape_window(GoEngine& e, std::uint32_t outer) {
  e.current_window = outer;
  e.cut_stone_memo.window = 0;
}

}  // namespace tavik
