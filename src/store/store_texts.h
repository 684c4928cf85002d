// src/store/store_texts.h
// The fixed texts of the category catalogue and the item store, in code page 936: the keys of an
// item's section, the stored-order separator and the messages these two show.
#pragma once

namespace store_text {

// Keys of an item's section in a category file.
inline constexpr const char kTargetKey[] = "\xCE\xC4\xBC\xFE\xCE\xBB\xD6\xC3";     // 文件位置
inline constexpr const char kArgumentsKey[] = "\xD4\xCB\xD0\xD0\xB2\xCE\xCA\xFD";  // 运行参数
inline constexpr const char kIconSourceKey[] = "\xCD\xBC\xB1\xEA\xCE\xBB\xD6\xC3";  // 图标位置
inline constexpr const char kIconHashKey[] = "\xCD\xBC\xB1\xEA" "hash";             // 图标hash
// "运行参数" and "图标位置" hold this when nothing is given.
inline constexpr const char kNull[] = "null";

// Ends every category name in the stored order (settings key "类别").
inline constexpr const char kOrderSeparator[] = "#@#@#";
inline constexpr const char kCategoryExtension[] = ".ini";

// "载入配置文件失败 " + file or category name + " 文件不存在！"
inline constexpr const char kLoadFailedBefore[] =
    "\xD4\xD8\xC8\xEB\xC5\xE4\xD6\xC3\xCE\xC4\xBC\xFE\xCA\xA7\xB0\xDC ";  // 载入配置文件失败
inline constexpr const char kLoadFailedAfter[] =
    " \xCE\xC4\xBC\xFE\xB2\xBB\xB4\xE6\xD4\xDA\xA3\xA1";  // 文件不存在！
// "抽取图标 " + percentage + "%", the caption while icons are extracted.
inline constexpr const char kExtractingCaption[] = "\xB3\xE9\xC8\xA1\xCD\xBC\xB1\xEA ";  // 抽取图标
// Item name + " 项目文件不存在！是否删除项目？", titled "读取错误".
inline constexpr const char kTargetMissingQuestion[] =
    " \xCF\xEE\xC4\xBF\xCE\xC4\xBC\xFE\xB2\xBB\xB4\xE6\xD4\xDA\xA3\xA1"
    "\xCA\xC7\xB7\xF1\xC9\xBE\xB3\xFD\xCF\xEE\xC4\xBF\xA3\xBF";  // 项目文件不存在！是否删除项目？
inline constexpr const char kReadErrorTitle[] = "\xB6\xC1\xC8\xA1\xB4\xED\xCE\xF3";  // 读取错误

// Item name + "\r\n" + kFileNameRules: the item's temporary shortcut is named after it, and the
// name cannot be a file name. "无法为此项目生成快捷方式文件，它的名称不能用作文件名："
inline constexpr const char kNoShortcutForName[] =
    "\xCE\xDE\xB7\xA8\xCE\xAA\xB4\xCB\xCF\xEE\xC4\xBF\xC9\xFA\xB3\xC9\xBF\xEC\xBD\xDD\xB7\xBD\xCA\xBD\xCE\xC4\xBC\xFE"
    "\xA3\xAC\xCB\xFC\xB5\xC4\xC3\xFB\xB3\xC6\xB2\xBB\xC4\xDC\xD3\xC3\xD7\xF7\xCE\xC4\xBC\xFE\xC3\xFB\xA3\xBA";
// What a name that becomes a file name may not be (IsFileNamePart): "名称中不能有 \ / : * ? " < > |
// 和控制字符，不能是 CON、PRN、AUX、NUL、COM1～COM9、LPT1～LPT9 等设备名，也不能以点或空格结尾。"
inline constexpr const char kFileNameRules[] =
    "\xC3\xFB\xB3\xC6\xD6\xD0\xB2\xBB\xC4\xDC\xD3\xD0 \\ / : * ? \" < > | "
    "\xBA\xCD\xBF\xD8\xD6\xC6\xD7\xD6\xB7\xFB\xA3\xAC\xB2\xBB\xC4\xDC\xCA\xC7 CON\xA1\xA2" "PRN\xA1\xA2" "AUX\xA1\xA2"
    "NUL\xA1\xA2" "COM1\xA1\xAB" "COM9\xA1\xA2" "LPT1\xA1\xAB" "LPT9 "
    "\xB5\xC8\xC9\xE8\xB1\xB8\xC3\xFB\xA3\xAC\xD2\xB2\xB2\xBB\xC4\xDC\xD2\xD4\xB5\xE3\xBB\xF2\xBF\xD5\xB8\xF1\xBD\xE1"
    "\xCE\xB2\xA1\xA3";

// Markers given to TextBetween may write a double quote as this text.
inline constexpr const char kQuoteWord[] = "#\xD2\xFD\xBA\xC5";  // #引号

}  // namespace store_text
