#pragma once

#include <string>
#include <vector>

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

  /// A short message in a dark rounded box near the bottom of the screen, at `alpha`.
  static void DrawNotice(Painter& painter, const engine::Screen& screen, const std::string& text, double alpha);

  /// The kept pictures.
  const PictureCache& pictures() const { return pictures_; }

 private:
  void DrawObject(Painter& painter, engine::Scene& scene, const engine::GameObject& object, bool dimmed);
  bool LooksDisabled(const engine::GameObject& object) const;
  void DrawPicture(Painter& painter, engine::Scene& scene, const engine::GameObject& object,
                   const engine::Picture& picture);

  PictureCache pictures_;
  std::vector<const engine::PointerTrigger*> switchBlocked_;  ///< this frame's triggers held by a switch
};

}  // namespace draw
