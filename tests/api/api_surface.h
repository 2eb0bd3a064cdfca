// The eleven host functions as a table, reached either through the shared
// library (loaded as a host loads it) or directly in the test program.
#pragma once

#include <string>

#include "../../examples/host/tavik_loader.h"
#include "support/diagram.h"
#include "support/handicap.h"

namespace tavik::test {

struct Api : TavikFunctions {
  // Only in the test program: the status code (no export returns it), and a
  // way to hold the engine in the middle of a think.
  int (*status_code)();
  bool (*begin_think)();
  void (*end_think)();
};

// The functions of the test program itself.
const Api& core_api();

// The functions of the shared library, loaded once; null when it cannot be loaded.
const Api* library_api();

// The path of the shared library.
const char* library_path();

// The board as the host reads it, rows from y = 19 down: X black, O white.
std::string host_board(const Api& a);

}  // namespace tavik::test
