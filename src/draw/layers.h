#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "draw/overlay.h"
#include "draw/painter.h"
#include "draw/renderer.h"
#include "engine/scene.h"

// A frame as cached layers: the background, one image per shown panel and one for the
// overlays, each drawn only when what it shows changes and composited with the panel's
// opacity. A fade then costs a composite, not a redraw. The panels cover the target; the
// overlays' layer covers only where they draw (the banner's band, the notice), unless
// one of them covers the screen; the background, a vertical blend, is kept as one column
// of pixels stretched across the screen, with black beside it.
namespace draw {

/// Where the frame goes: an output of width × height pixels with the screen placed at
/// (x, y), scaled by `scale` (the window's letterbox). Outside the screen is black.
struct FrameTarget {
  int width = 0;
  int height = 0;
  double x = 0.0;
  double y = 0.0;
  double scale = 1.0;
};

class FrameLayers {
 public:
  /// One layer to composite, bottom first.
  struct View {
    std::uint64_t id = 0;          ///< stays the same for the same layer from frame to frame
    std::uint64_t version = 0;     ///< changes whenever the layer's pixels were drawn again
    const Image* image = nullptr;  ///< its pixels; null once dropped (DropPixels)
    int x = 0;                     ///< the box of the target it covers, in target pixels
    int y = 0;
    int width = 0;
    int height = 0;
    /// The image is one column, every row of it one colour across the box (the
    /// background); otherwise the image is the box's size.
    bool stretched = false;
    double opacity = 1.0;  ///< to composite with
    bool opaque = false;   ///< covers everything below (the background)
  };

  /// The layers draw with `renderer`, which keeps the pictures.
  explicit FrameLayers(Renderer& renderer) : renderer_(renderer) {}

  /// Brings the layers up to date for the scene and the overlays at `now`: a layer is
  /// drawn again exactly when its signature (Renderer::Signature, Overlay::Signature, and
  /// the target) differs from the one it was drawn with. `host` makes the images.
  /// Layers of panels that are hidden are let go.
  void Update(Painter& host, engine::Scene& scene, const FrameTarget& target, const std::vector<Overlay*>& overlays,
              double now);

  /// The layers of the last Update, bottom first; panels at opacity 0 are left out.
  const std::vector<View>& views() const { return views_; }

  /// Composites the views onto `out` (one user unit a target pixel), black outside the
  /// screen.
  void Composite(Painter& out) const;

  /// Lets go of a layer's pixels once the host holds a copy (a texture). The layer is not
  /// drawn again until its signature changes; its view then has no image.
  void DropPixels(std::uint64_t id);

  /// Lets go of every layer.
  void Clear();

  /// Whether the layer is still kept (shown, or shown at opacity 0 and not drawn again).
  bool holds(std::uint64_t id) const { return layers_.count(id) != 0; }

  /// How many times a layer was drawn.
  std::size_t redraws() const { return redraws_; }
  /// Bytes of pixels held.
  std::size_t bytes() const;

  static constexpr std::uint64_t kBackground = 0;
  static constexpr std::uint64_t kOverlays = 1;

 private:
  // A rectangle of the target in whole pixels.
  struct PixelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };
  struct Layer {
    std::string signature;
    std::unique_ptr<Image> image;
    PixelBox box;  // of the target, drawn into the image
    std::uint64_t version = 0;
  };
  // Draws the layer again, into an image covering `box`, when the signature differs;
  // returns the layer. `draw` paints in target pixels.
  template <typename DrawFn>
  Layer& Ensure(Painter& host, std::uint64_t id, std::string signature, const PixelBox& box, DrawFn&& draw);

  Renderer& renderer_;
  std::map<std::uint64_t, Layer> layers_;
  std::vector<View> views_;
  FrameTarget target_;  // of the last Update
  std::size_t redraws_ = 0;
  std::uint64_t versions_ = 0;
};

}  // namespace draw
