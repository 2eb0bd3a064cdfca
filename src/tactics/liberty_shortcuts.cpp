#include "tactics/liberty_shortcuts.h"

#include "board/core.h"
#include "tactics/hogu.h"
#include "tactics/hogu_points.h"
#include "tactics/liberty_reads.h"

namespace tavik {

namespace {

// The largest liberty count among the chains of colour c on the neighbours
// of (x, y); chain `skip` is left out (0 leaves none out). 0 when there are none.
int strongest_neighbour(const GoEngine& e, int c, int x, int y, int skip) {
  int m = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (e.pan[nx][ny] == c && e.dol_pan[nx][ny] != skip && libs_at(e, nx, ny) > m)
      m = libs_at(e, nx, ny);
  });
  return m;
}

// Does a chain of colour c with at least `least` liberties (1 or more) stand
// on a neighbour of (x, y)? That is strongest_neighbour(e, c, x, y, 0) >= least.
bool neighbour_holds(const GoEngine& e, int c, int x, int y, int least) {
  const int* pan = &e.pan[0][0];
  const int* ids = &e.dol_pan[0][0];
  const int cell = cell_of(x, y);
  auto holds = [&](int n) { return pan[n] == c && ids[n] != 0 && e.dol_face[ids[n]] >= least; };
  return holds(cell + 1) || holds(cell - 1) || holds(cell + 21) || holds(cell - 21);
}

// Fills the found set with the chains of colour c on (x, y) and around it.
void chains_around(GoEngine& e, int c, int x, int y) {
  e.found_count = 0;
  side_dol_cross(e, c, x, y);
}

// The largest liberty count in the found set, chain `skip` left out.
int found_max_faces(const GoEngine& e, int skip) {
  int m = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    int f = e.found_list[i];
    if (f != skip && e.dol_face[f] > m) m = e.dol_face[f];
  }
  return m;
}

// Does one enemy chain (colour -c) around (x, y) have two or more liberties?
bool strong_enemy_around(GoEngine& e, int c, int x, int y) {
  chains_around(e, -c, x, y);
  return found_max_faces(e, 0) >= 2;
}

// The tiger's-mouth test of the whole family here: the edge counts as a wall.
bool mouth(GoEngine& e, int c, int x, int y) { return is_hogu_edge(e, c, x, y); }

// mouth of a liberty the chain's listing gave, which is an empty board point
// while the tests here read it: the range and stone tests are left out. Like
// mouth, it reads the board and writes nothing.
bool listed_mouth(GoEngine& e, int c, int x, int y) { return is_empty_hogu_edge(e, c, x, y); }

// Once a tiger's-mouth liberty Li of face3_hogu_safe backs d with a friend of
// m >= 3 liberties: do the other liberties settle the chain?
bool other_liberties_settle(GoEngine& e, int d, const FaceCopy& libs, int i, int m) {
  int c = e.color_of_dol[d];
  e.found_count = 0;
  for (int j = 1; j <= libs.n; ++j) {
    if (j == i) continue;
    if (listed_mouth(e, c, libs.x[j], libs.y[j])) return true;
    side_dol_cross(e, c, libs.x[j], libs.y[j]);
  }
  if (e.found_count == 1) return true;
  if (found_max_faces(e, d) > 2) return true;
  return m > 3;
}

}  // namespace

bool dol_safe_by_faces(GoEngine& e, int d) {
  int n = e.dol_face[d];
  if (n >= 6) return true;
  if (n == 1) return false;
  int c = e.color_of_dol[d];
  // The liberties are read from the face list as the listing leaves them:
  // neither test below writes it.
  const int listed = find_dol_free_side_point(e, d, 6);
  const FaceList& libs = e.point_list;
  int count = 0;
  // A liberty counts only as a tiger's mouth beside a friend of at least
  // `least` liberties (the chain itself among them): the side to move needs
  // the two counts to make 8, the other side 9, or with two liberties a
  // friend of 6 beside both. The mouth test, which reads the most, is asked
  // only where the friend is strong enough.
  const bool to_move = e.cur_side == c;
  const int least = to_move ? 8 - n : n >= 3 ? 9 - n : 6;
  const bool both = !to_move && n < 3;
  for (int i = 1; i <= listed && count < 2; ++i) {
    int x = libs.x[i], y = libs.y[i];
    if (neighbour_holds(e, c, x, y, least) && listed_mouth(e, c, x, y)) {
      if (!both) return true;
      ++count;
    } else if (both) {
      // Two liberties at most are listed: both have to count.
      return false;
    }
  }
  return count >= 2;
}

