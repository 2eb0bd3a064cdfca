/*
 * Copies engines byte for byte and describes the first place where two of them differ. A table of
 * regions gives each listed field its offset, size and kind, and the kind decides how much of it
 * counts: all, only the ids in use, only the filled part of a list, or nothing unless everything
 * is asked for. engine_diff walks the table in order through Differ and then compares the bytes
 * that no region covers. Id ranges and list lengths are read from the first engine.
 */
#include "support/engine_compare.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sstream>
#include <type_traits>
#include <utility>

#include "support/diagram.h"

namespace tavik::test {

namespace {

// A kind narrows a field to the part that carries the position. Entries past a count or above the
// last id may hold leftovers of a trial that was taken back, and a difference there is not
// reported.
enum class Kind {
  kPlain,    // every element
  kPerDol,   // one entry per chain id: ids 0..dolnumber
  kDansu,    // atari lists: ids 0..dolnumber, count and entries up to it
  kDolPool,  // chain records: ids 0..dolnumber, lists up to their counts
  kLinks,    // the link matrix or its kept copy: the links among ids 0..dolnumber
  kScratch,  // left out unless everything is asked
  kRealMals,  // per group: the real ids only (the scratch groups above them are left out)
  kLiveMals,  // per group: ids 0..malnumber, the groups that stand (ids above are free records)
};

// Offset and size are in bytes. The name is the text of the field in GoEngine, and it is also the
// key for the skip option, for record_size() and for the link fields in region(); when a field is
// renamed, the string literals in those places have to follow.
struct Region {
  const char* name;
  size_t offset;
  size_t size;
  bool is_float;
  size_t cols;  // elements per row of the field's last dimension (1 for a scalar)
  Kind kind;
};

// Gives the row length that index_text needs: 21 for int[21][21] and for int[5][21][21], 1 for a
// plain int.
template <class T>
constexpr size_t last_extent() {
  if constexpr (std::rank_v<T> == 0) {
    return 1;
  } else {
    return std::extent_v<T, std::rank_v<T> - 1>;
  }
}

// Builds one Region from a field, which may be a nested one such as search_cand.count. The type is
// taken through declval inside sizeof and decltype, so no engine is made, and the array dimensions
// are stripped before the float test, so float[21][21] counts as float. Cells of other types are
// printed as int.
#define REGION(path, kind)                                                                  \
  Region {                                                                                  \
    #path, offsetof(GoEngine, path), sizeof(std::declval<GoEngine&>().path),                \
        std::is_same_v<std::remove_all_extents_t<                                           \
                           std::remove_reference_t<decltype(std::declval<GoEngine&>().path)>>, \
                       float>,                                                              \
        last_extent<std::remove_reference_t<decltype(std::declval<GoEngine&>().path)>>(), kind \
  }

// The order here is the order of reporting. dolnumber stands first because it bounds the per-chain
// kinds, and the board comes right after it. A field added to GoEngine but not listed is still
// compared, by unnamed(), as raw bytes; a working field therefore needs an entry with kScratch, or
// a trial that changes it is reported as a difference.
const std::vector<Region>& regions() {
  using K = Kind;
  static const std::vector<Region> r = {
      REGION(dolnumber, K::kPlain),
      REGION(pan, K::kPlain),
      REGION(dol_pan, K::kPlain),
      REGION(force_map, K::kPlain),
      REGION(force_map_neg, K::kPlain),
      REGION(dol_target_weight, K::kScratch),
      REGION(oriented_force, K::kPlain),
      REGION(black_force_sum, K::kPlain),
      REGION(white_force_sum, K::kPlain),
      REGION(trial_count_black, K::kPlain),
      REGION(trial_count_white, K::kPlain),
      REGION(trial_strength, K::kPlain),
      REGION(trial_strength_opp, K::kPlain),
      REGION(dol_value, K::kPerDol),
      REGION(dol_value2, K::kPerDol),
      REGION(jip_sum, K::kPlain),
      REGION(jip_sum_opp, K::kPlain),
      REGION(trial_move_value, K::kPlain),
      REGION(trial_move_value_opp, K::kPlain),
      REGION(late_weights, K::kPlain),
      REGION(final_shape_weight, K::kPlain),
      REGION(shape_word, K::kPlain),
      REGION(recheck_factor, K::kPlain),
      REGION(lookahead_factor, K::kPlain),
      REGION(eye_value_black, K::kPlain),
      REGION(eye_value_white, K::kPlain),
      REGION(result_certainty, K::kPlain),
      REGION(move_number, K::kPlain),
      REGION(move_pan, K::kPlain),
      REGION(dol_face, K::kPerDol),
      REGION(mal_stones, K::kLiveMals),
      REGION(mal_pan, K::kPlain),
      REGION(malnumber, K::kPlain),
      REGION(color_of_mal, K::kLiveMals),
      REGION(dol_stones, K::kPerDol),
      REGION(color_of_dol, K::kPerDol),
      REGION(mal_mark_map, K::kPlain),
      REGION(cur_side, K::kPlain),
      REGION(pass_flag, K::kPlain),
      REGION(search_mode, K::kScratch),
      REGION(endangered_mal, K::kPlain),
      REGION(move_comment, K::kPlain),
      REGION(move_comment_group, K::kPlain),
      REGION(level, K::kPlain),
      REGION(oriented_strength, K::kPlain),
      REGION(strength_map, K::kPlain),
      REGION(real_malnumber, K::kPlain),
      REGION(real_dolnumber, K::kPlain),
      REGION(mal_pair, K::kPlain),
      REGION(rec_plane, K::kPlain),
      REGION(think_initialised, K::kPlain),
      REGION(blend_weight_map, K::kPlain),
      REGION(reason_map1, K::kPlain),
      REGION(reason_map2, K::kPlain),
      REGION(eye_weight_map, K::kPlain),
      REGION(eye_points1, K::kPlain),
      REGION(dol_danger, K::kScratch),
      REGION(mal_dol_count, K::kLiveMals),
      REGION(mal_dol, K::kPerDol),
      REGION(dol_read_mal, K::kPerDol),
      REGION(move_x, K::kPlain),
      REGION(move_y, K::kPlain),
      REGION(slot_save, K::kScratch),
      REGION(slot_weights, K::kScratch),
      REGION(captured_last, K::kPlain),
      REGION(dol_status, K::kPerDol),
      REGION(kill_move_count, K::kPlain),
      REGION(kill_move_x, K::kPlain),
      REGION(kill_move_y, K::kPlain),
      REGION(save_move_count, K::kPlain),
      REGION(save_move_x, K::kPlain),
      REGION(save_move_y, K::kPlain),
      REGION(point_mark, K::kPlain),
      REGION(root_extra_moves, K::kPlain),
      REGION(combine_mode, K::kPlain),
      REGION(compress_limit, K::kPlain),
      REGION(sacrifice_flag, K::kPlain),
      REGION(root_capture_seen, K::kPlain),
      REGION(groups_ready, K::kPlain),
      REGION(reference_value, K::kPlain),
      REGION(urgent_move_flag, K::kPlain),
      REGION(recheck_index, K::kPlain),
      REGION(face_point_pass, K::kPlain),
      REGION(status_reading, K::kPlain),
      REGION(move_reason, K::kPlain),
      REGION(found_count, K::kScratch),
      REGION(slot_captured, K::kScratch),
      REGION(slot_captured_count, K::kScratch),
      REGION(recount_list, K::kScratch),
      REGION(recount_count, K::kScratch),
      REGION(dol_weight, K::kScratch),
      REGION(dol_urgency, K::kScratch),
      REGION(strong4_black, K::kPlain),
      REGION(strong8_black, K::kPlain),
      REGION(strong4_white, K::kPlain),
      REGION(strong8_white, K::kPlain),
      REGION(strong4_both, K::kPlain),
      REGION(strong8_both, K::kPlain),
      REGION(near4_map, K::kPlain),
      REGION(near8_map, K::kPlain),
      REGION(oriented_near4, K::kPlain),
      REGION(oriented_near8, K::kPlain),
      REGION(eye_pan, K::kPlain),
      REGION(pe_dol, K::kPlain),
      REGION(black_house, K::kPlain),
      REGION(white_house, K::kPlain),
      REGION(house_margin, K::kPlain),
      REGION(dol_dead, K::kPerDol),
      REGION(captured_black, K::kPlain),
      REGION(captured_white, K::kPlain),
      REGION(owner_pan, K::kPlain),
      REGION(exempt_map, K::kPlain),
      REGION(shape_count, K::kPlain),
      REGION(joined_dols, K::kScratch),
      REGION(linked_dol_count, K::kScratch),
      REGION(linked_dol_list, K::kScratch),
      REGION(merge_atari_flag, K::kScratch),
      REGION(dol_dansu, K::kDansu),
      REGION(dansu_listed, K::kScratch),  // the chains whose atari lists may hold an entry (a superset)
      REGION(hogu_liberty_count, K::kScratch),
      REGION(hogu_liberty_x, K::kScratch),
      REGION(hogu_liberty_y, K::kScratch),
      REGION(search_cand.count, K::kScratch),
      REGION(search_cand.value, K::kScratch),
      REGION(search_cand.x, K::kScratch),
      REGION(search_cand.y, K::kScratch),
      REGION(depth_move_x, K::kScratch),
      REGION(depth_move_y, K::kScratch),
      REGION(dol_tx_class, K::kScratch),
      REGION(tx_class_depth, K::kScratch),
      REGION(tx_stamp_taken, K::kScratch),
      REGION(tx_stamp_handed, K::kScratch),
      REGION(tx_handed_depth, K::kScratch),
      REGION(tx_handed_nodes, K::kScratch),
      REGION(tx_stamp, K::kScratch),
      REGION(ko_point_count, K::kScratch),
      REGION(ko_point_x, K::kScratch),
      REGION(ko_point_y, K::kScratch),
      REGION(final_map1, K::kPlain),
      REGION(final_map2, K::kPlain),
      REGION(capture_value_map, K::kPlain),
      REGION(final_map3, K::kPlain),
      REGION(target_touched, K::kScratch),
      REGION(offered_count, K::kScratch),
      REGION(offered_x, K::kScratch),
      REGION(offered_y, K::kScratch),
      REGION(candidate_count, K::kScratch),
      REGION(point_list, K::kScratch),
      REGION(point_word1, K::kPlain),
      REGION(point_word2, K::kPlain),
      REGION(respread_count, K::kScratch),
      REGION(respread_x, K::kScratch),
      REGION(respread_y, K::kScratch),
      REGION(pattern_count, K::kScratch),
      REGION(face_threshold, K::kScratch),
      REGION(found_list, K::kScratch),
      REGION(deep, K::kScratch),
      REGION(search_result, K::kScratch),
      REGION(chosen_x, K::kPlain),
      REGION(chosen_y, K::kPlain),
      REGION(search_best_x, K::kScratch),
      REGION(search_best_y, K::kScratch),
      REGION(search_path_x, K::kScratch),
      REGION(search_path_y, K::kScratch),
      REGION(hogu_face, K::kPerDol),
      REGION(hogu_face_prev, K::kPerDol),
      REGION(hogu_face_key, K::kScratch),
      REGION(move_rec_pool, K::kPlain),
      REGION(slot_pool, K::kScratch),
      REGION(mal_pool, K::kLiveMals),
      REGION(dol_pool, K::kDolPool),
      REGION(liberty_mark, K::kScratch),  // marks of the liberty walks, by round
      REGION(liberty_round, K::kScratch),
      REGION(slot_played, K::kScratch),
      REGION(slot_merged, K::kScratch),
      REGION(trial_depth, K::kScratch),
      REGION(atari_log_count, K::kScratch),
      REGION(atari_epoch_mark, K::kScratch),
      REGION(slot_atari_mark, K::kScratch),
      REGION(slot_outer_mark, K::kScratch),
      REGION(atari_logged_at, K::kScratch),
      REGION(atari_log, K::kScratch),
      REGION(back_attack_trial, K::kPlain),
      REGION(search_node_count, K::kScratch),
      REGION(search_serial, K::kScratch),
      REGION(escape_memo, K::kScratch),  // escape points of the danger pass, by board and chain
      REGION(dol_links_saved, K::kScratch),
      REGION(link_slot, K::kScratch),
      REGION(link_slot_owner, K::kScratch),
      REGION(link_slot_free, K::kScratch),
      REGION(link_slot_free_count, K::kScratch),
      REGION(link_slots_opened, K::kScratch),
      REGION(dol_high_water, K::kScratch),
      REGION(link_self, K::kPerDol),
      REGION(link_prev_self, K::kPerDol),
      REGION(link_rows, K::kLinks),
      REGION(link_prev_rows, K::kLinks),
      REGION(mal_links_saved, K::kScratch),
      REGION(capture_value_read, K::kPlain),
      REGION(eye_read_mode, K::kPlain),
      REGION(region_map, K::kScratch),
      REGION(false_eye_count, K::kPlain),
      REGION(false_eye_x, K::kPlain),
      REGION(false_eye_y, K::kPlain),
      REGION(eye_threat_dols, K::kPlain),
      REGION(atari_point_count, K::kPlain),
      REGION(atari_x1, K::kPlain),
      REGION(atari_y1, K::kPlain),
      REGION(atari_x2, K::kPlain),
      REGION(atari_y2, K::kPlain),
      REGION(eye_dol_list, K::kScratch),
      REGION(eye_own_dol_list, K::kScratch),
      REGION(eye_kill_count, K::kPlain),
      REGION(eye_kill_x, K::kPlain),
      REGION(eye_kill_y, K::kPlain),
      REGION(region_eye_cells, K::kPlain),
      REGION(mal_eye_cells, K::kPlain),
      REGION(region_on_edge, K::kPlain),
      REGION(region_weak_dol_value, K::kPlain),
      REGION(region_weak_dol_aux, K::kPlain),
      REGION(region_weak_dol, K::kPlain),
      REGION(lone_stone_flag, K::kPlain),
      REGION(lone_stone_bonus, K::kPlain),
      REGION(fixable_eye_flag, K::kPlain),
      REGION(diag_hogu_only, K::kPlain),
      REGION(small_dol_reading, K::kPlain),
      REGION(husu_weak_dol_flag, K::kPlain),
      REGION(in_life_by_eyes, K::kPlain),
      REGION(life_eval_pass, K::kPlain),
      REGION(eye_gain_pass, K::kPlain),
      REGION(life_read_path, K::kScratch),
      REGION(aghr_failed, K::kPlain),
      REGION(eye_cell_count, K::kPlain),
      REGION(mal_life_read_code, K::kPlain),
      REGION(sunsu_reached_3, K::kPlain),
      REGION(husu_reached_3, K::kPlain),
      REGION(first_safety_done, K::kPlain),
      REGION(link_trial_flag, K::kPlain),
      REGION(link_trial_x, K::kPlain),
      REGION(link_trial_y, K::kPlain),
      REGION(link_trial_own, K::kPlain),
      REGION(link_trial_enemy, K::kPlain),
      REGION(correction_stamp, K::kPlain),
      REGION(stone_factor_flag, K::kPlain),
      REGION(safety_trial_total, K::kPlain),
      REGION(safety_own_share, K::kPlain),
      REGION(trial_dol_safety, K::kPlain),
      REGION(safety_trial_result, K::kPlain),
      REGION(recheck_mark, K::kPlain),
      REGION(safety_conn_factor, K::kPlain),
      REGION(recheck_rec_value, K::kPlain),
      REGION(shape_gain_busy, K::kPlain),
      REGION(recheck_type_flag, K::kPlain),
      REGION(mal_link_keep, K::kPlain),
      REGION(husu_gain_black, K::kPlain),
      REGION(husu_gain_white, K::kPlain),
      REGION(komi_points, K::kPlain),
      REGION(analysis_side, K::kPlain),
      REGION(recheck_escape_flag, K::kPlain),
      REGION(end_share_flag, K::kPlain),
      REGION(trial_stone_status, K::kPlain),
      REGION(cut_ko_flag, K::kPlain),
      REGION(danger_mal, K::kPlain),
      REGION(followup_value, K::kPlain),
      REGION(opening_bias, K::kPlain),
      REGION(force_sum_backup_black, K::kPlain),
      REGION(force_sum_backup_white, K::kPlain),
      REGION(force_map_backup, K::kPlain),
      REGION(force_delta, K::kScratch),
      REGION(se_reply_total, K::kPlain),
      REGION(se_reply_own, K::kPlain),
      REGION(se_top_value, K::kPlain),
      REGION(mal_carry, K::kPlain),
      // older engine code
      REGION(key_point_x, K::kPlain),
      REGION(key_point_y, K::kPlain),
      REGION(sequence_id, K::kPlain),
      REGION(sequence_start_move, K::kPlain),
      REGION(sequence_mode, K::kPlain),
      REGION(think_words, K::kPlain),
      REGION(think_side, K::kPlain),
      REGION(analysis_mode, K::kPlain),
      REGION(corner_pattern_flags, K::kPlain),
      REGION(eye_region_total, K::kScratch),  // the region total of the last group read by eyes
      REGION(husu_diff1, K::kPlain),
      REGION(husu_diff2, K::kPlain),
      REGION(face2_memo, K::kScratch),  // answers of the two-liberty read, by board and chain
      REGION(print_keep, K::kScratch),  // the chain print those answers key on, kept by chain
      // shape rules: the cut stone's read kept within one window, and the window serials
      REGION(cut_stone_memo, K::kScratch),
      REGION(window_serial, K::kScratch),
      REGION(current_window, K::kScratch),
      // chain links: the liberty safety memo (a reader's answers kept, not a position)
      REGION(face_memo, K::kScratch),
      // capture search: the long atari lists the two-liberty read memo names
      REGION(atari_list_table, K::kScratch),
      // group safety: the link safeties of one move-safety evaluation
      REGION(link_safety_memo, K::kScratch),
      // group safety: the link safeties of the connection map's run
      REGION(run_link_safety, K::kScratch),
      // influence: the stones the last several-stone measure saw, by board and point
      REGION(kept_visible, K::kScratch),
      REGION(kept_spreads, K::kScratch),
      REGION(kept_prefix, K::kScratch),
      // rec maps: the link lists of the milder fill, kept for the full fill
      REGION(rec_links, K::kScratch),
  };
  return r;
}

#undef REGION

// Reads one 4-byte cell. memcpy avoids reading raw bytes through a pointer of the wrong type.
// Floats are printed with six significant digits, so two values that differ in the last bit, such
// as 0.1f and the next float above it, can show the same text before and after.
std::string value_text(const unsigned char* p, bool is_float) {
  std::ostringstream s;
  if (is_float) {
    float f;
    std::memcpy(&f, p, sizeof f);
    s << f;
  } else {
    int i;
    std::memcpy(&i, p, sizeof i);
    s << i;
  }
  return s.str();
}

// A scalar gets no index and a one-dimensional field one. Otherwise element is split by the row
// length: 215 of 441 with 21 columns is [10][5]. With three dimensions the first number runs over
// all rows, so element 656 of int[5][21][21] is [31][5], row 10 of plane 1.
std::string index_text(size_t element, size_t cols, size_t count) {
  std::ostringstream s;
  if (count == 1) return "";
  if (cols == count) {
    s << '[' << element << ']';
  } else {
    s << '[' << element / cols << "][" << element % cols << ']';
  }
  return s.str();
}

// Compares a, the state before, with b, the state after. The checks return true when their part is
// equal; note means something only once one has returned false, and no further check should run
// after that, or it could overwrite the first finding.
struct Differ {
  const GoEngine& a;
  const GoEngine& b;
  const DiffOptions& opt;
  std::string note;

