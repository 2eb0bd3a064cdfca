// The one-chain update of the link matrix against its plain steps: the row
// written entry by entry, 1.0 for the chain itself, the column read back from
// the row, then the second-line links.
#include <gtest/gtest.h>

#include <algorithm>

#include "links/link_fixture.h"
#include "links/link_matrix.h"
#include "links/link_row.h"
#include "links/relink.h"
#include "support/engine_compare.h"
#include "tactics/reading.h"

namespace tavik::test {
namespace {

// Every chain updated in turn, its column and its own entry made stale
// first: the update leaves every byte of the engine as the plain steps do.
TEST(LinkUpdate, RowAndColumnAsThePlainStepsWriteThem) {
  auto e = link_position(kLinkFight, at(5, 5));
  build_dol_links(*e);
  int updated = 0;
  for (int d = 1; d <= e->dolnumber; ++d) {
    if (e->dol_stones[d] < 1) continue;
    for (int j = 1; j <= e->dolnumber; ++j)
      if (j != d) set_dol_link_at(*e, j, d, 0.123f);
    set_dol_link_at(*e, d, d, 0.5f);
    auto plain = copy_engine(*e);
    float row[kDolCap];
    dol_link_row(*plain, d, row);
    const int last = std::min(plain->dolnumber, kDolCap - 1);
    for (int j = 1; j <= last; ++j) set_dol_link_at(*plain, d, j, row[j]);
    set_dol_link_at(*plain, d, d, 1.0f);
    for (int j = 1; j <= last; ++j) set_dol_link_at(*plain, j, d, dol_link_at(*plain, d, j));
    second_line_links(*plain, d);
    update_dol_links(*e, d);
    ASSERT_EQ(engine_diff(*plain, *e, every_byte()), "") << "chain " << d << board_text(*e);
    EXPECT_EQ(dol_link_at(*e, d, d), 1.0f);
    ++updated;
  }
  EXPECT_GE(updated, 8);
}

}  // namespace
}  // namespace tavik::test
