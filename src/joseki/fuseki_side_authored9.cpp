// The authored patterns of the half board for 9 stones: each group is one
// step of the chain, and the first of its positions that stands answers. Authored within the limits of the family (append sites, answers, points,
// values and planes per member), every move checked against an independent
// engine while authoring; each entry carries the marker `authored` in its
// comment and lives apart from the written patterns of its count.
#include "joseki/fuseki_side.h"

namespace tavik {

namespace {

using namespace tree;

constexpr TreeNode kNodes[] = {
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,2) (5,3) (15,4) (15,6); opponent's (3,4) (9,3) (12,4) (17,4) (17,6)
      {1, Pick::Every, 2, {KAll(3,2, 5,3, 15,4, 15,6), XAll(3,4, 9,3, 12,4, 17,4, 17,6)}, 1, {A(15,8, 29.0f)}},
      // own (3,3) (3,5) (4,3) (5,4); opponent's (3,4) (4,6) (11,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 3,5, 4,3, 5,4), XAll(3,4, 4,6, 11,3, 15,4, 17,4)}, 1, {A(16,10, 27.0f)}},
      // own (3,4) (5,3) (8,3) (11,3) (16,3); opponent's (15,3) (16,2) (16,5) (17,3)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 8,3, 11,3, 16,3), XAll(15,3, 16,2, 16,5, 17,3)}, 1, {A(3,10, 25.5f)}},
      // own (10,3) (14,4) (16,3) (17,3); opponent's (4,3) (4,5) (8,3) (16,4) (16,6)
      {1, Pick::Every, 2, {KAll(10,3, 14,4, 16,3, 17,3), XAll(4,3, 4,5, 8,3, 16,4, 16,6)}, 1, {A(3,7, 24.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (6,4) (14,4) (15,4) (17,5); opponent's (12,3) (13,3) (15,3) (16,3)
      {1, Pick::Every, 2, {KAll(3,3, 6,4, 14,4, 15,4, 17,5), XAll(12,3, 13,3, 15,3, 16,3)}, 1, {A(17,8, 24.5f)}},
      // own (3,3) (6,3) (11,3) (14,5) (15,4) (17,4); opponent's (4,6) (13,3) (15,2)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 11,3, 14,5, 15,4, 17,4), XAll(4,6, 13,3, 15,2)}, 1, {A(3,8, 23.5f)}},
      // own (3,5) (4,6) (6,4) (8,4); opponent's (3,4) (4,4) (8,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,5, 4,6, 6,4, 8,4), XAll(3,4, 4,4, 8,3, 15,4, 17,4)}, 1, {A(17,10, 27.5f)}},
      // own (4,4) (4,6) (15,4) (16,3) (16,6) (17,6); opponent's (6,3) (10,4) (17,5)
      {1, Pick::Every, 2, {KAll(4,4, 4,6, 15,4, 16,3, 16,6, 17,6), XAll(6,3, 10,4, 17,5)}, 1, {A(16,10, 27.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,4) (4,6) (11,3) (15,4) (17,4); opponent's (3,3) (3,5) (4,3) (5,4)
      {1, Pick::Every, 2, {KAll(3,4, 4,6, 11,3, 15,4, 17,4), XAll(3,3, 3,5, 4,3, 5,4)}, 1, {A(17,10, 27.5f)}},
      // own (11,3) (14,3) (16,3) (17,4); opponent's (3,4) (5,3) (8,3) (16,5) (17,5)
      {1, Pick::Every, 2, {KAll(11,3, 14,3, 16,3, 17,4), XAll(3,4, 5,3, 8,3, 16,5, 17,5)}, 1, {A(3,10, 28.0f)}},
      // own (14,5) (16,5) (17,2) (17,3); opponent's (4,3) (4,5) (12,4) (14,3) (16,3)
      {1, Pick::Every, 2, {KAll(14,5, 16,5, 17,2, 17,3), XAll(4,3, 4,5, 12,4, 14,3, 16,3)}, 1, {A(10,3, 28.5f)}},
};

}  // namespace

const TreeRule kSideAuthored9{9, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
