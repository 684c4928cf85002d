// src/reminders/reminder_texts.h
// The fixed texts of the reminders in code page 936: the reminder file's separators, the units
// and every-tokens of a time pattern, and the texts the reminder window and the alarm show.
#pragma once

namespace reminder_text {

// The reminder file: fields end in kFieldSeparator, records in kRecordSeparator. Nothing is
// escaped, so neither may appear inside a stored text.
inline constexpr const char kFieldSeparator[] = "#$#";
inline constexpr const char kRecordSeparator[] = "#*#";

// Units of the five parts of a time pattern, in the order year, month, day, hour, minute,
// and the every-token of each part.
inline constexpr const char* const kUnits[5] = {
    "\xC4\xEA",  // 年
    "\xD4\xC2",  // 月
    "\xC8\xD5",  // 日
    "\xCA\xB1",  // 时
    "\xB7\xD6",  // 分
};
inline constexpr const char* const kEveryTokens[5] = {
    "\xC3\xBF\xC4\xEA",  // 每年
    "\xC3\xBF\xD4\xC2",  // 每月
    "\xC3\xBF\xC8\xD5",  // 每日
    "\xC3\xBF\xCA\xB1",  // 每时
    "\xC3\xBF\xB7\xD6",  // 每分
};
inline constexpr const char kEvery[] = "\xC3\xBF";   // 每
inline constexpr const char kSecond[] = "\xC3\xEB";  // 秒

// The content of every quick reminder.
inline constexpr const char kQuickContent[] = "\xC1\xD9\xCA\xB1\xCC\xE1\xD0\xD1\xA3\xA1";  // 临时提醒！

// Messages of "添加提醒".
inline constexpr const char kEmptyContentMessage[] =
    "\xCC\xE1\xD0\xD1\xC4\xDA\xC8\xDD\xCE\xAA\xBF\xD5\xA3\xA1";  // 提醒内容为空！
inline constexpr const char kSeparatorMessage[] =
    "\xCC\xE1\xD0\xD1\xC4\xDA\xC8\xDD\xBA\xCD\xCA\xB1\xBC\xE4\xC0\xEF\xB2\xBB\xC4\xDC\xD3\xD0"
    " #$# \xBB\xF2 #*#\xA3\xA1";  // 提醒内容和时间里不能有 #$# 或 #*#！

// Title of the balloon that shows a ringing reminder.
inline constexpr const char kBalloonTitle[] = "Tovenk \xBC\xC6\xBB\xAE\xCC\xE1\xD0\xD1";  // Tovenk 计划提醒

// The reminder window: its caption, the list's columns, its buttons and boxes.
inline constexpr const char kWindowCaption[] =
    "\xBC\xC6\xBB\xAE\xC8\xCE\xCE\xF1-\xCC\xED\xBC\xD3\xCC\xE1\xD0\xD1";  // 计划任务-添加提醒
inline constexpr const char* const kColumns[3] = {
    "\xBC\xC6\xBB\xAE\xCA\xB1\xBC\xE4",                  // 计划时间
    "\xBC\xC6\xBB\xAE\xCC\xD8\xD5\xF7",                  // 计划特征
    "\xBC\xC6\xBB\xAE\xCC\xE1\xD0\xD1\xC4\xDA\xC8\xDD",  // 计划提醒内容
};
inline constexpr const char kDeleteReminder[] = "\xC9\xBE\xB3\xFD\xCC\xE1\xD0\xD1";  // 删除提醒
inline constexpr const char kDeleteExpired[] = "\xC9\xBE\xB3\xFD\xB9\xFD\xC6\xDA\xCC\xE1\xD0\xD1";  // 删除过期提醒
inline constexpr const char kRingTonePrefix[] = "\xCC\xE1\xD0\xD1\xC1\xE5\xC9\xF9";  // 提醒铃声 (then 1 .. 7)
inline constexpr const char kTimeGroup[] = "\xCA\xB1\xBC\xE4";                          // 时间
inline constexpr const char kAddReminder[] = "\xCC\xED\xBC\xD3\xCC\xE1\xD0\xD1";       // 添加提醒
inline constexpr const char* const kWeekdayBoxes[7] = {
    "\xD0\xC7\xC6\xDA\xD2\xBB",  // 星期一
    "\xD0\xC7\xC6\xDA\xB6\xFE",  // 星期二
    "\xD0\xC7\xC6\xDA\xC8\xFD",  // 星期三
    "\xD0\xC7\xC6\xDA\xCB\xC4",  // 星期四
    "\xD0\xC7\xC6\xDA\xCE\xE5",  // 星期五
    "\xD0\xC7\xC6\xDA\xC1\xF9",  // 星期六
    "\xD0\xC7\xC6\xDA\xC8\xD5",  // 星期日
};
inline constexpr const char kWorkdays[] = "\xB9\xA4\xD7\xF7\xC8\xD5";  // 工作日
inline constexpr const char kRestDays[] = "\xD0\xDD\xCF\xA2\xC8\xD5";   // 休息日
inline constexpr const char kContentLabel[] = "\xCC\xE1\xD0\xD1\xC4\xDA\xC8\xDD";  // 提醒内容
inline constexpr const char* const kQuickButtons[3] = {
    "5\xB7\xD6\xD6\xD3\xBA\xF3\xCC\xE1\xD0\xD1",   // 5分钟后提醒
    "10\xB7\xD6\xD6\xD3\xBA\xF3\xCC\xE1\xD0\xD1",  // 10分钟后提醒
    "30\xB7\xD6\xD6\xD3\xBA\xF3\xCC\xE1\xD0\xD1",  // 30分钟后提醒
};
inline constexpr const char kDelayLabel[] = "\xB5\xB9\xBC\xC6\xCA\xB1\xA3\xBA";   // 倒计时：
inline constexpr const char kDelayInitial[] = "20";
inline constexpr const char kDelayReminder[] = "\xD1\xD3\xB3\xD9\xCC\xE1\xD0\xD1";  // 延迟提醒

}  // namespace reminder_text
