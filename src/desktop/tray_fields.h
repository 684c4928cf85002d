// src/desktop/tray_fields.h
// What the notification-area icon hands to the shell, apart from the Win32 record itself: its
// fixed numbers, the codes its event routine receives, and the texts cut to their fields.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "store/gbk_text.h"

namespace tray {

inline constexpr uint32_t kIconId = 1;
inline constexpr uint32_t kCallbackMessage = 11685;  // 0x2DA5: the icon's mouse messages arrive as this

// Codes of the event routine, besides the mouse message numbers of the icon's callback.
inline constexpr uint32_t kLeftDoubleClick = 515;  // WM_LBUTTONDBLCLK
inline constexpr uint32_t kRightButtonUp = 517;    // WM_RBUTTONUP
inline constexpr uint32_t kTaskbarCreated = 1120;
inline constexpr uint32_t kWindowDestroyed = 1130;

// Field widths of the record, terminating zero included.
inline constexpr size_t kTipBytes = 128;
inline constexpr size_t kBalloonTextBytes = 256;
inline constexpr size_t kBalloonTitleBytes = 64;

// A text as a field of `fieldBytes` bytes holds it: up to its first zero byte, cut to at most
// fieldBytes - 1 bytes without splitting a double-byte character, and without a lone lead byte
// at its end (the shell would read it together with the terminating zero).
GbkText FitToField(std::string_view text, size_t fieldBytes);

// The tooltip of the program's icon: a four-character slogan, a space and "Tovenk".
inline constexpr char kTip[] = "\xBF\xEC\xCB\xD9\xC6\xF4\xB6\xAF Tovenk";  // 快速启动 Tovenk

}  // namespace tray
