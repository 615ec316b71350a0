// posix_spawn rather than QProcess: QProcess searches PATH only, hands every
// descriptor without close-on-exec to the child, and its exit code means nothing when
// the start failed.
#include "ExecProgram.h"

#include "RecordFile.h"

#include <spawn.h>
#include <sys/wait.h>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> SplitAtBlanks(std::string_view line) {
  std::vector<std::string> words;
  constexpr std::string_view kBlanks = " \t";
  std::size_t start = line.find_first_not_of(kBlanks);
  while (start != std::string_view::npos) {
    const std::size_t end = line.find_first_of(kBlanks, start);
    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kBlanks, end);
  }
  return words;
}

// Releases the spawn attributes and file actions at the end of the call.
class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    posix_spawnattr_destroy(&attributes_);
    posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  // Only standard input, output and error reach the child, and it starts with no
  // signal blocked or ignored, whatever this process does with its signals.
  bool Prepare() {
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    constexpr short kFlags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    return posix_spawn_file_actions_addclosefrom_np(&actions_, 3) == 0 &&
           posix_spawnattr_setsigmask(&attributes_, &none) == 0 &&
           posix_spawnattr_setsigdefault(&attributes_, &all) == 0 &&
           posix_spawnattr_setflags(&attributes_, kFlags) == 0;
  }

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attributes_; }

 private:
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

int WaitForEnd(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

int ExecProgramSync(const std::string& program, const std::string& argumentLine) {
  std::string_view line(argumentLine);
  line = line.substr(0, std::min(kMaxArgumentLine, line.find('\0')));

  std::vector<std::string> words = SplitAtBlanks(line);
  std::vector<char*> argv;
  argv.reserve(words.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (!setup.Prepare()) return -1;
  const std::string inWorkingDirectory = "./" + program;
  pid_t child = 0;
  const int error = FileExists(inWorkingDirectory)
                        ? posix_spawn(&child, inWorkingDirectory.c_str(), setup.Actions(),
                                      setup.Attributes(), argv.data(), environ)
                        : posix_spawnp(&child, program.c_str(), setup.Actions(), setup.Attributes(),
                                       argv.data(), environ);
  if (error != 0) return -1;
  return WaitForEnd(child);
}