  const unsigned char* pa(size_t off) const { return reinterpret_cast<const unsigned char*>(&a) + off; }
  const unsigned char* pb(size_t off) const { return reinterpret_cast<const unsigned char*>(&b) + off; }

  // Compares elements [first, last) of 4-byte cells; notes the first difference.
  bool cells(const std::string& name, size_t off, size_t first, size_t last, bool is_float, size_t cols,
             size_t count) {
    for (size_t i = first; i < last; ++i) {
      // The bits are compared, not the values: 0.0f and -0.0f count as different, and a NaN equals
      // one with the same bits. An undo that recomputes a float instead of restoring it can thus
      // be reported for a rounding error.
      if (std::memcmp(pa(off + 4 * i), pb(off + 4 * i), 4) != 0) {
        note = name + index_text(i, cols, count) + ": " + value_text(pa(off + 4 * i), is_float) + " before, " +
               value_text(pb(off + 4 * i), is_float) + " after";
        return false;
      }
    }
    return true;
  }

  bool plain(const Region& r) { return cells(r.name, r.offset, 0, r.size / 4, r.is_float, r.cols, r.size / 4); }

  // Id 0 is included, so a dolnumber of 7 gives 8 ids. The clamp keeps a damaged dolnumber from
  // leading the loops outside the tables. Ids opened only in b are not looked at, but then
  // dolnumber itself differs and is reported first, unless it is skipped.
  size_t live_ids() const { return static_cast<size_t>(std::clamp(a.dolnumber, 0, kDolCap - 1)) + 1; }

