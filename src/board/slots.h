// The owners of the trial save slots. Every reader plays its trial stones
// into the slots it owns, so that nested reads never share a slot; a slot is
// free again once its stone has been taken back.
#pragma once

namespace tavik {

// The capture/escape search: the slot is the search depth.
inline constexpr int kSlotSearchFirst = 1;
inline constexpr int kSlotSearchLast = 16;
// Search candidate rules; the second also the candidate check of the search move evaluator.
inline constexpr int kSlotCandidateRule = 19;
inline constexpr int kSlotCandidateRule2 = 22;
// Eye-point trial values of the group building.
inline constexpr int kSlotEyePoint = 21;
// Group sunsu/husu reading and move generation; candidate re-reading and stone safety.
inline constexpr int kSlotGroupRead = 23;
inline constexpr int kSlotGroupRead2 = 34;
// The search leaf.
inline constexpr int kSlotSearchLeaf = 24;
// Cutting-point values; local re-check of candidates.
inline constexpr int kSlotCutValue = 25;
// The one-stone trial of most evaluators.
inline constexpr int kSlotTrial = 26;
// The second to fifth stone of short trial sequences of the same evaluators.
inline constexpr int kSlotTrialSeqFirst = 27;
inline constexpr int kSlotTrialSeqLast = 30;
// Quick escape reading.
inline constexpr int kSlotQuickEscapeFirst = 31;
inline constexpr int kSlotQuickEscapeLast = 33;
// Chase defence.
inline constexpr int kSlotChaseDefence = 35;
// Atari status of chains, cutting-point values, shape rules.
inline constexpr int kSlotAtariStatus = 36;
// The attacking stone against an enemy chain's liberty in the older group map pass.
inline constexpr int kSlotEnemyLiberty = 37;
// A pair trial of the move choice.
inline constexpr int kSlotPairFirst = 38;
inline constexpr int kSlotPairSecond = 39;
// The move safety check of the move choice.
inline constexpr int kSlotMoveSafety = 40;
// Eye gain and atari status readers.
inline constexpr int kSlotEyeGain = 41;
// Trial point values; short-chain pre-read.
inline constexpr int kSlotPointValue = 42;
// Chase value of a candidate.
inline constexpr int kSlotChaseValue = 43;
// A group value pass; group extension point values.
inline constexpr int kSlotGroupValue = 47;
// Move-safety evaluation, group vital-point trials, influence trials.
inline constexpr int kSlotMoveSafetyEval = 48;
// The older trial reading of marked points: the own stone (48, the same number as
// the move-safety evaluation, which never runs inside it), the enemy reply, the own answer.
inline constexpr int kSlotTrialReadOwn = 48;
inline constexpr int kSlotTrialReadReply = 49;
inline constexpr int kSlotTrialReadAnswer = 50;
// The chase (ladder) reading, one slot per ply: attacker in the odd slots, answers in the even.
inline constexpr int kSlotChaseFirst = 51;
inline constexpr int kSlotChaseLast = 60;
// A corner test of the group building.
inline constexpr int kSlotCornerTest = 61;
// Two-liberty life test.
inline constexpr int kSlotTwoLibLife = 62;
// The extended chain search; the second also the chain status pass.
inline constexpr int kSlotExtendedSearch = 66;
inline constexpr int kSlotStatusPass = 67;
// Three-liberty read; the second also the one-liberty read.
inline constexpr int kSlotThreeLib = 68;
inline constexpr int kSlotOneLib = 78;
// Atari-extension and three-stone reads.
inline constexpr int kSlotAtariExtFirst = 69;
inline constexpr int kSlotAtariExtLast = 72;
// Two-liberty survival read.
inline constexpr int kSlotTwoLibSurvivalFirst = 73;
inline constexpr int kSlotTwoLibSurvivalLast = 77;

}  // namespace tavik
