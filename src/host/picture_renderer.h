#pragma once

#include <map>
#include <memory>
#include <string>

#include <cairo.h>

#include "art/picture.h"
#include "engine/ui.h"

namespace scene {
class Assets;
}

// Draws picture descriptions (art::Picture) with Cairo and Pango: a warm white card
// with rounded corners and the blocks laid out from top to bottom on it.
namespace host {

/// Owns a Cairo surface.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

/// The font family of every text in pictures and on screen.
inline constexpr char kTextFont[] = "Noto Sans CJK JP";

/// Draws the picture with the current transform, its design size spanning
/// (0, 0)–(width, height) in user units. Blocks that would run past the bottom are scaled
/// down together until they fit. Bad content (tile notation, melds) draws nothing and
/// returns false with the reason, naming the picture.
bool DrawPicture(cairo_t* cr, const art::Picture& picture, std::string& error);

/// Renders the picture into a new ARGB surface of width × height pixels (its design size
/// scaled to that). Returns nullptr with the reason on bad content or sizes.
SurfacePtr RenderPicture(const art::Picture& picture, int width, int height, std::string& error);

/// Rendered pictures of the scene's assets, drawn the first time they are asked for and
/// kept. A picture asked for at another pixel size (the window was resized) is drawn
/// again at that size and replaces the kept one.
class PictureCache {
 public:
  explicit PictureCache(const scene::Assets& assets) : assets_(assets) {}

  /// The asset's picture at width × height pixels, or nullptr with the reason when the
  /// asset has no description or its content is bad. A failure is remembered, so a bad
  /// picture costs one attempt and one error, not one per frame.
  cairo_surface_t* Get(const engine::ImageAsset& asset, int width, int height, std::string& error);

  /// Number of pictures kept.
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    SurfacePtr surface;
    int width = 0;
    int height = 0;
    std::string error;
  };
  const scene::Assets& assets_;
  std::map<const engine::ImageAsset*, Entry> entries_;
};

}  // namespace host
