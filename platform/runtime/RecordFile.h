// Files that hold one record of fixed size, named relative to the working directory.
//
// A file counts as read-only when its owner has no write permission bit, also for
// root, who could write it all the same. None of these functions throws or shows
// anything; the result says whether it worked.
//
// Both follow symbolic links, but not a link in a sticky directory that everyone may
// write (such as /tmp) unless it belongs to the running user or to the directory's
// owner: such a name is a file that cannot be used, neither read nor written.
#pragma once

#include <cstddef>
#include <string>

// True when a file or a directory of that name exists, whatever its permission bits.
bool FileExists(const std::string& name) noexcept;

// Reads the record from an existing regular file that could be opened for reading and
// writing and is not read-only. The file's first min(file size, size) bytes are copied
// to the start of the record; the rest of the record keeps its content. False when the
// file cannot be opened so (the record is then untouched) or when reading fails part-way
// (the bytes read before the failure are in the record).
bool ReadRecordFile(const std::string& name, void* record, std::size_t size) noexcept;

// Replaces the file with exactly `size` bytes of the record; the file keeps its owner,
// group, permission bits and extended attributes (its ACL among them). The replace is
// atomic, through a new file beside it: when anything fails on the way (a full disk,
// the process killed) the previous file stays whole, and the next save removes a new
// file that a killed one left. Where no such new file can be made (a directory the user
// may not write) or it cannot be given the old file's owner and group (another user's
// file that this user may write) or one of its extended attributes, the file is written
// in place instead. A name that belongs to a directory or to something else than a
// regular file, or a read-only file, is not touched. A symbolic link is written through
// to its target. True when the new content is in place.
bool WriteRecordFile(const std::string& name, const void* record, std::size_t size) noexcept;
