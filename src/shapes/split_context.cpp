#include "shapes/split_context.h"

#include <algorithm>

#include "board/liberty.h"
#include "groups/safety_parts.h"
#include "groups/weight_curves.h"
#include "links/chain_worth.h"
#include "shapes/group_lookups.h"

namespace tavik {

namespace {

// Sizes and safeties of the spare group for the two contexts.
struct SpareSizes {
  float size, size_weight, base_size, p_size, saf;
  bool set_p_saf;
  float p_saf;
};
constexpr SpareSizes kSpareW1{15.0f, 13.0f, 12.0f, 10.0f, 0.6f, true, 0.3f};
constexpr SpareSizes kSpareW2{15.0f, 13.0f, 13.0f, 10.0f, 0.5f, false, 0.0f};

// A group id that names a group of the board (not none, not the spare).
bool known_mal(int m) { return m != 0 && m != kMalScratch; }

// The safety of group m with its links, as the cut context estimates it.
float linked_safety(GoEngine& e, int m) {
  const MalRecord* r = e.mal_ptr(m);
  return static_cast<float>(mal_link_safety(e, m, 0, r->p_saf) + r->saf_penalty - 0.03);
}

// Estimates the safeties of A's and B's groups apart (q1, q2) and joined (q3)
// from their link; each direction of the link is put back as it was.
void relink_estimate(GoEngine& e, SplitContext& o) {
  float& ab = e.mal_ptr(o.mA)->mal_link[o.mB];
  float& ba = e.mal_ptr(o.mB)->mal_link[o.mA];
  const float keep_ab = ab;
  const float keep_ba = ba;
  const float cut = std::max(0.0f, 2.0f * (keep_ab - 0.5f));
  ab = ba = cut;
  o.q1 = std::max(0.0f, linked_safety(e, o.mA) - 0.02f);
  o.q2 = std::max(0.0f, linked_safety(e, o.mB) - 0.02f);
  ab = ba = 1.0f;
  const float joined = std::max(linked_safety(e, o.mA), linked_safety(e, o.mB));
  o.q3 = std::clamp(joined, 0.0f, 1.0f) + 0.02f;
  ab = keep_ab;
  ba = keep_ba;
}

// The shared body of the two contexts.
bool context(GoEngine& e, int x2, int y2, int E, int A, int B, SplitContext& o, const SpareSizes& spare,
             bool relink) {
  MalRecord* s = e.mal_ptr(kMalScratch);
  s->size = spare.size;
  s->size_weight = spare.size_weight;
  s->stake_size = spare.base_size;
  s->p_size = spare.p_size;
  s->saf = spare.saf;
  if (spare.set_p_saf) s->p_saf = spare.p_saf;
  o.vE = e.dol_value[E];
  o.vA = e.dol_value[A];
  o.vB = e.dol_value[B];
  for (const int d : {E, A, B}) {
    if (e.mal_dol[d] == 0) {
      e.dol_value[d] = dol_worth(e, d, 0);
    } else if (e.dol_status[d] == 0) {
      e.dol_value[E] = o.vE;
      e.dol_value[A] = o.vA;
      e.dol_value[B] = o.vB;
      return false;
    }
  }
  const bool apart = e.pan[x2][y2] != e.color_of_dol[E];
  int* ms[3] = {&o.mE, &o.mA, &o.mB};
  const int ds[3] = {E, A, B};
  for (int i = 0; i < 3; ++i)
    *ms[i] = apart ? mal_of_dol_apart_or_spare(e, x2, y2, ds[i]) : mal_of_dol_or_spare(e, ds[i]);
  o.sE = e.mal_ptr(o.mE)->saf;
  o.sA = e.mal_ptr(o.mA)->saf;
  o.sB = e.mal_ptr(o.mB)->saf;
  o.pE = e.mal_ptr(o.mE)->p_saf;
  if (!known_mal(o.mA) || !known_mal(o.mB)) {
    o.q1 = std::max(0.0f, o.sA - 0.2f);
    o.q2 = std::max(0.0f, o.sB - 0.2f);
    o.q3 = std::min(1.0f, std::max(o.sA, o.sB) + 0.2f);
  } else if (relink) {
    relink_estimate(e, o);
  } else {
    o.q1 = e.mal_ptr(o.mA)->p_saf;
    o.q2 = e.mal_ptr(o.mB)->p_saf;
  }
  return true;
}

}  // namespace

// The cut context of the W1 rules; the relink request is used up either way.
bool split_context(GoEngine& e, int x2, int y2, int E, int A, int B, SplitContext& out) {
  const bool ok = context(e, x2, y2, E, A, B, out, kSpareW1, e.split_relink_flag == 1);
  e.split_relink_flag = 0;
  return ok;
}

// The cut context of the look-ahead rules.
bool split_context2(GoEngine& e, int x2, int y2, int E, int A, int B, SplitContext& out) {
  return context(e, x2, y2, E, A, B, out, kSpareW2, true);
}

// The loss of group m cut on (x,y) between its chains A and B.
float same_group_split_value_libs(GoEngine& e, int m, int A, int B, int x, int y, float* s1, float* s2) {
  const MalRecord* r = e.mal_ptr(m);
  if (m == 0 || m > e.real_malnumber) {
    *s1 = *s2 = 0.8f * r->saf;
    return 0.3f;
  }
  const float loss = cut_eye_space_loss(e, m, x, y);
  const float left =
      std::max(0.0f, static_cast<float>(safety_from_parts(e, r->ext_value, r->ext_value, r->life_code,
                                                          r->eye_space - loss, r->p)));
  float drop = left < r->p_saf ? r->p_saf - left : 0.0f;
  // A group without eye space loses no share of it.
  const float cap = r->eye_space != 0.0f ? r->p_saf * loss / r->eye_space : 0.0f;
  drop = std::min(drop, cap);
  for (const int d : {A, B}) {
    const int n = e.dol_face[d];
    const int h = e.hogu_face[d];
    if (n <= 2)
      drop += 0.1f;
    else if (n == 3)
      drop += h <= 3 ? 0.05f : (h == 4 ? 0.02f : 0.0f);
    else if (n == 4 && h <= 4)
      drop += 0.02f;
  }
  const float after = std::max(0.0f, r->saf - drop);
  *s1 = *s2 = after;
  return safety_fall_value(e, r->saf, after);
}

// The eye space a stone on (x,y) takes from group m.
float cut_eye_space_loss(GoEngine& e, int m, int x, int y) {
  e.point_list.count = 0;
  add_faces_squares(e, x, y);
  const FloatMap& eye = e.color_of_mal[m] == 1 ? e.eye_value_black : e.eye_value_white;
  float sum = 0.0f;
  for (int k = 1; k <= e.point_list.count; ++k) sum += eye[e.point_list.x[k]][e.point_list.y[k]];
  return std::min(1.15f * sum, e.mal_ptr(m)->eye_space);
}

// 5 x the weighted fall of the safety, 1.0 above 0.2.
float safety_fall_value(GoEngine& e, float saf, float after) {
  const float d = static_cast<float>(weight_curve_44(e, saf) - weight_curve_44(e, after));
  return d <= 0.2f ? 5.0f * d : 1.0f;
}

// 2.6 x the weighted gap between a and b, scaled by k and the group's extension.
float split_curve_gap(GoEngine& e, int m, int c, float k, float a, float b) {
  const MalRecord* r = e.mal_ptr(m);
  const bool own = e.color_of_mal[m] == c;
  const float factor = r->ext_value > 0.4f ? 0.6f * k : (1.0f - r->ext_value) * k;
  const double gap = own ? weight_curve_43(e, a) - weight_curve_43(e, b) : weight_curve_44(e, a) - weight_curve_44(e, b);
  return static_cast<float>(2.6 * gap * factor);
}

// The room of n points against a and b, at most 20.
void capped_room_value(GoEngine& /*e*/, int n, int a, int b, float* p, float* q) {
  float v = static_cast<float>(n);
  if (n >= a) v += static_cast<float>(n - a + 1);
  if (n >= b) v += static_cast<float>(n - b + 1);
  if (v < 7.0f) *p = *p * v / 7.0f;
  v += *p;
  const int lo = std::min(a, b);
  if (lo >= 5) v = v * 10.0f / static_cast<float>(lo + 6);
  *q = std::min(v, 20.0f);
}

}  // namespace tavik
