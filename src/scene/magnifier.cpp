#include "scene/magnifier.h"

#include <array>
#include <string_view>

#include "engine/ui.h"

namespace scene {

namespace {

// The pictures that show hands.
constexpr std::array<std::string_view, 4> kHandPictures{"quizImage", "fuAnswerImage", "testImage", "lessonImage"};

bool ShowsPicture(const engine::GameObject& object) {
  const auto* picture = object.GetComponent<engine::Picture>();
  return object.IsVisible() && picture != nullptr && picture->drawn && picture->asset != nullptr &&
         picture->tint.a > 0.0f;
}

}  // namespace

const engine::GameObject* Magnifier::PictureAt(float x, float yFromTop) const {
  const engine::GameObject* panel = active_.GetActiveCanvas();
  if (panel == nullptr || scene_.HitTest(x, yFromTop) != nullptr) return nullptr;
  for (std::string_view name : kHandPictures) {
    const engine::GameObject* object = panel->FindDeep(name);
    if (object == nullptr || !ShowsPicture(*object)) continue;
    engine::Rect r = scene_.PlacementOf(*object).rect;
    const float top = static_cast<float>(scene_.screen().height) - (r.y + r.height);
    if (x >= r.x && x < r.x + r.width && yFromTop >= top && yFromTop < top + r.height) return object;
  }
  return nullptr;
}

const engine::GameObject* Magnifier::Shown() const {
  if (path_.empty() || active_.GetActiveCanvas() != panel_) return nullptr;
  const engine::GameObject* object = scene_.FindPath(path_);
  return object != nullptr && ShowsPicture(*object) ? object : nullptr;
}

void Magnifier::Close() {
  path_.clear();
  panel_ = nullptr;
  closing_ = false;
}

bool Magnifier::Pointer(bool down, float x, float yFromTop) {
  if (Shown() != nullptr) {
    pressed_ = nullptr;
    if (down) {
      closing_ = true;
    } else if (closing_) {
      Close();
    }
    return true;
  }
  closing_ = false;
  if (down) {
    pressed_ = PictureAt(x, yFromTop);
    return pressed_ != nullptr;
  }
  const engine::GameObject* pressed = pressed_;
  pressed_ = nullptr;
  if (pressed == nullptr) return false;
  if (PictureAt(x, yFromTop) == pressed) {
    path_ = pressed->Path();
    panel_ = active_.GetActiveCanvas();
    x_ = x;
    y_ = yFromTop;
  }
  return true;
}

}  // namespace scene
