#include "territory/mal_extension.h"

#include <algorithm>
#include <cstdlib>

#include "board/core.h"
#include "board/points.h"
#include "choice/candidates.h"
#include "links/empty_cut.h"
#include "links/atari_status.h"
#include "links/link_row.h"
#include "links/trial_link_rows.h"
#include "territory/side_extension.h"

namespace tavik {

namespace {

// Extension candidates of one group: every empty point may qualify.
inline constexpr int kExtCandidateCap = kStoneCap;
// Extension points kept for the link reading, and replies read.
inline constexpr int kExtKept = 15;
inline constexpr int kRepliesRead = 12;

// Whether (x,y) holds a stone of group m.
bool stone_of(const GoEngine& e, int m, int x, int y) {
  return on_board(x, y) && e.pan[x][y] != 0 && e.mal_pan[x][y] == m;
}

// Whether (x,y) holds a group stone, or is empty and beside the group.
bool group_or_beside(GoEngine& e, int m, int x, int y) {
  return stone_of(e, m, x, y) || (empty_point(e, x, y) && mal_next_to_point(e, m, x, y));
}

// The value an extension point gets when it is open room in the centre.
float open_point_value(const GoEngine& e, const MalRecord* r, int c, int x, int y) {
  if (strong8_of(e, c, x, y) > 0) return 0.0f;
  const int enemies = strong8_of(e, -c, x, y);
  float v = 0.0f;
  if (enemies == 0) v = 0.07f;
  else if (enemies == 1) v = strong4_of(e, -c, x, y) == 0 ? 0.055f : (r->zone[x][y] == 2 ? 0.04f : 0.0f);
  if (r->zone[x][y] == 0) v *= 1.5f;
  return v;
}

// Whether the candidate passes the acceptance of the extension safety es.
bool accepted(float v, float best, float es, bool in_zone) {
  bool ok;
  if (es < 0.03f) ok = v > 0.01f;
  else if (es < 0.08f) ok = v > 0.03f || (v > 0.26f * best && v > 0.015f);
  else if (es < 0.15f) ok = v > 0.04f || (v > 0.32f * best && v > 0.02f);
  else ok = v > 0.05f || (v > 0.4f * best && v > 0.025f);
  return ok || (!in_zone && v > 0.02f && v > 0.2f * best);
}

// The blend of the firm link a and the link L by the group size z.
float size_blend(float z, float a, float l) {
  struct Band {
    float from, wa;
  };
  static constexpr Band kBands[] = {{46, 0.8f}, {40, 0.75f}, {34, 0.7f}, {28, 0.65f},
                                    {23, 0.55f}, {18, 0.45f}, {14, 0.3f}, {8, 0.15f}};
  for (const Band& b : kBands)
    if (z >= b.from) return b.wa * a + (1 - b.wa) * l;
  return l;
}

// The extension figure of a weighted sum of extension values.
float extension_curve(float s) {
  if (s < 0.2f) return 0.25f * s;
  if (s < 0.5f) return 0.05f + 0.15f * (s - 0.2f);
  if (s < 1) return 0.095f + 0.12f * (s - 0.5f);
  if (s < 3) return 0.155f + 0.08f * (s - 1);
  if (s < 6) return 0.315f + 0.06f * (s - 3);
  if (s < 10) return 0.495f + 0.04f * (s - 6);
  return 0.655f + 0.03f * (s - 10);
}

}  // namespace

// Whether a stone of the group stands beside (x,y), or diagonally with an empty point between.
bool mal_next_to_point(GoEngine& e, int mal, int x, int y) {
  for (int k = 0; k < 4; ++k)
    if (stone_of(e, mal, x + kStepX[k], y + kStepY[k])) return true;
  for (int sx : {-1, 1})
    for (int sy : {-1, 1})
      if (stone_of(e, mal, x + sx, y + sy) && (empty_point(e, x + sx, y) || empty_point(e, x, y + sy))) return true;
  return false;
}

// Whether the group reaches (x,y) through its empty area.
bool mal_reaches_point(GoEngine& e, int mal, int x, int y) {
  const MalRecord* r = e.mal_ptr(mal);
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  if (r->zone[x][y] == 2) {
    if (mal_next_to_point(e, mal, x, y)) return true;
    for (int k = 0; k < 4; ++k)
      if (group_or_beside(e, mal, x + dx[k], y + dy[k])) return true;
  }
  for (int k = 0; k < 4; ++k) {
    const int nx = x + dx[k], ny = y + dy[k];
    if (!on_board(nx, ny) || r->zone[nx][ny] != 2) continue;
    if (group_or_beside(e, mal, x + 2 * dx[k], y + 2 * dy[k])) return true;
  }
  return false;
}

// Whether an own stone at (x,y) would leave the group's zone point (x2,y2) a sharp cutting point.
bool extension_leaves_cut(GoEngine& e, int x, int y, int x2, int y2, int mal) {
  if (!on_board(x2, y2) || e.mal_ptr(mal)->zone[x2][y2] != 2) return false;
  const int c = e.color_of_mal[mal];
  e.found_count = 0;
  side_mal_diag(e, c, x2, y2);
  if (!list_holds(e.found_list, e.found_count, mal)) return false;
  fmake_do(e, x, y, 1, c, 30);
  const int cut = empty_cut_test(e, x2, y2, -c);
  recover(e, x, y, 30);
  return cut >= 2;
}

// Finds, values and sorts the extension points of group mal and returns its extension figure.
float mal_extension_moves(GoEngine& e, int mal, int flag) {
  if (mal < 1 || mal >= kMalInvalidFrom || e.mal_stones[mal] <= 0) return 0.0f;
  MalRecord* r = e.mal_ptr(mal);
  MalRecord* out = e.mal_ptr(flag == 1 ? mal : kMalScratchExtension);
  const int c = e.color_of_mal[mal];
  const float es = r->saf_first;
  float vals[kExtCandidateCap];
  int xs[kExtCandidateCap], ys[kExtCandidateCap];
  int n = 0;
  float best = 0.0f;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) {
      if (e.pan[x][y] != 0 || is_illegal_point(e, x, y, c)) continue;
      bool near = r->zone[x][y] == 2;
      each_neighbour(x, y, [&](int nx, int ny) { near = near || (on_board(nx, ny) && r->zone[nx][ny] == 2); });
      if (!near) continue;
      const bool reached = mal_reaches_point(e, mal, x, y);
      float v = reached ? side_extension_value(e, mal, x, y) : 0.0f;
      if (reached && v < 0.1f && x >= 3 && x <= 17 && y >= 3 && y <= 17)
        v = std::max(v, open_point_value(e, r, c, x, y));
      const bool in_zone = r->zone[x][y] == 2;
      if (!in_zone) v *= 0.32f;
      best = std::max(best, v);
      if (!accepted(v, best, es, in_zone) || n >= kExtCandidateCap - 1) continue;
      if (extension_leaves_cut(e, x, y, x + 1, y, mal) || extension_leaves_cut(e, x, y, x - 1, y, mal) ||
          extension_leaves_cut(e, x, y, x, y + 1, mal) || extension_leaves_cut(e, x, y, x, y - 1, mal))
        continue;
      ++n;
      vals[n] = v;
      xs[n] = x;
      ys[n] = y;
    }
  sort_candidates_float(e, n, vals, xs, ys);
  const int kept = std::min(n, kExtKept);
  const int d = e.mal_dol_count[mal] == 1 ? r->mal_dols[1] : 0;
  int old_status = 0;
  float z0 = 1.0f;
  if (d > 0) {
    old_status = e.dol_status[d];
    e.dol_status[d] = 4;
    z0 = e.mal_stones[mal] == 1 ? 0.6f : e.mal_stones[mal] == 2 ? 0.7f : 0.85f;
  }
  for (int k = 1; k <= kept; ++k) {
    float v = vals[k];
    const int px = xs[k], py = ys[k];
    const float l = trial_point_mal_link(e, px, py, mal);
    const float a = std::max(0.0f, 2 * (l - 0.5f));
    if (r->zone[px][py] != 2) v *= l * 4;
    float z = r->size * (d > 0 ? z0 : 1.0f);
    if (d > 0 && old_status == 2) {
      const DolRecord* dr = e.dol_ptr(d);
      bool saving = false;
      for (int i = 1; i <= dr->save_count && i < kDolMoveCap; ++i)
        if (dr->save_x[i] == px && dr->save_y[i] == py) saving = true;
      v *= saving ? 1.25f : 0.75f;
    }
    if (es < 0.05f) z *= 10 * es;
    else if (es < 0.15f) z *= 0.5f + 5 * (es - 0.05f);
    v *= size_blend(z, a, l);
    const int libs = make_face1(e, c, px, py);
    if (libs == 3) v *= 0.8f;
    else if (libs == 2) v *= 0.6f;
    out->ext_point_x[k] = px;
    out->ext_point_y[k] = py;
    out->ext_point_value[k] = v;
  }
  if (d > 0) e.dol_status[d] = old_status;
  sort_candidates_float(e, kept, out->ext_point_value, out->ext_point_x, out->ext_point_y);
  float s = 0.0f;
  int count = 0;
  for (int k = 1; k <= kept; ++k) {
    const float v = out->ext_point_value[k];
    if (v < 0.03f) break;
    s += (k == 1 ? 1.5f : k == 2 ? 1.3f : 1.0f) * v;
    count = k;
  }
  out->ext_point_x[0] = count;
  float figure = extension_curve(0.5f * s);
  if (d > 0) {
    const float safety = e.dol_ptr(d)->safety;
    if (safety < 0.9f) figure = figure * safety / 0.9f;
  }
  if (figure > 1.0f) figure = 1.0f;
  out->ext_value = figure;
  out->ext_point_value[0] = figure;
  return figure;
}