  // Expects exactly one 4-byte cell per chain id. Passing the full cell count as the row length
  // makes index_text print the id as a single index.
  bool per_dol(const Region& r) { return cells(r.name, r.offset, 0, live_ids(), r.is_float, r.size / 4, r.size / 4); }

  // A 1-based list with its count in front: the count and entries 1..count.
  bool counted(const std::string& name, size_t count_off, size_t list_off, size_t cap, bool is_float) {
    if (!cells(name + " count", count_off, 0, 1, false, 1, 1)) return false;
    int n;
    std::memcpy(&n, pa(count_off), sizeof n);
    // last is one past the final entry. A count of 3 gives 4 and compares entries 1 to 3, a
    // negative count gives 1 and compares none, and a count beyond the list is cut to cap, which
    // counts entry 0 as well.
    const size_t last = std::clamp<size_t>(static_cast<size_t>(std::max(n, 0)) + 1, 1, cap);
    return cells(name, list_off, 1, last, is_float, cap, cap);
  }

  // Each row keeps its count in entry 0, so the same offset serves as count and as list. The
  // capacity is kDansuCap + 1 because of that entry.
  bool dansu(const Region& r) {
    const size_t row = sizeof(a.dol_dansu[0]);
    for (size_t d = 0; d < live_ids(); ++d) {
      const std::string name = "dol_dansu[" + std::to_string(d) + "]";
      if (!counted(name, r.offset + d * row, r.offset + d * row, kDansuCap + 1, false)) return false;
    }
    return true;
  }

