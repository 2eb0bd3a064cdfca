// The one engine context: every engine routine takes it first and keeps all of
// its state in it. It is trivially copyable, so a game reset is one clear and a
// test can copy it and compare the copy with the original.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "board/capacity.h"
#include "groups/mal_record.h"
#include "tactics/face_memo.h"
#include "tactics/search_types.h"
#include "territory/force_record.h"
#include "territory/mal_carry_record.h"

namespace tavik {

// Per-point tables are [21][21] indexed [x][y] (cell 21x+y) with an empty border;
// move maps are [20][20] (cell 20x+y). Lists are a count and 1-based entries.
using IntMap = int[21][21];
using FloatMap = float[21][21];
using MoveMap = int[20][20];

// A caller's id list: count in entry 0, ids from entry 1.
using IdList = int[kFoundCap];

// The shared point list of the liberty queries.
struct FaceList {
  int count;
  int x[kPointListCap];
  int y[kPointListCap];
};

// The record of one chain (dol).
// Its links to the other chains live in the link matrix of the context (dol_link).
struct DolRecord {
  float safety;              // safety 0..1 of the chain
  float mal_safety;          // the owning group's safety, carried across the group rebuild
  int stone_x[kStoneCap];    // stones in joining order, 1-based, count in dol_stones
  int stone_y[kStoneCap];
  // Per liberty of the chain, the liberties gained by extending there,
  // sorted by gain descending (1-based, count increase_face_count).
  int increase_face_count;
  int increase_face_x[kFaceGainCap];
  int increase_face_y[kFaceGainCap];
  int increase_face_gain[kFaceGainCap];
  int extra_face;
  int searched;  // 1 once the tactical search has read the chain
  int kill_count;  // killing moves, 1-based
  int kill_x[kDolMoveCap];
  int kill_y[kDolMoveCap];
  int save_count;  // saving moves, 1-based
  int save_x[kDolMoveCap];
  int save_y[kDolMoveCap];
  int kill_backup;  // backup of the kill list
  int kill_backup_x[kDolMoveCap];
  int kill_backup_y[kDolMoveCap];
  int save_backup;  // backup of the save list
  int save_backup_x[kDolMoveCap];
  int save_backup_y[kDolMoveCap];
  int cut_mark;      // 1 when the cut analysis marked the chain
  int status_cache;  // status code capped at 2, set once per think

  // capture search

  // link shapes and the link matrix row

  // chain safety, cut and relink passes, link matrix build

  // chain worth, region safety and the status pass

  // chase reading and cutting-point values

  // life grades and the defence and attack reads

  // urgent groups, life and kill map, escape maps

  // endangered groups, urgent rules and candidate passes

  // combiner factors and checks

  // candidate look-ahead and capture-threat pre-pass

  // groups and the think
  float balance_safety;  // the chain's second worth figure as the last full move safety evaluation took it
};

// The save record of one trial-move slot.
struct SlotRecord {
  int recount_ids[kRecountCap + 1];      // chains recounted by the trial stone, then a 0
  int recount_faces[kRecountCap + 1];    // their liberties before the recount
  int recount_weights[kRecountCap + 1];  // their relevance weights before the recount
};

// The chains a trial stone's slot saved beside its point, with their
// figures as they stood: every trial stone writes them and its take-back
// reads them, all from one index into one record.
struct SlotSave {
  int ids[4];       // the chains beside the point, each once; a -1 closes a list of fewer than four
  int stones[4];    // their stone counts
  int faces[4];     // their liberty counts
  float value[4];   // their dol_value
  float value2[4];  // their dol_value2
};
static_assert(sizeof(SlotSave) == 80);

// One journal record of the trial stones: a chain's atari list as it stood
// before a trial stone changed it.
struct AtariLogEntry {
  std::int16_t dol;
  std::int16_t list[kDansuCap + 1];
};
static_assert(kDolCap <= 32767 && kDansuCap <= 32767);

struct GoEngine {
  // --- influence and worth figures ---
  FloatMap force_map;
  FloatMap force_map_neg;
  float dol_target_weight[kDolCap];
  FloatMap oriented_force;
  FloatMap black_force_sum;
  FloatMap white_force_sum;
  FloatMap trial_count_black;
  FloatMap trial_count_white;
  FloatMap trial_strength;
  FloatMap trial_strength_opp;
  float dol_value[kDolCap];
  float dol_value2[kDolCap];
  FloatMap jip_sum;
  FloatMap jip_sum_opp;
  FloatMap trial_move_value;
  FloatMap trial_move_value_opp;
  float late_weights[2];
  float final_shape_weight[31];
  float shape_word;
  float recheck_factor[31];
  float lookahead_factor[31];
  FloatMap eye_value_black;
  FloatMap eye_value_white;
  float result_certainty;

