// The authored patterns of the half board for 10 stones: each group is one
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
      // own (3,3) (6,3) (9,3) (12,3) (17,3); opponent's (4,6) (15,6) (16,3) (16,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 9,3, 12,3, 17,3), XAll(4,6, 15,6, 16,3, 16,4, 17,4)}, 1, {A(3,8, 20.0f)}},
      // own (4,6) (13,3) (15,2) (16,3); opponent's (3,3) (6,3) (11,3) (14,5) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 13,3, 15,2, 16,3), XAll(3,3, 6,3, 11,3, 14,5, 15,4, 17,4)}, 1, {A(12,4, 23.5f)}},
      // own (3,3) (6,3) (6,6) (9,3) (17,3); opponent's (4,6) (12,4) (16,3) (16,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 6,6, 9,3, 17,3), XAll(4,6, 12,4, 16,3, 16,4, 17,4)}, 1, {A(3,8, 20.5f)}},
      // own (4,6) (12,4) (16,3) (16,4) (17,4); opponent's (3,3) (6,3) (6,6) (9,3) (17,3)
      {1, Pick::Every, 2, {KAll(4,6, 12,4, 16,3, 16,4, 17,4), XAll(3,3, 6,3, 6,6, 9,3, 17,3)}, 1, {A(16,8, 22.5f)}},
      // own (3,3) (6,3) (11,3) (13,4) (15,4) (17,4); opponent's (4,6) (9,3) (12,3) (13,3)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 11,3, 13,4, 15,4, 17,4), XAll(4,6, 9,3, 12,3, 13,3)}, 1, {A(11,2, 25.0f)}},
      // own (4,6) (9,3) (12,3) (13,3); opponent's (3,3) (6,3) (11,3) (13,4) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 9,3, 12,3, 13,3), XAll(3,3, 6,3, 11,3, 13,4, 15,4, 17,4)}, 1, {A(11,2, 25.0f)}},
      // own (3,3) (6,3) (6,6) (11,3) (14,5) (15,4) (17,4); opponent's (4,6) (13,3) (15,2)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 6,6, 11,3, 14,5, 15,4, 17,4), XAll(4,6, 13,3, 15,2)}, 1, {A(3,8, 20.5f)}},
      // own (4,6) (13,3) (15,2); opponent's (3,3) (6,3) (6,6) (11,3) (14,5) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 13,3, 15,2), XAll(3,3, 6,3, 6,6, 11,3, 14,5, 15,4, 17,4)}, 1, {A(12,4, 23.5f)}},
      // own (3,3) (6,3) (6,6) (9,3) (12,3) (17,3); opponent's (4,6) (16,3) (16,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 6,3, 6,6, 9,3, 12,3, 17,3), XAll(4,6, 16,3, 16,4, 17,4)}, 1, {A(3,8, 20.0f)}},
      // own (5,4) (15,3) (16,3); opponent's (3,4) (5,5) (6,5) (16,2) (16,5) (17,3) (17,5)
      {1, Pick::Every, 2, {KAll(5,4, 15,3, 16,3), XAll(3,4, 5,5, 6,5, 16,2, 16,5, 17,3, 17,5)}, 1, {A(15,2, 18.5f)}},
      // own (3,4) (4,4) (8,3) (15,4) (17,4); opponent's (3,5) (4,6) (6,4) (8,4) (9,4)
      {1, Pick::Every, 2, {KAll(3,4, 4,4, 8,3, 15,4, 17,4), XAll(3,5, 4,6, 6,4, 8,4, 9,4)}, 1, {A(17,10, 22.0f)}},
};

}  // namespace

const TreeRule kSideAuthored10{10, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
