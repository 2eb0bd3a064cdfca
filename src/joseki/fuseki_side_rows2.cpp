// The half-board rule for 2 stones, one node per written row under a part for
// each left stone. Written by a converter from the written rules, so a change here is a
// regenerated and reviewed diff.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // left stone on (4,4)
    {0, Pick::First, 1, {Any(4,4)}, 0, {}},
      // | own (4,4) | opponent's (17,5) or opponent's (16,5) | - | (17.3, 16, 3) |
      {1, Pick::Every, 2, {K(4,4), X(17,5, 16,5)}, 1, {A(16,3, 17.3f)}},
      // | own (4,4) | opponent's (15,4) or opponent's (15,3) | - | (17.5, 17, 4) |
      {1, Pick::Every, 2, {K(4,4), X(15,4, 15,3)}, 1, {A(17,4, 17.5f)}},
      // | own (4,4) | opponent's (17,3) | - | (17.5, 14, 4) |
      {1, Pick::Every, 2, {K(4,4), X(17,3)}, 1, {A(14,4, 17.5f)}},
      // | own (4,4) | opponent's (16,3) | - | (18.0, 16, 5) |
      {1, Pick::Every, 2, {K(4,4), X(16,3)}, 1, {A(16,5, 18.0f)}},
      // | own (4,4) | opponent's (17,4) | - | (17.5, 15, 4) |
      {1, Pick::Every, 2, {K(4,4), X(17,4)}, 1, {A(15,4, 17.5f)}},
      // | opponent's (4,4) | opponent's (17,5) or opponent's (16,5) | - | (18.0, 16, 3) |
      {1, Pick::Every, 2, {X(4,4), X(17,5, 16,5)}, 1, {A(16,3, 18.0f)}},
      // | opponent's (4,4) | opponent's (15,4) or opponent's (15,3) | - | (18.0, 17, 4) |
      {1, Pick::Every, 2, {X(4,4), X(15,4, 15,3)}, 1, {A(17,4, 18.0f)}},
      // | opponent's (4,4) | opponent's (17,4) | - | (18.0, 15, 4) |
      {1, Pick::Every, 2, {X(4,4), X(17,4)}, 1, {A(15,4, 18.0f)}},
      // | opponent's (4,4) | opponent's (16,3) | - | (18.0, 16, 5) |
      {1, Pick::Every, 2, {X(4,4), X(16,3)}, 1, {A(16,5, 18.0f)}},
    // left stone on (3,4)
    {0, Pick::First, 1, {Any(3,4)}, 0, {}},
      // | opponent's (3,4) | opponent's (16,5) or opponent's (17,5) | - | (18.0, 16, 3) |
      {1, Pick::Every, 2, {X(3,4), X(16,5, 17,5)}, 1, {A(16,3, 18.0f)}},
      // | opponent's (3,4) | opponent's (15,4) or opponent's (15,3) | - | (18.0, 17, 4) |
      {1, Pick::Every, 2, {X(3,4), X(15,4, 15,3)}, 1, {A(17,4, 18.0f)}},
      // | opponent's (3,4) | opponent's (17,3) | -0.55 < q(4,9) | (18.0, 5, 4) |
      {1, Pick::Every, 3, {X(3,4), X(17,3), KFgt(4,9, -0.55)}, 1, {A(5,4, 18.0f)}},
      // | opponent's (3,4) | opponent's (17,4) | q(4,10) > q(16,10) | (18.0, 5, 4) |
      {1, Pick::Every, 3, {X(3,4), X(17,4), KFgtKF(4,10, 16,10)}, 1, {A(5,4, 18.0f)}},
      // | opponent's (3,4) | opponent's (17,4) | q(4,10) <= q(16,10) | (18.0, 15, 4) |
      {1, Pick::Every, 3, {X(3,4), X(17,4), KFleKF(4,10, 16,10)}, 1, {A(15,4, 18.0f)}},
      // | opponent's (3,4) | opponent's (16,3) | -0.55 <= q(16,9) | (18.0, 16, 5) |
      {1, Pick::Every, 3, {X(3,4), X(16,3), KFge(16,9, -0.55)}, 1, {A(16,5, 18.0f)}},
      // | opponent's (3,4) | opponent's (16,3) | q(16,9) < -0.55 | (18.0, 5, 4) |
      {1, Pick::Every, 3, {X(3,4), X(16,3), KFlt(16,9, -0.55)}, 1, {A(5,4, 18.0f)}},
      // | own (3,4) | own (16,4) or opponent's (16,5) or opponent's (17,5) or opponent's (15,4) or opponent's (15,3) | - | (18.0, 5, 3) |
      {1, Pick::Every, 2, {K(3,4), K(16,4)}, 1, {A(5,3, 18.0f)}},
      {1, Pick::Every, 2, {K(3,4), X(16,5, 17,5, 15,4, 15,3)}, 1, {A(5,3, 18.0f)}},
      // | own (3,4) | opponent's (17,3) | 0.2 < q(16,9) | (18.0, 14, 4) |
      {1, Pick::Every, 3, {K(3,4), X(17,3), KFgt(16,9, 0.2)}, 1, {A(14,4, 18.0f)}},
      // | own (3,4) | opponent's (17,3) | q(16,9) < -0.3 | (18.0, 14, 4) |
      {1, Pick::Every, 3, {K(3,4), X(17,3), KFlt(16,9, -0.3)}, 1, {A(14,4, 18.0f)}},
      // | own (3,4) | opponent's (17,3) | -0.3 <= q(16,9) <= 0.2 | (18.0, 5, 3) |
      {1, Pick::Every, 4, {K(3,4), X(17,3), KFge(16,9, -0.3), KFle(16,9, 0.2)}, 1, {A(5,3, 18.0f)}},
      // | own (3,4) | opponent's (16,3) | - | (18.0, 16, 5) |
      {1, Pick::Every, 2, {K(3,4), X(16,3)}, 1, {A(16,5, 18.0f)}},
      // | own (3,4) | own (17,4) | - | (18.5, 15, 3), then (18.5, 5, 3) |
      {1, Pick::Every, 2, {K(3,4), K(17,4)}, 2, {A(15,3, 18.5f), A(5,3, 18.5f)}},
      // | own (3,4) | opponent's (17,4) | - | (18.5, 15, 4) |
      {1, Pick::Every, 2, {K(3,4), X(17,4)}, 1, {A(15,4, 18.5f)}},
      // | own (3,4) | own (16,3) | - | (18.0, 17, 5) |
      {1, Pick::Every, 2, {K(3,4), K(16,3)}, 1, {A(17,5, 18.0f)}},
      // | own (3,4) | opponent's (16,4) | - | (17.5, 5, 3) |
      {1, Pick::Every, 2, {K(3,4), X(16,4)}, 1, {A(5,3, 17.5f)}},
    // a left stone on (3,5), else on (4,5): the same rows
    {0, Pick::First, 0, {}, 0, {}},
      // left stone on (3,5)
      {1, Pick::First, 1, {Any(3,5)}, 0, {}},
        // | opponent's (3,5) | opponent's (15,3) or opponent's (15,4) or opponent's (16,5) or opponent's (17,5) | - | (18.0, 4, 3) |
        {2, Pick::Every, 2, {X(3,5), X(15,3, 15,4, 16,5, 17,5)}, 1, {A(4,3, 18.0f)}},
      // left stone on (4,5)
      {1, Pick::First, 1, {Any(4,5)}, 0, {}},
        // | opponent's (4,5) | opponent's (15,3) or opponent's (15,4) or opponent's (16,5) or opponent's (17,5) | - | (18.0, 4, 3) |
        {2, Pick::Every, 2, {X(4,5), X(15,3, 15,4, 16,5, 17,5)}, 1, {A(4,3, 18.0f)}},
    // left stone on (5,3)
    {0, Pick::First, 1, {Any(5,3)}, 0, {}},
      // | opponent's (5,3) | opponent's (15,3) or opponent's (15,4) | q(16,9) >= q(4,9) | (18.0, 17, 4) |
      {1, Pick::Every, 3, {X(5,3), X(15,3, 15,4), KFgeKF(16,9, 4,9)}, 1, {A(17,4, 18.0f)}},
      // | opponent's (5,3) | opponent's (15,3) or opponent's (15,4) | q(16,9) < q(4,9) | (18.0, 3, 4) |
      {1, Pick::Every, 3, {X(5,3), X(15,3, 15,4), KFltKF(16,9, 4,9)}, 1, {A(3,4, 18.0f)}},
    // left stone on (5,4)
    {0, Pick::First, 1, {Any(5,4)}, 0, {}},
      // | opponent's (5,4) | opponent's (15,3) or opponent's (15,4) | q(16,9) >= q(4,9) | (18.0, 17, 4) |
      {1, Pick::Every, 3, {X(5,4), X(15,3, 15,4), KFgeKF(16,9, 4,9)}, 1, {A(17,4, 18.0f)}},
      // | opponent's (5,4) | opponent's (15,3) or opponent's (15,4) | q(16,9) < q(4,9) | (18.0, 3, 4) |
      {1, Pick::Every, 3, {X(5,4), X(15,3, 15,4), KFltKF(16,9, 4,9)}, 1, {A(3,4, 18.0f)}},
    // left stone on (3,3)
    {0, Pick::First, 1, {Any(3,3)}, 0, {}},
      // | opponent's (3,3) | opponent's (15,3) or opponent's (15,4) | -0.35 <= q(4,9) <= 0.1 | (18.0, 17, 4) |
      {1, Pick::Every, 4, {X(3,3), X(15,3, 15,4), KFge(4,9, -0.35), KFle(4,9, 0.1)}, 1, {A(17,4, 18.0f)}},
      // | opponent's (3,3) | opponent's (15,3) or opponent's (15,4) or opponent's (16,5) or opponent's (17,5) | 0.1 < q(4,9) | (18.0, 4, 6) |
      {1, Pick::Every, 3, {X(3,3), X(15,3, 15,4, 16,5, 17,5), KFgt(4,9, 0.1)}, 1, {A(4,6, 18.0f)}},
      // | opponent's (3,3) | opponent's (15,3) or opponent's (15,4) or opponent's (16,5) or opponent's (17,5) | q(4,9) < -0.35 | (18.0, 6, 4) |
      {1, Pick::Every, 3, {X(3,3), X(15,3, 15,4, 16,5, 17,5), KFlt(4,9, -0.35)}, 1, {A(6,4, 18.0f)}},
      // | opponent's (3,3) | opponent's (16,5) or opponent's (17,5) | -0.35 <= q(4,9) <= 0.1 | (18.0, 16, 3) |
      {1, Pick::Every, 4, {X(3,3), X(16,5, 17,5), KFge(4,9, -0.35), KFle(4,9, 0.1)}, 1, {A(16,3, 18.0f)}},
      // | opponent's (3,3) | opponent's (17,3) | q(16,9) <= 0.1 and 0.1 < q(4,9) | (18.0, 4, 6) |
      {1, Pick::Every, 4, {X(3,3), X(17,3), KFle(16,9, 0.1), KFgt(4,9, 0.1)}, 1, {A(4,6, 18.0f)}},
      // | opponent's (3,3) | opponent's (17,3) | 0.1 < q(16,9) and 0.1 < q(4,9) and q(4,9) <= q(16,9) | (18.0, 4, 6) |
      {1, Pick::Every, 5, {X(3,3), X(17,3), KFgt(16,9, 0.1), KFgt(4,9, 0.1), KFleKF(4,9, 16,9)}, 1, {A(4,6, 18.0f)}},
      // | opponent's (3,3) | opponent's (17,3) | 0.1 < q(16,9) and 0.1 < q(4,9) and q(4,9) > q(16,9) | (18.0, 16, 6) |
      {1, Pick::Every, 5, {X(3,3), X(17,3), KFgt(16,9, 0.1), KFgt(4,9, 0.1), KFgtKF(4,9, 16,9)}, 1, {A(16,6, 18.0f)}},
    // left stone on (4,3)
    {0, Pick::First, 1, {Any(4,3)}, 0, {}},
      // | opponent's (4,3) | opponent's (15,3) or opponent's (15,4) or opponent's (17,3) | - | (18.0, 4, 5) |
      {1, Pick::Every, 2, {X(4,3), X(15,3, 15,4, 17,3)}, 1, {A(4,5, 18.0f)}},
      // | opponent's (4,3) | opponent's (16,5) or opponent's (17,5) | -0.45 < q(4,9) | (18.0, 4, 5) |
      {1, Pick::Every, 3, {X(4,3), X(16,5, 17,5), KFgt(4,9, -0.45)}, 1, {A(4,5, 18.0f)}},
      // | opponent's (4,3) | opponent's (16,5) or opponent's (17,5) | q(4,9) <= -0.45 | (18.2, 16, 3) |
      {1, Pick::Every, 3, {X(4,3), X(16,5, 17,5), KFle(4,9, -0.45)}, 1, {A(16,3, 18.2f)}},
      // | opponent's (4,3) | opponent's (16,3) | q(16,9) >= q(4,9) | (18.0, 17, 5) |
      {1, Pick::Every, 3, {X(4,3), X(16,3), KFgeKF(16,9, 4,9)}, 1, {A(17,5, 18.0f)}},
      // | opponent's (4,3) | opponent's (16,3) | q(16,9) < q(4,9) | (18.0, 3, 5) |
      {1, Pick::Every, 3, {X(4,3), X(16,3), KFltKF(16,9, 4,9)}, 1, {A(3,5, 18.0f)}},
      // | own (4,3) | opponent's (15,3) or opponent's (17,3) or opponent's (15,4) | - | (17.8, 3, 5) |
      {1, Pick::Every, 2, {K(4,3), X(15,3, 17,3, 15,4)}, 1, {A(3,5, 17.8f)}},
      // | own (4,3) | opponent's (16,5) or opponent's (17,5) | - | (18.0, 3, 5) |
      {1, Pick::Every, 2, {K(4,3), X(16,5, 17,5)}, 1, {A(3,5, 18.0f)}},
      // | own (4,3) | opponent's (17,4) | q(3,9) < -0.5 | (17.8, 3, 5) |
      {1, Pick::Every, 3, {K(4,3), X(17,4), KFlt(3,9, -0.5)}, 1, {A(3,5, 17.8f)}},
      // | own (4,3) | opponent's (17,4) | -0.5 <= q(3,9) | (17.8, 15, 4) |
      {1, Pick::Every, 3, {K(4,3), X(17,4), KFge(3,9, -0.5)}, 1, {A(15,4, 17.8f)}},
      // | own (4,3) | opponent's (16,4) or opponent's (16,3) | - | (17.5, 3, 5) |
      {1, Pick::Every, 2, {K(4,3), X(16,4, 16,3)}, 1, {A(3,5, 17.5f)}},
};

}  // namespace

const TreeRule kSideRule2{2, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
