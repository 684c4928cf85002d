// src/platform/handle_win.h
// Owners of Win32 handles, each named after what it wraps and released the one way that kind of
// handle is released, on every path out of the code that holds it. None can be copied; all can be
// moved. A null (or, for kernel handles, INVALID_HANDLE_VALUE) owner holds nothing.
// The owners of GDI and USER objects count what they hold (platform/gui_counts_win.h).
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "platform/gui_counts_win.h"

#include <utility>

// A kernel handle (file, thread, process, event), closed by CloseHandle.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() { Close(); }
  Handle(Handle&& other) noexcept : handle_(other.Detach()) {}
  Handle& operator=(Handle&& other) noexcept {
    if (this != &other) {
      Close();
      handle_ = other.Detach();
    }
    return *this;
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsValid() const { return handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE; }
  explicit operator bool() const { return IsValid(); }
  // Hands the handle over; the owner holds nothing afterwards.
  HANDLE Detach() { return std::exchange(handle_, nullptr); }
  void Close() {
    if (IsValid()) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// A FindFirstFileA search, closed by FindClose.
class FindHandle {
 public:
  FindHandle(const char* pattern, WIN32_FIND_DATAA* found) : handle_(FindFirstFileA(pattern, found)) {}
  FindHandle(const wchar_t* pattern, WIN32_FIND_DATAW* found) : handle_(FindFirstFileW(pattern, found)) {}
  ~FindHandle() {
    if (IsValid()) FindClose(handle_);
  }
  FindHandle(const FindHandle&) = delete;
  FindHandle& operator=(const FindHandle&) = delete;

  HANDLE Get() const { return handle_; }
  bool IsValid() const { return handle_ != INVALID_HANDLE_VALUE; }
  explicit operator bool() const { return IsValid(); }

 private:
  HANDLE handle_;
};

// An icon made for the program (ExtractIconA, CreateIcon...), destroyed by DestroyIcon. The value
// 1, which ExtractIconA gives for a file without icons, holds nothing.
class IconHandle {
 public:
  explicit IconHandle(HICON icon) : icon_(icon == reinterpret_cast<HICON>(1) ? nullptr : icon) {
    if (icon_) CountGuiObject(GuiKind::kIcon, 1);
  }
  ~IconHandle() { Destroy(); }
  IconHandle(const IconHandle&) = delete;
  IconHandle& operator=(const IconHandle&) = delete;
  IconHandle(IconHandle&& other) noexcept : icon_(std::exchange(other.icon_, nullptr)) {}
  IconHandle& operator=(IconHandle&& other) noexcept {
    if (this != &other) {
      Destroy();
      icon_ = std::exchange(other.icon_, nullptr);
    }
    return *this;
  }

  HICON Get() const { return icon_; }
  explicit operator bool() const { return icon_ != nullptr; }
  // Hands the icon over to a caller that gives it to another owner; it is no longer counted here.
  HICON Release() {
    if (icon_) CountGuiObject(GuiKind::kIcon, -1);
    return std::exchange(icon_, nullptr);
  }

 private:
  void Destroy() {
    if (!icon_) return;
    DestroyIcon(icon_);
    CountGuiObject(GuiKind::kIcon, -1);
    icon_ = nullptr;
  }

  HICON icon_;
};

// The device context of a window (nullptr: the screen) from GetDC, given back by ReleaseDC.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {
    if (dc_) CountGuiObject(GuiKind::kDc, 1);
  }
  ~WindowDc() {
    if (!dc_) return;
    ReleaseDC(window_, dc_);
    CountGuiObject(GuiKind::kDc, -1);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }

 private:
  HWND window_;
  HDC dc_;
};

