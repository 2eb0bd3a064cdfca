// The eye test of the random opponents of the example host and the move digest.
#pragma once

// True when every neighbour of (x,y) on the board holds a stone of colour,
// pan(x, y) giving the colour on a point: the opponent does not fill its own eyes.
template <class Pan>
bool own_eye(Pan pan, int x, int y, int colour) {
  const int dx[4] = {-1, 1, 0, 0};
  const int dy[4] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + dx[i];
    const int ny = y + dy[i];
    if (nx < 1 || nx > 19 || ny < 1 || ny > 19) continue;
    if (pan(nx, ny) != colour) return false;
  }
  return true;
}
