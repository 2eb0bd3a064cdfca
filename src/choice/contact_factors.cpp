// The contact measures of a point: contact danger, safety balance, the late-game
// weights of a trial stone's gains and the contact shape factor.
#include "choice/contact_factors.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "board/points.h"
#include "board/queries.h"
#include "groups/weight_curves.h"
#include "links/stone_support.h"

namespace tavik {

// Compares a safety with the largest chain safety in the found set.
double safety_balance(GoEngine& e, float s) {
  if (e.found_count == 0) return 0.0;
  float m = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) m = std::max(m, e.dol_ptr(e.found_list[k])->safety);
  const double diff = std::fabs(static_cast<double>(s) - m);
  return diff <= 0.1 ? 1 - 10 * diff : 0.0;
}

// How much the stone on (x,y) is in contact with enemy stones of equal safety.
double contact_danger(GoEngine& e, int x, int y) {
  const int c = e.pan[x][y];
  const float s = e.dol_ptr(e.dol_pan[x][y])->safety;
  e.found_count = 0;
  side_dol_cross(e, -c, x, y);
  if (e.found_count > 0) return safety_balance(e, s);
  side_dol_diag(e, -c, x, y);
  if (e.found_count > 0) return 0.8 * safety_balance(e, s) + 0.2;
  side_dol_jump(e, -c, x, y);
  if (e.found_count > 0) return 0.3;
  side_dol_jump_diag(e, -c, x, y);
  if (e.found_count > 0) return 0.25;
  return 0.0;
}

namespace {

// Whether an own group is found around (x,y), and the largest safety among them.
bool own_mals_around(GoEngine& e, int x, int y, float* best) {
  e.found_count = 0;
  side_mal_jump_diag(e, e.cur_side, x, y);
  *best = 0.0f;
  for (int k = 1; k <= e.found_count; ++k) {
    const float v = e.mal_ptr(e.found_list[k])->saf;
    if (k == 1 || v > *best) *best = v;
  }
  return e.found_count > 0;
}

}  // namespace

// Turns the own and opponent gains of the trial stone just taken back from
// (x,y) into its move value.
void late_game_gain_weight(GoEngine& e, int x, int y, float weight, float danger,
                           float liberty_safeties[], float* out) {
  float* g = e.late_weights;
  const double w0 = weight;
  if (e.pan[x][y] != 0) {
    g[0] = g[1] = 0.0f;
  } else if (x < 2 || x > 18 || y < 2 || y > 18) {
    float best = 0.0f;
    if (e.move_number >= 230 || g[1] < 3.5) {
      g[0] = g[1] = 0.0f;
    } else if (own_mals_around(e, x, y, &best) && best > 0.1) {
      g[1] = static_cast<float>(w0 * g[1] * 0.3);
      g[0] = 0.0f;
    } else {
      g[0] = g[1] = 0.0f;
    }
  } else if (g[0] + g[1] >= 4) {
    float a = 0.0f;
    float b = 0.0f;
    find_dolm_safety1_d(e, x, y, &a, &b, liberty_safeties);
    const double t = a + (1.0 - a) * danger;
    g[1] = static_cast<float>(((1 - t) * danger + b) * w0 * g[1]);
    g[0] = static_cast<float>(t * g[0] * w0);
  } else {
    double w = w0;
    if (e.move_number > 270) {
      w = 0.0;
    } else if (e.move_number > 200) {
      w = (270 - e.move_number) * w * 0.014;
    }
    float best = 0.0f;
    const double k = own_mals_around(e, x, y, &best) && best < 0.02 ? best * w * 50 : w;
    g[1] = static_cast<float>(k * g[1] * 0.65);
    g[0] = static_cast<float>(g[0] * k * 0.55);
  }
  *out = g[0] + g[1];
}

