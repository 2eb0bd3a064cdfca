/*
 * Values moves in an empty stretch of the third line between two side groups, driven by a table of
 * gap shapes. For each row the stretch and the colours at both ends are checked first, then the
 * groups there are looked up and crowded or cramped ones rejected. Mixed ends are valued by what
 * the own group gains and the enemy loses, equal ends by what both would gain. A strength factor
 * for each end scales most of these values and helps choose the point. Rows are independent, so a
 * rejected row does not stop the next.
 */
#include <initializer_list>

#include "endgame/side_rule_10.h"

#include "board/queries.h"
#include "endgame/side_window.h"
#include "groups/weight_curves.h"
#include "shapes/group_lookups.h"
#include "shapes/type_map.h"

namespace tavik {

namespace {

// The group and chain that hold one end of the stretch.
struct GapEnd {
  int colour;
  int r;
  // Both stay 0 until gap_block has confirmed the colours at the two ends.
  int mal, dol;
  double g;
};

// How crowded a weak end group is by the other colour's groups around it.
int crowding(const SideView& v, int m) {
  // A missing group, or one with safety 0.75 or more, is never counted as crowded; this also lets
  // the caller pass an id before testing it.
  if (m <= 0 || !(v.saf(m) < 0.75f)) return 0;
  GoEngine& e = v.e;
  // The neighbours come back in the engine's shared found_list, counted from 1.
  mal_side_enemy_mals_diag(e, m);
  int n = 0;
  for (int i = 1; i <= e.found_count; ++i) {
    const float s = v.saf(e.found_list[i]);
    const float sw = v.size_weight(e.found_list[i]);
    // A neighbour of safety 0.3 and size weight 12 scores 2, which alone makes gap_block give up;
    // one of safety 0.5 scores 1, which is still tolerated.
    if (s > 0.13f && s < 0.45f && sw > 10)
      n += 2;
    else if (s > 0.1f && s < 0.65f && sw > 10)
      n += 1;
  }
  return n;
}

// The strength factor of an end from its chain's safety and the influence on its row.
double strength_factor(const SideView& v, const GapEnd& end, int towards, bool own_count) {
  const MalRecord* g = v.e.mal_ptr(end.mal);
  // A lone stone with almost no trial_delta gets the neutral factor, without looking at its chain
  // or the influence.
  if (v.e.mal_stones[end.mal] == 1 && g->trial_delta < 0.01f) return 1.0;
  const float ds = end.dol > 0 ? v.safety(end.dol) : 0.0f;
  // Chain safety 0.95 gives 0.925 and 1.0 gives 1.24; at 0.9 and below the factor stays at 0.75.
  const double h = ds > 0.97f ? 1 + (ds - 0.97) * 8 : ds > 0.9f ? 0.75 + (ds - 0.9) * 3.5 : 0.75;
  double i = v.infl(end.r, 2);
  // towards is 1 for the first end and -1 for the second, so in points into the gap and out points
  // away from it.
  const int in = end.r + towards, out = end.r - towards;
  // Equal ends are tested against their own colour, but the own end of a mixed pair against the
  // enemy's.
  const int count = own_count ? v.own8(in, 5) : v.enemy8(in, 5);
  if (count == 0 && v.empty(out, 5)) i += v.infl(end.r, 6);
  return h * i;
}

double capped(double g, const GapBlock& b) {
  // Block 4 keeps 0.4 of the excess over 1, so 1.5 becomes 1.2. The other capped blocks keep half:
  // with a cap of 1.25, 1.65 becomes 1.45. A cap of 0 leaves the factor unchanged.
  if (b.block == 4) return g > 1.0 ? 1 + (g - 1) * 0.4 : g;
  if (b.cap > 0 && g > b.cap) return b.cap + (g - b.cap) * 0.5;
  return g;
}

// What a group gains when its safety rises by the step.
double gain(GoEngine& e, float s, float z, double step) {
  // The raised safety stops at 1, so a group at 0.8 gains only 0.2 of a 0.3 step.
  const double up = s + step < 1.0 ? s + step : 1.0;
  return (weight_curve_43(e, static_cast<float>(up)) - weight_curve_43(e, s)) * z * 5;
}

// The point of blocks 1 to 5.
void own_enemy_point(const SideView& v, const GapBlock& b, double g, double V, const GapEnd& enemy) {
  // With no enemy chain found the safety is 0, which passes the tests below 0.97.
  const float es = enemy.dol > 0 ? v.safety(enemy.dol) : 0.0f;
  switch (b.block) {
    // The first end is the own one, so a larger factor carries the move one point farther from it.
    case 1: v.raise(g <= 1.1 ? 5 : 6, 3, V); return;
    case 2: v.raise(g > 1.3 && es < 0.97f ? 6 : 5, 3, V); return;
    case 3: v.raise(g > 1.1 && es < 0.97f ? 6 : 5, 3, V); return;
    default: v.raise(5, 3, V); return;
  }
}

// The point of blocks 6 to 13 on the side of the weaker end.
void pair_point(const SideView& v, const GapBlock& b, bool first, double g, double g_other, int n, float s, double V) {
  // The fourth-line points mostly depend on this. In the choices below, first mirrors the point
  // within the gap: 4 pairs with 6 when the ends are 2 and 8 or 3 and 7, but with 5 when they are
  // 2 and 7 or 3 and 6.
  const bool open54 = v.both8(5, 4) == 0;
  switch (b.block) {
    case 6:
      // g is the smaller of the two factors here. With 1.0 against 1.3 the move shifts towards the
      // weaker end; with 1.2 against 1.3 it stays in the middle.
      if (g > 1.5 && open54)
        v.raise(5, 4, V);
      else if (g <= 1.3 && g_other - 0.2 >= g)
        v.raise(first ? 4 : 6, 3, V);
      else
        v.raise(5, 3, V);
      return;
    case 7:
      if (g > 1.4 && open54)
        v.raise(first ? 4 : 5, 4, V);
      else
        v.raise(first ? 4 : 5, 3, V);
      return;
    case 8:
      if (g > 1.5 && open54)
        v.raise(5, 4, V);
      else if (g_other > 1.6 && g < 1.1)
        v.raise(first ? 4 : 6, 3, V);
      else
        v.raise(5, 3, V);
      return;
    case 9:
      if (g > 1.7) return;
      if (v.own8(first ? 4 : 6, 2) >= 1 && open54)
        v.raise(first ? 4 : 5, 4, V);
      else
        v.raise(first ? 4 : 5, 3, V);
      return;
    case 10:
      // Against two enemy ends, a lone or small weak group is approached at once, a group of
      // safety 0.5 or more from the middle, and the rest from between.
      if (n == 1 || (n < 3 && s < 0.4f))
        v.raise(first ? 3 : 7, 3, V);
      else if (s >= 0.5f)
        v.raise(5, 3, V);
      else
        v.raise(first ? 4 : 6, 3, V);
      return;
    case 11:
      if (n > 2 || (n != 1 && s >= 0.43f))
        v.raise(first ? 4 : 5, 3, V);
      else
        v.raise(first ? 3 : 6, 3, V);
      return;
    case 12:
      // If the factor exceeds 1.5 and the fourth-line point fails its tests, nothing is raised.
      if (n == 1 || (n < 3 && s < 0.46f))
        v.raise(first ? 4 : 6, 3, V);
      else if (g <= 1.5)
        v.raise(5, 3, V);
      else if (v.enemy8(5, 4) == 0 && v.infl(5, 5) > -0.5f)
        v.raise(5, 4, V);
      return;
    default:
      // Goes on only for a lone stone, or for a count up to 2 with safety below 0.5, and only
      // where the influence above the gap is not too negative.
      if ((n != 1 && (n > 2 || s >= 0.5f)) || v.infl(5, 5) <= -0.3f) return;
      if (v.enemy8(5, 4) == 0 && g > 1.7)
        v.raise(first ? 4 : 5, 4, V);
      else
        v.raise(first ? 4 : 5, 3, V);
      return;
  }
}

void gap_block(const SideView& v, const GapBlock& b) {
  GoEngine& e = v.e;
  for (int i = 0; i < b.stretch_count; ++i)
    if (v.both8(b.stretch[i].r, b.stretch[i].l) != 0) return;
  // The first end is own unless both are enemy, and the second is enemy unless both are own.
  const int c1 = b.pair == GapPair::kEnemy ? -v.own : v.own;
  const int c2 = b.pair == GapPair::kOwn ? v.own : -v.own;
  const GapCell cells[2] = {b.first, b.second};
  GapEnd ends[2] = {{c1, b.first.r, 0, 0, 0}, {c2, b.second.r, 0, 0, 0}};
  for (int i = 0; i < 2; ++i) {
    const int r = cells[i].r, l = cells[i].l;
    const bool own = ends[i].colour == v.own;
    // An end must be held by its colour alone; a cell where both colours are strong fails.
    if (own ? !(v.own8(r, l) >= 1 && v.enemy8(r, l) == 0) : !(v.enemy8(r, l) >= 1 && v.own8(r, l) == 0)) return;
  }
  for (int i = 0; i < 2; ++i) {
    const int x = v.px(cells[i].r, cells[i].l), y = v.py(cells[i].r, cells[i].l);
    ends[i].mal = strongest_mal_near(e, ends[i].colour, x, y);
    ends[i].dol = strongest_dol_near(e, ends[i].colour, x, y);
  }
  const int count = crowding(v, ends[0].mal) + crowding(v, ends[1].mal);
  // Kept as the rule has it: a second end whose group has id 1 is skipped too.
  if (count > 1 || ends[0].mal < 1 || ends[1].mal < 2) return;
  if (e.mal_ptr(ends[0].mal)->face_sum < 4 || e.mal_ptr(ends[1].mal)->face_sum < 4) return;
  const MalRecord* m1 = e.mal_ptr(ends[0].mal);
  const MalRecord* m2 = e.mal_ptr(ends[1].mal);
  if (b.pair == GapPair::kOwnEnemy) {
    double g = strength_factor(v, ends[0], 1, false) * 1.3;
    g = capped(g, b);
    const double A = gain(e, m1->saf, m1->size, 0.3);
    // The enemy's loss is bounded at safety 0, as the gain is at 1.
    const double down = m2->saf - 0.25 > 0 ? m2->saf - 0.25 : 0.0;
    const double B = (weight_curve_44(e, m2->saf) - weight_curve_44(e, static_cast<float>(down))) * m2->size * 5;
    double V;
    // In the one-point gap strength lowers the value: with no gains and g = 1.2 it is 12 * 80 /
    // 1.2 = 800. In the others it multiplies: block 1 with g = 1.1 gives 20 * 1.1 * 100 = 2200.
    if (b.block == 5) {
      V = (A + B + b.constant) * 80;
      if (g > 1) V /= g;
    } else {
      V = (A + B + b.constant) * g * 100;
    }
    own_enemy_point(v, b, g, V, ends[1]);
    return;
  }
  const bool own_count = b.pair == GapPair::kOwn;
  const double g1 = capped(strength_factor(v, ends[0], 1, own_count), b);
  const double g2 = capped(strength_factor(v, ends[1], -1, own_count), b);
  const double T = gain(e, m1->saf, m1->size, 0.35) + gain(e, m2->saf, m2->size, 0.35);
  // Blocks 9 and 13 leave out the factors: with T = 0 they give 15 * 30 = 450, while block 6 with
  // both factors at 1 gives 2 * 25 * 40 = 2000.
  const double V = b.block == 9 || b.block == 13 ? (T + b.constant) * 30 : (g1 + g2) * (T + b.constant) * 40;
  // A tie goes to the first end.
  const bool first = g1 <= g2;
  const GapEnd& side = first ? ends[0] : ends[1];
  pair_point(v, b, first, first ? g1 : g2, first ? g2 : g1, e.mal_stones[side.mal], v.saf(side.mal), V);
}

}  // namespace

void side_rule_10(GoEngine& e, MoveMap map, SideWindow& w, float /*weight*/) {
  const SideView v{e, map, w, e.cur_side};
  // Each block carries its own scale, so the caller's weight plays no part.
  for (const GapBlock& b : kGapBlocks) gap_block(v, b);
}

}  // namespace tavik