  // --- board, chains and groups ---
  int move_number;
  IntMap move_pan;
  int dol_face[kDolCap];
  int mal_stones[kMalCap];
  IntMap mal_pan;
  int malnumber;
  int color_of_mal[kMalCap];
  int dol_stones[kDolCap];
  IntMap dol_pan;
  int dolnumber;
  int color_of_dol[kDolCap];
  IntMap mal_mark_map;
  int cur_side;
  IntMap pan;

  // --- words of the think ---
  int pass_flag;
  int search_mode;
  int endangered_mal;
  int move_comment;
  int move_comment_group;
  int level;
  IntMap oriented_strength;
  IntMap strength_map;
  int real_malnumber;
  int real_dolnumber;
  int mal_pair[2];
  IntMap rec_plane;
  int think_initialised;
  IntMap blend_weight_map;
  IntMap reason_map1;
  IntMap reason_map2;
  IntMap eye_weight_map;
  int eye_points1[100];  // count, 49 x, 49 y
  int dol_danger[kDolCap];
  int mal_dol_count[kMalCap];
  int mal_dol[kDolCap];
  int dol_read_mal[kDolCap];
  int move_x[kMoveCap];
  int move_y[kMoveCap];

  // --- save slots ---
  int slot_weights[kSlotCount][22];  // entries 1..21
  int captured_last[4];
  int dol_status[kDolCap];
  int kill_move_count;
  int kill_move_x[kSearchMoveCap];
  int kill_move_y[kSearchMoveCap];
  // Per save slot: the chains beside its stone's point with their figures
  // as the save found them (at a 16-byte place, so each slot's record
  // spans two cache lines).
  SlotSave slot_save[kSlotCount];
  int save_move_count;
  int save_move_x[kSearchMoveCap];
  int save_move_y[kSearchMoveCap];
  IntMap point_mark;
  int root_extra_moves;
  int combine_mode;
  int compress_limit;
  int sacrifice_flag;
  int root_capture_seen;
  int groups_ready;
  int reference_value;
  int urgent_move_flag;
  int recheck_index;
  int face_point_pass;
  int status_reading;
  int move_reason;
  int found_count;
  int slot_captured[kSlotCount][5];  // entries 1..4
  int slot_captured_count[kSlotCount];
  int recount_list[kRecountCap + 1];
  int recount_count;
  int dol_weight[kDolCap];
  int dol_urgency[kDolCap];

  // --- strong-stone planes ---
  IntMap strong4_black;
  IntMap strong8_black;
  IntMap strong4_white;
  IntMap strong8_white;
  IntMap strong4_both;
  IntMap strong8_both;
  IntMap near4_map;
  IntMap near8_map;
  IntMap oriented_near4;
  IntMap oriented_near8;
  IntMap eye_pan;

  // --- ko record, counts and owner marks ---
  int pe_dol[kMoveCap];
  int black_house;
  int white_house;
  int house_margin;
  int dol_dead[kDolCap];
  int captured_black;
  int captured_white;
  IntMap owner_pan;
  IntMap exempt_map;
  int shape_count;
  int joined_dols[4];
  int linked_dol_count;
  int linked_dol_list[kFoundCap];
  int merge_atari_flag;
  int dol_dansu[kDolCap][kDansuCap + 1];
  // 1 for every chain id whose atari list may hold an entry: set when the
  // list takes one, cleared by the board stamp for an empty list that no
  // standing journal record can give entries back (rounded up to whole
  // blocks of 64 ids).
  std::uint8_t dansu_listed[(kDolCap + 63) / 64 * 64];

