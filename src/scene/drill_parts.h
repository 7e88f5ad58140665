#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drill/drill.h"
#include "engine/object.h"
#include "engine/ui.h"
#include "framework/button_event.h"
#include "framework/canvas.h"
#include "framework/game_enum.h"
#include "menus/lesson_position.h"
#include "menus/lesson_screens.h"
#include "progress/progress.h"
#include "scene/context.h"

namespace scene {

struct Wiring;
struct FrameworkParts;
class Assets;

/// How the learner answers a drill hand.
enum class DrillInput { Choices, Keypad };

/// Runs the drill's three screens: the menu's choices (kept in the store's settings), the
/// round of hands with its pictures, answers and explanation, and the round's summary.
/// Every answer goes into the store the moment it shows on screen.
class DrillFacade : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override;

  Util::CanvasSwitcher* canvasSwitcher = nullptr;                ///< wired with the scene
  Util::CurrentChapterManager* currentChapterManager = nullptr;  ///< wired with the scene
  Util::CurrentLessonManager* currentLessonManager = nullptr;    ///< wired with the scene
  Util::ILessonScreen* lessonContentFacade = nullptr;            ///< wired with the scene
  Assets* assets = nullptr;                                      ///< the scene's assets
  progress::Store* store = nullptr;                              ///< the kept progress

  // The menu.
  std::array<engine::GameObject*, Util::GameEnum::DrillMenuButtonCount> menuButtons{};
  engine::TextLabel* kindNote = nullptr;

  // The drill screen.
  engine::Picture* handImage = nullptr;    ///< the hand (or the table question)
  engine::Picture* answerImage = nullptr;  ///< the explanation, shown once answered
  engine::TextLabel* promptText = nullptr;
  engine::TextLabel* resultText = nullptr;
  engine::TextLabel* typedText = nullptr;
  engine::GameObject* choices = nullptr;  ///< holds the four answer buttons
  engine::GameObject* keypad = nullptr;   ///< holds the keypad's keys and their figure
  std::array<engine::GameObject*, Util::GameEnum::DrillAnswerButtonCount> answerButtons{};
  std::array<engine::GameObject*, Util::GameEnum::DrillKeypadButtonCount> keypadButtons{};
  std::array<engine::GameObject*, Util::GameEnum::DrillSceneButtonCount> sceneButtons{};

  // The summary.
  engine::TextLabel* rightText = nullptr;
  engine::TextLabel* timeText = nullptr;
  engine::TextLabel* missedText = nullptr;
  std::array<engine::GameObject*, Util::GameEnum::DrillSummaryButtonCount> summaryButtons{};

  /// Reads the kept choices into the menu.
  void Start() override;

  void OnPointerClick(Util::GameEnum::DrillMenuButton button);
  void OnPointerClick(Util::GameEnum::DrillAnswerButton button);
  void OnPointerClick(Util::GameEnum::DrillKeypadButton button);
  void OnPointerClick(Util::GameEnum::DrillSceneButton button);
  void OnPointerClick(Util::GameEnum::DrillSummaryButton button);

  /// Starts a round of `kind` with no end, from whatever screen is shown, as choosing it
  /// on the menu and starting would.
  void StartEndless(drill::Kind kind);

  /// The drill is left for another screen than its own (a tip's lesson page): the round
  /// ends without its summary.
  void Leave() { session_.reset(); }

  /// The round on screen or just summed up, or nullptr outside the drill.
  const drill::Session* session() const { return session_.get(); }

  drill::Kind kind() const { return kind_; }
  int roundLength() const { return roundLength_; }
  DrillInput input() const { return input_; }
  /// The Leitner boxes the round deals by: the kept answers replayed when it started, and
  /// every answer since.
  const drill::Scheduler& scheduler() const { return scheduler_; }
  /// What the keypad has typed for the current hand.
  const std::string& typed() const { return typed_; }

 private:
  void ShowMenuChoices();
  void Keep(std::string_view key, std::string_view value);
  void StartRound();
  void ShowHand();
  void Reveal();
  void Record(const drill::Result& result);
  void ShowResult(const drill::Result& result);
  void SetButtonsEnabled(bool enabled);
  void EnableForState();
  void ShowSummary();
  void OpenLesson(std::size_t index);
  /// Feeds the time since the last answer (or the deal) to the round: a hand's time runs
  /// from its deal to its right answer or its giving up.
  void FeedTime();

  drill::Kind kind_ = drill::Kind::Fu;
  int roundLength_ = 10;
  DrillInput input_ = DrillInput::Choices;

  drill::Scheduler scheduler_;
  std::unique_ptr<drill::Session> session_;
  std::string typed_;
  std::vector<bool> triedChoice_;      ///< choices answered wrong on this hand
  double dealtAt_ = 0.0;               ///< frame time the hand was dealt
  double timedUntil_ = 0.0;            ///< frame time fed to the round so far
  bool marking_ = false;               ///< an answer mark shows; the screen waits
  std::vector<std::string> missed_;    ///< the summary's concepts, one per button
  std::optional<std::string> notice_;  ///< the store's notice, shown with the next result line
};

/// Forwards one drill button's click, with its value, to the facade.
template <class Button>
class DrillButtonEvent : public engine::Component, public IButtonEvent {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("drillFacade", drillFacade); }
  DrillFacade* drillFacade = nullptr;  ///< wired with the scene
  Button button{};                     ///< wired with the scene

  void OnPointerDown() override {}
  void OnPointerUp() override {}
  void OnPointerClick() override { drillFacade->OnPointerClick(button); }
};

/// The drill's menu, hand screen and summary.
struct DrillParts {
  DrillFacade* drillFacade = nullptr;
  engine::GameObject* menuPanel = nullptr;
  engine::GameObject* drillPanel = nullptr;
  engine::GameObject* summaryPanel = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework, Assets& assets);
  void Wire(Wiring& wiring, progress::Store& store);

 private:
  void BuildMenu(BuildContext& context, FrameworkParts& framework);
  void BuildDrill(BuildContext& context, FrameworkParts& framework);
  void BuildSummary(BuildContext& context, FrameworkParts& framework);
};

}  // namespace scene
