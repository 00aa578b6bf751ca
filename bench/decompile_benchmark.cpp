// Benchmarks of the decompiler on files compiled from scripts of several shapes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/character_scripts.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/script_file.h"

namespace {

void Decompile(benchmark::State& state, const std::string& script) {
  script_compiler::FileBuffer buffer;
  const auto compiled = script_compiler::CompileScript(script, buffer);
  if (!compiled) {
    state.SkipWithError(script_compiler::CompileErrorText(compiled.error()).c_str());
    return;
  }
  const std::vector<std::uint8_t> file(buffer.Content().begin(), buffer.Content().end());
  std::size_t script_size = 0;
  for ([[maybe_unused]] auto _ : state) {
    const auto decompiled =
        script_compiler::ScriptTextOfCharacterFile(file, script_compiler::kNoLimit);
    if (!decompiled) {
      state.SkipWithError(script_compiler::DecodeErrorText(decompiled.error().decode).c_str());
      return;
    }
    script_size = decompiled->size();
    // Keeps the optimizer from dropping a result that is otherwise used only for its size.
    benchmark::DoNotOptimize(decompiled->data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(file.size()));
  state.counters["script_bytes"] = static_cast<double>(script_size);
}

void DecompileSmallFile(benchmark::State& state) { Decompile(state, SmallScript()); }
BENCHMARK(DecompileSmallFile);

void DecompileRecordFile(benchmark::State& state) { Decompile(state, FullFileScript()); }
BENCHMARK(DecompileRecordFile)->Unit(benchmark::kMicrosecond);

// At three bytes a frame, 8000 frames compile to about 24,000 bytes, which fits the 32767-byte
// file.
void DecompileFrameHeavyFile(benchmark::State& state) { Decompile(state, FrameHeavyScript(8000)); }
BENCHMARK(DecompileFrameHeavyFile)->Unit(benchmark::kMicrosecond);

// Nearly a million lines of padding come back from a file of a few kilobytes.
void DecompileLongFrames(benchmark::State& state) { Decompile(state, LongFramesScript(30)); }
BENCHMARK(DecompileLongFrames)->Unit(benchmark::kMillisecond);

}  // namespace
