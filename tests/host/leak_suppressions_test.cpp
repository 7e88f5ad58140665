// The sanitised build's leak suppressions name only the functions that fill the font
// libraries' caches: drawing text leaks nothing that LeakSanitizer reports, and a
// fontconfig object that our own code fails to release is still reported.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <fontconfig/fontconfig.h>

#include "driver/headless.h"
#include "host/screenshot.h"
#include "support/driver.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

#if defined(__SANITIZE_ADDRESS__)

TEST(LeakSuppressions, DrawingTextLeavesNothingReported) {
  EXPECT_EXIT(
      {
        testing_support::Driver d;
        d.raw().screenshot = host::CairoScreenshot(d.raw());
        d.Run("screenshot " + ::testing::TempDir() + "leak_check_title.png");
        std::exit(__lsan_do_recoverable_leak_check() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(LeakSuppressions, AFontconfigObjectWeForgetIsReported) {
  EXPECT_EXIT(
      {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans CJK JP"));
        pattern = nullptr;  // lost without FcPatternDestroy
        std::exit(__lsan_do_recoverable_leak_check() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(1), "FcPatternCreate");
}

#else

TEST(LeakSuppressions, AFontconfigObjectWeForgetIsReported) { GTEST_SKIP() << "only in the sanitised build"; }

#endif

}  // namespace
