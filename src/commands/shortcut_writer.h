// src/commands/shortcut_writer.h
// Every shortcut file (".lnk") the launcher writes goes through WriteShortcut: the user's
// shortcuts of items and the temporary shortcuts of the item loader and the icon change. The file
// is written in the Script Host's terms, whatever writes it: CreateShortcut, then the properties
// of the shortcut object by name, then Save. The program's own shell writes them through the
// shell's link object (shortcut_shell_win.cpp), so it needs no Script Host. Paths are byte
// strings in code page 936.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "store/gbk_text.h"

struct ShortcutRequest;  // store/store_seams.h

// What a shortcut is for: a file the user keeps, or a temporary file that the program reads back
// and deletes at once (the item loader's, the icon change's and the simulated run's). A kept
// shortcut is saved by the shell, which tells the desktop of it; a temporary one is only written.
enum class ShortcutUse { kKept, kTemporary };

// A shortcut object: properties are written by the Script Host's names ("TargetPath",
// "WorkingDirectory", "IconLocation", "WindowStyle", "Description", "Arguments", "Hotkey").
class ShortcutObject {
 public:
  virtual ~ShortcutObject() = default;
  virtual bool PutText(std::string_view property, const GbkText& value) = 0;
  virtual bool PutNumber(std::string_view property, int32_t value) = 0;
  // Stores the file; false when it was not written.
  virtual bool Save(ShortcutUse use) = 0;
};

// The shell object that makes shortcut objects ("CreateShortcut").
class ShortcutShell {
 public:
  virtual ~ShortcutShell() = default;
  // The shortcut object for a file path, or nullptr when the shell gives none.
  virtual std::unique_ptr<ShortcutObject> CreateShortcut(const GbkText& shortcutPath) = 0;
};

// The process's shell (the shell link class found at start-up), or nullptr when there is none; a
// shell set with SetShortcutShell takes its place. The native build has none.
ShortcutShell* CurrentShortcutShell();
// Puts `shell` in place of the process's shell object (nullptr goes back to it); for tests.
void SetShortcutShell(ShortcutShell* shell);

// Writes the shortcut file `shortcutPath` pointing to `target`:
//  - ".lnk" is appended to `shortcutPath` (the caller's text) unless it already ends in it, in any
//    letter case, and a file already at that path is deleted;
//  - a target without a "\" gives no shortcut (false);
//  - the working directory is the target's folder with a trailing "\";
//  - the icon location is written as given (it may be empty) or, when not given, target + ",0".
// True when the file was saved.
bool WriteShortcut(GbkText& shortcutPath, const GbkText& target, const GbkText& arguments = {},
                   const std::optional<GbkText>& iconLocation = std::nullopt, int32_t windowStyle = 0,
                   const GbkText& description = {}, const GbkText& hotkey = {},
                   ShortcutUse use = ShortcutUse::kKept);

// The same through a given shell (nullptr: there is none).
bool WriteShortcutWith(ShortcutShell* shell, GbkText& shortcutPath, const GbkText& target,
                       const GbkText& arguments = {}, const std::optional<GbkText>& iconLocation = std::nullopt,
                       int32_t windowStyle = 0, const GbkText& description = {}, const GbkText& hotkey = {},
                       ShortcutUse use = ShortcutUse::kKept);

// The temporary shortcut of the item store (store seam "writeShortcut"): target, arguments and
// icon location as requested; window style 0, no description, no hotkey; written as temporary.
bool WriteShortcutRequest(const ShortcutRequest& request);
