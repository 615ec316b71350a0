// The new files that a save writes beside the file it replaces before they take its
// name: "<name>.<process ID>-<n>", so that several copies of the program can save at
// once, and so that one whose copy was killed before the rename is known by its name.
#pragma once

#include <string>

// Creates a temporary file for `target` that no one else uses and gives its name in
// `temporary`; its mode goes through the umask as for any new file. The descriptor, or
// -1 with errno set.
int CreateTemporary(const std::string& target, std::string& temporary) noexcept;

// Removes the temporary files for `target` whose process no longer runs. One of a
// process that runs (or that got the number of the dead one since) stays.
void RemoveStaleTemporaries(const std::string& target) noexcept;
