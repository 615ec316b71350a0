// The source of the local address, with and without IPv4 support in the stack.
#include <gtest/gtest.h>

#include <QApplication>

#include "LocalAddress.h"
#include "ModalBoxes.h"
#include "TTCP.h"

namespace {

TEST(TcpTest, WithoutIpv4OneErrorBoxAtCreationThenEveryAddressIsEmpty) {
  ModalBoxes boxes({"Ok"});
  TTCP tcp(nullptr, false);
  // Repeated reads must not raise further boxes; the count below stays at one.
  for (int read = 0; read < 3; ++read) EXPECT_EQ(tcp.GetLocalIPAddress(), "");
  // Runs whatever is still queued, so a box that opens late is counted too.
  QApplication::processEvents();
  ASSERT_EQ(boxes.Seen().size(), 1);
  EXPECT_EQ(boxes.Seen()[0].Title, "Error");
  EXPECT_EQ(boxes.Seen()[0].Text, "TCP/IP support missing !");
}

TEST(TcpTest, WithIpv4ReadsTheStacksAddressAndShowsNoBox) {
  ModalBoxes boxes({"Ok"});
  TTCP tcp(nullptr, true);
  // The expected address is looked up at run time, so the test holds on any machine.
  EXPECT_EQ(tcp.GetLocalIPAddress(), LocalIPv4Address());
  QApplication::processEvents();
  EXPECT_TRUE(boxes.Seen().empty());
}

}  // namespace
