// tests/unit/file_name_part_test.cpp
#include "store/file_name_part.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FileNamePart, TakesNamesThatStayOneFileInTheirFolder) {
  const std::string taken[] = {
      "a", "My Tool", ".hidden", "a.b.c", "x.lnk", "  leading blanks", "a..b", "#!$%&'()+,;=@[]^_`{}~",
      "\xB9\xA4\xBE\xDF",                    // 工具
      "\x81\x5C", "\x95\x5C" "1.txt",        // 乗, 昞: trail byte 0x5C, not a "\"
      "\x81\x7C", "a\xD5\x7C",               // 亅, 諀: trail byte 0x7C, not a "|"
      "\x81\x5C\x81\x5C",                     // two of them, the second not taken for a trail
      "\x80", "\xFF",                         // single bytes that are no lead byte
      "CONSOLE", "con1", "COM10", "LPT", "xnul", "nul_", "COM1x.txt", "aux-", "\xB9\xA4" "CON",
  };
  for (const std::string& name : taken) EXPECT_TRUE(IsFileNamePart(name)) << name;
}

TEST(FileNamePart, RefusesNamesThatLeaveTheFolderOrNameSomethingElse) {
  const std::string refused[] = {
      "", " ", "   ", ".", "..", "...",
      "..\\..\\x", "..\\x", "a\\b", "a/b", "../x", "C:x", "C:\\x", "\\\\server\\share",
      "a*", "a?", "a\"b", "<a>", "a|b",
      std::string("a\0b", 3), "a\tb", "a\rb", "a\nb", "\x1F", "a\x7F",
      "a.", "a ", "a. ", "a .", "\xB9\xA4.",
      "CON", "con", "Prn", "aux", "NUL", "nul.txt", "NUL.tar.gz", "nul .txt", "CON ", "Con.",
      "COM0", "com1", "COM9.log", "LPT1", "lpt9.x", "conin$", "CONOUT$.txt",
      "\x81", "a\xB9",                 // a lead byte with nothing after it
      "\x81/", "\x81\x7F", "\x81:x",  // a lead byte followed by no trail byte: the "/" is not hidden
  };
  for (const std::string& name : refused) EXPECT_FALSE(IsFileNamePart(name)) << name;
}

}  // namespace
