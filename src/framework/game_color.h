#pragma once

#include "engine/color.h"

namespace Util {

/// The colours that the button feedback takes as its defaults.
struct GameColor {
  GameColor() = delete;
  /// Opaque Chinese red, FC5253.
  static constexpr engine::Color32 CHINESE_RED{252, 82, 83, 255};
  /// The same red at alpha 64.
  static constexpr engine::Color32 TRANSPARENT_CHINESE_RED{252, 82, 83, 64};
  /// Fully transparent black.
  static constexpr engine::Color TRANSPARENT = engine::Color32{0, 0, 0, 0};
  /// Opaque white.
  static constexpr engine::Color WHITE = engine::Color32{255, 255, 255, 255};
  /// Opaque black.
  static constexpr engine::Color BLACK = engine::Color32{0, 0, 0, 255};
};

}  // namespace Util
