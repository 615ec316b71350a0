// Reading and writing go through POSIX directly: the read-write open is what tells
// whether the file may be used, and the save must keep the old file's owner. QSaveFile
// gives the new file to whoever saves (a save by root would take another user's file
// away from them), and its direct-write fallback steps in only when the directory
// refuses the temporary file, not when the temporary file cannot be given the old
// file's owner. Its commit() also ignores a failed write of its buffer (a full disk).
#include "RecordFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

bool IsWritableRegularFile(const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0;
}

// Reads until `size` bytes are in or the file ends; false on a read error.
bool ReadFully(int fd, char* to, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t got = read(fd, to + done, size - done);
    if (got == 0) return true;
    if (got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(got);
  }
  return true;
}

bool WriteFully(int fd, const char* from, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t put = write(fd, from + done, size - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// What the name finally stands for once symbolic links are followed (a relative link
// from its own directory); the file is replaced there, and the links stay.
std::string LinkTarget(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path path = name;
  for (int depth = 0; depth < 40; ++depth) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) break;
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / target;
  }
  return path.string();
}

// A new file beside the target that no one else uses. The mode goes through the umask
// as for any new file; a replacement takes the old file's mode later.
int CreateTemporary(const std::string& target, std::string& temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + "." + std::to_string(getpid()) + "-" + std::to_string(attempt);
    const int fd =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

enum class Filled { kReady, kFailed, kOwnerRefused };

// The record into the temporary file, which then takes the owner, group and mode of
// the file it replaces (`old`, none for a new file). Owner first: a change of owner
// clears the set-user-ID and set-group-ID bits.
Filled FillTemporary(int fd, const void* record, std::size_t size, const struct stat* old) {
  if (old != nullptr) {
    if (fchown(fd, old->st_uid, old->st_gid) != 0) return Filled::kOwnerRefused;
    if (fchmod(fd, old->st_mode & 07777) != 0) return Filled::kFailed;
  }
  if (!WriteFully(fd, static_cast<const char*>(record), size) || fdatasync(fd) != 0)
    return Filled::kFailed;
  return Filled::kReady;
}

// Not atomic: a failure part-way leaves a mixture. The record goes over the old bytes
// before the file is cut to its size, so a file as long as the record needs no new
// space on the disk and is never left empty.
bool WriteInPlace(const std::string& target, const void* record, std::size_t size) {
  // O_NONBLOCK: a FIFO put there meanwhile must not hang the open; it is refused below.
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status;
  const bool written = fstat(fd, &status) == 0 && IsWritableRegularFile(status) &&
                       WriteFully(fd, static_cast<const char*>(record), size) &&
                       ftruncate(fd, static_cast<off_t>(size)) == 0 && fdatasync(fd) == 0;
  close(fd);
  return written;
}

}  // namespace

bool FileExists(const std::string& name) noexcept {
  struct stat status;
  return stat(name.c_str(), &status) == 0;
}

bool ReadRecordFile(const std::string& name, void* record, std::size_t size) noexcept {
  // O_NONBLOCK: a FIFO of that name must not hang the open; it is refused below.
  const int fd = open(name.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat status;
  const bool usable = fstat(fd, &status) == 0 && IsWritableRegularFile(status);
  const bool filled = usable && ReadFully(fd, static_cast<char*>(record), size);
  close(fd);
  return filled;
}

bool WriteRecordFile(const std::string& name, const void* record, std::size_t size) noexcept {
  const std::string target = LinkTarget(name);
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !IsWritableRegularFile(old)) return false;

  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    // A directory that the user may not write can still hold a file that they may.
    return exists && (errno == EACCES || errno == EPERM) && WriteInPlace(target, record, size);
  }
  Filled filled = FillTemporary(fd, record, size, exists ? &old : nullptr);
  // Closed before it takes the name: a failed close is a failed write.
  if (close(fd) != 0 && filled == Filled::kReady) filled = Filled::kFailed;
  const bool replaced = filled == Filled::kReady && rename(temporary.c_str(), target.c_str()) == 0;
  if (!replaced) unlink(temporary.c_str());
  // Another user's file that this user may write: a replacement would become theirs.
  if (filled == Filled::kOwnerRefused) return WriteInPlace(target, record, size);
  return replaced;
}
