// The follow-up scorers of the candidate reader: positions after a pair of
// stones, the local balance change, the crowding of the candidate chain, the
// engine's counter moves to a reply and the capturable-neighbour test.
#include <algorithm>
#include <cstring>

#include "board/board.h"
#include "board/liberty.h"
#include "board/queries.h"
#include "board/slots.h"
#include "board/trial.h"
#include "choice/lookahead.h"
#include "choice/reader_state.h"
#include "groups/space_change.h"
#include "links/cut_tests.h"
#include "links/liberty_safety.h"
#include "links/pair_links.h"
#include "links/chain_safety.h"
#include "links/link_row.h"
#include "tactics/hogu.h"
#include "tactics/hogu_face.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"
#include "tactics/shape_territory.h"
#include "territory/force.h"

namespace tavik {
namespace {

// The extension of an enemy chain in atari inside the balance scorer.
constexpr int kExtensionSlot = kSlotTrialSeqFirst + 2;

// Whether the id is in the list 1..n.
bool in_ids(const int ids[], int n, int id) {
  for (int i = 1; i <= n; ++i)
    if (ids[i] == id) return true;
  return false;
}

// Copies the found set into ids (count in ids[0]).
void take_found(const GoEngine& e, int ids[]) {
  ids[0] = std::min(e.found_count, kFoundCap - 1);
  std::memcpy(ids + 1, e.found_list + 1, sizeof(int) * ids[0]);
}

// The chain safety with links of dol_safety_with_links, the figures it reads
// (the chain, its linked chains and the own chains at its liberties) asked for first.
float safety_with_links(GoEngine& e, int d, ChanceValues& cv) {
  float row[kDolCap];
  dol_link_row(e, d, row);
  cv.ask(e, d);
  for (int k = 1; k <= cv.last; ++k)
    if (k != d && row[k] > 0.2f) cv.ask(e, k);
  const float s = link_raised_safety(e, d, cv.v[d], row, cv.v);
  const int L = e.dol_face[d];
  if (L == 0 || L == 2 || L == 3) {
    FaceCopy libs;
    copy_faces(e, d, 10, libs);
    for (int i = 1; i <= libs.n; ++i) {
      e.found_count = 0;
      side_dol_cross(e, e.color_of_dol[d], libs.x[i], libs.y[i]);
      int ids[kFoundCap];
      take_found(e, ids);
      for (int k = 1; k <= ids[0]; ++k)
        if (ids[k] != d) cv.ask(e, ids[k]);
    }
  }
  float out = 0.0f;
  adjust_dol_safety(e, d, s, cv.v, &out);
  return out;
}

// The status a chain gets for the balance reading from its liberties.
int balance_status(GoEngine& e, int c, bool first) {
  if (e.dol_face[c] == 1) return first && face1_face(e, c) ? 2 : 0;
  if (e.dol_stones[c] == 1) return e.dol_face[c] == 2 && e.dol_dansu[c][0] == 0 ? 2 : 4;
  return e.dol_status[c];
}

// The safety of an enemy chain in atari next to the second stone: 0.9 when
// it cannot be caught at once, else from the liberties it reaches by extending.
float atari_chain_safety(GoEngine& e, int j, float values[]) {
  const int n = std::min(e.dol_dansu[j][0], kDansuCap);
  if (n >= 2 || (n == 1 && !is_pe_stone(e, e.dol_dansu[j][1]))) return 0.9f;
  int ax = 0, ay = 0;
  get_one_face(e, j, &ax, &ay);
  const int colour = e.color_of_dol[j];
  // A liberty its owner cannot play leaves the chain its plain list value.
  if (ax < 1 || is_illegal_point(e, ax, ay, colour)) return values[j];
  if (!fmake_do(e, ax, ay, j, colour, kExtensionSlot)) return values[j];
  float s;
  if (enemy_near_capturable(e, j)) {
    s = 0.9f;
  } else {
    const int f = e.dol_face[j];
    const float v = values[j];
    s = f >= 4 ? v + (1 - v) * 0.5f : f == 3 ? v + (1 - v) * 0.35f : f == 2 ? v + (1 - v) * 0.15f : v;
  }
  recover(e, ax, ay, kExtensionSlot);
  return s;
}

// The soft-sum-or-plain-sum of the follow-up scorer: the plain sum when either
// figure is not positive, else the soft sum with weight w.
double join(double a, double b, double w) { return a <= 0 || b <= 0 ? a + b : soft_sum(a, b, w); }

}  // namespace

void ChanceValues::reset(const GoEngine& e) {
  last = std::min(e.dolnumber, kDolCap - 1);
  std::memset(v, 0, sizeof(float) * (last + 1));
  std::memset(known, 0, last + 1);
  synced = false;
}

float ChanceValues::base_of(GoEngine& e, int d) {
  if (!(known[d] & 1)) {
    base[d] = dol_face_safety_in_run(e, d, synced);
    known[d] |= 1;
  }
  return base[d];
}

float ChanceValues::spread_of(GoEngine& e, int d) {
  if (!(known[d] & 2)) {
    const float c = own_capture_chance(e, d);
    chance[d] = c;
    spread[d] = spread_capture_chance(e, d, c, base_of(e, d));
    known[d] |= 2;
  }
  return spread[d];
}

void ChanceValues::ask(GoEngine& e, int x) {
  if (x < 1 || x > last || (known[x] & 4) || e.dol_stones[x] < 1) return;
  float val = base_of(e, x);
  e.found_count = 0;
  dol_side_enemy_jump(e, x);
  int ids[kFoundCap];
  const int n = std::min(e.found_count, kFoundCap - 1);
  std::memcpy(ids + 1, e.found_list + 1, sizeof(int) * n);
  std::sort(ids + 1, ids + 1 + n);
  for (int i = 1; i <= n; ++i) {
    const int d = ids[i];
    if (d < 1 || d > last || e.dol_stones[d] < 1) continue;
    const float c2 = spread_of(e, d);
    val += c2 * (1.0f - val);
  }
  spread_of(e, x);
  v[x] = val / (1.0f + chance[x]);
  known[x] |= 4;
}

// The follow-up value of a pair from its territory jv, balance g and eye-space
// m terms, before the base and cut terms; *sr1 and *sp9 leave with the figure
// the cap scaled down.
double followup_core(double jv, double g, double m, int mode, float extra, float r1, float p9, float undecided,
                     float reply_value, float capture_value, double steep, double* sr1, double* sp9) {
  double t = extra + r1;
  t = t <= 5.0 ? t * 0.5 : t - 2.5;
  if (mode != 2) t -= reply_value;
  double g2 = join(t, g, 0.5);
  const double u = p9 * 0.8;
  if (mode == 2) g2 -= 0.8 * reply_value;
  const double s = join(u, g2, 0.6);
  double v = join(m, s, 0.35) + jv;
  *sr1 = r1;
  *sp9 = p9;
  if (v <= 0) return 2 * v;
  v -= undecided;
  if (v < 0) v = 0.0;
  if (mode != 3 && steep > 1.0) v *= steep;
  if (mode != 2) {
    if (*sr1 < *sp9) *sr1 *= 0.6;
    else *sp9 *= 0.6;
    v = std::min(v, *sr1 + *sp9 + capture_value);
  }
  return v;
}

// The value of the position after the pair of stones (x1,y1) and (x2,y2);
// leaves its value before the base and cut terms in followup_value.
void pair_followup_value(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int dol, int best_dol,
                         int mode, int rec_int, float balance, float extra, float r1, float p9, float rec,
                         float undecided, float reply_value, float capture_value, float* result) {
  (void)best_dol;
  const double jv = jip_ft(e, x1, y1, x2, y2, 0, 0, colour, 1.0f);
  float life = 0.0f;
  const double g = balance_after_pair(e, x1, y1, x2, y2, colour, dol, balance, &life);
  const double m = local_mal_space_change(e, colour, x1, y1, x2, y2);
  const double steep = mode != 3 ? safety_gain_steep(e, x1, y1) * 3.5 : 0.0;
  double sr1 = r1;
  double sp9 = p9;
  const double v = followup_core(jv, g, m, mode, extra, r1, p9, undecided, reply_value, capture_value, steep, &sr1,
                                 &sp9);
  e.followup_value = static_cast<float>(v);
  const double w = rec_int * 0.01;
  double A = sr1 <= w ? w - 0.6 * sr1 : 0.4 * w;
  A = sp9 <= A ? A - 0.6 * sp9 : 0.4 * A;
  double B = rec - w;
  B = sr1 <= B ? B - 0.4 * sr1 : 0.6 * B;
  B = sp9 <= B ? B - 0.4 * sp9 : 0.6 * B;
  double res = v + 0.35 * A + 0.35 * B + e.trial_move_value[x1][y1] * 0.7;

  int c = 0;
  const int c2 = e.dol_pan[x2][y2];
  if (c2 >= 1 && e.dol_face[c2] >= 4) {
    c = stone_cut_risk(e, x2, y2, -colour);
    if (c == 2) res = res <= 16 ? res - 12 : res * 0.25;
    else if (c == 1) res = res <= 16 ? res - 9 : res * 0.4;
  }
  if (c == 0) {
    c = cut_point_near(e, x1, y1, -colour);
    if (c == 2) res = res <= 16 ? res - 9 : res * 0.4;
    else if (c == 1) res = res <= 16 ? res - 5 : res * 0.7;
  }
  c = stone_cut_risk(e, x1, y1, colour);
  if (c == 2) res = res >= -16 ? (res < 25 ? res + 8 : res * 1.3) : res * 0.5;
  else if (c == 1) res = res >= -16 ? (res < 25 ? res + 5 : res * 1.2) : res * 0.7;
  *result = static_cast<float>(res);
}

// The balance difference of balance_after_pair from its sum: (sum - before -+ 4.5) x 1.3.
float balance_change(float sum, float before, bool own_chain) {
  return static_cast<float>(own_chain ? (sum - before - 4.5) * 1.3 : (sum - before + 4.5) * 1.3);
}

// The change of the position balance the two stones cause, recomputed near
// them; *life gets the safety of the chain on (x1,y1).
float balance_after_pair(GoEngine& e, int x1, int y1, int x2, int y2, int colour, int dol, float before,
                         float* life) {
  *life = 0.85f;
  const int c1 = e.dol_pan[x1][y1];
  const int c2 = e.dol_pan[x2][y2];

  // N: the chains near the two points.
  e.found_count = 0;
  if (c2 >= 1) add_found_id(e, c2);
  const int centre = c1 >= 1 ? c1 : c2;
  if (c1 >= 1) add_found_id(e, c1);
  if (centre >= 1) {
    dol_side_own_jump(e, centre);
    dol_side_enemy_jump(e, centre);
  }
  int near[kFoundCap];
  take_found(e, near);

  LocalIntBuffer a1[6], a2[6];
  LocalFloatBuffer f1[3], f2[3];
  save_local_maps(e, x1, y1, a1[0], a1[1], a1[2], a1[3], a1[4], a1[5], f1[0], f1[1], f1[2]);
  save_local_maps(e, x2, y2, a2[0], a2[1], a2[2], a2[3], a2[4], a2[5], f2[0], f2[1], f2[2]);

  // Effective liberties read as plain liberties for the chains at the two points.
  e.found_count = 0;
  if (e.pan[x1][y1] != 0) {
    side_dol_cross(e, -e.pan[x1][y1], x1, y1);
  } else {
    side_dol_cross(e, 1, x1, y1);
    side_dol_cross(e, -1, x1, y1);
  }
  if (e.pan[x2][y2] != 0) side_dol_cross(e, -e.pan[x2][y2], x2, y2);
  int others[kFoundCap];
  take_found(e, others);
  int kept[kFoundCap];
  int hogu_saved[kFoundCap];
  int nk = 0;
  for (int i = 1; i <= others[0]; ++i)
    if (others[i] != c1 && others[i] != c2) kept[++nk] = others[i];
  const int h1 = c1 >= 1 ? e.hogu_face[c1] : 0;
  const int h2 = c2 >= 1 ? e.hogu_face[c2] : 0;
  for (int i = 1; i <= nk; ++i) hogu_saved[i] = e.hogu_face[kept[i]];
  if (c1 >= 1) e.hogu_face[c1] = e.dol_face[c1];
  if (c2 >= 1) e.hogu_face[c2] = e.dol_face[c2];
  for (int i = 1; i <= nk; ++i) e.hogu_face[kept[i]] = e.dol_face[kept[i]];

  const int st1 = c1 >= 1 ? e.dol_status[c1] : 0;
  const int st2 = c2 >= 1 ? e.dol_status[c2] : 0;
  if (c1 >= 1 && e.dol_stones[c1] >= 1) e.dol_status[c1] = balance_status(e, c1, true);
  if (c2 >= 1 && e.dol_stones[c2] >= 1) e.dol_status[c2] = balance_status(e, c2, false);

  const int last = std::min(e.dolnumber, kDolCap - 1);
  static_assert(sizeof(ChanceValues) < 32 * 1024);
  ChanceValues cv;
  cv.reset(e);

  e.found_count = 0;
  if (e.pan[x2][y2] != 0) side_dol_cross(e, -e.pan[x2][y2], x2, y2);
  int beside2[kFoundCap];
  take_found(e, beside2);

  float sum = 0.0f;
  for (int j = 1; j <= last; ++j) {
    if (e.dol_stones[j] < 1) continue;
    float s = 0.0f;
    if (!in_ids(near, near[0], j)) {
      s = e.dol_ptr(j)->balance_safety;
    } else if (!in_ids(beside2, beside2[0], j)) {
      s = safety_with_links(e, j, cv);
    } else if (e.dol_face[j] == 1) {
      cv.ask(e, j);
      s = atari_chain_safety(e, j, cv.v);
    } else if (e.dol_face[j] == 2 && enemy_near_capturable(e, j)) {
      s = 0.95f;
    } else {
      s = safety_with_links(e, j, cv);
    }
    if (j == c1) *life = s;
    const float b = s >= 0.6f ? s - 0.4f : s / 3.0f;
    if (e.color_of_dol[j] == colour) sum += e.dol_value[j] * b;
    else sum -= e.dol_value[j] * b;
  }

  if (c1 >= 1) e.dol_status[c1] = st1;
  if (c2 >= 1) e.dol_status[c2] = st2;
  if (c1 >= 1) e.hogu_face[c1] = h1;
  if (c2 >= 1) e.hogu_face[c2] = h2;
  if (c1 >= 1 && c1 == c2) e.hogu_face[c1] = h1;
  for (int i = 1; i <= nk; ++i) e.hogu_face[kept[i]] = hogu_saved[i];
  restore_local_maps(e, x2, y2, a2[0], a2[1], a2[2], a2[3], a2[4], a2[5], f2[0], f2[1], f2[2]);
  restore_local_maps(e, x1, y1, a1[0], a1[1], a1[2], a1[3], a1[4], a1[5], f1[0], f1[1], f1[2]);
  if (c1 >= 1 && c1 == c2) e.dol_status[c1] = st1;
  const bool own = dol >= 1 && dol < kDolCap && e.color_of_dol[dol] == colour;
  return balance_change(sum, before, own);
}

// The crowding factor by closed sides, liberties L, effective liberties E and reply chain liberties R.
float crowding_factor(int closed, int L, int E, int R) {
  if (closed < 2) return 1.0f;
  double f;
  if (closed == 2) {
    if (L > 2) f = L == 3 && E < 4 ? 0.85 : 0.93;
    else f = E < 3 ? 0.75 : 0.8;
  } else {
    if (L < 3) f = E < 3 ? 0.65 : 0.73;
    else if (L == 3) f = E <= 3 ? 0.8 : 0.9;
    else f = 0.9;
  }
  if (R == L + 1) f = (f + 1) * 0.5;
  else if (R == L + 2) f = f * 0.75 + 0.25;
  return static_cast<float>(f);
}

// A factor 0.65..1 for a candidate chain that the reply leaves short of liberties against walls.
float dol_crowding_factor(GoEngine& e, int x, int y, int rx, int ry, int colour) {
  if (e.pan[x][y] == 0) return 1.0f;
  const int c = e.dol_pan[x][y];
  if (e.dol_stones[c] < 2) return 1.0f;
  const int L = e.dol_face[c];
  const int E = find1hoguface(e, c, 10);
  if (!(L <= 2 || E < 5)) return 1.0f;
  const int rc = e.dol_pan[rx][ry];
  if (rc < 1 || e.dol_face[rc] <= L) return 1.0f;
  e.found_count = 0;
  side_dol_cross(e, -colour, x, y);
  int opp[kFoundCap];
  take_found(e, opp);
  for (int i = 1; i <= opp[0]; ++i)
    for (int j = i + 1; j <= opp[0]; ++j)
      if (dol_pair_link(e, opp[i], opp[j]) < 0.95f) return 1.0f;
  int closed = 0;
  const int dx[4] = {1, -1, 0, 0};
  const int dy[4] = {0, 0, 1, -1};
  for (int k = 0; k < 4; ++k) {
    const int nx = x + dx[k];
    const int ny = y + dy[k];
    if (nx < 1 || nx > 19 || ny < 1 || ny > 19 || e.pan[nx][ny] == -colour) ++closed;
  }
  return crowding_factor(closed, L, E, e.dol_face[rc]);
}

// Lists the engine's answer points to the reply (rx,ry) in the face list.
void collect_counter_moves(GoEngine& e, int x, int y, int rx, int ry, int colour, int dol) {
  e.point_list.count = 0;
  const int L = dol >= 1 && dol < kDolCap ? e.dol_face[dol] : 0;
  const auto open = [&](int px, int py) {
    return px >= 1 && px <= 19 && py >= 1 && py <= 19 && e.pan[px][py] == 0 && !is_illegal_point(e, px, py, colour);
  };
  const auto of_dol = [&](int px, int py) {
    return px >= 1 && px <= 19 && py >= 1 && py <= 19 && e.pan[px][py] != 0 && e.dol_pan[px][py] == dol;
  };
  const int sx[4] = {x + 1, x - 1, x, x};
  const int sy[4] = {y, y, y + 1, y - 1};
  for (int k = 0; k < 4; ++k)
    if (open(sx[k], sy[k]) && make_face1(e, colour, sx[k], sy[k]) > L) add_face_point(e, sx[k], sy[k]);
  const int qx[4] = {rx - 1, rx - 1, rx + 1, rx + 1};
  const int qy[4] = {ry - 1, ry + 1, ry - 1, ry + 1};
  for (int k = 0; k < 4; ++k) {
    // The two side neighbours of the reply next to the diagonal point.
    const int ax = qx[k], ay = ry;
    const int bx = rx, by = qy[k];
    for (int side = 0; side < 2; ++side) {
      const int px = side == 0 ? ax : bx;
      const int py = side == 0 ? ay : by;
      if (of_dol(px, py) && open(qx[k], qy[k]) && make_face1(e, colour, qx[k], qy[k]) > L + 1)
        add_face_point(e, qx[k], qy[k]);
    }
  }
  for (int k = 0; k < 4; ++k) {
    if (!of_dol(qx[k], qy[k])) continue;
    const int px[2] = {qx[k], rx};
    const int py[2] = {ry, qy[k]};
    for (int side = 0; side < 2; ++side)
      if (open(px[side], py[side]) && make_face1(e, colour, px[side], py[side]) > L)
        add_face_point(e, px[side], py[side]);
  }
  const int ddx[4] = {1, 1, -1, -1};
  const int ddy[4] = {1, -1, 1, -1};
  for (int k = 0; k < 4; ++k) {
    const int px = x + ddx[k];
    const int py = y + ddy[k];
    if (px < 1 || px > 19 || py < 1 || py > 19 || e.pan[px][py] != 0) continue;
    if (e.pan[px][y] != -colour || e.pan[x][py] != -colour) continue;
    if (is_hogu_edge(e, -colour, px, py)) continue;
    if (make_face1(e, colour, px, py) >= 3) add_face_point(e, px, py);
  }
}

// Whether an enemy chain next to the chain or one point away is capturable at once.
bool enemy_near_capturable(GoEngine& e, int dol) {
  e.found_count = 0;
  dol_side_enemy_jump(e, dol);
  int ids[kFoundCap];
  take_found(e, ids);
  for (int i = 1; i <= ids[0]; ++i) {
    const int c = ids[i];
    if (e.dol_face[c] == 1 && !is_pe_stone(e, c)) return true;
    if (e.dol_face[c] == 2 && !face2_alive(e, c)) return true;
  }
  return false;
}

}  // namespace tavik
