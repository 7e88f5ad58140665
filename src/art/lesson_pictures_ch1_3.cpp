#include <string>

#include "art/catalog.h"

namespace art {

// Interim pictures until the content is written: a heading naming the asset.
std::vector<Picture> LessonPicturesChapters1To3() {
  std::vector<Picture> out;
  for (int k = 0; k < 24; ++k) {
    const std::string asset = "lesson/" + std::to_string(k);
    out.push_back(Picture{asset, kLessonWidth, kLessonHeight, {Heading{asset}}});
  }
  return out;
}

}  // namespace art
