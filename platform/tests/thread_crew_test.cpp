// The crew: every task posted has run when Wait returns, whatever the number of threads, and
// tasks run at once, as the syncs of a batch must to wait together.
#include "platform/internal/thread_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace platform {
namespace {

class ThreadCrewTest : public testing::TestWithParam<std::size_t> {};

TEST_P(ThreadCrewTest, EveryPostedTaskHasRunWhenWaitReturns) {
  std::atomic<int> runs{0};
  ThreadCrew crew(GetParam());
  for (int index = 0; index < 100; ++index) {
    crew.Post([&runs] { ++runs; });
  }
  crew.Wait();
  EXPECT_EQ(runs, 100);
  // The crew serves again after a Wait.
  for (int index = 0; index < 50; ++index) {
    crew.Post([&runs] { ++runs; });
  }
  crew.Wait();
  EXPECT_EQ(runs, 150);
}

TEST_P(ThreadCrewTest, TasksPostedAndNotWaitedForRunBeforeTheCrewEnds) {
  std::atomic<int> runs{0};
  {
    ThreadCrew crew(GetParam());
    for (int index = 0; index < 20; ++index) {
      crew.Post([&runs] { ++runs; });
    }
  }
  EXPECT_EQ(runs, 20);
}

// No threads (none could be started), one, and as many as a batch keeps.
INSTANTIATE_TEST_SUITE_P(Sizes, ThreadCrewTest, testing::Values(0, 1, 7));

// Each arrival waits until `count` have arrived. Not std::latch: MinGW's libstdc++ 12, which has
// no futex to wait on, checks the latch's count before it locks the mutex it sleeps under, so
// the last arrival's wakeup can come in between and be lost, and the test hung under Wine when
// the machine was loaded.
class Rendezvous {
 public:
  explicit Rendezvous(std::size_t count) : left_(count) {}

  void ArriveAndWait() {
    std::unique_lock lock(mutex_);
    if (--left_ == 0) {
      all_arrived_.notify_all();
      return;
    }
    all_arrived_.wait(lock, [this] { return left_ == 0; });
  }

  [[nodiscard]] bool AllArrived() {
    const std::lock_guard lock(mutex_);
    return left_ == 0;
  }

 private:
  std::mutex mutex_;
  std::condition_variable all_arrived_;
  std::size_t left_;
};

// Each task waits for all the others to have begun, so the test ends only when the crew's
// threads and the waiting one run them together.
TEST(ThreadCrewTogetherTest, TasksRunAtOnceOnTheCrewAndTheWaitingThread) {
  constexpr std::size_t kHelpers = 3;
  Rendezvous all_begun(kHelpers + 1);
  ThreadCrew crew(kHelpers);
  ASSERT_EQ(crew.Threads(), kHelpers);
  for (std::size_t index = 0; index <= kHelpers; ++index) {
    crew.Post([&all_begun] { all_begun.ArriveAndWait(); });
  }
  crew.Wait();
  EXPECT_TRUE(all_begun.AllArrived());
}

}  // namespace
}  // namespace platform
