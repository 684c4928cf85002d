// tests/unit/ini_document_test.cpp
#include "store/ini_document.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "unit/visible_bytes.h"

namespace {

using std::string_literals::operator""s;
using Result = IniDocument::WriteResult;

// Names in code page 936.
const std::string kPath = "\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3";  // 文件位置
const std::string kArgs = "\xD4\xCB\xD0\xD0\xB2\xCE\xCA\xFD";  // 运行参数
const std::string kHash = "\xCD\xBC\xB1\xEA" "hash";           // 图标hash
const std::string kNotepad = "\xBC\xC7\xCA\xC2\xB1\xBE";       // 记事本

using visible_bytes::Visible;

// Each case parses its own document and reads one key; a missing section, a missing key and an
// empty value all read as an empty string, so these cases cannot tell them apart.
TEST(IniDocument, ReadsWithTheProfileFunctionRules) {
  struct Case { std::string file, section, key, expected, why; };
  const std::string common = "[Main]\r\nName=value\r\n";
  // 0x81 is a lead byte in code page 936, so the byte after it is a trail byte: it does not fold
  // as a letter and, when it is ']', does not close the header, while letters after the pair still
  // fold.
  const Case cases[] = {
      {common, "Main", "Name", "value", "plain"},
      {common, "mAIN", "nAME", "value", "names ignore ASCII case"},
      {common, " \t\x01Main", "\x1FName", "value", "leading blanks and control bytes of names skipped"},
      {common, "Main  ", "Name\t", "value", "trailing blanks of names skipped"},
      {common, "  ", "Name", "", "blank section name"},
      {common, "Main", "", "", "empty key name"},
      {common, "Other", "Name", "", "missing section"},
      {common, "Main", "Other", "", "missing key"},
      {"[s]\r\n  k \t=  \x01 v w \x02 \r\n", "s", "k", "v w", "blanks and control bytes around key and value"},
      {"[s]\r\n\x01k=v\r\n", "s", "k", "v", "control bytes before a key name are blanks"},
      {"[s]\r\nk=\"q\"\r\n", "s", "k", "q", "double quotes removed"},
      {"[s]\r\nk='q'\r\n", "s", "k", "q", "single quotes removed"},
      {"[s]\r\nk=\" sp \"\r\n", "s", "k", " sp ", "blanks inside quotes kept"},
      {"[s]\r\nk=\"q'\r\n", "s", "k", "\"q'", "quotes that do not match kept"},
      {"[s]\r\nk=\"\r\n", "s", "k", "\"", "a lone quote kept"},
      {"[s]\r\nk=\"\"\r\n", "s", "k", "", "empty quotes"},
      {"[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\"", "only one pair removed"},
      {"[s]\r\nk=a=b=c\r\n", "s", "k", "a=b=c", "the first '=' ends the name"},
      {"[s]\r\nk=\r\n", "s", "k", "", "empty value"},
      {"[s]\r\nk\r\nk=1\r\n", "s", "k", "", "a line without '=' is a key without a value"},
      {"[s]\r\n;k=v\r\n", "s", ";k", "", "comment lines are no keys"},
      {"k=v\r\n[s]\r\n", "s", "k", "", "keys before the first section belong to none"},
      {"[s]\r\nk=1\r\n[S]\r\nk=2\r\nm=3\r\n", "s", "k", "1", "first of duplicate sections"},
      {"[s]\r\nk=1\r\n[S]\r\nk=2\r\nm=3\r\n", "s", "m", "", "a later duplicate section is never seen"},
      {"[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1", "first of duplicate keys"},
      {"[s]\rk=1\rm=2\r", "s", "m", "2", "CR line ends"},
      {"[s]\nk=1\nm=2", "s", "m", "2", "LF line ends, no final line end"},
      {"[s]\rk=1\nm=2\r\n[t]\n\rz=3", "t", "z", "3", "mixed line ends"},
      {"[s]\r\r\nk=1\r\n", "s", "k", "1", "CR CR LF is a blank line between"},
      {"  [ s ]  \r\nk=1\r\n", "s", "k", "1", "blanks around and inside the brackets"},
      {"[a]b]\r\nk=1\r\n", "a]b", "k", "1", "the name runs to the last ']'"},
      {"[x]  junk\r\nk=1\r\n", "x", "k", "1", "text after the ']' ignored"},
      {"[s]\r\n[abc\r\nk=1\r\n", "s", "k", "1", "'[' without ']' is no header"},
      {"[s]\r\nk=a\0b\r\n"s, "s", "k", "a", "a NUL ends the value the caller sees"},
      {"[s]\r\nk=\0\0\r\nm=2\r\n"s, "s", "m", "2", "NUL bytes are blanks between lines"},
      {"[" + kNotepad + "]\r\n" + kPath + "=C:\\a.exe\r\n", kNotepad, kPath, "C:\\a.exe", "GBK names"},
      // "\x81\x41" and "\x81\x61" are two double-byte characters whose trail bytes look like 'A'/'a'.
      {"[\x81\x41]\r\nk=1\r\n", "\x81\x61", "k", "", "trail bytes are not letters"},
      {"[\x81\x41X]\r\nk=1\r\n", "\x81\x41x", "k", "1", "letters after a double-byte character fold"},
      {"[\x81]]\r\nk=1\r\n", "\x81]", "k", "1", "a ']' trail byte does not end the name"},
      // Fullwidth letters are not folded: only ASCII letters are.
      {"[\xA3\xC1]\r\nk=1\r\n", "\xA3\xE1", "k", "", "fullwidth letters compare as bytes"},
  };
  for (const Case& c : cases) {
    IniDocument document(c.file);
    EXPECT_EQ(document.Read(c.section, c.key), c.expected) << c.why;
  }
}

TEST(IniDocument, ValuesAreCutToTheBufferInWholeCharacters) {
  const std::string longValue(12000, 'x');
  // 12000 bytes come back as exactly kMaxValueBytes of them.
  EXPECT_EQ(IniDocument("[s]\r\nk=" + longValue + "\r\n").Read("s", "k"), std::string(IniDocument::kMaxValueBytes, 'x'));
  // Quotes go first, then the cut: a long quoted value keeps its text from the start.
  EXPECT_EQ(IniDocument("[s]\r\nk=\"" + longValue + "\"\r\n").Read("s", "k"),
            std::string(IniDocument::kMaxValueBytes, 'x'));
  // A double-byte character across the limit is left out whole.
  const std::string straddling = std::string(IniDocument::kMaxValueBytes - 1, 'x') + "\xD6\xD0";
  // kMaxValueBytes - 1 single bytes fill all but one byte and the pair needs two, so the read
  // stops before the pair rather than keep half of it.
  EXPECT_EQ(IniDocument("[s]\r\nk=" + straddling + "\r\n").Read("s", "k"),
            std::string(IniDocument::kMaxValueBytes - 1, 'x'));
  const std::string exact(IniDocument::kMaxValueBytes, 'y');
  // With no line end after it, a value of exactly the limit is kept whole.
  EXPECT_EQ(IniDocument("[s]\r\nk=" + exact).Read("s", "k"), exact);
}

TEST(IniDocument, WritesChangeOnlyTheLineConcerned) {
  struct Case { std::string before, section, key, value, after, why; };
  // Additions go after the last key line of the first matching section, ahead of blank lines and
  // comments before the next header, and end in CR LF; a missing final line end is added first.
  // Replacement touches only the value bytes, so spacing around '=' and trailing blanks stay, and
  // a line without '=' gets one right after its name.
  const Case cases[] = {
      {"", "s", "k", "v", "[s]\r\nk=v\r\n", "empty file"},
      {"[a]\r\nk=1\r\n", "b", "k", "v", "[a]\r\nk=1\r\n[b]\r\nk=v\r\n", "new section at the end"},
      {"x=1", "b", "k", "v", "x=1\r\n[b]\r\nk=v\r\n", "new section after a last line without line end"},
      {"[a]\r", "b", "k", "v", "[a]\r[b]\r\nk=v\r\n", "a final CR is a line end"},
      {"Data \0 before \0 first \0 section"s, "section1", "key1", "string1",
       "Data \0 before \0 first \0 section\r\n[section1]\r\nkey1=string1\r\n"s, "NUL bytes kept"},
      {"[a]\r\nk=1\r\n\r\n; about b\r\n[b]\r\nz=2", "a", "new", "v",
       "[a]\r\nk=1\r\nnew=v\r\n\r\n; about b\r\n[b]\r\nz=2", "new key after the last key line"},
      {"[a]\r\n\r\n[b]\r\n", "A", "k", "v", "[a]\r\nk=v\r\n\r\n[b]\r\n", "new key under a header without keys"},
      {"[a]\r\nk=1", "a", "m", "2", "[a]\r\nk=1\r\nm=2\r\n", "new key after a last line without line end"},
      {"[a]", "a", "m", "2", "[a]\r\nm=2\r\n", "new key after a header without line end"},
      {"[a]\rk=1\r", "a", "m", "2", "[a]\rk=1\rm=2\r\n", "CR file: the new line ends in CR LF"},
      {"[a]\nK = old \nz=1\n", "A", "k", "new", "[a]\nK = new \nz=1\n", "value replaced in place"},
      {"[a]\r\nk=\"old\"\r\n", "a", "k", "new", "[a]\r\nk=new\r\n", "quoted value replaced whole"},
      {"[a]\r\nk=old\r\n", "a", "k", "", "[a]\r\nk=\r\n", "value emptied"},
      {"[a]\r\nk=\r\n", "a", "k", "v", "[a]\r\nk=v\r\n", "empty value filled"},
      {"[a]\r\nk =  \r\n", "a", "k", "v", "[a]\r\nk =  v\r\n", "empty value filled after its blanks"},
      {"[a]\r\nk=1", "a", "k", "22", "[a]\r\nk=22", "last line without line end"},
      {"[s]\r\nk=1\r\n[s]\r\nm=2\r\n", "s", "m", "3", "[s]\r\nk=1\r\nm=3\r\n[s]\r\nm=2\r\n", "first duplicate section"},
      {"[s]\r\nk=1\r\nk=2\r\n", "s", "k", "3", "[s]\r\nk=3\r\nk=2\r\n", "first duplicate key"},
      {"[s]\r\nname3 \r\nk=1\r\n", "s", "name3", "v", "[s]\r\nname3=v \r\nk=1\r\n", "a line without '=' gets one"},
      {"[s]\r\n;k=1\r\n", "s", "k", "2", "[s]\r\nk=2\r\n;k=1\r\n", "a comment is no key line"},
      {"", " b ", "\tk ", " v ", "[b]\r\nk= v \r\n", "names trimmed, value written as given"},
      {"", "s", "k", "a\0b"s, "[s]\r\nk=a\r\n", "the value ends at a NUL"},
      {"", kNotepad, kHash, "x.ico", "[" + kNotepad + "]\r\n" + kHash + "=x.ico\r\n", "GBK names"},
      {"[a]\r\nk=1\r\n", "a]b", "k", "v", "[a]\r\nk=1\r\n[a]b]\r\nk=v\r\n", "a ']' in a section name reads back"},
  };
  for (const Case& c : cases) {
    IniDocument document(c.before);
    EXPECT_EQ(document.Write(c.section, c.key, c.value), Result::kChanged) << c.why;
    // The whole byte string is compared, so any byte outside the edited line that moves or changes
    // fails the case.
    EXPECT_EQ(Visible(document.Bytes()), Visible(c.after)) << c.why;
    // The edited document's own read must match a fresh parse of the expected bytes, so the index
    // it updates in place agrees with its text.
    EXPECT_EQ(document.Read(c.section, c.key), IniDocument(c.after).Read(c.section, c.key)) << c.why;
  }
}

TEST(IniDocument, RefusesWritesThatWouldBreakTheFile) {
  struct Case { std::string section, key, value, why; };
  // Each refusal guards the read-back: a line break in the value would forge a section and key, a
  // key starting with ';' would read as a comment, an '=' in a key would end the name early, and
  // key [x with value y] would write the header line [x=y]. A section ending in lead byte 0x81
  // would make the closing ']' its trail byte, leaving the header open. Control bytes trim as
  // blanks, so a key of 0x01 is empty.
  const Case cases[] = {
      {"", "k", "v", "empty section"},
      {" \t", "k", "v", "blank section"},
      {"s", "\x01", "v", "blank key"},
      {"s", "k", "a\r\n[t]\r\nk=forged", "line break in the value"},
      {"s\nt", "k", "v", "line break in the section"},
      {"s", "k\rx", "v", "CR inside the key"},
      {"s", ";k", "v", "a key that would be a comment"},
      {"s", "a=b", "v", "a key containing '='"},
      {"s", "[x", "y]", "a key line that would be a section header"},
      {"s\x81", "k", "v", "a section ending in half a character swallows the ']'"},
  };
  const std::string before = "[s]\r\nk=1\r\n";
  for (const Case& c : cases) {
    IniDocument document(before);
    EXPECT_EQ(document.Write(c.section, c.key, c.value), Result::kRefused) << c.why;
    // A refused write leaves every byte as it was.
    EXPECT_EQ(document.Bytes(), before) << c.why;
  }
}

TEST(IniDocument, WritingTheSameValueChangesNothing) {
  IniDocument document("[s]\r\nk = \"v\"\r\n");
  // kUnchanged comes from comparing raw bytes: the given value, quotes included, equals the text
  // after the '=', and the names match ignoring ASCII case.
  EXPECT_EQ(document.Write("S", "K", "\"v\""), Result::kUnchanged);
  EXPECT_EQ(document.Write("s", "k", "v"), Result::kChanged);  // same text read back, other bytes
  // Only the value bytes change: the quotes go and the blanks around '=' stay.
  EXPECT_EQ(document.Bytes(), "[s]\r\nk = v\r\n");
}

TEST(IniDocument, ListsSectionNamesInFileOrder) {
  struct Case { std::string file; std::vector<GbkText> expected; std::string why; };
  const Case cases[] = {
      {"", {}, "empty file"},
      {"k=v\r\n", {}, "no sections"},
      {"[b]\r\n[a]\r\n[B]\r\n", {"b", "a", "B"}, "file order, duplicates kept"},
      {"[ x ]\r\n[]\r\n[y]", {"x", "", "y"}, "blanks trimmed, empty names kept"},
      {"[t\0u]\r\n[v]\r\n"s, {"t", "v"}, "a NUL ends a name"},
      {"[" + kNotepad + "]\n;[c]\n[abc\n", {kNotepad}, "comments and broken headers are no sections"},
  };
  for (const Case& c : cases) EXPECT_EQ(IniDocument(c.file).SectionNames(), c.expected) << c.why;
}

// The listing's buffer holds 204800 bytes: names each followed by NUL, then a final NUL. When they
// do not fit, the first 204798 bytes are kept, so the last name is cut short.
TEST(IniDocument, SectionListingStopsWhereItsBufferEnds) {
  const size_t room = IniDocument::kSectionNamesBufferBytes - 2;
  const std::string name99(99, 'n');  // 100 bytes with its NUL
  // Builds count copies of one name, then `last`, each as a header line ending in CR LF.
  auto fileWith = [](size_t count, const std::string& name, const std::string& last) {
    std::string file;
    for (size_t i = 0; i < count; ++i) file += "[" + name + "]\r\n";
    return file + "[" + last + "]\r\n";
  };
  const size_t full = room / 100;  // 2047 names use 204700 bytes, 98 are left
  struct Case { std::string last; std::vector<GbkText> expectedTail; std::string why; };
  // With 98 bytes left: 96 z plus NUL uses 97 and leaves one byte, so the following name shows as
  // a; 97 z plus NUL uses all 98; 98 z fills them with no NUL yet still lists whole; 120 z keeps
  // its first 98.
  const Case cases[] = {
      {std::string(96, 'z'), {std::string(96, 'z'), "a"}, "one byte left: the next name cut to one byte"},
      {std::string(97, 'z'), {std::string(97, 'z')}, "fits with its NUL; nothing after it"},
      {std::string(98, 'z'), {std::string(98, 'z')}, "fits without its NUL: whole, as the buffer shows it"},
      {std::string(120, 'z'), {std::string(98, 'z')}, "cut short"},
  };
  for (const Case& c : cases) {
    // The trailing [after] header shows whether any name fits past the last one.
    std::vector<GbkText> names = IniDocument(fileWith(full, name99, c.last) + "[after]\r\n").SectionNames();
    // Asserted, so a short listing stops the case before the slice below starts past its end.
    ASSERT_EQ(names.size(), full + c.expectedTail.size()) << c.why;
    EXPECT_EQ(std::vector<GbkText>(names.begin() + full, names.end()), c.expectedTail) << c.why;
  }
  // Without [after], a one-byte last name fits and all full + 1 names list.
  EXPECT_EQ(IniDocument(fileWith(full, name99, "z")).SectionNames().size(), full + 1);
}

// Edits keep the index in step with the bytes: after any sequence of writes, the document answers
// every read exactly as a fresh parse of its bytes does, and every other byte stays.
TEST(IniDocument, IndexStaysTrueThroughManyEdits) {
  // A fixed seed makes any failing step repeat the same way. The section a appears twice so it
  // gets more writes, and " c " is trimmed on write; the start mixes LF and CR LF, blank lines, a
  // comment and a last line without a line end.
  std::mt19937 random(20240601);
  const std::vector<std::string> sections = {"a", "B", kNotepad, "\x81\x41", " c ", "a"};
  const std::vector<std::string> keys = {kPath, kArgs, kHash, "k", "K", "x y"};
  const std::vector<std::string> values = {"", "1", " padded ", "\"quoted\"", "C:\\p\\q.exe", std::string(300, 'v')};
  IniDocument document("; header comment\n[a]\nk=0\n\n\n[zz]\r\nq=1");
  for (int step = 0; step < 600; ++step) {
    const std::string& s = sections[random() % sections.size()];
    const std::string& k = keys[random() % keys.size()];
    const std::string& v = values[random() % values.size()];
    const std::string old = document.Bytes();
    // None of the chosen names or values can be refused, so every step is a real edit or a no-op.
    ASSERT_NE(document.Write(s, k, v), Result::kRefused);
    // Bytes before and after the edit are untouched; what was removed lies within one line.
    const std::string& now = document.Bytes();
    // Longest common prefix, then the longest common suffix of what remains of both strings, kept
    // short enough not to overlap the prefix. Example: old k=0 LF and new k=11 LF share prefix 2
    // and suffix 1, so the removed span is the single byte 0.
    size_t prefix = 0;
    while (prefix < old.size() && prefix < now.size() && old[prefix] == now[prefix]) ++prefix;
    size_t suffix = 0;
    while (suffix < old.size() - prefix && suffix < now.size() - prefix &&
           old[old.size() - 1 - suffix] == now[now.size() - 1 - suffix])
      ++suffix;
    // Removed bytes without CR or LF mean a write only rewrites within one line or inserts, never
    // merging or dropping lines.
    ASSERT_EQ(old.substr(prefix, old.size() - prefix - suffix).find_first_of("\r\n"), std::string::npos) << step;
    // Every section and key pair, and the listing, must read as a fresh parse of the same bytes
    // reads.
    IniDocument fresh(now);
    for (const std::string& rs : sections)
      for (const std::string& rk : keys) ASSERT_EQ(document.Read(rs, rk), fresh.Read(rs, rk)) << step;
    ASSERT_EQ(document.SectionNames(), fresh.SectionNames()) << step;
  }
  EXPECT_EQ(document.Read("a", "k"), IniDocument(document.Bytes()).Read("a", "k"));
}

// Garbage in: never a crash or an out-of-bounds read (the sanitized build checks), and a write
// still reads back.
TEST(IniDocument, SurvivesBinaryGarbage) {
  // The seed fixes the garbage, so a failure prints one input that can be replayed.
  std::mt19937 random(7);
  // The s suffix keeps the embedded NUL in the alphabet; the other bytes are ones the parser
  // treats specially, among them lead byte 0x81, 0x5D, which is ']' and can be a trail byte, and a
  // double-byte pair.
  const std::string alphabet = "[]=;\r\n \t\0\x81\x5D\xD6\xD0\"'ab"s;
  for (int round = 0; round < 300; ++round) {
    std::string bytes;
    size_t length = random() % 400;
    for (size_t i = 0; i < length; ++i)
      bytes += (random() % 3 == 0) ? static_cast<char>(random() % 256) : alphabet[random() % alphabet.size()];
    IniDocument document(bytes);
    // Results are dropped: these calls only have to run over the garbage.
    document.SectionNames();
    document.Read("a", "b");
    Result result = document.Write("sec", "key", "value");
    // Plain names and a plain value are never refused, whatever bytes came before.
    ASSERT_NE(result, Result::kRefused);
    EXPECT_EQ(document.Read("sec", "key"), "value") << Visible(bytes);
    // The value must read back from the live index and from a reparse of the bytes.
    EXPECT_EQ(IniDocument(document.Bytes()).Read("sec", "key"), "value") << Visible(bytes);
  }
}

}  // namespace

