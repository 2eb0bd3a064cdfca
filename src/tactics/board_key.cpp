#include "tactics/board_key.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavik {

static_assert(kBoardKeyFirst == 21 + 1 && kBoardKeyFirst + kBoardKeyCells <= 21 * 21);
static_assert(kBoardKeyCells % 16 == 0);

namespace {

static_assert(sizeof(GoEngine::dansu_listed) % 64 == 0 && sizeof(GoEngine::dansu_listed) >= kDolCap);

// The marks of dansu_listed for the 64 ids from 64 w on, one bit an id.
inline std::uint64_t listed_marks(const GoEngine& e, int w) {
  const std::uint8_t* m = e.dansu_listed + 64 * w;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  auto unmarked = [&](int k) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m + 16 * k));
    return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero))));
  };
  return ~(unmarked(0) | unmarked(1) << 16 | unmarked(2) << 32 | unmarked(3) << 48);
#else
  std::uint64_t bits = 0;
  for (int k = 0; k < 64; ++k) bits |= static_cast<std::uint64_t>(m[k] != 0) << k;
  return bits;
#endif
}

// The chains among the ids 1..last that a standing journal record can give
// entries back to, as bits.
void standing_lists(const GoEngine& e, int last, std::uint64_t kept[]) {
  for (int w = 0; w <= last >> 6; ++w) kept[w] = 0;
  for (int p = 0; p < e.atari_log_count; ++p) {
    const AtariLogEntry& r = e.atari_log[p];
    if (r.list[0] != 0 && r.dol <= last) kept[r.dol >> 6] |= std::uint64_t{1} << (r.dol & 63);
  }
}

// atari_words over the chains marked in dansu_listed, which marks every chain
// with a list or with a standing journal record of a list with entries. With
// kTidy, the mark of a chain seen with an empty list and no such record goes:
// its list can take entries again only as new entries, which mark it, or from
// a record written later, of a list marked by then.
template <bool kTidy, typename Engine>
int listed_words(Engine& e, std::int16_t words[], int cap) {
  int n = 0;
  // Writes the words of chain c; false when they need more than cap.
  auto put = [&](int c) {
    const int count = e.dol_dansu[c][0];
    if (count == 0 || e.dol_stones[c] <= 0) return true;
    if (n + 2 + count > cap) return false;
    const DolRecord* r = e.dol_ptr(c);
    words[n++] = static_cast<std::int16_t>(r->stone_x[1] * 32 + r->stone_y[1]);
    words[n++] = static_cast<std::int16_t>(count);
    for (int i = 1; i <= count && i <= kDansuCap; ++i) {
      const int a = e.dol_dansu[c][i];
      const bool on_board = a >= 1 && a < kDolCap && e.dol_stones[a] > 0;
      words[n++] = on_board ? static_cast<std::int16_t>(e.dol_ptr(a)->stone_x[1] * 32 + e.dol_ptr(a)->stone_y[1])
                            : static_cast<std::int16_t>(0x4000 | (a & 0x3FFF));
    }
    return true;
  };
  const int last = e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1;
  if (last < 1) return 0;
  std::uint64_t kept[(kDolCap + 63) / 64];
  if constexpr (kTidy) standing_lists(e, last, kept);
  const int top = last >> 6;
  for (int w = 0; w <= top; ++w) {
    std::uint64_t bits = listed_marks(e, w);
    // Id 0 names no chain, and ids past the last one are not written.
    if (w == 0) bits &= ~std::uint64_t{1};
    if (w == top && (last & 63) != 63) bits &= (std::uint64_t{2} << (last & 63)) - 1;
    while (bits != 0) {
      const int c = 64 * w + __builtin_ctzll(bits);
      bits &= bits - 1;
      if constexpr (kTidy) {
        if (e.dol_dansu[c][0] == 0) {
          if (((kept[c >> 6] >> (c & 63)) & 1) == 0) e.dansu_listed[c] = 0;
          continue;
        }
      }
      if (!put(c)) return -1;
    }
  }
  return n;
}

}  // namespace