// Adds the group's liberties that fewer than three strong own stones surround to the face list.
void add_mal_outer_liberties(GoEngine& e, int mal) {
  const int c = e.color_of_mal[mal];
  each_mal_stone(e, mal, [&](int x, int y) {
    for (int k = 0; k < 4; ++k) {
      const int nx = x + kJoinX[k], ny = y + kJoinY[k];
      if (empty_point(e, nx, ny) && strong8_of(e, c, nx, ny) < 3) add_face_point(e, nx, ny);
    }
  });
}

// The damage a reply at (x,y) does to the extension points of the list.
float reply_damage(GoEngine& e, int x, int y, int mal, const float values[], const int xs[], const int ys[], int n) {
  const MalRecord* r = e.mal_ptr(mal);
  float damage = 0.0f;
  for (int k = 1; k <= n; ++k) {
    const int dx = std::abs(xs[k] - x), dy = std::abs(ys[k] - y);
    const float v = values[k];
    if (dx == 0 && dy == 0) damage += v;
    else if (dx + dy == 1) damage += 0.7f * v;
    else if (dx == 1 && dy == 1) damage += 0.4f * v;
    else if (((dx == 2 && dy == 0) || (dx == 0 && dy == 2)) && r->zone[xs[k]][ys[k]] == 0) damage += 0.5f * v;
  }
  return damage;
}

