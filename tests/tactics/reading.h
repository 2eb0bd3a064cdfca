// Helpers of the reader tests (tactical reading, chain connectivity, group
// services): positions as the readers find them, and runs of a reader that
// check it left the engine exactly as it found it.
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
#include "territory/force.h"

namespace tavik::test {

// Stone colours as the diagrams write them.
inline constexpr int X = 1, O = -1;

// Names each instance of a table-driven test by the name of its case.
inline constexpr auto case_name = [](const auto& info) { return std::string(info.param.name); };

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

// Counts every chain as a real one and the strong-stone planes, as the
// position analysis leaves them for the readers.
inline void analyse(GoEngine& e) {
  e.real_dolnumber = e.dolnumber;
  make_strength_maps(e);
}

// A fresh engine holding the diagram as the position analysis leaves it
// (chain ids from first_id on).
inline std::unique_ptr<GoEngine> strong_position(std::string_view diagram, At origin = at(1, 1),
                                                 int first_id = 1) {
  auto e = late_position(diagram, origin, first_id);
  analyse(*e);
  return e;
}

// Adds the diagram's stones and counts the planes again.
inline void add_stones(GoEngine& e, std::string_view diagram, At origin) {
  place(e, diagram, origin);
  analyse(e);
}

}  // namespace tavik::test
