// Reading and writing go through POSIX directly: the read-write open is what tells
// whether the file may be used, and the save must keep the old file's owner. QSaveFile
// gives the new file to whoever saves (a save by root would take another user's file
// away from them), and its direct-write fallback steps in only when the directory
// refuses the temporary file, not when the temporary file cannot be given the old
// file's owner. Its commit() also ignores a failed write of its buffer (a full disk).
#include "RecordFile.h"

#include "ExtendedAttributes.h"
#include "TemporaryFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <filesystem>
#include <optional>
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

// Whether a symbolic link may be followed, by the kernel's rule for fs.protected_symlinks
// (which the save cannot rely on, as it follows links itself): in a sticky directory that
// everyone may write, only a link of the running user or of the directory's owner.
// Anyone could put a link there to a file of this user's, which the save would rewrite,
// or make where the link points to no file.
bool MayFollow(const struct stat& link, const std::filesystem::path& directory) {
  if (link.st_uid == geteuid()) return true;
  struct stat status;
  if (stat(directory.empty() ? "." : directory.c_str(), &status) != 0) return false;
  const bool shared = (status.st_mode & S_ISVTX) != 0 && (status.st_mode & S_IWOTH) != 0;
  return !shared || status.st_uid == link.st_uid;
}

// What the name finally stands for once symbolic links are followed (a relative link
// from its own directory); the file is replaced there, and the links stay. None when a
// link may not be followed. A name that becomes a link after this was not checked: the
// file is then opened and examined without following links.
std::optional<std::string> LinkTarget(const std::string& name) {
  namespace fs = std::filesystem;
  fs::path path = name;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat link;
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) break;
    if (!MayFollow(link, path.parent_path())) return std::nullopt;
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) break;
    path = path.parent_path() / target;
  }
  return path.string();
}

enum class Filled { kReady, kFailed, kNotCarried };

// The record into the temporary file, which then takes the owner, group, mode and
// extended attributes (the ACL among them) of the file it replaces (`old`, the stat of
// `target`; none for a new file). Owner first: a change of owner clears the set-user-ID
// and set-group-ID bits. The ACL after the mode: it sets the group bits to its mask, as
// the old file has them.
Filled FillTemporary(int fd, const void* record, std::size_t size, const std::string& target,
                     const struct stat* old) {
  if (old != nullptr) {
    if (fchown(fd, old->st_uid, old->st_gid) != 0) return Filled::kNotCarried;
    if (fchmod(fd, old->st_mode & 07777) != 0) return Filled::kFailed;
    if (!CopyExtendedAttributes(target, fd)) return Filled::kNotCarried;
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
  const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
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
  const std::optional<std::string> target = LinkTarget(name);
  if (!target) return false;
  // O_NONBLOCK: a FIFO of that name must not hang the open; it is refused below.
  const int fd = open(target->c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  struct stat status;
  const bool usable = fstat(fd, &status) == 0 && IsWritableRegularFile(status);
  const bool filled = usable && ReadFully(fd, static_cast<char*>(record), size);
  close(fd);
  return filled;
}

bool WriteRecordFile(const std::string& name, const void* record, std::size_t size) noexcept {
  const std::optional<std::string> resolved = LinkTarget(name);
  if (!resolved) return false;
  const std::string& target = *resolved;
  struct stat old;
  const bool exists = lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) return false;
  if (exists && !IsWritableRegularFile(old)) return false;

  RemoveStaleTemporaries(target);
  std::string temporary;
  const int fd = CreateTemporary(target, temporary);
  if (fd < 0) {
    // A directory that the user may not write can still hold a file that they may.
    return exists && (errno == EACCES || errno == EPERM) && WriteInPlace(target, record, size);
  }
  Filled filled = FillTemporary(fd, record, size, target, exists ? &old : nullptr);
  // Closed before it takes the name: a failed close is a failed write.
  if (close(fd) != 0 && filled == Filled::kReady) filled = Filled::kFailed;
  const bool replaced = filled == Filled::kReady && rename(temporary.c_str(), target.c_str()) == 0;
  if (!replaced) unlink(temporary.c_str());
  // Another user's file that this user may write (a replacement would become theirs),
  // or attributes that the new file cannot take.
  if (filled == Filled::kNotCarried) return WriteInPlace(target, record, size);
  return replaced;
}
