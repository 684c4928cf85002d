// tests/unit/find_match_test.cpp
// Which names a typed text finds, and how well: plain text, pinyin initials and whole readings in
// any mixture, polyphones, the ideographs outside GB2312, and the typed text itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "find/find_query.h"
#include "find/name_match.h"
#include "find/pinyin_table.h"
#include "unit/gbk_literal.h"

namespace {

using find::MatchTier;
using gbk_literal::Gbk;

MatchTier Match(const std::string& name, const std::string& query) {
  std::vector<find::FoldedUnit> units;
  find::FoldName(name, units);
  std::vector<uint16_t> folded;
  find::FoldQuery(query, folded);
  find::NameMatcher matcher;
  return matcher.Match(folded, units.data(), units.size());
}

const char* TierName(MatchTier tier) {
  static const char* const kNames[] = {"whole", "start", "word start", "inside", "", "", "", "", "none"};
  return kNames[static_cast<int>(tier)];
}

TEST(NameMatch, FindsByTextAndByPinyin) {
  struct Case { const char* name; const char* query; MatchTier tier; };
  const Case cases[] = {
      // Initials, whole readings, any mixture, the last letters inside a reading.
      {"记事本", "jsb", MatchTier::kWhole},
      {"记事本", "jishiben", MatchTier::kWhole},
      {"记事本", "jsben", MatchTier::kWhole},
      {"记事本", "jishib", MatchTier::kWhole},
      {"记事本", "JSB", MatchTier::kWhole},
      {"记事本", "ｊｓｂ", MatchTier::kWhole},       // full-width letters typed
      {"记事本", "js", MatchTier::kStart},
      {"记事本", "jis", MatchTier::kStart},
      {"记事本", "sb", MatchTier::kWordStart},
      {"记事本", "shiben", MatchTier::kWordStart},
      {"记事本", "记事", MatchTier::kStart},          // the characters themselves
      {"记事本", "记shib", MatchTier::kWhole},
      {"记事本", "jb", MatchTier::kNone},             // characters are not skipped
      {"记事本", "jsbx", MatchTier::kNone},
      {"记事本", "jishibenjishiben", MatchTier::kNone},  // longer than the name can take
      {"记事本", "jshi", MatchTier::kStart},
      {"记事本", "jsi", MatchTier::kNone},            // only the last letters may stop inside a reading
      {"记事本", "ji shi", MatchTier::kNone},
      // Polyphones match by any reading.
      {"银行", "yh", MatchTier::kWhole},
      {"银行", "yx", MatchTier::kWhole},
      {"银行", "yinhang", MatchTier::kWhole},
      {"银行", "yinxing", MatchTier::kWhole},
      {"重庆", "cq", MatchTier::kWhole},
      {"重庆", "zq", MatchTier::kWhole},
      {"重庆", "chongqing", MatchTier::kWhole},
      {"重庆", "zhongqi", MatchTier::kWhole},
      // Ideographs of GBK beyond GB2312, and one of the compatibility ideographs (郎 U+F92C).
      {"张喆", "zz", MatchTier::kWhole},
      {"张喆", "zhangzhe", MatchTier::kWhole},
      {"犇", "b", MatchTier::kWhole},
      {"犇", "ben", MatchTier::kWhole},
      {"\uF92C", "lang", MatchTier::kWhole},
      {"〇", "l", MatchTier::kWhole},
      // ü is typed v; tones never matter.
      {"女", "nv", MatchTier::kWhole},
      {"女", "nu", MatchTier::kNone},
      {"绿色", "lvse", MatchTier::kWhole},
      // Latin and Chinese mixed.
      {"QQ音乐", "qqyy", MatchTier::kWhole},
      {"QQ音乐", "qqyinyue", MatchTier::kWhole},
      {"QQ音乐", "q", MatchTier::kStart},
      {"QQ音乐", "QQ音", MatchTier::kStart},
      {"QQ音乐", "Q音", MatchTier::kInside},
      {"QQ音乐", "yy", MatchTier::kWordStart},
      {"QQ音乐", "音乐", MatchTier::kWordStart},
      {"QQ音乐", "qy", MatchTier::kInside},
      {"ＱＱ音乐", "qqyy", MatchTier::kWhole},         // full-width letters in the name
      {"Notepad++", "notepad++", MatchTier::kWhole},
      {"Notepad++", "NOTE", MatchTier::kStart},
      {"Notepad++", "pad", MatchTier::kInside},
      {"Visual Studio Code", "studio c", MatchTier::kWordStart},
      {"Visual Studio Code", "vsc", MatchTier::kNone},  // Latin words have no initials here
      {"WeChat", "chat", MatchTier::kWordStart},       // a capital inside a word starts one
      {"微信WeChat", "wxwechat", MatchTier::kWhole},
      {"微信WeChat", "wxwe", MatchTier::kStart},
      {"微信WeChat", "we", MatchTier::kStart},        // 微 is "wei"
      {"微信WeChat", "xinw", MatchTier::kWordStart},
      // One character, no character, a query longer than the name.
      {"本", "b", MatchTier::kWhole},
      {"本", "be", MatchTier::kWhole},
      {"本", "bn", MatchTier::kNone},
      {"a", "a", MatchTier::kWhole},
      {"a", "ab", MatchTier::kNone},
      {"", "a", MatchTier::kNone},
      {"abc", "", MatchTier::kNone},
  };
  for (const Case& c : cases) {
    const std::string name = Gbk(c.name), query = Gbk(c.query);
    EXPECT_STREQ(TierName(Match(name, query)), TierName(c.tier)) << c.name << " / " << c.query;
  }
}

TEST(NameMatch, LongAndBrokenTextsAnswerWithoutHarm) {
  const std::string thousand(1000, 'a');
  EXPECT_EQ(Match(Gbk("记事本"), thousand), MatchTier::kNone);
  EXPECT_EQ(Match(std::string(4000, 'a'), thousand), MatchTier::kStart);
  EXPECT_EQ(Match(std::string(999, 'a') + "b", std::string(999, 'a')), MatchTier::kStart);
  // A name of 2,000 polyphones against 1,000 letters that almost match: found late, whole.
  std::string polyphones;
  for (int i = 0; i < 2000; ++i) polyphones += Gbk("行");
  std::string letters;
  for (int i = 0; i < 1000; ++i) letters += (i % 2 ? "h" : "x");
  EXPECT_EQ(Match(polyphones, letters), MatchTier::kStart);
  EXPECT_EQ(Match(polyphones, letters + "q"), MatchTier::kNone);
  // Lone lead bytes and undefined pairs in a name are characters of their own, not a crash.
  EXPECT_EQ(Match("ab\xB0", "b\xB0"), MatchTier::kInside);
  EXPECT_EQ(Match("\xFF\x30x", "x"), MatchTier::kInside);
}

TEST(NameMatch, TargetStemIsTheFileNameWithoutFolderAndExtension) {
  struct Case { std::string target, stem; };
  const Case cases[] = {
      {"C:\\Windows\\notepad.exe", "notepad"},
      {"C:/Tools/app.v2.exe", "app.v2"},
      {"notepad", "notepad"},
      {"C:\\Tools\\", ""},
      {"C:\\a.b\\readme", "readme"},
      {"  D:\\x\\.profile ", ".profile"},
      {"##APP##\\" + Gbk("工具") + "\\" + Gbk("记事本") + ".lnk", Gbk("记事本")},
      {"C:\\x\\\x95\x5C" "a.exe", "\x95\x5C" "a"},  // 0x5C as a trail byte is no folder mark
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(find::TargetStem(c.target), c.stem) << c.target;
}

TEST(FindQuery, TakesWholeCharactersOfTheCodePage) {
  struct Case { std::string bytes; std::string text; };
  const std::string ji = Gbk("记"), ben = Gbk("本");
  const Case cases[] = {
      {"jsb", "jsb"},
      {ji + ben, ji + ben},
      {"a\x08\x1B\r\n\t\x7F" "b", "ab"},                // control bytes are not characters
      {"\x80\xFF" "a", "a"},                            // bytes that start no character
      {std::string("\xB0\x7F", 2) + "c", "c"},          // an undefined pair: the second byte stands alone
      {std::string("\xB0\x30", 2), "0"},
      {"x\xB0", "x"},                                   // a lead byte still waiting
      {"\xFE\x40", "\xFE\x40"},
  };
  for (const Case& c : cases) {
    find::FindQuery query;
    for (unsigned char byte : c.bytes) query.AddByte(byte);
    EXPECT_EQ(query.Text(), c.text) << c.bytes;
  }

  find::FindQuery query;
  EXPECT_FALSE(query.Backspace());
  for (unsigned char byte : "a" + ji + "b" + ben) query.AddByte(byte);
  EXPECT_TRUE(query.Backspace());
  EXPECT_EQ(query.Text(), "a" + ji + "b");
  query.AddByte(0xB1);  // the lead byte of 本, then the key is taken back
  EXPECT_FALSE(query.Backspace());
  EXPECT_EQ(query.Text(), "a" + ji + "b");
  EXPECT_TRUE(query.Backspace());
  EXPECT_TRUE(query.Backspace());
  EXPECT_EQ(query.Text(), "a");
  EXPECT_FALSE(query.AddChar(0x1F));
  EXPECT_FALSE(query.AddChar(0x8130));
  EXPECT_TRUE(query.AddChar(0xB1BE));
  EXPECT_EQ(query.Text(), "a" + ben);
  query.Clear();
  EXPECT_TRUE(query.Empty());
  for (size_t i = 0; i < find::FindQuery::kMaxBytes + 10; ++i) query.AddByte('x');
  EXPECT_EQ(query.Text().size(), find::FindQuery::kMaxBytes);
}

TEST(PinyinTable, CoversTheIdeographsOfTheCodePage) {
  // Every pair of GB2312's two levels (0xB0A1..0xF7FE, less the five unassigned ones of level 1)
  // has a reading; the common characters' most common reading comes first.
  int withoutReading = 0;
  for (int lead = 0xB0; lead <= 0xF7; ++lead)
    for (int trail = 0xA1; trail <= 0xFE; ++trail)
      if (pinyin::ReadingsOf(static_cast<uint16_t>(lead << 8 | trail)).count == 0) ++withoutReading;
  EXPECT_EQ(withoutReading, 5);  // D7FA..D7FE
  const pinyin::Readings zhong = pinyin::ReadingsOf(0xD6D8);  // 重
  ASSERT_GE(zhong.count, 2);
  EXPECT_EQ(pinyin::Syllable(zhong.ids[0]), "zhong");
  EXPECT_EQ(pinyin::ReadingsOf('a').count, 0);
  EXPECT_EQ(pinyin::ReadingsOf(0xA3C1).count, 0);  // Ａ
  EXPECT_EQ(pinyin::FullWidthToAscii(0xA3C1), 'A');
  EXPECT_EQ(pinyin::FullWidthToAscii(0xA1A1), ' ');
  EXPECT_EQ(pinyin::FullWidthToAscii(0xB1BE), 0);
}

}  // namespace
