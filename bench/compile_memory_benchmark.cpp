// Peak heap of CompileScript beyond the script itself, for one long line and for many short ones.
//
// Each benchmark reports peak_heap_bytes, the most the compile held at once above what was in use
// before it, and heap_per_script_byte, that peak over the script's length. The script sizes come
// in pairs 8 times apart, so the times also show whether compiling stays linear.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "bench/counting_allocator.h"
#include "script_compiler/compile_script.h"
#include "script_compiler/file_buffer.h"

namespace {

constexpr std::int64_t kMiB = 1024 * 1024;

std::string Repeated(std::string_view piece, std::size_t bytes) {
  std::string text;
  text.reserve(bytes + piece.size());
  while (text.size() < bytes) {
    text += piece;
  }
  return text;
}

void CompileMemory(benchmark::State& state, std::string (*make_script)(std::size_t bytes)) {
  const std::string script = make_script(static_cast<std::size_t>(state.range(0)));
  script_compiler::FileBuffer buffer;
  std::size_t peak = 0;
  for ([[maybe_unused]] auto _ : state) {
    buffer.i_FileLen = 0;
    const std::size_t before = bench::HeapBytesInUse();
    bench::ResetHeapPeak();
    {
      // The result is part of the compile's cost: a message may hold a long label name.
      const auto compiled = script_compiler::CompileScript(script, buffer);
      benchmark::DoNotOptimize(compiled);
    }
    peak = std::max(peak, bench::HeapPeakBytes() - before);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(script.size()));
  state.counters["peak_heap_bytes"] = static_cast<double>(peak);
  state.counters["heap_per_script_byte"] =
      static_cast<double>(peak) / static_cast<double>(script.size());
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(8 * kMiB)->Arg(64 * kMiB)->Unit(benchmark::kMillisecond);
}

// One line: a word that is no keyword, then nothing but blanks; it produces nothing.
std::string BlanksAfterAWord(std::size_t bytes) { return "note" + std::string(bytes, ' '); }

// One line: a keyword, then nothing but blanks; refused for its parameter count.
std::string BlanksAfterAKeyword(std::size_t bytes) { return "setrect" + std::string(bytes, ' '); }

// One line: one parameter of leading zeros, read digit by digit.
std::string LongParameter(std::size_t bytes) { return "drawrect " + std::string(bytes, '0') + "1"; }

// One line: a label name of capital sigmas, lowered and shown in full in its message.
std::string LongLabel(std::size_t bytes) { return "[" + Repeated("\u03A3", bytes) + "]"; }

// Many lines: closing lines, each a place where a frame could end.
std::string ClosingLines(std::size_t bytes) { return Repeated("}\r\n", bytes); }

// Many lines of what a script holds besides its records: notes, unknown commands, empty lines.
std::string EverydayLines(std::size_t bytes) {
  return Repeated("wait 5 5\r\n\r\nsound swing.wav\r\n indented note about the pose\r\n}\r\n",
                  bytes);
}

BENCHMARK_CAPTURE(CompileMemory, OneLine_BlanksAfterAWord, BlanksAfterAWord)->Apply(Sizes);
BENCHMARK_CAPTURE(CompileMemory, OneLine_BlanksAfterAKeyword, BlanksAfterAKeyword)->Apply(Sizes);
BENCHMARK_CAPTURE(CompileMemory, OneLine_LongParameter, LongParameter)->Apply(Sizes);
BENCHMARK_CAPTURE(CompileMemory, OneLine_LongLabel, LongLabel)->Apply(Sizes);
BENCHMARK_CAPTURE(CompileMemory, ShortLines_ClosingLines, ClosingLines)->Apply(Sizes);
BENCHMARK_CAPTURE(CompileMemory, ShortLines_EverydayLines, EverydayLines)->Apply(Sizes);

}  // namespace
