// tests/test_main.cpp
// The main of every GoogleTest program. A program whose tests all passed but some skipped
// themselves exits with kSkippedExitCode, which CTest shows as "Skipped" (SKIP_RETURN_CODE), so a
// test that did not run is never counted as passed; any failure still exits as a failure. (A skip
// regular expression on the output would mark the program skipped even when another test failed.)
#include <gtest/gtest.h>

namespace {
constexpr int kSkippedExitCode = 77;  // TOVENK_TEST_SKIPPED_CODE in cmake/sources.cmake
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (failed != 0) return failed;
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedExitCode : 0;
}
