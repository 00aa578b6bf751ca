// One check of the script while the user types, on 100,000 and 1,000,000 lines: the longest slice
// of the copy that the window's thread takes, the worker's compile of it into a scratch buffer,
// and its search for every problem.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <QTextDocument>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "bench/character_scripts.h"
#include "compiler_window/live_check.h"

namespace {

// The box's raw text: blocks separated by U+2029, as toRawText() gives them.
QString RawTextOf(std::size_t lines) {
  QString text = QString::fromStdString(LongScript(lines));
  text.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
  return text;
}

// On the window's thread: the longest that typing waits for at one turn of the event loop while
// the check copies the text, slice by slice as LiveCheck does.
void BM_LiveCheckLongestSlice(benchmark::State& state) {
  QTextDocument document;
  document.setPlainText(RawTextOf(static_cast<std::size_t>(state.range(0))));
  std::int64_t slices = 0;
  for (auto _ : state) {
    std::chrono::steady_clock::duration longest{};
    auto start = std::chrono::steady_clock::now();
    compiler_window::SlicedCopy copy(document);
    bool whole = false;
    while (!whole) {
      whole = copy.CopySlice(compiler_window::LiveCheck::kSliceCharacters);
      const auto now = std::chrono::steady_clock::now();
      longest = std::max(longest, now - start);
      start = now;
      ++slices;
    }
    QString snapshot = std::move(copy).Take();
    benchmark::DoNotOptimize(snapshot);
    state.SetIterationTime(std::chrono::duration<double>(longest).count());
  }
  state.counters["slices"] =
      benchmark::Counter(static_cast<double>(slices), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LiveCheckLongestSlice)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// On the worker: conversion to the compiler's text, the compile and the faulty line's place.
void BM_LiveCheckCompile(benchmark::State& state) {
  const QString raw_text = RawTextOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto error = compiler_window::CheckScriptText(raw_text);
    benchmark::DoNotOptimize(error);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LiveCheckCompile)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// On the worker: every problem found and placed on its line, as the problems list gets them.
void BM_LiveCheckProblems(benchmark::State& state) {
  const QString raw_text = RawTextOf(static_cast<std::size_t>(state.range(0)));
  std::size_t problems = 0;
  for (auto _ : state) {
    const compiler_window::CheckedProblems checked = compiler_window::CheckScriptProblems(raw_text);
    problems = checked.problems.size();
    benchmark::DoNotOptimize(checked.problems.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["problems"] = static_cast<double>(problems);
}
BENCHMARK(BM_LiveCheckProblems)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // A document needs the toolkit's fonts, which need an application; no window is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
