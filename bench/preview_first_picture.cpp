// The Plumora Mod Creator's preview of a 1 MiB BMP entry: the time from Space on the list, and
// from moving to the next entry, to the picture on screen (target under 100 ms). A timing
// program, not a test.
#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "mod_archive/pack.h"
#include "mod_archive/random_source.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/preview_window.h"
#include "platform/testing/temporary_folder.h"
#include "window_common/path_text.h"

namespace {

using mod_creator_window::Form1;
using mod_creator_window::PreviewWindow;

constexpr int kRounds = 21;

class NoDialog final : public mod_creator_window::FileDialog {
 public:
  bool ShowOpen(const QString& /*start*/) override { return false; }
  bool ShowOpenArchive(const QString& /*start*/) override { return false; }
  bool ShowSave(const QString& /*start*/) override { return false; }
  bool ShowFolder(const QString& /*start*/) override { return false; }
  QString FileName() const override { return {}; }
  QStringList FileNames() const override { return {}; }
};

class PrintedMessage final : public mod_creator_window::MessageBoxDialog {
 public:
  void Show(const QString& text) override { std::printf("message: %s\n", qPrintable(text)); }
};

// 512 x 683 pixels at 24 bits: 1 MiB and 54 bytes of header, each pixel of its own colour.
void WriteBmp(const std::filesystem::path& file, int seed) {
  QImage image(512, 683, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgb((x + seed) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF));
    }
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "BMP");
  std::ofstream(file, std::ios::binary).write(bytes.constData(), bytes.size());
}

// Until the preview has shown its next read and painted it: the time since `timer` started, ms.
double UntilPictureShown(PreviewWindow& preview, const QElapsedTimer& timer, int& shown,
                         int wanted) {
  while (shown < wanted) {
    QApplication::processEvents(QEventLoop::AllEvents, 1);
  }
  // The paint that the new picture asked for.
  QApplication::processEvents();
  preview.repaint();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Print(const char* what, std::vector<double> times) {
  std::ranges::sort(times);
  std::printf("%-44s median %6.1f ms, longest %6.1f ms (target under 100 ms)\n", what,
              times[times.size() / 2], times.back());
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const platform::testing::TemporaryFolder folder;
  const std::vector<std::filesystem::path> sources = {folder / "skin.bmp", folder / "font.bmp"};
  WriteBmp(sources[0], 0);
  WriteBmp(sources[1], 100);
  mod_archive::Mt19937RandomSource random;
  const std::filesystem::path archive = folder / "mod.dat";
  if (const auto packed = mod_archive::Pack(archive, sources, random); !packed) {
    std::printf("cannot pack the archive\n");
    return 1;
  }

  Form1 form(std::make_unique<NoDialog>(), std::make_unique<PrintedMessage>(), random);
  form.move(0, 0);
  form.show();
  form.AddFiles({window_common::TextFromPath(archive)});
  while (form.Busy() || form.findChild<QListWidget*>("lstFiles")->count() < 2) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  auto& list = *form.findChild<QListWidget*>("lstFiles");
  auto& preview = *form.findChild<PreviewWindow*>();
  QAction& action = *form.findChild<QAction*>("actionPreview");
  int shown = 0;
  QObject::connect(&preview, &PreviewWindow::Shown, [&shown] { ++shown; });

  std::vector<double> opening;
  std::vector<double> following;
  for (int round = 0; round < kRounds; ++round) {
    list.setCurrentRow(0);
    QElapsedTimer timer;
    timer.start();
    action.setChecked(true);
    opening.push_back(UntilPictureShown(preview, timer, shown, shown + 1));

    timer.restart();
    list.setCurrentRow(1);
    following.push_back(UntilPictureShown(preview, timer, shown, shown + 1));
    action.setChecked(false);
  }
  const auto* picture = preview.findChild<QLabel*>("previewPicture");
  std::printf("picture %dx%d, %s\n", picture->pixmap().width(), picture->pixmap().height(),
              qPrintable(preview.findChild<QLabel*>("previewDetails")->text()));
  Print("Space to the first picture (1 MiB BMP)", opening);
  Print("next entry to its picture (1 MiB BMP)", following);
  return 0;
}
