// tests/reference/script_host_shell_win.cpp
// The shell object of the Script Host through OLE automation: names are looked up with
// GetIDsOfNames and called with Invoke; texts go over as BSTRs converted from the ANSI code page,
// the target with its short components in their long form.
#include "script_host_shell_win.h"

#include <windows.h>
#include <oleauto.h>

#include <string>
#include <utility>

#include "platform/ansi_path_win.h"
#include "platform/handle_win.h"

namespace {

BSTR ToBstr(const GbkText& text) {
  const std::wstring wide = WideFromAnsi(text);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Same conversion as ToBstr, but the path goes through LongWidePath first. Only TargetPath is sent
// this way.
BSTR LongBstr(const GbkText& path) {
  const std::wstring wide = LongWidePath(path);
  return SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

// Resolves a single member name to its DISPID. Any failure of GetIDsOfNames reads as false, and
// callers then report DISP_E_UNKNOWNNAME.
bool LookUp(IDispatch* object, std::string_view name, DISPID& id) {
  std::wstring wide(name.begin(), name.end());  // member names are ASCII
  LPOLESTR names[] = {wide.data()};
  return SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id));
}

// Calls a method with the given arguments (in call order); `result` may be null.
HRESULT CallMethod(IDispatch* object, std::string_view name, VARIANT* arguments, UINT count, VARIANT* result) {
  DISPID id;
  if (!LookUp(object, name, id)) return DISP_E_UNKNOWNNAME;
  // No named arguments, so each argument is positional. No exception info or argument-error index
  // is collected.
  DISPPARAMS params{arguments, nullptr, count, 0};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result, nullptr, nullptr);
}

HRESULT PutProperty(IDispatch* object, std::string_view name, VARIANT& value) {
  DISPID id;
  if (!LookUp(object, name, id)) return DISP_E_UNKNOWNNAME;
  // Automation takes the value of a property put as the one named argument DISPID_PROPERTYPUT.
  // Without it, Invoke would not treat the call as an assignment.
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{&value, &named, 1, 1};
  return object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr,
                        nullptr);
}

class ScriptHostShortcut : public ShortcutObject {
 public:
  explicit ScriptHostShortcut(ComPtr<IDispatch> object) : object_(std::move(object)) {}

  bool PutText(std::string_view property, const GbkText& value) override {
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    // Only TargetPath gets the long-path form. Every other text property is converted from the
    // ANSI code page as it stands.
    text.bstrVal = property == "TargetPath" ? LongBstr(value) : ToBstr(value);
    // A failed BSTR allocation returns before any call is made.
    if (!text.bstrVal) return false;
    HRESULT result = PutProperty(object_.Get(), property, text);
    // Frees the BSTR whether or not the put succeeded.
    VariantClear(&text);
    return SUCCEEDED(result);
  }

  bool PutNumber(std::string_view property, int32_t value) override {
    VARIANT number;
    VariantInit(&number);
    // A VT_I4 holds no resource, so this variant needs no VariantClear.
    number.vt = VT_I4;
    number.lVal = value;
    return SUCCEEDED(PutProperty(object_.Get(), property, number));
  }

  // The ShortcutUse argument is ignored. Save is called with no arguments and no result.
  bool Save(ShortcutUse) override { return SUCCEEDED(CallMethod(object_.Get(), "Save", nullptr, 0, nullptr)); }

 private:
  ComPtr<IDispatch> object_;
};

class ScriptHostShell : public ShortcutShell {
 public:
  explicit ScriptHostShell(ComPtr<IDispatch> object) : object_(std::move(object)) {}

  std::unique_ptr<ShortcutObject> CreateShortcut(const GbkText& shortcutPath) override {
    VARIANT path;
    VariantInit(&path);
    path.vt = VT_BSTR;
    path.bstrVal = ToBstr(shortcutPath);
    if (!path.bstrVal) return nullptr;
    VARIANT answer;
    VariantInit(&answer);
    HRESULT result = CallMethod(object_.Get(), "CreateShortcut", &path, 1, &answer);
    VariantClear(&path);
    ComPtr<IDispatch> shortcut;
    // The result may arrive as VT_DISPATCH or VT_UNKNOWN. Both share the same pointer slot, so it
    // is read as IUnknown and asked for IDispatch. That gives its own reference, which survives
    // the VariantClear below.
    if (SUCCEEDED(result) && (answer.vt == VT_DISPATCH || answer.vt == VT_UNKNOWN) && answer.punkVal)
      answer.punkVal->QueryInterface(IID_IDispatch, shortcut.PutVoid());
    VariantClear(&answer);
    if (!shortcut) return nullptr;
    return std::make_unique<ScriptHostShortcut>(std::move(shortcut));
  }

 private:
  ComPtr<IDispatch> object_;
};

}  // namespace

ShortcutShell* ScriptHostShortcutShell() {
  // The lambda runs once per process. A failure caches nullptr, so later calls return nullptr
  // without trying again.
  static ScriptHostShell* shell = [] () -> ScriptHostShell* {
    // The result is not checked. If COM is already initialised on this thread, the call only adds
    // a reference.
    CoInitialize(nullptr);
    CLSID clsid;
    ComPtr<IDispatch> object;
    if (FAILED(CLSIDFromProgID(L"WScript.Shell", &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.PutVoid())) || !object)
      return nullptr;
    return new ScriptHostShell(std::move(object));  // kept for the life of the test or benchmark
  }();
  return shell;
}
