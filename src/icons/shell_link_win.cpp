// src/icons/shell_link_win.cpp
// Shortcut files read through the shell's own link object (IShellLinkA + IPersistFile::Load; the
// target and the icon file through IShellLinkW).
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <memory>
#include <string>
#include <vector>

#include "icons/shell_link.h"
#include "platform/ansi_path_win.h"
#include "platform/file_io.h"
#include "platform/handle_win.h"

namespace {

std::wstring Wide(const GbkText& text) {
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  if (length > 0) MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()), wide.data(), length);
  return wide;
}

// Arguments may be far longer than a path.
constexpr int kArgumentsBuffer = 32768;

struct IdListFree {
  void operator()(ITEMIDLIST* idList) const { CoTaskMemFree(idList); }
};

// The target in Unicode: read in the code page, a name with characters outside it would come with
// "?" in their place and name no file. The shortcut's ID list names it first; its path field is
// read where there is none (a shell may keep that field in a code page: Wine does).
std::wstring WideTarget(IShellLinkW* link) {
  ITEMIDLIST* idList = nullptr;
  if (SUCCEEDED(link->GetIDList(&idList)) && idList) {
    const std::unique_ptr<ITEMIDLIST, IdListFree> owned(idList);
    wchar_t path[MAX_PATH] = {};
    if (SHGetPathFromIDListW(owned.get(), path) && path[0] != L'\0') return path;
  }
  std::vector<wchar_t> buffer(kArgumentsBuffer, L'\0');
  if (FAILED(link->GetPath(buffer.data(), kArgumentsBuffer, nullptr, 0))) return {};
  return buffer.data();
}

void ReadTarget(IShellLinkA* link, ShellLinkInfo& info) {
  ComPtr<IShellLinkW> wideLink;
  if (FAILED(link->QueryInterface(IID_IShellLinkW, wideLink.PutVoid()))) return;
  const std::wstring wide = WideTarget(wideLink.Get());
  if (wide.empty()) return;
  AnsiPath target = ToAnsiPath(wide);
  info.target = std::move(target.path);
  info.targetName = std::move(target.name);
}

// The icon file in Unicode, kept as the program keeps paths (a file named outside the code page
// by its short path), followed by "," and the index. Read in the code page only when the program
// has no such path for it: the icon is then not found, and the item gets the fallback icon.
GbkText IconLocationOf(IShellLinkA* link, std::vector<char>& buffer) {
  int index = 0;
  ComPtr<IShellLinkW> wideLink;
  if (SUCCEEDED(link->QueryInterface(IID_IShellLinkW, wideLink.PutVoid()))) {
    wchar_t wide[MAX_PATH] = {};
    if (SUCCEEDED(wideLink->GetIconLocation(wide, MAX_PATH, &index))) {
      const std::string file = wide[0] == L'\0' ? std::string() : ToAnsiPath(wide).path;
      if (wide[0] == L'\0' || !file.empty()) return file + "," + std::to_string(index);
    }
  }
  buffer[0] = '\0';
  index = 0;
  if (FAILED(link->GetIconLocation(buffer.data(), MAX_PATH, &index))) buffer[0] = '\0', index = 0;
  return GbkText(buffer.data()) + "," + std::to_string(index);
}

ShellLinkInfo FieldsOf(IShellLinkA* link, const GbkText& path) {
  ShellLinkInfo info;
  ReadTarget(link, info);
  std::vector<char> buffer(kArgumentsBuffer, '\0');
  if (SUCCEEDED(link->GetArguments(buffer.data(), kArgumentsBuffer))) info.arguments = buffer.data();
  buffer[0] = '\0';
  if (SUCCEEDED(link->GetWorkingDirectory(buffer.data(), MAX_PATH))) info.workingDirectory = buffer.data();
  info.iconLocation = IconLocationOf(link, buffer);
  auto bytes = file_io::ReadWholeFile(path);
  std::optional<int32_t> style = bytes ? ShowCommandInLinkBytes(*bytes) : std::nullopt;
  if (style) {
    info.windowStyle = *style;
  } else {
    int showCommand = 0;
    if (SUCCEEDED(link->GetShowCmd(&showCommand))) info.windowStyle = showCommand;
  }
  return info;
}

}  // namespace

std::optional<ShellLinkInfo> ReadShellLink(const GbkText& path) {
  ComInitialization com;
  ComPtr<IShellLinkA> link;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA, link.PutVoid())))
    return std::nullopt;
  ComPtr<IPersistFile> file;
  if (FAILED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) return std::nullopt;
  const std::wstring widePath = Wide(path);
  if (FAILED(file->Load(widePath.c_str(), STGM_READ))) return std::nullopt;
  return FieldsOf(link.Get(), path);
}
