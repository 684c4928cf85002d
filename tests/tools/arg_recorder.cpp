// tests/tools/arg_recorder.cpp
// A window-less program for the tests that start items: it writes what it was started with into
// "<its own long path>.args" and ends. Line 1: the command line after the program's own name, as
// the system handed it over (empty when there were no arguments); line 2: the current folder;
// line 3: line 1 as the system has it in Unicode, written in UTF-8 (a name outside code page 936
// reads as "?" in line 1).
// The file is written under a temporary name and then moved into place, so a test that sees it
// sees it whole.
#include <windows.h>

#include <string>

namespace {

// The command line without the program's name (quoted or not) and the blanks after it.
template <typename Char>
const Char* ArgumentsOf(const Char* line) {
  if (*line == '"') {
    ++line;
    while (*line && *line != '"') ++line;
    if (*line == '"') ++line;
  } else {
    while (*line && *line != ' ' && *line != '\t') ++line;
  }
  while (*line == ' ' || *line == '\t') ++line;
  return line;
}

std::string Utf8(const wchar_t* text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 1) return {};
  std::string utf8(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), length, nullptr, nullptr);
  utf8.resize(static_cast<size_t>(length) - 1);
  return utf8;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Its own path in Unicode and in its long form, whatever name it was started by: a copy with a
  // name outside the code page, started by its short path, still records beside its long name.
  wchar_t started[MAX_PATH * 2] = {};
  GetModuleFileNameW(nullptr, started, MAX_PATH * 2 - 1);
  wchar_t self[MAX_PATH * 2] = {};
  if (GetLongPathNameW(started, self, MAX_PATH * 2 - 1) == 0) lstrcpynW(self, started, MAX_PATH * 2);
  char folder[MAX_PATH * 2] = {};
  GetCurrentDirectoryA(sizeof folder - 1, folder);
  const std::string record = std::string(ArgumentsOf(GetCommandLineA())) + "\r\n" + folder + "\r\n" +
                             Utf8(ArgumentsOf(GetCommandLineW())) + "\r\n";

  const std::wstring target = std::wstring(self) + L".args";
  const std::wstring temporary = target + L".tmp";
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
