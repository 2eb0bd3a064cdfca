// Symbol visibility of the shared library.
//
// Everything in the library is built with hidden visibility; only the eleven
// host functions carry this mark, and the linker's version script keeps every
// other symbol local. They are plain C functions with the platform's ordinary
// calling convention.
#pragma once

#define TAVIK_EXPORT extern "C" __attribute__((visibility("default")))
