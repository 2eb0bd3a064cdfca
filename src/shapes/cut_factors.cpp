#include "shapes/cut_factors.h"

#include "board/liberty.h"
#include "board/queries.h"
#include "groups/space_change.h"
#include "links/empty_cut.h"
#include "links/pair_links.h"
#include "shapes/point_copy.h"
#include "shapes/split_context.h"

namespace tavik {

namespace {

bool on_board(int x, int y) { return x >= 1 && x <= 19 && y >= 1 && y <= 19; }

// Chains found around a cut; the points around one point never give more.
constexpr int kExtraDolCap = 40;

// The link value in d's row towards f.
float link(const GoEngine& e, int d, int f) { return dol_link_at(e, d, f); }

// The far point two steps beyond (x,y) from (x2,y2).
void far_point(int x, int y, int x2, int y2, int& qx, int& qy) {
  if (x != x2) {
    qx = 3 * x - 2 * x2;
    qy = y;
  } else {
    qx = x;
    qy = 3 * y - 2 * y2;
  }
}

// The found set preset to A and B; the members that the queries add after
// them are copied into extra (returns their count).
template <class Q>
int extra_dols(GoEngine& e, int A, int B, int extra[], Q&& query) {
  e.found_count = 2;
  e.found_list[1] = A;
  e.found_list[2] = B;
  query();
  int n = 0;
  for (int k = 3; k <= e.found_count && n < kExtraDolCap; ++k) extra[n++] = e.found_list[k];
  return n;
}

// Whether dol_side_own_jump of f finds a and b.
void own_jump_finds(GoEngine& e, int f, int a, int b, bool& has_a, bool& has_b) {
  e.found_count = 0;
  dol_side_own_jump(e, f);
  has_a = has_b = false;
  for (int k = 1; k <= e.found_count; ++k) {
    has_a = has_a || e.found_list[k] == a;
    has_b = has_b || e.found_list[k] == b;
  }
}

// The best score over the own chains around (x2,y2) beyond A and B, each
// scored from whether its own jump finds A and B.
template <class Score>
int best_pair_score(GoEngine& e, int x2, int y2, int A, int B, Score&& score) {
  int extra[kExtraDolCap];
  const int n = extra_dols(e, A, B, extra, [&] { side_dol_diag(e, e.color_of_dol[A], x2, y2); });
  int best = 0;
  for (int i = 0; i < n; ++i) {
    bool has_a = false, has_b = false;
    own_jump_finds(e, extra[i], A, B, has_a, has_b);
    const int p = score(extra[i], has_a, has_b);
    if (p > best) best = p;
  }
  return best;
}

// The first steps of both cut shape factors: 0 or 1 decides, -1 goes on.
float cut_shape_gate(GoEngine& e, int x2, int y2, int E, int A, int B) {
  if (!on_board(x2, y2)) return 0.0f;
  const int d = e.dol_pan[x2][y2];
  if (d != 0 && (d == A || d == B)) return 0.0f;
  if (A == B || e.dol_ptr(E)->cut_mark == 1) return 1.0f;
  if (dol_pair_link(e, A, B) > 0.95f) return 0.0f;
  return -1.0f;
}

// The group factor of cut_weight2.
float group_weight(const GoEngine& e, int m) {
  if (m == 0 || m == kMalScratch) return 0.6f;
  const MalRecord* r = e.mal_ptr(m);
  const float z = r->size;
  const float a = z < 5.0f ? 0.0f : (z < 15.0f ? (z - 5.0f) * z * 0.1f : 1.0f);
  const float s = r->saf;
  const float b = s < 0.05f ? 0.0f : (s < 0.15f ? (s - 0.05f) * s * 10.0f : 1.0f);
  return 1.0f - 0.5f * a * b;
}

// One of the two shapes of cut_weight2: the enemy on `enemy`, the listed
// cells empty, and an own stone on `far` (with `near` empty) or on `near`.
float cut_weight_shape(const GoEngine& e, const ShapeWindow& w, int c, int enemy, const int (&empty)[5], int far,
                       int near) {
  if (w.pan[enemy] != -c) return 1.0f;
  for (const int k : empty)
    if (w.pan[k] != 0) return 1.0f;
  int stone = 0;
  if (w.pan[far] == c && w.pan[near] == 0)
    stone = far;
  else if (w.pan[near] == c)
    stone = near;
  if (stone == 0) return 1.0f;
  return group_weight(e, e.mal_dol[w.dol[stone]]);
}

}  // namespace

// The shape count of (x,y).
int shape_count(const GoEngine& e, int x, int y, int own, int other) {
  int s = 0;
  if (e.pan[x][y] == own) s += 3;
  if (e.pan[x][y] == other) s -= 3;
  const int nx[4] = {x - 1, x + 1, x, x};
  const int ny[4] = {y, y, y - 1, y + 1};
  for (int k = 0; k < 4; ++k) {
    if (e.pan[nx[k]][ny[k]] == own) ++s;
    if (e.pan[nx[k]][ny[k]] == other) --s;
  }
  return s;
}

// How firmly A and B are joined without the cut.
float alternative_connection(GoEngine& e, int x, int y, int x2, int y2, int E, int A, int B, int mA, int mB) {
  int qx = 0, qy = 0;
  far_point(x, y, x2, y2, qx, qy);
  if (!on_board(qx, qy)) return 0.0f;
  int extra[kExtraDolCap];
  const int n = extra_dols(e, A, B, extra, [&] {
    dol_side_enemy_diag(e, E);
    side_dol_diag(e, e.color_of_dol[A], qx, qy);
  });
  const float ab = link(e, A, B);
  if (ab >= 0.95f) return 1.0f;
  if (mA != mB) {
    float best = 0.0f;
    const auto scan = [&](int f, int other) {
      const MalRecord* r = e.mal_ptr(other);
      for (int j = 1; j <= e.mal_dol_count[other]; ++j)
        if (link(e, f, r->mal_dols[j]) > best) best = link(e, f, r->mal_dols[j]);
    };
    for (int i = 0; i < n; ++i) {
      const int f = extra[i];
      if (e.mal_dol[f] == mA && f != A) scan(f, mB);
      if (e.mal_dol[f] == mB && f != B) scan(f, mA);
    }
    return best < ab ? 0.0f : best;
  }
  const auto joins_both = [&](float t) {
    for (int i = 0; i < n; ++i) {
      const int f = extra[i];
      if (f != A && f != B && link(e, f, A) >= t && link(e, f, B) >= t) return true;
    }
    return false;
  };
  if (joins_both(0.85f)) return 1.0f;
  if (ab >= 0.8f) return 1.0f;
  return joins_both(0.8f) ? 1.0f : 0.0f;
}

// The enemy's hold beyond the cut.
float far_side_pressure(GoEngine& e, int x, int y, int x2, int y2, int E, int mE) {
  const MalRecord* r = e.mal_ptr(mE);
  float z = r->p_size;
  if (mE != kMalScratch) z = 3.0f * static_cast<float>(e.mal_stones[mE]) + r->p_size;
  if (z > 30.0f) return 0.0f;
  int qx = 0, qy = 0;
  far_point(x, y, x2, y2, qx, qy);
  if (!on_board(qx, qy)) return 0.0f;
  const int own = e.color_of_dol[E];
  float o = 0.0f;
  float en = 0.0f;
  const auto add = [&](int px, int py, float own_add, float other_add) {
    if (e.pan[px][py] == own) o += own_add;
    if (e.pan[px][py] == -own) en += other_add;
  };
  add(qx, qy, 6.0f, 3.0f);
  const int sx[4] = {-1, 1, 0, 0}, sy[4] = {0, 0, -1, 1};
  const int gx[4] = {-1, 1, -1, 1}, gy[4] = {-1, -1, 1, 1};
  for (int k = 0; k < 4; ++k) add(qx + sx[k], qy + sy[k], 3.0f, 2.0f);
  for (int k = 0; k < 4; ++k) add(qx + gx[k], qy + gy[k], 2.0f, 1.0f);
  en = en - (o - 3.0f);
  if (z > 10.0f) en = (30.0f - z) * en * 0.05f;
  if (en > 6.0f) return 1.0f;
  if (en <= 0.0f) return 0.0f;
  return en / 6.0f;
}

// The cutting-shape factor of (x2,y2) between A and B.
float cut_shape_factor(GoEngine& e, int x2, int y2, int c, int E, int A, int B) {
  const float gate = cut_shape_gate(e, x2, y2, E, A, B);
  if (gate >= 0.0f) return gate;
  const int best = best_pair_score(e, x2, y2, A, B, [&](int f, bool has_a, bool has_b) {
    int a = has_a ? 1 : 0;
    int b = has_b ? 1 : 0;
    if (link(e, A, f) > 0.96f)
      a = 2;
    else if (link(e, A, f) > 0.9f)
      a = 1;
    if (link(e, B, f) > 0.96f)
      b = 2;
    else if (link(e, B, f) > 0.9f)
      b = 1;
    if (dol_pair_link(e, A, f) > 0.95f) a = 3;
    return (dol_pair_link(e, B, f) > 0.95f ? 3 : b) * a;
  });
  float f = 1.0f;
  if (best >= 9)
    f = 0.1f;
  else if (best >= 6)
    f = 0.15f;
  else if (best >= 4)
    f = 0.2f;
  else if (best == 3)
    f = 0.3f;
  else if (best == 2)
    f = 0.5f;
  else if (best == 1)
    f = 0.7f;
  const int ce = e.color_of_dol[E];
  e.found_count = 0;
  side_dol_cross(e, ce, x2, y2);
  if (e.found_count >= 1) {
    const int g = e.found_list[1];
    if (g == E) {
      f = 0.0f;
    } else {
      const float l = link(e, E, g);
      if (l > 0.85f)
        f = 0.0f;
      else if (l > 0.6f)
        f = 4.0f * f * (0.85f - l);
    }
  }
  const int s = shape_count(e, x2, y2, e.color_of_dol[A], ce);
  if (s >= 3)
    f = 0.0f;
  else if (s == 2)
    f *= 0.3f;
  else if (s == 1)
    f *= 0.75f;
  else if (s == -1)
    f *= 0.8f;
  else if (s == -2)
    f *= 0.55f;
  else if (s <= -3)
    f *= 0.4f;
  if (f < 0.08f) f = 0.0f;
  if (c == ce) f = f <= 0.35f ? 2.0f * f : 0.7f + 0.46f * (f - 0.35f);
  return f;
}

// The look-ahead cutting-shape factor of (x2,y2) between A and B.
float cut_shape_factor2(GoEngine& e, int x2, int y2, int E, int A, int B) {
  const float gate = cut_shape_gate(e, x2, y2, E, A, B);
  if (gate >= 0.0f) return gate;
  const int best = best_pair_score(e, x2, y2, A, B, [&](int f, bool has_a, bool has_b) {
    const int a = dol_pair_link(e, A, f) > 0.95f ? 2 : (has_a ? 1 : 0);
    return (dol_pair_link(e, B, f) > 0.95f ? 2 : (has_b ? 1 : 0)) * a;
  });
  float f = best >= 4 ? 0.1f : best >= 2 ? 0.2f : best == 1 ? 0.5f : 1.0f;
  const int s = shape_count(e, x2, y2, e.color_of_dol[A], e.color_of_dol[E]);
  if (s >= 3)
    f = 0.0f;
  else if (s == 2)
    f *= 0.3f;
  else if (s == 1 || s == -1)
    f *= 0.75f;
  else if (s == -2)
    f *= 0.5f;
  else if (s <= -3)
    f *= 0.4f;
  if (f < 0.08f) f = 0.0f;
  return f;
}

// The weight of the two mirrored cut shapes.
float cut_weight2(GoEngine& e, const ShapeWindow& w, int c) {
  const float f1 = cut_weight_shape(e, w, c, 65, {64, 63, 54, 53, 73}, 75, 74);
  return f1 * cut_weight_shape(e, w, c, 45, {44, 43, 54, 53, 33}, 35, 34);
}

// The group's loss of eye space by the cut, on the weighted scale.
float same_group_split_value(GoEngine& e, int m, int x, int y, float* s1, float* s2) {
  const MalRecord* r = e.mal_ptr(m);
  if (m == 0 || m > e.real_malnumber) {
    *s1 = *s2 = 0.8f * r->saf;
    return 0.3f;
  }
  const float loss = cut_eye_space_loss(e, m, x, y);
  const float after = static_cast<float>(mal_safety_after_space_loss(e, m, loss));
  *s1 = *s2 = after;
  return safety_fall_value(e, r->saf, after);
}

// The size a cut-off chain still stands for.
float split_room(GoEngine& e, int x, int y, int D, int m) {
  if (m < 1 || m > e.real_malnumber) return 15.0f;
  const MalRecord* r = e.mal_ptr(m);
  if (e.mal_dol_count[m] < 2 && e.dol_face[D] < 7) {
    find_dol_free_side_point(e, D, e.dol_face[D]);
    int lx[kPointListCap];
    int ly[kPointListCap];
    const int n = copy_point_list(e, lx, ly);
    if (n == 0) return r->size_weight;
    int best = 0;
    for (int k = 1; k <= n && best <= 1; ++k) {
      if (lx[k] == x && ly[k] == y) continue;
      const int t = empty_cut_test(e, lx[k], ly[k], -e.color_of_dol[D]);
      if (t > best) best = t;
    }
    if (best == 2) return r->p_size + 0.25f * (r->size_weight - r->p_size);
    if (best == 1) return r->p_size + 0.6f * (r->size_weight - r->p_size);
    return r->size_weight;
  }
  return r->p_size + 0.25f * (r->size_weight - r->p_size);
}

// Damps vA and vB by which of A and B stand around the cut.
void split_adjacency_damping(GoEngine& e, int x, int y, int A, int B, float* vA, float* vB) {
  e.found_count = 0;
  side_dol_diag(e, e.color_of_dol[A], x, y);
  bool has_a = false, has_b = false;
  for (int k = 1; k <= e.found_count; ++k) {
    has_a = has_a || e.found_list[k] == A;
    has_b = has_b || e.found_list[k] == B;
  }
  if (has_a && has_b) return;
  if (has_a) {
    *vA *= 0.925f;
    *vB *= 0.85f;
  } else if (has_b) {
    *vA *= 0.85f;
    *vB *= 0.925f;
  } else {
    *vA *= 0.7f;
    *vB *= 0.7f;
  }
}

// Whether an enemy chain in D's atari list has its last liberty on (x,y).
bool atari_liberty_at(GoEngine& e, int D, int x, int y) {
  if (e.dol_face[D] < 2 || e.dol_dansu[D][0] == 0) return false;
  for (int k = 1; k <= e.dol_dansu[D][0] && k <= kDansuCap; ++k) {
    int lx = 0, ly = 0;
    get_one_face(e, e.dol_dansu[D][k], &lx, &ly);
    if (lx == x && ly == y) return true;
  }
  return false;
}

// The weak loosely linked groups of m's colour near (x,y), worth at most v.
float weak_group_bonus(GoEngine& e, int x, int y, int m, int c, float v, float f) {
  if (m == 0 || m > e.real_malnumber) return 0.0f;
  e.found_count = 0;
  side_mal_jump_diag(e, e.color_of_mal[m], x, y);
  const MalRecord* r = e.mal_ptr(m);
  float sum = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const int n = e.found_list[k];
    const float l = r->mal_link[n];
    if (!(l < 0.4f)) continue;
    const MalRecord* g = e.mal_ptr(n);
    const float t = g->saf <= 0.2f ? 5.0f * (0.2f - g->saf) : 0.0f;
    sum += t * g->size_weight * (0.5f - l);
  }
  const float res = c == e.color_of_mal[m] ? f * sum : 0.7f * f * sum;
  return res <= v ? res : v;
}

// Always 1.0.
float split_unit_factor(GoEngine& /*e*/, int /*x*/, int /*y*/, int /*mE*/, int /*A*/, int /*B*/, int /*c*/) {
  return 1.0f;
}

}  // namespace tavik
