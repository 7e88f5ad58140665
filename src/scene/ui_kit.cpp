#include "scene/ui_kit.h"

#include "framework/button_feedback.h"
#include "framework/safe_area.h"

namespace scene {

engine::LayoutRect& Place(engine::GameObject& object, Box box, Edge edge) {
  auto* rect = object.GetComponent<engine::LayoutRect>();
  if (rect == nullptr) rect = &object.AddComponent<engine::LayoutRect>();
  switch (edge) {
    case Edge::Top:
      rect->anchorMin = {0.0f, 1.0f};
      rect->anchorMax = {0.0f, 1.0f};
      rect->offsetMin = {box.x, -(box.y + box.height)};
      rect->offsetMax = {box.x + box.width, -box.y};
      break;
    case Edge::Bottom:
      rect->anchorMin = {0.0f, 0.0f};
      rect->anchorMax = {0.0f, 0.0f};
      rect->offsetMin = {box.x, box.y};
      rect->offsetMax = {box.x + box.width, box.y + box.height};
      break;
    case Edge::Stretch:
      rect->anchorMin = {0.0f, 0.0f};
      rect->anchorMax = {0.0f, 1.0f};
      rect->offsetMin = {box.x, box.height};
      rect->offsetMax = {box.x + box.width, -box.y};
      break;
  }
  return *rect;
}

engine::GameObject& AddSafeArea(engine::GameObject& panel, float minHeight) {
  engine::GameObject& area = panel.AddChild("SafeArea");
  auto& rect = area.AddComponent<engine::LayoutRect>();
  rect.designWidth = kDesignWidth;
  rect.designHeight = minHeight;
  area.AddComponent<SafeAreaSetter>();
  return area;
}

engine::TextLabel& AddLabel(engine::GameObject& parent, std::string name, std::string text, Box box, Edge edge,
                            float fontSize) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  Place(object, box, edge);
  auto& label = object.AddComponent<engine::TextLabel>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = look::kText;
  return label;
}

engine::Picture& AddPicture(engine::GameObject& parent, std::string name, const engine::ImageAsset* asset, Box box,
                            Edge edge) {
  engine::GameObject& object = parent.AddChild(std::move(name));
  Place(object, box, edge);
  auto& picture = object.AddComponent<engine::Picture>();
  picture.asset = asset;
  return picture;
}

namespace {

engine::GameObject& AddLayer(engine::GameObject& parent, std::string name) {
  engine::GameObject& layer = parent.AddChild(std::move(name));
  layer.AddComponent<engine::LayoutRect>();  // stretched over the parent
  return layer;
}

engine::TextLabel& AddCaption(engine::GameObject& button, std::string caption, engine::Color color) {
  engine::GameObject& text = AddLayer(button, "Text");
  auto& label = text.AddComponent<engine::TextLabel>();
  label.text = std::move(caption);
  label.fontSize = look::kButtonTextSize;
  label.color = color;
  return label;
}

}  // namespace

engine::GameObject& AddButton(engine::GameObject& parent, std::string name, std::string caption, Box box,
                              const ButtonFeedback& feedback, Edge edge) {
  engine::GameObject& button = parent.AddChild(std::move(name));
  Place(button, box, edge);
  auto& plate = button.AddComponent<engine::Picture>();
  plate.tint = look::kButtonPlate;
  plate.cornerRadius = look::kCornerRadius;

  engine::GameObject& gradation = AddLayer(button, "ButtonGradation");
  auto& under = AddLayer(gradation, "GradationDown").AddComponent<engine::Picture>();
  under.tint = Util::GameColor::TRANSPARENT;  // the resting look, as stored with the scene
  under.cornerRadius = look::kCornerRadius;
  auto& gradient = AddLayer(gradation, "GradationUp").AddComponent<engine::GradientEffect>();
  gradient.color1 = Util::GameColor::TRANSPARENT;
  gradient.color2 = Util::GameColor::WHITE;
  gradient.offset = 0.7f;

  const engine::TextLabel& label = AddCaption(button, std::move(caption), look::kText);
  button.AddComponent<engine::PointerTrigger>().caption = &label;
  auto& event = button.AddComponent<Util::UtilButtonEvent>();
  event.utilButtonAnimator = feedback.animator;
  event.utilButtonSEPlayer = feedback.sePlayer;
  return button;
}

engine::GameObject& AddAnswerButton(engine::GameObject& parent, std::string name, Box box,
                                    const ButtonFeedback& feedback, Edge edge) {
  engine::GameObject& button = parent.AddChild(std::move(name));
  Place(button, box, edge);
  auto& plate = button.AddComponent<engine::Picture>();
  plate.tint = look::kAnswerPlate;
  plate.cornerRadius = look::kCornerRadius;

  auto& background = AddLayer(button, "BackgroundImage").AddComponent<engine::Picture>();
  background.tint = Util::GameColor::TRANSPARENT;
  background.cornerRadius = look::kCornerRadius;
  background.bordered = true;  // a pressed answer shows by a border as well as by its tint
  const engine::TextLabel& caption = AddCaption(button, "", look::kAnswerText);

  engine::GameObject& correct = AddLayer(button, "CorrectMark");
  auto& correctLabel = correct.AddComponent<engine::TextLabel>();
  correctLabel.text = "○";
  correctLabel.fontSize = 130.0f;
  correctLabel.bold = true;
  correctLabel.color = look::kCorrect;
  correctLabel.mark = engine::LabelMark::Correct;
  correct.SetActive(false);
  engine::GameObject& wrong = AddLayer(button, "WrongMark");
  auto& wrongLabel = wrong.AddComponent<engine::TextLabel>();
  wrongLabel.text = "×";
  wrongLabel.fontSize = 130.0f;
  wrongLabel.bold = true;
  wrongLabel.color = look::kWrong;
  wrongLabel.mark = engine::LabelMark::Wrong;
  wrong.SetActive(false);

  button.AddComponent<engine::SoundPlayer>("correct");
  button.AddComponent<engine::SoundPlayer>("wrong");
  button.AddComponent<engine::PointerTrigger>().caption = &caption;
  auto& event = button.AddComponent<Util::UtilAnswerButtonEvent>();
  event.utilAnswerButtonAnimator = feedback.answerAnimator;
  event.utilButtonSEPlayer = feedback.sePlayer;
  return button;
}

engine::TextLabel& Caption(engine::GameObject& button) {
  return button.Require("Text").RequireComponent<engine::TextLabel>();
}

engine::PointerTrigger& Trigger(engine::GameObject& button) {
  return button.RequireComponent<engine::PointerTrigger>();
}

}  // namespace scene
