#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/object.h"

namespace engine {

/// A picture resource. The pixels are not here: the scene keeps the description of each
/// asset it made (scene::Assets::Description, found by the asset itself, not its name),
/// and the renderer draws it the first time the asset is shown.
struct ImageAsset {
  std::string name;       ///< its id: list and position, e.g. "lesson/27"
  int width = 0;          ///< natural width in design pixels
  int height = 0;         ///< natural height in design pixels
  unsigned revision = 0;  ///< raised each time its content changes, so it is drawn again
};

/// An ordered list of image assets, set up with the scene.
using ImageAssetList = std::vector<const ImageAsset*>;

/// A full-screen UI root with an opacity that applies to everything below it.
class ScreenPanel : public Component {
 public:
  float opacity = 1.0f;  ///< 0.0 transparent to 1.0 opaque
};

/// Horizontal placement of text inside its rectangle.
enum class TextAlign { Left, Center, Right };

/// What a label stands for when drawn: its text, or an answer's mark (a ring for a right
/// answer, a cross for a wrong one, drawn as shapes rather than as characters).
enum class LabelMark { None, Correct, Wrong };

/// A string drawn in a colour; drawing can be switched off.
class TextLabel : public Component {
 public:
  std::string text;                     ///< the string, "\r\n" for line breaks
  Color color{1.0f, 1.0f, 1.0f, 1.0f};  ///< colour with alpha
  bool drawn = true;                    ///< whether the label is drawn at all
  float fontSize = 48.0f;               ///< size in design pixels
  bool bold = false;                    ///< heavier weight
  TextAlign align = TextAlign::Center;  ///< horizontal placement
  bool verticalCenter = true;           ///< centred vertically (else top-aligned)
  LabelMark mark = LabelMark::None;     ///< an answer mark instead of text
};

/// An image asset (or, without one, a plain rectangle) drawn with a tint colour.
class Picture : public Component {
 public:
  const ImageAsset* asset = nullptr;   ///< what is shown; nullptr draws a filled shape
  Color tint{1.0f, 1.0f, 1.0f, 1.0f};  ///< multiplies the picture, or fills the shape
  bool drawn = true;                   ///< whether the picture is drawn at all
  float cornerRadius = 0.0f;           ///< rounded corners of a filled shape, design px
  bool bordered = false;               ///< a filled shape also outlined in its tint, darker
};

/// A two-colour gradient laid over a button; the renderer decides how the offset moves
/// the blend (the system only sets the colours and the offset).
class GradientEffect : public Component {
 public:
  Color color1{0.0f, 0.0f, 0.0f, 0.0f};  ///< first colour (top)
  Color color2{1.0f, 1.0f, 1.0f, 1.0f};  ///< second colour (bottom)
  float offset = 0.7f;                   ///< where the blend sits, 0.0 to 1.0
};

/// Places its object inside the parent's rectangle: anchors are fractions of the parent,
/// offsets are in the parent's units; lower-left origin, like the platform reports it.
class LayoutRect : public Component {
 public:
  Vec2 anchorMin{0.0f, 0.0f};  ///< lower-left anchor, fraction of the parent
  Vec2 anchorMax{1.0f, 1.0f};  ///< upper-right anchor, fraction of the parent
  Vec2 offsetMin{0.0f, 0.0f};  ///< lower-left corner's offset from its anchor
  Vec2 offsetMax{0.0f, 0.0f};  ///< upper-right corner's offset from its anchor
  /// When set, the children are laid out in design units: the rectangle keeps the
  /// design width (designWidth units) scaled to fit, centred, with the full height.
  float designWidth = 0.0f;
  float designHeight = 0.0f;  ///< the smallest height the design needs, in units
};

/// Receives pointer events from the pointer trigger on its object.
class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  virtual void OnPointerDown() = 0;
  virtual void OnPointerUp() = 0;
  virtual void OnPointerClick() = 0;
};

/// Delivers pointer down, up and click to every PointerReceiver on its object, and the
/// click to its click listeners. Delivers nothing while disabled or while its object is
/// not visible.
class PointerTrigger : public Component {
 public:
  bool enabled = true;  ///< a disabled trigger delivers nothing
  /// Disabled only for a moment by whatever blocks every button at once (a screen
  /// switch's fade): the button is drawn as it was, not dimmed.
  bool held = false;
  /// The label that says what the button does (its caption), or nullptr: a button whose
  /// caption is empty offers nothing and is not drawn, though it keeps its place.
  const TextLabel* caption = nullptr;

  /// Whether a pointer event would reach the receivers now.
  bool CanDeliver() const;
  /// Pointer pressed on the object. Returns whether it was delivered.
  bool PointerDown();
  /// Pointer released; a click follows when released over the object. Returns whether
  /// anything was delivered.
  bool PointerUp(bool overObject);

  /// Adds a handler called on every delivered click, after the receivers.
  void AddClickListener(std::function<void()> listener) { clickListeners_.push_back(std::move(listener)); }

 private:
  std::vector<std::function<void()>> clickListeners_;
};

/// Plays one sound clip from its start.
class SoundPlayer : public Component {
 public:
  explicit SoundPlayer(std::string clip = {}) : clip(std::move(clip)) {}
  std::string clip;  ///< the clip's name: "click", "correct", "wrong"
  void Play();
};

}  // namespace engine
