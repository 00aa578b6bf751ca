// The window's words for problems and fixes.
#include "compiler_window/problem_text.h"

#include <QCoreApplication>
#include <variant>

#include "script_compiler/error_text.h"

namespace compiler_window {

namespace {

// Its texts' context for the translators, as a class's tr() would have one.
struct ProblemWords {
  Q_DECLARE_TR_FUNCTIONS(ProblemWords)
};

QString Errors(qsizetype count) {
  return ProblemWords::tr("%n error(s)", nullptr, static_cast<int>(count));
}

QString Warnings(qsizetype count) {
  return ProblemWords::tr("%n warning(s)", nullptr, static_cast<int>(count));
}

QString SkippedLineMessage(const script_compiler::SkippedLine& skipped) {
  switch (skipped.reason) {
    case script_compiler::SkipReason::kUnknownKeyword:
      return ProblemWords::tr("This line is ignored: its keyword \"%1\" is not a command.")
          .arg(QString::fromStdString(skipped.keyword));
    case script_compiler::SkipReason::kLeadingBlank:
      return ProblemWords::tr(
          "This line is ignored: it begins with a blank, so its keyword is empty, which is not a "
          "command.");
    case script_compiler::SkipReason::kLabelBlanks:
      return ProblemWords::tr(
          "This line is ignored: the blanks outside its brackets make it no label.");
    case script_compiler::SkipReason::kClosingBlanks:
      return ProblemWords::tr(
          "This line is ignored: the blanks beside its \"}\" make it no closing line, so it "
          "closes no frame.");
  }
  return ProblemWords::tr("This line is ignored.");
}

// A fixed line may be long; the menu shows its start, and a menu item's & is no access key.
QString ShownLine(const std::string& line) {
  constexpr qsizetype kLongest = 60;
  QString shown = QString::fromStdString(line);
  if (shown.size() > kLongest) {
    shown = shown.left(kLongest - 1) + QChar(0x2026);
  }
  return QStringLiteral("\"") + shown.replace(QLatin1Char('&'), QStringLiteral("&&")) +
         QStringLiteral("\"");
}

}  // namespace

QString ProblemMessage(const script_compiler::ScriptProblem& problem) {
  if (const auto* error = std::get_if<script_compiler::CompileError>(&problem.what)) {
    return QString::fromStdString(script_compiler::CompileErrorText(*error));
  }
  return SkippedLineMessage(std::get<script_compiler::SkippedLine>(problem.what));
}

QString ProblemListText(const script_compiler::ScriptProblem& problem) {
  return ProblemWords::tr("Line %1: %2").arg(problem.line).arg(ProblemMessage(problem));
}

QString QuickFixTitle(const script_compiler::QuickFix& fix) {
  const QString line = ShownLine(fix.line);
  switch (fix.kind) {
    case script_compiler::QuickFixKind::kNearestCommand:
      return ProblemWords::tr("Correct the keyword: %1").arg(line);
    case script_compiler::QuickFixKind::kNearestLabel:
      return ProblemWords::tr("Correct the label: %1").arg(line);
    case script_compiler::QuickFixKind::kRemoveLeadingBlanks:
      return ProblemWords::tr("Remove the blanks at the start: %1").arg(line);
    case script_compiler::QuickFixKind::kLabelBlanks:
      return ProblemWords::tr("Remove the blanks around the label: %1").arg(line);
    case script_compiler::QuickFixKind::kClosingBlanks:
      return ProblemWords::tr("Remove the blanks beside the brace: %1").arg(line);
    case script_compiler::QuickFixKind::kSeparateParameters:
      return ProblemWords::tr("Part the parameters as the compiler reads them: %1").arg(line);
  }
  return line;
}

QString ProblemCountText(qsizetype errors, qsizetype warnings) {
  if (errors == 0 && warnings == 0) {
    return ProblemWords::tr("No problems");
  }
  if (warnings == 0) {
    return Errors(errors);
  }
  if (errors == 0) {
    return Warnings(warnings);
  }
  return ProblemWords::tr("%1, %2").arg(Errors(errors), Warnings(warnings));
}

}  // namespace compiler_window