  // --- reading scratch ---
  int hogu_liberty_count;
  int hogu_liberty_x[101];  // entries 1..100
  int hogu_liberty_y[101];
  SearchCandidateTable search_cand;
  int depth_move_x[kSlotCount][21];
  int depth_move_y[kSlotCount][21];
  int dol_tx_class[kDolCap];
  // Search targets: the classes the last target pass left unread
  // (kTxClassUnread) are read when first asked, on the board of the pass:
  // its trial depth, and its stamp once a read of the node has taken it.
  int tx_class_depth;
  bool tx_stamp_taken;
  // A search leaf's two-liberty read leaves its stamp in tx_stamp (untaken)
  // for the next node's pass: handed while no pass ran since, with the count
  // of search moves and the trial depth it was taken at.
  bool tx_stamp_handed;
  std::int8_t tx_handed_depth;
  std::int32_t tx_handed_nodes;
  BoardStamp tx_stamp;
  int ko_point_count;
  int ko_point_x[32];
  int ko_point_y[32];
  IntMap final_map1;
  IntMap final_map2;
  IntMap capture_value_map;
  IntMap final_map3;
  int target_touched;
  int offered_count;
  int offered_x[kPointListCap];
  int offered_y[kPointListCap];
  int candidate_count;
  FaceList point_list;
  int point_word1;
  int point_word2;
  int respread_count;
  int respread_x[kRespreadCap];
  int respread_y[kRespreadCap];
  int pattern_count;
  int face_threshold;
  int found_list[kFoundCap];
  int deep;
  int search_result;
  int chosen_x;
  int chosen_y;
  int search_best_x;
  int search_best_y;
  int search_path_x[kSlotCount];
  int search_path_y[kSlotCount];
  int hogu_face[kDolCap];
  int hogu_face_prev[kDolCap];
  // The key (hogu_face_board_key) of the board the last full count of
  // hogu_face was taken on.
  std::uint64_t hogu_face_key;

  // --- record pools ---
  MoveForceRecord move_rec_pool[kMoveCap];
  SlotRecord slot_pool[kSlotCount];
  MalRecord mal_pool[kMalCap];
  DolRecord dol_pool[kDolCap];

  // --- board core ---
  // The marks of the liberty walks (board/liberty.cpp): a cell is met in a
  // walk once its mark reaches the walk's round. The cells that are not
  // playing points keep the largest mark, which every walk takes as met.
  std::uint32_t liberty_mark[21 * 21];
  std::uint32_t liberty_round;  // the round of the newest walk; 0 before the first
  // Per save slot: 1 while the slot holds a trial stone that was placed
  // (set when the slot state is saved, cleared by the take-back); a refused
  // trial stone leaves 0, so its take-back changes nothing.
  int slot_played[kSlotCount];
  // Per save slot: 0 when the stone joined no two chains into one, so that
  // its take-back has no absorbed chain to give stones back to (1 from the
  // slot save until the stone's capture step finds out).
  std::uint8_t slot_merged[kSlotCount];
  // The atari-list journal of the trial stones: the first time a trial stone
  // changes a chain's atari list, the list as it stood goes into the journal;
  // taking the stone back puts its records back, newest first.
  int trial_depth;                  // trial stones on the board, not yet taken back
  int atari_log_count;              // records 0..count-1 in use
  int atari_epoch_mark;             // first record of the newest trial stone
  int slot_atari_mark[kSlotCount];  // atari_log_count when the slot was saved
  int slot_outer_mark[kSlotCount];  // atari_epoch_mark of the stone below the slot's
  int atari_logged_at[kDolCap];     // the chain's newest journal record
  AtariLogEntry atari_log[kAtariLogCap];

  // --- tactical reading ---
  int back_attack_trial;  // 1 while the snapback test reads its hand-placed stone

  // capture search: weights, targets and the move evaluator

  // capture search: the loop, its candidates and entry points
  int search_node_count;  // trial moves the capture searches have played (a running count)
  std::uint32_t search_serial;  // capture searches begun (a running count): tells whether any search ran between two reads
  // The escape points that the danger pass of the search weights found on
  // the last board it read (tactics/quick_capture.h).
  EscapeMemo escape_memo;

