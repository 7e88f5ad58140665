#include <string>

#include "art/catalog.h"

namespace art {

// Interim pictures until the content is written: a heading naming the asset.
std::vector<Picture> TestPictures() {
  std::vector<Picture> out;
  for (int k = 0; k < 41; ++k) {
    const std::string asset = "test/" + std::to_string(k);
    out.push_back(Picture{asset, kTestWidth, kTestHeight, {Heading{asset}}});
  }
  return out;
}

}  // namespace art
