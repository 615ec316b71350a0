// What a run of the updater costs beyond the program itself: the layer's
// synchronous start against a raw posix_spawn and waitpid, both of /bin/true.
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>

#include "ExecProgram.h"

extern char** environ;

namespace {
template <class Run>
double MicrosecondsPerRun(int runs, Run run) {
  const auto begin = std::chrono::steady_clock::now();
  for (int i = 0; i < runs; ++i) run();
  const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - begin;
  return took.count() / runs;
}
}  // namespace

int main() {
  constexpr int kRuns = 300;
  const double layer =
      MicrosecondsPerRun(kRuns, [] { ExecProgramSync("true", "--host a.example.org"); });
  const double raw = MicrosecondsPerRun(kRuns, [] {
    char program[] = "/bin/true";
    char* argv[] = {program, nullptr};
    pid_t pid;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) == 0) waitpid(pid, nullptr, 0);
  });
  std::printf("updater start, per run: layer %.0f us, raw posix_spawn %.0f us\n", layer, raw);
}