namespace {

// Many writes at once leave the bytes those writes one by one leave, over files whose sections
// repeat, lack line ends, hold garbage and start after loose lines, and writes that refuse, add
// keys and sections, and come back to a section.
TEST(IniDocument, WritingAllAtOnceGivesTheBytesOfWritingEachInTurn) {
  // The files cover a header without line end, a loose line before the first section, a duplicate
  // section after others, LF and lone CR line ends, a key without '=', and headers that trim to a
  // duplicate or hold a ']' after lead byte 0x81.
  std::mt19937 random(20241213);
  const std::vector<std::string> files = {
      "",
      "[a]",
      "loose\r\n[a]\r\nk=0\r\n\r\n; note\r\n[B]\nx=1\n[a]\r\nk=dup\r\n[c]\rk=2\r",
      "[" + kNotepad + "]\r\n" + kPath + "=C:\\n.exe\r\n" + kHash + "\r\n[zz]\r\nq=1",
      "[a]\r\nk=0\r\n[a ]\r\n[\x81]\r\n\r\n",
  };
  // The blank section, keys ;no and x=y and the two-line value are refused, so refused writes fall
  // among accepted ones.
  const std::vector<std::string> sections = {"a", "B", "c", kNotepad, "new", "zz", "\x81", " ", "a]"};
  const std::vector<std::string> keys = {kPath, kArgs, kHash, "k", "K", ";no", "x=y"};
  const std::vector<std::string> values = {"", "1", " padded ", "two\r\nlines", "C:\\p\\q.exe"};
  for (const std::string& file : files) {
    for (int round = 0; round < 40; ++round) {
      // Zero to eleven writes, so an empty batch is tried too.
      std::vector<IniDocument::KeyWrite> writes(random() % 12);
      for (IniDocument::KeyWrite& w : writes)
        w = {sections[random() % sections.size()], keys[random() % keys.size()], values[random() % values.size()]};
      IniDocument oneByOne(file), atOnce(file);
      bool changed = false;
      // The bool WriteAll must return: true when at least one write in turn changed the bytes,
      // false when all were unchanged or refused.
      for (const IniDocument::KeyWrite& w : writes) changed |= oneByOne.Write(w.section, w.key, w.value) == Result::kChanged;
      EXPECT_EQ(atOnce.WriteAll(writes), changed);
      ASSERT_EQ(Visible(atOnce.Bytes()), Visible(oneByOne.Bytes())) << Visible(file) << " round " << round;
      for (const std::string& s : sections)
        for (const std::string& k : keys) ASSERT_EQ(atOnce.Read(s, k), oneByOne.Read(s, k));
    }
  }
}

}  // namespace
