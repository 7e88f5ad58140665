#include "scene/house_ads.h"

#include <array>

#include "engine/ui.h"
#include "lessons/lesson_content.h"
#include "scene/app.h"
#include "scene/keys.h"
#include "scene/wiring.h"
#include "text/table.h"

namespace scene {

namespace {

using Lesson = Util::GameEnum::LessonContent;

// Each tip says what its page teaches, in a line short enough for the smallest banner.
// The keys of the tips' texts are named after the page.
struct TipKey {
  std::string_view key;
  Lesson page;
};
constexpr std::array<TipKey, 22> kTipKeys{{
    {text::Key("tip.ch1_pr2_pg1"), Lesson::CH1_PR2_PG1}, {text::Key("tip.ch2_pr1_pg2"), Lesson::CH2_PR1_PG2},
    {text::Key("tip.ch2_pr2_pg1"), Lesson::CH2_PR2_PG1}, {text::Key("tip.ch2_pr4_pg1"), Lesson::CH2_PR4_PG1},
    {text::Key("tip.ch3_pr1_pg1"), Lesson::CH3_PR1_PG1}, {text::Key("tip.ch3_pr2_pg1"), Lesson::CH3_PR2_PG1},
    {text::Key("tip.ch3_pr5_pg1"), Lesson::CH3_PR5_PG1}, {text::Key("tip.ch4_pr2_pg1"), Lesson::CH4_PR2_PG1},
    {text::Key("tip.ch4_pr3_pg1"), Lesson::CH4_PR3_PG1}, {text::Key("tip.ch4_pr3_pg2"), Lesson::CH4_PR3_PG2},
    {text::Key("tip.ch4_pr4_pg3"), Lesson::CH4_PR4_PG3}, {text::Key("tip.ch4_pr4_pg4"), Lesson::CH4_PR4_PG4},
    {text::Key("tip.ch4_pr5_pg2"), Lesson::CH4_PR5_PG2}, {text::Key("tip.ch4_pr5_pg3"), Lesson::CH4_PR5_PG3},
    {text::Key("tip.ch4_pr5_pg4"), Lesson::CH4_PR5_PG4}, {text::Key("tip.ch4_pr6_pg1"), Lesson::CH4_PR6_PG1},
    {text::Key("tip.ch4_pr7_pg1"), Lesson::CH4_PR7_PG1}, {text::Key("tip.ch4_pr7_pg3"), Lesson::CH4_PR7_PG3},
    {text::Key("tip.ch5_pr2_pg1"), Lesson::CH5_PR2_PG1}, {text::Key("tip.ch5_pr3_pg1"), Lesson::CH5_PR3_PG1},
    {text::Key("tip.ch5_pr4_pg1"), Lesson::CH5_PR4_PG1}, {text::Key("tip.ch5_pr5_pg1"), Lesson::CH5_PR5_PG1},
}};

// The tips in the current language; the texts point into the text table.
const std::array<Tip, 22>& CurrentTips() {
  static std::array<Tip, 22> tips;
  static std::string_view language;
  if (language != text::CurrentLanguage()) {
    language = text::CurrentLanguage();
    for (std::size_t i = 0; i < tips.size(); ++i) tips[i] = Tip{text::Get(kTipKeys[i].key), kTipKeys[i].page};
  }
  return tips;
}

}  // namespace

Util::GameEnum::LessonChapter LessonChapterOf(Lesson page) {
  const std::string_view name = Util::ToName(page);
  const int chapter = name.size() > 2 && name.starts_with("CH") ? name[2] - '1' : -1;
  if (chapter < 0 || chapter > 4) return Util::GameEnum::LessonChapter::SUMMARY_ONLY;
  return static_cast<Util::GameEnum::LessonChapter>(static_cast<int>(Util::GameEnum::LessonChapter::CHAPTER1) +
                                                    chapter);
}

std::span<const Tip> Tips() { return CurrentTips(); }

std::string_view TipPageTitle(const Tip& tip) { return LessonContentScene::LessonTitle(tip.page); }

const Tip& HouseAds::BannerTip() const {
  const Wiring& w = app_.wiring();
  const engine::GameObject* active = w.framework.activeCanvasManager->GetActiveCanvas();
  std::size_t k = 0;
  if (active != nullptr) {
    if (const auto canvas = Util::FromName<Util::GameEnum::Canvas>(active->name())) {
      k = static_cast<std::size_t>(*canvas) * 5;
      using Canvas = Util::GameEnum::Canvas;
      if (*canvas == Canvas::LESSON_CONTENT) {
        k += static_cast<std::size_t>(w.lessons.currentLessonManager->GetCurrentLessonContentEnum());
      } else if (*canvas == Canvas::LESSON_TEST) {
        k += static_cast<std::size_t>(w.lessons.currentTestManager->GetCurrentTestContentEnum());
      } else if (*canvas == Canvas::QUIZ_CONTENT) {
        k += static_cast<std::size_t>(w.quiz.currentQuizManager->getCurrentQuizNumber());
      }
    }
  }
  return CurrentTips()[k % CurrentTips().size()];
}

const Tip& HouseAds::CardTip(int shows) {
  // Seven is prime to the number of tips, so the cards walk through all of them.
  const std::size_t n = static_cast<std::size_t>(shows < 0 ? 0 : shows);
  return CurrentTips()[(n * 7 + 3) % CurrentTips().size()];
}

bool HouseAds::Open(const Tip& tip) {
  const Wiring& w = app_.wiring();  // the components it reaches are its pointers
  engine::GameObject* active = w.framework.activeCanvasManager->GetActiveCanvas();
  if (active == nullptr) return false;
  const auto canvas = Util::FromName<Util::GameEnum::Canvas>(active->name());
  if (!canvas) return false;
  // The screen can be left when its own way out can act now: the back button, or on the
  // title the lesson button.
  std::string_view way = KeyButton(*canvas, Key::Escape);
  if (way.empty()) way = "LESSON_MODE";
  engine::GameObject* button = active->FindDeep(way);
  const auto* trigger = button == nullptr ? nullptr : button->GetComponent<engine::PointerTrigger>();
  if (trigger == nullptr || !trigger->CanDeliver()) return false;
  w.framework.canvasSwitcher->Switch(Util::GameEnum::Canvas::LESSON_CONTENT);
  w.drill.drillFacade->Leave();  // a round left for the tip's page ends there
  w.lessons.currentChapterManager->SetChapter(LessonChapterOf(tip.page));
  w.lessons.currentLessonManager->SetCurrentLessonEnum(tip.page);
  w.lessons.lessonContentFacade->DisplayLesson();
  return true;
}

}  // namespace scene
