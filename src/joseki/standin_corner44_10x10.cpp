#include "joseki/standin_corner44_10x10.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_5) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_6) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_10x10_rule_19) {}

}  // namespace tavik
