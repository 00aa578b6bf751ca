// An environment variable set, or unset, for one test and given back its old value afterwards.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace platform::testing {

#ifndef _WIN32
class ScopedVariable {
 public:
  // With no value the variable is unset.
  ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    Set(value);
  }
  ~ScopedVariable() { Set(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

  const char* name_;
  std::optional<std::string> old_;
};
#endif

}  // namespace platform::testing