  // chase reading, races and cutting-point values

  // --- chain connectivity and safety ---
  // link shapes and the link matrix row

  // chain safety, cut and relink passes, link matrix build
  int dol_links_saved;  // 1 once this think has kept a copy of the chain link rows
  // The chain link matrix and the copy of it kept across a trial. A chain
  // holds a link slot from its opening until a game move captures or absorbs
  // it (a trial chain's id keeps its slot when the trial stone gives it back);
  // the rows and columns are by slot. Slot 0 stands for every chain without
  // one: its row and column stay 0, so such a chain reads as linked to nothing.
  // A chain's link with itself is kept by id.
  std::int16_t link_slot[kDolCap];           // the chain's slot, 0 for none
  std::int16_t link_slot_owner[kLinkSlotCap];  // the chain holding each slot, 0 for a free slot
  std::int16_t link_slot_free[kLinkSlotCap];  // slots given up, to be handed out again
  int link_slot_free_count;
  int link_slots_opened;                     // slots 1..opened have been handed out
  int dol_high_water;                        // the highest chain id ever opened; the records above are untouched
  float link_self[kDolCap];                  // a chain's link with itself (1.0 once its row is built)
  float link_prev_self[kDolCap];
  float link_rows[kLinkSlotCap][kLinkSlotCap];       // connection strength 0..1, [slot of i][slot of j]
  float link_prev_rows[kLinkSlotCap][kLinkSlotCap];  // copy of the links kept across a trial
  int mal_links_saved;  // 1 once this think has kept a copy of the group link rows

  // chain worth, region safety and the status pass
  int capture_value_read;  // 1 while the capture value asks the eye gain of a capture

  // --- groups, eyes and life ---
  // group record and building

  // eyes and life by eyes
  int eye_read_mode;     // 0 neutral, 1 towards the group's owner, 2 towards the opponent
  IntMap region_map;     // 100 outside the eye space, 99 a candidate cell, 101 walked
  int false_eye_count;   // false eye points recorded by the eye test, 1-based
  int false_eye_x[kEyePointCap];
  int false_eye_y[kEyePointCap];
  IdList eye_threat_dols;   // enemy chains of status 1..3 beside doubtful eye points
  int atari_point_count;    // atari points of the group read: where the enemy ataris,
  int atari_x1[kAtariPointCap];  // and the liberty left to the threatened chain
  int atari_y1[kAtariPointCap];
  int atari_x2[kAtariPointCap];
  int atari_y2[kAtariPointCap];
  IdList eye_dol_list;      // weak enemy chains inside the group read
  IdList eye_own_dol_list;  // own chains on the group's stones and nearby friendly stones
  int eye_kill_count;       // killing moves of the weak enemy chains inside, 1-based
  int eye_kill_x[kPointListCap];
  int eye_kill_y[kPointListCap];
  int region_eye_cells;     // eye cells of the region being walked
  int mal_eye_cells;        // eye cells of every region of the group
  int region_on_edge;       // 1 when a first-line cell of the region carries weight
  int region_weak_dol_value;  // weight of region cells beside a weak own chain
  int region_weak_dol_aux;    // companion word of the weak part, cleared with it
  int region_weak_dol;        // that weak own chain
  int lone_stone_flag;      // set by the control test beside a lone own stone of status 3
  int lone_stone_bonus;     // +4 per walled cell weighed while the lone stone flag was set
  int fixable_eye_flag;     // 1 when a doubtful three-wall cell of the region can be fixed
  int diag_hogu_only;       // 1: the diagonal test ignores controlled points
  int small_dol_reading;    // 1 around the eye tests of a lifted small chain
  int husu_weak_dol_flag;   // 1 while an attack read treats enemy stones of status 2 as gone
  int in_life_by_eyes;      // 1 while the life reading of a group runs
  int life_eval_pass;       // 1 while the analysis evaluates a group's life (eye class counted)
  int eye_gain_pass;        // 1 while the analysis fills the chains' status cache
  int life_read_path;       // 2 decided by the tiger's-mouth read, 1 when that read failed
  int aghr_failed;          // 1 from a failed tiger's-mouth read until the life reading returns
  int eye_cell_count;       // eye-space cells worth more than 1.0 (when asked for with -1)

