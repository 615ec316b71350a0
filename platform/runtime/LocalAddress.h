// The machine's own IPv4 address, as the updater is told it, read with POSIX calls alone.
#pragma once

#include <cstdint>
#include <string>

// Dotted decimal of an address in host byte order: 0xC0A80105 gives "192.168.1.5".
std::string FormatHostAddress(std::uint32_t address);

// Whether an IPv4 socket can be made at all: without one there is no local address to
// be had, and a caller that asks once may take every address as "" from then on.
bool Ipv4Available() noexcept;

// The first IPv4 address of the interface that holds the IPv4 default route (the lowest
// metric wins); else that of the first interface that is up and not loopback; else "".
// Read afresh on every call, since the address may change while the program runs.
std::string LocalIPv4Address() noexcept;