void stamp_board(GoEngine& e, BoardStamp& stamp) {
  // Atari lists too long even for the table leave the stamp unusable: then
  // the stones are not packed, and the key and the list room are zero.
  std::int16_t words[kAtariListWords];
  // The stamp's list room takes the first words whole, as two fixed stores:
  // the words past a short list are zero, so the room holds no stale words.
  static_assert(sizeof(stamp.atari) == sizeof(words[0]) * kFace2MemoAtari && kFace2MemoAtari <= kAtariListWords);
  std::memset(words, 0, sizeof(stamp.atari));
  // The marks are tidied when few journal records stand to be read.
  stamp.atari_n = e.atari_log_count <= 8 ? listed_words<true>(e, words, kAtariListWords)
                                         : listed_words<false>(e, words, kAtariListWords);
  stamp.atari_serial = 0;
  stamp.hash = 0;
  stamp.chains = 0;
  // Every byte of the stamp is written, so that a copy of it carries no
  // stale bytes: usable and chains_taken are false, and the padding after
  // them zero, until the end.
  static_assert(std::is_standard_layout_v<BoardStamp> && offsetof(BoardStamp, chains_taken) == offsetof(BoardStamp, usable) + 1);
  std::memset(&stamp.usable, 0, sizeof(BoardStamp) - offsetof(BoardStamp, usable));
  if (stamp.atari_n < 0) {
    std::memset(&stamp.key, 0, sizeof(stamp.key));
    std::memset(stamp.atari, 0, sizeof(stamp.atari));
    return;
  }
  std::memcpy(stamp.atari, words, sizeof(stamp.atari));
  if (stamp.atari_n > kFace2MemoAtari) stamp.atari_serial = keep_atari_lists(e, words, stamp.atari_n);
  BoardKey& key = stamp.key;
  const int* cell = &e.pan[0][0] + kBoardKeyFirst;
  bool plain = true;
#if defined(__SSE2__)
  __m128i top = _mm_setzero_si128();
#endif
  // The black and white bits of the 16 cells from c on, in their low 16 bits.
  auto run = [&](int c, std::uint64_t& black, std::uint64_t& white) {
#if defined(__SSE2__)
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + c));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + c + 4));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + c + 8));
    const __m128i f = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cell + c + 12));
    const __m128i bytes = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(d, f));
    white = static_cast<std::uint64_t>(_mm_movemask_epi8(bytes));
    black = static_cast<std::uint64_t>(_mm_movemask_epi8(_mm_cmpgt_epi8(bytes, _mm_setzero_si128())));
    // 0, 1, 2 for the three contents; the largest byte tells whether a mark stands anywhere.
    top = _mm_max_epu8(top, _mm_add_epi8(bytes, _mm_set1_epi8(1)));
#else
    white = black = 0;
    for (int k = 0; k < 16; ++k) {
      white |= static_cast<std::uint64_t>(cell[c + k] < 0) << k;
      black |= static_cast<std::uint64_t>(cell[c + k] > 0) << k;
      plain = plain && cell[c + k] >= -1 && cell[c + k] <= 1;
    }
#endif
  };
  // Each full word of the key takes four runs of 16 cells, gathered in
  // registers and stored once; the last word takes the runs that are left.
  // The words are taken in a loop, so that the code stays small.
  constexpr int kFullWords = kBoardKeyCells / 64;
  static_assert(kBoardKeyCells - 64 * kFullWords == 16 && kFullWords + 1 == kBoardKeyWords);
#pragma GCC unroll 1
  for (int w = 0; w < kFullWords; ++w) {
    std::uint64_t black_word = 0, white_word = 0;
#pragma GCC unroll 4
    for (int q = 0; q < 4; ++q) {
      std::uint64_t black, white;
      run(64 * w + 16 * q, black, white);
      black_word |= black << (16 * q);
      white_word |= white << (16 * q);
    }
    key.black[w] = black_word;
    key.white[w] = white_word;
  }
  run(64 * kFullWords, key.black[kFullWords], key.white[kFullWords]);
#if defined(__SSE2__)
  const __m128i two = _mm_set1_epi8(2);
  plain = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(top, two), two)) == 0xFFFF;
#endif
  std::uint64_t h = 0;
  for (int i = 0; i < kBoardKeyWords; ++i) {
    h = (h ^ key.black[i]) * 0xFF51AFD7ED558CCDull;
    h = (h ^ key.white[i]) * 0xC4CEB9FE1A85EC53ull;
  }
  stamp.hash = h ^ (h >> 29);
  stamp.usable = plain;
}

