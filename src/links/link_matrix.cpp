#include "links/link_matrix.h"

#include "board/points.h"
#include "links/cut_passes.h"
#include "links/link_row.h"
#include "links/relink.h"
#include "tactics/hogu_face.h"

namespace tavik {

namespace {

int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

// Copies a freshly computed row into chain d's record, 1.0 for itself.
void store_row(GoEngine& e, int d, const float row[]) {
  const int last = last_dol(e);
  for (int j = 1; j <= last; ++j) set_dol_link_at(e, d, j, row[j]);
  set_dol_link_at(e, d, d, 1.0f);
}

// Copies a freshly computed row into chain d's record and into the other
// chains' entries for d (its column), 1.0 for itself: each entry of the row
// goes to both places at once, as the copy of the row read back would.
void store_row_and_column(GoEngine& e, int d, const float row[]) {
  const int last = last_dol(e);
  const int a = e.link_slot[d];
  if (a != 0)
    for (int j = 1; j <= last; ++j) {
      const int b = e.link_slot[j];
      if (j == d || b == 0) continue;
      e.link_rows[a][b] = row[j];
      e.link_rows[b][a] = row[j];
    }
  e.link_self[d] = 1.0f;
}

}  // namespace

void build_dol_links(GoEngine& e) {
  update_hoguface(e);
  const int last = last_dol(e);
  float row[kDolCap];
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    dol_link_row(e, d, row);
    store_row(e, d, row);
  }
  for (int i = 1; i <= last; ++i)
    for (int j = i + 1; j <= last; ++j) {
      // A pair with a chain without a slot has nothing to make symmetric.
      if (e.link_slot[i] == 0 || e.link_slot[j] == 0) continue;
      const float a = dol_link_at(e, i, j), b = dol_link_at(e, j, i);
      const float v = a > b ? a : b;
      set_dol_link_at(e, i, j, v);
      set_dol_link_at(e, j, i, v);
    }
  relink_urgent_dols(e);
  scan_cut_points(e);
  indirect_links(e);
  relink_safe_dols(e);
}

void update_dol_links(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0) return;
  float row[kDolCap];
  dol_link_row(e, d, row);
  store_row_and_column(e, d, row);
  second_line_links(e, d);
}

}  // namespace tavik
