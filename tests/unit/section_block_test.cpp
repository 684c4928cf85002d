// tests/unit/section_block_test.cpp
#include "store/section_block.h"

#include <gtest/gtest.h>

#include "store/item_order.h"
#include "store/store_texts.h"

namespace {

const std::string kHash = std::string(store_text::kIconHashKey) + "=";  // 图标hash=
const std::string kTarget = std::string(store_text::kTargetKey) + "=";  // 文件位置=

TEST(TextBetween, TakesTheBytesBetweenTheFirstStartAndTheNextEnd) {
  struct Case { std::string text, start, end, expected; };
  const Case cases[] = {
      {"[a]\r\nk=1\r\n" + kHash + "x\r\n", "[a]", kHash, "\r\nk=1\r\n"},
      {"x=\"C:\\p q.exe\" %1", "#\xD2\xFD\xBA\xC5", "#\xD2\xFD\xBA\xC5", "C:\\p q.exe"},  // #引号 is a quote
      {"abc", "x", "c", ""},
      {"abc", "a", "x", ""},
      {"abab", "b", "b", "a"},
      {"\xB0[a]b]", "[", "]", ""},  // the first "[" is the second byte of a character
      {"aXb", "a", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextBetween(c.text, c.start, c.end), c.expected) << c.text;
}

TEST(SectionBlock, RunsFromItsHeaderToTheLineBeforeTheNextHeader) {
  struct Case { std::string text, name; std::optional<std::string> block; };
  const std::string a = "[a]\r\n" + kTarget + "C:\\a.exe\r\n" + kHash + "h.ico";
  const std::string icon = "\r\n" + std::string(store_text::kIconSourceKey) + "=";  // 图标位置, written after the hash
  const Case cases[] = {
      {a + "\r\n[b]\r\n" + kHash + "i\r\n", "a", a},
      {a, "a", a},                                                         // last line without CR LF
      {a + icon + "\r\n[b]\r\n" + kHash + "i\r\n", "a", a + icon},       // keys after the hash go along
      {a + "\r\n\r\n; note\r\n[b]\r\n", "a", a + "\r\n\r\n; note"},        // and blank and comment lines
      {"[x]\r\n" + kTarget + "D:\\[a]\\y\r\n" + kHash + "1\r\n" + a + "\r\n", "a", a},  // "[a]" in a value
      {"[a]\r\n" + kTarget + "z\r\n[b]\r\n" + kHash + "i\r\n", "a", std::nullopt},    // no hash line of its own
      {"[a]\n" + kHash + "h\n[b]\r\n", "a", "[a]\n" + kHash + "h"},          // LF line ends
      {"[a]\r\n" + kHash + "h\r\r\n[b]\r\n", "a", "[a]\r\n" + kHash + "h\r"},   // CR, then an empty line
      {"[a]\r\n " + kHash + " = h\r\n", "a", "[a]\r\n " + kHash + " = h"},  // the key as the profile reads it
      {"[a]\r\nk=" + kHash + "v\r\n", "a", std::nullopt},                  // the key inside another line
      {"[A]\r\n" + kHash + "h\r\n", "a", std::nullopt},                    // names match byte for byte
      {"\xB9\xA4[a]\r\n" + kHash + "h\r\n", "a", std::nullopt},
      {"", "a", std::nullopt},
      // Headers as the profile functions read them: "[a]x]" heads section "a]x", a "]" that is the
      // second byte of a character closes nothing, and lines also end at a lone CR and may begin
      // with control bytes.
      {"[a]x]\r\n" + kHash + "1\r\n" + a, "a", a},
      {"[\x81]\r\n" + kHash + "h\r\n", "\x81", std::nullopt},
      {"[a]\r\nk=1\r[x]\r\n" + kHash + "h\r\n", "a", std::nullopt},
      {"[a]\r\n\x01[x]\r\n" + kHash + "h\r\n", "a", std::nullopt},
      {"[a]\r[x]\r\n" + kHash + "h\r\n", "a", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SectionBlock(c.text, c.name), c.block) << c.text;
}

TEST(SectionBlock, RemovalTakesTheWholeSection) {
  const std::string a = "[a]\r\n" + kTarget + "1\r\n" + kHash + "ha\r\n";
  const std::string b = "[b]\r\n" + kTarget + std::string("x\0y", 3) + "\r\n" + kHash + "hb\r\n";
  const std::string c = "[c]\r\n" + kHash + "hc\r\n";
  struct Case { std::string text, name; std::optional<std::string> expected; };
  const Case cases[] = {
      {"; note\r\n" + a + b + c, "b", "; note\r\n" + a + c},
      {a + b + c, "c", a + b},
      {a + b + "[c]\r\n" + kHash + "hc", "c", a + b},          // the file ends without a line break
      {a + c + a, "a", c},                                     // every copy of the item
      {a + b + "[a]\r\n" + kHash + "other\r\n", "a", b + "[a]\r\n" + kHash + "other\r\n"},  // not a copy: stays
      {a + "later=1\r\n" + c, "a", c},                         // lines after the hash line go with it
      {a + "\r\n", "a", ""},
      {"[a]\r\nk=1\r\n" + c, "a", std::nullopt},               // not delimited: nothing to write
      {a + c, "zz", std::nullopt},
      {"[x[c]\r\n" + kHash + "hc", "c", std::nullopt},
      // A copy of the header that does not begin a line belongs to another item and stays.
      {"[x" + a + a, "a", "[x" + a},
      {"k=[a]\r\n" + kHash + "ha\r\n" + a, "a", "k=[a]\r\n" + kHash + "ha\r\n"},
      {"[x[a]\r\n" + kHash + "H\r\n[a]\r\n" + kHash + "H\r\n", "a", "[x[a]\r\n" + kHash + "H\r\n"},
      {"[x[a]\r\n" + kHash + "H\r\n[a]\r\n" + kHash + "H", "a", "[x[a]\r\n" + kHash + "H\r\n"},
  };
  for (const Case& k : cases) EXPECT_EQ(WithoutSectionBlock(k.text, k.name), k.expected) << k.text;
}

TEST(SectionBlock, RenameTurnsEveryHeaderLineAndNothingElse) {
  struct Case { std::string text, oldName, newName; std::optional<std::string> expected; };
  const Case cases[] = {
      {"[a]\r\nk=1\r\n[b]\r\nk=[a]\r\n[a]\r\n", "a", "c", "[c]\r\nk=1\r\n[b]\r\nk=[a]\r\n[c]\r\n"},
      {"[a]", "a", "c", "[a]"},  // a header without a line end is not matched
      {"[a]\n", "a", "c", "[a]\n"},
      {"x[a]\r\n[A]\r\n", "a", "c", "x[a]\r\n[A]\r\n"},
      {"[x[a]\r\n[a]\r\n", "a", "c", "[x[a]\r\n[c]\r\n"},
      {"[\xB9\xA4]\r\n", "\xB9\xA4", "\xBE\xDF", "[\xBE\xDF]\r\n"},  // 工 -> 具
      {"[\x81]\r\n", "\x81", "c", "[\x81]\r\n"},                         // not a header
      // A new header that would not read back as the new name: a line break would split it or
      // forge another section, a last lead byte takes the "]", blanks would be left out.
      {"[a]\r\n", "a", "b]\r\n[c", std::nullopt},
      {"[a\r\nb]\r\n", "a\r\nb", "c", std::nullopt},
      {"[a]\r\n", "a", "b\x81", std::nullopt},
      {"[a]\r\n", "a", " b", std::nullopt},
  };
  for (const Case& k : cases) EXPECT_EQ(WithSectionRenamed(k.text, k.oldName, k.newName), k.expected) << k.text;
}

TEST(SectionBlock, LongLinesOfNearMissesAreSearchedInOnePass) {
  // A search that started over after each "[a]" that does not begin a line would take minutes
  // on this megabyte (past the test's time limit); a single pass takes milliseconds.
  std::string line;
  for (int i = 0; i < 1 << 18; ++i) line += "x[a]";
  const std::string text = line + "\r\n[a]\r\n" + kHash + "h\r\n";
  EXPECT_EQ(WithoutSectionBlock(text, "a"), line + "\r\n");
  EXPECT_EQ(WithItemMoved(text, "a", ItemMove::kToFront), "[a]\r\n" + kHash + "h\r\n" + line + "\r\n");
  EXPECT_EQ(WithSectionRenamed(text, "a", "b"), line + "\r\n[b]\r\n" + kHash + "h\r\n");
  EXPECT_EQ(FindHeaderLine(line, "a"), std::string::npos);
  EXPECT_EQ(FindAtLineStart(line, "[a]"), std::string::npos);
}

}  // namespace
