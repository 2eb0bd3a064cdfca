// The tree form of the wide corner rules (the 9x9 4-3 family and the 7x7 4-4
// family): a rule is a chain of nodes, each a conjunction of conditions on the
// corner board, the side to move and the oriented planes, with answers to
// append when it holds and child nodes tried below it. Siblings are tried
// either all (a chain: every node that holds answers) or in turn until one is
// taken (a selector: bands, if-else). A condition marked as a guard does not
// select: a node whose selectors hold is taken, and a failing guard then only
// keeps it from answering.
#pragma once

#include <cstdint>
#include <limits>

#include "joseki/corner_rows.h"

namespace tavik {

// What a condition reads.
enum class Probe : std::uint8_t {
  K,        // a key-colour stone on one of the points
  X,        // a stone of the other colour on one of the points
  KAll,     // key-colour stones on all the points
  XAll,     // stones of the other colour on all the points
  Any,      // a stone of either colour on one of the points
  Empty,    // every point empty
  KToMove,  // the colour to move is the key colour
  XToMove,  // the colour to move is the other colour
  Free,     // one more stone anywhere the row names no stone: always holds
  KF,       // key colour x oriented_force, compared in double precision
  S,        // oriented_strength as it stands
  N8,       // oriented_near8 as it stands
  N4,       // oriented_near4 as it stands
  NoK,      // no key-colour stone on any of the points
  NoX,      // no stone of the other colour on any of the points
  KFBelow,  // KF at the first point below KF at the second, in single precision
  KFAbove,  // KF at the first point above KF at the second, in single precision
  KFAtMost,   // KF at the first point at most KF at the second, in single precision
  KFAtLeast,  // KF at the first point at least KF at the second, in single precision
};

// How a plane value is compared with the constants: In is lo < v <= hi.
enum class Cmp : std::uint8_t { None, Gt, Ge, Lt, Le, Eq, Ne, In };

inline constexpr int kTreePoints = 10;

// A point of a condition (a,b), 1..13.
struct TreePoint {
  signed char a;
  signed char b;
};

struct TreeCond {
  Probe probe;
  Cmp cmp;
  bool guard;  // a failure keeps the taken node from answering, without selecting the next
  signed char n;  // points used in at
  TreePoint at[kTreePoints];
  double lo;
  double hi;
};

struct TreeAnswer {
  Cell at;
  float value;
  bool reason;  // the answer also sets move_reason to 1
};

// How the children of a node are tried.
enum class Pick : std::uint8_t { Every, First };

inline constexpr int kNodeConds = 8;
inline constexpr int kNodeAnswers = 3;

struct TreeRule;

struct TreeNode {
  int depth;  // 0 for the chain of the rule itself
  Pick pick;  // for the node's children
  int nc;
  TreeCond c[kNodeConds];
  int na;
  TreeAnswer ans[kNodeAnswers];
  const TreeRule* graded = nullptr;  // a graded sub-tree, walked as a chain after the children
};

// The nodes of one rule in pre-order, written for exactly `stones` stones
// around the key stone on `key`.
struct TreeRule {
  int stones;
  Cell key;
  const TreeNode* nodes;
  int count;
};

// Whether a stone or turn condition holds (plane conditions answer false).
bool tree_stone_holds(const TreeCond& t, const CornerBoard& board, int v, int c);
// Whether one condition holds for key colour v and colour to move c.
bool tree_cond_holds(const GoEngine& e, const TreeCond& t, const CornerBoard& board, int v, int c);
// Appends the answers of every node of the rule that is taken and holds, in order.
void eval_corner_tree(GoEngine& e, float values[], int xs[], int ys[], const CornerBoard& board, int c,
                      const TreeRule& rule);
// Whether a strip test (no K, no X) holds; other conditions answer false.
bool tree_strip_holds(const TreeCond& t, const CornerBoard& board, int v);
// Whether a test beyond the first vocabulary (strips, mirror influence) holds.
bool tree_more_holds(const GoEngine& e, const TreeCond& t, const CornerBoard& board, int v);
// The index past the sub-tree of node i.
int tree_subtree_end(const TreeRule& rule, int i);

// ---- the notation of the rule texts ----

namespace tree {

inline constexpr double kLow = -std::numeric_limits<double>::infinity();
inline constexpr double kHigh = std::numeric_limits<double>::infinity();

// A stone condition on the points given as a, b pairs.
template <class... I>
constexpr TreeCond stones(Probe p, I... ab) {
  static_assert(sizeof...(ab) % 2 == 0 && sizeof...(ab) <= 2 * kTreePoints);
  const int v[] = {ab...};
  TreeCond t{p, Cmp::None, false, static_cast<signed char>(sizeof...(ab) / 2), {}, 0, 0};
  for (int i = 0; i < t.n; ++i)
    t.at[i] = TreePoint{static_cast<signed char>(v[2 * i]), static_cast<signed char>(v[2 * i + 1])};
  return t;
}
// K on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond K(I... ab) {
  return stones(Probe::K, ab...);
}
// X on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond X(I... ab) {
  return stones(Probe::X, ab...);
}
// A stone of either colour on (a,b), or on one of the points given.
template <class... I>
constexpr TreeCond Any(I... ab) {
  return stones(Probe::Any, ab...);
}
// K stones on all the points given.
template <class... I>
constexpr TreeCond KAll(I... ab) {
  return stones(Probe::KAll, ab...);
}
// Stones of the other colour on all the points given.
template <class... I>
constexpr TreeCond XAll(I... ab) {
  return stones(Probe::XAll, ab...);
}
// Every point given empty.
template <class... I>
constexpr TreeCond Empty(I... ab) {
  return stones(Probe::Empty, ab...);
}
inline constexpr TreeCond KMove{Probe::KToMove, Cmp::None, false, 0, {}, 0, 0};
inline constexpr TreeCond XMove{Probe::XToMove, Cmp::None, false, 0, {}, 0, 0};
// One more stone anywhere in the region that the row does not name.
inline constexpr TreeCond Free{Probe::Free, Cmp::None, false, 0, {}, 0, 0};

