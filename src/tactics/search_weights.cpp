#include "tactics/search_weights.h"

namespace tavik {

void mark_related_dols(GoEngine& e, int d) {
}

void collect_linked_dols(GoEngine& e, int d) {
}

void set_dol_weight(GoEngine& e, int d) {
}

void set_dol_weight_high(GoEngine& e, int d) {
}

void update_dol_weights_after_move(GoEngine& e, int old_libs, int new_libs, int d, int x, int y,
                                   int t) {
}

void raise_dol_weight(GoEngine& e, int d) {
}

void merge_dol_weight(GoEngine& e, int a, int s, int t) {
}

void weigh_new_stone(GoEngine& e, int d, int t, int x, int y) {
}

void reweigh_free_stone(GoEngine& e, int d) {
}

void weigh_cut_points(GoEngine& e, int x, int y, int t) {
}

void weigh_pinched_chain_h(GoEngine& e, int x, int y, int ed) {
}

void weigh_pinched_chain_v(GoEngine& e, int x, int y, int ed) {
}

void weigh_friend_at(GoEngine& e, int x, int y, int t) {
}

void raise_target_neighbours(GoEngine& e, int x, int y, int t) {
}

void weigh_around_stone(GoEngine& e, int x, int y, int d, int t) {
}

void mark_near_target(GoEngine& e, int x, int y, int d, int t) {
}

}  // namespace tavik