std::uint32_t keep_atari_lists(GoEngine& e, const std::int16_t words[], int n) {
  // The hash only picks the table entry, which is compared word by word: it
  // takes the words four at a time.
  std::uint64_t h = static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    std::uint64_t four;
    std::memcpy(&four, words + i, sizeof(four));
    h = (h ^ four) * 0xFF51AFD7ED558CCDull;
  }
  for (; i < n; ++i) h = (h ^ static_cast<std::uint16_t>(words[i])) * 0xFF51AFD7ED558CCDull;
  h ^= h >> 31;
  AtariListTable& t = e.atari_list_table;
  AtariListTable::Lists& l = t.lists[h >> (64 - kAtariListTableBits)];
  if (l.serial != 0 && l.hash == h && l.n == n && std::memcmp(l.words, words, sizeof(words[0]) * n) == 0)
    return l.serial;
  if (t.last_serial == UINT32_MAX) {
    // Every serial is given: the memo entries that name one go, and the count starts again.
    for (Face2MemoEntry& m : e.face2_memo)
      if (m.atari_n == kFace2MemoAtariKept) m.tag = 0;
    for (AtariListTable::Lists& k : t.lists) k.serial = 0;
    t.last_serial = 0;
  }
  l.hash = h;
  l.serial = ++t.last_serial;
  l.n = static_cast<std::int16_t>(n);
  std::memcpy(l.words, words, sizeof(words[0]) * n);
  return l.serial;
}

bool same_board_key(const BoardKey& key, const BoardKey& other) {
  std::uint64_t diff = 0;
  for (int i = 0; i < kBoardKeyWords; ++i) diff |= (key.black[i] ^ other.black[i]) | (key.white[i] ^ other.white[i]);
  return diff == 0;
}

bool same_stamp(const BoardStamp& a, const BoardStamp& b) {
  return a.atari_n == b.atari_n && a.atari_serial == b.atari_serial && same_board_key(a.key, b.key) &&
         (a.atari_serial != 0 || std::memcmp(a.atari, b.atari, sizeof(a.atari[0]) * a.atari_n) == 0);
}

int atari_words(const GoEngine& e, std::int16_t words[], int cap) { return listed_words<false>(e, words, cap); }

namespace {

static_assert(kDolCap <= 2048 && kStoneCap <= 512);

// The term of chain c with n >= 1 stones and status s: its id, count, status
// and first stone in one word, then its other stones in list order, mixed.
// One-stone chains differ in that word, and the mix takes distinct words to
// distinct terms.
std::uint64_t chain_term(const GoEngine& e, int c, int n, int s) {
  const DolRecord* r = e.dol_ptr(c);
  std::uint64_t a = static_cast<std::uint64_t>(c) | static_cast<std::uint64_t>(n) << 11 |
                    static_cast<std::uint64_t>(r->stone_x[1] * 32 + r->stone_y[1]) << 20 |
                    static_cast<std::uint64_t>(static_cast<std::uint32_t>(s)) << 30;
  a = (a ^ (a >> 31)) * 0xFF51AFD7ED558CCDull;
  if (n > 1) {
    // The stones after the first two at a time: the x of two stones in a
    // row, and their y, read as one word each, make one word of their two
    // cells 32x + y.
    const int m = n < kStoneCap ? n : kStoneCap - 1;
    int k = 2;
    for (; k < m; k += 2) {
      std::uint64_t xs, ys;
      std::memcpy(&xs, &r->stone_x[k], sizeof xs);
      std::memcpy(&ys, &r->stone_y[k], sizeof ys);
      a = (a ^ (xs * 32 + ys)) * 0xC4CEB9FE1A85EC53ull;
    }
    if (k == m) a = (a ^ static_cast<std::uint64_t>(r->stone_x[k] * 32 + r->stone_y[k])) * 0xC4CEB9FE1A85EC53ull;
  }
  a = (a ^ (a >> 29)) * 0xBF58476D1CE4E5B9ull;
  return a ^ (a >> 32);
}

// The print of the chain terms' sum and the chain count.
std::uint64_t finish_print(std::uint64_t sum, int dolnumber) {
  std::uint64_t h = sum + static_cast<std::uint64_t>(static_cast<std::uint32_t>(dolnumber)) * 0x9E3779B97F4A7C15ull;
  h = (h ^ (h >> 31)) * 0x94D049BB133111EBull;
  return h ^ (h >> 29);
}

int last_chain(const GoEngine& e) { return e.dolnumber < kDolCap ? e.dolnumber : kDolCap - 1; }

}  // namespace