// A memory device context from CreateCompatibleDC, deleted by DeleteDC.
class MemoryDc {
 public:
  MemoryDc() = default;
  explicit MemoryDc(HDC compatibleWith) : dc_(CreateCompatibleDC(compatibleWith)) {
    if (dc_) CountGuiObject(GuiKind::kDc, 1);
  }
  ~MemoryDc() { Reset(); }
  MemoryDc(MemoryDc&& other) noexcept : dc_(std::exchange(other.dc_, nullptr)) {}
  MemoryDc& operator=(MemoryDc&& other) noexcept {
    if (this != &other) {
      Reset();
      dc_ = std::exchange(other.dc_, nullptr);
    }
    return *this;
  }
  MemoryDc(const MemoryDc&) = delete;
  MemoryDc& operator=(const MemoryDc&) = delete;

  HDC Get() const { return dc_; }
  explicit operator bool() const { return dc_ != nullptr; }
  void Reset() {
    if (!dc_) return;
    DeleteDC(dc_);
    CountGuiObject(GuiKind::kDc, -1);
    dc_ = nullptr;
  }

 private:
  HDC dc_ = nullptr;
};

// The count each kind of GDI object is held under.
constexpr GuiKind GdiKindOf(HBITMAP) { return GuiKind::kBitmap; }
constexpr GuiKind GdiKindOf(HPEN) { return GuiKind::kPen; }
constexpr GuiKind GdiKindOf(HBRUSH) { return GuiKind::kBrush; }
constexpr GuiKind GdiKindOf(HFONT) { return GuiKind::kFont; }
constexpr GuiKind GdiKindOf(HRGN) { return GuiKind::kRegion; }

// A GDI object (bitmap, pen, brush, font, region), deleted by DeleteObject. It must not be
// selected into a device context when the owner lets it go: put the old object back first
// (ObjectSelection does).
template <typename T>
class GdiObject {
 public:
  GdiObject() = default;
  explicit GdiObject(T object) : object_(object) {
    if (object_) CountGuiObject(GdiKindOf(object_), 1);
  }
  ~GdiObject() { Reset(); }
  GdiObject(GdiObject&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  GdiObject& operator=(GdiObject&& other) noexcept {
    if (this != &other) {
      Reset();
      object_ = std::exchange(other.object_, nullptr);
    }
    return *this;
  }
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  T Get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  // Hands the object over (to a window that takes ownership, or to a caller that deletes it or
  // gives it to another owner); it is no longer counted here.
  T Release() {
    if (object_) CountGuiObject(GdiKindOf(object_), -1);
    return std::exchange(object_, nullptr);
  }
  void Reset(T object = nullptr) {
    if (object_ == object) return;
    if (object_) {
      DeleteObject(object_);
      CountGuiObject(GdiKindOf(object_), -1);
    }
    if (object) CountGuiObject(GdiKindOf(object), 1);
    object_ = object;
  }

 private:
  T object_ = nullptr;
};

// A menu made for the program (CreatePopupMenu), destroyed by DestroyMenu.
class OwnedMenu {
 public:
  OwnedMenu() = default;
  explicit OwnedMenu(HMENU menu) : menu_(menu) {
    if (menu_) CountGuiObject(GuiKind::kMenu, 1);
  }
  ~OwnedMenu() { Destroy(); }
  OwnedMenu(OwnedMenu&& other) noexcept : menu_(std::exchange(other.menu_, nullptr)) {}
  OwnedMenu& operator=(OwnedMenu&& other) noexcept {
    if (this != &other) {
      Destroy();
      menu_ = std::exchange(other.menu_, nullptr);
    }
    return *this;
  }
  OwnedMenu(const OwnedMenu&) = delete;
  OwnedMenu& operator=(const OwnedMenu&) = delete;

  HMENU Get() const { return menu_; }
  explicit operator bool() const { return menu_ != nullptr; }

 private:
  void Destroy() {
    if (!menu_) return;
    DestroyMenu(menu_);
    CountGuiObject(GuiKind::kMenu, -1);
    menu_ = nullptr;
  }

