// What the type rules ask of a window cell: its colour seen from the rule's
// colour, its chain's liberties and the board point it shows.
#pragma once

#include "board/engine.h"
#include "shapes/window.h"

namespace tavik {

// The cell view of one window for the rule's own colour.
struct TypeCells {
  GoEngine& e;
  const ShapeWindow& w;
  int colour;
  bool own(int k) const { return w.pan[k] == colour; }
  bool enemy(int k) const { return w.pan[k] == -colour; }
  bool empty(int k) const { return w.pan[k] == 0; }
  bool on(int k) const { return w.pan[k] != kOffBoard; }
  // Liberties of the chain on the cell (the cell must hold a stone).
  int libs(int k) const { return e.dol_face[w.dol[k]]; }
  // Entries in the atari list of the chain on the cell.
  int dansu(int k) const { return e.dol_dansu[w.dol[k]][0]; }
  // Territory gain of a stone on the cell's point.
  float jip(int k) const { return e.jip_sum[w.x[k]][w.y[k]]; }
};

}  // namespace tavik
