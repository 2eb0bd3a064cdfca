// Copying an engine and finding where two engines differ.
//
//   auto before = copy_engine(e);
//   run_reader(e);
//   EXPECT_EQ(engine_diff(*before, e), "");
//
// engine_diff compares the named fields of the engine in turn and reports the
// first difference by name and index ("dol_face[12]: 3 before, 2 after");
// bytes outside the named fields are compared too and reported by offset.
//
// By default it compares the position state and leaves out what trial stones
// and queries may leave behind by design: the scratch lists (found set, face
// list, recount list, joined chains), the save-slot state, entries of chain
// ids above dolnumber (ids given back by trial stones), entries of group ids
// above malnumber (free records a rebuild fills afresh), and list entries past
// their counts (stone lists, atari lists, move lists). Set everything to
// compare every byte; name further fields in skip to leave them out (skipping
// dol_pool leaves out the chain links too).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/engine.h"

namespace tavik::test {

struct DiffOptions {
  bool everything = false;
  std::vector<std::string> skip;
};

// Options that compare every byte.
inline DiffOptions every_byte() { return DiffOptions{true, {}}; }

// A copy of the whole engine.
std::unique_ptr<GoEngine> copy_engine(const GoEngine& e);
// "" when the engines agree, else a readable note of the first difference.
std::string engine_diff(const GoEngine& before, const GoEngine& after, const DiffOptions& options = {});

}  // namespace tavik::test
