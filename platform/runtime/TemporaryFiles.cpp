// A save killed between making its temporary file and renaming it leaves the file, and
// the next save removes it. A nameless file (O_TMPFILE) would still need a name of its
// own just before the rename, as a file cannot be linked over another, and a file
// system that refuses it would need this way all the same.
#include "TemporaryFiles.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

std::string TemporaryName(const std::string& target, pid_t process, int attempt) {
  return target + "." + std::to_string(process) + "-" + std::to_string(attempt);
}

// The process that made the temporary file `entry` for a file named `base` (both
// without their directory); 0 for any other name.
pid_t MakerOf(std::string_view entry, std::string_view base) {
  if (entry.size() <= base.size() || entry.substr(0, base.size()) != base ||
      entry[base.size()] != '.')
    return 0;
  const char* const end = entry.data() + entry.size();
  pid_t process = 0;
  const auto [dash, processError] = std::from_chars(entry.data() + base.size() + 1, end, process);
  if (processError != std::errc() || dash == end || *dash != '-') return 0;
  int attempt = 0;
  const auto [rest, attemptError] = std::from_chars(dash + 1, end, attempt);
  return attemptError == std::errc() && rest == end && process > 0 ? process : 0;
}

}  // namespace

int CreateTemporary(const std::string& target, std::string& temporary) noexcept {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = TemporaryName(target, getpid(), attempt);
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

void RemoveStaleTemporaries(const std::string& target) noexcept {
  namespace fs = std::filesystem;
  const fs::path path = target;
  const fs::path directory = path.has_parent_path() ? path.parent_path() : ".";
  const std::string base = path.filename();
  std::error_code error;
  for (fs::directory_iterator entry(directory, error), end; !error && entry != end;
       entry.increment(error)) {
    const pid_t maker = MakerOf(entry->path().filename().native(), base);
    if (maker > 0 && kill(maker, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
  }
}
