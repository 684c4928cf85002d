// tests/unit/start_step_test.cpp
// A step of the program's start that fails is named in a box, and the next steps still run.
#include "app/start_step.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Run returns true when the step finishes and false when it throws anything, a standard exception
// or an int alike. Each failure shows one box and adds one to the swallowed-exception count, and
// the later steps still run.
TEST(StartStep, AFailedStepIsNamedAndTheStartGoesOn) {
  std::vector<std::string> boxes;
  SetMessageBoxHandler([&](std::string_view text, BoxButtons) {
    boxes.emplace_back(text);
    return BoxAnswer::kOk;
  });
  std::vector<std::string> ran;
  const uint64_t swallowedBefore = SwallowedExceptionCount();
  EXPECT_TRUE(start_step::Run(start_step::kReadSettings, [&] { ran.push_back("settings"); }));
  EXPECT_FALSE(start_step::Run(start_step::kLoadReminders, [&] {
    ran.push_back("reminders");
    throw std::bad_alloc();
  }));
  EXPECT_FALSE(start_step::Run(start_step::kOpenLastCategory, [] { throw 3; }));
  EXPECT_TRUE(start_step::Run(start_step::kStartEdgeWatcher, [&] { ran.push_back("edge"); }));
  SetMessageBoxHandler(nullptr);

  // "reminders" is present because that step ran up to its throw.
  EXPECT_EQ(ran, (std::vector<std::string>{"settings", "reminders", "edge"}));
  const std::string before = "\xC6\xF4\xB6\xAF\xCA\xB1\xCE\xB4\xC4\xDC";                              // 启动时未能
  const std::string after = "\xA3\xAC\xB3\xCC\xD0\xF2\xD5\xD5\xB3\xA3\xD4\xCB\xD0\xD0\xA1\xA3";   // ，程序照常运行。
  // Each box is a fixed lead, the failed step's name and a fixed tail; the steps that succeeded
  // show no box.
  EXPECT_EQ(boxes, (std::vector<std::string>{before + "\xB6\xC1\xC8\xA1\xBC\xC6\xBB\xAE\xCC\xE1\xD0\xD1" + after,  // 读取计划提醒
                                             before + "\xB4\xF2\xBF\xAA\xC9\xCF\xB4\xCE\xB4\xF2\xBF\xAA\xB5\xC4\xC0\xE0\xB1\xF0" + after}));  // 打开上次打开的类别
  EXPECT_EQ(SwallowedExceptionCount() - swallowedBefore, 2u);
}

}  // namespace
