// The rule of the 10x10 4-4 corner for the key stone and one more stone,
// case by case as written (the block is the case number): the other colour's
// approach on (3,6) or (3,7), the key colour's own stone there, the stones on
// the fourth line, the 3-3 invasion, the stones on the near side and the
// far stones on the third and fourth lines. Maps: F = k x force, S =
// strength, N8 = strong neighbours. Transcribed from the written cases by
// hand, one leaf per written outcome.
#include <iterator>

#include "joseki/corner44_10x10.h"

namespace tavik {

namespace {

constexpr LeafCmp Lt = LeafCmp::Lt, Le = LeafCmp::Le, Gt = LeafCmp::Gt, Ge = LeafCmp::Ge, Eq = LeafCmp::Eq;

constexpr CornerLeaf kLeaves[] = {
    // 1. (3,6) -k. k == c, a = F(4,9), b = F(8,3): a < -0.2 or b < -0.2 gives 18.3 at (6,3)
    leaf(1).X(3, 6).own().F(4, 9, Lt, -0.2).at(18.3f, 6, 3),
    leaf(1).X(3, 6).own().F(8, 3, Lt, -0.2).at(18.3f, 6, 3).otherwise().again(),
    //    otherwise a > 0.2: 20.5 at (3,5); 0 < a <= 0.2: 20.0 at (3,8); -0.15 < a <= 0: 20.0 at (4,9);
    //    -0.2 <= a <= -0.15: 18.0 at (6,3)
    leaf(1).X(3, 6).own().F(4, 9, Gt, 0.2).at(20.5f, 3, 5).otherwise(),
    leaf(1).X(3, 6).own().F(4, 9, Gt, 0).F(4, 9, Le, 0.2).at(20.0f, 3, 8).otherwise(),
    leaf(1).X(3, 6).own().F(4, 9, Gt, -0.15).F(4, 9, Le, 0).at(20.0f, 4, 9).otherwise(),
    leaf(1).X(3, 6).own().F(4, 9, Ge, -0.2).F(4, 9, Le, -0.15).at(18.0f, 6, 3).otherwise(),
    //    k != c, d = F(9,4), all at (6,3): d < -0.4 20.0; -0.4 < d < -0.25 19.0; d == -0.25 20.0;
    //    -0.25 < d < 0.05 18.0; 0.05 < d < 0.25 19.0; d >= 0.25 20.0
    leaf(1).X(3, 6).other().F(9, 4, Lt, -0.4).at(20.0f, 6, 3),
    leaf(1).X(3, 6).other().F(9, 4, Gt, -0.4).F(9, 4, Lt, -0.25).at(19.0f, 6, 3),
    leaf(1).X(3, 6).other().F(9, 4, Eq, -0.25).at(20.0f, 6, 3),
    leaf(1).X(3, 6).other().F(9, 4, Gt, -0.25).F(9, 4, Lt, 0.05).at(18.0f, 6, 3),
    leaf(1).X(3, 6).other().F(9, 4, Gt, 0.05).F(9, 4, Lt, 0.25).at(19.0f, 6, 3),
    leaf(1).X(3, 6).other().F(9, 4, Ge, 0.25).at(20.0f, 6, 3),

    // 2. (3,6) k, d = F(9,4). k == c: d >= 0.4 19.0 at (5,3); 0.3 < d < 0.4 21.5 at (10,3) when
    //    N8(10,3) == 0; 0.22 < d < 0.3 19.5 at (10,3) when N8(10,3) == 0; 0.1 < d < 0.22 19.0 at
    //    (9,3) when N8(9,3) == 0; -0.15 < d < 0.1 17.0 at (8,3); d <= -0.15 19.0 at (5,3)
    leaf(2).K(3, 6).own().F(9, 4, Ge, 0.4).at(19.0f, 5, 3),
    leaf(2).K(3, 6).own().F(9, 4, Gt, 0.3).F(9, 4, Lt, 0.4).N8(10, 3, Eq, 0).at(21.5f, 10, 3),
    leaf(2).K(3, 6).own().F(9, 4, Gt, 0.22).F(9, 4, Lt, 0.3).N8(10, 3, Eq, 0).at(19.5f, 10, 3),
    leaf(2).K(3, 6).own().F(9, 4, Gt, 0.1).F(9, 4, Lt, 0.22).N8(9, 3, Eq, 0).at(19.0f, 9, 3),
    leaf(2).K(3, 6).own().F(9, 4, Gt, -0.15).F(9, 4, Lt, 0.1).at(17.0f, 8, 3),
    leaf(2).K(3, 6).own().F(9, 4, Le, -0.15).at(19.0f, 5, 3),
    //    k != c: d > 0.4 20.0 at (4,3); 0.3 < d < 0.4 18.5 at (9,3) when N8(9,3) == 0; 0.18 < d < 0.3
    //    20.0 at (10,3) when N8(10,3) == 0; 0 < d < 0.18 20.0 at (9,3) when N8(9,3) == 0; d < 0 19.8
    //    at (6,3); d exactly 0 nothing
    leaf(2).K(3, 6).other().F(9, 4, Gt, 0.4).at(20.0f, 4, 3),
    leaf(2).K(3, 6).other().F(9, 4, Gt, 0.3).F(9, 4, Lt, 0.4).N8(9, 3, Eq, 0).at(18.5f, 9, 3),
    leaf(2).K(3, 6).other().F(9, 4, Gt, 0.18).F(9, 4, Lt, 0.3).N8(10, 3, Eq, 0).at(20.0f, 10, 3),
    leaf(2).K(3, 6).other().F(9, 4, Gt, 0).F(9, 4, Lt, 0.18).N8(9, 3, Eq, 0).at(20.0f, 9, 3),
    leaf(2).K(3, 6).other().F(9, 4, Lt, 0).at(19.8f, 6, 3),

    // 3. (3,7) -k: 18.0 at (3,5) when k == c; 18.0 at (6,3) when k != c
    leaf(3).X(3, 7).own().at(18.0f, 3, 5),
    leaf(3).X(3, 7).other().at(18.0f, 6, 3),

    // 4. (3,7) k. k == c: 18.0 at (5,3). k != c, g = F(9,3): g < -0.15 18.0 at (6,3);
    //    -0.15 <= g <= 0.07 17.0 at (9,3) when N8(9,3) == 0; 0.07 < g < 0.18 18.5 at (10,3) when
    //    N8(10,3) == 0; 0.18 < g < 0.27 22.5 at (10,3) when N8(10,3) == 0; 0.27 < g < 0.33 22.5 at
    //    (6,3); 0.33 <= g <= 0.48 17.0 at (9,3) when N8(9,3) == 0; g > 0.48 18.0 at (4,3), move_reason
    leaf(4).K(3, 7).own().at(18.0f, 5, 3),
    leaf(4).K(3, 7).other().F(9, 3, Lt, -0.15).at(18.0f, 6, 3),
    leaf(4).K(3, 7).other().F(9, 3, Ge, -0.15).F(9, 3, Le, 0.07).N8(9, 3, Eq, 0).at(17.0f, 9, 3),
    leaf(4).K(3, 7).other().F(9, 3, Gt, 0.07).F(9, 3, Lt, 0.18).N8(10, 3, Eq, 0).at(18.5f, 10, 3),
    leaf(4).K(3, 7).other().F(9, 3, Gt, 0.18).F(9, 3, Lt, 0.27).N8(10, 3, Eq, 0).at(22.5f, 10, 3),
    leaf(4).K(3, 7).other().F(9, 3, Gt, 0.27).F(9, 3, Lt, 0.33).at(22.5f, 6, 3),
    leaf(4).K(3, 7).other().F(9, 3, Ge, 0.33).F(9, 3, Le, 0.48).N8(9, 3, Eq, 0).at(17.0f, 9, 3),
    leaf(4).K(3, 7).other().F(9, 3, Gt, 0.48).at(18.0f, 4, 3).reason(),

    // 5. (4,7) -k: with k == c 18.0 at (6,3) and 17.9 at (6,4); with k != c 18.0 at (6,3)
    leaf(5).X(4, 7).own().at(18.0f, 6, 3).at(17.9f, 6, 4),
    leaf(5).X(4, 7).other().at(18.0f, 6, 3),

    // 6. (4,7) k. k == c: 14.0 at (4,3). k != c, g = F(9,3): g < -0.01 18.5 at (6,3); -0.01 < g <
    //    0.02 18.5 at (9,3) when N8(9,3) == 0; 0.02 < g < 0.2 18.5 at (10,3) when N8(10,3) == 0;
    //    0.2 <= g < 0.28 22.5 at (10,3) when N8(10,3) == 0; 0.28 <= g < 0.36 21.5 at (9,3) when
    //    N8(9,3) == 0; 0.36 <= g < 0.48 17.5 at (6,3); g >= 0.48 14.0 at (3,3)
    leaf(6).K(4, 7).own().at(14.0f, 4, 3),
    leaf(6).K(4, 7).other().F(9, 3, Lt, -0.01).at(18.5f, 6, 3),
    leaf(6).K(4, 7).other().F(9, 3, Gt, -0.01).F(9, 3, Lt, 0.02).N8(9, 3, Eq, 0).at(18.5f, 9, 3),
    leaf(6).K(4, 7).other().F(9, 3, Gt, 0.02).F(9, 3, Lt, 0.2).N8(10, 3, Eq, 0).at(18.5f, 10, 3),
    leaf(6).K(4, 7).other().F(9, 3, Ge, 0.2).F(9, 3, Lt, 0.28).N8(10, 3, Eq, 0).at(22.5f, 10, 3),
    leaf(6).K(4, 7).other().F(9, 3, Ge, 0.28).F(9, 3, Lt, 0.36).N8(9, 3, Eq, 0).at(21.5f, 9, 3),
    leaf(6).K(4, 7).other().F(9, 3, Ge, 0.36).F(9, 3, Lt, 0.48).at(17.5f, 6, 3),
    leaf(6).K(4, 7).other().F(9, 3, Ge, 0.48).at(14.0f, 3, 3),

    // 7. (3,3) -k: only with k == c, h = F(3,9), h' = F(9,3): h <= h' 26.0 at (4,3); h > h' gives
    //    27.0 at (3,4) when h <= 0.25 and 27.0 at (4,3) when h > 0.25
    leaf(7).X(3, 3).own().FF(3, 9, Le, 9, 3).at(26.0f, 4, 3),
    leaf(7).X(3, 3).own().FF(3, 9, Gt, 9, 3).F(3, 9, Le, 0.25).at(27.0f, 3, 4),
    leaf(7).X(3, 3).own().FF(3, 9, Gt, 9, 3).F(3, 9, Gt, 0.25).at(27.0f, 4, 3),

    // 8. (4,3) k or (5,3) k, h = F(3,9): h < 0 18.0 at (3,7); h exactly 0 18.0 at (3,9) when
    //    N8(3,9) == 0; 0 < h < 0.15 18.5 at (3,10) when N8(3,10) == 0; 0.15 < h < 0.25 22.5 at (3,10)
    //    when N8(3,10) == 0; 0.25 <= h < 0.35 18.0 at (3,9) when N8(3,9) == 0; 0.35 <= h < 0.48 18.0
    //    at (3,6); h >= 0.48 20.0 at (4,6) when k == c and 20.0 at (3,5) when k != c
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Lt, 0).at(18.0f, 3, 7),
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Eq, 0).N8(3, 9, Eq, 0).at(18.0f, 3, 9),
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Gt, 0).F(3, 9, Lt, 0.15).N8(3, 10, Eq, 0).at(18.5f, 3, 10),
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Gt, 0.15).F(3, 9, Lt, 0.25).N8(3, 10, Eq, 0).at(22.5f, 3, 10),
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Ge, 0.25).F(3, 9, Lt, 0.35).N8(3, 9, Eq, 0).at(18.0f, 3, 9),
    leaf(8).anyK(4, 3, 5, 3).F(3, 9, Ge, 0.35).F(3, 9, Lt, 0.48).at(18.0f, 3, 6),
    leaf(8).anyK(4, 3, 5, 3).own().F(3, 9, Ge, 0.48).at(20.0f, 4, 6),
    leaf(8).anyK(4, 3, 5, 3).other().F(3, 9, Ge, 0.48).at(20.0f, 3, 5),

    // 9. (4,6) -k: 18.5 at (6,4) when k == c; 19.0 at (6,4) when k != c
    leaf(9).X(4, 6).own().at(18.5f, 6, 4),
    leaf(9).X(4, 6).other().at(19.0f, 6, 4),

    // 10. (4,6) k: only with k != c, d = F(9,4): d <= 0 14.5 at (4,3), move_reason; 0 < d < 0.1 16.5
    //     at (9,3) when N8(9,3) == 0; 0.1 <= d < 0.2 18.5 at (10,3) when N8(10,3) == 0; 0.2 <= d <
    //     0.35 22.5 at (10,3) when N8(10,3) == 0; 0.35 <= d <= 0.5 18.0 at (9,3) when N8(9,3) == 0;
    //     d > 0.5 22.0 at (4,3), move_reason
    leaf(10).K(4, 6).other().F(9, 4, Le, 0).at(14.5f, 4, 3).reason(),
    leaf(10).K(4, 6).other().F(9, 4, Gt, 0).F(9, 4, Lt, 0.1).N8(9, 3, Eq, 0).at(16.5f, 9, 3),
    leaf(10).K(4, 6).other().F(9, 4, Ge, 0.1).F(9, 4, Lt, 0.2).N8(10, 3, Eq, 0).at(18.5f, 10, 3),
    leaf(10).K(4, 6).other().F(9, 4, Ge, 0.2).F(9, 4, Lt, 0.35).N8(10, 3, Eq, 0).at(22.5f, 10, 3),
    leaf(10).K(4, 6).other().F(9, 4, Ge, 0.35).F(9, 4, Le, 0.5).N8(9, 3, Eq, 0).at(18.0f, 9, 3),
    leaf(10).K(4, 6).other().F(9, 4, Gt, 0.5).at(22.0f, 4, 3).reason(),

    // 11. (3,10) -k or (4,10) -k, s = S(3,12): k == c, s >= -60 18.0 at (3,8), s < -60 16.8 at (3,6)
    //     when N8(3,12) == 0; k != c, s > 40 18.0 at (3,6), s <= 40 19.5 at (3,7)
    leaf(11).anyX(3, 10, 4, 10).own().Sn(3, 12, Ge, -60).at(18.0f, 3, 8),
    leaf(11).anyX(3, 10, 4, 10).own().Sn(3, 12, Lt, -60).N8(3, 12, Eq, 0).at(16.8f, 3, 6),
    leaf(11).anyX(3, 10, 4, 10).other().Sn(3, 12, Gt, 40).at(18.0f, 3, 6),
    leaf(11).anyX(3, 10, 4, 10).other().Sn(3, 12, Le, 40).at(19.5f, 3, 7),

    // 12. (3,9) -k or (4,9) -k, s = S(3,12): k == c, s >= -60 18.0 at (3,6), s < -60 16.8 at (3,6)
    //     when N8(3,12) == 0; k != c, s > 40 18.0 at (3,6), s <= 40 19.5 at (3,6)
    leaf(12).anyX(3, 9, 4, 9).own().Sn(3, 12, Ge, -60).at(18.0f, 3, 6),
    leaf(12).anyX(3, 9, 4, 9).own().Sn(3, 12, Lt, -60).N8(3, 12, Eq, 0).at(16.8f, 3, 6),
    leaf(12).anyX(3, 9, 4, 9).other().Sn(3, 12, Gt, 40).at(18.0f, 3, 6),
    leaf(12).anyX(3, 9, 4, 9).other().Sn(3, 12, Le, 40).at(19.5f, 3, 6),

    // 13. any of (3,8), (3,9), (4,8), (4,9) -k, with k == c: 17.0 at (6,3)
    leaf(13).anyX(3, 8, 3, 9, 4, 8, 4, 9).own().at(17.0f, 6, 3),

    // 14. any of (3,8), (3,9), (4,8), (4,9) k: 18.0 at (4,3) when k == c; with k != c 22.0 at (3,3)
    //     when F(10,4) > 0.635, else 18.0 at (6,3)
    leaf(14).anyK(3, 8, 3, 9, 4, 8, 4, 9).own().at(18.0f, 4, 3),
    leaf(14).anyK(3, 8, 3, 9, 4, 8, 4, 9).other().F(10, 4, Gt, 0.635).at(22.0f, 3, 3),
    leaf(14).anyK(3, 8, 3, 9, 4, 8, 4, 9).other().F(10, 4, Le, 0.635).at(18.0f, 6, 3),

    // 15. (3,10) k or (4,10) k: 18.0 at (6,3) for either turn when N8(3,10) == 1
    leaf(15).anyK(3, 10, 4, 10).N8(3, 10, Eq, 1).at(18.0f, 6, 3),
};

}  // namespace

const LeafRule kCorner10Rule2 = {2, kLeaves, static_cast<int>(std::size(kLeaves))};

}  // namespace tavik
