// Atari (dansu) lists: for each chain, the enemy chains in atari that stand
// next to it or next to their one liberty; the chain's side can capture each
// of them with one move. Kept current after every game and trial stone; a
// list holds kDansuCap chains at most.
#pragma once

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "board/engine.h"

namespace tavik {

static_assert(kDansuCap == 16, "the journal copies move a count and sixteen entries");

// Copies a chain's atari list (count and every entry) into a journal record.
inline void pack_atari_list(const int list[], std::int16_t out[]) {
#if defined(__SSE2__)
  // Chain ids and counts fit a 16-bit word, so the saturating pack is exact.
  const auto* in = reinterpret_cast<const __m128i*>(list);
  const __m128i lo = _mm_packs_epi32(_mm_loadu_si128(in), _mm_loadu_si128(in + 1));
  const __m128i hi = _mm_packs_epi32(_mm_loadu_si128(in + 2), _mm_loadu_si128(in + 3));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), lo);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8), hi);
  out[16] = static_cast<std::int16_t>(list[16]);
#else
  for (int i = 0; i <= kDansuCap; ++i) out[i] = static_cast<std::int16_t>(list[i]);
#endif
}

// Puts a journal record back into a chain's atari list (count and every entry).
inline void unpack_atari_list(const std::int16_t in[], int list[]) {
#if defined(__SSE2__)
  const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
  const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8));
  // A list holds a count and chain ids, none below 0: the words widen with zeros.
  const __m128i zero = _mm_setzero_si128();
  auto* out = reinterpret_cast<__m128i*>(list);
  _mm_storeu_si128(out, _mm_unpacklo_epi16(lo, zero));
  _mm_storeu_si128(out + 1, _mm_unpackhi_epi16(lo, zero));
  _mm_storeu_si128(out + 2, _mm_unpacklo_epi16(hi, zero));
  _mm_storeu_si128(out + 3, _mm_unpackhi_epi16(hi, zero));
  list[16] = in[16];
#else
  for (int i = 0; i <= kDansuCap; ++i) list[i] = in[i];
#endif
}

// The enemy chains next to a chain or to one of its liberties, in the order
// dol_side_enemy_jump finds them, read while the stone that joined the chain
// was counting its liberties (valid is false until then).
struct EnemyJumpSet {
  bool valid;
  int count;
  int ids[kFoundCap];  // 1-based
};

// Brings the atari lists up to date after a stone at (x,y) and its captures;
// jump, when given and valid, holds the enemy chains around the stone's chain
// on the board as it stands (no capture since they were read).
void SetupDansu(GoEngine& e, int x, int y, const EnemyJumpSet* jump = nullptr);
// Puts the chain a (in atari) into the list of every enemy chain next to it or to its liberty.
void spread_dansu(GoEngine& e, int a);
// Puts chain a into the list of each enemy chain on the neighbours of (x,y).
void spread_dansu_face(GoEngine& e, int x, int y, int a);
// Puts the enemy chains in atari on the diagonals of (x,y) and two steps away in line into d's list.
void add_near_dansu(GoEngine& e, int x, int y, int d);
// Takes chain a out of the lists of the enemy chains next to it or one empty
// point away; jump, when given and valid, holds those chains read already.
void drop_dansu(GoEngine& e, int a, const EnemyJumpSet* jump = nullptr);
// Appends a to owner's list unless it is there or the list is full.
void add_dansu(GoEngine& e, int owner, int a);
// Removes a from owner's list (the last entry takes its place).
void remove_dansu(GoEngine& e, int owner, int a);
// Journals chain d's atari list as it stands, the first time the newest trial
// stone changes it (nothing while no trial stone stands on the board).
void keep_atari_list(GoEngine& e, int d);

}  // namespace tavik
