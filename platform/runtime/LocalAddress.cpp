#include "LocalAddress.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace {

using RouteTable = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
using AddressList = std::unique_ptr<ifaddrs, decltype(&freeifaddrs)>;

// The interface named in /proc/net/route for the usable IPv4 default route with the lowest
// metric, or "" when there is none. Unreachable and blackhole routes belong to no interface.
std::string DefaultRouteInterface() {
  RouteTable table(std::fopen("/proc/net/route", "re"), &std::fclose);
  if (!table) return {};
  std::string chosen;
  unsigned chosenMetric = 0;
  char line[512];
  while (std::fgets(line, sizeof line, table.get())) {
    char name[IF_NAMESIZE];
    static_assert(IF_NAMESIZE == 16, "the width in the format below");
    unsigned destination = 0, flags = 0, metric = 0, mask = 0;
    // The heading line does not match and is skipped with any other odd line.
    if (std::sscanf(line, "%15s %x %*x %x %*d %*d %u %x", name, &destination, &flags, &metric,
                    &mask) != 5)
      continue;
    if (destination != 0 || mask != 0 || !(flags & RTF_UP) || (flags & RTF_REJECT)) continue;
    if (chosen.empty() || metric < chosenMetric) {
      chosen = name;
      chosenMetric = metric;
    }
  }
  return chosen;
}

// getifaddrs names a labelled IPv4 address "eth0:1"; it still belongs to eth0.
bool BelongsTo(std::string_view addressLabel, std::string_view interface) {
  if (!addressLabel.starts_with(interface)) return false;
  return addressLabel.size() == interface.size() || addressLabel[interface.size()] == ':';
}

bool IsIpv4(const ifaddrs& entry) {
  return entry.ifa_addr != nullptr && entry.ifa_addr->sa_family == AF_INET;
}

std::string FormatEntry(const ifaddrs& entry) {
  const auto* address = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr);
  return FormatHostAddress(ntohl(address->sin_addr.s_addr));
}

}  // namespace

std::string FormatHostAddress(std::uint32_t address) {
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!text.empty()) text += '.';
    text += std::to_string((address >> shift) & 0xFFu);
  }
  return text;
}

bool Ipv4Available() noexcept {
  const int probe = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return false;
  close(probe);
  return true;
}

std::string LocalIPv4Address() noexcept {
  try {
    const std::string routeInterface = DefaultRouteInterface();
    ifaddrs* head = nullptr;
    if (getifaddrs(&head) != 0) return {};
    const AddressList list(head, &freeifaddrs);
    const ifaddrs* firstUp = nullptr;
    for (const ifaddrs* entry = head; entry != nullptr; entry = entry->ifa_next) {
      if (!IsIpv4(*entry)) continue;
      if (!routeInterface.empty() && BelongsTo(entry->ifa_name, routeInterface))
        return FormatEntry(*entry);
      if (firstUp == nullptr && (entry->ifa_flags & IFF_UP) && !(entry->ifa_flags & IFF_LOOPBACK))
        firstUp = entry;
    }
    return firstUp != nullptr ? FormatEntry(*firstUp) : std::string();
  } catch (...) {
    // Only memory can run out here; no address is the answer the caller copes with.
    return {};
  }
}
