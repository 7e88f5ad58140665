#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/services.h"

namespace app_core {

/// The command line of `tallymora`, shared by the window and the headless driver.
struct Options {
  bool headless = false;                      ///< --headless
  std::optional<std::string> script;          ///< --script FILE ("-" is standard input)
  engine::Screen screen;                      ///< --screen WxH, --safe-area X,Y,W,H
  std::optional<std::uint64_t> seed;          ///< --seed N
  std::optional<engine::LocalTime> now;       ///< --now YYYY-MM-DDTHH:MM:SS
  bool adsFail = false;                       ///< --ads-fail
  double adLoadSeconds = 0.5;                 ///< --ad-load-seconds S
  std::string language = "ja";                ///< --lang CODE: Japanese unless asked, whatever the system says
  std::optional<std::string> exportPictures;  ///< --export-pictures DIR
  std::optional<std::string> dataDir;         ///< --data-dir DIR: where progress is kept
  std::optional<std::string> exportProgress;  ///< --export-progress FILE
  std::optional<std::string> importProgress;  ///< --import-progress FILE
  int windowWidth = 0;                        ///< --window WxH: first window size; 0 fits
  int windowHeight = 0;                       ///< it to the display's usable area
};

}  // namespace app_core
