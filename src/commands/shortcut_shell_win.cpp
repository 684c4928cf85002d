// src/commands/shortcut_shell_win.cpp
// Shortcut files written through the shell's link object (IShellLinkW, saved by IPersistFile),
// property by property as the Script Host's shortcut object writes them onto that same object.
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

  bool Save() override {
    ComPtr<IPersistFile> file;
    return SUCCEEDED(link_->QueryInterface(IID_IPersistFile, file.PutVoid())) &&
           SUCCEEDED(file->Save(path_.c_str(), TRUE));
  }

 private:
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
