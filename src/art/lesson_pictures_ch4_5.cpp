#include <string>

#include "art/catalog.h"

namespace art {

// Interim pictures until the content is written: a heading naming the asset.
std::vector<Picture> LessonPicturesChapters4To5() {
  std::vector<Picture> out;
  for (int k = 24; k < 60; ++k) {
    const std::string asset = "lesson/" + std::to_string(k);
    out.push_back(Picture{asset, kLessonWidth, kLessonHeight, {Heading{asset}}});
  }
  return out;
}

}  // namespace art
