#pragma once

#include <memory>
#include <string>
#include <vector>

#include "art/picture.h"
#include "draw/painter.h"

// Picture descriptions (art::Picture) drawn with the painter: a warm white card with
// rounded corners and the blocks laid out from top to bottom on it.
namespace draw {

/// The largest side in pixels of a rasterised picture.
inline constexpr int kMaxPictureSide = 8192;

/// Where the blocks of a picture go on its card, as DrawPicture draws them. Blocks hang
/// from the top of the card, one gap apart.
struct PictureLayout {
  double padding = 0.0;              ///< the card's margin on every side, design px
  double available = 0.0;            ///< room for the blocks: the height less both margins
  double contentHeight = 0.0;        ///< the blocks and the gaps between them at full size
  double scale = 1.0;                ///< 1 at full size; below 1 when shrunk to fit the card
  std::vector<double> blockTops;     ///< each block's top below the margin, at `scale`
  std::vector<double> blockHeights;  ///< each block's height, at `scale`
  /// Texts that their block had to break into more lines than their own "\n" give
  /// (at full size): a heading, paragraph, callout, caption, table cell or fu line.
  std::vector<std::string> wrapped;

  bool fullSize() const { return scale >= 1.0; }
};

/// Lays the picture out as DrawPicture draws it, measured with the painter's text. Bad
/// content (tile notation, melds) returns false with the reason, naming the picture.
bool LayOutPicture(Painter& painter, const art::Picture& picture, PictureLayout& layout, std::string& error);

/// Draws the picture with the current transform, its design size spanning
/// (0, 0)–(width, height) in user units. The blocks hang from the top of the card; blocks
/// that would run past the bottom are scaled down together until they fit. Bad content
/// (tile notation, melds) draws nothing and returns false with the reason, naming the
/// picture.
bool DrawPicture(Painter& painter, const art::Picture& picture, std::string& error);

/// Renders the picture into a new image of width × height pixels (its design size
/// scaled to that), made by `host`. Returns nullptr with the reason on bad content or
/// sizes.
std::unique_ptr<Image> RenderPicture(Painter& host, const art::Picture& picture, int width, int height,
                                     std::string& error);

}  // namespace draw