  // life grades, urgency and the defence and attack reads
  int mal_life_read_code;  // the group's life code at the start of the last defence or attack read
  int sunsu_reached_3;     // 1 once a defence read re-read a tried move to code 3 or more
  int husu_reached_3;      // 1 once an attack read re-read a tried move to code 3 or less

  // --- group safety and value ---
  // safety from parts and links, move safety and corrections
  int first_safety_done;  // 1 once the analysis has computed the group safeties once
  int link_trial_flag;    // 1 while the move safety core relinks every group after a trial stone
  int link_trial_x;       // the candidate of that relink
  int link_trial_y;
  float link_trial_own;    // the mover's groups' point value at the candidate
  float link_trial_enemy;  // the opponent's groups' point value at the candidate
  int correction_stamp;    // counts the correction passes; a record stamped with it is corrected
  int stone_factor_flag;   // 1 when the candidate's stone safety factor is at least 1.05
  int safety_trial_total;  // the core's total, rescaled by its shape factors
  float safety_own_share;  // the own part of the core's total (0 below a total of 10)
  float trial_dol_safety;  // the new chain's safety on the trial board
  int safety_trial_result;  // the core value of the full evaluation, truncated
  int recheck_mark;         // recheck mark of the examined candidate (0, 1 or 2)
  float safety_conn_factor;  // own share of the examined candidate's safety value
  int recheck_rec_value;     // the rec map value of the examined candidate
  int shape_gain_busy;       // 1 while the chain shape gain runs for the move safety core
  int recheck_type_flag;     // 1 while a candidate of high type value is evaluated
  float mal_link_keep[kMalCap][kMalCap];  // the group links as they stood before a move safety evaluation

  // urgent groups, life and kill map, escape maps
  FloatMap husu_gain_black;  // gote gain of black per point; no pass writes it yet, so it reads 0
  FloatMap husu_gain_white;  // the same for white

  // --- move choice ---
  // computer move, think, analysis, combiner and selection
  int komi_points;        // the host's komi in whole points, given to white in the margin
  int analysis_side;      // cur_side as the position analysis found it
  int recheck_escape_flag;  // 1 while a candidate with a large second escape value is evaluated
  int end_share_flag[31];    // per examined candidate: 1 when its end value carries its value
  int trial_stone_status;    // 4 before a candidate's safety check; the check may lower it

  // endangered groups, urgent rules and candidate passes
  int cut_ko_flag;  // 1 when the enemy cut stone of the last cut read forms a strong ko
  int danger_mal;   // the endangered group of this think when its danger passed the threshold, else 0

  // combiner factors and checks

  // candidate look-ahead and capture-threat pre-pass
  float followup_value;  // the pair follow-up scorer's value before its base and cut terms, read back by the reader

  // --- influence, territory and frameworks ---
  float opening_bias;             // damping of the opening's force values, set by the analysis
  FloatMap force_sum_backup_black;  // the force sums as they stood before a trial re-force
  FloatMap force_sum_backup_white;
  FloatMap force_map_backup;        // force_map before a trial re-force that rewrites it
  float force_delta;                // weighted force change of the stones of the last reforce2

  // territory estimate and the influence move maps
  int se_reply_total;  // boundary total after the opponent's most damaging reply
  int se_reply_own;    // the side to move's own part of the boundary after that reply
  int se_top_value;    // the fourth (levels 3-5) or third largest se value

  // group extensions, boundary map and carry-over
  MalCarry mal_carry[kMalCap];  // staging of the carried group data, by previous group id

  // --- endgame and side move maps ---
  int max_write_flag;  // 1 while the end map's first two stages run: producers that test it write by maximum

