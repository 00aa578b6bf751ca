// Form1's test of the opened archives: each read to its end off the window's thread.
#include <QStringList>
#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "mod_archive/test_archive.h"
#include "mod_creator_window/form1.h"
#include "mod_creator_window/source_texts.h"
#include "window_common/size_text.h"
#include "window_common/status_line.h"

namespace mod_creator_window {

namespace {

using TestResult = std::expected<mod_archive::TestedArchive, mod_archive::ArchiveError>;
using TestResults = std::vector<std::pair<std::filesystem::path, TestResult>>;

// The status line after a test: one archive's entries, or several's counts.
QString TestedText(const TestResults& results) {
  const auto damaged = std::ranges::count_if(
      results, [](const auto& result) { return !result.second.has_value(); });
  if (results.size() == 1) {
    const auto& [archive, tested] = results.front();
    if (!tested) {
      return Form1::tr("%1 is damaged").arg(FileNameOf(archive));
    }
    return Form1::tr("%1 is sound: %2 entries, %3", nullptr,
                     window_common::PluralCount(tested->entry_count))
        .arg(FileNameOf(archive))
        .arg(tested->entry_count)
        .arg(window_common::SizeText(tested->total_size));
  }
  return Form1::tr("%1 archives tested: %2 sound, %3 damaged", nullptr,
                   static_cast<int>(results.size()))
      .arg(results.size())
      .arg(static_cast<qsizetype>(results.size()) - damaged)
      .arg(damaged);
}

}  // namespace

void Form1::TestArchives() {
  std::vector<std::filesystem::path> archives;
  for (const mod_archive::ArchiveEntrySource& entry : ListedEntries(false)) {
    if (std::ranges::find(archives, entry.archive) == archives.end()) {
      archives.push_back(entry.archive);
    }
  }
  if (job_.Busy() || archives.empty()) {
    return;
  }
  StartJob<TestResults>(
      tr("Testing %1"), NativeText(archives.front()),
      [this, archives](window_common::JobContext& context) {
        TestResults results;
        for (const std::filesystem::path& archive : archives) {
          results.emplace_back(archive, mod_archive::TestArchive(archive, ReportTo(context)));
          if (context.Cancelled()) {
            break;
          }
        }
        return results;
      },
      [this](const TestResults& results) {
        QStringList damaged;
        for (const auto& [archive, tested] : results) {
          if (!tested && tested.error().code == mod_archive::ArchiveErrorCode::kCancelled) {
            frame_.status_line->Say(ErrorText(tested.error()));
            return;
          }
          if (!tested) {
            damaged.append(ErrorText(tested.error()));
          }
        }
        frame_.status_line->Say(TestedText(results));
        if (!damaged.isEmpty()) {
          message_box_->Show(damaged.join(QStringLiteral("\n")));
        }
      });
}

}  // namespace mod_creator_window
