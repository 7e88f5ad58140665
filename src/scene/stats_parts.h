#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "art/picture.h"
#include "engine/object.h"
#include "engine/platform.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "lesson_tests/skill_test_screen.h"
#include "lessons/lesson_viewer.h"
#include "menus/lesson_position.h"
#include "progress/progress.h"
#include "quiz/quiz_screen.h"
#include "quiz/quiz_state.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;
class Assets;

/// The statistics card: the totals, the answers of each of the last 30 days as bars
/// (the last one `todayIso`), the accuracy of each drill kind and the concepts that
/// cost the most answers. Nothing recorded gives a card that says so.
art::Picture StatsPicture(const progress::Stats& stats, std::string_view todayIso);

/// The day `days` before `iso` ("YYYY-MM-DD"), or an empty string for a date that is
/// not one.
std::string DayBefore(std::string_view iso, int days);

/// The sound output with a switch in front: while off, no clip reaches the host.
class SoundSwitch : public engine::AudioOut {
 public:
  engine::AudioOut* out = nullptr;  ///< the host's output
  bool on = true;
  void Play(const engine::SoundPlayer& player) override {
    if (on && out != nullptr) out->Play(player);
  }
};

/// Where the learner was: the last lesson page, test question and quiz shown, and which
/// of the three came last, kept in the store's settings `position.lesson`,
/// `position.test`, `position.quiz` and `position.mode` (`lesson`, `test`, `quiz`). The
/// displayers tell it what they wrote; a setting is written only when it changed.
class PositionKeeper : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("currentChapterManager", currentChapterManager)
        .Need("currentLessonManager", currentLessonManager)
        .Need("currentTestManager", currentTestManager)
        .Need("lessonContentFacade", lessonContentFacade)
        .Need("lessonTestFacade", lessonTestFacade)
        .Need("quizTypeManager", quizTypeManager)
        .Need("currentQuizManager", currentQuizManager)
        .Need("quizDisplayer", quizDisplayer)
        .Need("continueTrigger", continueTrigger)
        .Need("continueText", continueText);
  }
  progress::Store* store = nullptr;  ///< set by the app before the scene starts
  Util::CanvasSwitcher* canvasSwitcher = nullptr;
  Util::CurrentChapterManager* currentChapterManager = nullptr;
  Util::CurrentLessonManager* currentLessonManager = nullptr;
  Util::CurrentTestManager* currentTestManager = nullptr;
  LessonContentScene::LessonContentFacade* lessonContentFacade = nullptr;
  LessonTestFacade* lessonTestFacade = nullptr;
  Util::QuizTypeManager* quizTypeManager = nullptr;
  CurrentQuizManager* currentQuizManager = nullptr;
  QuizContentScene::QuizDisplayer* quizDisplayer = nullptr;
  engine::PointerTrigger* continueTrigger = nullptr;  ///< the title's CONTINUE
  engine::TextLabel* continueText = nullptr;          ///< its caption

  /// Reads what the store keeps; CONTINUE is offered when it holds a place to go back
  /// to, and blank otherwise.
  void Start() override;

  void KeepLesson(Util::GameEnum::LessonContent page);
  void KeepTest(Util::GameEnum::TestContent question);
  void KeepQuiz(std::int32_t quizNumber, Util::GameEnum::QuizProgress stage);

  /// After a switch to `canvas`: the title's CONTINUE says whether a place is kept.
  void Switched(Util::GameEnum::Canvas canvas);
  /// Whether a kept place can be opened.
  bool CanResume() const;
  /// Opens the kept place as the learner left it: the page or question in its chapter,
  /// or the quiz of its type at its stage. Does nothing when none is kept.
  void Resume();

  /// The kept quiz as its setting writes it: "FAN_FU_SCORE 12 FU".
  static std::string QuizValue(Util::GameEnum::QuizType type, std::int32_t quizNumber,
                               Util::GameEnum::QuizProgress stage);

 private:
  void ShowContinue();
  void Keep(std::string& held, std::string_view key, std::string value, std::string_view mode);

  // What the store holds, so that an unchanged value is not written again.
  std::string lesson_, test_, quiz_, mode_;
};

