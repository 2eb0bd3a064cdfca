#include "joseki/standin_corner44_7x7.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_7) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_8) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_9) {}

}  // namespace tavik
