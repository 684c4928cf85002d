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

}  // namespace reminder_text
