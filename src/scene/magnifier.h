#pragma once

#include <string>

#include "engine/scene.h"
#include "framework/canvas.h"

// A closer look at a hand: a tap on a hand's picture (the quiz, its fu breakdown, a test
// question, a lesson page) shows it enlarged over the screen until the next tap. Pinch
// zoom is blocked on the web, so this is the one way to look closer on every host; the
// hosts pass their pointer through it before the scene sees it.
namespace scene {

class Magnifier {
 public:
  /// How many times larger the picture is shown.
  static constexpr float kZoom = 2.0f;

  Magnifier(const engine::Scene& scene, const Util::ActiveCanvasManager& active) : scene_(scene), active_(active) {}

  /// A press (down) or a release at a screen point, top-left origin. Returns true when
  /// it took the event, so the scene does not see it: every press and release while a
  /// picture is enlarged (the release closes it), and a press and release on a hand's
  /// picture where no button lies (the release opens it, centred on that point).
  bool Pointer(bool down, float x, float yFromTop);

  /// The picture shown enlarged, or nullptr: none was opened, it was closed, or its panel
  /// is no longer the active one or it stopped showing its picture.
  const engine::GameObject* Shown() const;
  /// The point the enlargement is centred on, in screen pixels from the top left: the
  /// picture keeps that point where it was.
  float x() const { return x_; }
  float y() const { return y_; }
  /// Closes the enlargement.
  void Close();

  /// The hand picture of the active panel at a screen point with no button over it, or
  /// nullptr.
  const engine::GameObject* PictureAt(float x, float yFromTop) const;

 private:
  const engine::Scene& scene_;
  const Util::ActiveCanvasManager& active_;
  std::string path_;                           ///< the enlarged picture's full path, or empty
  const engine::GameObject* panel_ = nullptr;  ///< the panel active when it opened
  float x_ = 0.0f;
  float y_ = 0.0f;
  const engine::GameObject* pressed_ = nullptr;  ///< a picture pressed and not yet released
  bool closing_ = false;                         ///< a press came while a picture was enlarged
};

}  // namespace scene
