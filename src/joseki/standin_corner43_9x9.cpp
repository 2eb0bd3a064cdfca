#include "joseki/standin_corner43_9x9.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_8) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki43_9x9_rule_9) {}

}  // namespace tavik
