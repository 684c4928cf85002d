// src/store/item_store.h
// The item store: the items of the open category live in its category file, one section per
// item in grid order (keys "文件位置", "运行参数", "图标位置", "图标hash", the last written last);
// memory keeps only the ItemTable that painting and hit-testing need. ReloadItems rebuilds it
// from the file after every change, remove item takes an item out of the file.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_io.h"
#include "store/category_catalogue.h"
#include "store/category_file.h"
#include "store/gbk_text.h"
#include "store/item_cell.h"
#include "store/section_block.h"
#include "store/store_seams.h"

struct ItemRecord {
  GbkText name;   // the section name, shown under the icon
  ItemCell cell;  // relative to the grid's origin
  // The cached icon file (data directory + "图标hash") and its stamp when the table was made.
  // The view makes its picture when the cell comes into view (view/item_pictures_win.h).
  std::string iconFile;
  file_io::FileStamp iconStamp;
};

// The shown items of the CurrentCategory in file order. An item whose icon is not cached yet is
// not in it, but its section still takes its cell in the grid.
using ItemTable = std::vector<ItemRecord>;
const ItemTable& GetItemTable();
// Changes whenever the ItemTable is rebuilt, and once more when a rebuild is done: a position in
// the table names the same item for as long as this stays.
uint64_t ItemTableGeneration();

// Rebuilds the ItemTable from the open category file: lays out the cells, notes each item's cached
// icon file and extracts the icons that are missing (each cache file written as it is made, the
// items' keys written to the category file together, in one rewrite at the end of the pass; then
// it reloads once more so they show),
// asks whether to remove items whose icon and target are both gone, repaints, plays the load
// sound unless sounds are off, and gives the focus to the launcher canvas.
void ReloadItems();

// Removes the item's section from the category file it belongs to (the one a command or a reload
// pass took the item from, whatever category is open by the time a question about it has been
// answered), keeping every other byte, and then deletes its cached icon (IsCachedIconName). True
// when the file was written; a section that cannot be delimited (FindItemSection) keeps the file
// and the icon as they are.
bool RemoveItem(const std::string& categoryFile, const GbkText& name);

// How the rebuild of an item from a temporary shortcut went.
enum class ShortcutRebuild {
  kDone,         // the item maker took the shortcut in
  kNotWritten,   // no shortcut could be written: the item maker did not run
  kNameRefused,  // the name cannot be a file name: a message said so and no file was touched
};
// Rebuilds the item `name` of the open category as a dropped shortcut would be taken in: the
// shortcut "<name>.lnk", with the target, arguments and icon location given, is written into a
// PrivateTempFolder and handed to the item maker (seam addItemFromPath), which keeps the item's
// name, caches its icon anew and writes its keys; then the folder goes. A name that cannot be a
// file name (IsFileNamePart) is never put into a path: the message "无法为此项目生成快捷方式文件，
// 它的名称不能用作文件名：" with the name and the rules is shown instead.
ShortcutRebuild RebuildFromTemporaryShortcut(const GbkText& name, const GbkText& target, const GbkText& arguments,
                                             const GbkText& iconLocation);

// A folder's path ending in "\": CSIDL `folder`, or the temporary folder for kTempFolder.
// The empty text when it cannot be found.
inline constexpr int kTempFolder = 1;
GbkText SpecialFolderPath(int folder);

// The path with "\" appended unless it is empty or already ends in one.
GbkText WithTrailingBackslash(const GbkText& path);

// The largest side of an item's picture, whatever the icon size: cells are laid out at the size
// the user chose, but a picture is made at most this large (none for a size of 0 or less).
inline constexpr int32_t kMaxPictureSide = 256;
inline int32_t PictureSideFor(int32_t iconSize) { return std::clamp<int32_t>(iconSize, 0, kMaxPictureSide); }

// Upper bound on the extra passes one reload makes after extracting icons.
inline constexpr int kMaxReloadRepeats = 2;
