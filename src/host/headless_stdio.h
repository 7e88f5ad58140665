#pragma once

#include <functional>

#include "app_core/options.h"
#include "driver/headless.h"

namespace host {

/// `tallymora --headless`: the driver on the script or standard input, read with POSIX
/// calls. `screenshots`, when given, makes the driver's screenshot function.
int RunHeadless(const app_core::Options& options,
                const std::function<driver::HeadlessDriver::Screenshot(driver::HeadlessDriver&)>& screenshots = {});

}  // namespace host