  // Picks the fields of a record one by one instead of comparing it whole, since the tails of its
  // lists do not count. The pool is a named region, so unnamed() does not look inside it: a field
  // added to DolRecord is compared only when it gets a line here, or when everything is asked for.
  bool dol_pool(const Region& r) {
    const size_t ids = live_ids();
    for (size_t d = 0; d < ids; ++d) {
      const size_t base = r.offset + d * sizeof(DolRecord);
      const std::string rec = "dol_ptr(" + std::to_string(d) + ")->";
#define AT(f) (base + offsetof(DolRecord, f))
      if (!cells(rec + "safety", AT(safety), 0, 1, true, 1, 1)) return false;
      if (!cells(rec + "mal_safety", AT(mal_safety), 0, 1, true, 1, 1)) return false;
      // The stone count lies outside the record, in dol_stones, which stands earlier in the table
      // and so has already been found equal unless it is skipped. The limit works as in counted().
      const size_t stones = std::clamp<size_t>(static_cast<size_t>(std::max(a.dol_stones[d], 0)) + 1, 1, kStoneCap);
      if (!cells(rec + "stone_x", AT(stone_x), 1, stones, false, kStoneCap, kStoneCap)) return false;
      if (!cells(rec + "stone_y", AT(stone_y), 1, stones, false, kStoneCap, kStoneCap)) return false;
      // The liberty gain lists and the extra liberties are the capture search's working figures: every
      // search node writes them afresh, so they are left out here.
      if (!cells(rec + "searched", AT(searched), 0, 1, false, 1, 1)) return false;
      if (!counted(rec + "kill_x", AT(kill_count), AT(kill_x), kDolMoveCap, false) ||
          !counted(rec + "kill_y", AT(kill_count), AT(kill_y), kDolMoveCap, false) ||
          !counted(rec + "save_x", AT(save_count), AT(save_x), kDolMoveCap, false) ||
          !counted(rec + "save_y", AT(save_count), AT(save_y), kDolMoveCap, false) ||
          !counted(rec + "kill_backup_x", AT(kill_backup), AT(kill_backup_x), kDolMoveCap, false) ||
          !counted(rec + "kill_backup_y", AT(kill_backup), AT(kill_backup_y), kDolMoveCap, false) ||
          !counted(rec + "save_backup_x", AT(save_backup), AT(save_backup_x), kDolMoveCap, false) ||
          !counted(rec + "save_backup_y", AT(save_backup), AT(save_backup_y), kDolMoveCap, false))
        return false;
      if (!cells(rec + "cut_mark", AT(cut_mark), 0, 1, false, 1, 1)) return false;
      if (!cells(rec + "status_cache", AT(status_cache), 0, 1, false, 1, 1)) return false;
#undef AT
    }
    return true;
  }

