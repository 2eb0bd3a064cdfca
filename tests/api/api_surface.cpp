#include "api_surface.h"

#include <dlfcn.h>

#include <cstdio>

#include "api/game.h"
#include "api/host_api.h"

namespace tavik::test {
namespace {

int core_x = 0;
int core_y = 0;

bool core_begin_think() {
  GoGame* g = current_game();
  return g != nullptr && g->begin_computer_move(&core_x, &core_y) == 1;
}

void core_end_think() {
  GoGame* g = current_game();
  if (g == nullptr || !g->thinking) return;
  g->think_computer_move();
  g->end_computer_move(&core_x, &core_y);
}

template <class F>
bool resolve(void* lib, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  if (f == nullptr) std::fprintf(stderr, "missing %s in %s\n", name, library_path());
  return f != nullptr;
}

Api load_library(bool& ok) {
  Api a{};
  a.name = "library";
  void* lib = dlopen(library_path(), RTLD_NOW | RTLD_LOCAL);
  if (lib == nullptr) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    ok = false;
    return a;
  }
  ok = resolve(lib, "TavikInitGame", a.init_game) && resolve(lib, "TavikPutStone", a.put_stone) &&
       resolve(lib, "TavikPlayComputer", a.play_computer) && resolve(lib, "TavikPass", a.pass) &&
       resolve(lib, "TavikUndo", a.undo) && resolve(lib, "TavikGetTotalPoints", a.total_points) &&
       resolve(lib, "TavikGetPan", a.get_pan) && resolve(lib, "TavikGetOwner", a.get_owner) &&
       resolve(lib, "TavikIsThinking", a.is_thinking) && resolve(lib, "TavikRelease", a.release) &&
       resolve(lib, "TavikGetErrString", a.err_string);
  return a;
}

}  // namespace

const char* library_path() { return TAVIK_LIBRARY_PATH; }

std::string host_board(const Api& a) {
  std::string s;
  for (int y = 19; y >= 1; --y) {
    for (int x = 1; x <= 19; ++x) {
      const int c = a.get_pan(x, y);
      s += c > 0 ? 'X' : c < 0 ? 'O' : '.';
    }
    s += '\n';
  }
  return s;
}

const Api& core_api() {
  static const Api a{"core",           host_init_game,   host_put_stone,       host_play_computer,
                     host_pass,        host_undo,        host_get_total_points, host_get_pan,
                     host_get_owner,   host_is_thinking, host_release,         host_err_string,
                     get_status_code,  core_begin_think, core_end_think};
  return a;
}

const Api* library_api() {
  static bool ok = false;
  static const Api a = load_library(ok);
  return ok ? &a : nullptr;
}

}  // namespace tavik::test
