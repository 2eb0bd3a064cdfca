#include "joseki/standin_corner44_7x7.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_10) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_11) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_12) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_13) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_14) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_15) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_16) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_17) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(joseki44_7x7_rule_18) {}

}  // namespace tavik
