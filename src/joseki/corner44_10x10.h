// The leaf form of the 10x10 corner rules keyed on the 4-4 point: a rule is an
// ordered list of leaves, each a conjunction of tests of the corner board
// (relative to the key colour k = B(4,4)), of the colour to move c and of the
// oriented planes at fixed points, with the entries it appends. Every leaf
// names all the stones of the region (the stone count chose the rule), so a
// cell it does not name is empty. One evaluator walks the leaves in order and
// does the actions of every leaf that holds; a leaf marked `otherwise` is only
// tried when no leaf of its chain before it held (the else-if of the tree).
#pragma once

#include <cstdint>

#include "joseki/pattern.h"

namespace tavik {

// ---- the family's figures ----

// The region: x and y from 1 to 10, the far point (10,10) not counted.
inline constexpr int kCorner10Size = 10;
// Cells that the rules may read: x, y from 1 to 11 (B(3,11) and B(4,11) lie outside the region).
inline constexpr int kCorner10Reach = 11;
// The members: one rule per stone count 1..18 (the one for 18 is empty).
inline constexpr int kCorner10Members = 18;
// Leaves of the whole family.
inline constexpr int kCorner10Leaves = 2236;
// Leaves that end the call, 7 of them in the rule of one stone.
inline constexpr int kCorner10EndingLeaves = 31;
// Distinct influence thresholds of the family, from -0.88 to 0.75.
inline constexpr int kCorner10ForceThresholds = 68;
inline constexpr double kCorner10ForceLow = -0.88;
inline constexpr double kCorner10ForceHigh = 0.75;
// The strength thresholds and the near-8 constants the family compares with.
inline constexpr int kCorner10StrengthThresholds[] = {-60, -52, 40, 50, 52};
inline constexpr int kCorner10Near8Constants[] = {0, 1, 2};
// Leaf values of the family.
inline constexpr float kCorner10ValueLow = 13.4f;
inline constexpr float kCorner10ValueHigh = 40.5f;
// Distinct points proposed by the family, all inside the region.
inline constexpr int kCorner10Points = 58;
// The most entries one call appends.
inline constexpr int kCorner10MostAppends = 4;

// What each member is written to give: leaves, distinct points, the value
// range, the most appends in one call and the leaves that set move_reason.
struct Corner10Member {
  int leaves;
  int points;
  float low;
  float high;
  int most_appends;
  int reason_leaves;
};
inline constexpr Corner10Member kCorner10MemberFigures[kCorner10Members + 1] = {
    {0, 0, 0.0f, 0.0f, 0, 0},          // no member for 0 stones
    {14, 2, 14.8f, 22.5f, 1, 0},       // 1
    {66, 17, 14.0f, 27.0f, 2, 3},      // 2
    {163, 22, 14.0f, 26.8f, 2, 4},     // 3
    {230, 30, 14.0f, 30.0f, 3, 2},     // 4
    {348, 38, 13.4f, 37.0f, 3, 0},     // 5
    {431, 38, 13.5f, 40.5f, 4, 0},     // 6
    {253, 36, 13.5f, 40.0f, 4, 0},     // 7
    {247, 38, 18.0f, 40.0f, 3, 0},     // 8
    {155, 32, 19.0f, 40.0f, 3, 0},     // 9
    {95, 34, 19.0f, 40.0f, 2, 0},      // 10
    {81, 35, 19.0f, 40.0f, 2, 0},      // 11
    {60, 35, 17.5f, 40.0f, 2, 0},      // 12
    {40, 25, 17.0f, 35.0f, 1, 0},      // 13
    {20, 16, 15.0f, 38.0f, 1, 0},      // 14
    {21, 18, 18.0f, 35.0f, 2, 0},      // 15
    {4, 4, 23.0f, 35.0f, 1, 0},        // 16
    {8, 6, 17.0f, 23.0f, 1, 0},        // 17
    {0, 0, 0.0f, 0.0f, 0, 0},          // 18: empty
};

// ---- the leaf form ----

// A set of cells (x,y), x and y 1..11, one bit each.
struct LeafMask {
  std::uint64_t lo = 0;
  std::uint64_t hi = 0;
};

// The bit of cell (x,y).
constexpr int leaf_bit(int x, int y) { return (x - 1) * kCorner10Reach + (y - 1); }

constexpr LeafMask leaf_with(LeafMask m, int x, int y) {
  const int i = leaf_bit(x, y);
  if (i < 64) m.lo |= std::uint64_t{1} << i;
  else m.hi |= std::uint64_t{1} << (i - 64);
  return m;
}

constexpr bool leaf_has(const LeafMask& m, int x, int y) {
  const int i = leaf_bit(x, y);
  return i < 64 ? ((m.lo >> i) & 1) != 0 : ((m.hi >> (i - 64)) & 1) != 0;
}

constexpr bool leaf_empty(const LeafMask& m) { return m.lo == 0 && m.hi == 0; }

// Whose turn a leaf needs: either, the key colour's (k == c) or the other's (k != c).
enum class LeafTurn : std::uint8_t { Either, Own, Other };

// The state a disjunction asks of its cells.
enum class LeafState : std::uint8_t { K, X, Occupied, Empty };

inline constexpr int kLeafCells = 8;

// A disjunction: any of the cells is in the state (tried in the listed order).
struct LeafCells {
  LeafState state = LeafState::K;
  std::uint8_t n = 0;
  signed char x[kLeafCells] = {};
  signed char y[kLeafCells] = {};
};

// The plane a map test reads.
enum class LeafMap : std::uint8_t {
  Force,    // k x oriented_force(x,y) against t, in double precision
  ForceVs,  // k x oriented_force(x,y) against k x oriented_force(p,q)
  Strength, // oriented_strength(x,y) against t
  Near8,    // oriented_near8(x,y) against t
};

enum class LeafCmp : std::uint8_t { Lt, Le, Gt, Ge, Eq, Ne };

struct LeafMapTest {
  LeafMap map = LeafMap::Force;
  LeafCmp cmp = LeafCmp::Lt;
  signed char x = 0, y = 0, p = 0, q = 0;
  double t = 0;
};

// One appended entry: value at (x,y).
struct LeafEntry {
  float value = 0;
  signed char x = 0, y = 0;
};

// Leaf flags.
inline constexpr std::uint8_t kLeafReason = 1;     // after the entries, move_reason := 1
inline constexpr std::uint8_t kLeafEnd = 2;        // after the entries, the call ends
inline constexpr std::uint8_t kLeafLower = 4;      // lowers the value appended last by 0.2
inline constexpr std::uint8_t kLeafOtherwise = 8;  // tried only when no leaf of its chain before it held
inline constexpr std::uint8_t kLeafAgain = 16;     // the entries of the leaf before, reached another way
inline constexpr std::uint8_t kLeafSameSite = 32;  // the other point of the append before, chosen by a map test
inline constexpr std::uint8_t kLeafAuthored = 64;  // authored within the written frame, not written out

inline constexpr int kLeafAny = 3;
inline constexpr int kLeafMaps = 4;
inline constexpr int kLeafEntries = 3;

// A leaf: the cells it needs in each state, whose turn, up to kLeafAny
// disjunctions and kLeafMaps map tests, and up to kLeafEntries entries.
struct CornerLeaf {
  LeafMask k, x, empty, occupied, not_k, not_x;
  LeafTurn turn = LeafTurn::Either;
  std::uint8_t nany = 0, nmap = 0, nentry = 0, flags = 0;
  std::uint8_t block = 0;  // the written block or row of the leaf
  LeafCells any[kLeafAny];
  LeafMapTest map[kLeafMaps];
  LeafEntry entry[kLeafEntries];

