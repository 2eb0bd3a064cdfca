// The authored patterns of the half board for 7 stones: each group is one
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
      // own (3,3) (5,4); opponent's (3,4) (4,4) (4,6) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 5,4), XAll(3,4, 4,4, 4,6, 15,4, 17,4)}, 1, {A(4,3, 25.0f)}},
      // own (3,3) (11,3) (13,4) (15,4) (17,4); opponent's (13,3) (15,2)
      {1, Pick::Every, 2, {KAll(3,3, 11,3, 13,4, 15,4, 17,4), XAll(13,3, 15,2)}, 1, {A(12,4, 24.5f)}},
      // own (12,4) (15,6) (16,5); opponent's (3,4) (5,3) (15,5) (16,3)
      {1, Pick::Every, 2, {KAll(12,4, 15,6, 16,5), XAll(3,4, 5,3, 15,5, 16,3)}, 1, {A(4,10, 23.0f)}},
      // own (3,6) (4,4) (14,4) (17,5); opponent's (6,3) (9,3) (17,3)
      {1, Pick::Every, 2, {KAll(3,6, 4,4, 14,4, 17,5), XAll(6,3, 9,3, 17,3)}, 1, {A(17,8, 18.5f)}},
      // own (4,6) (6,4); opponent's (4,4) (6,3) (8,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 6,4), XAll(4,4, 6,3, 8,3, 15,4, 17,4)}, 1, {A(16,10, 21.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (13,3) (14,3) (16,3) (17,3); opponent's (15,4) (16,4)
      {1, Pick::Every, 2, {KAll(3,3, 13,3, 14,3, 16,3, 17,3), XAll(15,4, 16,4)}, 1, {A(17,4, 18.0f)}},
      // own (4,6) (13,3); opponent's (3,3) (6,3) (11,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 13,3), XAll(3,3, 6,3, 11,3, 15,4, 17,4)}, 1, {A(13,5, 26.5f)}},
      // own (10,3) (12,3) (16,3) (17,5); opponent's (3,4) (5,3) (10,4)
      {1, Pick::Every, 2, {KAll(10,3, 12,3, 16,3, 17,5), XAll(3,4, 5,3, 10,4)}, 1, {A(3,10, 22.5f)}},
      // own (16,5) (17,2) (17,3); opponent's (4,3) (4,5) (14,3) (16,3)
      {1, Pick::Every, 2, {KAll(16,5, 17,2, 17,3), XAll(4,3, 4,5, 14,3, 16,3)}, 1, {A(3,7, 23.5f)}},
      // own (4,4) (15,4) (16,3) (16,6); opponent's (6,3) (10,4) (17,5)
      {1, Pick::Every, 2, {KAll(4,4, 15,4, 16,3, 16,6), XAll(6,3, 10,4, 17,5)}, 1, {A(3,6, 19.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (15,4) (16,4); opponent's (3,3) (13,3) (14,3) (16,3) (17,3)
      {1, Pick::Every, 2, {KAll(15,4, 16,4), XAll(3,3, 13,3, 14,3, 16,3, 17,3)}, 1, {A(4,6, 21.0f)}},
      // own (3,4) (5,3) (10,3) (16,3); opponent's (12,4) (16,5) (17,4)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 10,3, 16,3), XAll(12,4, 16,5, 17,4)}, 1, {A(17,3, 29.5f)}},
      // own (3,4) (5,3) (15,5) (16,3); opponent's (12,4) (16,5) (16,6)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 15,5, 16,3), XAll(12,4, 16,5, 16,6)}, 1, {A(3,10, 20.5f)}},
      // own (4,3) (4,5) (16,4) (16,6); opponent's (10,3) (14,4) (16,3)
      {1, Pick::Every, 2, {KAll(4,3, 4,5, 16,4, 16,6), XAll(10,3, 14,4, 16,3)}, 1, {A(17,3, 29.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (11,3) (15,4) (17,4); opponent's (6,4) (13,3) (15,2)
      {1, Pick::Every, 2, {KAll(3,3, 11,3, 15,4, 17,4), XAll(6,4, 13,3, 15,2)}, 1, {A(3,6, 19.0f)}},
      // own (3,4) (5,3) (16,3); opponent's (15,3) (16,2) (16,5) (17,3)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 16,3), XAll(15,3, 16,2, 16,5, 17,3)}, 1, {A(3,10, 19.5f)}},
      // own (3,4) (5,5) (16,5) (17,3); opponent's (5,4) (14,3) (16,3)
      {1, Pick::Every, 2, {KAll(3,4, 5,5, 16,5, 17,3), XAll(5,4, 14,3, 16,3)}, 1, {A(17,2, 25.5f)}},
      // own (4,4) (15,4) (16,3) (16,6); opponent's (4,6) (6,4) (17,5)
      {1, Pick::Every, 2, {KAll(4,4, 15,4, 16,3, 16,6), XAll(4,6, 6,4, 17,5)}, 1, {A(5,5, 29.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (6,4) (13,3) (15,2); opponent's (3,3) (11,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(6,4, 13,3, 15,2), XAll(3,3, 11,3, 15,4, 17,4)}, 1, {A(13,5, 26.5f)}},
      // own (15,3) (16,2) (16,5) (17,3); opponent's (3,4) (5,3) (16,3)
      {1, Pick::Every, 2, {KAll(15,3, 16,2, 16,5, 17,3), XAll(3,4, 5,3, 16,3)}, 1, {A(4,10, 22.0f)}},
      // own (5,4) (15,3) (16,5); opponent's (3,4) (4,6) (7,3) (17,4)
      {1, Pick::Every, 2, {KAll(5,4, 15,3, 16,5), XAll(3,4, 4,6, 7,3, 17,4)}, 1, {A(17,2, 25.5f)}},
      // own (4,6) (6,4) (17,5); opponent's (4,4) (15,4) (16,3) (16,6)
      {1, Pick::Every, 2, {KAll(4,6, 6,4, 17,5), XAll(4,4, 15,4, 16,3, 16,6)}, 1, {A(17,7, 30.0f)}},
};

}  // namespace

const TreeRule kSideAuthored7{7, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
