#include <string>

#include "art/catalog.h"

namespace art {

// Interim pictures until the content is written: a heading naming the asset.
std::vector<Picture> FuPictures() {
  std::vector<Picture> out;
  for (int k = 0; k < 30; ++k) {
    const std::string asset = "fu/" + std::to_string(k);
    out.push_back(Picture{asset, kFuWidth, kFuHeight, {Heading{asset}}});
  }
  return out;
}

}  // namespace art
