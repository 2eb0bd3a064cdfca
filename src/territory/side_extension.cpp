#include "territory/side_extension.h"

#include <algorithm>

#include "board/core.h"
#include "board/points.h"
#include "links/cut_tests.h"

namespace tavik {

namespace {

// The line of a point: its distance to the nearer edge plus 1 in either coordinate.
int line_of(int x, int y) {
  const int lx = std::min(x, 20 - x), ly = std::min(y, 20 - y);
  return std::min(lx, ly);
}

// The enemy's force sum at (x,y), positive where the enemy is strong.
float enemy_force(const GoEngine& e, int c, int x, int y) {
  return c == 1 ? -e.white_force_sum[x][y] : e.black_force_sum[x][y];
}

// Whether (x,y) holds a stone of group m.
bool mal_stone_at(const GoEngine& e, int m, int x, int y) {
  return on_board(x, y) && e.pan[x][y] != 0 && e.mal_pan[x][y] == m;
}

// The chains of the other colour on and next to (x,y), reset first.
int enemy_chains_around(GoEngine& e, int c, int x, int y, int* d1, int* d2) {
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  *d1 = e.found_count >= 1 ? e.found_list[1] : 0;
  *d2 = e.found_count >= 2 ? e.found_list[2] : 0;
  return e.found_count;
}

// The liberty multiplier of one contact chain: one liberty raises, many cut.
void one_chain_contact(GoEngine& e, int d, float* v, float h5, float h4, float h3) {
  const int h = e.hogu_face[d];
  if (e.dol_face[d] == 1) *v *= 1.3f;
  else if (h >= 5) *v *= h5;
  else if (h == 4) *v *= h4;
  else if (h == 3) *v *= h3;
}

// The factor that keeps the low safety of another nearby group's first chain.
void low_safety_factor(GoEngine& e, int g, float* v) {
  const bool newest = g >= e.malnumber - 1 && e.mal_stones[g] == 1;
  if (newest || e.mal_dol_count[g] < 1) return;
  const float s = e.dol_ptr(e.mal_ptr(g)->mal_dols[1])->mal_safety;
  if (s < 0.25f) *v *= 4 * s;
}

}  // namespace

// Whether (x,y) holds a stone of the group's colour, or touches a stone of the group.
bool extension_step_blocked(GoEngine& e, int mal, int x, int y) {
  if (on_board(x, y) && e.pan[x][y] == e.color_of_mal[mal]) return true;
  bool touches = false;
  each_neighbour(x, y, [&](int nx, int ny) { touches = touches || mal_stone_at(e, mal, nx, ny); });
  return touches;
}

// Whether the group has a stone in the 3x3 square around (x,y).
bool mal_near_point(GoEngine& e, int mal, int x, int y) {
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j)
      if (mal_stone_at(e, mal, x + i, y + j)) return true;
  return false;
}

// The same test with the point first.
bool point_near_mal(GoEngine& e, int x, int y, int mal) { return mal_near_point(e, mal, x, y); }

// Whether the group has a stone two steps from (x,y) in line.
bool mal_two_steps_from(GoEngine& e, int x, int y, int mal) {
  return mal_stone_at(e, mal, x + 2, y) || mal_stone_at(e, mal, x - 2, y) || mal_stone_at(e, mal, x, y + 2) ||
         mal_stone_at(e, mal, x, y - 2);
}

// Scales a value by the enemy chains that touch (x,y).
void enemy_contact_factor(GoEngine& e, int colour, int x, int y, float* value) {
  int d1, d2;
  const int k = enemy_chains_around(e, colour, x, y, &d1, &d2);
  if (k >= 3) {
    *value = 0.0f;
  } else if (k == 1) {
    if (strong4_of(e, -colour, x, y) >= 2) *value = 0.0f;
    else one_chain_contact(e, d1, value, 0.15f, 0.25f, 0.5f);
  } else if (k == 2) {
    const int h1 = e.hogu_face[d1], h2 = e.hogu_face[d2];
    if (e.dol_face[d1] == 1 || e.dol_face[d2] == 1) *value *= 1.3f;
    else if (h1 == 2) *value *= h2 >= 4 ? 0.0f : h2 == 3 ? 0.2f : h2 == 2 ? 0.5f : 1.0f;
    else *value *= (h2 == 2 && h1 < 4) ? 0.2f : 0.0f;
  }
}