  // The links among the ids up to dolnumber, read by id.
  bool links(const Region& r) {
    // Both link fields come here, and the name selects the reader function. The values are
    // compared through these functions rather than in the stored rows, so what counts is the link
    // a caller would get for two ids. The cost grows with the square of the ids: 100 chains take
    // 101 * 101 = 10201 reads per engine.
    const bool prev = std::string(r.name) == "link_prev_rows";
    const int ids = static_cast<int>(live_ids());
    for (int i = 0; i < ids; ++i)
      for (int j = 0; j < ids; ++j) {
        const float x = prev ? dol_link_prev_at(a, i, j) : dol_link_at(a, i, j);
        const float y = prev ? dol_link_prev_at(b, i, j) : dol_link_at(b, i, j);
        if (std::memcmp(&x, &y, sizeof x) != 0) {
          std::ostringstream s;
          s << (prev ? "dol_link_prev_at(" : "dol_link_at(") << i << ", " << j << "): " << x << " before, " << y << " after";
          note = s.str();
          return false;
        }
      }
    return true;
  }

  // A pool of records compared by record and byte.
  bool records(const Region& r, size_t record_size, const char* name) {
    // One memcmp over the whole pool settles the case of no difference; the slower walk only finds
    // the place for the note.
    if (std::memcmp(pa(r.offset), pb(r.offset), r.size) == 0) return true;
    for (size_t i = 0; i < r.size; i += 4) {
      if (std::memcmp(pa(r.offset + i), pb(r.offset + i), 4) != 0) {
        // With records of 40 bytes, a difference at byte 92 reads as record 2, byte 12. The type
        // of the field is not known here, so the 4 bytes are shown as int: a float of 1.0 appears
        // as 1065353216.
        note = std::string(name) + "[" + std::to_string(i / record_size) + "] byte " +
               std::to_string(i % record_size) + ": " + value_text(pa(r.offset + i), false) + " before, " +
               value_text(pb(r.offset + i), false) + " after (as int)";
        return false;
      }
    }
    return true;
  }

