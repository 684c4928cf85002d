// src/store/write_faults.h
// What the user is told when data could not be saved. Every rewrite that fails is recorded here
// (the file_io failure listener); once the operation that tried it is over, the program asks for
// the one box to show, which names what was not saved and why: "<what>未能保存：<why>。". A data
// folder that cannot be written is told once in the whole run, at the first write that fails:
// after that, a read-only stick gives no more boxes. An operation that tells of its own failure
// (creating a category, say) claims the failures made inside it, which then give no second box.
#pragma once
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/gbk_text.h"

namespace write_faults {

// Texts, code page 936.
inline constexpr char kNotSaved[] = "\xCE\xB4\xC4\xDC\xB1\xA3\xB4\xE6\xA3\xBA";  // 未能保存：
inline constexpr char kFullStop[] = "\xA1\xA3";                                  // 。
inline constexpr char kListSeparator[] = "\xA1\xA2";                             // 、
inline constexpr char kDiskFull[] = "\xB4\xC5\xC5\xCC\xBF\xD5\xBC\xE4\xB2\xBB\xD7\xE3";  // 磁盘空间不足
inline constexpr char kFolderGone[] = "\xD5\xD2\xB2\xBB\xB5\xBD\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\xBC\xD0";  // 找不到数据文件夹
inline constexpr char kLocked[] =
    "\xCE\xC4\xBC\xFE\xD5\xFD\xB1\xBB\xC6\xE4\xCB\xFB\xB3\xCC\xD0\xF2\xCA\xB9\xD3\xC3";  // 文件正被其他程序使用
inline constexpr char kReadOnlyFile[] = "\xCE\xC4\xBC\xFE\xCA\xC7\xD6\xBB\xB6\xC1\xB5\xC4";  // 文件是只读的
inline constexpr char kOtherFault[] = "\xD0\xB4\xC8\xEB\xCA\xA7\xB0\xDC";                  // 写入失败
// 数据文件夹是只读的，更改将不会被保存。
inline constexpr char kReadOnlyFolder[] =
    "\xCA\xFD\xBE\xDD\xCE\xC4\xBC\xFE\xBC\xD0\xCA\xC7\xD6\xBB\xB6\xC1\xB5\xC4\xA3\xAC\xB8\xFC\xB8\xC4\xBD\xAB\xB2\xBB"
    "\xBB\xE1\xB1\xBB\xB1\xA3\xB4\xE6\xA1\xA3";
// How the files are named.
inline constexpr char kSettingsWhat[] = "\xC9\xE8\xD6\xC3";                       // 设置
inline constexpr char kRemindersWhat[] = "\xBC\xC6\xBB\xAE\xCC\xE1\xD0\xD1";      // 计划提醒
inline constexpr char kIconCacheWhat[] = "\xCD\xBC\xB1\xEA\xBB\xBA\xB4\xE6";      // 图标缓存
inline constexpr char kCategoryBefore[] = "\xC0\xE0\xB1\xF0\xA1\xB0";             // 类别“
inline constexpr char kCategoryAfter[] = "\xA1\xB1";                              // ”

// How a file is named to the user: "设置" for data.s, "计划提醒" for timedata.s, 类别“name” for a
// category file, "图标缓存" for a cached icon, else the file's own name.
GbkText WhatIsSaved(const std::string& path);
// Why, in words ("磁盘空间不足"); the read-only folder has a box of its own (kReadOnlyFolder).
GbkText WhyNotSaved(file_io::WriteFault fault);

class Report {
 public:
  // A failed rewrite; from any thread.
  void Record(const std::string& path, file_io::WriteFault fault);
  // The box for what failed since the last call, and forgets it; nothing when nothing failed or
  // when only a read-only folder failed again after it was told.
  std::optional<GbkText> TakeMessage();
  bool Pending() const;
  // While the box is up, what fails (a timer's write, say) is what the box tells already: it is
  // not recorded, so boxes never follow each other in a loop.
  void BeginTelling();
  void EndTelling();

 private:
  friend class Claim;
  struct Failure {
    GbkText what;
    file_io::WriteFault fault;
  };
  mutable std::mutex mutex_;
  std::vector<Failure> pending_;
  bool toldReadOnly_ = false;
  bool telling_ = false;
  class Claim* claim_ = nullptr;  // the innermost claim, on the user-interface thread
};

// The program's one report.
Report& ProgramReport();
// Makes the file_io failure listener record into ProgramReport and then call `recorded` (when
// given), on the thread of the failed write.
void RecordFailedWrites(std::function<void()> recorded);

// Claims the failures recorded while it lives, for an operation that tells of them itself.
// Claims are made on the user-interface thread and nest (the inner one takes the failures).
class Claim {
 public:
  explicit Claim(Report& report = ProgramReport());
  ~Claim();
  Claim(const Claim&) = delete;
  Claim& operator=(const Claim&) = delete;
  bool Failed() const { return fault_.has_value(); }
  // The words for the first failure: the read-only folder's sentence, or the reason as above.
  GbkText Why() const;

 private:
  friend class Report;
  Report& report_;
  Claim* outer_;
  std::optional<file_io::WriteFault> fault_;
};

}  // namespace write_faults
