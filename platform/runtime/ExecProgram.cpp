// posix_spawn rather than QProcess: QProcess searches PATH only, hands every
// descriptor without close-on-exec to the child, and its exit code means nothing when
// the start failed.
#include "ExecProgram.h"

#include <spawn.h>
#include <sys/stat.h>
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
  // signal blocked or ignored, whatever this process does with its signals. Gives 0 or
  // the error number of the first step that failed.
  int Prepare() {
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    constexpr short kFlags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    for (const int error : {posix_spawn_file_actions_addclosefrom_np(&actions_, 3),
                            posix_spawnattr_setsigmask(&attributes_, &none),
                            posix_spawnattr_setsigdefault(&attributes_, &all),
                            posix_spawnattr_setflags(&attributes_, kFlags)}) {
      if (error != 0) return error;
    }
    return 0;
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

// A file of that name in the working directory counts only when it is a regular file
// (or a link to one): a directory of the program's name must not hide it on PATH.
bool IsRegularFile(const std::string& path) {
  struct stat status;
  return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

ProgramRun ExecProgramSync(const std::string& program, const std::string& argumentLine) {
  std::string_view line(argumentLine);
  line = line.substr(0, std::min(kMaxArgumentLine, line.find('\0')));

  std::vector<std::string> words = SplitAtBlanks(line);
  std::vector<char*> argv;
  argv.reserve(words.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (const int error = setup.Prepare(); error != 0) return {.startError = error};
  const std::string inWorkingDirectory = "./" + program;
  pid_t child = 0;
  // glibc's posix_spawn runs exec in the child and hands exec's error back (ENOENT,
  // EACCES, ENOEXEC for a file that is no program); it never tries a shell.
  const int error = IsRegularFile(inWorkingDirectory)
                        ? posix_spawn(&child, inWorkingDirectory.c_str(), setup.Actions(),
                                      setup.Attributes(), argv.data(), environ)
                        : posix_spawnp(&child, program.c_str(), setup.Actions(), setup.Attributes(),
                                       argv.data(), environ);
  if (error != 0) return {.startError = error};
  return {.exitCode = WaitForEnd(child)};
}
