#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <vector>

#include "draw/layers.h"

namespace host {

/// Composites the frame's layers on the CPU into an image surface that keeps its pixels
/// from frame to frame (the window's own pixels): the pixels FrameLayers::Composite
/// gives, written only where they can have changed. A frame that differs from the last
/// one only in panels' opacity (a fade) composites again only where those panels draw;
/// anything else (a layer drawn again, moved or put in another order, another target)
/// composites the whole frame. The background's rows, one colour each, are written
/// directly rather than through a stretched image.
class LayerCompositor {
 public:
  /// Composites the layers of the last FrameLayers::Update into `out`, an ARGB32 or
  /// RGB24 image surface of the target's size. Unless Forget was called since, `out`
  /// holds the last frame this compositor wrote.
  void Composite(cairo_surface_t* out, const draw::FrameLayers& layers);

  /// The output's pixels are not the last frame any more (a new surface, lost pixels):
  /// the next frame is composited whole.
  void Forget();

  /// The target pixels the last Composite wrote, as rectangles: what the display must
  /// be given again.
  const std::vector<cairo_rectangle_int_t>& written() const { return written_; }

 private:
  // Which tiles of a layer's image hold a pixel that is not transparent.
  struct Coverage {
    std::uint64_t version = 0;
    int columns = 0;
    int rows = 0;
    std::vector<bool> tiles;
  };
  const Coverage& CoverageOf(const draw::FrameLayers::View& view);
  // Adds where the view draws to the region.
  void AddCoverage(cairo_region_t* region, const draw::FrameLayers::View& view);
  // Adds the covered tiles of an image placed at (x, y).
  static void AddTiles(cairo_region_t* region, const Coverage& c, int x, int y);
  // Composites the frame within written_.
  void CompositeIn(cairo_surface_t* out, const draw::FrameLayers& layers);

  bool valid_ = false;
  int width_ = 0;
  int height_ = 0;
  std::vector<draw::FrameLayers::View> last_;
  std::map<std::uint64_t, Coverage> coverage_;
  std::vector<cairo_rectangle_int_t> written_;
};

}  // namespace host