// Scales a value by the enemy stone on (x,y), by its chain's liberties.
void enemy_stone_factor(GoEngine& e, int colour, int x, int y, float* value) {
  if (!on_board(x, y) || e.pan[x][y] != -colour) return;
  const int d = e.dol_pan[x][y];
  if (e.dol_face[d] >= 3) {
    float& v = *value;
    if (v > 1) v = 0.64f + 0.2f * (v - 1);
    else if (v > 0.4f) v = 0.4f + 0.4f * (v - 0.4f);
    const int h = e.hogu_face[d];
    if (h >= 5) v *= 0.05f;
    else if (h == 4) v *= 0.1f;
    else if (h == 3) v *= 0.2f;
  } else if (e.dol_face[d] == 2) {
    *value *= 0.5f;
  }
}

// Scales a value by the enemy stone on (x,y) beside a second- or third-line point.
void edge_enemy_stone_factor(GoEngine& e, int colour, int x, int y, float* value) {
  if (!on_board(x, y) || e.pan[x][y] != -colour) return;
  one_chain_contact(e, e.dol_pan[x][y], value, 0.15f, 0.2f, 0.4f);
}

// Scales a diagonal value by the enemy chains that touch (x,y).
void diagonal_contact_factor(GoEngine& e, int colour, int x, int y, float* value) {
  int d1, d2;
  const int k = enemy_chains_around(e, colour, x, y, &d1, &d2);
  if (k >= 3) {
    *value = 0.0f;
  } else if (k == 1) {
    if (strong4_of(e, -colour, x, y) >= 2) *value = 0.0f;
    else one_chain_contact(e, d1, value, 0.5f, 0.6f, 0.7f);
  } else if (k == 2) {
    const int h1 = e.hogu_face[d1], h2 = e.hogu_face[d2];
    if (e.dol_face[d1] == 1 || e.dol_face[d2] == 1) *value *= 1.3f;
    else if (h1 == 2) *value *= h2 == 2 ? 0.65f : h2 == 3 ? 0.4f : h2 >= 4 ? 0.2f : 1.0f;
    else if (h2 != 2) *value *= 0.15f;
    else *value *= h1 >= 4 ? 0.2f : 0.4f;
  }
}

// Scales a diagonal value by the enemy stone on (x,y), or by the enemy chains touching it.
void diagonal_point_factor(GoEngine& e, int colour, int x, int y, float* value) {
  if (on_board(x, y) && e.pan[x][y] == -colour) enemy_stone_factor(e, colour, x, y, value);
  else enemy_contact_factor(e, colour, x, y, value);
}

// Scales a value down by the other groups of the colour near (x,y) that the group is linked to.
void linked_mal_factor(GoEngine& e, int x, int y, int mal, float* value) {
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  e.found_count = 0;
  side_mal_diag(e, c, x, y);
  const int near = e.found_count;
  const bool self_near = list_holds(e.found_list, near, mal);
  side_mal_jump_diag(e, c, x, y);
  int found[kFoundCap];
  const int n = e.found_count;
  for (int i = 1; i <= n; ++i) found[i] = e.found_list[i];
  const int d = e.mal_dol_count[mal] == 1 ? r->mal_dols[1] : 0;
  const bool weak_chain = d > 0 && e.dol_stones[d] > 0 && e.dol_status[d] <= 2;
  bool other = false;
  for (int i = 1; i <= n; ++i) {
    const int g = found[i];
    if (g == mal || !valid_mal(g)) continue;
    other = true;
    float l = r->mal_link[g];
    if (weak_chain) {
      l = std::min(l, 0.45f);
      if (i > near) l *= 0.8f;
      *value *= 2 * (0.5f - l);
    } else {
      float f = l > 0.7f ? 1.0f : l <= 0.5f ? 1.6f * l : l + 0.2f;
      if (i > near) f *= 0.85f;
      *value *= 1 - f;
    }
    low_safety_factor(e, g, value);
  }
  if (weak_chain || other || !self_near) return;
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  for (int g = 1; g <= top; ++g) {
    if (g == mal || e.mal_stones[g] <= 0 || e.color_of_mal[g] != c) continue;
    const MalRecord* rg = e.mal_ptr(g);
    bool touches = false;
    each_neighbour(x, y, [&](int nx, int ny) { touches = touches || (on_board(nx, ny) && rg->zone[nx][ny] == 2); });
    if (!touches) continue;
    const float l = r->mal_link[g];
    const float f = l > 0.75f ? 1.0f : l <= 0.5f ? 1.4f * l : l + 0.2f;
    *value *= 1 - f;
  }
}

