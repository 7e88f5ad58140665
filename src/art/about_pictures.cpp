#include <string>

#include "art/catalog.h"

namespace art {

// Interim pictures until the content is written: a heading naming the asset.
std::vector<Picture> AboutPictures() {
  std::vector<Picture> out;
  for (int k = 0; k < 5; ++k) {
    const std::string asset = "about/" + std::to_string(k);
    out.push_back(Picture{asset, kAboutWidth, kAboutHeight, {Heading{asset}}});
  }
  return out;
}

}  // namespace art
