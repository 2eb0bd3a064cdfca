#include "choice/standin_connection_map.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace tavik {

// Fills the connection values and factors of every point; the stand-in writes none.
void make_conn_map(GoEngine& e, MoveMap conn, float weight, float connf[20][20]) {}

}  // namespace tavik
