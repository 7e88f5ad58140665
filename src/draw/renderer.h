#pragma once

#include <string>

#include "draw/painter.h"
#include "draw/picture_cache.h"
#include "engine/scene.h"

namespace scene {
class Assets;
}

namespace draw {

/// The smallest text size on screen, in design pixels: smaller labels are drawn at this.
inline constexpr float kMinTextSize = 36.0f;

/// Draws the scene: the background, then every visible panel with its opacity and
/// everything below it, depth-first, parents before children.
class Renderer {
 public:
  explicit Renderer(const scene::Assets& assets);

  /// Draws the scene in screen pixels (top-left origin) with the painter's current
  /// transform; the caller scales it to the output. Pictures are rasterised at the
  /// output's pixel size the first time they are shown and kept. A picture that cannot
  /// be drawn is shown as an empty card, and its reason written once to the scene's error
  /// log.
  void Draw(Painter& painter, engine::Scene& scene);

  /// The background alone: the table-green gradient over the screen.
  void DrawBackground(Painter& painter, const engine::Scene& scene);

  /// One root object and everything below it as Draw draws it, but with the root's own
  /// panel opacity left out (whoever composites the result applies it); panels nested
  /// below it keep theirs.
  void DrawRoot(Painter& painter, engine::Scene& scene, const engine::GameObject& root);

  /// Everything that DrawRoot reads to draw `root` and what lies below it, as bytes: the
  /// screen's size, and for every shown object its placement and the fields of each
  /// component drawn (texts, colours, sizes, flags, picture assets, nested opacities).
  /// Equal signatures draw equal pixels at the same output transform. Empty when the
  /// root draws nothing at all.
  static std::string Signature(engine::Scene& scene, const engine::GameObject& root);

  /// A short message in a dark rounded box near the bottom of the screen, at `alpha`.
  static void DrawNotice(Painter& painter, const engine::Screen& screen, const std::string& text, double alpha);

  /// Draws ahead one picture next to the last one shown (the previous or next page), for
  /// a host with time to spare; false when there is none left to draw.
  bool Prefetch(Painter& host) { return pictures_.Prefetch(host); }
  /// Whether Prefetch has work.
  bool prefetchPending() const { return pictures_.prefetchPending(); }
  /// Lets go of the kept pictures: the output's size changed, so none fits any more.
  void ReleasePictures() { pictures_.Release(); }

  /// The kept pictures.
  const PictureCache& pictures() const { return pictures_; }

 private:
  void DrawObject(Painter& painter, engine::Scene& scene, const engine::GameObject& object, bool ownOpacity = true);
  void DrawPicture(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                   const engine::Picture& picture);

  PictureCache pictures_;
};

}  // namespace draw
