// How many files this process may hold open at once: what a batch of them may take.
#pragma once

#include <cstddef>

namespace platform {

// The soft limit of open descriptors (RLIMIT_NOFILE, as `ulimit -n` sets it), taken anew at each
// call; very large where the system sets none (Windows, whose handles run out only with memory).
[[nodiscard]] std::size_t OpenFilesAllowed();

// A quarter of that, from `fewest` up to `most`: for one of the few parts of a program that hold
// many files at once (a batch's files, a sink's waiting entries, a pack's files in flight), so
// that together they leave room for the rest of the process under a low limit, and under the
// usual ones (1024 and more) each holds its `most`.
[[nodiscard]] std::size_t OpenFilesToHold(std::size_t fewest, std::size_t most);

}  // namespace platform
