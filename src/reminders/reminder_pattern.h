// src/reminders/reminder_pattern.h
// Time patterns of reminders: five parts in the order year, month, day, hour, minute, each a
// number followed by its unit (2024年5月20日8时30分) or the part's every-token (每年 .. 每分);
// and weekday sets, the codes 2 3 4 5 6 7 1 (Monday first) each followed by one space.
#pragma once
#include <array>
#include <string_view>

#include "reminders/clock_time.h"
#include "store/gbk_text.h"

// Typed texts of the five parts and their every-flags, year first.
using PatternParts = std::array<GbkText, 5>;
using EveryFlags = std::array<bool, 5>;
// The seven weekday boxes in the window's order, Monday (星期一) first and Sunday (星期日) last.
using WeekdayFlags = std::array<bool, 7>;

// For each part its every-token when its flag is set, else its typed text, unchanged,
// followed by the part's unit.
GbkText BuildPattern(const PatternParts& parts, const EveryFlags& every);

// "2 " for Monday .. "7 " for Saturday, then "1 " for Sunday, for each day that is set.
GbkText BuildWeekdays(const WeekdayFlags& days);

// The weekday codes listed in a weekdays text, split at single spaces: each piece "1" .. "7"
// sets its day; any other piece is passed over.
WeekdayFlags WeekdaysListed(std::string_view weekdays);

// Every every-token replaced by the part of `t` it stands for (每年 -> 2024年, 每分 -> 5分).
GbkText ExpandPattern(std::string_view pattern, const ClockTime& t);
// The same into `out` (emptied first), so a caller that judges many patterns reuses one buffer.
void ExpandPatternInto(std::string_view pattern, const ClockTime& t, GbkText& out);

// What ReadPattern gives for any text that is not a real date and time: 100-01-01 00:00:00.
ClockTime FallbackTime();

// Reads a pattern without every-tokens as a date and time, left to right: year (1-4 digits),
// month, day, hour, minute, second (1-2 digits each), each number optionally followed by its
// unit or one of "-" "." "/" ":" (after the day also a space); the text then ends or ends in
// "秒". Numbers missing at the end count as 0. Anything else, and any value that is no real
// date and time or a year outside 100..9999, reads as FallbackTime().
ClockTime ReadPattern(std::string_view pattern);

// The five part texts of a moment as the window's boxes show them: decimal, no leading zeros.
PatternParts PartTexts(const ClockTime& t);
