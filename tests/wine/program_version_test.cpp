// tests/wine/program_version_test.cpp
// The version resource of the built Tovenk.exe as Windows reads it (what Explorer's Details tab
// shows): the fixed version numbers, the one string table, Chinese (Simplified, PRC) in Unicode,
// that the translation list points to, and its strings. The caption comes from the same version.
#include <windows.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/running_settings.h"

namespace {

class ProgramVersion : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::wstring exe = L"Z:" + std::wstring(TOVENK_PRODUCT_EXE, TOVENK_PRODUCT_EXE + sizeof TOVENK_PRODUCT_EXE - 1);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
    ASSERT_GT(size, 0u) << "no version resource; error " << GetLastError();
    block_.resize(size);
    ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, block_.data()));
  }

  // The value at `path`, or nullptr when the block has none.
  const void* Value(const wchar_t* path, UINT* length = nullptr) {
    void* value = nullptr;
    UINT size = 0;
    if (!VerQueryValueW(block_.data(), path, &value, &size)) return nullptr;
    if (length) *length = size;
    return value;
  }

  std::wstring String(const std::wstring& name) {
    const auto* text = static_cast<const wchar_t*>(Value((L"\\StringFileInfo\\080404b0\\" + name).c_str()));
    return text ? std::wstring(text) : L"(missing)";
  }

  std::vector<BYTE> block_;
};

TEST_F(ProgramVersion, FixedPartIsVersion3_16_0_0OfAnApplication) {
  UINT length = 0;
  const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(Value(L"\\", &length));
  ASSERT_NE(fixed, nullptr);
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(16, 3));
  EXPECT_EQ(fixed->dwFileVersionLS, 0u);
  EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(16, 3));
  EXPECT_EQ(fixed->dwProductVersionLS, 0u);
  EXPECT_EQ(fixed->dwFileFlags & fixed->dwFileFlagsMask, 0u);  // no debug, pre-release or patched build
  EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS_NT_WINDOWS32));
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(ProgramVersion, OneTranslationChineseSimplifiedInUnicode) {
  UINT length = 0;
  const auto* pairs = static_cast<const WORD*>(Value(L"\\VarFileInfo\\Translation", &length));
  ASSERT_NE(pairs, nullptr);
  ASSERT_EQ(length, 4u);
  EXPECT_EQ(pairs[0], 0x0804);  // Chinese (Simplified, PRC)
  EXPECT_EQ(pairs[1], 1200);    // Unicode (UTF-16)
}

TEST_F(ProgramVersion, StringsNameTheProductAndItsVersion) {
  EXPECT_EQ(String(L"ProductName"), L"Tovenk");
  EXPECT_EQ(String(L"ProductVersion"), L"3.16");
  EXPECT_EQ(String(L"FileVersion"), L"3.16");
  EXPECT_EQ(String(L"OriginalFilename"), L"Tovenk.exe");
  EXPECT_EQ(String(L"InternalName"), L"Tovenk");
  // "Tovenk 便携桌面启动器": a portable desktop launcher, read back as the UTF-16 of those characters
  // (a resource compiler that took the UTF-8 source for another code page would garble it).
  EXPECT_EQ(String(L"FileDescription"), L"Tovenk \u4FBF\u643A\u684C\u9762\u542F\u52A8\u5668");
}

TEST_F(ProgramVersion, CaptionCarriesTheSameVersion) {
  const std::wstring version = String(L"ProductVersion");
  EXPECT_EQ(std::string(kDefaultTitle), "TovenkV" + std::string(version.begin(), version.end()));
  EXPECT_STREQ(kDefaultTitle, "TovenkV3.16");
}

}  // namespace
