// The authored patterns of the half board for 6 stones: each group is one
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
      // own (6,4) (15,3) (16,3); opponent's (3,3) (15,4) (17,5)
      {1, Pick::Every, 2, {KAll(6,4, 15,3, 16,3), XAll(3,3, 15,4, 17,5)}, 1, {A(14,4, 17.0f)}},
      // own (3,4) (5,3) (14,3) (16,3); opponent's (16,5) (17,3)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 14,3, 16,3), XAll(16,5, 17,3)}, 1, {A(17,2, 21.0f)}},
      // own (10,3) (14,4); opponent's (4,3) (4,5) (16,4) (16,6)
      {1, Pick::Every, 2, {KAll(10,3, 14,4), XAll(4,3, 4,5, 16,4, 16,6)}, 1, {A(16,3, 22.0f)}},
      // own (4,4) (4,6) (5,3) (16,4); opponent's (6,4) (14,3)
      {1, Pick::Every, 2, {KAll(4,4, 4,6, 5,3, 16,4), XAll(6,4, 14,3)}, 1, {A(11,4, 18.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (14,4) (15,4) (17,5); opponent's (15,3) (16,3)
      {1, Pick::Every, 2, {KAll(3,3, 14,4, 15,4, 17,5), XAll(15,3, 16,3)}, 1, {A(14,3, 20.0f)}},
      // own (16,5) (17,3); opponent's (3,4) (5,3) (14,3) (16,3)
      {1, Pick::Every, 2, {KAll(16,5, 17,3), XAll(3,4, 5,3, 14,3, 16,3)}, 1, {A(17,2, 24.0f)}},
      // own (4,4) (13,3) (15,3); opponent's (14,4) (16,5) (17,4)
      {1, Pick::Every, 2, {KAll(4,4, 13,3, 15,3), XAll(14,4, 16,5, 17,4)}, 1, {A(17,2, 21.0f)}},
      // own (6,3) (17,5); opponent's (4,4) (15,4) (16,3) (16,6)
      {1, Pick::Every, 2, {KAll(6,3, 17,5), XAll(4,4, 15,4, 16,3, 16,6)}, 1, {A(17,7, 17.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (15,3) (16,3); opponent's (3,3) (15,4) (15,6) (17,5)
      {1, Pick::Every, 2, {KAll(15,3, 16,3), XAll(3,3, 15,4, 15,6, 17,5)}, 1, {A(14,3, 20.0f)}},
      // own (5,4) (14,3) (16,3); opponent's (3,4) (5,5) (16,5)
      {1, Pick::Every, 2, {KAll(5,4, 14,3, 16,3), XAll(3,4, 5,5, 16,5)}, 1, {A(6,5, 19.5f)}},
      // own (6,3) (17,3); opponent's (4,4) (6,4) (14,4) (17,5)
      {1, Pick::Every, 2, {KAll(6,3, 17,3), XAll(4,4, 6,4, 14,4, 17,5)}, 1, {A(7,4, 25.0f)}},
      // own (4,4) (8,3) (15,4) (17,4); opponent's (4,6) (6,4)
      {1, Pick::Every, 2, {KAll(4,4, 8,3, 15,4, 17,4), XAll(4,6, 6,4)}, 1, {A(5,5, 22.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (4,6) (13,3); opponent's (3,3) (11,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(4,6, 13,3), XAll(3,3, 11,3, 15,4, 17,4)}, 1, {A(13,5, 20.5f)}},
      // own (3,6) (4,4) (14,4) (17,5); opponent's (6,3) (17,3)
      {1, Pick::Every, 2, {KAll(3,6, 4,4, 14,4, 17,5), XAll(6,3, 17,3)}, 1, {A(6,5, 19.5f)}},
      // own (4,4) (15,4) (16,3); opponent's (4,6) (6,4) (17,5)
      {1, Pick::Every, 2, {KAll(4,4, 15,4, 16,3), XAll(4,6, 6,4, 17,5)}, 1, {A(16,6, 23.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (15,4) (16,4); opponent's (3,3) (14,3) (16,3) (17,3)
      {1, Pick::Every, 2, {KAll(15,4, 16,4), XAll(3,3, 14,3, 16,3, 17,3)}, 1, {A(13,5, 20.5f)}},
      // own (16,5) (17,3); opponent's (4,3) (4,5) (14,3) (16,3)
      {1, Pick::First, 2, {KAll(16,5, 17,3), XAll(4,3, 4,5, 14,3, 16,3)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(17,2, 24.0f)}},
        {2, Pick::Every, 1, {N8eq(3,9, 0)}, 1, {A(17,2, 22.5f)}},
        {2, Pick::Every, 1, {N8eq(3,10, 0)}, 1, {A(17,2, 23.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(17,2, 21.0f)}},
      // own (4,4) (14,4) (16,3); opponent's (4,6) (17,3) (17,5)
      {1, Pick::First, 2, {KAll(4,4, 14,4, 16,3), XAll(4,6, 17,3, 17,5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(17,2, 24.5f)}},
        {2, Pick::Every, 1, {N8eq(3,9, 0)}, 1, {A(17,2, 24.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(17,2, 23.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (12,3) (16,3) (17,5); opponent's (3,4) (5,3) (10,4)
      {1, Pick::Every, 2, {KAll(12,3, 16,3, 17,5), XAll(3,4, 5,3, 10,4)}, 1, {A(3,10, 18.5f)}},
      // own (4,3) (4,5) (10,3); opponent's (12,3) (16,3) (16,5)
      {1, Pick::Every, 2, {KAll(4,3, 4,5, 10,3), XAll(12,3, 16,3, 16,5)}, 1, {A(17,7, 17.5f)}},
      // own (4,6) (17,3) (17,5); opponent's (4,4) (14,4) (16,3)
      {1, Pick::Every, 2, {KAll(4,6, 17,3, 17,5), XAll(4,4, 14,4, 16,3)}, 1, {A(3,5, 19.0f)}},
};

}  // namespace

const TreeRule kSideAuthored6{6, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
