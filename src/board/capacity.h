// Table sizes of the engine context.
//
// Every table is sized for a whole game of kMaxGameMoves stones plus the
// deepest nest of trial stones (one per save slot). Appends are guarded
// against these sizes, so a full list takes no more entries.
#pragma once

namespace tavik {

// Stones one game may hold in its move history (handicap stones included).
// The game object refuses further stones with a status text.
inline constexpr int kMaxGameMoves = 1000;
// Per-move tables are indexed by move number 1..kMaxGameMoves.
inline constexpr int kMoveCap = kMaxGameMoves + 1;

// Save slots of trial play: 0..80.
inline constexpr int kSlotCount = 81;

// Chain ids: every game stone may open one, every nested trial stone one more.
// Ids are never reused within a game (except the give-back of a trial stone),
// so the id space covers the whole game plus one id per save slot.
inline constexpr int kDolCap = kMaxGameMoves + kSlotCount + 19;  // ids 0..1099

// Group ids. Groups are rebuilt at every think from the chains on the board.
// A legal board holds at most 288 chains (each needs a liberty of its own
// among at most 4 neighbours), so a rebuild opens at most kMalMaxBoard groups;
// every nested trial stone may open one more. Real and trial groups take ids
// 1..kMalLast. The ids above are scratch records of their own, one per use,
// so that no reader shares its scratch group with a reader it calls.
inline constexpr int kMalMaxBoard = 288;
inline constexpr int kMalLast = kMalMaxBoard + kSlotCount;  // 369
// The joint record of two groups built by the weak pair map.
inline constexpr int kMalScratchPair = kMalLast + 1;
// The temporary group of a new single enemy stone in the trial upkeep.
inline constexpr int kMalScratchTrial = kMalLast + 2;
// Ids from here are never groups of the board: the liberty figure of a group
// answers 4 for them.
inline constexpr int kMalInvalidFrom = kMalLast + 3;
// Spare group of the shape and side rules (a chain without a group of its own).
inline constexpr int kMalScratch = kMalInvalidFrom;
// Spare group of the candidate look-ahead.
inline constexpr int kMalScratchLookahead = kMalInvalidFrom + 1;
// Scratch group of the chain safety.
inline constexpr int kMalScratch2 = kMalInvalidFrom + 2;
// Target record of an extension reading that only wants the figure.
inline constexpr int kMalScratchExtension = kMalInvalidFrom + 3;
// The group that marks a gote trial stone with its estimated safety.
inline constexpr int kMalGoteScratch = kMalInvalidFrom + 4;
// The extension group of a stone bending around an enemy stone (upperup).
inline constexpr int kMalScratchBend = kMalInvalidFrom + 7;
inline constexpr int kMalCap = kMalInvalidFrom + 8;  // ids 0..379

// Slots of the chain link matrix: every chain of a legal board, every chain
// a trial stone opens (one per save slot) and the chain a game stone opens
// before its captures; slot 0 is the empty slot of chains without one.
inline constexpr int kLinkSlotCap = kMalMaxBoard + kSlotCount + 2;  // slots 1..370

// Points: the board has 361, so point and stone lists hold 361 entries (1-based).
inline constexpr int kPointListCap = 400;  // FaceList: entries 1..399
inline constexpr int kStoneCap = 362;      // stones of one chain or group, 1-based
inline constexpr int kFoundCap = 400;      // FoundSet: ids 1..399 (distinct chains on a board)
inline constexpr int kRecountCap = 362;    // chains recounted after one capture, 1-based

// Atari list of a chain: enemy chains in atari close to it.
inline constexpr int kDansuCap = 16;
// Atari-list journal of the trial stones: one trial stone records each chain
// at most once, and only chains on the board (at most 288) or the one it
// opens; one stone per save slot can stand on the board at once.
inline constexpr int kAtariLogPerStone = 289;
inline constexpr int kAtariLogCap = kSlotCount * kAtariLogPerStone;

// Killing and saving moves kept per chain (1-based lists).
inline constexpr int kDolMoveCap = 21;   // entries 1..20
// Killing and saving first moves of the last search (1-based lists).
inline constexpr int kSearchMoveCap = 50;  // entries 1..49

// Liberty gain list of a chain: one entry per liberty.
inline constexpr int kFaceGainCap = 200;  // entries 1..199

// Stones whose spreads interact with the stone being re-spread (1-based).
inline constexpr int kRespreadCap = 71;  // entries 1..70

// Territory estimate and the influence move maps.
// Chains whose safety one rec point evaluation estimates (1-based).
inline constexpr int kRecChainCap = 50;  // entries 1..49

// Candidate lists and value maps: the think's candidate lists hold this many
// slots (the sentinel slot 0, the candidates, one scratch slot behind them).
inline constexpr int kCandidateListSlots = 20;

// Eyes and life by eyes.
// Eye point lists (doubtful and false eye points): entries 1..49.
inline constexpr int kEyePointCap = 50;
// Atari points of a group read: entries 1..29.
inline constexpr int kAtariPointCap = 30;
// Entries of the alternate-move counts of a group read: the regions first
// (numbered 1..299, a region beyond them is not counted), then the weak enemy
// chains inside, the paired chains and the kill point. A full table takes no
// more entries; the counts read the first 30 after sorting.
inline constexpr int kEyeEntryCap = 300;  // entries 1..299
inline constexpr int kEyeRegionCap = kEyeEntryCap;

// Territory value of a small shape: the provisional groups lent to a black
// and to a white stone that has no group of its own.
inline constexpr int kMalScratchShapeBlack = kMalInvalidFrom + 5;
inline constexpr int kMalScratchShapeWhite = kMalInvalidFrom + 6;
static_assert(kMalScratchShapeWhite < kMalCap && kMalScratchBend < kMalCap);

// Life grades and the defence and attack reads.
// Candidate and result lists of the vital-point reads: every entry is a distinct
// board point, so 361 entries (1-based) hold any list; appends stop when full.
inline constexpr int kVitalListCap = kPointListCap;  // entries 1..399

}  // namespace tavik
