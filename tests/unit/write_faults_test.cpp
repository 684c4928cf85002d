// tests/unit/write_faults_test.cpp
#include "store/write_faults.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "store/store_texts.h"
#include "store_test_support.h"

namespace {

using file_io::WriteFault;
using write_faults::Report;

const std::string kData = "C:\\run\\data\\";
const std::string kIcon = store_test::IconName("x");

std::string Sentence(const std::string& what, const std::string& why) {
  return what + write_faults::kNotSaved + why + write_faults::kFullStop;
}

std::string CategoryWhat(const std::string& name) {
  return write_faults::kCategoryBefore + name + write_faults::kCategoryAfter;
}

// What one operation's failures make the user read.
TEST(WriteFaultReport, OneBoxNamesWhatWasNotSavedAndWhy) {
  struct Case {
    std::vector<std::pair<std::string, WriteFault>> failures;
    std::optional<std::string> told;
  };
  const Case cases[] = {
      {{}, std::nullopt},
      {{{kData + "data.s", WriteFault::kDiskFull}}, Sentence(write_faults::kSettingsWhat, write_faults::kDiskFull)},
      {{{kData + "timedata.s", WriteFault::kFolderGone}},
       Sentence(write_faults::kRemindersWhat, write_faults::kFolderGone)},
      {{{kData + store_test::kGongJu + ".ini", WriteFault::kLocked}},
       Sentence(CategoryWhat(store_test::kGongJu), write_faults::kLocked)},
      {{{kData + kIcon, WriteFault::kOther}}, Sentence(write_faults::kIconCacheWhat, write_faults::kOtherFault)},
      {{{kData + "data.s", WriteFault::kReadOnlyFile}}, Sentence(write_faults::kSettingsWhat, write_faults::kReadOnlyFile)},
      // A drop that failed on the category file and on fifty icons, then on the settings: each named once,
      // in the order they failed, with the first reason.
      {{{kData + "a.ini", WriteFault::kDiskFull},
        {kData + kIcon, WriteFault::kDiskFull},
        {kData + store_test::IconName("y"), WriteFault::kDiskFull},
        {kData + "a.ini", WriteFault::kDiskFull},
        {kData + "data.s", WriteFault::kOther}},
       Sentence(CategoryWhat("a") + write_faults::kListSeparator + write_faults::kIconCacheWhat +
                    write_faults::kListSeparator + write_faults::kSettingsWhat,
                write_faults::kDiskFull)},
      // A folder that cannot be written is that one fact, whatever else failed with it.
      {{{kData + "a.ini", WriteFault::kDiskFull}, {kData + "data.s", WriteFault::kReadOnly}},
       std::string(write_faults::kReadOnlyFolder)},
  };
  for (const Case& c : cases) {
    Report report;
    for (const auto& [path, fault] : c.failures) report.Record(path, fault);
    EXPECT_EQ(report.Pending(), !c.failures.empty());
    EXPECT_EQ(report.TakeMessage(), c.told) << (c.failures.empty() ? "" : c.failures.front().first);
    EXPECT_FALSE(report.Pending());
    EXPECT_EQ(report.TakeMessage(), std::nullopt) << "told twice";
  }
}

// A read-only stick fails every write: it is told at the first and never again, while other
// faults are still told each time.
TEST(WriteFaultReport, AReadOnlyFolderIsToldOnceInTheRunAndNoBoxFollowsABox) {
  Report report;
  report.Record(kData + "data.s", WriteFault::kReadOnly);
  EXPECT_EQ(report.TakeMessage(), std::string(write_faults::kReadOnlyFolder));
  for (int i = 0; i < 3; ++i) {
    report.Record(kData + "a.ini", WriteFault::kReadOnly);
    EXPECT_EQ(report.TakeMessage(), std::nullopt);
  }
  report.Record(kData + "a.ini", WriteFault::kDiskFull);
  EXPECT_EQ(report.TakeMessage(), Sentence(CategoryWhat("a"), write_faults::kDiskFull));

  // What fails while a box is up (a timer's write) is what the box tells: no box after it.
  report.BeginTelling();
  report.Record(kData + "data.s", WriteFault::kDiskFull);
  report.EndTelling();
  EXPECT_FALSE(report.Pending());
}

// An operation that tells of its own failure takes the failures made inside it; nested claims
// leave them to the inner one, and what fails after the claim is reported again.
TEST(WriteFaultReport, AClaimTakesTheFailuresMadeWhileItLives) {
  Report report;
  {
    write_faults::Claim outer(report);
    {
      write_faults::Claim inner(report);
      report.Record(kData + "a.ini", WriteFault::kDiskFull);
      report.Record(kData + "data.s", WriteFault::kLocked);
      EXPECT_TRUE(inner.Failed());
      EXPECT_EQ(inner.Why(), std::string(write_faults::kDiskFull) + write_faults::kFullStop);
    }
    EXPECT_FALSE(outer.Failed());
    report.Record(kData + "data.s", WriteFault::kReadOnly);
    EXPECT_EQ(outer.Why(), std::string(write_faults::kReadOnlyFolder));
  }
  EXPECT_FALSE(report.Pending());
  report.Record(kData + "data.s", WriteFault::kDiskFull);
  EXPECT_TRUE(report.Pending());
}

// The native file layer: a failed rewrite keeps the old bytes, leaves no temporary file and says why.
TEST(WriteFaultReport, FailedRewritesKeepTheOldFileAndSayWhy) {
  std::string folder = (std::filesystem::temp_directory_path() / "tvk-faults-XXXXXX").string();
  ASSERT_NE(mkdtemp(folder.data()), nullptr);
  std::vector<std::pair<std::string, WriteFault>> told;
  file_io::SetFailureListener([&](const std::string& path, WriteFault fault) { told.emplace_back(path, fault); });
  const std::string kept = folder + "/kept.s";
  ASSERT_TRUE(file_io::WriteWholeFile(kept, "old"));
  ASSERT_EQ(chmod(kept.c_str(), 0444), 0);
  EXPECT_FALSE(file_io::WriteWholeFile(kept, "new"));
  const std::string gone = folder + "/gone/data.s";
  EXPECT_FALSE(file_io::WriteWholeFile(gone, "new"));
  file_io::SetFailureListener(nullptr);

  EXPECT_EQ(told, (std::vector<std::pair<std::string, WriteFault>>{{kept, WriteFault::kReadOnlyFile},
                                                                   {gone, WriteFault::kFolderGone}}));
  EXPECT_EQ(file_io::ReadWholeFile(kept), "old");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"kept.s"});
  std::filesystem::remove_all(folder);
}

}  // namespace