/// Writes the statistics card from the store, and the one-line note of an export or
/// import.
class StatsDisplayer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("statsImage", statsImage)
        .Need("emptyText", emptyText)
        .Need("noteText", noteText)
        .Need("exportButton", exportButton)
        .Need("importButton", importButton)
        .Need("backTitle", backTitle);
  }
  progress::Store* store = nullptr;  ///< set by the app before the scene starts
  Assets* assets = nullptr;          ///< where the card's asset gets its new content
  engine::Picture* statsImage = nullptr;
  engine::TextLabel* emptyText = nullptr;  ///< shown in the card's place while nothing is recorded
  engine::TextLabel* noteText = nullptr;
  engine::GameObject* exportButton = nullptr;
  engine::GameObject* importButton = nullptr;
  engine::GameObject* backTitle = nullptr;

  /// Computes the statistics as of the local date and writes them; the note says the
  /// store's pending notice, if any. The export and import buttons are shown where the
  /// store can move files.
  void Display();
  /// The local date, "YYYY-MM-DD".
  std::string Today() const;
  /// How far the local clock is ahead of UTC, in seconds (whole quarter hours).
  std::int64_t UtcOffsetSeconds() const;
};

/// Decides what the title's top row and the statistics screen's buttons do.
class StatsFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("canvasSwitcher", canvasSwitcher)
        .Need("positionKeeper", positionKeeper)
        .Need("statsDisplayer", statsDisplayer)
        .Need("soundSwitch", soundSwitch)
        .Need("soundText", soundText);
  }
  progress::Store* store = nullptr;  ///< set by the app before the scene starts
  Util::CanvasSwitcher* canvasSwitcher = nullptr;
  PositionKeeper* positionKeeper = nullptr;
  StatsDisplayer* statsDisplayer = nullptr;
  SoundSwitch* soundSwitch = nullptr;
  engine::TextLabel* soundText = nullptr;  ///< the SOUND button's caption

  /// Takes the kept sound setting.
  void Start() override;
  void OnPointerClick(Util::GameEnum::TitleSceneButton titleSceneButton);
  void OnPointerClick(Util::GameEnum::StatsViewSceneButton statsViewSceneButton);
  /// The outcome of an import the learner chose (progress::Store::ChooseImport): the
  /// card written again and the outcome said in the note.
  void Imported(const std::optional<std::string>& error, int added);

 private:
  void ShowSound();
};

/// Forwards a click of the title's top row to the facade.
class TitleRowButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("statsFacade", statsFacade); }
  StatsFacade* statsFacade = nullptr;
  Util::GameEnum::TitleSceneButton titleSceneButton = Util::GameEnum::TitleSceneButton::STATS_MODE;
  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { statsFacade->OnPointerClick(titleSceneButton); }
};

/// Forwards a click of the statistics screen to the facade.
class StatsButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("statsFacade", statsFacade); }
  StatsFacade* statsFacade = nullptr;
  Util::GameEnum::StatsViewSceneButton statsViewSceneButton = Util::GameEnum::StatsViewSceneButton::BACK_TITLE;
  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { statsFacade->OnPointerClick(statsViewSceneButton); }
};

/// The title's top row (CONTINUE, STATS_MODE, SOUND), the statistics screen and what
/// keeps the learner's place and sound setting.
struct StatsParts {
  engine::GameObject* continueButton = nullptr;
  engine::GameObject* statsMode = nullptr;
  engine::GameObject* sound = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* exportButton = nullptr;
  engine::GameObject* importButton = nullptr;
  engine::GameObject* backTitle = nullptr;
  engine::Picture* statsImage = nullptr;
  engine::TextLabel* emptyText = nullptr;
  engine::TextLabel* noteText = nullptr;
  engine::TextLabel* heading = nullptr;

  PositionKeeper* positionKeeper = nullptr;
  StatsDisplayer* statsDisplayer = nullptr;
  StatsFacade* statsFacade = nullptr;
  SoundSwitch soundSwitch;  ///< put in front of the host's audio by the app

  void Build(BuildContext& context, FrameworkParts& framework, engine::GameObject& titleArea);
  void Wire(Wiring& wiring);
  /// Gives the components the store and the assets the card is written into.
  void SetStore(progress::Store& store, Assets& assets);
};

}  // namespace scene