float protected_face_bonus(GoEngine& e, int d, float s) {
  int n = e.dol_face[d];
  if (n < 3 || n > 6) return s;
  int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 6, libs);
  int sum = 0, best1 = 0, best2 = 0;
  for (int i = 1; i <= libs.n; ++i) {
    int x = libs.x[i], y = libs.y[i];
    int code = 0;
    if (listed_mouth(e, c, x, y)) {
      code = 2;
    } else if (!is_illegal_point(e, x, y, -c) && make_face1(e, -c, x, y) == 2) {
      fmake_do(e, x, y, 1, -c, kSlotTrial);
      if (!face2_alive(e, e.dol_pan[x][y])) code = 1;
      recover(e, x, y, kSlotTrial);
    }
    if (code < 1) continue;
    int m = strongest_neighbour(e, c, x, y, d);
    if (m >= 4) {
      if (m > best1) {
        best2 = best1;
        best1 = m;
      } else if (m > best2) {
        best2 = m;
      }
    }
    sum += code;
  }
  if (sum < 3) return s;
  if (best2 >= 6) return s + (1 - s) * 0.7;
  if (best2 == 5) return s + (1 - s) * 0.5;
  if (best2 == 4) return s + (1 - s) * 0.3;
  return s;
}

bool face2_hogu_safe(GoEngine& e, int d) {
  int n = e.dol_face[d];
  if (n >= 3) return true;
  if (n < 2) return false;
  int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 2, libs);
  bool h1 = mouth(e, c, libs.x[1], libs.y[1]);
  bool h2 = mouth(e, c, libs.x[2], libs.y[2]);
  if (h1 && h2) return true;
  if (!h1 && !h2) return false;
  int p = h1 ? 1 : 2, q = h1 ? 2 : 1;
  chains_around(e, c, libs.x[p], libs.y[p]);
  if (e.found_count == 0) return false;
  if (found_max_faces(e, 0) < 4) return false;
  chains_around(e, c, libs.x[q], libs.y[q]);
  if (e.found_count == 1) return true;
  if (e.found_count == 0) return false;
  int m = found_max_faces(e, 0);
  if (m >= 5) return true;
  if (m != 4) return false;
  chains_around(e, -c, libs.x[q], libs.y[q]);
  return e.found_count == 0;
}

bool face3_hogu_safe(GoEngine& e, int d) {
  int n = e.dol_face[d];
  if (n >= 4) return true;
  if (n < 3) return false;
  int c = e.color_of_dol[d];
  FaceCopy libs;
  copy_faces(e, d, 3, libs);
  int count = 0;
  for (int i = 1; i <= libs.n; ++i) {
    int x = libs.x[i], y = libs.y[i];
    if (strong_enemy_around(e, c, x, y)) continue;
    chains_around(e, c, x, y);
    if (listed_mouth(e, c, x, y)) {
      int m = found_max_faces(e, d);
      if (m >= 3) {
        ++count;
        if (other_liberties_settle(e, d, libs, i, m)) return true;
      }
    } else if (e.found_count >= 2 && found_max_faces(e, d) >= 4) {
      ++count;
    }
  }
  return count >= 2;
}

bool weak_enemy_neighbours_linked(GoEngine& e, int d, int excluded) {
  e.found_count = 0;
  dol_side_enemy_cross(e, d);
  if (e.found_count == 0) return true;
  FoundCopy enemies;
  copy_found(e, enemies);
  for (int i = 1; i <= enemies.n; ++i) {
    int en = enemies.id[i];
    if (en == excluded || e.dol_face[en] != 2) continue;
    if (e.mal_ptr(e.mal_dol[en])->p_saf > 0.45) continue;
    dol_side_shared_face(e, en);
    for (int k = 1; k <= e.found_count; ++k)
      if (dol_link_at(e, en, e.found_list[k]) < 0.7) return false;
  }
  return true;
}

}  // namespace tavik
