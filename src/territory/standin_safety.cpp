#include "territory/standin_safety.h"

#include "board/points.h"

namespace tavik {



namespace {


// A chain safety change held below 0.195.
double compress_change(double v) {
  if (v > 0.25) return 0.195;
  if (v > 0.2) return (v - 0.2) * 0.3 + 0.18;
  if (v > 0.15) return (v - 0.15) * 0.6 + 0.15;
  return v;
}

}  // namespace


}  // namespace tavik
