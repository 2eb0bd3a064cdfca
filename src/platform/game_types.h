// The string and growable-array types of the game object.
#pragma once

#include <string>
#include <vector>

namespace tavik {

// An 8-bit text; the Korean texts of the game are code page 949 bytes.
using GameString = std::string;

// A growable array of plain records.
template <class T>
using GameArray = std::vector<T>;

}  // namespace tavik
