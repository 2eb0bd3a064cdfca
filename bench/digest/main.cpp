// The move digest: plays a fixed set of whole games through the game object
// (levels 1 to 5, the engine against itself and against a seeded random
// opponent, each to two passes in a row) and prints one digest of every move
// played and every owner mark after it. A change that keeps the engine's
// choices keeps the digest; any changed move or owner mark changes it.
//
// usage: tavik_digest [-j jobs] [level ...]   (all five levels when none is given)
// With -j the games run in that many child processes at once; the digest is
// the same.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string_view>
#include <vector>

#include "api/game.h"
#include "own_eye.h"
#include "platform/local_clock.h"

namespace {

// A bound far above any game that ends.
constexpr int kTurnLimit = 1000;

// FNV-1a over the 32-bit words fed to it.
struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void add(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int b = 0; b < 4; ++b) {
      h ^= (u >> (8 * b)) & 0xffu;
      h *= 1099511628211ull;
    }
  }
};

// The seeded random opponent: its own generator, so the digest does not hang
// on a library's distributions.
struct Lcg {
  std::uint32_t s;
  int coord() {
    s = s * 1103515245u + 12345u;
    return 1 + static_cast<int>((s >> 16) % 19);
  }
};

struct GameResult {
  std::uint64_t digest;
  int turns;
  double cpu_seconds;
};

double cpu_now() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Plays one game at a level: the engine is black, and white too in self play;
// otherwise a random opponent seeded with seed plays white.
GameResult play_game(int level, bool self_play, unsigned seed) {
  const double start = cpu_now();
  auto g = std::make_unique<tavik::GoGame>();
  g->init_game_params(0, 6, level, 0);
  g->reset_game();
  Lcg rng{seed};
  Digest d;
  d.add(level);
  d.add(self_play ? 1 : 0);
  int passes = 0;
  int turn = 0;
  for (; turn < kTurnLimit && passes < 2; ++turn) {
    const int colour = turn % 2 == 0 ? 1 : -1;
    int x = 0;
    int y = 0;
    if (self_play || colour == 1) {
      if (!g->play_computer(&x, &y)) {
        std::fprintf(stderr, "engine refused at turn %d: %s\n", turn + 1, g->status_text);
        std::exit(1);
      }
      passes = x > 0 ? 0 : passes + 1;
    } else {
      bool played = false;
      for (int tries = 0; tries < 400 && !played; ++tries) {
        const int px = rng.coord();
        const int py = rng.coord();
        if (g->get_pan(px, py) != 0 || own_eye([&](int qx, int qy) { return g->get_pan(qx, qy); }, px, py, colour)) continue;
        if (g->put_stone(px, py) == 1) {
          played = true;
          x = px;
          y = py;
        }
      }
      if (!played) g->pass_move();
      passes = played ? 0 : passes + 1;
    }
    d.add(colour);
    d.add(x);
    d.add(y);
    for (int px = 1; px <= 19; ++px)
      for (int py = 1; py <= 19; ++py) d.add(g->get_owner(px, py));
  }
  return {d.h, turn, cpu_now() - start};
}

struct GameSpec {
  int level;
  bool self_play;
};

// Plays one game of the set.
GameResult play_spec(const GameSpec& s) {
  tavik::hold_local_clock(tavik::LocalTime{2031, 2, 28, 9, 15, 10});
  const GameResult r = play_game(s.level, s.self_play, 7u + static_cast<unsigned>(s.level));
  tavik::release_local_clock();
  return r;
}

// Plays the games in child processes, at most jobs at once, the higher levels
// (the longer games) first, and collects their results in the order of the set.
std::vector<GameResult> play_in_children(const std::vector<GameSpec>& specs, int jobs) {
  std::vector<GameResult> results(specs.size());
  std::vector<int> fds(specs.size(), -1);
  std::vector<pid_t> pids(specs.size(), -1);
  std::size_t next = 0;
  std::size_t done = 0;
  int running = 0;
  while (done < specs.size()) {
    while (running < jobs && next < specs.size()) {
      const std::size_t game = specs.size() - 1 - next;
      int fd[2];
      if (pipe(fd) != 0) std::exit(1);
      const pid_t pid = fork();
      if (pid < 0) std::exit(1);
      if (pid == 0) {
        close(fd[0]);
        const GameResult r = play_spec(specs[game]);
        if (write(fd[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
        _exit(0);
      }
      close(fd[1]);
      fds[game] = fd[0];
      pids[game] = pid;
      ++next;
      ++running;
    }
    int status = 0;
    const pid_t pid = wait(&status);
    for (std::size_t i = 0; i < specs.size(); ++i) {
      if (pids[i] != pid) continue;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
          read(fds[i], &results[i], sizeof results[i]) != static_cast<ssize_t>(sizeof results[i])) {
        std::fprintf(stderr, "game %zu failed\n", i + 1);
        std::exit(1);
      }
      close(fds[i]);
      pids[i] = -1;
      ++done;
      --running;
    }
  }
  return results;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> levels;
  int jobs = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "-j" && i + 1 < argc) {
      jobs = std::atoi(argv[++i]);
      continue;
    }
    levels.push_back(std::atoi(argv[i]));
  }
  if (levels.empty()) levels = {1, 2, 3, 4, 5};
  std::vector<GameSpec> specs;
  for (const int level : levels)
    for (const bool self_play : {false, true}) specs.push_back({level, self_play});

  std::vector<GameResult> results;
  if (jobs > 1) {
    results = play_in_children(specs, jobs);
  } else {
    for (const GameSpec& s : specs) results.push_back(play_spec(s));
  }
  Digest all;
  double total_cpu = 0.0;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const GameResult& r = results[i];
    std::printf("level %d %-6s turns %3d  cpu %7.2f s  digest %016" PRIx64 "\n", specs[i].level,
                specs[i].self_play ? "self" : "random", r.turns, r.cpu_seconds, r.digest);
    all.add(static_cast<int>(r.digest));
    all.add(static_cast<int>(r.digest >> 32));
    total_cpu += r.cpu_seconds;
  }
  rusage usage{};
  getrusage(jobs > 1 ? RUSAGE_CHILDREN : RUSAGE_SELF, &usage);
  std::printf("digest %016" PRIx64 "  cpu %.2f s  peak rss %.1f MiB\n", all.h, total_cpu,
              static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