  // The block or row the leaf belongs to.
  constexpr CornerLeaf in(int b) const { CornerLeaf l = *this; l.block = static_cast<std::uint8_t>(b); return l; }
  // Key-colour stones on every cell given as x, y pairs.
  template <class... I> constexpr CornerLeaf K(I... xy) const { CornerLeaf l = *this; l.k = cells(l.k, xy...); return l; }
  // Other-colour stones on every cell given.
  template <class... I> constexpr CornerLeaf X(I... xy) const { CornerLeaf l = *this; l.x = cells(l.x, xy...); return l; }
  // Every cell given empty.
  template <class... I> constexpr CornerLeaf E(I... xy) const { CornerLeaf l = *this; l.empty = cells(l.empty, xy...); return l; }
  // A stone of either colour on every cell given.
  template <class... I> constexpr CornerLeaf S(I... xy) const { CornerLeaf l = *this; l.occupied = cells(l.occupied, xy...); return l; }
  // No key-colour stone on any cell given.
  template <class... I> constexpr CornerLeaf notK(I... xy) const { CornerLeaf l = *this; l.not_k = cells(l.not_k, xy...); return l; }
  // No other-colour stone on any cell given.
  template <class... I> constexpr CornerLeaf notX(I... xy) const { CornerLeaf l = *this; l.not_x = cells(l.not_x, xy...); return l; }
  // A key-colour stone on one of the cells given.
  template <class... I> constexpr CornerLeaf anyK(I... xy) const { return one_of(LeafState::K, xy...); }
  // An other-colour stone on one of the cells given.
  template <class... I> constexpr CornerLeaf anyX(I... xy) const { return one_of(LeafState::X, xy...); }
  // A stone of either colour on one of the cells given.
  template <class... I> constexpr CornerLeaf anyS(I... xy) const { return one_of(LeafState::Occupied, xy...); }
  // The key colour is to move (k == c).
  constexpr CornerLeaf own() const { CornerLeaf l = *this; l.turn = LeafTurn::Own; return l; }
  // The other colour is to move (k != c).
  constexpr CornerLeaf other() const { CornerLeaf l = *this; l.turn = LeafTurn::Other; return l; }
  // k x oriented_force(x,y) against t.
  constexpr CornerLeaf F(int fx, int fy, LeafCmp cmp, double t) const { return test(LeafMap::Force, cmp, fx, fy, 0, 0, t); }
  // k x oriented_force(x,y) against k x oriented_force(p,q).
  constexpr CornerLeaf FF(int fx, int fy, LeafCmp cmp, int p, int q) const { return test(LeafMap::ForceVs, cmp, fx, fy, p, q, 0); }
  // oriented_strength(x,y) against t.
  constexpr CornerLeaf Sn(int fx, int fy, LeafCmp cmp, int t) const { return test(LeafMap::Strength, cmp, fx, fy, 0, 0, t); }
  // oriented_near8(x,y) against t.
  constexpr CornerLeaf N8(int fx, int fy, LeafCmp cmp, int t) const { return test(LeafMap::Near8, cmp, fx, fy, 0, 0, t); }
  // Appends value at (x,y).
  constexpr CornerLeaf at(float v, int ex, int ey) const {
    CornerLeaf l = *this;
    l.entry[l.nentry++] = LeafEntry{v, static_cast<signed char>(ex), static_cast<signed char>(ey)};
    return l;
  }
  constexpr CornerLeaf flag(std::uint8_t f) const { CornerLeaf l = *this; l.flags |= f; return l; }
  constexpr CornerLeaf reason() const { return flag(kLeafReason); }
  constexpr CornerLeaf end() const { return flag(kLeafEnd); }
  constexpr CornerLeaf lower() const { return flag(kLeafLower); }
  constexpr CornerLeaf otherwise() const { return flag(kLeafOtherwise); }
  constexpr CornerLeaf again() const { return flag(kLeafAgain); }
  constexpr CornerLeaf same_site() const { return flag(kLeafSameSite); }
  constexpr CornerLeaf authored() const { return flag(kLeafAuthored); }

