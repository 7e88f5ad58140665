#pragma once

#include <set>
#include <string>

#include <cairo.h>

#include "engine/scene.h"
#include "host/picture_renderer.h"

namespace scene {
class Assets;
}

namespace host {

/// The smallest text size on screen, in design pixels: smaller labels are drawn at this.
inline constexpr float kMinTextSize = 36.0f;

/// Draws the scene with Cairo: the background, then every visible panel with its
/// opacity and everything below it, depth-first, parents before children.
class Renderer {
 public:
  explicit Renderer(const scene::Assets& assets);

  /// Draws the scene in screen pixels (top-left origin) with the current transform; the
  /// caller scales it to the output. Pictures are rasterised at the output's pixel size
  /// the first time they are shown and kept. A picture that cannot be drawn is shown as
  /// an empty card, and its reason written once to the scene's error log.
  void Draw(cairo_t* cr, engine::Scene& scene);

  /// Renders the scene at the screen's pixel size into a PNG file. Returns false with a
  /// one-line reason when the file cannot be written.
  bool WritePng(engine::Scene& scene, const std::string& file, std::string& error);

  /// A short message in a dark rounded box near the bottom of the screen, at `alpha`.
  static void DrawNotice(cairo_t* cr, const engine::Screen& screen, const std::string& text, double alpha);

  /// The kept pictures.
  const PictureCache& pictures() const { return pictures_; }

 private:
  void DrawObject(cairo_t* cr, engine::Scene& scene, const engine::GameObject& object);
  void DrawPicture(cairo_t* cr, engine::Scene& scene, const engine::GameObject& object,
                   const engine::Picture& picture);

  PictureCache pictures_;
};

}  // namespace host
