// The engine's eleven functions, looked up by name in a loaded engine library.
// A host needs only this and include/tavik.h; it links nothing of the engine.
#pragma once

#include <dlfcn.h>

#include <cstdio>

#include "tavik.h"

// The eleven functions of one loaded library.
struct TavikFunctions {
  decltype(&TavikInitGame) init_game;
  decltype(&TavikPutStone) put_stone;
  decltype(&TavikPlayComputer) play_computer;
  decltype(&TavikPass) pass;
  decltype(&TavikUndo) undo;
  decltype(&TavikGetTotalPoints) total_points;
  decltype(&TavikGetPan) get_pan;
  decltype(&TavikGetOwner) get_owner;
  decltype(&TavikIsThinking) is_thinking;
  decltype(&TavikRelease) release;
  decltype(&TavikGetErrString) err_string;
};

// Looks up one function of the library; names it on stderr when it is missing.
template <class F>
bool resolve_tavik_function(void* lib, const char* name, F& f) {
  f = reinterpret_cast<F>(dlsym(lib, name));
  if (f == nullptr) std::fprintf(stderr, "missing function %s\n", name);
  return f != nullptr;
}

// Looks up all eleven functions; false when one of them is missing.
inline bool load_tavik_functions(void* lib, TavikFunctions& t) {
  return resolve_tavik_function(lib, "TavikInitGame", t.init_game) &&
         resolve_tavik_function(lib, "TavikPutStone", t.put_stone) &&
         resolve_tavik_function(lib, "TavikPlayComputer", t.play_computer) &&
         resolve_tavik_function(lib, "TavikPass", t.pass) && resolve_tavik_function(lib, "TavikUndo", t.undo) &&
         resolve_tavik_function(lib, "TavikGetTotalPoints", t.total_points) &&
         resolve_tavik_function(lib, "TavikGetPan", t.get_pan) &&
         resolve_tavik_function(lib, "TavikGetOwner", t.get_owner) &&
         resolve_tavik_function(lib, "TavikIsThinking", t.is_thinking) &&
         resolve_tavik_function(lib, "TavikRelease", t.release) &&
         resolve_tavik_function(lib, "TavikGetErrString", t.err_string);
}
