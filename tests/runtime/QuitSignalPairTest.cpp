// The quit signals, before any message loop exists: a request waits in the pair, a
// burst never blocks the handler, and it is taken as one.
#include <gtest/gtest.h>

#include <csignal>

#include "QuitSignalPair.h"

TEST(QuitSignalPair, ARequestWaitsUntilItIsTaken) {
  ASSERT_TRUE(InstallQuitSignals());
  EXPECT_FALSE(TakeQuitSignals());
  ASSERT_EQ(std::raise(SIGTERM), 0);  // would end the process without the handler
  EXPECT_TRUE(TakeQuitSignals());
  EXPECT_FALSE(TakeQuitSignals());
}

TEST(QuitSignalPair, ABurstFarBeyondThePairsBufferIsOneRequest) {
  ASSERT_TRUE(InstallQuitSignals());
  for (int i = 0; i < 100000; ++i) ASSERT_EQ(std::raise(i % 2 ? SIGINT : SIGHUP), 0);
  EXPECT_TRUE(TakeQuitSignals());
  EXPECT_FALSE(TakeQuitSignals());
}

TEST(QuitSignalPair, ASecondInstallKeepsThePair) {
  ASSERT_TRUE(InstallQuitSignals());
  const int end = QuitSignalReadEnd();
  ASSERT_TRUE(InstallQuitSignals());
  EXPECT_EQ(QuitSignalReadEnd(), end);
}
