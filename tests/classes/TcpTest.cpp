// The source of the local address, with and without IPv4 support in the stack.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "LocalAddress.h"
#include "TTCP.h"

namespace {

// Confirms every modal box that comes up and keeps its title and text.
class BoxWatcher {
 public:
  BoxWatcher() {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        seen_.push_back(box->windowTitle().toStdString() + ": " + box->text().toStdString());
        box->accept();
      }
    });
    poll_.start(10);
  }
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  QTimer poll_;
  std::vector<std::string> seen_;
};

TEST(TcpTest, WithoutIpv4OneErrorBoxAtCreationThenEveryAddressIsEmpty) {
  BoxWatcher boxes;
  TTCP tcp(nullptr, false);
  for (int read = 0; read < 3; ++read) EXPECT_EQ(tcp.GetLocalIPAddress(), "");
  QApplication::processEvents();
  EXPECT_EQ(boxes.Seen(), std::vector<std::string>{"Error: TCP/IP support missing !"});
}

TEST(TcpTest, WithIpv4ReadsTheStacksAddressAndShowsNoBox) {
  BoxWatcher boxes;
  TTCP tcp(nullptr, true);
  EXPECT_EQ(tcp.GetLocalIPAddress(), LocalIPv4Address());
  QApplication::processEvents();
  EXPECT_TRUE(boxes.Seen().empty());
}

}  // namespace
