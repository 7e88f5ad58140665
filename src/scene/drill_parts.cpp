/*
 * Runs the drill from its menu through the hands to the summary, and builds the three panels for
 * it. Menu clicks set the kind, the round length and the input, which are also kept in the store.
 * StartRound makes a session and ShowHand puts up its question; an answer then passes through the
 * session, is recorded, and ends in Reveal once the hand is settled. The handlers share session_,
 * which is null before a round and after leaving for the menu or a lesson, but survives into the
 * summary, which reads its figures. Build must precede Wire, and Wire must precede Start.
 */
#include "scene/drill_parts.h"

#include "scene/concepts.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "art/catalog.h"
#include "framework/answer_mark.h"
#include "mahjong/fu.h"
#include "mahjong/yaku.h"
#include "scene/assets.h"
#include "scene/drill_texts.h"
#include "scene/framework_parts.h"
#include "scene/house_ads.h"
#include "scene/wiring.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;
using MenuButton = GameEnum::DrillMenuButton;
using SceneButton = GameEnum::DrillSceneButton;
using KeypadButton = GameEnum::DrillKeypadButton;
using SummaryButton = GameEnum::DrillSummaryButton;

namespace {

namespace texts = drill_texts;

constexpr float kMargin = 40.0f;
constexpr float kContentWidth = kDesignWidth - 2 * kMargin;                      // 1000
// The gap is 24, so two columns get (1000 - 24) / 2 = 488, three get (1000 - 48) / 3 = 317.3 and
// four get (1000 - 72) / 4 = 232. Each set, with its gaps, fills the content width exactly.
constexpr float kHalfWidth = (kContentWidth - reach::kTargetGap) / 2.0f;         // 488
constexpr float kThirdWidth = (kContentWidth - 2 * reach::kTargetGap) / 3.0f;    // 317.3
constexpr float kQuarterWidth = (kContentWidth - 3 * reach::kTargetGap) / 4.0f;  // 232
constexpr float kRowStep = reach::kTarget + reach::kTargetGap;                   // 156

// The menu, top to bottom below the banner band: the heading, then three rows of choices
// under their labels, then start; the way back stands at the bottom.
constexpr float kMenuHeadingTop = kBannerBand + 30.0f;    // 200
constexpr float kMenuLeadTop = kMenuHeadingTop + 110.0f;  // 310
// A fixed position, unlike the tops below, which follow from it. The lead ends at 310 + 64 = 374,
// so moving the heading down by more than 26 would run the lead into this label.
constexpr float kKindLabelTop = 400.0f;
constexpr float kKindTop = kKindLabelTop + 70.0f;                     // 470, two rows: 470 and 626
// The second row of kinds ends at 626 + 132 = 758; taking 12 off the two row steps puts the note
// 12 below it.
constexpr float kKindNoteTop = kKindTop + 2 * kRowStep - 12.0f;       // 770
constexpr float kRoundLabelTop = kKindNoteTop + 80.0f;                // 850
constexpr float kRoundTop = kRoundLabelTop + 70.0f;                   // 920
constexpr float kInputLabelTop = kRoundTop + reach::kTarget + 28.0f;  // 1080
constexpr float kInputTop = kInputLabelTop + 70.0f;                   // 1150
constexpr float kStartTop = kInputTop + reach::kTarget + 38.0f;       // 1320
constexpr float kLabelHeight = 64.0f;

// The drill screen: the hand, the prompt and the result line hang from the top. The four
// choices or the keypad stand at the bottom above the screen buttons; once the hand is
// answered, the explanation takes the place of the prompt, the result line and the
// choices, down to the answer row's gap above the screen buttons.
constexpr float kHandTop = kBannerBand + 10.0f;                   // 180
constexpr float kPromptTop = kHandTop + art::kHandHeight + 6.0f;  // 566
constexpr float kPromptHeight = 70.0f;
constexpr float kResultTop = kPromptTop + kPromptHeight + 6.0f;  // 642
constexpr float kResultHeight = 110.0f;                          // two lines of 40 px
constexpr float kAnswerTop = kPromptTop;
constexpr float kSceneButtonBottom = 40.0f;
// Measured from the bottom edge: the screen buttons end at 40 + 132 = 172, and the answer row's
// gap of 48 brings the choices or the keypad to 220.
constexpr float kInputBottom = kSceneButtonBottom + reach::kTarget + reach::kAnswerRowGap;  // 220
constexpr float kChoicesHeight = 2 * reach::kTarget + reach::kTargetGap;                    // 288
constexpr float kKeypadKeysHeight = 4 * reach::kTarget + 3 * reach::kTargetGap;             // 600
constexpr float kTypedHeight = 100.0f;
// The keypad reaches up to 220 + 710 = 930 from the bottom and the result line down to 642 + 110 =
// 752 from the top. Together that is 1682, within the 1920 that the assertion below compares it
// with.
constexpr float kKeypadHeight = kKeypadKeysHeight + 10.0f + kTypedHeight;  // 710
// The screen needs this much height to stand at full size.
constexpr float kDrillDesignHeight = kAnswerTop + art::kExplanationHeight + kInputBottom;  // 1920
// The keypad with its figure stands clear of the result line.
static_assert(kResultTop + kResultHeight + kKeypadHeight + kInputBottom <= kDrillDesignHeight);

// The summary: the figures, the missed concepts in two columns of three, a new round.
constexpr float kSummaryHeadingTop = kBannerBand + 30.0f;  // 200
constexpr float kRightTop = 340.0f;
constexpr float kTimeTop = 420.0f;
constexpr float kMissedTop = 520.0f;
constexpr float kConceptTop = 600.0f;                                // three rows: 600, 756, 912
// Leaves room for three rows of two concept buttons; a fourth row would run into the new-round
// button.
constexpr float kNextRoundTop = kConceptTop + 3 * kRowStep + 40.0f;  // 1108

constexpr int kKinds = 4;
// The order must match the first four values of the menu's button enumeration and the caption and
// note tables, since all of them are reached with the same index.
constexpr std::array<drill::Kind, kKinds> kKindOrder{drill::Kind::Fu, drill::Kind::Han, drill::Kind::Points,
                                                     drill::Kind::Table};
// In the order of the three round buttons, which must have consecutive values. 0 stands for the
// endless round.
constexpr std::array<int, 3> kRoundLengths{10, 20, 0};

constexpr engine::Color kChosenPlate{0.96f, 0.80f, 0.30f, 1.0f};

// Takes an enumerator or an int. A negative value would turn into a huge index, so callers pass
// values from 0 up.
constexpr std::size_t Index(auto value) { return static_cast<std::size_t>(value); }

/// "12.3" for a time in seconds, one decimal.
std::string Seconds(double s) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", s);
  return buffer;
}

