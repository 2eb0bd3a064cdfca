#include "api_surface.h"

#include <dlfcn.h>

#include <cstdio>

#include "api/game.h"
#include "api/host_api.h"
#include "support/reference_go.h"

namespace tavik::test {
namespace {

int core_x = 0;
int core_y = 0;

// Starts the engine's move on the test program's game and stops before its think.
bool core_begin_think() {
  GoGame* g = current_game();
  return g != nullptr && g->begin_computer_move(&core_x, &core_y) == 1;
}

// Lets a move started by core_begin_think think and finish.
void core_end_think() {
  GoGame* g = current_game();
  if (g == nullptr || !g->thinking) return;
  g->think_computer_move();
  g->end_computer_move(&core_x, &core_y);
}

// Loads the shared library and looks up its eleven functions.
Api load_library(bool& ok) {
  Api a{};
  void* lib = dlopen(library_path(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    ok = false;
    return a;
  }
  ok = load_tavik_functions(lib, a);
  return a;
}

}  // namespace

const char* library_path() { return TAVIK_LIBRARY_PATH; }

std::string host_board(const Api& a) {
  RefGo seen;
  for (int x = 1; x <= 19; ++x)
    for (int y = 1; y <= 19; ++y) seen.board[x][y] = a.get_pan(x, y);
  return seen.diagram();
}

const Api& core_api() {
  static const Api a{{host_init_game, host_put_stone, host_play_computer, host_pass, host_undo,
                      host_get_total_points, host_get_pan, host_get_owner, host_is_thinking, host_release,
                      host_err_string},
                     get_status_code,
                     core_begin_think,
                     core_end_think};
  return a;
}

const Api* library_api() {
  static bool ok = false;
  static const Api a = load_library(ok);
  return ok ? &a : nullptr;
}

}  // namespace tavik::test
