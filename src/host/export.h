#pragma once

#include <memory>
#include <string>

#include "art/picture.h"
#include "host/cairo_painter.h"

namespace scene {
class Assets;
}

namespace host {

/// Creates `dir` (and its parents) for output files; false after a one-line message on
/// standard error when it cannot.
bool MakeOutputDirectory(const std::string& dir);

/// Writes every image asset as DIR/<family>_<n>.png at its design size ("lesson/27"
/// becomes lesson_27.png), creating DIR when it is missing, on `threads` threads (0: one
/// a core). Returns 0 when every picture was written; otherwise prints one line on
/// standard error (the first failing picture in asset order) and returns 1.
int ExportPictures(const scene::Assets& assets, const std::string& dir, unsigned threads = 0);

/// The picture rendered with Cairo into a new image of width × height pixels; nullptr
/// with the reason on bad content or sizes.
std::unique_ptr<CairoImage> RenderPicture(const art::Picture& picture, int width, int height, std::string& error);

/// The file name of an asset's picture: "lesson/27" gives "lesson_27.png".
std::string PictureFileName(const std::string& assetName);

}  // namespace host