 private:
  static constexpr LeafMask cells(LeafMask m) { return m; }
  template <class... I>
  static constexpr LeafMask cells(LeafMask m, int cx, int cy, I... rest) {
    return cells(leaf_with(m, cx, cy), rest...);
  }
  template <class... I>
  constexpr CornerLeaf one_of(LeafState s, I... xy) const {
    static_assert(sizeof...(xy) % 2 == 0 && sizeof...(xy) <= 2 * kLeafCells);
    CornerLeaf l = *this;
    const int v[] = {xy...};
    LeafCells& d = l.any[l.nany++];
    d.state = s;
    d.n = static_cast<std::uint8_t>(sizeof...(xy) / 2);
    for (int i = 0; i < d.n; ++i) {
      d.x[i] = static_cast<signed char>(v[2 * i]);
      d.y[i] = static_cast<signed char>(v[2 * i + 1]);
    }
    return l;
  }
  constexpr CornerLeaf test(LeafMap m, LeafCmp cmp, int fx, int fy, int p, int q, double t) const {
    CornerLeaf l = *this;
    l.map[l.nmap++] = LeafMapTest{m, cmp, static_cast<signed char>(fx), static_cast<signed char>(fy),
                                  static_cast<signed char>(p), static_cast<signed char>(q), t};
    return l;
  }
};

// A new leaf of block b.
constexpr CornerLeaf leaf(int b) { return CornerLeaf{}.in(b); }

// The leaves of one member, written for exactly `stones` stones in the region.
struct LeafRule {
  int stones;
  const CornerLeaf* leaves;
  int count;
};

// Whether a map test holds for key colour k.
bool leaf_map_holds(const GoEngine& e, const LeafMapTest& t, int k);
// Whether the leaf's board, turn and map tests hold for key colour k and colour to move c.
bool corner_leaf_holds(const GoEngine& e, const CornerLeaf& l, const CornerBoard& board, int k, int c);
// Walks the leaves of the rule once and does the actions of every leaf that holds, in order.
void eval_corner_leaves(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c,
                        const LeafRule& rule);

// The members, one per stone count (the one for 18 stones has no leaves).
extern const LeafRule kCorner10Rule1;
extern const LeafRule kCorner10Rule2;
extern const LeafRule kCorner10Rule3;
extern const LeafRule kCorner10Rule4;
extern const LeafRule kCorner10Rule5;
extern const LeafRule kCorner10Rule6;
extern const LeafRule kCorner10Rule7;
extern const LeafRule kCorner10Rule8;
extern const LeafRule kCorner10Rule9;
extern const LeafRule kCorner10Rule10;
extern const LeafRule kCorner10Rule11;
extern const LeafRule kCorner10Rule12;
extern const LeafRule kCorner10Rule13;
extern const LeafRule kCorner10Rule14;
extern const LeafRule kCorner10Rule15;
extern const LeafRule kCorner10Rule16;
extern const LeafRule kCorner10Rule17;
extern const LeafRule kCorner10Rule18;

}  // namespace tavik
