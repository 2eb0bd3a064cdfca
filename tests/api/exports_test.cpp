// The shared library as a host sees it: its symbols, the start of a game
// with each handicap, undo, refused starts and the release.
#include <dlfcn.h>
#include <elf.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "api_surface.h"

namespace tavik::test {
namespace {

// The names of the symbols that the library defines in its dynamic symbol
// table with global or weak binding: what a host can resolve.
std::set<std::string> exported_symbols(const char* path) {
  std::ifstream in(path, std::ios::binary);
  // The whole file stays in memory because the header, section and symbol pointers below all point
  // into this buffer.
  const std::vector<char> f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::set<std::string> names;
  // A file that cannot be opened leaves the buffer empty, so the size test comes first and keeps
  // the class byte from being read out of range. The empty set returned then fails the caller's
  // comparison.
  if (f.size() < sizeof(Elf64_Ehdr) || f[EI_CLASS] != ELFCLASS64) return names;
  const auto* eh = reinterpret_cast<const Elf64_Ehdr*>(f.data());
  const auto* sh = reinterpret_cast<const Elf64_Shdr*>(f.data() + eh->e_shoff);
  for (int i = 0; i < eh->e_shnum; ++i) {
    if (sh[i].sh_type != SHT_DYNSYM) continue;
    // For a dynamic symbol section, sh_link is the index of the section holding its names, and
    // st_name is an offset into that section.
    const char* strtab = f.data() + sh[sh[i].sh_link].sh_offset;
    const auto* sym = reinterpret_cast<const Elf64_Sym*>(f.data() + sh[i].sh_offset);
    const std::size_t n = sh[i].sh_size / sizeof(Elf64_Sym);
    for (std::size_t k = 0; k < n; ++k) {
      const int bind = ELF64_ST_BIND(sym[k].st_info);
      // Undefined entries are what the library imports from others, such as libc functions, and
      // local ones cannot be resolved from outside. Counting either would add names that the
      // library does not offer.
      if (sym[k].st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
      if (sym[k].st_name != 0) names.insert(strtab + sym[k].st_name);
    }
  }
  return names;
}

// Comparing whole sets fails on a missing function and equally on an extra one that leaked out.
TEST(Exports, LibraryExportsExactlyTheElevenFunctions) {
  const std::set<std::string> want = {
      "TavikInitGame", "TavikPutStone", "TavikPlayComputer",   "TavikPass",
      "TavikUndo",     "TavikGetTotalPoints", "TavikGetPan",   "TavikGetOwner",
      "TavikIsThinking", "TavikRelease", "TavikGetErrString"};
  EXPECT_EQ(exported_symbols(library_path()), want);

  // This call also loads the library, which the lookup below depends on: RTLD_NOLOAD returns a
  // handle only for a library that is already loaded.
  ASSERT_NE(library_api(), nullptr);
  void* lib = dlopen(library_path(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  // Inner functions stay hidden, under their C++ names and under any other.
  EXPECT_EQ(dlsym(lib, "_ZN5tavik14host_init_gameEiiii"), nullptr);
  EXPECT_EQ(dlsym(lib, "_ZN5tavik12clear_engineERNS_8GoEngineE"), nullptr);
  EXPECT_EQ(dlsym(lib, "_TavikGetOwner@8"), nullptr);
  // Gives back only the reference taken by the RTLD_NOLOAD call. The handle behind library_api()
  // is still open, so its function pointers stay valid for the tests that follow.
  dlclose(lib);
}

// The library is loaded once per process and its game outlives a single test, so each test
// releases it before and after. Without that, a game left by one test would change the results of
// the next.
struct LibraryTest : ::testing::Test {
  const Api* lib = library_api();
  void SetUp() override {
    ASSERT_NE(lib, nullptr) << library_path();
    lib->release();
  }
  void TearDown() override {
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so lib can be null here.
    if (lib) lib->release();
  }
  std::string text() const { return lib->err_string(); }
};

TEST_F(LibraryTest, HandicapStonesAreBlackOnTheirPoints) {
  for (int handicap = 0; handicap <= 9; ++handicap) {
    SCOPED_TRACE("handicap " + std::to_string(handicap));
    ASSERT_EQ(lib->init_game(handicap, 0, 1, 0), 1);
    const Points stones = handicap_stones(handicap);
    // Sets make the comparison independent of the order in which the stones are listed and the
    // board is scanned.
    const std::set<std::pair<int, int>> want(stones.begin(), stones.end());
    std::set<std::pair<int, int>> black;
    for (int x = 1; x <= 19; ++x)
      for (int y = 1; y <= 19; ++y) {
        const int v = lib->get_pan(x, y);
        // A white stone would not enter the black set, so only this check notices one.
        EXPECT_GE(v, 0) << x << "," << y;
        if (v > 0) black.insert({x, y});
      }
    EXPECT_EQ(black, want) << host_board(*lib);
    // The start is one record entry whatever the handicap; the stones placed with it add none.
    EXPECT_EQ(lib->total_points(), 1);
    // With two stones or more white moves next, else black.
    ASSERT_EQ(lib->put_stone(1, 1), 1);
    EXPECT_EQ(lib->get_pan(1, 1), handicap >= 2 ? -1 : 1);
  }
}

TEST_F(LibraryTest, UndoTakesBackOneEntry) {
  ASSERT_EQ(lib->init_game(0, 0, 1, 0), 1);
  ASSERT_EQ(lib->put_stone(4, 4), 1);
  ASSERT_EQ(lib->put_stone(16, 16), 1);
  ASSERT_EQ(lib->undo(), 1);
  EXPECT_EQ(text(), "Undo Ok");
  // Start, black and white made three entries; one is gone.
  EXPECT_EQ(lib->total_points(), 2);
  EXPECT_EQ(lib->get_pan(4, 4), 1);
  EXPECT_EQ(lib->get_pan(16, 16), 0);
  // White is to move again.
  ASSERT_EQ(lib->put_stone(16, 17), 1);
  EXPECT_EQ(lib->get_pan(16, 17), -1);
}

// The last argument of init_game is 1 here, which makes one undo take back two entries.
TEST_F(LibraryTest, UndoPairTakesBackTheHumanAndTheEngineMove) {
  ASSERT_EQ(lib->init_game(0, 0, 1, 1), 1);
  ASSERT_EQ(lib->put_stone(10, 10), 1);
  int x = 0;
  int y = 0;
  ASSERT_EQ(lib->play_computer(&x, &y), 1);
  // The start entry, the human's stone and the engine's reply.
  ASSERT_EQ(lib->total_points(), 3);
  ASSERT_EQ(lib->undo(), 1);
  EXPECT_EQ(lib->total_points(), 1);
  for (int px = 1; px <= 19; ++px)
    for (int py = 1; py <= 19; ++py) ASSERT_EQ(lib->get_pan(px, py), 0) << px << "," << py;
  // From one entry a pair undo stops at the start entry.
  ASSERT_EQ(lib->put_stone(10, 10), 1);
  ASSERT_EQ(lib->undo(), 1);
  EXPECT_EQ(lib->total_points(), 1);
  EXPECT_EQ(lib->get_pan(10, 10), 0);
  ASSERT_EQ(lib->put_stone(3, 3), 1);
  EXPECT_EQ(lib->get_pan(3, 3), 1);
}

TEST_F(LibraryTest, UndoAtTheStartIsRefused) {
  ASSERT_EQ(lib->init_game(3, 0, 1, 0), 1);
  const std::string before = host_board(*lib);
  EXPECT_EQ(lib->undo(), 0);
  // The expected text is spelled as bytes, so the comparison does not depend on the encoding of
  // this source file.
  EXPECT_EQ(text(), "\xc2\xf8\xc1\xa1\xbc\xf6\xb0\xa1 \xc3\xe6\xba\xd0\xc4\xa1 "
                    "\xb8\xf8\xc7\xd5\xb4\xcf\xb4\xd9 (1)");
  EXPECT_EQ(host_board(*lib), before);
  EXPECT_EQ(lib->total_points(), 1);
}

TEST_F(LibraryTest, UndoToAPassGivesTheTurnToTheOtherSide) {
  ASSERT_EQ(lib->init_game(0, 0, 1, 0), 1);
  ASSERT_EQ(lib->put_stone(4, 4), 1);   // black
  ASSERT_EQ(lib->pass(), 1);            // white passes
  ASSERT_EQ(lib->put_stone(16, 16), 1);  // black
  ASSERT_EQ(lib->undo(), 1);
  // The start, black's stone and white's pass remain. The turn has to follow from the pass: judged
  // by the last stone on the board, black's on (4,4), white would be next.
  EXPECT_EQ(lib->total_points(), 3);
  ASSERT_EQ(lib->put_stone(3, 16), 1);
  EXPECT_EQ(lib->get_pan(3, 16), 1) << "black moves after white's pass";
}

TEST_F(LibraryTest, RefusedStartLeavesTheRunningGameUntouched) {
  ASSERT_EQ(lib->init_game(2, 5, 2, 0), 1);
  ASSERT_EQ(lib->put_stone(3, 3), 1);
  ASSERT_EQ(lib->put_stone(17, 17), 1);
  const std::string before = host_board(*lib);
  const int entries = lib->total_points();

  // Each refused value lies just outside its range: handicap 9, komi 9 and level 1 are accepted
  // elsewhere in the tests.
  EXPECT_EQ(lib->init_game(10, 0, 1, 0), 0);
  EXPECT_EQ(text(), "Invalid handicap (10)");
  EXPECT_EQ(lib->init_game(0, 10, 1, 0), 0);
  EXPECT_EQ(text(), "Invalid komi (10)");
  EXPECT_EQ(lib->init_game(0, 0, 0, 0), 0);
  EXPECT_EQ(text(), "Invalid level (0)");

  EXPECT_EQ(host_board(*lib), before);
  EXPECT_EQ(lib->total_points(), entries);
  // With two handicap stones white began, so (3,3) was white, (17,17) black, and the third stone
  // is white's.
  ASSERT_EQ(lib->put_stone(3, 17), 1);
  EXPECT_EQ(lib->get_pan(3, 17), -1) << "white is still to move";
  ASSERT_EQ(lib->undo(), 1);
  EXPECT_EQ(host_board(*lib), before);
}

// Depends on the release in SetUp: the refused start must be the first request, with no earlier
// game to fall back on.
TEST_F(LibraryTest, RefusedFirstStartLeavesAnEmptyUnstartedGame) {
  EXPECT_EQ(lib->init_game(0, 0, 6, 0), 0);
  EXPECT_EQ(text(), "Invalid level (6)");
  int x = 7;
  int y = 7;
  EXPECT_EQ(lib->put_stone(4, 4), 0);
  EXPECT_EQ(text(), "Not Initialized");
  EXPECT_EQ(lib->play_computer(&x, &y), 0);
  EXPECT_EQ(text(), "Not Initialized");
  // A refused request leaves the caller's coordinates as they were.
  EXPECT_EQ(x, 7);
  EXPECT_EQ(lib->pass(), 0);
  EXPECT_EQ(lib->undo(), 0);
  EXPECT_EQ(lib->total_points(), 0);
  EXPECT_EQ(text(), "Not Initialized");
  // The boards the getters read start cleared.
  for (int px = 1; px <= 19; ++px)
    for (int py = 1; py <= 19; ++py) {
      ASSERT_EQ(lib->get_pan(px, py), 0) << px << "," << py;
      ASSERT_EQ(lib->get_owner(px, py), 0) << px << "," << py;
    }
  ASSERT_EQ(lib->init_game(0, 0, 1, 0), 1);
  EXPECT_EQ(lib->total_points(), 1);
}

TEST_F(LibraryTest, ReleaseEndsTheGameAndANewOneStartsClean) {
  ASSERT_EQ(lib->init_game(4, 6, 3, 0), 1);
  ASSERT_EQ(lib->put_stone(10, 10), 1);
  EXPECT_EQ(lib->release(), 1);
  // This text differs from the "Not Initialized" that follows a refused first start, so a host can
  // tell a released game from one that never started.
  EXPECT_EQ(text(), "TavikInitGame Not Called");
  int x = 0;
  int y = 0;
  EXPECT_EQ(lib->put_stone(5, 5), 0);
  EXPECT_EQ(lib->play_computer(&x, &y), 0);
  EXPECT_EQ(lib->pass(), 0);
  EXPECT_EQ(lib->undo(), 0);
  EXPECT_EQ(lib->total_points(), 0);
  EXPECT_EQ(lib->get_pan(10, 10), 0);
  EXPECT_EQ(lib->get_owner(10, 10), 0);
  EXPECT_EQ(lib->is_thinking(), 0);
  EXPECT_EQ(text(), "TavikInitGame Not Called");
  // With no game left to end, a second release reports 0.
  EXPECT_EQ(lib->release(), 0);

  ASSERT_EQ(lib->init_game(0, 0, 1, 0), 1);
  EXPECT_EQ(lib->total_points(), 1);
  for (int px = 1; px <= 19; ++px)
    for (int py = 1; py <= 19; ++py) ASSERT_EQ(lib->get_pan(px, py), 0) << px << "," << py;
  // The released game had four handicap stones and white to begin; a black stone here shows that
  // the turn was reset too.
  ASSERT_EQ(lib->put_stone(10, 10), 1);
  EXPECT_EQ(lib->get_pan(10, 10), 1);
}

// The opening depends on the seconds of the local clock: up to 30 gives (4,4), from 31 on (4,3).
// This test does not hold the clock, so it accepts both and builds the expected text from the y it
// got.
TEST_F(LibraryTest, EngineOpensOnTheFourFourOrFourThreePoint) {
  ASSERT_EQ(lib->init_game(0, 0, 1, 0), 1);
  int x = 0;
  int y = 0;
  ASSERT_EQ(lib->play_computer(&x, &y), 1);
  EXPECT_EQ(x, 4);
  EXPECT_TRUE(y == 4 || y == 3) << y;
  EXPECT_EQ(text(), "PlayComputer Ok(4," + std::to_string(y) + ")");
  EXPECT_EQ(lib->get_pan(x, y), 1);
  EXPECT_EQ(lib->total_points(), 2);
  EXPECT_EQ(lib->is_thinking(), 0);
}

}  // namespace
}  // namespace tavik::test
