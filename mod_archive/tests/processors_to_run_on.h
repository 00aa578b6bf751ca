// Tests whose work runs on one processor, on two or on all of them: the crew's size follows the
// processors the calling thread may run on.
#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "platform/processors.h"

#ifdef __linux__
#include <sched.h>
#endif

namespace mod_archive {

#ifdef __linux__
// The calling thread, and the threads it starts, held to `count` processors while this lives:
// ProcessorsToRunOn and so the crew's size follow it.
class HeldToProcessors {
 public:
  explicit HeldToProcessors(unsigned count) {
    sched_getaffinity(0, sizeof before_, &before_);
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    unsigned taken = 0;
    for (int processor = 0; processor < CPU_SETSIZE && taken < count; ++processor) {
      if (CPU_ISSET(processor, &before_)) {
        CPU_SET(processor, &fewer);
        ++taken;
      }
    }
    sched_setaffinity(0, sizeof fewer, &fewer);
  }
  HeldToProcessors(const HeldToProcessors&) = delete;
  HeldToProcessors& operator=(const HeldToProcessors&) = delete;
  ~HeldToProcessors() { sched_setaffinity(0, sizeof before_, &before_); }

 private:
  cpu_set_t before_{};
};
#endif

// The parameter is the number of processors, 0 for all there are; a count that cannot be had
// here skips the test.
class ProcessorsToRunOnTest : public ::testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
#ifdef __linux__
    if (GetParam() != 0) {
      held_.emplace(GetParam());
    }
#else
    if (GetParam() != 0) {
      GTEST_SKIP() << "the processors to run on are set here only on Linux";
    }
#endif
    if (GetParam() != 0 && platform::ProcessorsToRunOn() != GetParam()) {
      GTEST_SKIP() << "fewer than " << GetParam() << " processors to run on";
    }
  }

 private:
#ifdef __linux__
  std::optional<HeldToProcessors> held_;
#endif
};

}  // namespace mod_archive
