#include "joseki/standin_fuseki_side.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_2) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_3) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_4) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_5) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_6) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_7) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_8) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_9) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_10) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_11) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_12) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_13) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_14) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_15) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_16) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_17) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_18) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_19) {}
// Proposes nothing yet for this stone count.
TAVIK_PATTERN_RULE(fuseki_side_rule_20) {}

}  // namespace tavik
