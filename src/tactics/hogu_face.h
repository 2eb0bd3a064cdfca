// Effective liberties and liberty gains of a chain: tiger's mouths among its
// liberties and friendly chains next to them make a chain stronger than its
// plain liberty count says.
#pragma once

#include "board/engine.h"

namespace tavik {

// For each liberty of the chain, how many liberties it gains by extending
// there, sorted by gain into the chain's record; also the best gain, the best
// gain elsewhere than the first liberty that is no tiger's mouth, and the sum
// of the positive gains.
void face_gain_list(GoEngine& e, int chain, int* best_gain, int* second_gain, int* gain_sum);

// The chain's liberties counting tiger's mouths and the friends next to them.
int find1hoguface(GoEngine& e, int chain, int limit);

// As find1hoguface with edge tiger's mouths, also counting the friends' own
// tiger's mouths; the liberty gain results go to a, max_gain and sum.
int find_hoguface(GoEngine& e, int chain, int limit, int* a, int* max_gain, int* sum);
// As find_hoguface; kept, when it holds the chain's liberties listed on this
// same board (alive_with_eye), is read in place of listing them again.
struct ListedLiberties;
int find_hoguface(GoEngine& e, int chain, int limit, int* a, int* max_gain, int* sum, const ListedLiberties* kept);

// Refreshes the effective liberty count of every chain, and keeps the key of
// the board it counted on in hogu_face_key.
void update_hoguface(GoEngine& e);

// Refreshes every chain's effective liberty count after the trial stone
// (x,y) of slot as update_hoguface does, given the counts of the board
// before the stone; only chains the stone can have changed are counted again.
void refresh_hoguface_after(GoEngine& e, int x, int y, int slot);

// A key of what the effective liberty counts read: the stones, the chain ids,
// and each chain's stones in list order and liberty count.
std::uint64_t hogu_face_board_key(const GoEngine& e);

// The liberties that the friendly chain on (x,y) lends the chain through a
// shared tiger's mouth; the friend is listed in friends (count in entry 0).
int hogu_friend_gain(GoEngine& e, int chain, int x, int y, int friends[]);

// The liberties that the friendly chain diagonal to the chain's stone (x,y)
// in direction (dx,dy) lends it; the friend is listed in friends.
int diagonal_friend_gain(GoEngine& e, int chain, int x, int y, int dx, int dy, int friends[]);

// A liberty count above n that the chain reaches with one stone at one of its
// liberties or at a liberty of the chains linked to it; 0 when none does.
int can_gain_faces(GoEngine& e, int chain, int n);

}  // namespace tavik