// Compresses a point value: above 3 it rises at half speed, above 5 it is 4.
void compress_point_value(GoEngine& /*e*/, int /*colour*/, float* value) {
  if (*value > 5) *value = 4.0f;
  else if (*value > 3) *value = 3 + 0.5f * (*value - 3);
}

namespace {

// The other groups with stones of a group's colour, in rising order: the
// groups whose zone can lower the group's point values. A count of -1 marks
// a list not made yet.
struct OtherOwnGroups {
  int count = -1;
  int ids[kMalLast + 1];
};

// Lists the groups up to malnumber (at most kMalLast), other than mal, with
// stones and of colour c.
void list_other_own_groups(const GoEngine& e, int mal, int c, OtherOwnGroups& out) {
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  out.count = 0;
  for (int g = 1; g <= top; ++g)
    if (g != mal && e.mal_stones[g] > 0 && e.color_of_mal[g] == c) out.ids[out.count++] = g;
}

// The point value; twin selects the variant that the chain-safety readings
// use. others, when given, keeps the list of list_other_own_groups for mal
// on this board, made by the first value that reads it.
float point_value(GoEngine& e, int mal, int x, int y, bool twin, OtherOwnGroups* others = nullptr) {
  if (!valid_mal(mal) || !on_board(x, y) || mal_near_point(e, mal, x, y)) return 0.0f;
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  if (e.pan[x][y] != 0) {
    float t = c * e.force_map[x][y];
    if (t < -0.25f) return 0.0f;
    if (t < 0) t *= 2;
    const int d = e.dol_pan[x][y];
    const int owner = e.mal_pan[x][y];
    float s = e.dol_ptr(d)->mal_safety;
    const int n = e.move_number;
    const bool fresh = n >= 1 && n < kMoveCap &&
                       ((e.move_x[n] == x && e.move_y[n] == y) ||
                        (n >= 2 && e.move_x[n - 1] == x && e.move_y[n - 1] == y));
    if (fresh && e.dol_stones[d] == 1) {
      e.found_count = 0;
      side_dol_jump(e, c, x, y);
      s = 0.2f;
      for (int i = 1; i <= e.found_count; ++i) {
        const int f = e.found_list[i];
        if (e.mal_dol[f] != owner) s = std::max(s, e.dol_ptr(f)->mal_safety);
      }
    }
    float g = s <= 0.5f ? 2 * s : 1.0f;
    g += t;
    if (owner != mal) g *= 2;
    if (g < 0) g = 0;
    const float l = valid_mal(owner) ? r->mal_link[owner] : 0.0f;
    return l <= 0.8f ? (0.8f - l) * g : 0.0f;
  }
  const int line = line_of(x, y);
  float q = enemy_force(e, c, x, y);
  if (strong8_of(e, -c, x, y) == 0) {
    if (line == 2) q *= twin ? 0.5f : 0.4f;
    else if (line == 3) q *= twin ? 0.6f : 0.5f;
    else if (line >= 4) q *= twin ? 0.7f : 0.65f;
    int open = 0;
    auto counts = [&](int px, int py) {
      return e.pan[px][py] == 0 && strong8_of(e, -c, px, py) == 0 && (twin || r->zone[px][py] == 0);
    };
    auto inner = [](int v) { return v >= 2 && v <= 18; };
    for (int sx : {-1, 1})
      for (int sy : {-1, 1})
        if (inner(x + sx) && inner(y + sy) && counts(x + sx, y + sy)) ++open;
    for (int s : {-2, 2}) {
      if (inner(x + s) && counts(x + s, y)) ++open;
      if (inner(y + s) && counts(x, y + s)) ++open;
    }
    if (twin) {
      const float by_open[6] = {0.8f, 0.8f, 0.6f, 0.45f, 0.3f, 0.15f};
      q *= by_open[std::min(open, 5)];
    } else {
      const float by_open[5] = {1.0f, 0.7f, 0.5f, 0.3f, 0.15f};
      q = open >= 5 ? 0.0f : q * by_open[open];
    }
  }
  if (!twin) q *= 0.8f;
  float w;
  if (q < 0.01f) {
    w = 4.0f;
  } else if (q < 0.03f) {
    w = 4 - 100 * (q - 0.01f);
  } else {
    float t = c * e.force_map[x][y] + 10 * (0.185f - q);
    if (q < 0.08f) t += 0.08f / q - 1;
    if (t < 1) {
      e.found_count = 0;
      side_mal_diag(e, c, x, y);
      for (int k = 0; k < 4; ++k) {
        const int ux = kStepX[k], uy = kStepY[k];
        const int nx = x + ux, ny = y + uy;
        if (!empty_point(e, nx, ny) || strong4_of(e, -c, nx, ny) > 1) continue;
        const int fx = x + 2 * ux, fy = y + 2 * uy;
        auto add_own = [&](int px, int py) {
          if (on_board(px, py) && e.pan[px][py] == c && e.mal_pan[px][py] != 0) add_found_id(e, e.mal_pan[px][py]);
        };
        add_own(fx, fy);
        if (empty_point(e, fx, fy)) {
          add_own(fx + uy, fy + ux);
          add_own(fx - uy, fy - ux);
        }
      }
      const int remembered = e.found_count;
      for (int k = 0; k < 4; ++k) {
        const int nx = x + kStepX[k], ny = y + kStepY[k];
        const int fx = x + 2 * kStepX[k], fy = y + 2 * kStepY[k];
        if (empty_point(e, nx, ny) && on_board(fx, fy) && e.pan[fx][fy] == c && e.mal_pan[fx][fy] != 0)
          add_found_id(e, e.mal_pan[fx][fy]);
      }
      float best = 0.0f;
      for (int i = 1; i <= e.found_count; ++i) {
        const int g = e.found_list[i];
        if (g == mal || !valid_mal(g) || r->mal_link[g] >= 0.33f) continue;
        float s = std::min(e.mal_ptr(g)->saf, 0.5f);
        if (i > remembered) s *= 0.35f;
        best = std::max(best, s);
      }
      t = std::max(t, 2 * best);
    }
    w = t > 7 ? 4.0f : t > 1 ? 1 + 0.5f * (t - 1) : std::max(t, 0.0f);
  }
  if (line == 1) w *= twin ? 0.3f : 0.4f;
  const int own8 = strong8_of(e, c, x, y), enemy8 = strong8_of(e, -c, x, y);
  if (r->zone[x][y] == 2) {
    if (point_near_mal(e, x, y, mal)) w *= own8 > 0 ? 0.12f : 0.25f;
    else if (mal_two_steps_from(e, x, y, mal)) w *= own8 == 0 ? 0.4f : 0.25f;
    else if (twin) w *= own8 == 0 ? 0.6f : 0.4f;
    else if (own8 > 0) w *= enemy8 == 0 ? 0.4f : enemy8 == 1 ? 0.5f : 0.6f;
    else w *= enemy8 == 0 ? 0.6f : enemy8 == 1 ? 0.7f : 0.8f;
  } else if (w < 0.1f) {
    const bool corner = (x <= 3 || x >= 17) && (y <= 3 || y >= 17);
    int kind = 0;
    if (corner && enemy8 == 0 && line != 1) kind = 2;
    else if (c * e.force_map[x][y] > -0.7f) kind = 1;
    if (kind > 0) {
      float b = (x == 2 || x == 18 || y == 2 || y == 18) ? 0.3f : (x == 3 || x == 17 || y == 3 || y == 17) ? 0.2f : 0.1f;
      if (own8 == 1) b *= strong4_of(e, c, x, y) > 0 ? (twin ? 0.3f : 0.35f) : 0.6f;
      else if (own8 >= 2 && !twin) b = 0.0f;
      if (b > 0.01f && !twin) {
        if (enemy8 == 0) b *= 1.5f;
        else if (enemy8 == 1) b *= 1.2f;
      }
      if (kind == 2) b *= 1.5f;
      w += b;
      if (w > 0.2f) w = 0.2f + 0.3f * (w - 0.2f);
    }
  }
  if (others != nullptr) {
    if (others->count < 0) list_other_own_groups(e, mal, c, *others);
    for (int k = 0; k < others->count; ++k) {
      const int g = others->ids[k];
      if (e.mal_ptr(g)->zone[x][y] == 2) w *= 1 - r->mal_link[g];
    }
    return w;
  }
  const int top = e.malnumber < kMalLast ? e.malnumber : kMalLast;
  for (int g = 1; g <= top; ++g)
    if (g != mal && e.mal_stones[g] > 0 && e.color_of_mal[g] == c && e.mal_ptr(g)->zone[x][y] == 2)
      w *= 1 - r->mal_link[g];
  return w;
}

// The extension value; twin selects the variant that the chain-safety readings use.
float side_value(GoEngine& e, int mal, int x, int y, bool twin) {
  if (!valid_mal(mal) || !on_board(x, y)) return 0.0f;
  const int c = e.color_of_mal[mal];
  const MalRecord* r = e.mal_ptr(mal);
  // The point values below read the board's groups, which they leave as they are.
  OtherOwnGroups others;
  float total = point_value(e, mal, x, y, twin, &others);
  compress_point_value(e, c, &total);
  // The four points two steps away in line.
  const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
  for (int k = 0; k < 4; ++k) {
    const int sx = x + dx[k], sy = y + dy[k], tx = x + 2 * dx[k], ty = y + 2 * dy[k];
    const int across = dx[k] != 0 ? y : x;  // the coordinate across the direction
    if (!on_board(tx, ty) || across < 2 || across > 18 || extension_step_blocked(e, mal, sx, sy)) continue;
    float v = point_value(e, mal, tx, ty, twin, &others);
    if (across == 2 || across == 18) v *= twin ? 1.8f : 1.5f;
    const int inward = across < 10 ? 1 : -1;  // toward the centre across the direction
    const int ix = dx[k] != 0 ? sx : sx + inward, iy = dx[k] != 0 ? sy + inward : sy;
    const int ex = dx[k] != 0 ? sx : sx - inward, ey = dx[k] != 0 ? sy - inward : sy;
    if (across == 2 || across == 18) edge_enemy_stone_factor(e, c, ix, iy, &v);
    else if ((across == 3 || across == 17) && e.pan[ex][ey] != -c) edge_enemy_stone_factor(e, c, ix, iy, &v);
    else enemy_contact_factor(e, c, sx, sy, &v);
    enemy_stone_factor(e, c, sx, sy, &v);
    compress_point_value(e, c, &v);
    total += v;
  }
  // The four diagonal points.
  for (int sx : {-1, 1})
    for (int sy : {-1, 1}) {
      const int px = x + sx, py = y + sy;
      if (px < 2 || px > 18 || py < 2 || py > 18 || extension_step_blocked(e, mal, px, py)) continue;
      float v = point_value(e, mal, px, py, twin, &others);
      if (line_of(px, py) == 2) v *= twin ? 1.45f : 1.35f;
      diagonal_point_factor(e, c, px, py, &v);
      diagonal_contact_factor(e, c, px, y, &v);
      diagonal_contact_factor(e, c, x, py, &v);
      auto firm_enemy = [&](int ax, int ay) { return e.pan[ax][ay] == -c && e.dol_face[e.dol_pan[ax][ay]] >= 2; };
      if (firm_enemy(px, y) && firm_enemy(x, py)) v = 0.0f;
      compress_point_value(e, c, &v);
      total += v;
    }
  total *= 0.29f;
  for (int k = 0; k < 4; ++k) {
    const int nx = x + dx[k], ny = y + dy[k];
    if (!mal_stone_at(e, mal, nx, ny)) continue;
    const int cut = cut_point_test(e, nx, ny, x, y, c, 1);
    if (cut == 1) total *= 1.25f;
    else if (cut >= 2) total *= 1.5f;
    break;
  }
  const int line = line_of(x, y);
  bool open_side = false;
  if (line == 1) {
    if (total > 0.03f) total = std::max(0.03f, 0.13f * total);
  } else if (line == 2) {
    const bool x_edge = x == 2 || x == 18, y_edge = y == 2 || y == 18;
    if (x_edge && !y_edge && y >= 3 && y <= 17)
      open_side = r->zone[x][y - 2] == 0 || r->zone[x][y + 2] == 0;
    else if (y_edge && !x_edge && x >= 3 && x <= 17)
      open_side = r->zone[x - 2][y] == 0 || r->zone[x + 2][y] == 0;
    if (!open_side) total *= 0.5f;
  }
  if (strong4_of(e, -c, x, y) >= 3 && strong4_of(e, c, x, y) == 0) total = 0.0f;
  linked_mal_factor(e, x, y, mal, &total);
  if (!twin) {
    if (total < 0.4f) total = 0.5f * total;
    else if (total < 1.4f) total = 0.2f + 0.25f * (total - 0.4f);
    else if (total < 4) total = 0.45f + 0.1f * (total - 1.4f);
    else if (total < 10) total = 0.71f + 0.04f * (total - 4);
    else total = 1.0f;
  }
  if (strong4_of(e, c, x, y) == 0) {
    if (twin) {
      if (strong8_of(e, c, x, y) >= 2) total *= 0.8f;
    } else if (strong8_of(e, c, x, y) == 1) {
      total *= 0.85f;
    } else if (strong8_of(e, c, x, y) >= 2) {
      total *= 0.7f;
    }
  }
  if (!twin && x >= 4 && x <= 16 && y >= 4 && y <= 16) {
    for (int k = 0; k < 4; ++k) {
      const int px = dy[k], py = dx[k];  // the step across the direction
      if (mal_stone_at(e, mal, x + 2 * dx[k], y + 2 * dy[k]) && r->zone[x - dx[k]][y - dy[k]] == 0 &&
          r->zone[x + 3 * px][y + 3 * py] == 0 && r->zone[x - 3 * px][y - 3 * py] == 0) {
        total *= 1.2f;
        break;
      }
    }
  }
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  int weak[kFoundCap];
  const int nw = e.found_count;
  for (int i = 1; i <= nw; ++i) weak[i] = e.found_list[i];
  for (int i = 1; i <= nw; ++i) {
    const int d = weak[i];
    if (e.dol_value[d] < 5) continue;
    if (e.dol_face[d] == 1) {
      total *= 1.7f;
    } else if (e.dol_face[d] == 2 && find_dol_free_side_point(e, d, 2) == 2) {
      const FaceList& f = e.point_list;
      if (f.x[1] != f.x[2] && f.y[1] != f.y[2]) total *= 1.7f;
    }
  }
  if (e.mal_dol_count[mal] == 1 && e.dol_face[r->mal_dols[1]] < 3) return total;
  const int ox[4] = {0, 0, 1, -1}, oy[4] = {1, -1, 0, 0};
  for (int k = 0; k < 4; ++k) {
    const int nx = x + ox[k], ny = y + oy[k];
    if (!mal_stone_at(e, mal, nx, ny)) continue;
    const bool inward = (y == 3 && ny == 4) || (y == 17 && ny == 16) || (x == 3 && nx == 4) || (x == 17 && nx == 16);
    if (inward) total *= 0.5f;
    else if (!(line == 2 && open_side) && strong4_of(e, -c, x, y) == 0) total *= 0.7f;
  }
  if (twin) {
    if (total < 1.5f) total = 0.15f * total;
    else if (total < 3) total = 0.225f + 0.1f * (total - 1.5f);
    else if (total < 12) total = 0.375f + 0.07f * (total - 3);
    else total = 1.0f;
  }
  return total;
}

}  // namespace

// The room that the single point (x,y) offers group mal.
float extension_point_value(GoEngine& e, int mal, int x, int y) { return point_value(e, mal, x, y, false); }
// The point value of the twin that the chain-safety readings use.
float extension_point_value_b(GoEngine& e, int mal, int x, int y) { return point_value(e, mal, x, y, true); }
// How much a stone of group mal's colour at (x,y) would extend the group.
float side_extension_value(GoEngine& e, int mal, int x, int y) { return side_value(e, mal, x, y, false); }
// The extension value of the twin that the chain-safety readings use.
float side_extension_value_b(GoEngine& e, int mal, int x, int y) { return side_value(e, mal, x, y, true); }

}  // namespace tavik
