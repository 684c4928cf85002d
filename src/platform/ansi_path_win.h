// src/platform/ansi_path_win.h
// Paths that the system hands over in Unicode, as the program keeps them: in the ANSI code page
// (936), which every ANSI call opens. A name with characters that code page lacks (Korean, many
// symbols, emoji) would come out with "?" in their place and name no file. Where the volume
// gives the file a short (8.3) name, its short path opens the same file and converts whole.
#pragma once
#include <string>

struct AnsiPath {
  // The long path where it converts whole; else the long path with each component that does not
  // convert in its short form; empty when a component that needs a short name has none.
  std::string path;
  // The last component of the long path, each character the code page lacks written as "_":
  // the name the file's item takes.
  std::string name;
};

AnsiPath ToAnsiPath(const std::wstring& widePath);
