// One check of the script while the user types, on 100,000 and 1,000,000 lines: the copy of the
// text that the window's thread takes, and the worker's compile of it into a scratch buffer.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QString>
#include <QTextDocument>
#include <cstdlib>
#include <string>

#include "bench/character_scripts.h"
#include "compiler_window/live_check.h"

namespace {

// The box's raw text: blocks separated by U+2029, as toRawText() gives them.
QString RawTextOf(std::size_t lines) {
  QString text = QString::fromStdString(LongScript(lines));
  text.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
  return text;
}

// On the window's thread: what typing waits for at each check.
void BM_LiveCheckSnapshot(benchmark::State& state) {
  QTextDocument document;
  document.setPlainText(RawTextOf(static_cast<std::size_t>(state.range(0))));
  for (auto _ : state) {
    QString snapshot = document.toRawText();
    benchmark::DoNotOptimize(snapshot);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LiveCheckSnapshot)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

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
