// The scan timer: when its ticks come after starts and stops.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <memory>

#include "TTimer.h"

namespace {

constexpr int kInterval = 200;
// Slack for a loaded machine; well below the shift a restarted period would cause.
constexpr int kLate = 60;

class TimerTest : public ::testing::Test {
 protected:
  TimerTest() : timer_(std::make_unique<TTimer>(nullptr)) {
    timer_->SetInterval(kInterval);
    timer_->OnTimer = [this](TObject* sender) {
      EXPECT_EQ(sender, timer_.get());
      // Only the first tick's time is kept; later ticks just raise the count.
      if (ticks_++ == 0) firstTickAt_ = clock_.elapsed();
    };
  }

  void Start() {
    // The clock starts before the timer, so the measured time cannot come out shorter than the
    // timer's own wait.
    clock_.start();
    timer_->Start();
  }

  std::unique_ptr<TTimer> timer_;
  QElapsedTimer clock_;
  int ticks_ = 0;
  qint64 firstTickAt_ = -1;
};

TEST_F(TimerTest, TheFirstTickComesOneIntervalAfterTheStart) {
  Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks_ > 0; }, 5 * kInterval));
  // Accepts 195 to 260 ms.
  EXPECT_GE(firstTickAt_, kInterval - 5);
  EXPECT_LE(firstTickAt_, kInterval + kLate);
}

TEST_F(TimerTest, StartingARunningTimerDoesNotMoveItsNextTick) {
  Start();
  // Waits 120 ms. If the second start began a new period, the tick would come at about 320 ms,
  // past the limit of 260.
  QTest::qWait(kInterval * 3 / 5);
  timer_->Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks_ > 0; }, 5 * kInterval));
  EXPECT_LE(firstTickAt_, kInterval + kLate);
  EXPECT_TRUE(timer_->Running());
}

TEST_F(TimerTest, AStoppedTimerTicksNoMoreAndAStopOfAStoppedOneIsHarmless) {
  Start();
  timer_->Stop();
  timer_->Stop();
  EXPECT_FALSE(timer_->Running());
  QTest::qWait(2 * kInterval);
  EXPECT_EQ(ticks_, 0);

  // No tick has been counted yet, so this run records the first one, and it must wait a full
  // interval again.
  Start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks_ > 0; }, 5 * kInterval));
  EXPECT_GE(firstTickAt_, kInterval - 5);
}

TEST_F(TimerTest, ARunningTimerTicksOncePerInterval) {
  Start();
  // 1100 ms lies midway between the fifth tick at 1000 and the sixth at 1200, which leaves 100 ms
  // of slack either way.
  QTest::qWait(5 * kInterval + kInterval / 2);
  timer_->Stop();
  EXPECT_EQ(ticks_, 5);
}

}  // namespace