  HMENU menu_ = nullptr;
};

// An image list of the common controls, destroyed by ImageList_Destroy (it holds its own bitmaps).
class ImageListHandle {
 public:
  explicit ImageListHandle(HIMAGELIST list) : list_(list) {
    if (list_) CountGuiObject(GuiKind::kImageList, 1);
  }
  ~ImageListHandle() {
    if (!list_) return;
    ImageList_Destroy(list_);
    CountGuiObject(GuiKind::kImageList, -1);
  }
  ImageListHandle(const ImageListHandle&) = delete;
  ImageListHandle& operator=(const ImageListHandle&) = delete;

  HIMAGELIST Get() const { return list_; }
  explicit operator bool() const { return list_ != nullptr; }

 private:
  HIMAGELIST list_;
};

// SelectObject for a while: the object that was selected before is put back at the end.
class ObjectSelection {
 public:
  ObjectSelection() = default;
  ObjectSelection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(dc && object ? SelectObject(dc, object) : nullptr) {
    if (!previous_ || previous_ == HGDI_ERROR) dc_ = nullptr, previous_ = nullptr;
  }
  ~ObjectSelection() { Restore(); }
  ObjectSelection(ObjectSelection&& other) noexcept
      : dc_(std::exchange(other.dc_, nullptr)), previous_(std::exchange(other.previous_, nullptr)) {}
  ObjectSelection& operator=(ObjectSelection&& other) noexcept {
    if (this != &other) {
      Restore();
      dc_ = std::exchange(other.dc_, nullptr);
      previous_ = std::exchange(other.previous_, nullptr);
    }
    return *this;
  }
  ObjectSelection(const ObjectSelection&) = delete;
  ObjectSelection& operator=(const ObjectSelection&) = delete;

  // Whether the object was selected.
  explicit operator bool() const { return dc_ != nullptr; }
  void Restore() {
    if (dc_) SelectObject(dc_, previous_);
    dc_ = nullptr;
    previous_ = nullptr;
  }

 private:
  HDC dc_ = nullptr;
  HGDIOBJ previous_ = nullptr;
};

// An open registry key, closed by RegCloseKey.
class RegistryKey {
 public:
  RegistryKey() = default;
  ~RegistryKey() { Close(); }
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // RegOpenKeyExA; ERROR_SUCCESS when the key is open.
  LSTATUS Open(HKEY parent, const char* subKey, REGSAM access) {
    Close();
    return RegOpenKeyExA(parent, subKey, 0, access, &key_);
  }
  // RegCreateKeyExA: opens the key, making it when it is missing; ERROR_SUCCESS when it is open.
  LSTATUS Create(HKEY parent, const char* subKey, REGSAM access) {
    Close();
    return RegCreateKeyExA(parent, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key_, nullptr);
  }
  HKEY Get() const { return key_; }
  explicit operator bool() const { return key_ != nullptr; }
  void Close() {
    if (key_) RegCloseKey(key_);
    key_ = nullptr;
  }

 private:
  HKEY key_ = nullptr;
};

// A COM interface pointer, released by Release.
template <typename T>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller already holds.
  explicit ComPtr(T* pointer) : pointer_(pointer) {}
  ~ComPtr() { Reset(); }
  ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      pointer_ = std::exchange(other.pointer_, nullptr);
    }
    return *this;
  }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;

  T* Get() const { return pointer_; }
  T* operator->() const { return pointer_; }
  explicit operator bool() const { return pointer_ != nullptr; }
  // For the out parameter of a call that hands over a new reference (CoCreateInstance,
  // QueryInterface): whatever was held is released first.
  void** PutVoid() {
    Reset();
    return reinterpret_cast<void**>(&pointer_);
  }
  void Reset() {
    if (pointer_) pointer_->Release();
    pointer_ = nullptr;
  }

 private:
  T* pointer_ = nullptr;
};

// COM on this thread for a while (CoInitializeEx, then CoUninitialize when it succeeded).
class ComInitialization {
 public:
  explicit ComInitialization(DWORD model = COINIT_APARTMENTTHREADED)
      : result_(CoInitializeEx(nullptr, model)) {}
  ~ComInitialization() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ComInitialization(const ComInitialization&) = delete;
  ComInitialization& operator=(const ComInitialization&) = delete;

 private:
  HRESULT result_;
};
