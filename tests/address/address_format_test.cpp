#include "LocalAddress.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>

#include "CaseName.h"

namespace {

struct FormatCase {
  std::uint32_t address;
  const char* what;  // the text it gives, which names the case: "192_168_1_5"
};

void PrintTo(const FormatCase& formatCase, std::ostream* out) {
  *out << formatCase.what;
}

class FormatHostAddressTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatHostAddressTest, GivesDottedDecimalFromTheHighByteDown) {
  EXPECT_EQ(FormatHostAddress(GetParam().address), GetParam().what);
}

INSTANTIATE_TEST_SUITE_P(Addresses, FormatHostAddressTest,
                         testing::Values(FormatCase{0xC0A80105u, "192.168.1.5"},
                                         FormatCase{0x00000000u, "0.0.0.0"},
                                         FormatCase{0xFFFFFFFFu, "255.255.255.255"},
                                         FormatCase{0x0A000001u, "10.0.0.1"},
                                         FormatCase{0x01020304u, "1.2.3.4"}),
                         CaseName<FormatCase>);

std::ptrdiff_t OpenDescriptors() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                       std::filesystem::directory_iterator());
}

// The address is read once a minute for weeks: a descriptor lost per read would run the
// program out of them.
TEST(LocalAddressTest, ReadsLeaveNoDescriptorOpen) {
  const std::ptrdiff_t before = OpenDescriptors();
  for (int read = 0; read < 50; ++read) {
    Ipv4Available();
    LocalIPv4Address();
  }
  EXPECT_EQ(OpenDescriptors(), before);
}

}  // namespace
