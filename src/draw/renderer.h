#pragma once

#include <string>
#include <vector>

#include "draw/overlay.h"
#include "draw/painter.h"
#include "draw/picture_cache.h"
#include "engine/scene.h"

namespace scene {
class Assets;
}

namespace draw {

/// The smallest text size on screen, in design pixels at the screen's width: smaller
/// labels are drawn at this, also where a short safe area scales a panel down.
inline constexpr float kMinTextSize = 36.0f;
/// How much of its opacity a button keeps while its trigger is disabled.
inline constexpr double kDisabledOpacity = 0.4;
/// The border of a pressed answer button, in design pixels.
inline constexpr double kPressedBorder = 8.0;

/// Draws the scene: the background, then every visible panel with its opacity and
/// everything below it, depth-first, parents before children. A button whose trigger is
/// disabled is drawn at kDisabledOpacity and without its gradient glow, except while a
/// screen switch holds it (the panel fades as a whole) and while it shows an answer mark.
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
  /// screen's size, and for every object its name and shown flag and, when shown, its
  /// placement, whether it is dimmed as a button that cannot act, and the fields of each
  /// component drawn (texts, colours, sizes, flags, picture assets, nested opacities).
  /// Equal signatures draw equal pixels at the same output transform. Empty when the
  /// root draws nothing at all.
  std::string Signature(engine::Scene& scene, const engine::GameObject& root);

  /// A short message in a dark rounded box near the bottom of the screen, at `alpha`.
  /// Where DrawNotice draws `text`.
  static ScreenRect NoticeBox(Painter& painter, const engine::Screen& screen, const std::string& text);
  static void DrawNotice(Painter& painter, const engine::Screen& screen, const std::string& text, double alpha);

  /// Notes the picture of `asset` to be drawn ahead by Prefetch at the size `object` (an
  /// object with a Picture) shows it at on `painter`'s transform: a page likely to be
  /// opened next though nothing shown leads to it yet; `soon`: one about to be shown (its
  /// panel fading in after the one shown fades out), drawn ahead before the others.
  /// Returns whether it is to be drawn (false when it is kept already).
  bool WantAhead(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                 const engine::ImageAsset& asset, bool soon = false);

  /// The pixel size `object` (an object with a Picture) shows `asset` at on `painter`'s
  /// transform; false when it shows none.
  bool PictureSize(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                   const engine::ImageAsset& asset, int& width, int& height);

  /// Draws ahead one picture next to the last one shown (the previous or next page), for
  /// a host with time to spare; false when there is none left to draw.
  bool Prefetch(Painter& host) { return pictures_.Prefetch(host); }
  /// Whether Prefetch has work.
  bool prefetchPending() const { return pictures_.prefetchPending(); }
  /// Lets go of the kept pictures: the output's size changed, so none fits any more.
  void ReleasePictures() { pictures_.Release(); }

  /// The kept pictures.
  const PictureCache& pictures() const { return pictures_; }
  PictureCache& pictures() { return pictures_; }

 private:
  void DrawObject(Painter& painter, engine::Scene& scene, const engine::GameObject& object, bool dimmed,
                  bool ownOpacity = true);
  bool LooksDisabled(const engine::GameObject& object) const;
  void SignObject(engine::Scene& scene, const engine::GameObject& object, bool dimmed, bool ownOpacity,
                  std::string& signature, bool& draws) const;
  void DrawPicture(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                   const engine::Picture& picture);

  PictureCache pictures_;
};

}  // namespace draw
