// A file's extended attributes, its ACL among them (`system.posix_acl_access`), carried
// over to the new file that is to replace it.
#pragma once

#include <string>

// Gives the open file `to` exactly the extended attributes of the file named `from`
// (not followed if it is a symbolic link): those of `from` are set, any other that `to`
// has (an ACL that a new file takes from its directory's default ACL) is removed. An
// attribute the user cannot see (`trusted.` for all but root) is left out. False when
// an attribute cannot be read, set or removed.
bool CopyExtendedAttributes(const std::string& from, int to) noexcept;
