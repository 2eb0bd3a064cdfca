/*
 * Starts from the chain's raw liberty count, adds for liberties without a strong enemy chain
 * beside them, then adds the surplus of friendly chains linked by shape, and finally subtracts a
 * penalty for liberties where a stone gains little. The link tests run from the strictest
 * deduction-free shape onward, and a friend counts once.
 */
#include "links/effective_face.h"

#include "board/core.h"
#include "board/points.h"
#include "links/pair_links.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"

namespace tavik {

namespace {

// A friendly chain's contribution before the connection is weighed: its
// liberties, raised for a short chain that is safe.
float friend_value(const GoEngine& e, int n) {
  float v = static_cast<float>(e.dol_face[n]);
  const float s = e.dol_ptr(n)->safety;
  // A friend with 2 liberties and safety 0.9 counts as 2 + 0.1 * 5 = 2.5.
  if (s > 0.8f) {
    if (v <= 2.0f) v += (s - 0.8f) * 5.0f;
    else if (v <= 3.0f) v += (s - 0.8f) * 2.5f;
  }
  return v;
}

}  // namespace

float dol_effective_face(GoEngine& e, int d) {
  if (!valid_dol(d) || d == 0) return 1.0f;
  const int L = e.dol_face[d];
  if (L >= 10) return static_cast<float>(L);
  const int c = e.color_of_dol[d];
  float E = static_cast<float>(L);
  FaceCopy libs;
  copy_faces(e, d, 10, libs);
  dol_side_shared_face(e, d);
  FoundCopy near;
  // Copied before the loop below, which resets the shared found list for every liberty.
  copy_found(e, near);
  bool used[kFoundCap] = {};

  int open = 0;
  float penalty = 0.0f;
  for (int i = 1; i <= libs.n; ++i) {
    const int x = libs.x[i], y = libs.y[i];
    e.found_count = 0;
    side_dol_diag(e, -c, x, y);
    bool strong = false;
    for (int k = 1; k <= e.found_count; ++k)
      if (e.dol_face[e.found_list[k]] >= 3) strong = true;
    if (!strong) ++open;
    if (L <= 4) {
      const int g = make_face1(e, c, x, y);
      if (g <= L) penalty += 0.5f;
      else if (g == L + 1) penalty += 0.3f;
    }
  }
  // The first open liberty earns nothing; three open ones add 1.0.
  if (open >= 2) E += static_cast<float>(open - 1) * 0.5f;
  // Four liberties that all gain nothing cost 4 * 0.5 * 0.2 = 0.4, while a lone one costs 0.75.
  if (L == 4) penalty *= 0.2f;
  else if (L == 3) penalty *= 0.5f;
  else if (L == 1) penalty *= 1.5f;

  // Friends joined through a tiger's mouth at a liberty.
  for (int k = 1; k <= near.n; ++k) {
    const int n = near.id[k];
    if (used[k] || e.dol_face[n] < 2) continue;
    const float v = friend_value(e, n);
    for (int i = 1; i <= libs.n; ++i)
      if (is_hogu_between(e, libs.x[i], libs.y[i], d, n)) {
        used[k] = true;
        E += v - 2.0f;
        break;
      }
  }
  // Friends joined by a diagonal, a jump or a bamboo joint.
  for (int k = 1; k <= near.n; ++k) {
    const int n = near.id[k];
    // Friends already joined through a tiger's mouth are skipped, so their liberties are not added
    // twice.
    if (used[k] || e.dol_face[n] < 3) continue;
    const float v = friend_value(e, n);
    if (diagonal_link(e, d, n) > 0.9f) {
      used[k] = true;
      const float t = L <= 2 ? 2.5f : L == 3 ? 2.0f : 1.6f;
      if (v >= t) E += v - t;
    } else if (dol_pair_shape_link(e, d, n) > 0.9f || jump_link(e, d, n) > 0.9f || jump_link(e, n, d) > 0.9f) {
      used[k] = true;
      if (v >= 2.5f) E += v - 2.5f;
    } else if (bamboo_link(e, d, n) > 0.9f) {
      used[k] = true;
      if (v > 3.0f) E += v - 3.0f;
    }
  }
  const float r = E - penalty;
  // Squeezes low results without a jump: 0.5 gives 1.0, 1.2 gives 1.35 and 1.5 stays 1.5.
  float out = r < 0.5f ? 1.0f : r < 1.5f ? (r - 0.5f) * 0.5f + 1.0f : r;
  return out > 10.0f ? 10.0f : out;
}

}  // namespace tavik
