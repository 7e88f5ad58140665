#pragma once

#include <string>

#include "engine/color.h"
#include "engine/object.h"
#include "engine/ui.h"

namespace Util {
class UtilButtonAnimator;
class UtilButtonSEPlayer;
}  // namespace Util
class UtilAnswerButtonAnimator;

// Building blocks of the scene's UI: placement in design units (1080 wide, 1920 tall,
// measured from the top or the bottom of the safe area) and the standard objects.
namespace scene {

/// Design size of a screen; the safe area holds the design scaled to its width.
inline constexpr float kDesignWidth = 1080.0f;
inline constexpr float kDesignHeight = 1920.0f;
/// The band at the top of the safe area kept free for the banner.
inline constexpr float kBannerBand = 170.0f;
/// The shortest safe area (in design units at full width) that a panel fits without
/// being scaled down: a 16:9 screen less a 128 px navigation bar. Every panel but the
/// quiz screen is laid out to fit it, so such a bar shrinks neither text nor buttons.
inline constexpr float kShortDesignHeight = 1792.0f;

/// Sizes that keep every screen usable with unsteady hands and low vision.
namespace reach {
/// The smallest width and height of anything that takes a tap.
inline constexpr float kTarget = 132.0f;
/// The smallest gap between two neighbouring tap targets.
inline constexpr float kTargetGap = 24.0f;
/// The smallest gap between a four-choice grid and the screen buttons below it, where a
/// tap that lands low would give the answer away or skip the question.
inline constexpr float kAnswerRowGap = 48.0f;
/// The smallest text size, as drawn.
inline constexpr float kMinText = 36.0f;
}  // namespace reach

/// The look shared by every screen.
namespace look {
inline constexpr engine::Color kText{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kDimText{0.82f, 0.88f, 0.84f, 1.0f};
inline constexpr engine::Color kButtonPlate{0.15f, 0.42f, 0.31f, 1.0f};
inline constexpr engine::Color kAnswerPlate{0.96f, 0.94f, 0.89f, 1.0f};
inline constexpr engine::Color kAnswerText{0.13f, 0.13f, 0.13f, 1.0f};
inline constexpr engine::Color kBadge{0.99f, 0.82f, 0.25f, 1.0f};
/// The answer marks, opaque and dark enough for 5 : 1 against the answer plate.
inline constexpr engine::Color kCorrect{0.75f, 0.09f, 0.11f, 1.0f};
inline constexpr engine::Color kWrong{0.10f, 0.30f, 0.78f, 1.0f};
inline constexpr float kHeadingSize = 64.0f;
inline constexpr float kButtonTextSize = 48.0f;
inline constexpr float kBodyTextSize = 44.0f;
inline constexpr float kButtonHeight = 150.0f;
inline constexpr float kCornerRadius = 28.0f;
}  // namespace look

/// A rectangle in design units: x from the left, y from the top (or the bottom) edge.
struct Box {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
};

/// Where a box is measured from: the top or the bottom of the safe area, or both (the
/// box stretches: y is the gap to the top, height the gap to the bottom).
enum class Edge { Top, Bottom, Stretch };

/// Places the object by a layout rectangle inside its parent.
engine::LayoutRect& Place(engine::GameObject& object, Box box, Edge edge = Edge::Top);

/// The safe-area element of a panel, which holds the design-scaled content. The content
/// keeps its full size down to a safe area of minHeight design units; a shorter one
/// scales it down.
engine::GameObject& AddSafeArea(engine::GameObject& panel, float minHeight = kShortDesignHeight);

/// A text label object.
engine::TextLabel& AddLabel(engine::GameObject& parent, std::string name, std::string text, Box box,
                            Edge edge = Edge::Top, float fontSize = look::kBodyTextSize);

/// A picture object showing an image asset (or a filled shape when asset is nullptr).
engine::Picture& AddPicture(engine::GameObject& parent, std::string name, const engine::ImageAsset* asset, Box box,
                            Edge edge = Edge::Top);

/// The feedback that ordinary and answer buttons carry.
struct ButtonFeedback {
  Util::UtilButtonAnimator* animator = nullptr;
  UtilAnswerButtonAnimator* answerAnimator = nullptr;
  Util::UtilButtonSEPlayer* sePlayer = nullptr;
};

/// An ordinary button: a plate, ButtonGradation/GradationUp (gradient) and
/// ButtonGradation/GradationDown (under-layer), the caption child "Text", a pointer
/// trigger and the pressed look with the click sound.
engine::GameObject& AddButton(engine::GameObject& parent, std::string name, std::string caption, Box box,
                              const ButtonFeedback& feedback, Edge edge = Edge::Top);

/// A four-choice answer button: BackgroundImage, caption "Text", hidden CorrectMark and
/// WrongMark, a pointer trigger, the right-answer then the wrong-answer sound player,
/// and the answer button's pressed tint with the click sound.
engine::GameObject& AddAnswerButton(engine::GameObject& parent, std::string name, Box box,
                                    const ButtonFeedback& feedback, Edge edge = Edge::Top);

/// The caption label of a button (its child "Text").
engine::TextLabel& Caption(engine::GameObject& button);
/// The pointer trigger of a button.
engine::PointerTrigger& Trigger(engine::GameObject& button);

}  // namespace scene
