#pragma once

#include <cstdint>

namespace engine {

/// A colour with float channels from 0.0 to 1.0.
struct Color {
  float r = 0.0f;  ///< red
  float g = 0.0f;  ///< green
  float b = 0.0f;  ///< blue
  float a = 0.0f;  ///< alpha (opacity)

  friend bool operator==(const Color&, const Color&) = default;
};

/// A colour with 8-bit channels from 0 to 255.
struct Color32 {
  std::uint8_t r = 0;  ///< red
  std::uint8_t g = 0;  ///< green
  std::uint8_t b = 0;  ///< blue
  std::uint8_t a = 0;  ///< alpha (opacity)

  /// Each channel divided by 255 in single precision.
  constexpr operator Color() const { return Color{r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  friend bool operator==(const Color32&, const Color32&) = default;
};

/// A point or a size in layout units.
struct Vec2 {
  float x = 0.0f;  ///< horizontal
  float y = 0.0f;  ///< vertical

  friend bool operator==(const Vec2&, const Vec2&) = default;
};

/// An axis-aligned rectangle.
struct Rect {
  float x = 0.0f;       ///< left edge
  float y = 0.0f;       ///< bottom edge (lower-left origin) unless stated otherwise
  float width = 0.0f;   ///< width
  float height = 0.0f;  ///< height

  bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
