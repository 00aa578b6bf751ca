// The steps that make written files durable, for a test to see in the order they are taken.
#pragma once

#include <cstdint>
#include <filesystem>

namespace platform::internal {

enum class DurableStep : std::uint8_t {
  kFileSynced,  // the file's bytes on the disk, its cache flushed (fsync; FlushFileBuffers)
  // Windows: the file's bytes and metadata handed to the disk without a flush of its cache
  // (NtFlushBuffersFileEx with FLUSH_FLAGS_NO_SYNC); a later kFileSynced flushes it for all.
  kFileWrittenOut,
  kRenamed,       // the temporary file renamed onto its target
  kFolderSynced,  // the renames in the target's folder made durable
};

// Called once the system has taken a step, on the thread that asked for it; with the file the
// step was for, its target.
using DurableStepObserver = void (*)(DurableStep step, const std::filesystem::path& target);

// For tests; null ends the observing.
void ObserveDurableSteps(DurableStepObserver observer);
void TellDurableStep(DurableStep step, const std::filesystem::path& target);

#ifdef _WIN32
// NtFlushBuffersFileEx, as ntdll exports it from Windows 10 on.
using FlushBuffersFileEx = long(__stdcall*)(void* file, unsigned long flags, void* parameters,
                                            unsigned long parameters_size, void* io_status);

// The system's own, looked up once; null where the system lacks it (older Windows, Wine 8).
[[nodiscard]] FlushBuffersFileEx FlushWithoutDeviceFlush();

// For tests: what FlushWithoutDeviceFlush gives from now on, null for a system without it, until
// RestoreFlushWithoutDeviceFlush.
void ReplaceFlushWithoutDeviceFlush(FlushBuffersFileEx flush);
void RestoreFlushWithoutDeviceFlush();
#endif

}  // namespace platform::internal
