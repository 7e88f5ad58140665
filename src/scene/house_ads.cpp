#include "scene/house_ads.h"

#include <array>

#include "engine/ui.h"
#include "lessons/lesson_content.h"
#include "scene/app.h"
#include "scene/keys.h"
#include "scene/wiring.h"

namespace scene {

namespace {

using Lesson = Util::GameEnum::LessonContent;

// Each tip says what its page teaches, in a line short enough for the smallest banner.
constexpr std::array<Tip, 22> kTips{{
    {"５翻以上の手は、符を数えずに点数が決まる", Lesson::CH1_PR2_PG1},
    {"４翻40符・３翻70符以上の手は満貫", Lesson::CH2_PR1_PG2},
    {"６翻と７翻の手は跳満", Lesson::CH2_PR2_PG1},
    {"役とドラで13翻以上なら数え役満", Lesson::CH2_PR4_PG1},
    {"満貫は子8,000点・親12,000点", Lesson::CH3_PR1_PG1},
    {"跳満は満貫の1.5倍、子のロンで12,000点", Lesson::CH3_PR2_PG1},
    {"ロンの得点は、放銃した人が全額払う", Lesson::CH3_PR5_PG1},
    {"符計算は副底の20符から始める", Lesson::CH4_PR2_PG1},
    {"門前でロンすると10符が加わる", Lesson::CH4_PR3_PG1},
    {"平和のツモにはツモ符をつけない", Lesson::CH4_PR3_PG2},
    {"嵌張待ちと辺張待ちには２符がつく", Lesson::CH4_PR4_PG3},
    {"単騎待ちには２符がつく", Lesson::CH4_PR4_PG4},
    {"幺九牌の暗刻は８符、中張牌なら４符", Lesson::CH4_PR5_PG2},
    {"明槓は明刻の、暗槓は暗刻の４倍の符", Lesson::CH4_PR5_PG3},
    {"役牌の雀頭には２符がつく", Lesson::CH4_PR5_PG4},
    {"符の合計は10符単位に切り上げる", Lesson::CH4_PR6_PG1},
    {"七対子は25符で固定", Lesson::CH4_PR7_PG1},
    {"喰い平和形のロンは30符になる", Lesson::CH4_PR7_PG3},
    {"基本点＝符×２の（翻数＋２）乗", Lesson::CH5_PR2_PG1},
    {"子のロンの得点は基本点の４倍", Lesson::CH5_PR3_PG1},
    {"親のロンの得点は基本点の６倍", Lesson::CH5_PR4_PG1},
    {"３翻30符の子のロンは3,900点", Lesson::CH5_PR5_PG1},
}};

}  // namespace

Util::GameEnum::LessonChapter LessonChapterOf(Lesson page) {
  const std::string_view name = Util::ToName(page);
  const int chapter = name.size() > 2 && name.starts_with("CH") ? name[2] - '1' : -1;
  if (chapter < 0 || chapter > 4) return Util::GameEnum::LessonChapter::SUMMARY_ONLY;
  return static_cast<Util::GameEnum::LessonChapter>(static_cast<int>(Util::GameEnum::LessonChapter::CHAPTER1) +
                                                    chapter);
}

std::span<const Tip> Tips() { return kTips; }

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
  return kTips[k % kTips.size()];
}

const Tip& HouseAds::CardTip(int shows) {
  // Seven is prime to the number of tips, so the cards walk through all of them.
  const std::size_t n = static_cast<std::size_t>(shows < 0 ? 0 : shows);
  return kTips[(n * 7 + 3) % kTips.size()];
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