  // --- older engine code ---
  // The key point of the older computer move and the corner sequence in
  // progress; nothing sets them in play, so they read 0 after a reset.
  int key_point_x;
  int key_point_y;
  int sequence_id;          // number of the corner sequence in progress (0: none)
  int sequence_start_move;  // move_number when that sequence began
  int sequence_mode;        // 1 would switch on the sequence rules; stays 0
  int think_words[59];      // state words of the older think, cleared by its analysis
  int think_side;           // cur_side as the older think's analysis found it
  int analysis_mode;        // 0 after the older think's analysis
  int corner_pattern_flags[4];  // per 7x7 corner window: 1 when the pattern map held 77 or more there
  int eye_region_total;     // sum of the region values of the last group whose life was read by eyes
  FloatMap husu_diff1;      // gote difference planes, cleared by the older think
  FloatMap husu_diff2;

  // --- local shape rules ---
  int cut_followup_flag;  // 1 while a cut follow-up raises the recorded values of 100 or more
  int split_relink_flag;  // 1: the next cut context estimates the relinked groups (one request)
  // The capture read of the cut stone that a rule of the window being built
  // played on the centre, kept for the other orientations of the same window
  // (shapes/cut_stone_read.h): what the read asked, what it answered and what
  // it left in the search's outputs, the found set and the face list.
  struct CutStoneReadMemo {
    static constexpr int kChains = 256;  // chain counts above this keep no entry
    static constexpr int kFound = 16;
    static constexpr int kPoints = 16;
    std::uint32_t window;  // the window of the read, 0 for none
    std::uint32_t search;  // search_serial right after the read
    int x, y, colour, dol, dolnumber, trial_depth;
    int result, best_x, best_y, nodes;
    int found_count;
    int found[kFound];
    int point_count;
    int point_x[kPoints];
    int point_y[kPoints];
    int status[kChains];  // dol_status of chains 1..dolnumber
    int weight[kChains];  // the search weights of chains 1..dolnumber
  };
  CutStoneReadMemo cut_stone_memo;
  std::uint32_t window_serial;   // shape windows begun (a running count)
  std::uint32_t current_window;  // the serial of the window whose rules run now, 0 outside a window

  // --- capture search: memo of the two-liberty read (face2_alive) ---
  Face2MemoEntry face2_memo[kFace2MemoSize];  // answers by board and chain; a pure answer, never stale
  ChainPrintKeep print_keep;                  // the print of the chains its entries key on, kept

  // --- chain links: the liberty safety memo ---
  // The board as the liberty safety of a chain last saw it and, per chain,
  // the safeties it read there (both weightings) with what the reading left
  // in the found set and the face list. An entry goes as soon as a point, or
  // a chain, within four lines of one of the chain's stones changes.
  struct FaceSafetyMemo {
    static constexpr int kStones = 24;  // chains of more stones keep no entry
    static constexpr int kFound = 8;
    static constexpr int kPoints = 10;
    IntMap pan;
    IntMap dol_pan;
    FloatMap force;
    int faces[kDolCap];
    int last;                        // the highest chain id of the board above
    int count;                       // chains with an entry, in ids[0..count-1]
    std::int16_t ids[kDolCap];
    std::uint8_t known[kDolCap];     // bit k: the safety of weighting k is held; 0: no entry
    float value[kDolCap][2];
    std::int16_t stones[kDolCap][kStones + 1];    // count, then cells 21x+y in list order
    std::uint32_t rows[kDolCap];                  // bit x: a stone of the entry stands on row x
    std::int16_t found[kDolCap][kFound + 1];      // count, then the found set
    std::int8_t points[kDolCap][2 * kPoints + 1];  // count, then x and y of the face list
  };
  FaceSafetyMemo face_memo;

  // --- capture search: long atari lists of the two-liberty read memo ---
  AtariListTable atari_list_table;  // the lists that face2_memo entries name by serial

  // --- group safety: shared eye values of linked groups ---
  // The eye value the areas of two linked groups share, by the pair and the
  // colour whose eye values are summed, kept while one move-safety evaluation
  // (or the connection map's run of them) leaves every area as it is.
  struct LinkSafetyMemo {
    static constexpr int kGroups = 192;  // groups of higher ids keep nothing
    static constexpr int kShared = 1024;
    struct Shared {
      int generation;  // the evaluation the entry belongs to (0: none)
      int key;         // the pair and colour
      double value;
    };
    int active;      // 1 while an evaluation keeps the values
    int generation;  // counts the evaluations
    int shared_count;
    Shared shared[kShared];
  };
  LinkSafetyMemo link_safety_memo;

