#pragma once

#include <memory>
#include <string>

#include "art/picture.h"
#include "draw/painter.h"

// Picture descriptions (art::Picture) drawn with the painter: a warm white card with
// rounded corners and the blocks laid out from top to bottom on it.
namespace draw {

/// The largest side in pixels of a rasterised picture.
inline constexpr int kMaxPictureSide = 8192;

/// Draws the picture with the current transform, its design size spanning
/// (0, 0)–(width, height) in user units. Blocks that would run past the bottom are scaled
/// down together until they fit. Bad content (tile notation, melds) draws nothing and
/// returns false with the reason, naming the picture.
bool DrawPicture(Painter& painter, const art::Picture& picture, std::string& error);

/// Renders the picture into a new image of width × height pixels (its design size
/// scaled to that), made by `host`. Returns nullptr with the reason on bad content or
/// sizes.
std::unique_ptr<Image> RenderPicture(Painter& host, const art::Picture& picture, int width, int height,
                                     std::string& error);

}  // namespace draw
