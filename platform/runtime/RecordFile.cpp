// Reading goes through POSIX directly (the read-write open is what tells whether the
// file may be used); writing goes through QSaveFile, which writes a temporary file,
// syncs it and renames it over the old one.
#include "RecordFile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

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
  struct stat status;
  if (stat(name.c_str(), &status) == 0 && !IsWritableRegularFile(status)) return false;

  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(name)));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const auto length = static_cast<qint64>(size);
  // Qt 6.4's commit() puts the new file in place even when writing out its buffer
  // failed (a full disk) and does not look at the sync's result, so both are checked
  // here first. Without a commit the new file is thrown away and the old one stays.
  if (file.write(static_cast<const char*>(record), length) != length) return false;
  if (!file.flush() || fdatasync(file.handle()) != 0) return false;
  return file.commit();
}
