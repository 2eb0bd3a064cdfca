// Prints the empty board of a fresh engine.
#include <cstdio>
#include <memory>

#include "board/engine.h"

int main() {
  auto e = std::make_unique<tavik::GoEngine>();
  tavik::clear_engine(*e);
  for (int y = 19; y >= 1; --y) {
    for (int x = 1; x <= 19; ++x) std::printf(" %c", e->pan[x][y] > 0 ? 'X' : e->pan[x][y] < 0 ? 'O' : '.');
    std::printf("\n");
  }
  return 0;
}