// Whether a neighbour of (x,y) holds c while a diagonal point beside it holds -c.
bool hane_contact_test(GoEngine& e, int x, int y, int c) {
  const auto& p = e.pan;
  return (p[x - 1][y] == c && (p[x - 1][y - 1] == -c || p[x - 1][y + 1] == -c)) ||
         (p[x + 1][y] == c && (p[x + 1][y - 1] == -c || p[x + 1][y + 1] == -c)) ||
         (p[x][y - 1] == c && (p[x + 1][y - 1] == -c || p[x - 1][y - 1] == -c)) ||
         (p[x][y + 1] == c && (p[x + 1][y + 1] == -c || p[x - 1][y + 1] == -c));
}

namespace {

// The chains of colour near (x,y) as the contact shape reads them: those on
// the point's cross and diagonals (kept up to the number of diagonal stones of
// colour), then those one empty point away. Only chains this call found count.
void near_dols(GoEngine& e, int colour, int x, int y, IdList out) {
  e.found_count = 0;
  side_dol_cross(e, colour, x, y);
  side_dol_diag(e, colour, x, y);
  int diagonal = 0;
  for (const int dx : {-1, 1})
    for (const int dy : {-1, 1})
      if (e.pan[x + dx][y + dy] == colour) ++diagonal;
  e.found_count = std::min(e.found_count, diagonal);
  side_dol_jump(e, colour, x, y);
  std::memcpy(out, e.found_list, sizeof(int) * (e.found_count + 1));
  out[0] = e.found_count;
}

// The factor from an own stone three points away with a stone beside it, when
// no strong stone stands around the point; negative when there is none.
double distant_support(GoEngine& e, int own, int x, int y) {
  if (e.strong8_black[x][y] != 0 || e.strong8_white[x][y] != 0) return -1.0;
  int gx = 0;
  int gy = 0;
  const auto& p = e.pan;
  if (x >= 6 && p[x - 3][y] == own && (p[x - 3][y + 1] == own || p[x - 3][y - 1] == own) &&
      e.strong8_both[x - 1][y] == 0) {
    gx = x - 3;
    gy = y;
  }
  if (x <= 14 && p[x + 3][y] == own && (p[x + 3][y + 1] == own || p[x + 3][y - 1] == own) &&
      e.strong8_both[x + 1][y] == 0) {
    gx = x + 3;
    gy = y;
  }
  if (y >= 6 && p[x][y - 3] == own && (p[x + 1][y - 3] == own || p[x - 1][y - 3] == own) &&
      e.strong8_both[x][y - 1] == 0) {
    gx = x;
    gy = y - 3;
  }
  if (y <= 14 && p[x][y + 3] == own && (p[x + 1][y + 3] == own || p[x - 1][y + 3] == own) &&
      e.strong8_both[x][y + 1] == 0) {
    gx = x;
    gy = y + 3;
  }
  if (gx == 0) return -1.0;
  const int g = e.dol_pan[gx][gy];
  double a = e.mal_ptr(e.mal_dol[g])->saf;
  if (a > 0.5) a = (a + 0.5) * 0.5;
  const double s = e.dol_ptr(g)->safety;
  return s > 0.5 ? 4 * a * (s - 0.5) : 0.0;
}

}  // namespace

