#include "tactics/search_edges.h"

namespace tavik {

int edge_split_value(GoEngine& e, int x, int y, int S, const int w[]) {
  return 0;
}

int edge_wedge_value(GoEngine& e, int x, int y, int S, const int w[]) {
  return 0;
}

int first_line_block_value(GoEngine& e, int x, int y, int S, const int w[]) {
  return 0;
}

int edge_own_split_value(GoEngine& e, int x, int y, int dol, int S, const int w[]) {
  return 0;
}

int escapebonus(GoEngine& e, int x, int y, int dol, const int w[]) {
  return 0;
}

int own_hogu_link_value(GoEngine& e, int x, int y, int est, int S, int n_own, const int own[],
                        const int w[]) {
  return 0;
}

int enemy_hogu_block_value(GoEngine& e, int x, int y, int est, int E, int n_enemy,
                           const int enemy[], const int w[]) {
  return 0;
}

}  // namespace tavik