constexpr TreeCond plane(Probe p, int a, int b, Cmp cmp, double lo, double hi = 0) {
  return TreeCond{p, cmp, false, 1, {{static_cast<signed char>(a), static_cast<signed char>(b)}}, lo, hi};
}
// lo < KF(a,b) <= hi, with kLow and kHigh for an open end.
constexpr TreeCond KFin(int a, int b, double lo, double hi) { return plane(Probe::KF, a, b, Cmp::In, lo, hi); }
constexpr TreeCond KFgt(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Gt, t); }
constexpr TreeCond KFge(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Ge, t); }
constexpr TreeCond KFlt(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Lt, t); }
constexpr TreeCond KFle(int a, int b, double t) { return plane(Probe::KF, a, b, Cmp::Le, t); }
constexpr TreeCond Sgt(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Gt, t); }
constexpr TreeCond Sge(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Ge, t); }
constexpr TreeCond Slt(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Lt, t); }
constexpr TreeCond Sle(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Le, t); }
constexpr TreeCond Seq(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Eq, t); }
constexpr TreeCond Sne(int a, int b, int t) { return plane(Probe::S, a, b, Cmp::Ne, t); }
constexpr TreeCond N8eq(int a, int b, int t) { return plane(Probe::N8, a, b, Cmp::Eq, t); }
constexpr TreeCond N8ne(int a, int b, int t) { return plane(Probe::N8, a, b, Cmp::Ne, t); }
constexpr TreeCond N4eq(int a, int b, int t) { return plane(Probe::N4, a, b, Cmp::Eq, t); }
// No key-colour stone on any of the points given.
template <class... I>
constexpr TreeCond NoK(I... ab) {
  return stones(Probe::NoK, ab...);
}
// No stone of the other colour on any of the points given.
template <class... I>
constexpr TreeCond NoX(I... ab) {
  return stones(Probe::NoX, ab...);
}
// The strip beyond the 7x7 corner along the first index: the third and fourth lines from 8 to 10.
#define TAVIK_FA 8, 3, 8, 4, 9, 3, 9, 4, 10, 3, 10, 4
// The strip beyond the 7x7 corner along the second index.
#define TAVIK_FB 3, 8, 4, 8, 3, 9, 4, 9, 3, 10, 4, 10
// KF(a,b) < KF(p,q).
constexpr TreeCond KFltKF(int a, int b, int p, int q) {
  TreeCond t = stones(Probe::KFBelow, a, b, p, q);
  return t;
}
// KF(a,b) > KF(p,q).
constexpr TreeCond KFgtKF(int a, int b, int p, int q) {
  TreeCond t = stones(Probe::KFAbove, a, b, p, q);
  return t;
}
// KF(a,b) <= KF(p,q).
constexpr TreeCond KFleKF(int a, int b, int p, int q) { return stones(Probe::KFAtMost, a, b, p, q); }
// KF(a,b) >= KF(p,q).
constexpr TreeCond KFgeKF(int a, int b, int p, int q) { return stones(Probe::KFAtLeast, a, b, p, q); }
// The same test as a guard.
constexpr TreeCond guard(TreeCond t) {
  t.guard = true;
  return t;
}
// The answer (a,b) v.
constexpr TreeAnswer A(int a, int b, float v) { return TreeAnswer{{a, b}, v, false}; }
// The answer (a,b) v that also sets move_reason.
constexpr TreeAnswer Areason(int a, int b, float v) { return TreeAnswer{{a, b}, v, true}; }

}  // namespace tree

// The rules of the 9x9 4-3 family.
extern const TreeRule kTree43Rule2;
extern const TreeRule kTree43Rule3;
extern const TreeRule kTree43Rule4;
extern const TreeRule kTree43Rule5;
extern const TreeRule kTree43Rule6;
extern const TreeRule kTree43Rule7;
extern const TreeRule kTree43Rule8;
extern const TreeRule kTree43Rule9;
extern const TreeRule kTree43Rule10;
extern const TreeRule kTree43Rule10Wings;  // the two-wing family, within the rule for 10 stones
extern const TreeRule kTree43Rule11;
extern const TreeRule kTree43Rule12;
extern const TreeRule kTree43Rule13;
extern const TreeRule kTree43Rule14;
extern const TreeRule kTree43Rule15;
extern const TreeRule kTree43Rule16;
extern const TreeRule kTree43Rule17;
extern const TreeRule kTree43Rule18;
extern const TreeRule kTree43Rule19;

// The rules of the 7x7 4-4 family.
extern const TreeRule kTree44Rule1;
extern const TreeRule kTree44Rule2;
extern const TreeRule kTree44Rule3;
extern const TreeRule kTree44Rule4;
extern const TreeRule kTree44Rule5;
extern const TreeRule kTree44Rule6;

}  // namespace tavik
