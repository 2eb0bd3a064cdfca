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
  float* link = e.dol_ptr(d)->link;
  for (int j = 1; j <= last; ++j) link[j] = row[j];
  link[d] = 1.0f;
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
      float& a = e.dol_ptr(i)->link[j];
      float& b = e.dol_ptr(j)->link[i];
      const float v = a > b ? a : b;
      a = v;
      b = v;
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
  store_row(e, d, row);
  const int last = last_dol(e);
  const float* own = e.dol_ptr(d)->link;
  for (int j = 1; j <= last; ++j) e.dol_ptr(j)->link[d] = own[j];
  second_line_links(e, d);
}

}  // namespace tavik
