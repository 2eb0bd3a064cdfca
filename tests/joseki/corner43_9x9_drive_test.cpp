// The 9x9 4-3 corner rules through their driver: a corner position in each
// corner and mirror image, for both key colours, gives the correspondingly
// moved answers.
#include <gtest/gtest.h>

#include "joseki/drivers.h"
#include "joseki/jung_map.h"
#include "joseki/pattern.h"
#include "support/diagram.h"

namespace tavik {
namespace {

// K (3,5) with K to move and strong influence on both far sides answers
// (10,3), beyond the region; the contact X (3,3) with K to move answers (3,4).
TEST(Corner43Drive, EachCornerAndMirrorImageMovesTheAnswers) {
  for (int k = 0; k < 8; ++k)
    for (int v : {1, -1}) {
      auto e = test::new_engine();
      const BoardPoint key = corner_transform(k, 4, 3);
      const BoardPoint enclosure = corner_transform(k, 3, 5);
      test::play_stone(*e, v, key.x, key.y);
      test::play_stone(*e, v, enclosure.x, enclosure.y);
      const BoardPoint far_b = corner_transform(k, 3, 9);
      const BoardPoint far_a = corner_transform(k, 9, 3);
      e->force_map[far_b.x][far_b.y] = static_cast<float>(v) * 0.7f;
      e->force_map[far_a.x][far_a.y] = static_cast<float>(v) * 0.3f;
      MoveMap m = {};
      joseki43_9x9_drive(*e, m, v);
      const BoardPoint answer = corner_transform(k, 10, 3);
      EXPECT_EQ(m[answer.x][answer.y], static_cast<int>(pattern_move_value(22.0f, e->move_number)))
          << "orientation " << k << " key " << v;

      auto f = test::new_engine();
      const BoardPoint contact = corner_transform(k, 3, 3);
      test::play_stone(*f, v, key.x, key.y);
      test::play_stone(*f, -v, contact.x, contact.y);
      const BoardPoint hane = corner_transform(k, 3, 4);
      MoveMap own = {};
      joseki43_9x9_drive(*f, own, v);
      EXPECT_EQ(own[hane.x][hane.y], static_cast<int>(pattern_move_value(25.0f, f->move_number)))
          << "orientation " << k << " key " << v;
      MoveMap other = {};
      joseki43_9x9_drive(*f, other, -v);
      EXPECT_EQ(other[hane.x][hane.y], 0) << "orientation " << k << " key " << v;
    }
}

}  // namespace
}  // namespace tavik
