// src/platform/ansi_path_win.h
// Paths that the system hands over in Unicode, as the program keeps them: in the ANSI code page
// (936), which every ANSI call opens. A name with characters that code page lacks (Korean, many
// symbols, emoji) would come out with "?" in their place and name no file. Where the volume
// gives the file a short (8.3) name, its short path opens the same file and converts whole.
#pragma once
#include <optional>
#include <string>
#include <string_view>

struct AnsiPath {
  // The long path where it converts whole; else the long path with each component that does not
  // convert in its short form; empty when a component that needs a short name has none.
  std::string path;
  // The last component of the long path, each character the code page lacks written as "_":
  // the name the file's item takes.
  std::string name;
};

AnsiPath ToAnsiPath(const std::wstring& widePath);

// The text in the ANSI code page; nothing when a character of it is not there (it would come
// back as "?" or a look-alike and name another file).
std::optional<std::string> ExactAnsi(std::wstring_view wide);

// Text of the ANSI code page in Unicode (embedded NULs kept).
std::wstring WideFromAnsi(std::string_view text);

// A path as the program keeps it, in Unicode with every short component in its long form: the
// shell picks the program for a file by the extension of the name it is given, and a short name
// cuts that extension to three letters (REPORT~1.DOC for a .docx); Explorer selects the name it
// is given. The path as it is, in Unicode, when it names nothing or holds no short component, so
// that a path in long form reaches the system exactly as before.
std::wstring LongWidePath(std::string_view path);
