#include "ExtendedAttributes.h"

#include <sys/xattr.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace {

// What `get` (a list or get call of the xattr family, with the buffer and its size
// bound last) gives: asked for the size first, and again when it grew meanwhile.
template <typename Get>
std::optional<std::string> Fetch(Get get) {
  for (;;) {
    const ssize_t size = get(nullptr, 0);
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    const ssize_t got = get(bytes.data(), bytes.size());
    if (got >= 0) {
      bytes.resize(static_cast<std::size_t>(got));
      return bytes;
    }
    if (errno != ERANGE) return std::nullopt;
  }
}

// The names that `list` gives, each ended by a zero byte; none on a file system that
// keeps no attributes.
template <typename List>
std::optional<std::vector<std::string>> Names(List list) {
  const std::optional<std::string> bytes = Fetch(list);
  if (!bytes) {
    if (errno == ENOTSUP) return std::vector<std::string>{};
    return std::nullopt;
  }
  std::vector<std::string> names;
  for (const char* name = bytes->c_str(); name < bytes->c_str() + bytes->size();
       name += std::strlen(name) + 1) {
    names.emplace_back(name);
  }
  return names;
}

}  // namespace

bool CopyExtendedAttributes(const std::string& from, int to) noexcept {
  const char* path = from.c_str();
  const auto wanted =
      Names([&](char* buffer, std::size_t size) { return llistxattr(path, buffer, size); });
  const auto present =
      Names([&](char* buffer, std::size_t size) { return flistxattr(to, buffer, size); });
  if (!wanted || !present) return false;
  for (const std::string& name : *present) {
    const bool extra = std::find(wanted->begin(), wanted->end(), name) == wanted->end();
    if (extra && fremovexattr(to, name.c_str()) != 0) return false;
  }
  for (const std::string& name : *wanted) {
    const auto value = Fetch([&](char* buffer, std::size_t size) {
      return lgetxattr(path, name.c_str(), buffer, size);
    });
    if (!value || fsetxattr(to, name.c_str(), value->data(), value->size(), 0) != 0) return false;
  }
  return true;
}
