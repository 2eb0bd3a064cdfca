#include "links/link_matrix.h"

#include "board/points.h"
#include "links/cut_passes.h"
#include "links/link_row.h"
#include "links/relink.h"
#include "tactics/hogu_face.h"

namespace tavik {

namespace {

int last_dol(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

// ids[0..n-1], slots[0..n-1] := the chains 1..last that hold a link slot, in
// id order, and their slots (each slot is held by one chain, so n is below
// kLinkSlotCap); returns n.
int held_slots(const GoEngine& e, int last, int ids[], int slots[]) {
  int n = 0;
  for (int d = 1; d <= last; ++d)
    if (e.link_slot[d] != 0) {
      ids[n] = d;
      slots[n++] = e.link_slot[d];
    }
  return n;
}

// Copies a freshly computed row into chain d's record, 1.0 for itself: the
// entries of the chains that hold a slot (ids and slots, n of them), the
// only ones the record keeps.
void store_row(GoEngine& e, int d, const float row[], const int ids[], const int slots[], int n) {
  const int a = e.link_slot[d];
  if (a != 0)
    for (int k = 0; k < n; ++k)
      if (ids[k] != d) e.link_rows[a][slots[k]] = row[ids[k]];
  e.link_self[d] = 1.0f;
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
  // No row opens or gives up a slot.
  int ids[kLinkSlotCap], slots[kLinkSlotCap];
  const int n = held_slots(e, last, ids, slots);
  float row[kDolCap];
  for (int d = 1; d <= last; ++d) {
    if (e.dol_stones[d] < 1) continue;
    dol_link_row(e, d, row);
    store_row(e, d, row, ids, slots, n);
  }
  // A pair with a chain without a slot has nothing to make symmetric: the
  // pairs of the chains that hold one, in id order, each pair its own two
  // entries of the slot matrix.
  for (int p = 0; p < n; ++p) {
    float* from = e.link_rows[slots[p]];
    for (int q = p + 1; q < n; ++q) {
      float& to = e.link_rows[slots[q]][slots[p]];
      const float a = from[slots[q]], b = to;
      const float v = a > b ? a : b;
      from[slots[q]] = v;
      to = v;
    }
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
