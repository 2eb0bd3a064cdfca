// Helpers of the tactical reading tests: run a reader and check that it left
// the engine exactly as it found it.
#pragma once

#include <gtest/gtest.h>

#include "board/engine.h"
#include "support/diagram.h"
#include "support/engine_compare.h"

namespace tavik::test {

// Runs read() on e and expects the position to be unchanged afterwards.
template <class Read>
auto unchanged(GoEngine& e, Read read) {
  auto before = copy_engine(e);
  auto result = read();
  EXPECT_EQ(engine_diff(*before, e), "") << board_text(e);
  return result;
}

}  // namespace tavik::test
