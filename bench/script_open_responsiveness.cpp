// The Posewright window's event loop while it opens a script of 100,000 and 1,000,000 lines,
// undoes that open and redoes it, each until the live check has listed the script's problems:
// the longest gap between two turns (target under 100 ms) and how long each took.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/character_scripts.h"
#include "bench/event_loop_gap.h"
#include "compiler_window/form1.h"
#include "compiler_window/script_editor.h"
#include "compiler_window/tests/fake_dialogs.h"
#include "compiler_window/tests/fake_message_box.h"

namespace {

using compiler_window::Form1;

// Sections of 1,000 lines, three of four of them empty: 1,000,000 lines in 4 MB, under the 4 MiB
// that the window opens.
std::string ShortLinedScript(std::size_t lines) {
  ScriptBuilder script;
  for (std::size_t block = 0; block < lines / 1000; ++block) {
    script.Line("[normal]");
    script.Line("frame " + std::to_string(block % 100) + " {");
    for (int filler = 0; filler < 997; ++filler) {
      script.Line(filler % 4 == 0 ? "wait 5 5" : "");
    }
    script.Line("}");
  }
  return script.Text();
}

// Turns the event loop for `ms` so that the live check and the editor's tools finish.
void Settle(int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

template <typename Step>
void Measure(const char* what, std::size_t lines, Step step) {
  GapMeter meter;
  QElapsedTimer clock;
  meter.Start();
  clock.start();
  step();
  const double step_ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
  Settle(1500);
  std::printf("%-6s %9zu lines: longest gap %8.1f ms, the step itself %8.1f ms\n", what, lines,
              meter.Stop(), step_ms);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir folder;
  for (const std::size_t lines : {std::size_t{100'000}, std::size_t{1'000'000}}) {
    const QString path = folder.filePath(QStringLiteral("long.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray::fromStdString(ShortLinedScript(lines))) < 0) {
      std::printf("cannot write %s\n", qPrintable(path));
      return 1;
    }
    file.close();

    QList<compiler_window::ShownMessage> shown;
    compiler_window::FileDialogRecord record;
    QList<std::optional<QString>> answers;
    int asked = 0;
    auto answer = compiler_window::UnsavedScriptAnswer::kDiscard;
    Form1 form(
        compiler_window::Form1Dialogs{
            std::make_unique<compiler_window::FakeMessageBox>(shown),
            std::make_unique<compiler_window::FakeScriptFileDialog>(record, answers),
            std::make_unique<compiler_window::FakeUnsavedScriptQuestion>(asked, answer)},
        folder.filePath(QStringLiteral("char.chr")).toStdString());
    form.show();
    Settle(200);
    auto& text = *form.findChild<compiler_window::ScriptEditor*>(QStringLiteral("Text1"));
    Measure("open", lines, [&] { form.OpenFile(path); });
    if (!shown.isEmpty()) {
      std::printf("the window refused the script: %s\n", qPrintable(shown.front().text));
      return 1;
    }
    Measure("undo", lines, [&] { text.undo(); });
    Measure("redo", lines, [&] { text.redo(); });
  }
  return 0;
}
