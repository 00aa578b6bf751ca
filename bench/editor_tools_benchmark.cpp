// The editor's tools on scripts of 100,000 and 1,000,000 lines: the worker's look at the script for
// its labels, frames and ranges; on the window's thread, the folds taken from that look (a cursor
// each), a fold and an unfold of a long section, and a search that finds nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/character_scripts.h"
#include "compiler_window/script_folds.h"
#include "compiler_window/script_structure.h"
#include "compiler_window/text_search.h"

namespace {

using compiler_window::ScriptFolds;
using compiler_window::ScriptStructureWatch;

QString RawTextOf(std::size_t lines) {
  QString text = QString::fromStdString(LongScript(lines));
  text.replace(QStringLiteral("\r\n"), QString(QChar::ParagraphSeparator));
  return text;
}

// A box holding the script, its folds taken from a finished look.
struct FoldedBox {
  explicit FoldedBox(std::size_t lines) {
    box.setPlainText(RawTextOf(lines));
    ScriptStructureWatch& watch = ScriptStructureWatch::Of(*box.document());
    // Connected before the folds are made, so that it runs before they take the look, and the
    // one after them when they have.
    QObject::connect(&watch, &ScriptStructureWatch::Found, &box, [this] { taking.start(); });
    folds = new ScriptFolds(box);
    QObject::connect(&watch, &ScriptStructureWatch::Found, &box,
                     [this] { take_time = std::chrono::nanoseconds(taking.nsecsElapsed()); });
    watch.Refresh();
    while (!watch.IsCurrent()) {
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    }
  }

  QPlainTextEdit box;
  ScriptFolds* folds = nullptr;
  QElapsedTimer taking;
  std::chrono::nanoseconds take_time{};
};

// On the worker: the script's outline and ranges, placed in the document.
void BM_StructureLook(benchmark::State& state) {
  const QString raw_text = RawTextOf(static_cast<std::size_t>(state.range(0)));
  std::size_t folds = 0;
  for (auto _ : state) {
    const compiler_window::ScriptStructure structure =
        compiler_window::StructureOfRawText(raw_text);
    folds = structure.folds.size();
    benchmark::DoNotOptimize(structure.outline.data());
  }
  state.counters["folds"] = static_cast<double>(folds);
}
BENCHMARK(BM_StructureLook)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// On the window's thread: the folds taking a look's ranges, a cursor at each end of each.
void BM_FoldsTakeTheLook(benchmark::State& state) {
  for (auto _ : state) {
    const FoldedBox folded(static_cast<std::size_t>(state.range(0)));
    state.SetIterationTime(std::chrono::duration<double>(folded.take_time).count());
  }
}
BENCHMARK(BM_FoldsTakeTheLook)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// On the window's thread: the first section of 1,000 lines folded and unfolded.
void BM_FoldAndUnfoldASection(benchmark::State& state) {
  FoldedBox folded(static_cast<std::size_t>(state.range(0)));
  folded.box.setTextCursor(QTextCursor(folded.box.document()));
  for (auto _ : state) {
    folded.folds->FoldAtCaret();
    folded.folds->UnfoldAtCaret();
  }
}
BENCHMARK(BM_FoldAndUnfoldASection)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// On the window's thread: the find bar's search through the whole script for what is not in it,
// the raw text taken first, as after a change.
void BM_FindNothing(benchmark::State& state) {
  QTextDocument document;
  document.setPlainText(RawTextOf(static_cast<std::size_t>(state.range(0))));
  const compiler_window::SearchOptions options{QStringLiteral("zzz")};
  for (auto _ : state) {
    const QString text = document.toRawText();
    auto found =
        compiler_window::FindWrapping(text, 0, options, compiler_window::SearchDirection::kForward);
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_FindNothing)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Folds need a box, which needs an application with widgets; no window is shown.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return EXIT_SUCCESS;
}
