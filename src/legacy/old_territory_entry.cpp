// The older values of entering the opponent's territory: a stone backed by a
// safe friendly chain that reaches in while threatening short enemy chains.
#include <algorithm>

#include "board/board.h"
#include "board/liberty.h"
#include "board/points.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "legacy/old_engine.h"
#include "tactics/hogu.h"
#include "tactics/search_entry.h"
#include "tactics/search_weights.h"
#include "territory/territory_maps.h"

namespace tavik {
namespace {

// Whether some chain of colour c around (x,y), other than b, has exactly 2 liberties and is safe; its id in *f.
bool short_safe_neighbour(GoEngine& e, int c, int x, int y, int b, int* f) {
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (d != b && e.dol_face[d] == 2 && e.dol_status[d] == 4) {
      *f = d;
      return true;
    }
  }
  return false;
}

// Whether two chains' atari lists share a chain.
bool share_atari_target(const GoEngine& e, int a, int b) {
  for (int i = 1; i <= e.dol_dansu[a][0] && i <= kDansuCap; ++i)
    for (int j = 1; j <= e.dol_dansu[b][0] && j <= kDansuCap; ++j)
      if (e.dol_dansu[a][i] == e.dol_dansu[b][j]) return true;
  return false;
}

// Whether the enemy chain b, left with two liberties, has a short safe neighbour at one of them.
bool entry_liberty_test(GoEngine& e, int b, bool atari_condition) {
  e.point_list.count = 0;
  if (find_dol_free_side_point(e, b, 2) < 2) return false;
  const int l1x = e.point_list.x[1], l1y = e.point_list.y[1], l2x = e.point_list.x[2], l2y = e.point_list.y[2];
  const int en = e.color_of_dol[b];
  int f = 0;
  if (!is_hogu(e, en, l1x, l1y) && short_safe_neighbour(e, en, l1x, l1y, b, &f)) return true;
  if (is_hogu(e, en, l2x, l2y) || !short_safe_neighbour(e, en, l2x, l2y, b, &f)) return false;
  if (!atari_condition) return true;
  return e.dol_dansu[f][0] == 0 || e.dol_dansu[b][0] == 0 || !share_atari_target(e, f, b);
}

}  // namespace

// Raises the map where a backed stone of the side to move enters the opponent's territory.
void old_territory_entry_values(GoEngine& e, MoveMap map, float w) {
  const int c = e.cur_side;
  MoveMap jip = {}, other = {};
  float black_total = 0.0f, white_total = 0.0f;
  count_jip(e, 1, jip, other, &black_total, &white_total);
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_hogu(e, -c, x, y)) continue;
      e.point_list.count = 0;
      add_point_faces2(e, x, y);
      double t = 0.0;
      for (int i = 1; i <= e.point_list.count; ++i) {
        const int v = -c * jip[e.point_list.x[i]][e.point_list.y[i]];
        if (v > 0) t += v;
      }
      t *= 3;
      e.point_list.count = 0;
      add_point_and_faces(e, x, y);
      FaceList around = e.point_list;  // the services below refill the shared list
      int sx[5] = {}, sy[5] = {}, ns = 0;
      for (int i = 2; i <= around.count && ns < 4; ++i) {
        e.found_count = 0;
        side_dol_cross(e, c, around.x[i], around.y[i]);
        int score = 0;
        for (int j = 1; j <= e.found_count; ++j) {
          const int d = e.found_list[j];
          score += e.dol_face[d] < 3 || e.dol_ptr(d)->safety <= 0.93 ? -10 : 1;
        }
        if (score > 0) ++ns, sx[ns] = around.x[i], sy[ns] = around.y[i];
      }
      if (ns == 0) continue;
      const bool strong = is_hogu(e, c, sx[1], sy[1]) || ns > 1;
      e.found_count = 0;
      side_dol_cross(e, -c, x, y);
      int enemies[kFoundCap];
      const int ne = std::min(e.found_count, kFoundCap - 1);
      std::copy(e.found_list + 1, e.found_list + 1 + ne, enemies + 1);
      int k = 0, b = 0;
      double m = 1.0;
      for (int j = 1; j <= ne; ++j) {
        const int d = enemies[j];
        if (e.dol_face[d] == 2) {
          e.point_list.count = 0;
          find_dol_free_side_point(e, d, 2);
          const bool in_line = e.point_list.x[1] == e.point_list.x[2] || e.point_list.y[1] == e.point_list.y[2];
          k += in_line ? 1 : 2;
        } else if (e.dol_face[d] == 3 && e.dol_status[d] == 4 && e.dol_ptr(d)->safety < m) {
          b = d;
          m = e.dol_ptr(d)->safety;
        }
      }
      double value = 0.0;
      if (k >= 2) {
        value = (strong ? 3.4 : 2.0) * t * w;
      } else if (k == 1) {
        value = (strong ? 2.0 : 1.2) * t * w;
      } else if (b != 0) {
        if (!fmake_do_twin(e, x, y, 1, c, kSlotTrial)) continue;
        if (!strong) {
          if (!is_illegal_point(e, sx[1], sy[1], -c) && fmake_do_twin(e, sx[1], sy[1], b, -c, kSlotTrialSeqFirst)) {
            mark_related_dols(e, b);
            search_dol(e, b, c, 1, 0);
            if (e.search_result == -7 || entry_liberty_test(e, b, true)) value = 2 * t * w;
            recover(e, sx[1], sy[1], kSlotTrialSeqFirst);
          }
        } else {
          mark_related_dols(e, b);
          search_dol(e, b, c, 1, 0);
          if (e.search_result == -7 || entry_liberty_test(e, b, false)) value = 3.4 * t * w;
        }
        recover(e, x, y, kSlotTrial);
      }
      if (value > map[x][y]) map[x][y] = static_cast<int>(value);
    }
}

}  // namespace tavik
