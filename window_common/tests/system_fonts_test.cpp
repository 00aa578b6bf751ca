// Each kind of window text is drawn in the face that Windows draws the system's font for it in,
// and never in the serif that Qt falls back to for a font name that it cannot match.
#include "window_common/system_fonts.h"

#include <windows.h>

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <memory>

namespace window_common {

// The fonts of the system that Qt's Windows theme gives the kinds of widget.
enum class SystemFont { kMessage, kMenu, kStatus, kIconTitle };
enum class Widget { kLabel, kButton, kTextBox, kMessageBox, kMenu, kMenuBar, kStatusBar, kList };

}  // namespace window_common

Q_DECLARE_METATYPE(window_common::SystemFont)
Q_DECLARE_METATYPE(window_common::Widget)

namespace window_common {

namespace {

LOGFONTW LogFontOf(SystemFont font) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
  switch (font) {
    case SystemFont::kMessage:
      return metrics.lfMessageFont;
    case SystemFont::kMenu:
      return metrics.lfMenuFont;
    case SystemFont::kStatus:
      return metrics.lfStatusFont;
    case SystemFont::kIconTitle:
      break;
  }
  LOGFONTW icon_title{};
  SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof(icon_title), &icon_title, 0);
  return icon_title;
}

LOGFONTW LogFontNamed(const QString& family) {
  LOGFONTW font{};
  font.lfHeight = -11;
  font.lfCharSet = DEFAULT_CHARSET;
  family.left(LF_FACESIZE - 1).toWCharArray(font.lfFaceName);
  return font;
}

// What GDI selects for the font, as Windows' own dialogs draw it.
struct Drawn {
  QString face;
  BYTE pitch_and_family = 0;
};

Drawn DrawnBySystem(const LOGFONTW& font) {
  Drawn drawn;
  const HDC context = CreateCompatibleDC(nullptr);
  const HFONT created = CreateFontIndirectW(&font);
  const HGDIOBJ previous = SelectObject(context, created);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(context, LF_FACESIZE, face);
  drawn.face = QString::fromWCharArray(face);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  drawn.pitch_and_family = metrics.tmPitchAndFamily;
  SelectObject(context, previous);
  DeleteObject(created);
  DeleteDC(context);
  return drawn;
}

std::unique_ptr<QWidget> Make(Widget widget) {
  switch (widget) {
    case Widget::kLabel:
      return std::make_unique<QLabel>(QStringLiteral("Files"));
    case Widget::kButton:
      return std::make_unique<QPushButton>(QStringLiteral("Save"));
    case Widget::kTextBox:
      return std::make_unique<QPlainTextEdit>();
    case Widget::kMessageBox:
      return std::make_unique<QMessageBox>();
    case Widget::kMenu:
      return std::make_unique<QMenu>();
    case Widget::kMenuBar:
      return std::make_unique<QMenuBar>();
    case Widget::kStatusBar:
      return std::make_unique<QStatusBar>();
    case Widget::kList:
      break;
  }
  return std::make_unique<QListWidget>();
}

}  // namespace

class SystemFontsTest : public QObject {
  Q_OBJECT

 private slots:
  // As the window's main() does it, before any widget.
  void initTestCase() { UseSystemFontFaces(); }

  void WidgetTextIsInTheSystemsFace_data() {
    QTest::addColumn<Widget>("widget");
    QTest::addColumn<SystemFont>("system_font");

    // The application's font, which every control without a font of its own in the theme takes.
    QTest::newRow("label") << Widget::kLabel << SystemFont::kMessage;
    QTest::newRow("push button") << Widget::kButton << SystemFont::kMessage;
    QTest::newRow("text box") << Widget::kTextBox << SystemFont::kMessage;
    // Those that the theme gives a font of their own.
    QTest::newRow("message box") << Widget::kMessageBox << SystemFont::kMessage;
    QTest::newRow("menu") << Widget::kMenu << SystemFont::kMenu;
    QTest::newRow("menu bar") << Widget::kMenuBar << SystemFont::kMenu;
    QTest::newRow("status line") << Widget::kStatusBar << SystemFont::kStatus;
    QTest::newRow("list") << Widget::kList << SystemFont::kIconTitle;
  }

  void WidgetTextIsInTheSystemsFace() {
    QFETCH(Widget, widget);
    QFETCH(SystemFont, system_font);
    const LOGFONTW system = LogFontOf(system_font);
    const Drawn expected = DrawnBySystem(system);
    QVERIFY2(!expected.face.isEmpty(), "GDI drew no face for the system's font");

    const QString family = QFontInfo(Make(widget)->font()).family();

    QVERIFY2(
        family.compare(expected.face, Qt::CaseInsensitive) == 0,
        qPrintable(QStringLiteral("drawn in %1; the system names %2, which Windows draws in %3")
                       .arg(family, QString::fromWCharArray(system.lfFaceName), expected.face)));
    const Drawn drawn = DrawnBySystem(LogFontNamed(family));
    QVERIFY2((drawn.pitch_and_family & 0xF0) != FF_ROMAN,
             qPrintable(QStringLiteral("drawn in %1, a serif face").arg(family)));
  }
};

}  // namespace window_common

QTEST_MAIN(window_common::SystemFontsTest)
#include "system_fonts_test.moc"
