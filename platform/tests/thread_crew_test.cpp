// The crew: every task posted has run when Wait returns, whatever the number of threads, and
// tasks run at once, as the syncs of a batch must to wait together.
#include "platform/internal/thread_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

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

// Each task waits for all the others to have begun, so the test ends only when the crew's
// threads and the waiting one run them together.
TEST(ThreadCrewTogetherTest, TasksRunAtOnceOnTheCrewAndTheWaitingThread) {
  constexpr std::size_t kHelpers = 3;
  std::latch all_begun(kHelpers + 1);
  ThreadCrew crew(kHelpers);
  for (std::size_t index = 0; index <= kHelpers; ++index) {
    crew.Post([&all_begun] { all_begun.arrive_and_wait(); });
  }
  crew.Wait();
  EXPECT_TRUE(all_begun.try_wait());
}

}  // namespace
}  // namespace platform
