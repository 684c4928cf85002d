// src/store/write_faults.cpp
#include "store/write_faults.h"

#include <algorithm>
#include <utility>

#include "store/app_dirs.h"
#include "store/cached_icon_name.h"
#include "store/store_texts.h"

namespace write_faults {

// The name is the text after the last backslash or slash, or the whole path when there is none.
// The file-name checks compare gbk::AsciiLower of that name, but a category name is cut from the
// name as given.
GbkText WhatIsSaved(const std::string& path) {
  const size_t slash = path.find_last_of("\\/");
  const GbkText name(slash == std::string::npos ? path : path.substr(slash + 1));
  const GbkText lower = gbk::AsciiLower(name);
  if (lower == "data.s") return kSettingsWhat;
  if (lower == "timedata.s") return kRemindersWhat;
  const std::string_view extension = store_text::kCategoryExtension;
  // The name must be longer than the extension, so a bare ".ini" is not a category. For example,
  // "a.ini" has 5 bytes against 4, and it yields kCategoryBefore + "a" + kCategoryAfter.
  if (lower.size() > extension.size() && lower.compare(lower.size() - extension.size(), GbkText::npos, extension) == 0)
    return kCategoryBefore + name.substr(0, name.size() - extension.size()) + kCategoryAfter;
  // The cached-icon test only runs after the category test, so a name ending in the category
  // extension never reaches it.
  if (IsCachedIconName(name)) return kIconCacheWhat;
  return name;
}

GbkText WhyNotSaved(file_io::WriteFault fault) {
  switch (fault) {
    case file_io::WriteFault::kDiskFull:
      return kDiskFull;
    case file_io::WriteFault::kFolderGone:
      return kFolderGone;
    case file_io::WriteFault::kLocked:
      return kLocked;
    case file_io::WriteFault::kReadOnlyFile:
      return kReadOnlyFile;
    // A read-only folder gets the general reason here. TakeMessage and Claim::Why tell it with
    // kReadOnlyFolder instead.
    case file_io::WriteFault::kReadOnly:
    case file_io::WriteFault::kOther:
      break;
  }
  return kOtherFault;
}

// An open claim takes only the first fault and nothing reaches pending_. The claim is checked
// before telling_, so it still catches failures while a box is up. Outside a claim, failures made
// while a box is up are dropped.
void Report::Record(const std::string& path, file_io::WriteFault fault) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (claim_) {
    if (!claim_->fault_) claim_->fault_ = fault;
    return;
  }
  if (telling_) return;
  pending_.push_back(Failure{WhatIsSaved(path), fault});
}

std::optional<GbkText> Report::TakeMessage() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<Failure> failures;
  // Swapping under the lock empties pending_ whichever way this returns.
  failures.swap(pending_);
  if (failures.empty()) return std::nullopt;
  // One read-only failure outranks all the others in the batch. The first batch that has one gives
  // kReadOnlyFolder, and every later batch that has one gives nothing, even if other faults were
  // mixed in.
  const bool readOnly = std::any_of(failures.begin(), failures.end(),
                                    [](const Failure& f) { return f.fault == file_io::WriteFault::kReadOnly; });
  if (readOnly) {
    // The folder cannot be written: every other failure of the moment is that same fact.
    if (toldReadOnly_) return std::nullopt;
    toldReadOnly_ = true;
    return GbkText(kReadOnlyFolder);
  }
  // Repeated names collapse in first-seen order. For example, data.s twice and then a.ini give
  // kSettingsWhat, kListSeparator, then the category text.
  std::vector<GbkText> whats;
  for (const Failure& failure : failures)
    if (std::find(whats.begin(), whats.end(), failure.what) == whats.end()) whats.push_back(failure.what);
  GbkText text;
  for (const GbkText& what : whats) text += (text.empty() ? "" : kListSeparator) + what;
  // The reason comes only from the first failure, so the other names share it whatever their own
  // fault was.
  return text + kNotSaved + WhyNotSaved(failures.front().fault) + kFullStop;
}

bool Report::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return !pending_.empty();
}

void Report::BeginTelling() {
  std::lock_guard<std::mutex> lock(mutex_);
  telling_ = true;
}

void Report::EndTelling() {
  std::lock_guard<std::mutex> lock(mutex_);
  telling_ = false;
}

Report& ProgramReport() {
  static Report report;
  return report;
}

// This replaces whatever listener file_io had. `recorded` runs after the failure is stored, so it
// can check Pending().
void RecordFailedWrites(std::function<void()> recorded) {
  file_io::SetFailureListener([recorded = std::move(recorded)](const std::string& path, file_io::WriteFault fault) {
    ProgramReport().Record(path, fault);
    if (recorded) recorded();
  });
}

// Claims form a stack through outer_, so nesting relies on each claim ending before the one made
// before it.
Claim::Claim(Report& report) : report_(report) {
  std::lock_guard<std::mutex> lock(report_.mutex_);
  outer_ = report_.claim_;
  report_.claim_ = this;
}

Claim::~Claim() {
  std::lock_guard<std::mutex> lock(report_.mutex_);
  report_.claim_ = outer_;
}

// With no failure recorded this gives kOtherFault. kReadOnlyFolder already ends in the full stop,
// so none is added to it.
GbkText Claim::Why() const {
  if (fault_ == file_io::WriteFault::kReadOnly) return kReadOnlyFolder;
  return WhyNotSaved(fault_.value_or(file_io::WriteFault::kOther)) + kFullStop;
}

}  // namespace write_faults
