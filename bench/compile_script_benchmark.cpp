// Benchmarks of PutByte, CompileScript and FindProblems: small, long, frame-heavy scripts, and
// scaling pairs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/character_scripts.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/error_text.h"
#include "script_compiler/file_buffer.h"
#include "script_compiler/script_problems.h"

namespace {

void PutByte(benchmark::State& state) {
  const auto value = static_cast<std::int16_t>(state.range(0));
  script_compiler::FileBuffer buffer;
  std::int64_t bytes = 0;
  for ([[maybe_unused]] auto _ : state) {
    if (!buffer.PutByte(value)) {
      bytes += buffer.i_FileLen;
      buffer.i_FileLen = 0;  // as the window starts each compile
      benchmark::DoNotOptimize(buffer.PutByte(value));
    }
  }
  bytes += buffer.i_FileLen;
  state.SetItemsProcessed(state.iterations());
  state.SetBytesProcessed(bytes);
}
// One-byte values, the first two-byte one, and the longest value (129 bytes).
BENCHMARK(PutByte)->Arg(7)->Arg(255)->Arg(32767);

void Compile(benchmark::State& state, const std::string& script) {
  script_compiler::FileBuffer buffer;
  for ([[maybe_unused]] auto _ : state) {
    buffer.i_FileLen = 0;
    const auto compiled = script_compiler::CompileScript(script, buffer);
    if (!compiled) {
      state.SkipWithError(script_compiler::CompileErrorText(compiled.error()).c_str());
      return;
    }
    benchmark::DoNotOptimize(buffer.b_File.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
  state.counters["output_bytes"] = buffer.i_FileLen;
}

void CompileSmallScript(benchmark::State& state) { Compile(state, SmallScript()); }
BENCHMARK(CompileSmallScript);

// 125000 and 1000000 lines: the second is 8 times as long and should take at most 9 times as long.
void CompileLongScript(benchmark::State& state) {
  const std::string script = LongScript(static_cast<std::size_t>(state.range(0)));
  Compile(state, script);
  state.counters["lines"] = static_cast<double>(state.range(0));
}
BENCHMARK(CompileLongScript)->Arg(125000)->Arg(1000000)->Unit(benchmark::kMillisecond);

// 1000 and 8000 frames: again a pair 8 times apart.
void CompileFrameHeavyScript(benchmark::State& state) {
  Compile(state, FrameHeavyScript(static_cast<std::size_t>(state.range(0))));
  state.counters["frames"] = static_cast<double>(state.range(0));
}
BENCHMARK(CompileFrameHeavyScript)->Arg(1000)->Arg(8000)->Unit(benchmark::kMicrosecond);

void CompileLongFrames(benchmark::State& state) {
  Compile(state, LongFramesScript(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(CompileLongFrames)->Arg(30)->Unit(benchmark::kMillisecond);

// The live check's search on the long scripts, three of whose four lines the compiler skips: some
// 93000 and 745000 problems. Linear as the compile is: the second at most 9 times the first.
void FindProblemsInLongScript(benchmark::State& state) {
  const std::string script = LongScript(static_cast<std::size_t>(state.range(0)));
  std::size_t problems = 0;
  for ([[maybe_unused]] auto _ : state) {
    const std::vector<script_compiler::ScriptProblem> found =
        script_compiler::FindProblems(script);
    problems = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(FindProblemsInLongScript)->Arg(125000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
