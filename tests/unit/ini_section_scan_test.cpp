// tests/unit/ini_section_scan_test.cpp
// The one-pass scan of sections and a few keys gives what a whole document of the same bytes
// gives: its section names and, for each, the values its reads return.
#include "store/ini_section_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/ini_document.h"

#include "unit/visible_bytes.h"

namespace {

using std::string_literals::operator""s;

const std::string kHash = "\xCD\xBC\xB1\xEA" "hash";           // 图标hash
const std::string kPath = "\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3";  // 文件位置
const std::string_view kKeys[] = {kHash, kPath};

using visible_bytes::Visible;

// The scan of `text` agrees with the document of `text`, name by name and key by key.
void ExpectSameAsDocument(const std::string& text, const std::string& why) {
  SCOPED_TRACE(why + ": " + Visible(text));
  const IniDocument document(text);
  const IniSectionScan scan(text, kKeys);
  const std::vector<GbkText> names = document.SectionNames();
  ASSERT_EQ(scan.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(scan.Name(i), names[i]) << "section " << i;
    for (size_t k = 0; k < std::size(kKeys); ++k)
      EXPECT_EQ(scan.Value(i, k), document.Read(names[i], kKeys[k])) << "section " << i << ", key " << k;
  }
}

TEST(IniSectionScan, GivesTheDocumentsNamesAndValues) {
  // Each file with the names and the two values (hash, path) of every section as a read gives them.
  struct Case {
    std::string file;
    std::vector<std::vector<std::string>> sections;  // name, hash, path
    std::string why;
  };
  const std::string h = kHash, p = kPath;
  const Case cases[] = {
      {"", {}, "empty file"},
      {"[a]\r\n" + h + "=1.ico\r\n" + p + "=C:\\a.exe\r\n", {{"a", "1.ico", "C:\\a.exe"}}, "plain"},
      {"[a]\r\n" + p + "=1\r\n[A]\r\n" + p + "=2\r\n[b]\r\n",
       {{"a", "", "1"}, {"A", "", "1"}, {"b", "", ""}},
       "a second section of a name (ASCII case folded) reads the first"},
      {"[a]\r\n[a]\r\n" + p + "=2\r\n", {{"a", "", ""}, {"a", "", ""}}, "keys of a second section of a name are never read"},
      {"[a]\r\n" + p + "=1\r\n" + p + "=2\r\n", {{"a", "", "1"}}, "the first line of a key wins"},
      {"[a]\r\n" + p + "\r\n" + p + "=2\r\n", {{"a", "", ""}}, "a key without '=' has an empty value and wins"},
      {" \t[ a b ] \t\r\n \x01" "\xCD\xBC\xB1\xEA" "HaSh \t= \x02 v w \r\n", {{"a b", "v w", ""}},
       "blanks and control bytes around names and values; key case folded"},
      {"[s]\r\n" + h + "=\"q\"\r\n" + p + "='C:\\x y'\r\n", {{"s", "q", "C:\\x y"}}, "one pair of quotes removed"},
      {"[s]\r\n" + h + "=\"q'\r\n", {{"s", "\"q'", ""}}, "quotes that do not match kept"},
      {";[c]\r\n[s]\r\n;" + h + "=1\r\n\r\n" + h + "=2\r\n", {{"s", "2", ""}}, "comment lines are no sections or keys"},
      {p + "=outside\r\n[s]\r\n", {{"s", "", ""}}, "keys before the first section belong to none"},
      {"[s]\r\n[open\r\n" + h + "=1\r\n", {{"s", "1", ""}}, "a header without ']' is a key line"},
      {"[s]\n" + h + "=lf\r[t]\r" + p + "=cr\r\n", {{"s", "lf", ""}, {"t", "", "cr"}}, "LF and lone CR end lines"},
      {"[s]\r\n" + h + "=no end", {{"s", "no end", ""}}, "last line without a line end"},
      {"[]\r\n" + p + "=1\r\n[  ]\r\n", {{"", "", ""}, {"", "", ""}}, "blank names read nothing"},
      {"[a\xB0]\r\n[b]\r\n", {{"b", "", ""}}, "a lead byte takes the ']' after it: no header"},
      {"[\xB0]]\r\n" + p + "=1\r\n", {{"\xB0]", "", "1"}}, "a ']' that is a trail byte stays in the name"},
      {"[\xB0" "A]\r\n" + p + "=1\r\n[\xB0" "a]\r\n", {{"\xB0" "A", "", "1"}, {"\xB0" "a", "", ""}},
       "a trail byte that is a letter is not folded"},
      {"[s]\r\n\xCD\xBC\xB1\xEA" "hash\xB0=1\r\n\xCD\xBC\xB1\xEA=2\r\n", {{"s", "", ""}}, "near-miss key names"},
      {"[s]\r\n" + p + "=\xB0\xA1\xB0\r\n", {{"s", "", "\xB0\xA1\xB0"}}, "a lone lead byte at the end of a value is kept"},
      {"[ab\0cd]\r\n"s + p + "=1\r\n[ab]\r\n" + p + "=2\r\n", {{"ab", "", "2"}, {"ab", "", "2"}},
       "a name listed up to its NUL reads the section of that name"},
      {"[ab \0cd]\r\n"s + p + "=1\r\n", {{"ab ", "", ""}}, "a name cut at a NUL that names no section reads nothing"},
      {"[s]\r\n" + p + "=a\0b\r\n"s, {{"s", "", "a"}}, "a value up to its NUL"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    const IniSectionScan scan(c.file, kKeys);
    ASSERT_EQ(scan.size(), c.sections.size());
    for (size_t i = 0; i < c.sections.size(); ++i) {
      EXPECT_EQ(scan.Name(i), c.sections[i][0]);
      EXPECT_EQ(scan.Value(i, 0), c.sections[i][1]);
      EXPECT_EQ(scan.Value(i, 1), c.sections[i][2]);
    }
    ExpectSameAsDocument(c.file, c.why);
  }
}

TEST(IniSectionScan, CutsLongValuesAndTheNameListingAsTheDocument) {
  // A value beyond a read's buffer is cut to whole characters.
  std::string value;
  for (int i = 0; i < 6000; ++i) value += "\xB0\xA1";
  const std::string longValue = "[s]\r\n" + kPath + "=" + value + "\r\n";
  const IniSectionScan cut(longValue, kKeys);
  ASSERT_EQ(cut.size(), 1u);
  EXPECT_EQ(cut.Value(0, 1), value.substr(0, IniDocument::kMaxValueBytes - 1));
  ExpectSameAsDocument(longValue, "long value");

  // Names past the listing's buffer: the one that overflows is cut short, and, cut, it names the
  // first section, whose values it reads; the names after it are left out.
  const size_t room = IniDocument::kSectionNamesBufferBytes - 2;
  const std::string cutName(98, 'c');
  std::string file = "[" + cutName + "]\r\n" + kPath + "=first\r\n";
  size_t used = cutName.size() + 1;
  for (int i = 0; room - used > 400; ++i) {
    const std::string name = "f" + std::to_string(i) + std::string(90, 'f');
    file += "[" + name + "]\r\n" + kPath + "=filler\r\n";
    used += name.size() + 1;
  }
  const std::string last(room - used - cutName.size() - 1, 'l');
  file += "[" + last + "]\r\n";
  file += "[" + cutName + "tail]\r\n" + kPath + "=cut\r\n[after]\r\n";
  const IniSectionScan scan(file, kKeys);
  ASSERT_GT(scan.size(), 2u);
  EXPECT_EQ(scan.Name(scan.size() - 1), cutName);
  EXPECT_EQ(scan.Value(scan.size() - 1, 1), "first");
  ExpectSameAsDocument(file, "listing cut");
}

TEST(IniSectionScan, AgreesWithTheDocumentOnShuffledAwkwardLines) {
  // Files made of lines that have tripped parsers: duplicates in any case, blanks, comments,
  // broken headers, lead bytes before brackets, NULs, quotes, and the three line ends.
  const std::string h = kHash, p = kPath;
  const std::vector<std::string> lines = {
      "[a]", "[A]", " [ a ] ", "[b]", "[\xB0\xA1]", "[\xB0]]", "[\xB0" "A]", "[\xB0" "a]", "[a\xB0]", "[]", "[x\0y]"s,
      "[x]", "[open", ";[a]", "", " \t", h + "=1.ico", "\xCD\xBC\xB1\xEA" "HASH = '2.ico' ", h, h + "=\"q", p + "=C:\\a.exe",
      p + "= \"C:\\b c.exe\"", p, " " + p + "\t=\t", "=v", ";" + p + "=c", p + "=a\0b"s, "k=v", "\xB0=" + p,
  };
  const std::string ends[] = {"\r\n", "\n", "\r", ""};
  std::mt19937 random(2024);
  for (int file = 0; file < 3000; ++file) {
    std::string text;
    const size_t count = random() % 14;
    for (size_t i = 0; i < count; ++i) text += lines[random() % lines.size()] + ends[random() % std::size(ends)];
    ExpectSameAsDocument(text, "file " + std::to_string(file));
    if (HasFailure()) return;
  }
}

}  // namespace
