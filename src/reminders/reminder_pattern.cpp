// src/reminders/reminder_pattern.cpp
#include "reminders/reminder_pattern.h"

#include <charconv>
#include <optional>

#include "reminders/reminder_texts.h"

namespace {

// Weekday codes in the order of the boxes and of a weekdays text: Monday (2) .. Sunday (1).
constexpr char kWeekdayCodes[7] = {'2', '3', '4', '5', '6', '7', '1'};

bool StartsWith(std::string_view text, size_t at, std::string_view prefix) {
  return at + prefix.size() <= text.size() && text.compare(at, prefix.size(), prefix) == 0;
}

// Reads the pattern's numbers; nothing when the text breaks the layout.
class PatternReader {
 public:
  explicit PatternReader(std::string_view text) : text_(text) {}

  // Up to `maxDigits` digits; 0 when the text has ended; nothing when another byte stands here.
  std::optional<int> Number(size_t maxDigits) {
    if (pos_ == text_.size()) return 0;
    int value = 0;
    size_t digits = 0;
    while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
      value = value * 10 + (text_[pos_++] - '0');
      ++digits;
    }
    if (digits == 0) return std::nullopt;
    return value;
  }

  // Steps over one optional separator: the unit, one of - . / :, or a space where allowed.
  void Separator(std::string_view unit, bool spaceAllowed) {
    if (pos_ == text_.size()) return;
    if (StartsWith(text_, pos_, unit)) {
      pos_ += unit.size();
      return;
    }
    const char c = text_[pos_];
    if (c == '-' || c == '.' || c == '/' || c == ':' || (spaceAllowed && c == ' ')) ++pos_;
  }

  bool AtEndOrFinalSecond() const {
    const std::string_view rest = text_.substr(pos_);
    return rest.empty() || rest == reminder_text::kSecond;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

std::optional<ClockTime> ReadRealDateTime(std::string_view pattern) {
  PatternReader reader(pattern);
  int values[6] = {};
  for (int part = 0; part < 6; ++part) {
    const std::optional<int> n = reader.Number(part == 0 ? 4 : 2);
    if (!n) return std::nullopt;
    values[part] = *n;
    if (part < 5) reader.Separator(reminder_text::kUnits[part], part == 2);
  }
  if (!reader.AtEndOrFinalSecond()) return std::nullopt;
  if (values[0] < 100 || !IsRealDateTime(values[0], values[1], values[2], values[3], values[4], values[5]))
    return std::nullopt;
  return MakeClockTime(values[0], values[1], values[2], values[3], values[4], values[5]);
}

}  // namespace

GbkText BuildPattern(const PatternParts& parts, const EveryFlags& every) {
  GbkText pattern;
  for (size_t i = 0; i < parts.size(); ++i)
    pattern += every[i] ? GbkText(reminder_text::kEveryTokens[i]) : parts[i] + reminder_text::kUnits[i];
  return pattern;
}

GbkText BuildWeekdays(const WeekdayFlags& days) {
  GbkText text;
  for (size_t i = 0; i < days.size(); ++i) {
    if (!days[i]) continue;
    text += kWeekdayCodes[i];
    text += ' ';
  }
  return text;
}

WeekdayFlags WeekdaysListed(std::string_view weekdays) {
  WeekdayFlags days{};
  for (const GbkText& piece : gbk::Split(weekdays, " ")) {
    if (piece.size() != 1) continue;
    for (size_t i = 0; i < days.size(); ++i)
      if (piece[0] == kWeekdayCodes[i]) days[i] = true;
  }
  return days;
}

void ExpandPatternInto(std::string_view pattern, const ClockTime& t, GbkText& out) {
  // One pass does what replacing each token in turn would: a replacement holds no "每" and
  // ends on a character boundary, so it can neither make nor hide a token after it.
  const int32_t values[5] = {t.year, t.month, t.day, t.hour, t.minute};
  const std::string_view every = reminder_text::kEvery;
  out.clear();
  size_t i = 0;
  while (i < pattern.size()) {
    if (pattern.compare(i, every.size(), every) == 0) {
      const std::string_view rest = pattern.substr(i);
      int token = 0;
      while (token < 5 && rest.substr(0, 4) != reminder_text::kEveryTokens[token]) ++token;
      if (token < 5) {
        char digits[16];
        const auto written = std::to_chars(digits, digits + sizeof digits, values[token]);
        out.append(digits, written.ptr);
        out += reminder_text::kUnits[token];
        i += 4;
        continue;
      }
    }
    const size_t n = gbk::CharLength(pattern, i);
    out.append(pattern, i, n);
    i += n;
  }
}

GbkText ExpandPattern(std::string_view pattern, const ClockTime& t) {
  GbkText expanded;
  ExpandPatternInto(pattern, t, expanded);
  return expanded;
}

ClockTime FallbackTime() { return MakeClockTime(100, 1, 1); }

ClockTime ReadPattern(std::string_view pattern) { return ReadRealDateTime(pattern).value_or(FallbackTime()); }

PatternParts PartTexts(const ClockTime& t) {
  return {gbk::FromInteger(t.year), gbk::FromInteger(t.month), gbk::FromInteger(t.day), gbk::FromInteger(t.hour),
          gbk::FromInteger(t.minute)};
}
