// src/commands/shortcut_shell_win.cpp
// Shortcut files written through the shell's link object (IShellLinkW), property by property as
// the Script Host's shortcut object writes them onto that same object; a kept shortcut is saved
// by IPersistFile, a temporary one written from the link's IPersistStream.
// Texts go over in Unicode converted from the ANSI code page; the target with its short
// components in their long form.
#include <windows.h>
#include <shobjidl.h>

#include <string>
#include <utility>

#include "commands/shell_automation_win.h"
#include "commands/shortcut_properties.h"
#include "commands/shortcut_writer.h"
#include "platform/ansi_path_win.h"

namespace {

class ShellLinkShortcut : public ShortcutObject {
 public:
  ShellLinkShortcut(ComPtr<IShellLinkW> link, std::wstring path) : link_(std::move(link)), path_(std::move(path)) {}

  bool PutText(std::string_view property, const GbkText& value) override {
    IShellLinkW* link = link_.Get();
    // The target by its long name: the shell opens a shortcut by its target's extension, and a
    // short name cuts that to three letters.
    if (property == "TargetPath") return SUCCEEDED(link->SetPath(LongWidePath(value).c_str()));
    if (property == "WorkingDirectory") return SUCCEEDED(link->SetWorkingDirectory(WideFromAnsi(value).c_str()));
    if (property == "Arguments") return SUCCEEDED(link->SetArguments(WideFromAnsi(value).c_str()));
    if (property == "Description") return SUCCEEDED(link->SetDescription(WideFromAnsi(value).c_str()));
    if (property == "IconLocation") {
      const std::optional<LinkIcon> icon = LinkIconOf(value);
      return icon && SUCCEEDED(link->SetIconLocation(WideFromAnsi(icon->path).c_str(), icon->index));
    }
    if (property == "Hotkey") {
      const std::optional<uint16_t> hotkey = HotkeyWord(value);
      return hotkey && SUCCEEDED(link->SetHotkey(*hotkey));
    }
    return false;
  }

  bool PutNumber(std::string_view property, int32_t value) override {
    return property == "WindowStyle" && SUCCEEDED(link_->SetShowCmd(value));
  }

  bool Save(ShortcutUse use) override {
    if (use == ShortcutUse::kTemporary) return WriteTemporary();
    ComPtr<IPersistFile> file;
    return SUCCEEDED(link_->QueryInterface(IID_IPersistFile, file.PutVoid())) &&
           SUCCEEDED(file->Save(path_.c_str(), TRUE));
  }

 private:
  // The link's bytes, as IPersistFile would store them, written by us: the shell's save also
  // tells the desktop of the new file (Wine starts a program for every link saved), which a file
  // read back and deleted at once does not need. A file written only in part is removed.
  bool WriteTemporary() {
    ComPtr<IPersistStream> persist;
    if (FAILED(link_->QueryInterface(IID_IPersistStream, persist.PutVoid()))) return false;
    IStream* made = nullptr;
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &made)) || !made) return false;
    const ComPtr<IStream> stream(made);
    if (FAILED(persist->Save(stream.Get(), TRUE))) return false;
    STATSTG status{};
    if (FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.QuadPart > 1024 * 1024) return false;
    std::string bytes(static_cast<size_t>(status.cbSize.QuadPart), '\0');
    ULONG read = 0;
    if (FAILED(stream->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr)) ||
        FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
      return false;
    bool written = false;
    {
      Handle file(CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
      if (!file) return false;
      DWORD done = 0;
      written = WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
                done == bytes.size();
    }
    if (!written) DeleteFileW(path_.c_str());
    return written;
  }

  ComPtr<IShellLinkW> link_;
  std::wstring path_;
};

class ShellLinkShell : public ShortcutShell {
 public:
  std::unique_ptr<ShortcutObject> CreateShortcut(const GbkText& shortcutPath) override {
    ComPtr<IShellLinkW> link = NewShellLink();
    if (!link) return nullptr;
    return std::make_unique<ShellLinkShortcut>(std::move(link), WideFromAnsi(shortcutPath));
  }
};

}  // namespace

ShortcutShell* ProcessShortcutShell() {
  static ShellLinkShell shell;
  return ProcessShellAutomation().created ? &shell : nullptr;
}
