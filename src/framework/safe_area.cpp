#include "framework/safe_area.h"

#include "engine/scene.h"
#include "text/table.h"

void SafeAreaSetter::Start() {
  rect = gameObject()->GetComponent<engine::LayoutRect>();
  const engine::Rect area = scene()->screen().safeArea;
  const float w = static_cast<float>(scene()->screen().width);
  const float h = static_cast<float>(scene()->screen().height);
  rect->offsetMin = engine::Vec2{area.x, area.y};
  rect->offsetMax = engine::Vec2{-(w - area.width - area.x), -(h - area.height - area.y)};
}

NewTextSetter::NewTextSetter(engine::TextLabel* textComponent) : textComponent(textComponent) {
  using namespace std::chrono;
  limit = engine::LocalTime{local_days{year{2019} / November / 1}.time_since_epoch()};
}

void NewTextSetter::Start() {
  const engine::LocalTime now = scene()->platform().clocks->LocalNow();
  textComponent->text = now <= limit ? text::Text("title.new_badge") : std::string();
}