// The opponent's best replies among the group's extension points and outer liberties.
void mal_face_point_values(GoEngine& e, int mal) {
  if (mal < 1 || mal >= kMalInvalidFrom) return;
  MalRecord* r = e.mal_ptr(mal);
  const int c = e.color_of_mal[mal];
  e.face_point_pass = 1;
  const int n = std::min(r->ext_point_x[0], kExtPointCap - 1);
  float vals[kExtPointCap];
  int xs[kExtPointCap], ys[kExtPointCap];
  float sum = 0.0f;
  e.point_list.count = 0;
  for (int k = 1; k <= n; ++k) {
    vals[k] = r->ext_point_value[k];
    xs[k] = r->ext_point_x[k];
    ys[k] = r->ext_point_y[k];
    sum += vals[k];
    add_face_point(e, xs[k], ys[k]);
  }
  if (n <= 0) {
    r->anti_point_x[0] = 0;
    r->anti_value = 0.0f;
    r->anti_point_value[0] = 0.0f;
    e.face_point_pass = 0;
    return;
  }
  add_mal_outer_liberties(e, mal);
  const int np = e.point_list.count;
  float damage[kPointListCap];
  int px[kPointListCap], py[kPointListCap];
  int legal = 0;
  for (int i = 1; i <= np; ++i) {
    px[i] = e.point_list.x[i];
    py[i] = e.point_list.y[i];
    if (is_illegal_point(e, px[i], py[i], -c)) {
      damage[i] = -0.1f;
    } else {
      damage[i] = reply_damage(e, px[i], py[i], mal, vals, xs, ys, n);
      ++legal;
    }
  }
  sort_candidates_float(e, np, damage, px, py);
  const int read = std::min(legal, kRepliesRead);
  float best = read >= 1 ? 1000.0f : 0.0f;
  for (int k = 1; k <= read; ++k) {
    fmake_do(e, px[k], py[k], 1, -c, 47);
    const float raw = std::max(dol_color(e, px[k], py[k], -c), 0.15f);
    float rp = raw;
    if (r->saf < 0.3f) rp = raw > 0.5f ? 0.7f + 0.6f * (raw - 0.5f) : 1.4f * raw;
    else if (r->saf < 0.5f) rp = raw > 0.5f ? 0.6f + 0.8f * (raw - 0.5f) : 1.2f * raw;
    const float left = sum > 0 ? (sum - damage[k] * rp) * r->ext_value / sum : r->ext_value;
    r->anti_point_x[k] = px[k];
    r->anti_point_y[k] = py[k];
    r->anti_point_value[k] = left;
    if (left < best) best = left;
    recover(e, px[k], py[k], 47);
  }
  r->anti_value = std::min(best, r->ext_value);
  sort_candidates_float_asc(e, read, r->anti_point_value, r->anti_point_x, r->anti_point_y);
  r->anti_point_x[0] = read;
  r->anti_point_value[0] = r->anti_value;
  e.face_point_pass = 0;
}

// Scales a value down for a weak group by how much it can lean on loosely linked neighbours.
void surrounding_mal_pressure(GoEngine& e, int mal, float* value) {
  const MalRecord* r = e.mal_ptr(mal);
  if (r->saf >= 0.7f) return;
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  float p = 0.0f;
  for (int g = 1; g <= top; ++g) {
    if (g == mal || e.mal_stones[g] <= 0) continue;
    const float l = r->mal_link[g];
    if (l <= 0.2f) continue;
    p += (l <= 0.5f ? l : 1 - l) * e.mal_ptr(g)->p_saf;
  }
  *value *= p > 0.3f ? 0.3f : 0.3f + 2.3333f * (0.3f - p);
}

}  // namespace tavik
