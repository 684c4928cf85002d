// tests/wine/gdiplus_session.h
// GDI+ is started once by the program; a test program that reads images starts it with
//   const auto* const kGdiplus = ::testing::AddGlobalTestEnvironment(new GdiplusSession);
#pragma once
#include <windows.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

class GdiplusSession : public ::testing::Environment {
 public:
  void SetUp() override {
    Gdiplus::GdiplusStartupInput input{};
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token_, &input, nullptr), Gdiplus::Ok);
  }
  void TearDown() override { Gdiplus::GdiplusShutdown(token_); }

 private:
  ULONG_PTR token_ = 0;
};