// The multiplier of a cur_side stone on the empty (x,y) from the stones in contact with it.
double contact_shape_factor(GoEngine& e, int x, int y) {
  const int own = e.cur_side;
  const int enemy = -own;
  const auto& p = e.pan;
  int o4 = 0, o8 = 0, e4 = 0, e8 = 0;
  each_neighbour(x, y, [&](int nx, int ny) {
    if (p[nx][ny] == own) ++o4;
    else if (p[nx][ny] == enemy) ++e4;
  });
  for (const int dx : {-1, 1})
    for (const int dy : {-1, 1}) {
      if (p[x + dx][y + dy] == own) ++o8;
      else if (p[x + dx][y + dy] == enemy) ++e8;
    }
  int go = 0;
  int ge = 0;
  const auto gap = [&](bool inside, int mx, int my, int fx, int fy) {
    if (!inside || p[mx][my] != 0) return;
    if (p[fx][fy] == own) ++go;
    else if (p[fx][fy] == enemy) ++ge;
  };
  gap(x >= 3, x - 1, y, x - 2, y);
  gap(x < 18, x + 1, y, x + 2, y);
  gap(y >= 3, x, y - 1, x, y - 2);
  gap(y < 18, x, y + 1, x, y + 2);

  IdList own_list;
  IdList enemy_list;
  near_dols(e, own, x, y, own_list);
  near_dols(e, enemy, x, y, enemy_list);
  const int n = own_list[0];
  const int d0 = n >= 1 ? own_list[1] : 0;
  const int d1 = n >= 2 ? own_list[2] : 0;
  const int e0 = enemy_list[0] >= 1 ? enemy_list[1] : 0;
  const auto safety = [&](int d) { return static_cast<double>(e.dol_ptr(d)->safety); };
  const auto face = [&](int d) { return e.dol_face[d]; };
  const auto mal_saf = [&](int d) { return static_cast<double>(e.mal_ptr(e.mal_dol[d])->saf); };
  const auto short_enemy = [&]() {
    for (int k = 1; k <= enemy_list[0]; ++k)
      if (e.dol_face[enemy_list[k]] <= 2) return true;
    return false;
  };
  const auto hct = [&](int c) { return hane_contact_test(e, x, y, c); };
  // Whether (x,y) has a stone of colour a on one side and colour b on the opposite side.
  const auto facing = [&](int a, int b) {
    return (p[x - 1][y] == a && p[x + 1][y] == b) || (p[x + 1][y] == a && p[x - 1][y] == b) ||
           (p[x][y - 1] == a && p[x][y + 1] == b) || (p[x][y + 1] == a && p[x][y - 1] == b);
  };

  const double distant = distant_support(e, own, x, y);
  if (distant >= 0.0) return distant;

  if (o4 == 0 && o8 == 0) {
    if (e4 >= 3) return 0.0;
    if (e4 == 2) return e8 == 0 ? 0.3 : 0.2;
    if (e4 == 1) {
      if (e8 >= 2) return 0.3;
      if (e8 == 1) return safety(e0) >= 0.5 ? 1.5 - safety(e0) : 1.0;
      if (go == 0) return safety(e0) >= 0.5 ? 1.7 - safety(e0) : 1.2;
      return 1.15;
    }
    if (e8 >= 3) return 0.5;
    if (e8 == 2) return 0.8;
    if (e8 == 1) {
      if (go == 0) return 1.2;
      bool loose = true;
      each_neighbour(x, y, [&](int nx, int ny) {
        if (e.strong4_both[nx][ny] >= 2) loose = false;
      });
      if (loose) return 1.1;
      const double t = safety(d0) * safety(d0) - safety(e0);
      return face(d0) > 2 ? 1.5 * t + 1.2 : 1.5 * (t - 0.1) + 1.2;
    }
    if (go == 0) return ge == 1 ? 1.2 : 1.0;
    const IntMap& own8 = own == 1 ? e.strong8_black : e.strong8_white;
    bool weak = true;
    each_neighbour(x, y, [&](int nx, int ny) {
      if (own8[nx][ny] >= 2) weak = false;
    });
    if (weak) {
      const double a = weight_curve_23(e, static_cast<float>(mal_saf(d0))) * 1.85;
      return e.dol_stones[d0] < 2 ? a : 0.85 * a;
    }
    return ge == 0 ? 2.7 - 2 * safety(d0) : 0.9;
  }
  if (o4 == 0 && o8 == 1) {
    if (e4 >= 3) return 0.0;
    if (e4 == 2) return short_enemy() ? 1.2 : e8 == 0 ? 0.4 : 0.3;
    if (e4 == 0) {
      if (e8 >= 3) return 1.0;
      if (e8 == 2)
        return (p[x - 1][y - 1] == enemy && p[x + 1][y + 1] == enemy) ||
                       (p[x + 1][y - 1] == enemy && p[x - 1][y + 1] == enemy)
                   ? 1.5
                   : 1.0;
      return e8 == 1 ? 1.0 : 0.7;
    }
    if (hct(enemy)) {
      const double s = face(e0) == 2 ? 0.65 : safety(e0);
      double a = s >= 0.65 ? 3 - 2 * s : 1.7;
      if (e8 >= 2) a -= 0.7;
      else if (e8 == 1) a -= 0.5;
      if (face(d0) != 1) a *= safety(d0);
      else a *= e.dol_status[d0] == 3 ? 0.75 : 0.25;
      return x == 2 || x == 18 || y == 2 || y == 18 ? 0.7 * a : a;
    }
    if (go >= 1) return 1.0;
    if (e8 >= 2) return 0.4;
    if (e8 == 1) return 0.6;
    return safety(e0) >= 0.7 ? 1.7 - safety(e0) : 1.0;
  }
  if (o4 == 0 && o8 == 2) {
    if (e4 >= 3) return 0.0;
    if (e4 == 2) return short_enemy() ? 1.5 : e8 >= 1 ? 0.5 : 0.7;
    if (e4 == 1) {
      if (!hct(enemy)) return e8 == 0 ? 0.6 : 0.8;
      return e8 >= 1 ? 1.3 : 1.6;
    }
    return e8 >= 2 ? 0.8 : e8 == 1 ? 0.6 : 0.4;
  }
  if (o4 == 0) return e4 >= 1 ? 1.0 : e8 == 0 ? 0.5 : 0.8;
  if (o4 >= 3) {
    if (e4 != 1) return 0.3;
    return e8 == 0 ? safety(e0) - 0.1 : safety(e0) + 0.1;
  }
  if (o4 == 2) {
    if (e4 == 2) return 3.0;
    if (e4 == 1) return n == 1 ? 0.2 : 2.5 - 2.0 * dol_link_at(e, d0, d1);
    return e8 >= 3 ? 1.0 : e8 == 2 ? 0.8 : 0.5;
  }
  if (o8 >= 1) {
    if (o8 >= 3) return e4 < 2 ? 0.5 : 1.0;
    if (o8 == 2) return e4 >= 1 ? 1.0 : 0.65;
    if (e4 >= 3) return 1.3;
    if (e4 == 2) return 1.0;
    if (e4 == 1) return hct(enemy) ? 1.3 : 0.8;
    return e8 >= 2 ? 1.3 : e8 == 1 ? 0.8 : 0.6;
  }
  if (e4 >= 3) return 1.5;
  if (e4 == 2) {
    if (facing(own, 0)) return e8 == 0 ? 2.0 : 1.7;
    return e8 == 0 ? safety(d0) : safety(d0) - 0.2;
  }
  if (e4 == 0) {
    if (e8 == 0) return 0.5;
    if (e8 >= 3) return 1.4;
    if (e8 == 2) return hct(own) ? 1.5 : 0.85;
    if (!hct(own)) return 0.6;
    double a = safety(d0);
    double b = safety(e0);
    if (face(d0) <= 2 || a < 0.4) a = 0.4;
    if (face(e0) <= 2 || b < 0.4) b = 0.4;
    const double c = std::min(mal_saf(e0), 0.5);
    double r = 2 * (0.8 * c + 0.6 * b - a);
    if (e.dol_stones[d0] == 1) r += 0.15;
    if (e.dol_stones[e0] == 1) r -= 0.15;
    if (ge >= 1 && go == 0) r += 0.1;
    return r + 1;
  }
  if (facing(own, enemy)) {
    if (e8 == 0 || !hct(own)) return 0.5;
    return std::max(safety(d0), 0.6) - 0.2;
  }
  return 1.2;
}

}  // namespace tavik
