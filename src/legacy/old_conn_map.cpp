// Older safety-change move values around one group.
#include "board/board.h"
#include "board/points.h"
#include "groups/mal_build.h"
#include "groups/move_safety.h"
#include "groups/safety_parts.h"
#include "legacy/old_engine.h"
#include "links/pair_links.h"

namespace tavik {

namespace {

// The point weight: raised where the group's two strong orthogonal stones meet enemy stones.
float point_weight(const GoEngine& e, int m, int x, int y, float w) {
  const int gc = e.color_of_mal[m];
  const bool black = gc == 1;
  const int s8 = (black ? e.strong8_black : e.strong8_white)[x][y];
  const int s4 = (black ? e.strong4_black : e.strong4_white)[x][y];
  if (s8 != 2 || s4 != 2) return w;
  const int k = (black ? e.strong4_white : e.strong4_black)[x][y];
  const int k8 = (black ? e.strong8_white : e.strong8_black)[x][y];
  if (gc == e.cur_side) return static_cast<float>(k >= 2 ? 1.5 * w : k == 1 ? 1.2 * w : w);
  return static_cast<float>(k >= 2 ? 1.5 * w : k == 1 ? 1.25 * w : k8 == 0 ? 0.5 * w : w);
}

// A point next to group m's zone, or diagonal to one of its stones.
bool examined(const GoEngine& e, int m, int x, int y) {
  const MalRecord* r = e.mal_ptr(m);
  if (r->zone[x][y] == 2 || r->zone[x][y + 1] == 2 || r->zone[x][y - 1] == 2 || r->zone[x - 1][y] == 2 ||
      r->zone[x + 1][y] == 2)
    return true;
  return e.mal_pan[x - 1][y - 1] == m || e.mal_pan[x + 1][y - 1] == m || e.mal_pan[x - 1][y + 1] == m ||
         e.mal_pan[x + 1][y + 1] == m;
}

}  // namespace

// Values the points around group m by the change of group safety a stone there makes.
void make_conn_map_old(GoEngine& e, int m, MoveMap map, float w) {
  save_dol_links(e);
  float link_saf[kMalCap] = {};
  for (int g = 1; g <= e.malnumber; ++g)
    if (e.mal_stones[g] >= 1) link_saf[g] = static_cast<float>(mal_link_safety(e, g, 0, e.mal_ptr(g)->p_saf));
  MoveMap local = {};
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (!examined(e, m, x, y) || e.pan[x][y] != 0 || is_illegal_point(e, x, y, e.cur_side)) continue;
      const float wp = point_weight(e, m, x, y, w);
      restore_dol_links(e);
      float value = 0.0f;
      eval_move_safety_v1(e, x, y, m, link_saf, &value);
      double v = static_cast<double>(value) * wp;
      if (v > 8000) v = (v - 8000) * 0.3 + 6400;
      else if (v > 4000) v = (v - 4000) * 0.6 + 4000;
      local[x][y] = static_cast<int>(local[x][y] + v);
    }
  restore_dol_links(e);
  fill_mal_connections(e);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y)
      if (e.pan[x][y] == 0 && local[x][y] > 5) map[x][y] += local[x][y];
  old_mal_extension_trials(e, m, map, 0.5f);
}

}  // namespace tavik
