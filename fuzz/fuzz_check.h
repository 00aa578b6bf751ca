// What a fuzz target does when an invariant breaks: say which one, then abort so libFuzzer keeps
// the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

inline void FuzzCheck(bool holds, std::string_view invariant, const std::string& detail = {}) {
  if (holds) {
    return;
  }
  std::fprintf(stderr, "invariant broken: %.*s\n", static_cast<int>(invariant.size()),
               invariant.data());
  if (!detail.empty()) {
    std::fprintf(stderr, "  %s\n", detail.c_str());
  }
  std::abort();
}
