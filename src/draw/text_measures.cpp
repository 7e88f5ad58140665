#include "draw/text_measures.h"

#include <cstring>

namespace draw {

std::string TextMeasures::Key(std::string_view utf8, const Font& font, const MeasureScale& scale) {
  // The numbers as their bytes, then the text: no two keys run into each other, as the
  // head has a fixed length.
  const double numbers[] = {font.size, scale.xx, scale.yx, scale.xy, scale.yy};
  std::string key(sizeof numbers + 2, '\0');
  std::memcpy(key.data(), numbers, sizeof numbers);
  key[sizeof numbers] = font.bold ? '1' : '0';
  key[sizeof numbers + 1] = static_cast<char>(font.face);
  key.append(utf8);
  return key;
}

const TextExtents* TextMeasures::Find(std::string_view utf8, const Font& font, const MeasureScale& scale) const {
  const auto it = extents_.find(Key(utf8, font, scale));
  return it == extents_.end() ? nullptr : &it->second;
}

void TextMeasures::Keep(std::string_view utf8, const Font& font, const TextExtents& extents,
                        const MeasureScale& scale) {
  if (extents_.size() >= limit_) extents_.clear();
  extents_.insert_or_assign(Key(utf8, font, scale), extents);
}

const FontMetrics* TextMeasures::FindMetrics(const Font& font) const {
  const auto it = metrics_.find({font.size, font.bold, font.face});
  return it == metrics_.end() ? nullptr : &it->second;
}

void TextMeasures::KeepMetrics(const Font& font, const FontMetrics& metrics) {
  if (metrics_.size() >= limit_) metrics_.clear();
  metrics_.insert_or_assign({font.size, font.bold, font.face}, metrics);
}

void TextMeasures::Clear() {
  extents_.clear();
  metrics_.clear();
}

}  // namespace draw
