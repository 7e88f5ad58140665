#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "draw/painter.h"

namespace draw {

/// The linear part of the transform a text is measured under: the ink of a glyph can
/// depend on the scale it is drawn at. A painter that always measures in one space
/// leaves it as it is.
struct MeasureScale {
  double xx = 1.0, yx = 0.0, xy = 0.0, yy = 1.0;
};

/// The text measures a painter got from its text library, kept so that each is asked
/// for once: the layout measures the same words again and again (while it breaks lines,
/// and again while a picture is scaled to fit), and measuring is among a host's dearest
/// calls. Extents are kept by text, font and scale, metrics by font; a table that
/// reaches the limit is emptied and fills again.
class TextMeasures {
 public:
  explicit TextMeasures(std::size_t limit) : limit_(limit) {}

  /// The kept extents, or nullptr.
  const TextExtents* Find(std::string_view utf8, const Font& font, const MeasureScale& scale = {}) const;
  void Keep(std::string_view utf8, const Font& font, const TextExtents& extents, const MeasureScale& scale = {});
  /// The kept metrics, or nullptr.
  const FontMetrics* FindMetrics(const Font& font) const;
  void KeepMetrics(const Font& font, const FontMetrics& metrics);
  /// Forgets every measure (the fonts changed).
  void Clear();

 private:
  static std::string Key(std::string_view utf8, const Font& font, const MeasureScale& scale);

  std::size_t limit_;
  std::unordered_map<std::string, TextExtents> extents_;
  std::map<std::tuple<double, bool, Typeface>, FontMetrics> metrics_;
};

}  // namespace draw