// The enumeration type of value selects the event class, so the five kinds of button each get
// their own instance of the template.
template <class Button>
void AddEvent(engine::GameObject& object, DrillFacade* facade, Button value) {
  auto& event = object.AddComponent<DrillButtonEvent<Button>>();
  event.drillFacade = facade;
  event.button = value;
}

// Makes a parent whose children are shown and hidden together. Children are placed relative to the
// group's box, which is why BuildDrill leaves kMargin out of their positions.
engine::GameObject& AddGroup(engine::GameObject& parent, std::string name, Box box, Edge edge) {
  engine::GameObject& group = parent.AddChild(std::move(name));
  Place(group, box, edge);
  return group;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The facade.

void DrillFacade::ListReferences(engine::ReferenceList& r) const {
  // Boot refuses to start the scene while one of these is missing, so the methods below use them
  // without null checks.
  r.Need("canvasSwitcher", canvasSwitcher)
      .Need("currentChapterManager", currentChapterManager)
      .Need("currentLessonManager", currentLessonManager)
      .Need("lessonContentFacade", lessonContentFacade)
      .Need("assets", assets)
      .Need("store", store)
      .Need("kindNote", kindNote)
      .Need("handImage", handImage)
      .Need("answerImage", answerImage)
      .Need("promptText", promptText)
      .Need("resultText", resultText)
      .Need("typedText", typedText)
      .Need("choices", choices)
      .Need("keypad", keypad)
      .Need("rightText", rightText)
      .Need("timeText", timeText)
      .Need("missedText", missedText)
      .NeedEach("menuButtons", menuButtons)
      .NeedEach("answerButtons", answerButtons)
      .NeedEach("keypadButtons", keypadButtons)
      .NeedEach("sceneButtons", sceneButtons)
      .NeedEach("summaryButtons", summaryButtons);
}

void DrillFacade::Start() {
  // A kept value that is not one of the menu's (an older or a damaged setting) leaves the
  // default.
  if (const auto kept = store->Setting("drill.kind")) {
    if (const auto kind = drill::KindFromId(*kept)) kind_ = *kind;
  }
  if (const auto kept = store->Setting("drill.round")) {
    // Lengths are compared as text: "20" selects 20, while "15" or "020" matches nothing and
    // leaves the default.
    for (int length : kRoundLengths) {
      if (*kept == std::to_string(length)) roundLength_ = length;
    }
  }
  if (const auto kept = store->Setting("drill.input")) {
    if (*kept == "choices") input_ = DrillInput::Choices;
    if (*kept == "keypad") input_ = DrillInput::Keypad;
  }
  // Runs even when nothing was kept, because BuildMenu gives the choice buttons empty captions.
  ShowMenuChoices();
}

// Redraws every choice button from kind_, roundLength_ and input_. No button stores whether it is
// chosen, so clearing the old mark and setting the new one happen in the same pass. The start and
// back buttons are left alone.
void DrillFacade::ShowMenuChoices() {
  auto mark = [](engine::GameObject* button, std::string_view caption, bool chosen) {
    Caption(*button).text =
        chosen ? text::Format("drill_screen.menu.chosen", {{"caption", caption}}) : std::string(caption);
    Caption(*button).color = chosen ? look::kAnswerText : look::kText;
    button->RequireComponent<engine::Picture>().tint = chosen ? kChosenPlate : look::kButtonPlate;
  };
  for (int k = 0; k < kKinds; ++k) {
    mark(menuButtons[Index(k)], text::Get(texts::kKindCaptions[Index(k)]), kKindOrder[Index(k)] == kind_);
  }
  for (std::size_t r = 0; r < kRoundLengths.size(); ++r) {
    mark(menuButtons[Index(MenuButton::ROUND_10) + r], text::Get(texts::kRoundCaptions[r]),
         kRoundLengths[r] == roundLength_);
  }
  mark(menuButtons[Index(MenuButton::INPUT_CHOICES)], text::Get(texts::kInputCaptions[0]),
       input_ == DrillInput::Choices);
  mark(menuButtons[Index(MenuButton::INPUT_KEYPAD)], text::Get(texts::kInputCaptions[1]), input_ == DrillInput::Keypad);
  const auto at = std::find(kKindOrder.begin(), kKindOrder.end(), kind_);
  // kind_ must be listed in kKindOrder; for a kind that is not, find returns the end and the index
  // lies one past the last listed kind.
  kindNote->text = text::Text(texts::kKindNotes[static_cast<std::size_t>(at - kKindOrder.begin())]);
}

void DrillFacade::Keep(std::string_view key, std::string_view value) {
  // A setting the backend refuses stays in memory; the store keeps its notice.
  store->SetSetting(key, value);
}

// The choice buttons leave the switch to redraw the menu, while start and back return at once
// because another panel has taken over.
void DrillFacade::OnPointerClick(MenuButton button) {
  switch (button) {
    case MenuButton::DRILL_FU:
    case MenuButton::DRILL_HAN:
    case MenuButton::DRILL_POINTS:
    case MenuButton::DRILL_TABLE:
      kind_ = kKindOrder[Index(button)];
      Keep("drill.kind", drill::KindId(kind_));
      break;
    case MenuButton::ROUND_10:
    case MenuButton::ROUND_20:
    case MenuButton::ROUND_ENDLESS:
      // The distance from ROUND_10 is the index into the lengths: ROUND_20 is 1 away and gives 20,
      // ROUND_ENDLESS is 2 away and gives 0.
      roundLength_ = kRoundLengths[Index(button) - Index(MenuButton::ROUND_10)];
      Keep("drill.round", std::to_string(roundLength_));
      break;
    case MenuButton::INPUT_CHOICES:
    case MenuButton::INPUT_KEYPAD:
      input_ = button == MenuButton::INPUT_CHOICES ? DrillInput::Choices : DrillInput::Keypad;
      Keep("drill.input", input_ == DrillInput::Choices ? "choices" : "keypad");
      break;
    case MenuButton::START_DRILL:
      canvasSwitcher->Switch(GameEnum::Canvas::DRILL_CONTENT);
      StartRound();
      return;
    case MenuButton::BACK_TITLE: canvasSwitcher->Switch(GameEnum::Canvas::TITLE); return;
  }
  ShowMenuChoices();
}

// Starts a round without passing through the menu. It overwrites the kept kind and length, so the
// menu later shows the endless round of this kind as chosen; the input method stays as the learner
// set it.
void DrillFacade::StartEndless(drill::Kind kind) {
  kind_ = kind;
  roundLength_ = 0;
  Keep("drill.kind", drill::KindId(kind_));
  Keep("drill.round", "0");
  ShowMenuChoices();
  canvasSwitcher->Switch(GameEnum::Canvas::DRILL_CONTENT);
  StartRound();
}

void DrillFacade::StartRound() {
  // The scheduler is what the kept answers make of it, replayed in their order, so a
  // drill after a restart aims at the same concepts as before it.
  scheduler_ = drill::Scheduler{};
  // Every concept of an answer is recorded with that answer's first-try flag. The replay covers
  // the whole table at each round start, so it also takes in the round just finished.
  const progress::AnswerTable& kept = store->Answers();
  for (std::size_t i = 0; i < kept.size(); ++i) {
    for (const std::uint32_t c : kept.Concepts(i)) scheduler_.RecordConcept(kept.Text(c), kept.FirstTry(i));
  }
  // The round's seed comes from the scene's seeded generator, so the same --seed deals
  // the same hands in the same order.
  engine::Random& random = scene()->random();
  // Two separate statements fix the order of the draws; inside one expression the compiler could
  // choose it, and the same seed could deal different hands.
  const auto high = static_cast<std::uint64_t>(random.Range(0, INT_MAX));
  const auto low = static_cast<std::uint64_t>(random.Range(0, INT_MAX));
  // low stays below 2^31, so it cannot touch the shifted half: high 1 and low 5 give 4294967296 +
  // 5 = 4294967301. The new session replaces the one of an earlier round.
  session_ = std::make_unique<drill::Session>(kind_, roundLength_, (high << 32) ^ low, scheduler_);
  ShowHand();
}

// Needs a session. Resets everything that belongs to one hand: the pictures, the prompt, the typed
// figure, the tried choices and the clock marks.
void DrillFacade::ShowHand() {
  const drill::Question& q = session_->Current();
  // A dealt question is drawn from its hand and score. A score-table question has no hand, so its
  // pictures are drawn from the han, the fu, the dealer flag and the tsumo flag.
  if (q.dealt) {
    assets->Replace(art::HandPicture("drill/0", q.dealt->hand));
    assets->Replace(art::ExplanationPicture("drill/1", q.dealt->hand, q.dealt->score));
  } else {
    assets->Replace(art::TableQuestionPicture("drill/0", q.han, q.fu, q.dealer, q.tsumo));
    assets->Replace(art::TableExplanationPicture("drill/1", q.han, q.fu, q.dealer, q.tsumo, mahjong::Rules{}));
  }
  // Replace keeps the asset's address, so these pointers are the same for every hand and it is the
  // raised revision that tells of new content. Both names must be registered in the drill family,
  // because the placement below reads the size through the pointer.
  handImage->asset = assets->Find("drill/0");
  answerImage->asset = assets->Find("drill/1");
  // A score-table cell's explanation is the shorter card; each stands at its own size.
  Place(*answerImage->gameObject(), Box{kMargin, kAnswerTop, static_cast<float>(answerImage->asset->width),
                                        static_cast<float>(answerImage->asset->height)});
  answerImage->gameObject()->SetActive(false);
  promptText->text = q.prompt;
  promptText->gameObject()->SetActive(true);
  resultText->gameObject()->SetActive(true);
  // A storage notice that came with the last hand's answer shows until this hand's.
  resultText->text = notice_.value_or("");
  notice_.reset();
  typed_.clear();
  typedText->text = text::Text("drill_screen.typed_empty");
  // One flag per choice. EnableForState reads a flag and a choice for every answer button, so a
  // question has to bring at least as many choices as there are buttons.
  triedChoice_.assign(q.choices.size(), false);
  choices->SetActive(input_ == DrillInput::Choices);
  keypad->SetActive(input_ == DrillInput::Keypad);
  // dealtAt_ stays put for the whole hand, while timedUntil_ moves forward at each FeedTime. For a
  // hand dealt at 100 s, answered wrongly at 104 s and rightly at 109 s, the session is fed 4 and
  // then 5 seconds, but the records say 4000 and 9000 milliseconds.
  dealtAt_ = timedUntil_ = scene()->clock().time;
  marking_ = false;
  EnableForState();
}

// Hands the session the time since the last feed. It is called just before an answer or a give-up,
// so that time counts for the hand still open. Time spent reading the explanation is not fed,
// because ShowHand moves timedUntil_ to the present.
void DrillFacade::FeedTime() {
  const double now = scene()->clock().time;
  session_->AddSeconds(now - timedUntil_);
  timedUntil_ = now;
}

// Works out every button of the drill screen afresh from the session, the tried choices and
// marking_, so callers change that state first and then call this. It can run without a session,
// in which case only the screen buttons are set.
void DrillFacade::EnableForState() {
  // A button that cannot act now is blanked, as on every screen; while an answer mark
  // shows, every button waits without losing its caption.
  auto set = [this](engine::GameObject* button, bool usable, std::string_view caption) {
    Trigger(*button).enabled = usable && !marking_;
    // The caption depends on usable alone, which is why a button that merely waits for the mark
    // keeps its text.
    Caption(*button).text = usable ? std::string(caption) : std::string();
  };
  const bool answered = session_ != nullptr && session_->Answered();
  const bool roundOver = session_ != nullptr && session_->RoundOver();
  set(sceneButtons[Index(SceneButton::BACK_DRILL_MENU)], true, text::Get("drill_screen.back_menu"));
  set(sceneButtons[Index(SceneButton::END_ROUND)], true, text::Get("drill_screen.end_round"));
  set(sceneButtons[Index(SceneButton::SHOW_DRILL_ANSWER)], !answered, text::Get("drill_screen.show_answer"));
  set(sceneButtons[Index(SceneButton::NEXT_HAND)], answered,
      roundOver ? text::Get("drill_screen.to_summary") : text::Get("drill_screen.next_hand"));
  // The answer buttons and the keypad need a current question, so without a session they stay as
  // they were.
  if (session_ == nullptr) return;
  const drill::Question& q = session_->Current();
  for (std::size_t i = 0; i < answerButtons.size(); ++i) {
    set(answerButtons[i], !answered && !triedChoice_[i], q.choices[i].text);
  }
  // The split and オール keys only where a payment is asked.
  const bool payment = kind_ == drill::Kind::Points || kind_ == drill::Kind::Table;
  for (std::size_t k = 0; k < keypadButtons.size(); ++k) {
    const bool paymentKey = k == Index(KeypadButton::KEY_SLASH) || k == Index(KeypadButton::KEY_ALL);
    set(keypadButtons[k], !answered && (payment || !paymentKey), text::Get(texts::kKeyCaptions[k]));
  }
}

// Stores one entry for each counted answer, so a hand answered wrongly and then rightly leaves
// two, told apart by right and firstTry. It reads the current question and must therefore run
// before the session moves on to the next.
void DrillFacade::Record(const drill::Result& result) {
  const drill::Question& q = session_->Current();
  progress::Answer answer;
  const engine::UtcTime now = scene()->platform().clocks->UtcNow();
  // Whole seconds since the epoch of the platform's clock, which is separate from the scene clock
  // used for the answer time below.
  answer.time = std::chrono::duration_cast<std::chrono::seconds>(now.time_since_epoch()).count();
  answer.kind = std::string(drill::KindId(q.kind));
  answer.concepts = q.concepts;
  answer.right = result.right;
  answer.firstTry = result.firstTry;
  // Measured from the deal and not from the previous try, then rounded to the nearest millisecond:
  // 2.3456 s becomes 2346.
  answer.millis = static_cast<std::int32_t>(std::lround((scene()->clock().time - dealtAt_) * 1000.0));
  // A score-table question was not dealt, so its hand field stays empty.
  answer.hand = q.dealt ? q.dealt->batchLine : std::string();
  // A failed save is only logged; the drill goes on.
  if (!store->Add(answer)) scene()->log().Error("the drill's answer was kept in memory only");
}

void DrillFacade::ShowResult(const drill::Result& result) {
  // A new notice replaces the one held. It stays until ShowHand clears it, so a second try at the
  // same hand shows it again under the new result line.
  if (auto notice = store->TakeNotice()) notice_ = std::move(notice);
  resultText->text = notice_ ? result.line + "\n" + *notice_ : result.line;
}

// Called once the hand is settled, by a right answer or by giving up. EnableForState comes last so
// that it finds the session answered, blanks the show-answer button and opens the next-hand
// button.
void DrillFacade::Reveal() {
  // The explanation takes the place of the question, the result line and the answers.
  promptText->gameObject()->SetActive(false);
  resultText->gameObject()->SetActive(false);
  choices->SetActive(false);
  keypad->SetActive(false);
  answerImage->gameObject()->SetActive(true);
  EnableForState();
}

// Used as the answer mark's callback. Going through marking_ instead of the triggers means that
// enabling again brings back only the buttons that are usable, not a choice already tried.
void DrillFacade::SetButtonsEnabled(bool enabled) {
  marking_ = !enabled;
  EnableForState();
}

void DrillFacade::OnPointerClick(GameEnum::DrillAnswerButton button) {
  // Drops clicks that come without a round, after the hand is settled or while a mark is still
  // showing, so one hand cannot be counted twice by quick clicking.
  if (session_ == nullptr || session_->Answered() || marking_) return;
  const std::size_t i = Index(button);
  FeedTime();
  const drill::Result result = session_->Answer(static_cast<int>(i));
  if (result.rejected) return;
  Record(result);
  ShowResult(result);
  // Set before the routine starts, so that EnableForState, whenever it next runs, finds this
  // choice used up.
  if (!result.right) triedChoice_[i] = true;
  // The mark shows for its second; the explanation follows a right answer.
  scene()->StartRoutine(Util::ShowAnswerMark(
      *answerButtons[i], result.right, [this](bool enabled) { SetButtonsEnabled(enabled); },
      [this] {
        // This runs later, when the session may have been reset, and after a wrong answer the hand
        // is still open. In both cases nothing is revealed.
        if (session_ != nullptr && session_->Answered()) Reveal();
      }));
}

// Edits typed_ key by key and submits it on enter. Most of the work is shared at the end, where
// the typed line and the buttons are refreshed after every key except an enter that was right.
void DrillFacade::OnPointerClick(KeypadButton button) {
  if (session_ == nullptr || session_->Answered() || marking_) return;
  switch (button) {
    case KeypadButton::KEY_DELETE:
      // The all-payment text is removed as a unit, since pop_back takes a single byte and would
      // cut a multi-byte text in the middle.
      if (typed_.ends_with(text::Get("drill_screen.typed_all"))) {
        typed_.resize(typed_.size() - text::Get("drill_screen.typed_all").size());
      } else if (!typed_.empty()) {
        typed_.pop_back();
      }
      break;
    case KeypadButton::KEY_SLASH: typed_ += texts::kTypedSlash; break;
    case KeypadButton::KEY_ALL: typed_ += text::Get("drill_screen.typed_all"); break;
    case KeypadButton::KEY_ENTER: {
      // The time is fed even when the figure turns out to be unreadable, so a rejected try still
      // adds to the time of the hand.
      FeedTime();
      const drill::Result result = session_->AnswerTyped(typed_);
      ShowResult(result);
      if (result.rejected) break;  // not read: nothing counted, the figure stays to mend
      Record(result);
      engine::GameObject& enter = *keypadButtons[Index(KeypadButton::KEY_ENTER)];
      // Index 0 is the "correct" player and 1 the "wrong" one, in the order BuildDrill adds them
      // to this key.
      enter.RequireComponent<engine::SoundPlayer>(result.right ? 0 : 1).Play();
      if (result.right) {
        Reveal();
        // Skips the refresh below: the keypad is hidden now and Reveal has already set the
        // buttons.
        return;
      }
      // A wrong figure is cleared for the next try, unlike a rejected one.
      typed_.clear();
      break;
    }
    // The digit keys must have the values 0 to 9 in order, because the index is added to the
    // character '0': KEY_7 yields '7'. The length is counted in bytes.
    default:
      // A figure is at most a split of two payments: longer typing is a slip.
      if (typed_.size() < 16) typed_ += static_cast<char>('0' + static_cast<int>(Index(button)));
      break;
  }
  typedText->text =
      typed_.empty() ? text::Text("drill_screen.typed_empty") : text::Format("drill_screen.typed", {{"typed", typed_}});
  EnableForState();
}

// Handles the four buttons along the bottom. Each case checks the session for itself, as a click
// can reach this method when there is none.
void DrillFacade::OnPointerClick(SceneButton button) {
  switch (button) {
    case SceneButton::BACK_DRILL_MENU:
      // Leaves the round without a summary. Answers already given remain in the store, and a hand
      // still open is not recorded.
      session_.reset();
      canvasSwitcher->Switch(GameEnum::Canvas::DRILL_MENU);
      break;
    case SceneButton::END_ROUND:
      if (session_ == nullptr) return;
      // The session is kept here, because ShowSummary reads its figures; the summary's own buttons
      // replace or drop it.
      canvasSwitcher->Switch(GameEnum::Canvas::DRILL_SUMMARY);
      ShowSummary();
      break;
    case SceneButton::SHOW_DRILL_ANSWER: {
      if (session_ == nullptr || session_->Answered() || marking_) return;
      FeedTime();
      const drill::Result result = session_->GiveUp();
      if (result.rejected) return;
      Record(result);  // a hand given up counts as a wrong answer
      ShowResult(result);
      Reveal();
      break;
    }
    case SceneButton::NEXT_HAND:
      if (session_ == nullptr || !session_->Answered()) return;
      // After the last hand the same button leads to the summary, matching the caption
      // EnableForState gave it. Next is reached only with the current hand settled and the round
      // still running.
      if (session_->RoundOver()) {
        canvasSwitcher->Switch(GameEnum::Canvas::DRILL_SUMMARY);
        ShowSummary();
        return;
      }
      session_->Next();
      ShowHand();
      break;
  }
}

// Needs a session, which both callers have checked. It fills in the figures, collects the missed
// concepts in missed_ and gives each a button.
void DrillFacade::ShowSummary() {
  const drill::Session::Summary summary = session_->RoundSummary();
  rightText->text = text::Format(
      "drill_screen.summary.right_first",
      {{"right", text::SmallNumber(summary.rightFirstTime)}, {"answers", text::SmallNumber(summary.answers)}});
  timeText->text = text::Format("drill_screen.summary.time_per_hand", {{"seconds", Seconds(summary.secondsPerHand)}});
  // The concepts missed that a lesson page teaches, each a way into that page (every
  // concept of the drill has one).
  missed_.clear();
  for (const std::string& id : summary.missedConcepts) {
    if (!drill::LessonFor(id).empty()) missed_.push_back(id);
  }
  // The concept buttons are the values that come before NEXT_ROUND, so its index is also their
  // number. Inserting another kind of button ahead of it would break this count and the clicks.
  constexpr std::size_t kConceptButtons = Index(SummaryButton::NEXT_ROUND);
  // With more missed concepts than buttons, the first ones in the session's order are kept.
  if (missed_.size() > kConceptButtons) missed_.resize(kConceptButtons);
  if (!missed_.empty()) {
    missedText->text = text::Text("drill_screen.summary.missed_lead");
  } else if (summary.answers == 0) {
    missedText->text = text::Text("drill_screen.summary.none_answered");
  } else {
    // No concept is listed here though hands were answered: 8 right of 8 gives the all-right text,
    // while 7 of 8 gives the text for misses without a concept to show.
    missedText->text = summary.rightFirstTime == summary.answers ? text::Text("drill_screen.summary.all_right")
                                                                 : text::Text("drill_screen.summary.no_concept");
  }
  for (std::size_t i = 0; i < kConceptButtons; ++i) {
    engine::GameObject& button = *summaryButtons[i];
    // Button i stands for missed_[i], the pairing OpenLesson relies on. Buttons beyond the list
    // are hidden, including those a previous summary had shown.
    button.SetActive(i < missed_.size());
    if (i < missed_.size()) Caption(button).text = ConceptName(missed_[i]);
  }
}

// Opens the lesson page for one missed concept. An index without a concept, or a lesson name that
// matches no LessonContent value, does nothing and leaves the summary up.
void DrillFacade::OpenLesson(std::size_t index) {
  if (index >= missed_.size()) return;
  const auto page = Util::FromName<GameEnum::LessonContent>(drill::LessonFor(missed_[index]));
  if (!page) return;
  // As the paragraph menu opens a page: the viewer's back button leads to its chapter.
  // The round is over; the drill is left for the lesson.
  session_.reset();
  canvasSwitcher->Switch(GameEnum::Canvas::LESSON_CONTENT);
  // The chapter and the page are set before DisplayLesson, which comes last so that it finds the
  // new values.
  currentChapterManager->SetChapter(LessonChapterOf(*page));
  currentLessonManager->SetCurrentLessonEnum(*page);
  lessonContentFacade->DisplayLesson();
}

void DrillFacade::OnPointerClick(SummaryButton button) {
  switch (button) {
    case SummaryButton::NEXT_ROUND:
      canvasSwitcher->Switch(GameEnum::Canvas::DRILL_CONTENT);
      // Keeps the kind, length and input of the round just finished, but rebuilds the scheduler
      // with that round's answers included.
      StartRound();
      break;
    case SummaryButton::BACK_DRILL_MENU:
      session_.reset();
      canvasSwitcher->Switch(GameEnum::Canvas::DRILL_MENU);
      break;
    // The remaining values are the concept buttons, whose value is their position in missed_.
    default: OpenLesson(Index(button)); break;
  }
}

// ---------------------------------------------------------------------------------------
// The panels.

void DrillParts::Build(BuildContext& context, FrameworkParts& framework, Assets& assets) {
  // The facade comes first because the three builders below store their widgets in it.
  drillFacade = &context.systems.AddChild("Drill").AddComponent<DrillFacade>();
  // A modifiable reference, passed apart from the context's const one, since ShowHand replaces the
  // drill's pictures for every hand.
  drillFacade->assets = &assets;
  BuildMenu(context, framework);
  BuildDrill(context, framework);
  BuildSummary(context, framework);
}

void DrillParts::BuildMenu(BuildContext& context, FrameworkParts& framework) {
  menuPanel = &framework.AddPanel(context, GameEnum::Canvas::DRILL_MENU);
  engine::GameObject& area = AddSafeArea(*menuPanel);
  AddLabel(area, "Heading", text::Text("drill_screen.menu.heading"), Box{kMargin, kMenuHeadingTop, kContentWidth, 110},
           Edge::Top, look::kHeadingSize)
      .bold = true;
  AddLabel(area, "Lead", text::Text("drill_screen.menu.lead"), Box{kMargin, kMenuLeadTop, kContentWidth, kLabelHeight})
      .color = look::kDimText;
  auto sectionLabel = [&](const char* name, std::string_view text, float top) {
    AddLabel(area, name, std::string(text), Box{kMargin, top, kContentWidth, kLabelHeight}).bold = true;
  };
  sectionLabel("KindLabel", text::Get("drill_screen.menu.kind_label"), kKindLabelTop);
  sectionLabel("RoundLabel", text::Get("drill_screen.menu.round_label"), kRoundLabelTop);
  sectionLabel("InputLabel", text::Get("drill_screen.menu.input_label"), kInputLabelTop);

  const ButtonFeedback& fb = context.feedback;
  auto& buttons = drillFacade->menuButtons;
  // Creates a button named after its enumerator, ties it to the facade and files it under its
  // value. The caption stays empty: ShowMenuChoices writes those of the choices, and the start and
  // back buttons get theirs below.
  auto add = [&](MenuButton value, Box box, Edge edge = Edge::Top) {
    engine::GameObject& button = AddButton(area, std::string(Util::ToName(value)), "", box, fb, edge);
    AddEvent(button, drillFacade, value);
    buttons[Index(value)] = &button;
  };
  for (int k = 0; k < kKinds; ++k) {
    // Fills two columns row by row: k = 3 lands at x = 40 + 512 = 552 and y = 470 + 156 = 626.
    const float x = kMargin + static_cast<float>(k % 2) * (kHalfWidth + reach::kTargetGap);
    const float y = kKindTop + static_cast<float>(k / 2) * kRowStep;
    add(static_cast<MenuButton>(k), Box{x, y, kHalfWidth, reach::kTarget});
  }
  drillFacade->kindNote =
      &AddLabel(area, "KindNote", "", Box{kMargin, kKindNoteTop, kContentWidth, kLabelHeight}, Edge::Top, 40.0f);
  drillFacade->kindNote->color = look::kDimText;
  for (int r = 0; r < 3; ++r) {
    const float x = kMargin + static_cast<float>(r) * (kThirdWidth + reach::kTargetGap);
    add(static_cast<MenuButton>(Index(MenuButton::ROUND_10) + static_cast<std::size_t>(r)),
        Box{x, kRoundTop, kThirdWidth, reach::kTarget});
  }
  add(MenuButton::INPUT_CHOICES, Box{kMargin, kInputTop, kHalfWidth, reach::kTarget});
  add(MenuButton::INPUT_KEYPAD, Box{kMargin + kHalfWidth + reach::kTargetGap, kInputTop, kHalfWidth, reach::kTarget});
  add(MenuButton::START_DRILL, Box{140, kStartTop, 800, look::kButtonHeight});
  Caption(*buttons[Index(MenuButton::START_DRILL)]).text = text::Text("drill_screen.menu.start");
  add(MenuButton::BACK_TITLE, Box{140, 120, 800, look::kButtonHeight}, Edge::Bottom);
  Caption(*buttons[Index(MenuButton::BACK_TITLE)]).text = text::Text("drill_screen.menu.back_title");
}

void DrillParts::BuildDrill(BuildContext& context, FrameworkParts& framework) {
  drillPanel = &framework.AddPanel(context, GameEnum::Canvas::DRILL_CONTENT);
  // The safe area is given the height this screen needs, 1920, instead of the default the other
  // two panels use.
  engine::GameObject& area = AddSafeArea(*drillPanel, kDrillDesignHeight);
  DrillFacade& f = *drillFacade;

  // The pictures are drawn from the hand on screen; until a round starts they show none.
  f.handImage =
      &AddPicture(area, "drillHandImage", nullptr,
                  Box{kMargin, kHandTop, static_cast<float>(art::kHandWidth), static_cast<float>(art::kHandHeight)});
  f.promptText =
      &AddLabel(area, "promptText", "", Box{kMargin, kPromptTop, kContentWidth, kPromptHeight}, Edge::Top, 48.0f);
  f.promptText->bold = true;
  f.resultText =
      &AddLabel(area, "resultText", "", Box{kMargin, kResultTop, kContentWidth, kResultHeight}, Edge::Top, 40.0f);
  f.resultText->color = look::kBadge;
  f.answerImage = &AddPicture(area, "drillAnswerImage", nullptr,
                              Box{kMargin, kAnswerTop, static_cast<float>(art::kExplanationWidth),
                                  static_cast<float>(art::kExplanationHeight)});
  // Hidden because it takes the place of the prompt and the result line; Reveal shows it and
  // ShowHand hides it again.
  f.answerImage->gameObject()->SetActive(false);

  const ButtonFeedback& fb = context.feedback;
  // The four choices in two rows, wide enough for a tsumo's split.
  f.choices = &AddGroup(area, "DrillChoices", Box{kMargin, kInputBottom, kContentWidth, kChoicesHeight}, Edge::Bottom);
  for (int i = 0; i < GameEnum::DrillAnswerButtonCount; ++i) {
    const auto value = static_cast<GameEnum::DrillAnswerButton>(i);
    const float x = static_cast<float>(i % 2) * (kHalfWidth + reach::kTargetGap);
    // y counts up from the bottom of the group, so the first two choices get 156 and form the
    // upper row, and the last two get 0.
    const float y = static_cast<float>(1 - i / 2) * kRowStep;
    engine::GameObject& button = AddAnswerButton(*f.choices, std::string(Util::ToName(value)),
                                                 Box{x, y, kHalfWidth, reach::kTarget}, fb, Edge::Bottom);
    AddEvent(button, drillFacade, value);
    f.answerButtons[Index(i)] = &button;
  }

  // The keypad: 7 8 9 消す / 4 5 6 ／ / 1 2 3 オール / 0 決定, under the typed figure.
  f.keypad = &AddGroup(area, "DrillKeypad", Box{kMargin, kInputBottom, kContentWidth, kKeypadHeight}, Edge::Bottom);
  f.typedText = &AddLabel(*f.keypad, "typedText", "", Box{0, kKeypadKeysHeight + 10.0f, kContentWidth, kTypedHeight},
                          Edge::Bottom, 52.0f);
  f.typedText->bold = true;
  struct KeyPlace {
    KeypadButton key;
    int column, row, span;  // row 0 is the top row
  };
  constexpr KeyPlace kPlaces[] = {
      {KeypadButton::KEY_7, 0, 0, 1},      {KeypadButton::KEY_8, 1, 0, 1},     {KeypadButton::KEY_9, 2, 0, 1},
      {KeypadButton::KEY_DELETE, 3, 0, 1}, {KeypadButton::KEY_4, 0, 1, 1},     {KeypadButton::KEY_5, 1, 1, 1},
      {KeypadButton::KEY_6, 2, 1, 1},      {KeypadButton::KEY_SLASH, 3, 1, 1}, {KeypadButton::KEY_1, 0, 2, 1},
      {KeypadButton::KEY_2, 1, 2, 1},      {KeypadButton::KEY_3, 2, 2, 1},     {KeypadButton::KEY_ALL, 3, 2, 1},
      {KeypadButton::KEY_0, 0, 3, 2},      {KeypadButton::KEY_ENTER, 2, 3, 2},
  };
  // Catches a key left out of the table or added to the enumeration. It compares only the counts,
  // so a key listed twice in place of another would pass and leave an empty entry in
  // keypadButtons.
  static_assert(std::size(kPlaces) == GameEnum::DrillKeypadButtonCount);
  for (const KeyPlace& place : kPlaces) {
    const float x = static_cast<float>(place.column) * (kQuarterWidth + reach::kTargetGap);
    // Rows are listed from the top but placed from the bottom: row 0 gets 3 * 156 = 468 and row 3
    // gets 0.
    const float y = static_cast<float>(3 - place.row) * kRowStep;
    // A wide key also covers the gap between its columns: span 2 gives 2 * 232 + 24 = 488. The
    // enter key starts at 512 and so ends at 1000, flush with the column above it.
    const float width =
        kQuarterWidth * static_cast<float>(place.span) + reach::kTargetGap * static_cast<float>(place.span - 1);
    engine::GameObject& key =
        AddButton(*f.keypad, std::string(Util::ToName(place.key)), text::Text(texts::kKeyCaptions[Index(place.key)]),
                  Box{x, y, width, reach::kTarget}, fb, Edge::Bottom);
    AddEvent(key, drillFacade, place.key);
    f.keypadButtons[Index(place.key)] = &key;
  }
  // Enter sounds the answer as an answer button does: right first, wrong second.
  f.keypadButtons[Index(KeypadButton::KEY_ENTER)]->AddComponent<engine::SoundPlayer>("correct");
  f.keypadButtons[Index(KeypadButton::KEY_ENTER)]->AddComponent<engine::SoundPlayer>("wrong");
  // Stays hidden until ShowHand picks the keypad or the choices by the input setting.
  f.keypad->SetActive(false);

  // Listed in the order of the screen buttons' values. EnableForState later rewrites these
  // captions as the state of the hand changes.
  constexpr std::array<std::string_view, 4> kCaptions{
      text::Key("drill_screen.back_menu"), text::Key("drill_screen.end_round"), text::Key("drill_screen.show_answer"),
      text::Key("drill_screen.next_hand")};
  static_assert(kCaptions.size() == GameEnum::DrillSceneButtonCount);
  for (int i = 0; i < GameEnum::DrillSceneButtonCount; ++i) {
    const auto value = static_cast<SceneButton>(i);
    // Four columns with a step of 232 + 24 = 256: the last starts at 40 + 768 = 808 and ends at
    // 1040.
    const float x = kMargin + static_cast<float>(i) * (kQuarterWidth + reach::kTargetGap);
    engine::GameObject& button = AddButton(area, std::string(Util::ToName(value)), text::Text(kCaptions[Index(i)]),
                                           Box{x, kSceneButtonBottom, kQuarterWidth, reach::kTarget}, fb, Edge::Bottom);
    Caption(button).fontSize = 40.0f;  // "次の問題へ" fits a quarter of the row
    AddEvent(button, drillFacade, value);
    f.sceneButtons[Index(i)] = &button;
  }
}

void DrillParts::BuildSummary(BuildContext& context, FrameworkParts& framework) {
  summaryPanel = &framework.AddPanel(context, GameEnum::Canvas::DRILL_SUMMARY);
  engine::GameObject& area = AddSafeArea(*summaryPanel);
  DrillFacade& f = *drillFacade;
  AddLabel(area, "Heading", text::Text("drill_screen.summary.heading"),
           Box{kMargin, kSummaryHeadingTop, kContentWidth, 110}, Edge::Top, look::kHeadingSize)
      .bold = true;
  f.rightText = &AddLabel(area, "rightText", "", Box{kMargin, kRightTop, kContentWidth, 70}, Edge::Top, 48.0f);
  f.timeText = &AddLabel(area, "timeText", "", Box{kMargin, kTimeTop, kContentWidth, 70}, Edge::Top, 48.0f);
  f.missedText = &AddLabel(area, "missedText", "", Box{kMargin, kMissedTop, kContentWidth, kLabelHeight});
  f.missedText->color = look::kDimText;

  const ButtonFeedback& fb = context.feedback;
  for (int i = 0; i < GameEnum::DrillSummaryButtonCount; ++i) {
    const auto value = static_cast<SummaryButton>(i);
    // The starting box and edge suit the new-round button; the other cases below replace what
    // differs.
    Box box{140, kNextRoundTop, 800, look::kButtonHeight};
    Edge edge = Edge::Top;
    std::string caption;
    if (value == SummaryButton::NEXT_ROUND) {
      caption = text::Get("drill_screen.summary.next_round");
    } else if (value == SummaryButton::BACK_DRILL_MENU) {
      box = Box{140, 120, 800, look::kButtonHeight};
      edge = Edge::Bottom;
      caption = text::Get("drill_screen.summary.back_menu");
    } else {
      // Concept buttons fill two columns row by row: i = 5 lands at x = 552 and y = 600 + 2 * 156
      // = 912.
      box = Box{kMargin + static_cast<float>(i % 2) * (kHalfWidth + reach::kTargetGap),
                kConceptTop + static_cast<float>(i / 2) * kRowStep, kHalfWidth, reach::kTarget};
    }
    engine::GameObject& button = AddButton(area, std::string(Util::ToName(value)), caption, box, fb, edge);
    AddEvent(button, drillFacade, value);
    f.summaryButtons[Index(i)] = &button;
    if (value < SummaryButton::NEXT_ROUND) {
      Caption(button).fontSize = 40.0f;
      // Hidden and without a caption until ShowSummary has a missed concept for it.
      button.SetActive(false);
    }
  }
}

// Takes the references that belong to other parts, so those parts must be built already. It has to
// run before the scene starts, because DrillFacade::Start reads the kept settings from the store.
// Only the store's address is kept, so the store must outlive the facade.
void DrillParts::Wire(Wiring& wiring, progress::Store& store) {
  drillFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  drillFacade->currentChapterManager = wiring.lessons.currentChapterManager;
  drillFacade->currentLessonManager = wiring.lessons.currentLessonManager;
  drillFacade->lessonContentFacade = wiring.lessons.lessonContentFacade;
  drillFacade->store = &store;
}

}  // namespace scene