  // --- group safety: link safeties through the connection map's run ---
  // The lighter evaluations of one run of the shared eye values start from
  // the same groups and group links. A group's link safety on a trial board
  // is kept while its link row and the links among the groups it links to
  // stand as before the stone, the point is in no area of them, and every
  // figure it reads that a trial stone can change (the groups' liberty sums,
  // whether the groups it links to are safer than 0.03, its one chain's
  // status) is the one of reference.
  struct RunLinkSafety {
    static constexpr int kGroups = 192;  // groups of higher ids keep nothing
    int generation;                      // the run of link_safety_memo it belongs to (0: none)
    int malnumber, move_number, side;    // the position of the run
    float value[kGroups];
    std::int16_t face_sum[kGroups];  // the group's liberty sum of reference
    signed char status[kGroups];     // the status of its one chain (-1: several chains) when value was kept
    unsigned char flags[kGroups];    // 1: reference set, 2: safer than 0.03 at reference, 4: value kept
    unsigned char linked[kGroups][5];  // with the value: how many groups its row links, then their ids
  };
  RunLinkSafety run_link_safety;

  // --- group safety: chain safeties of one trial board ---
  // The chain safeties that the move safety core works out from the liberty
  // safeties of a candidate's trial board, kept while the pair values call the
  // core again on that board: between those calls only group links change,
  // and chain safety reads chain links, liberties and stones alone.
  struct TrialSafetyMemo {
    int active;  // 1 while the pair values of one evaluation run
    int known;   // 1 once safety holds this trial board's chain safeties
    int chains;  // the chain ids it holds: 1..chains
    int x, y;    // the candidate whose trial board it holds
    float safety[kDolCap];
  };
  TrialSafetyMemo trial_safety_memo;

  // --- influence: the visible stones of the last several-stone measure ---
  KeptVisibleStones kept_visible;
  // the shadowed spreads of its first re-spread stones; a record write forgets them
  KeptShadowedSpreads kept_spreads;
  // the shadowed spreads of its first stones before the shadow of its last
  KeptPrefixSpread kept_prefix[kKeptPrefixSpreads];

  // --- rec maps: the link lists of the milder fill, kept for the full fill ---
  // After the trial stone of each point, the milder rec fill lists the links
  // of the point's chain set; the full fill that follows on the same board
  // plays the same stones and finds the same lists. They are kept here with
  // the board they were found on, and with what the listing left in the
  // found set and the face list (territory/rec_maps.cpp).
  struct RecLinkStore {
    static constexpr int kPoints = 256;  // points past these, chains and links keep nothing
    static constexpr int kChains = 1280;
    static constexpr int kLinks = 768;
    static constexpr int kIds = 512;    // boards of more chain ids keep nothing
    static constexpr int kLeft = 8;     // entries kept of a list left behind
    struct Point {
      std::int16_t first;     // its set chains: chain[first..first+n-1],
      std::int16_t n;
      std::int16_t links;     // and their links in turn from link_id / link[links]
      std::int16_t found_n;   // the found set left: its count and entries,
      std::int16_t found[kLeft];
      std::int16_t points_n;  // and the face list left
      std::int8_t px[kLeft];
      std::int8_t py[kLeft];
      std::uint8_t changed;   // bit 0: the listing changed the found set; bit 1: the face list
    };
    struct Chain {
      std::int16_t id;
      std::int8_t status;  // the chain's status as the listing read it
      std::uint8_t count;  // its links
    };
    int recording;  // 1 from the start of a milder fill until a full fill has read it
    // The board the lists were found on.
    int move_number, cur_side, dolnumber, trial_depth, ko;
    std::int8_t pan[21][21];
    std::int16_t dol_pan[21][21];
    std::int8_t strong[6][21][21];  // strong4 / strong8: black, white, both
    float force[21][21];
    std::int8_t status[kIds];
    std::int8_t hogu[kIds];
    float safety[kIds];
    std::int16_t at[20][20];  // the point's entry + 1, 0 for none
    int points, chains, links;
    Point point[kPoints];
    Chain chain[kChains];
    std::int16_t link_id[kLinks];
    float link[kLinks];
  };
  RecLinkStore rec_links;