  // The record size of a record pool, 0 for any other field.
  static size_t record_size(const Region& r) {
    // Matches by name, so a record pool not listed here is compared as plain cells and reported by
    // cell index, not by record.
    const std::string name = r.name;
    if (name == "dol_pool") return sizeof(DolRecord);
    if (name == "mal_pool") return sizeof(MalRecord);
    if (name == "slot_pool") return sizeof(SlotRecord);
    if (name == "move_rec_pool") return sizeof(MoveForceRecord);
    return 0;
  }

  // A per-group field or pool over the ids below the scratch groups.
  bool real_mals(const Region& r) {
    const size_t record = record_size(r);
    const size_t cell = record != 0 ? record : r.size / kMalCap;
    // The group id is the leading index, so the first kMalInvalidFrom blocks of the field are just
    // the ids below the scratch groups. A shortened copy of the region covers them, and records()
    // or plain() needs no knowledge of groups.
    const Region part{r.name, r.offset, cell * kMalInvalidFrom, r.is_float, r.cols, r.kind};
    return record != 0 ? records(part, record, r.name) : plain(part);
  }

  // A per-group field or pool over the groups that stand.
  bool live_mals(const Region& r) {
    const size_t record = record_size(r);
    const size_t cell = record != 0 ? record : r.size / kMalCap;
    // Group 0 is included. With malnumber 5, an int field of one cell per group is cut to 6 cells,
    // 24 bytes. The clamp to kMalLast keeps a damaged malnumber inside the arrays, and a change of
    // malnumber itself is reported by its own region.
    const size_t ids = static_cast<size_t>(std::clamp(a.malnumber, 0, kMalLast)) + 1;
    const Region part{r.name, r.offset, cell * ids, r.is_float, r.cols, r.kind};
    return record != 0 ? records(part, record, r.name) : plain(part);
  }

