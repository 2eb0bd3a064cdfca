// The authored patterns of the half board for 5 stones: each group is one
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
      // own (6,4) (16,3); opponent's (3,3) (15,4) (17,5)
      {1, Pick::First, 2, {KAll(6,4, 16,3), XAll(3,3, 15,4, 17,5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(15,3, 21.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(15,3, 17.0f)}},
      // own (4,4) (5,4) (17,3); opponent's (3,4) (5,3)
      {1, Pick::First, 2, {KAll(4,4, 5,4, 17,3), XAll(3,4, 5,3)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(4,3, 26.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,3, 25.0f)}},
      // own (3,6) (16,3) (17,3); opponent's (4,4) (16,4)
      {1, Pick::First, 2, {KAll(3,6, 16,3, 17,3), XAll(4,4, 16,4)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(3,9, 19.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(3,9, 18.5f)}},
      // own (15,4) (17,5); opponent's (4,4) (13,3) (17,4)
      {1, Pick::Every, 2, {KAll(15,4, 17,5), XAll(4,4, 13,3, 17,4)}, 1, {A(16,4, 19.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (15,4) (17,3); opponent's (4,4) (17,4)
      {1, Pick::Every, 2, {KAll(3,3, 15,4, 17,3), XAll(4,4, 17,4)}, 1, {A(3,4, 21.5f)}},
      // own (4,5) (5,3) (16,3); opponent's (3,4) (3,5)
      {1, Pick::First, 2, {KAll(4,5, 5,3, 16,3), XAll(3,4, 3,5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(4,6, 25.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(4,6, 24.5f)}},
      // own (10,3) (14,4); opponent's (4,3) (4,5) (16,4)
      {1, Pick::First, 2, {KAll(10,3, 14,4), XAll(4,3, 4,5, 16,4)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(16,6, 18.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(16,6, 17.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (6,4) (16,3); opponent's (3,3) (16,5) (17,3)
      {1, Pick::Every, 2, {KAll(6,4, 16,3), XAll(3,3, 16,5, 17,3)}, 1, {A(17,2, 21.5f)}},
      // own (3,4) (5,3) (10,4); opponent's (16,3) (16,5)
      {1, Pick::Every, 2, {KAll(3,4, 5,3, 10,4), XAll(16,3, 16,5)}, 1, {A(3,10, 18.0f)}},
      // own (4,3) (17,5); opponent's (15,4) (16,3) (16,6)
      {1, Pick::Every, 2, {KAll(4,3, 17,5), XAll(15,4, 16,3, 16,6)}, 1, {A(17,7, 25.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,4) (4,6) (17,4); opponent's (3,3) (5,4)
      {1, Pick::First, 2, {KAll(3,4, 4,6, 17,4), XAll(3,3, 5,4)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(15,4, 22.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(15,4, 19.0f)}},
      // own (3,4) (5,5) (16,3); opponent's (5,4) (16,5)
      {1, Pick::Every, 2, {KAll(3,4, 5,5, 16,3), XAll(5,4, 16,5)}, 1, {A(14,3, 23.5f)}},
      // own (4,5) (16,3); opponent's (4,3) (5,5) (16,5)
      {1, Pick::First, 2, {KAll(4,5, 16,3), XAll(4,3, 5,5, 16,5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(17,5, 25.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(17,5, 24.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (17,5); opponent's (4,6) (12,4) (16,3)
      {1, Pick::First, 2, {KAll(3,3, 17,5), XAll(4,6, 12,4, 16,3)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(15,4, 23.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(15,4, 22.5f)}},
      // own (5,3); opponent's (3,4) (4,6) (10,4) (16,4)
      {1, Pick::Every, 2, {KAll(5,3), XAll(3,4, 4,6, 10,4, 16,4)}, 1, {A(3,3, 24.0f)}},
      // own (4,4) (14,4) (17,5); opponent's (6,3) (17,3)
      {1, Pick::Every, 2, {KAll(4,4, 14,4, 17,5), XAll(6,3, 17,3)}, 1, {A(6,4, 17.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (3,4) (16,3); opponent's (4,4) (16,5)
      {1, Pick::First, 2, {KAll(3,3, 3,4, 16,3), XAll(4,4, 16,5)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(14,3, 23.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(14,3, 22.5f)}},
      // own (5,3) (8,3); opponent's (3,4) (4,6) (16,4)
      {1, Pick::Every, 2, {KAll(5,3, 8,3), XAll(3,4, 4,6, 16,4)}, 1, {A(17,6, 19.5f)}},
      // own (4,4) (10,4) (17,5); opponent's (15,4) (16,3)
      {1, Pick::Every, 2, {KAll(4,4, 10,4, 17,5), XAll(15,4, 16,3)}, 1, {A(17,8, 22.0f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (3,3) (3,6) (17,3); opponent's (6,4) (16,4)
      {1, Pick::Every, 2, {KAll(3,3, 3,6, 17,3), XAll(6,4, 16,4)}, 1, {A(16,3, 23.5f)}},
      // own (16,5); opponent's (3,5) (4,3) (14,4) (16,3)
      {1, Pick::Every, 2, {KAll(16,5), XAll(3,5, 4,3, 14,4, 16,3)}, 1, {A(17,3, 21.0f)}},
      // own (14,4) (16,3); opponent's (4,4) (17,3) (17,5)
      {1, Pick::Every, 2, {KAll(14,4, 16,3), XAll(4,4, 17,3, 17,5)}, 1, {A(17,2, 21.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (6,4) (13,3); opponent's (3,3) (15,4) (17,4)
      {1, Pick::Every, 2, {KAll(6,4, 13,3), XAll(3,3, 15,4, 17,4)}, 1, {A(17,10, 18.5f)}},
      // own (4,3) (6,4) (16,6); opponent's (3,5) (17,3)
      {1, Pick::Every, 2, {KAll(4,3, 6,4, 16,6), XAll(3,5, 17,3)}, 1, {A(15,3, 17.0f)}},
      // own (4,4) (15,3) (17,4); opponent's (15,4) (16,4)
      {1, Pick::First, 2, {KAll(4,4, 15,3, 17,4), XAll(15,4, 16,4)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(16,3, 25.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(16,3, 23.5f)}},
    // authored: the first of these positions that stands
    {0, Pick::First, 0, {}, 0, {}},
      // own (4,6) (16,5); opponent's (3,3) (14,4) (16,3)
      {1, Pick::First, 2, {KAll(4,6, 16,5), XAll(3,3, 14,4, 16,3)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(17,3, 21.0f)}},
        {2, Pick::Every, 0, {}, 1, {A(17,3, 20.5f)}},
      // own (4,3) (16,3) (16,5); opponent's (3,5) (5,4)
      {1, Pick::First, 2, {KAll(4,3, 16,3, 16,5), XAll(3,5, 5,4)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(5,3, 21.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,3, 24.5f)}},
      // own (4,4) (6,4) (15,4) (17,4); opponent's (6,3)
      {1, Pick::First, 2, {KAll(4,4, 6,4, 15,4, 17,4), XAll(6,3)}, 0, {}},
        {2, Pick::Every, 1, {KFgt(4,9, 0.2)}, 1, {A(5,3, 24.5f)}},
        {2, Pick::Every, 0, {}, 1, {A(5,3, 21.5f)}},
};

}  // namespace

const TreeRule kSideAuthored5{5, {0, 0}, tree_nodes<kNodes>, static_cast<int>(std::size(kNodes))};

}  // namespace tavik