std::uint64_t chain_print(GoEngine& e) {
  ChainPrintKeep& p = e.print_keep;
  const int last = last_chain(e);
  // The ids above the last chain hold no term; those below it that were
  // above the last one before hold none yet.
  for (int c = last + 1; c <= p.last; ++c) {
    p.sum -= p.term[c];
    p.term[c] = 0;
    p.count[c] = 0;
  }
  p.last = last;
  auto take = [&](int c) {
    const int n = e.dol_stones[c], s = e.dol_status[c];
    const std::uint64_t t = n > 0 ? chain_term(e, c, n, s) : 0;
    p.sum += t - p.term[c];
    p.term[c] = t;
    p.count[c] = n;
    p.status[c] = s;
  };
  int c = 1;
#if defined(__SSE2__)
  // Eight chains at a time: their counts and statuses against the kept ones.
  auto same4 = [&](int k) {
    const __m128i n = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_stones + k));
    const __m128i kn = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.count + k));
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(e.dol_status + k));
    const __m128i ks = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p.status + k));
    return _mm_and_si128(_mm_cmpeq_epi32(n, kn), _mm_cmpeq_epi32(s, ks));
  };
  for (; c + 7 <= last; c += 8) {
    const int same = _mm_movemask_epi8(_mm_packs_epi32(same4(c), same4(c + 4)));
    if (same == 0xFFFF) continue;
    for (int i = 0; i < 8; ++i)
      if ((same & (1 << (2 * i))) == 0) take(c + i);
  }
#endif
  for (; c <= last; ++c)
    if (e.dol_stones[c] != p.count[c] || e.dol_status[c] != p.status[c]) take(c);
  return finish_print(p.sum, e.dolnumber);
}

std::uint64_t fresh_chain_print(const GoEngine& e) {
  const int last = last_chain(e);
  std::uint64_t sum = 0;
  for (int c = 1; c <= last; ++c)
    if (e.dol_stones[c] > 0) sum += chain_term(e, c, e.dol_stones[c], e.dol_status[c]);
  return finish_print(sum, e.dolnumber);
}

bool keep_found_set(const GoEngine& e, std::int16_t found[], std::int8_t& n) {
  if (e.found_count < 0 || e.found_count > kFace2MemoList) return false;
  for (int i = 1; i <= e.found_count; ++i) {
    const int d = e.found_list[i];
    if (!(d > e.dolnumber && d < kDolCap) && !(d >= 1 && e.dol_stones[d] > 0)) return false;
    found[i - 1] = static_cast<std::int16_t>(d);
  }
  n = static_cast<std::int8_t>(e.found_count);
  return true;
}

void give_back_found_set(GoEngine& e, const std::int16_t found[], int n) {
  e.found_count = n;
  for (int i = 1; i <= n; ++i) e.found_list[i] = found[i - 1];
}

bool keep_point_list(const GoEngine& e, std::int8_t px[], std::int8_t py[], std::int8_t& n) {
  if (e.point_list.count < 0 || e.point_list.count > kFace2MemoPoints) return false;
  for (int i = 1; i <= e.point_list.count; ++i) {
    px[i - 1] = static_cast<std::int8_t>(e.point_list.x[i]);
    py[i - 1] = static_cast<std::int8_t>(e.point_list.y[i]);
  }
  n = static_cast<std::int8_t>(e.point_list.count);
  return true;
}

void give_back_point_list(GoEngine& e, const std::int8_t px[], const std::int8_t py[], int n) {
  e.point_list.count = n;
  for (int i = 1; i <= n; ++i) {
    e.point_list.x[i] = px[i - 1];
    e.point_list.y[i] = py[i - 1];
  }
}

}  // namespace tavik
