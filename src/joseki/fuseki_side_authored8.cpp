// The authored patterns of the half board for 8 stones: each group is one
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
      // own (4,4) (15,4) (16,4); opponent's (3,3) (13,3) (14,3) (16,3) (17,3)
      {1, Pick::Every, 2, {KAll(4,4, 15,4, 16,4), XAll(3,3, 13,3, 14,3, 16,3, 17,3)}, 1, {A(3,4, 25.5f)}},
      // own (3,3) (8,3) (11,3) (15,4) (17,4); opponent's (6,4) (13,3) (15,2)
      {1, Pick::Every, 2, {KAll(3,3, 8,3, 11,3, 15,4, 17,4), XAll(6,4, 13,3, 15,2)}, 1, {A(3,6, 26.5f)}},
      // own (3,4) (5,3) (16,3); opponent's (11,4) (15,3) (16,2) (16,5) (17,3)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 16,3), XAll(11,4, 15,3, 16,2, 16,5, 17,3)}, 1, {A(17,7, 25.0f)}},
      // own (3,5) (4,3) (13,3) (14,4) (16,3); opponent's (9,3) (12,3) (16,5)
      {1, Pick::Every, 2, {KAll(3,5, 4,3, 13,3, 14,4, 16,3), XAll(9,3, 12,3, 16,5)}, 1, {A(17,7, 25.0f)}},
      // own (4,4) (6,3) (8,3) (15,4) (17,4); opponent's (3,5) (4,6) (6,4)
      {1, Pick::Every, 2, {KAll(4,4, 6,3, 8,3, 15,4, 17,4), XAll(3,5, 4,6, 6,4)}, 1, {A(3,4, 25.5f)}},
      // own (4,6) (5,3) (6,4) (17,5); opponent's (4,4) (15,4) (16,3) (16,6)
      {1, Pick::Every, 2, {KAll(4,6, 5,3, 6,4, 17,5), XAll(4,4, 15,4, 16,3, 16,6)}, 1, {A(17,7, 25.0f)}},
      // own (4,6) (6,4) (17,5); opponent's (4,4) (5,5) (15,4) (16,3) (16,6)
      {1, Pick::Every, 2, {KAll(4,6, 6,4, 17,5), XAll(4,4, 5,5, 15,4, 16,3, 16,6)}, 1, {A(17,7, 25.0f)}},
};

}  // namespace

const TreeRule kSideAuthored8{8, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