  // Record access: the pointer tables of the pools.
  DolRecord* dol_ptr(int d) { return &dol_pool[d]; }
  const DolRecord* dol_ptr(int d) const { return &dol_pool[d]; }
  MalRecord* mal_ptr(int m) { return &mal_pool[m]; }
  const MalRecord* mal_ptr(int m) const { return &mal_pool[m]; }
  MoveForceRecord* move_rec_ptr(int n) { return &move_rec_pool[n]; }
  const MoveForceRecord* move_rec_ptr(int n) const { return &move_rec_pool[n]; }
  SlotRecord* slot_ptr(int k) { return &slot_pool[k]; }
  const SlotRecord* slot_ptr(int k) const { return &slot_pool[k]; }
};

static_assert(std::is_trivially_copyable_v<GoEngine>);
static_assert(offsetof(GoEngine, slot_save) % 16 == 0);

// A link as the matrix (kept false) or its kept copy (kept true) holds it.
template <bool kept>
inline float read_dol_link(const GoEngine& e, int i, int j) {
  const float* self = kept ? e.link_prev_self : e.link_self;
  const auto& rows = kept ? e.link_prev_rows : e.link_rows;
  return i == j ? self[i] : rows[e.link_slot[i]][e.link_slot[j]];
}
// Sets a link of the matrix or of its kept copy (a chain without a slot keeps none).
template <bool kept>
inline void write_dol_link(GoEngine& e, int i, int j, float v) {
  if (i == j) {
    (kept ? e.link_prev_self : e.link_self)[i] = v;
    return;
  }
  const int a = e.link_slot[i], b = e.link_slot[j];
  if (a != 0 && b != 0) (kept ? e.link_prev_rows : e.link_rows)[a][b] = v;
}

// The connection strength 0..1 of chain i to chain j (1.0 for itself once its row is built).
inline float dol_link_at(const GoEngine& e, int i, int j) { return read_dol_link<false>(e, i, j); }
// Sets the connection strength of chain i to chain j.
inline void set_dol_link_at(GoEngine& e, int i, int j, float v) { write_dol_link<false>(e, i, j, v); }
// The link of chain i to chain j as the copy kept across a trial holds it.
inline float dol_link_prev_at(const GoEngine& e, int i, int j) { return read_dol_link<true>(e, i, j); }
// Sets the kept copy of the link of chain i to chain j.
inline void set_dol_link_prev_at(GoEngine& e, int i, int j, float v) { write_dol_link<true>(e, i, j, v); }

// One link of the matrix as an assignable value: reads as dol_link, assigning sets it.
struct DolLinkRef {
  GoEngine* e;
  int i, j;
  operator float() const { return dol_link_at(*e, i, j); }
  DolLinkRef& operator=(float v) {
    set_dol_link_at(*e, i, j, v);
    return *this;
  }
  DolLinkRef& operator=(const DolLinkRef& other) { return *this = static_cast<float>(other); }
};
// Chain d's row of the link matrix, indexed by chain id.
struct DolLinkRow {
  GoEngine* e;
  int d;
  DolLinkRef operator[](int j) const { return DolLinkRef{e, d, j}; }
};
inline DolLinkRow dol_link_row_of(GoEngine& e, int d) { return DolLinkRow{&e, d}; }

// Gives chain d a link slot if it has none, with a row and column of zeros;
// false when every slot is taken.
bool open_link_slot(GoEngine& e, int d);
// Whether a chain that opens now finds a link slot: the next chain id holds
// one, or a free slot is left for it.
inline bool link_slot_left(const GoEngine& e) {
  const int d = e.dolnumber + 1;
  return (d >= 0 && d < kDolCap && e.link_slot[d] != 0) || e.link_slot_free_count > 0 ||
         e.link_slots_opened < kLinkSlotCap - 1;
}
// Frees chain d's link slot once no position can bring the chain back.
void close_link_slot(GoEngine& e, int d);

// Zeroes the whole context and every record of its pools.
void clear_engine(GoEngine& e);

}  // namespace tavik