  // The field whole: a pool record by record, anything else cell by cell.
  bool whole(const Region& r) {
    const size_t record = record_size(r);
    return record != 0 ? records(r, record, r.name) : plain(r);
  }

  bool region(const Region& r) {
    // The links of the chains count with the chain records.
    const std::string name = r.name;
    const bool chain_link = name == "link_rows" || name == "link_prev_rows" || name == "link_self" || name == "link_prev_self";
    // The skip list wins over the everything option. A skipped field also stays silent in
    // unnamed(), where its region still counts as covered. Skipping dol_pool takes the four link
    // fields with it, but a link field can be skipped alone.
    for (const std::string& s : opt.skip)
      if (s == name || (chain_link && s == "dol_pool")) return true;
    if (opt.everything) return whole(r);
    switch (r.kind) {
      case Kind::kScratch:
        return true;
      case Kind::kPerDol:
        return per_dol(r);
      case Kind::kDansu:
        return dansu(r);
      case Kind::kDolPool:
        return dol_pool(r);
      case Kind::kLinks:
        return links(r);
      case Kind::kRealMals:
        return real_mals(r);
      case Kind::kLiveMals:
        return live_mals(r);
      case Kind::kPlain:
        break;
    }
    return whole(r);
  }

  // The bytes that no named field covers (fields added later, padding).
  bool unnamed() {
    // Each region becomes a span of bytes. They are sorted because the table follows the order of
    // reporting, which need not be the order in memory.
    std::vector<std::pair<size_t, size_t>> spans;
    for (const Region& r : regions()) spans.emplace_back(r.offset, r.offset + r.size);
    std::sort(spans.begin(), spans.end());
    size_t at = 0;
    // Goes byte by byte, since neither type nor cell size is known here. The note gives the
    // distance from the end of the covered bytes, which helps to find the field.
    auto gap = [&](size_t from, size_t to) {
      for (size_t i = from; i < to; ++i) {
        if (*pa(i) != *pb(i)) {
          note = "unnamed engine byte at offset " + std::to_string(i) + " (" + std::to_string(i - from) +
                 " bytes after the last named field before it): " + std::to_string(*pa(i)) + " before, " +
                 std::to_string(*pb(i)) + " after";
          return false;
        }
      }
      return true;
    };
    // at is the end of the bytes covered so far. For spans 0-4, 4-12 and 16-20 only bytes 12 to 15
    // are compared. The max keeps at from moving back when a span lies inside an earlier one.
    for (auto [from, to] : spans) {
      if (from > at && !gap(at, from)) return false;
      at = std::max(at, to);
    }
    return gap(at, sizeof(GoEngine));
  }
};

}  // namespace

// The engine is too large to keep on the stack, so the copy lives on the heap. memcpy also carries
// the padding over, which a member-by-member copy need not do and which unnamed() compares. It is
// right only as long as GoEngine holds no pointer into itself or to memory it owns.
std::unique_ptr<GoEngine> copy_engine(const GoEngine& e) {
  auto c = std::make_unique<GoEngine>();
  std::memcpy(static_cast<void*>(c.get()), &e, sizeof(GoEngine));
  return c;
}

// An empty string means equal within the options. Passing the earlier state first matters: the
// note calls it before, and its counts bound the comparison.
std::string engine_diff(const GoEngine& before, const GoEngine& after, const DiffOptions& options) {
  Differ d{before, after, options, {}};
  for (const Region& r : regions()) {
    if (!d.region(r)) {
      if (std::string(r.name) == "pan" || std::string(r.name) == "dol_pan")
        d.note += "\nbefore:\n" + board_text(before) + "after:\n" + board_text(after);
      return d.note;
    }
  }
  // Runs whatever the options are, and last, so that named fields get the clearer note.
  if (!d.unnamed()) return d.note;
  return "";
}

}  // namespace tavik::test
