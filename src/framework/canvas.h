#pragma once

#include <functional>
#include <vector>

#include "engine/object.h"
#include "engine/timing.h"
#include "engine/ui.h"
#include "framework/game_enum.h"

/// The registry of the screen panels, one per GameEnum::Canvas value.
class AllCanvasManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("titleCanvas", titleCanvas)
        .Need("selectLessonChapterCanvas", selectLessonChapterCanvas)
        .Need("selectChapter1ParagraphCanvas", selectChapter1ParagraphCanvas)
        .Need("selectChapter2ParagraphCanvas", selectChapter2ParagraphCanvas)
        .Need("selectChapter3ParagraphCanvas", selectChapter3ParagraphCanvas)
        .Need("selectChapter4ParagraphCanvas", selectChapter4ParagraphCanvas)
        .Need("selectChapter5ParagraphCanvas", selectChapter5ParagraphCanvas)
        .Need("lessonContentCanvas", lessonContentCanvas)
        .Need("lessonTestCanvas", lessonTestCanvas)
        .Need("selectQuizTypeCanvas", selectQuizTypeCanvas)
        .Need("quizContentCanvas", quizContentCanvas)
        .Need("scoreViewCanvas", scoreViewCanvas)
        .Need("aboutAppCanvas", aboutAppCanvas)
        .Need("drillMenuCanvas", drillMenuCanvas)
        .Need("drillContentCanvas", drillContentCanvas)
        .Need("drillSummaryCanvas", drillSummaryCanvas)
        .Need("statsViewCanvas", statsViewCanvas);
  }
  engine::GameObject* titleCanvas = nullptr;                    ///< TITLE
  engine::GameObject* selectLessonChapterCanvas = nullptr;      ///< SELECT_LESSON_CHAPTER
  engine::GameObject* selectChapter1ParagraphCanvas = nullptr;  ///< SELECT_CHAPTER1_PARAGRAPH
  engine::GameObject* selectChapter2ParagraphCanvas = nullptr;  ///< SELECT_CHAPTER2_PARAGRAPH
  engine::GameObject* selectChapter3ParagraphCanvas = nullptr;  ///< SELECT_CHAPTER3_PARAGRAPH
  engine::GameObject* selectChapter4ParagraphCanvas = nullptr;  ///< SELECT_CHAPTER4_PARAGRAPH
  engine::GameObject* selectChapter5ParagraphCanvas = nullptr;  ///< SELECT_CHAPTER5_PARAGRAPH
  engine::GameObject* lessonContentCanvas = nullptr;            ///< LESSON_CONTENT
  engine::GameObject* lessonTestCanvas = nullptr;               ///< LESSON_TEST
  engine::GameObject* selectQuizTypeCanvas = nullptr;           ///< SELECT_QUIZ_TYPE
  engine::GameObject* quizContentCanvas = nullptr;              ///< QUIZ_CONTENT
  engine::GameObject* scoreViewCanvas = nullptr;                ///< SCORE_VIEW
  engine::GameObject* aboutAppCanvas = nullptr;                 ///< ABOUT_APP
  engine::GameObject* drillMenuCanvas = nullptr;                ///< DRILL_MENU
  engine::GameObject* drillContentCanvas = nullptr;             ///< DRILL_CONTENT
  engine::GameObject* drillSummaryCanvas = nullptr;             ///< DRILL_SUMMARY
  engine::GameObject* statsViewCanvas = nullptr;                ///< STATS_VIEW

  /// The panel of this value, or nullptr for a number outside the enumeration.
  engine::GameObject* GetCanvas(Util::GameEnum::Canvas canvas) const;
  /// A new array of every panel, index i holding the panel of value i.
  std::vector<engine::GameObject*> getAllCanvas() const;
};

namespace Util {

/// The panel that is shown now (or, in the first half of a switch, fading out).
class ActiveCanvasManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("allCanvasManager", allCanvasManager); }
  AllCanvasManager* allCanvasManager = nullptr;  ///< wired with the scene

  void Start() override;
  engine::GameObject* GetActiveCanvas() const { return activeCanvas; }
  void SetActiveCanvas(GameEnum::Canvas canvas);

 private:
  engine::GameObject* activeCanvas = nullptr;
};

/// Blocks every enabled pointer trigger that is shown for the first half of a switch,
/// and enables exactly those again afterwards.
class AllButtonsEnabler : public engine::Component {
 public:
  void Start() override { tmpEventTriggers = {}; }
  void Disable();
  void Enable();
  /// The triggers disabled by Disable and not yet enabled again.
  const std::vector<engine::PointerTrigger*>& disabledTriggers() const { return tmpEventTriggers; }

 private:
  std::vector<engine::PointerTrigger*> tmpEventTriggers;
};

/// The fading switch from the active panel to another.
class CanvasSwitcher : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("allCanvasManager", allCanvasManager)
        .Need("activeCanvasManager", activeCanvasManager)
        .Need("allButtonsEnabler", allButtonsEnabler);
  }
  AllCanvasManager* allCanvasManager = nullptr;        ///< wired with the scene
  ActiveCanvasManager* activeCanvasManager = nullptr;  ///< wired with the scene
  AllButtonsEnabler* allButtonsEnabler = nullptr;      ///< wired with the scene
  /// Seconds of each half of the switch: the old panel fades out over this time while
  /// the switch waits it out, then the target is shown and fades in over the same time.
  /// The target is active and the buttons are unblocked as its fade-in begins.
  float switchFadeTime = 0.25f;
  /// Told the target of each switch once it is active and the buttons are unblocked;
  /// may be empty.
  std::function<void(GameEnum::Canvas)> switched;

  /// Starts the switch and returns once the fade-out has begun and the buttons are
  /// blocked; the target panel is still hidden then.
  void Switch(GameEnum::Canvas toCanvas);

 private:
  engine::Routine _Switch(GameEnum::Canvas toCanvas);
};

}  // namespace Util

namespace MyDebug {

/// Sets the panels' start-up state: every panel hidden but the title.
class DebugInitializer : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override {
    r.Need("titleCanvas", titleCanvas).Need("allCanvasManager", allCanvasManager);
  }
  engine::GameObject* titleCanvas = nullptr;     ///< wired with the scene
  AllCanvasManager* allCanvasManager = nullptr;  ///< wired with the scene

  void Start() override { InitializeCanvases(); }
  void InitializeCanvases();
};

}  // namespace MyDebug
