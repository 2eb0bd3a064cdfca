#include "links/trial_link_rows.h"

#include "board/core.h"
#include "board/points.h"
#include "links/link_row.h"

namespace tavik {

namespace {

// The status a lone trial stone reads as while its links are read.
int single_stone_row_status(const GoEngine& e, int n) {
  if (e.dol_face[n] < 2) return 1;
  if (e.dol_face[n] == 2) return e.dol_dansu[n][0] > 0 ? 4 : 3;
  return 4;
}

// The status any trial chain reads as while its best link to a group is read.
int mal_link_status(const GoEngine& e, int n) {
  if (e.dol_face[n] < 2) return 1;
  if (e.dol_face[n] == 2 && e.dol_dansu[n][0] == 0) return 2;
  return 4;
}

// The status a lone stone reads as while its ties to its own chains are read.
int single_stone_color_status(const GoEngine& e, int n) {
  if (e.dol_face[n] <= 1) return 0;
  if (e.dol_face[n] == 2 && e.dol_dansu[n][0] == 0) return 2;
  return 4;
}

// Keeps chain d's effective liberties in the frame and sets them to its liberty count.
void borrow_hogu(GoEngine& e, TrialRowFrame& f, int d) {
  if (d <= 0 || !valid_dol(d) || f.n >= 7) return;
  for (int i = 1; i <= f.n; ++i)
    if (f.id[i] == d) return;
  f.id[++f.n] = d;
  f.hogu[f.n] = e.hogu_face[d];
  e.hogu_face[d] = e.dol_face[d];
}

// A link row of dol with the stone's chain n under a provisional status.
void row_with_status(GoEngine& e, int x, int y, int n, int status, bool set, int dol, float row[]) {
  TrialRowFrame f;
  open_trial_frame(e, x, y, f);
  const int kept = e.dol_status[n];
  if (set) e.dol_status[n] = status;
  dol_link_row(e, dol, row);
  e.dol_status[n] = kept;
  close_trial_hogu(e, f);
  close_trial_window(e, f);
}

// The partner weight of a chain's kept status in dol_color.
float status_weight(int status) {
  switch (status) {
    case 0: return 0.3f;
    case 1: return 0.45f;
    case 2: return 0.6f;
    case 3: return 0.8f;
    default: return 1.0f;
  }
}

// Whether (x,y) is among the chain's saving (kill false) or killing moves.
bool in_move_list(const GoEngine& e, int d, int x, int y, bool kill) {
  const DolRecord* r = e.dol_ptr(d);
  const int n0 = kill ? r->kill_count : r->save_count;
  const int n = n0 < kDolMoveCap ? n0 : kDolMoveCap - 1;
  for (int k = 1; k <= n; ++k)
    if ((kill ? r->kill_x[k] : r->save_x[k]) == x && (kill ? r->kill_y[k] : r->save_y[k]) == y) return true;
  return false;
}

// The partner value of the older form: weighted by safety and reshaped.
float old_partner_value(float v, float s) {
  if (s < 0.6f) v *= 0.0f;
  else if (s < 0.9f) v *= s - 0.6f;
  else v *= (s - 0.9f) * 2.0f + 0.3f;
  if (v < 0.1f) return v * 2.0f;
  if (v < 0.25f) return (v - 0.1f) * 3.7f + 0.2f;
  return v + 0.5f;
}

// dol_color and its older form: best + (1 - best) x second x k over the
// stone's own chains, read with the statuses the stone decides.
float color_of_stone(GoEngine& e, int x, int y, int c, bool old_form) {
  if (!on_board(x, y)) return 0.0f;
  const int n = e.dol_pan[x][y];
  if (e.color_of_dol[n] != c) debug_trace(old_form ? "error in dol_color_old " : "error in dol_color ");
  if (e.pan[x][y] != c || n <= 0) return 0.0f;
  TrialRowFrame f;
  open_trial_frame(e, x, y, f);
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  const bool single = e.dol_stones[n] == 1;
  static_assert(kDolCap <= 4096, "kept statuses live on the stack");
  int kept[kDolCap];
  for (int j = 1; j <= last; ++j) {
    kept[j] = e.dol_status[j];
    if (j == n && single) {
      e.dol_status[j] = single_stone_color_status(e, n);
      continue;
    }
    if (e.dol_stones[j] <= 0 || (kept[j] != 2 && kept[j] != 3)) continue;
    if (e.color_of_dol[j] == c && in_move_list(e, j, x, y, false)) e.dol_status[j] = 4;
    else if (e.color_of_dol[j] == -c && in_move_list(e, j, x, y, true)) e.dol_status[j] = 0;
  }
  float row[kDolCap];
  dol_link_row(e, n, row);
  float best = 0.0f, second = 0.0f;
  for (int j = 1; j <= last; ++j) {
    e.dol_status[j] = kept[j];
    if (e.dol_stones[j] <= 0 || e.color_of_dol[j] != c || (j == n && single)) continue;
    float v = row[j] * status_weight(kept[j]);
    if (old_form) v = old_partner_value(v, e.dol_ptr(j)->safety);
    if (v > best) {
      second = best;
      best = v;
    } else if (v > second) {
      second = v;
    }
  }
  close_trial_hogu(e, f);
  close_trial_window(e, f);
  return best + (1.0f - best) * second * (old_form ? 0.35f : 0.3f);
}

}  // namespace

void open_trial_frame(GoEngine& e, int x, int y, TrialRowFrame& f) {
  f.x = x;
  f.y = y;
  f.n = 0;
  save_local_maps(e, x, y, f.s4b, f.s8b, f.s4w, f.s8w, f.s4, f.s8, f.force, f.black_sum, f.white_sum);
  const int n = e.dol_pan[x][y];
  const int c = e.pan[x][y];
  e.found_count = 0;
  if (c != 0) side_dol_cross(e, -c, x, y);
  for (int i = 1; i <= e.found_count; ++i) borrow_hogu(e, f, e.found_list[i]);
  borrow_hogu(e, f, n);
}

void close_trial_hogu(GoEngine& e, TrialRowFrame& f) {
  for (int i = f.n; i >= 1; --i) e.hogu_face[f.id[i]] = f.hogu[i];
  f.n = 0;
}

void close_trial_window(GoEngine& e, TrialRowFrame& f) {
  restore_local_maps(e, f.x, f.y, f.s4b, f.s8b, f.s4w, f.s8w, f.s4, f.s8, f.force, f.black_sum, f.white_sum);
}

void trial_stone_link_row(GoEngine& e, int x, int y, int /*colour*/, float row[]) {
  const int n = on_board(x, y) ? e.dol_pan[x][y] : 0;
  if (n <= 0) {
    dol_link_row(e, n, row);
    return;
  }
  const bool single = e.dol_stones[n] == 1;
  row_with_status(e, x, y, n, single ? single_stone_row_status(e, n) : 0, single, n, row);
}

void trial_dol_link_row(GoEngine& e, int x, int y, int dol, int /*unused*/, float row[]) {
  const int n = on_board(x, y) ? e.dol_pan[x][y] : 0;
  if (n <= 0) {
    dol_link_row(e, dol, row);
    return;
  }
  const bool single = e.dol_stones[n] == 1;
  row_with_status(e, x, y, n, single ? single_stone_row_status(e, n) : 0, single, dol, row);
}

void session_dol_link_row(GoEngine& e, TrialRowSession& s, int x, int y, int dol, float row[]) {
  const int n = on_board(x, y) ? e.dol_pan[x][y] : 0;
  if (n <= 0) {
    dol_link_row(e, dol, row);
    return;
  }
  const bool single = e.dol_stones[n] == 1;
  const int status = single ? single_stone_row_status(e, n) : 0;
  if (!s.open) {
    open_trial_frame(e, x, y, s.f);
    s.open = true;
  } else {
    // The found set as opening the frame leaves it: the enemy chains on and
    // next to the point (the effective liberties stay borrowed).
    const int c = e.pan[x][y];
    e.found_count = 0;
    if (c != 0) side_dol_cross(e, -c, x, y);
  }
  const int kept = e.dol_status[n];
  if (single) e.dol_status[n] = status;
  dol_link_row(e, dol, row);
  e.dol_status[n] = kept;
}

void close_row_session(GoEngine& e, TrialRowSession& s) {
  if (!s.open) return;
  close_trial_hogu(e, s.f);
  close_trial_window(e, s.f);
  s.open = false;
}

float trial_point_mal_link(GoEngine& e, int x, int y, int mal) {
  if (!empty_point(e, x, y) || !valid_mal(mal)) return 0.0f;
  if (!fmake_do(e, x, y, 1, e.color_of_mal[mal], kSlotTrialSeqLast)) return 0.0f;
  const int n = e.dol_pan[x][y];
  TrialRowFrame f;
  open_trial_frame(e, x, y, f);
  const int kept = e.dol_status[n];
  e.dol_status[n] = mal_link_status(e, n);
  float row[kDolCap];
  dol_link_row(e, n, row);
  float best = 0.0f;
  const MalRecord* m = e.mal_ptr(mal);
  const int count = e.mal_dol_count[mal] < kMalDolCap ? e.mal_dol_count[mal] : kMalDolCap - 1;
  for (int i = 1; i <= count; ++i) {
    const int k = m->mal_dols[i];
    if (valid_dol(k) && k > 0 && e.dol_stones[k] > 0 && row[k] > best) best = row[k];
  }
  e.dol_status[n] = kept;
  close_trial_hogu(e, f);
  recover(e, x, y, kSlotTrialSeqLast);
  close_trial_window(e, f);
  return best;
}

float dol_color(GoEngine& e, int x, int y, int colour) { return color_of_stone(e, x, y, colour, false); }

float dol_color_old(GoEngine& e, int x, int y, int colour) { return color_of_stone(e, x, y, colour, true); }

}  // namespace tavik
