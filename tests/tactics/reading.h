// Helpers of the tactical reading tests: run a reader and check that it left
// the engine exactly as it found it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Runs read() on e and expects the position to be unchanged afterwards but
// for the named fields, which the reader writes by design.
template <class Read>
auto unchanged_but(GoEngine& e, std::vector<std::string> fields, Read read) {
  auto before = copy_engine(e);
  auto result = read();
  EXPECT_EQ(engine_diff(*before, e, DiffOptions{false, std::move(fields)}), "") << board_text(e);
  return result;
}

// A fresh engine holding the diagram whose chains take the ids from
// first_id on, as chains opened late in a long game do.
inline std::unique_ptr<GoEngine> late_position(std::string_view diagram, At origin, int first_id) {
  auto e = new_engine();
  e->dolnumber = first_id - 1;
  place(*e, diagram, origin);
  return e;
}

}  // namespace tavik::test
