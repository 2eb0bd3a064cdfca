// A coverage-guided fuzz target over the eleven host functions: the input
// bytes choose the calls and their arguments, and the hostile-host driver
// checks every answer against its model of the game; a disagreement aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/host_model.h"
#include "tavik.h"

namespace {

// The eleven functions of the library linked into this program.
const TavikFunctions kFunctions{TavikInitGame,       TavikPutStone, TavikPlayComputer, TavikPass,
                                TavikUndo,           TavikGetTotalPoints, TavikGetPan,  TavikGetOwner,
                                TavikIsThinking,     TavikRelease,  TavikGetErrString};

// Choices read from the input, two bytes each; 0 once the input is used up.
struct InputPicker {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int operator()(int n) {
    if (n <= 1) return 0;
    unsigned v = 0;
    for (int k = 0; k < 2 && at < size; ++k) v = (v << 8) | data[at++];
    return static_cast<int>(v % static_cast<unsigned>(n));
  }
  bool used_up() const { return at >= size; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  InputPicker in{data, size};
  kFunctions.release();
  tavik::test::HostDriver d(kFunctions, [&in](int n) { return in(n); });
  for (int i = 0; i < 4000 && !in.used_up(); ++i) {
    const std::string why = d.step();
    if (!why.empty()) {
      std::fprintf(stderr, "host call disagreed with the model: %s\n", why.c_str());
      std::abort();
    }
  }
  d.finish();
  return 0;
}
