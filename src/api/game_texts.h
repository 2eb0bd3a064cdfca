// The status texts of the game object. The Korean texts are code page 949 bytes.
#pragma once

namespace tavik {

inline constexpr char kTextCreated[] = "Tavik AI Created";
inline constexpr char kTextNotCalled[] = "TavikInitGame Not Called";
inline constexpr char kTextNotInitialized[] = "Not Initialized";
inline constexpr char kTextBadHandicap[] = "Invalid handicap (%d)";
inline constexpr char kTextBadKomi[] = "Invalid komi (%d)";
inline constexpr char kTextBadLevel[] = "Invalid level (%d)";
inline constexpr char kTextInitOk[] = "InitGame Ok(handicap=%d,komi=%d,level=%d)";
inline constexpr char kTextRange[] = "Range overflow(x=%d, y=%d)";
inline constexpr char kTextOccupied[] = "Already Exist Stone(x=%d, y=%d)";
inline constexpr char kTextSuicide[] = "Commit suiside(x=%d, y=%d)";
inline constexpr char kTextKo[] = "Pae (x=%d, y=%d)";
inline constexpr char kTextHistoryFull[] = "Move record full (x=%d, y=%d)";
inline constexpr char kTextPutOk[] = "Put Stone Ok";
inline constexpr char kTextPassOk[] = "Pass Ok";
// "Computer 생각중"
inline constexpr char kTextThinking[] = "Computer \xbb\xfd\xb0\xa2\xc1\xdf";
// "착점수가 충분치 못합니다 (%d)"
inline constexpr char kTextUndoShort[] =
    "\xc2\xf8\xc1\xa1\xbc\xf6\xb0\xa1 \xc3\xe6\xba\xd0\xc4\xa1 \xb8\xf8\xc7\xd5\xb4\xcf\xb4\xd9 (%d)";
inline constexpr char kTextUndoOk[] = "Undo Ok";
inline constexpr char kTextBadPoint[] = "invalid parameter(x=%d, y=%d)";
inline constexpr char kTextGetPanOk[] = "GetPan Ok";
inline constexpr char kTextGetOwnerOk[] = "GetOwner Ok";
inline constexpr char kTextBadPointer[] = "Invalid Parameter (x,y)";
inline constexpr char kTextPlayOk[] = "PlayComputer Ok(%d,%d)";

// Game-record texts: "사람" (the human player) and the date "%d년 %d월 %d일".
inline constexpr char kTextHumanName[] = "\xbb\xe7\xb6\xf7";
inline constexpr char kTextEngineName[] = "Tavik";
inline constexpr char kTextDate[] = "%d\xb3\xe2 %d\xbf\xf9 %d\xc0\xcf";

}  // namespace tavik
