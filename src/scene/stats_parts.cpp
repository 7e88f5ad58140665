/*
 * Draws the learner's statistics card, runs the title's top row and the statistics screen, and
 * remembers the place to continue from. StatsParts::Build creates the buttons, labels and
 * components, Wire joins them to the other screens, and SetStore hands over the store; the
 * settings are read when the components start, so all three come before that. Clicks go through
 * StatsFacade, which calls PositionKeeper::Resume or StatsDisplayer::Display. In the other
 * direction the lesson, test and quiz displayers report what they showed through hooks, and
 * PositionKeeper writes it to the store as text that Resume later parses and checks again.
 */
#include "scene/stats_parts.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "mahjong/fu.h"
#include "mahjong/yaku.h"
#include "scene/assets.h"
#include "scene/concepts.h"
#include "scene/framework_parts.h"
#include "scene/wiring.h"
#include "text/mahjong_names.h"
#include "text/numbers.h"
#include "text/table.h"

namespace scene {

using Util::GameEnum;

namespace {

// StatsPicture gives the card this name and StatsDisplayer::Display looks the asset up by it, so
// both must use the same constant.
constexpr const char* kStatsAsset = "stats/0";
// The card fills the room between the heading and the two lines of the note above the
// bottom row, on the shortest safe area a panel is laid out for.
constexpr int kCardWidth = 1000, kCardHeight = 1144;
constexpr float kHeadingY = kBannerBand + 10.0f, kHeadingHeight = 100.0f;
// Both the card's picture and the text for an empty record start here, since one stands in for the
// other.
constexpr float kCardTop = kHeadingY + kHeadingHeight + 16.0f;
constexpr float kNoteY = 234.0f, kNoteHeight = 104.0f;
// The bottom row: the back button alone, or between export and import.
constexpr Box kBackAlone{140, 60, 800, look::kButtonHeight};
// The three boxes leave gaps of 24: export ends at 40 + 292 = 332 and back starts at 356, back
// ends at 724 and import starts at 748. A change to one width has to be carried through the
// others.
constexpr Box kExportBox{40, 60, 292, look::kButtonHeight}, kBackBetween{356, 60, 368, look::kButtonHeight},
    kImportBox{748, 60, 292, look::kButtonHeight};
constexpr float kTopRowY = kBannerBand + 14.0f;
// The concepts named on the card: those that cost the most answers.
constexpr std::size_t kWorstConcepts = 3;
// Today is one of them, so the chart reaches back 29 days.
constexpr int kDays = 30;

std::string Str(std::string_view s) { return std::string(s); }

// "12", "１", "1,234".
std::string Number(int n) { return n < 10 ? text::SmallNumber(n) : text::GroupedNumber(n); }
// "12", "9,999", and from ten thousand in 万 to a tenth: "3.1万", "12.3万".
std::string Compact(int n) {
  if (n < 10000) return Number(n);
  // A tenth of 万 is 1,000, so adding 500 before dividing rounds to the nearest tenth: 12,345 gives
  // 12, shown as 1.2, and 99,500 gives 100, shown as 10.0. The wider type keeps the addition from
  // overflowing near the top of int.
  const long long tenths = (static_cast<long long>(n) + 500) / 1000;
  return text::Format("stats.card.ten_thousands",
                      {{"number", std::to_string(tenths / 10) + "." + std::to_string(tenths % 10)}});
}
// "12問", "１問", "1,234問".
std::string Count(int n) { return text::Format("stats.card.count", {{"number", Number(n)}}); }

// The share of right answers in whole percent, rounded to the nearest; "－" for none.
std::string Percent(int right, int answers) {
  if (answers <= 0) return text::Text("stats.card.no_accuracy");
  // Adding half the divisor turns the truncating division into rounding, with everything doubled
  // to stay in whole numbers: 2 of 3 is (400 + 3) / 6 = 67, and 1 of 8 is (200 + 8) / 16 = 13. A
  // share of 99.5 or more therefore shows as 100 even with a wrong answer in it.
  const long long p = (200LL * right + answers) / (2LL * answers);
  return text::Format("stats.card.percent", {{"number", text::SmallNumber(static_cast<int>(p))}});
}

// Takes just the ten-character form with dashes at positions 4 and 7; the length is tested first,
// so the indexing stays in range.
std::optional<std::chrono::year_month_day> ParseIso(std::string_view iso) {
  if (iso.size() != 10 || iso[4] != '-' || iso[7] != '-') return std::nullopt;
  int y = 0, m = 0, d = 0;
  auto number = [&](std::size_t from, std::size_t length, int& out) {
    const char* first = iso.data() + from;
    const auto [end, ec] = std::from_chars(first, first + length, out);
    // from_chars stops quietly at the first character that is not a digit, so a field such as "1x"
    // is turned down by checking that the whole width was used.
    return ec == std::errc() && end == first + length;
  };
  if (!number(0, 4, y) || !number(5, 2, m) || !number(8, 2, d)) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                                         std::chrono::day{static_cast<unsigned>(d)}};
  // year_month_day holds impossible dates such as 30 February without complaint; ok() is what
  // rejects them.
  if (!date.ok()) return std::nullopt;
  return date;
}

// Zero padding matters: DayChart looks these strings up as keys, and ParseIso accepts no shorter
// form.
std::string Iso(const std::chrono::year_month_day& date) {
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02u-%02u", static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()));
  return out;
}

// "1/5" for 5 January.
std::string MonthDay(std::string_view iso) {
  // Text that is not a date is shown as it stands.
  const auto date = ParseIso(iso);
  if (!date) return Str(iso);
  return std::to_string(static_cast<unsigned>(date->month())) + "/" +
         std::to_string(static_cast<unsigned>(date->day()));
}

// An unknown id comes back as its own name. That view points into the caller's characters, so it
// must not outlive them; KindTable copies it at once.
std::string_view KindName(std::string_view id) {
  if (id == "fu") return text::Get("drill_screen.menu.kind.fu");
  if (id == "han") return text::Get("drill_screen.menu.kind.han");
  if (id == "points") return text::Get("drill_screen.menu.kind.points");
  if (id == "table") return text::Get("drill_screen.menu.kind.table");
  return id;
}

// Walks from the oldest day to today and adds a value and a label for each, zero and blank
// included, so that values and labels stay in step by index. The written summary is gathered in
// the same pass.
art::BarChart DayChart(const progress::Stats& stats, std::string_view todayIso) {
  std::map<std::string, int, std::less<>> byDay(stats.days.begin(), stats.days.end());
  art::BarChart chart;
  chart.caption = text::Text("stats.card.days_caption");
  std::string days;
  int largest = 0;
  for (int i = kDays - 1; i >= 0; --i) {
    // When todayIso is not a date, DayBefore gives an empty string here rather than failing.
    const std::string day = DayBefore(todayIso, i);
    const auto found = byDay.find(day);
    // A day with no entry counts as zero, and so does a negative count.
    const int n = found == byDay.end() ? 0 : std::max(0, found->second);
    chart.values.push_back(n);
    largest = std::max(largest, n);
    // A label a week apart from the first day, and today.
    const int index = kDays - 1 - i;
    // The labelled indexes are 0, 7, 14, 21 and 29. The bound of 21 leaves out 28, whose label
    // would stand right beside today's.
    chart.labels.push_back(i == 0                          ? text::Text("stats.card.today")
                           : index % 7 == 0 && index <= 21 ? MonthDay(day)
                                                           : "");
    // The summary names only days with answers, so the separator depends on what is already in the
    // list and not on the index.
    if (n > 0) {
      if (!days.empty()) days += text::Get("stats.card.day_separator");
      days += text::Format("stats.card.day_count",
                           {{"day", i == 0 ? text::Text("stats.card.today") : MonthDay(day)}, {"count", Count(n)}});
    }
  }
  // With no answers in the period there is no largest day to name, so the scale stays unset and
  // the summary uses its own wording.
  if (largest > 0) {
    chart.scale = text::Format("stats.card.days_most", {{"count", Count(largest)}});
    chart.summary =
        text::Format("stats.card.days_summary", {{"caption", chart.caption}, {"scale", chart.scale}, {"days", days}});
  } else {
    chart.summary = text::Format("stats.card.no_days_summary", {{"caption", chart.caption}});
  }
  return chart;
}

// Kinds are the columns, and the heading, accuracy and answers are the rows. The loop adds one
// cell to each of the three, which keeps them equally long: a label, the total and four kinds.
art::Table KindTable(const progress::Stats& stats) {
  art::Table table;
  table.rows.push_back({text::Text("stats.card.kind_column"), text::Text("stats.card.total")});
  std::vector<std::string> accuracy{text::Text("stats.card.accuracy"), Percent(stats.right, stats.answers)};
  // The row says what the figures count, so they stand alone, and large ones in 万, so
  // that six columns keep one line a cell.
  std::vector<std::string> answers{text::Text("stats.card.total_answers"), Compact(stats.answers)};
  for (std::string_view kind : {"fu", "han", "points", "table"}) {
    const auto found = stats.byKind.find(std::string(kind));
    // The pair is answers first, right answers second. A kind never practised keeps its column
    // with a count of zero, and Percent shows its mark for no accuracy.
    const auto [n, right] = found == stats.byKind.end() ? std::pair<int, int>{0, 0} : found->second;
    table.rows[0].push_back(Str(KindName(kind)));
    accuracy.push_back(Percent(right, n));
    answers.push_back(Compact(n));
  }
  table.rows.push_back(std::move(accuracy));
  table.rows.push_back(std::move(answers));
  return table;
}

}  // namespace

std::string DayBefore(std::string_view iso, int days) {
  const auto date = ParseIso(iso);
  if (!date) return {};
  // Subtracting on sys_days, a plain count of days, takes care of month ends and leap years: one
  // day before 2024-03-01 is 2024-02-29.
  return Iso(std::chrono::year_month_day{std::chrono::sys_days{*date} - std::chrono::days{days}});
}

// Blocks are added in reading order: the kinds table, the longest streak, the day chart, then the
// missed concepts or a line saying there are none.
art::Picture StatsPicture(const progress::Stats& stats, std::string_view todayIso) {
  art::Picture picture{kStatsAsset, kCardWidth, kCardHeight, {}};
  picture.blocks.push_back(KindTable(stats));
  picture.blocks.push_back(
      art::Paragraph{text::Format("stats.card.longest_streak", {{"count", Count(stats.longestStreak)}})});
  picture.blocks.push_back(DayChart(stats, todayIso));

  // The concepts that cost the most: the most wrong answers, then the lowest share right.
  struct Missed {
    std::string id;
    int answers, wrong;
  };
  std::vector<Missed> missed;
  for (const auto& [id, counts] : stats.byConcept) {
    // As with the kinds, first is the number of answers and second the right ones.
    const int wrong = counts.first - counts.second;
    if (wrong > 0) missed.push_back({id, counts.first, wrong});
  }
  std::sort(missed.begin(), missed.end(), [](const Missed& a, const Missed& b) {
    if (a.wrong != b.wrong) return a.wrong > b.wrong;
    // Fewer answers for as many wrong is the lower share right.
    if (a.answers != b.answers) return a.answers < b.answers;
    // std::sort does not keep equal elements in order, so the id settles full ties and the same
    // statistics always name the same concepts.
    return a.id < b.id;
  });
  if (missed.empty()) {
    picture.blocks.push_back(art::Paragraph{text::Text("stats.card.no_misses")});
  } else {
    art::Table table;
    table.rows.push_back({text::Text("stats.card.concept_column"), text::Text("stats.card.missed_column"),
                          text::Text("stats.card.accuracy")});
    // Fewer than three missed concepts give a shorter table.
    for (std::size_t i = 0; i < missed.size() && i < kWorstConcepts; ++i) {
      table.rows.push_back({ConceptName(missed[i].id), Count(missed[i].wrong),
                            Percent(missed[i].answers - missed[i].wrong, missed[i].answers)});
    }
    picture.blocks.push_back(std::move(table));
  }
  return picture;
}

// The kept place.

namespace {

// Each kind of place has its own setting, and the mode says which of them to open. Places already
// kept are found under these exact keys, so renaming one loses them.
constexpr std::string_view kLessonKey = "position.lesson", kTestKey = "position.test", kQuizKey = "position.quiz",
                           kModeKey = "position.mode";

// The chapter a page or question belongs to, from its name: "CH3_PR2_PG1" and
// "CH3_TEST4" are chapter 3's, "SUM_CH2_PG1" is the summary-only run's.
std::optional<GameEnum::LessonChapter> ChapterOf(std::string_view name) {
  // rfind with position 0 tests for a prefix without searching the rest of the name.
  if (name.rfind("SUM_", 0) == 0) return GameEnum::LessonChapter::SUMMARY_ONLY;
  // Chapter numbers are one character: in "CH3_TEST4" index 2 is the number and index 3 the
  // underscore, while "CH10_PG1" has a 0 at index 3 and yields nothing.
  if (name.size() < 4 || name.rfind("CH", 0) != 0 || name[3] != '_') return std::nullopt;
  return Util::FromName<GameEnum::LessonChapter>(std::string("CHAPTER") + name[2]);
}

// A quiz setting after parsing. The names and the number are well formed, but only CanResume
// checks that the quiz exists and that the stage fits the type.
struct KeptQuiz {
  GameEnum::QuizType type;
  std::int32_t number;
  GameEnum::QuizProgress stage;
};

// Splits at the first two spaces. In "FAN_FU_SCORE 12 FU" they are at 12 and 15, so the type is
// characters 0 to 11, the number is "12" and the stage is the rest. A further space stays in the
// stage and makes its name unknown.
std::optional<KeptQuiz> ParseQuiz(std::string_view value) {
  const std::size_t a = value.find(' ');
  // Without the test for npos, a + 1 would wrap to 0 and the search would start over.
  const std::size_t b = a == std::string_view::npos ? a : value.find(' ', a + 1);
  if (b == std::string_view::npos) return std::nullopt;
  const auto type = Util::FromName<GameEnum::QuizType>(value.substr(0, a));
  const auto stage = Util::FromName<GameEnum::QuizProgress>(value.substr(b + 1));
  std::int32_t number = -1;
  const std::string_view digits = value.substr(a + 1, b - a - 1);
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Refuses unknown names, an empty or overlong number, trailing characters after the digits, and
  // a minus sign.
  if (!type || !stage || ec != std::errc() || end != digits.data() + digits.size() || number < 0) return std::nullopt;
  return KeptQuiz{*type, number, *stage};
}

// Whether a quiz of this type passes through the stage.
bool StageOfType(GameEnum::QuizProgress stage, GameEnum::QuizType type) {
  // Follows the same stage order the quiz itself uses. The match is tested before the end, so DONE
  // belongs to every type; the walk relies on NextStage reaching DONE in the end.
  for (auto s = QuizContentScene::QuizFacade::FirstStage(type);; s = QuizContentScene::QuizFacade::NextStage(s, type)) {
    if (s == stage) return true;
    if (s == GameEnum::QuizProgress::DONE) return false;
  }
}

// Turns a kept name back into its enum value, but only if the name is known, is not NOTHING and
// belongs to a chapter. Resume relies on this when it dereferences both Content and ChapterOf
// without testing them.
template <class E>
std::optional<E> Content(const std::optional<std::string>& name) {
  if (!name) return std::nullopt;
  const auto value = Util::FromName<E>(*name);
  if (!value || *value == E::NOTHING || !ChapterOf(*name)) return std::nullopt;
  return value;
}

}  // namespace

// The inverse of ParseQuiz. The single spaces are the format, which works because enum names
// contain none.
std::string PositionKeeper::QuizValue(GameEnum::QuizType type, std::int32_t quizNumber, GameEnum::QuizProgress stage) {
  return Str(Util::ToName(type)) + " " + std::to_string(quizNumber) + " " + Str(Util::ToName(stage));
}

// Without a store the mode stays blank and CanResume says no. CONTINUE is set here because
// Switched only acts on a later switch to the title.
void PositionKeeper::Start() {
  if (store != nullptr) {
    lesson_ = store->Setting(kLessonKey).value_or("");
    test_ = store->Setting(kTestKey).value_or("");
    quiz_ = store->Setting(kQuizKey).value_or("");
    mode_ = store->Setting(kModeKey).value_or("");
  }
  ShowContinue();
}

void PositionKeeper::ShowContinue() {
  // As every button that cannot act: blank, keeping its place.
  const bool can = CanResume();
  continueTrigger->enabled = can;
  continueText->text = can ? text::Text("title.continue") : "";
}

// The copy in memory changes only after the store accepts the write, so a refused value is tried
// again the next time it is shown. The two tests are separate: returning from a quiz to the same
// lesson page writes the mode alone.
void PositionKeeper::Keep(std::string& held, std::string_view key, std::string value, std::string_view mode) {
  if (store == nullptr) return;
  if (held != value && store->SetSetting(key, value)) held = std::move(value);
  if (mode_ != mode && store->SetSetting(kModeKey, mode)) mode_ = Str(mode);
}

void PositionKeeper::Switched(GameEnum::Canvas canvas) {
  // The title's buttons are set while it is on screen and no switch holds them.
  if (canvas == GameEnum::Canvas::TITLE) ShowContinue();
}

void PositionKeeper::KeepLesson(GameEnum::LessonContent page) {
  // Pages are kept by enum name, not by number, so reordering the enum leaves a kept place valid
  // while renaming an entry loses it.
  Keep(lesson_, kLessonKey, Str(Util::ToName(page)), "lesson");
}

void PositionKeeper::KeepTest(GameEnum::TestContent question) {
  Keep(test_, kTestKey, Str(Util::ToName(question)), "test");
}

void PositionKeeper::KeepQuiz(std::int32_t quizNumber, GameEnum::QuizProgress stage) {
  // The displayer reports only number and stage; the type is read from the manager at this moment,
  // so it has to be set before a quiz is displayed.
  Keep(quiz_, kQuizKey, QuizValue(quizTypeManager->GetQuizType(), quizNumber, stage), "quiz");
}

// Checks the text afresh on each call, since a kept setting may name content that no longer
// exists.
bool PositionKeeper::CanResume() const {
  if (mode_ == "lesson") return Content<GameEnum::LessonContent>(lesson_).has_value();
  if (mode_ == "test") {
    const auto question = Content<GameEnum::TestContent>(test_);
    // A question of the summary-only run has a chapter but is not offered for resuming.
    return question.has_value() && ChapterOf(test_) != GameEnum::LessonChapter::SUMMARY_ONLY;
  }
  if (mode_ == "quiz") {
    const auto quiz = ParseQuiz(quiz_);
    // Numbers count from 0, so the last valid one is the sum less one; ParseQuiz has already
    // refused negatives. The test of quiz comes first because the others dereference it.
    return quiz && quiz->number < currentQuizManager->quizContentsManager->GetQuizSum() &&
           StageOfType(quiz->stage, quiz->type);
  }
  return false;
}

void PositionKeeper::Resume() {
  // This guard is what makes every optional dereferenced below hold a value.
  if (!CanResume()) return;
  // As every facade does: the switch first, then the position, written into the hidden
  // panel.
  if (mode_ == "lesson") {
    canvasSwitcher->Switch(GameEnum::Canvas::LESSON_CONTENT);
    currentChapterManager->SetChapter(*ChapterOf(lesson_));
    currentLessonManager->SetCurrentLessonEnum(*Content<GameEnum::LessonContent>(lesson_));
    lessonContentFacade->DisplayLesson();
  } else if (mode_ == "test") {
    canvasSwitcher->Switch(GameEnum::Canvas::LESSON_TEST);
    currentChapterManager->SetChapter(*ChapterOf(test_));
    currentTestManager->SetCurrentTestEnum(*Content<GameEnum::TestContent>(test_));
    lessonTestFacade->DisplayTest();
  } else {
    // Parsed into a copy before anything is displayed, so a display that reports back and rewrites
    // quiz_ cannot change what is being restored.
    const KeptQuiz quiz = *ParseQuiz(quiz_);
    canvasSwitcher->Switch(GameEnum::Canvas::QUIZ_CONTENT);
    // The type goes before the display because KeepQuiz reads it from this manager when the
    // displayer reports.
    quizTypeManager->SetQuizType(quiz.type);
    currentQuizManager->RestoreQuiz(quiz.number);
    currentQuizManager->SetProgress(quiz.stage);
    quizDisplayer->Display(quiz.number, quiz.stage);
  }
}

// The statistics card.

std::string StatsDisplayer::Today() const {
  const auto now = scene()->platform().clocks->LocalNow();
  // A local time counts from the local midnight of 1970-01-01 as a system time counts
  // from UTC's, so its days are the local calendar's.
  return Iso(std::chrono::year_month_day{
      std::chrono::sys_days{std::chrono::floor<std::chrono::days>(now.time_since_epoch())}});
}

std::int64_t StatsDisplayer::UtcOffsetSeconds() const {
  const engine::Clocks& clocks = *scene()->platform().clocks;
  // The clocks' time points are compared through their counts since the epoch, and the difference
  // is the zone's offset, give or take the moment between the readings.
  const auto offset = std::chrono::duration_cast<std::chrono::seconds>(clocks.LocalNow().time_since_epoch() -
                                                                       clocks.UtcNow().time_since_epoch());
  // Zones are whole quarter hours apart; the two clocks are read a moment apart.
  constexpr std::int64_t kQuarter = 15 * 60;
  const std::int64_t s = offset.count();
  // Rounds to the nearest quarter hour. 19,799 seconds gives (19,799 + 450) / 900 = 22 quarters,
  // or 19,800, which is 5:30. Integer division truncates towards zero, so a negative offset is
  // rounded by its size and the sign put back: -12,601 becomes -12,600.
  return (s >= 0 ? (s + kQuarter / 2) / kQuarter : -((-s + kQuarter / 2) / kQuarter)) * kQuarter;
}

void StatsDisplayer::Display() {
  // Clears any earlier note, so a caller with something to say must write it after this call, as
  // Imported does.
  noteText->text.clear();
  // Where files cannot be moved (the desktop's window, whose command line does it, and
  // the driver) the two buttons would offer nothing.
  const bool transfer = store != nullptr && store->CanTransfer();
  exportButton->SetActive(transfer);
  importButton->SetActive(transfer);
  // The back button is placed on each call, so its box always matches whether the two others are
  // shown.
  Place(*backTitle, transfer ? kBackBetween : kBackAlone, Edge::Bottom);
  // Without a store the statistics are empty, which leads to the text for an empty record below.
  const progress::Stats stats = store == nullptr ? progress::Stats{} : store->ComputeStats(Today(), UtcOffsetSeconds());
  // What befell the kept progress (a damaged tail dropped, storage refused) is said here
  // once, unless it was said already.
  if (store != nullptr) {
    if (std::optional<std::string> notice = store->TakeNotice()) noteText->text = std::move(*notice);
  }
  const bool empty = stats.answers == 0;
  // Text and picture share a place, so exactly one of them is active.
  emptyText->gameObject()->SetActive(empty);
  statsImage->gameObject()->SetActive(!empty);
  if (empty || assets == nullptr) return;
  assets->Replace(StatsPicture(stats, Today()));
  // Looked up after the replacement, so that the picture shows the asset with its new content.
  statsImage->asset = assets->Find(kStatsAsset);
}

// The buttons.

void StatsFacade::Start() {
  // Sound is off only when the setting says exactly "off"; no store, no setting or any other text
  // leaves it on.
  soundSwitch->on = store == nullptr || store->Setting("sound").value_or("on") != "off";
  ShowSound();
}

void StatsFacade::ShowSound() {
  soundText->text = soundSwitch->on ? text::Text("title.sound_on") : text::Text("title.sound_off");
}

void StatsFacade::OnPointerClick(GameEnum::TitleSceneButton titleSceneButton) {
  switch (titleSceneButton) {
    case GameEnum::TitleSceneButton::CONTINUE: positionKeeper->Resume(); break;
    case GameEnum::TitleSceneButton::STATS_MODE:
      // The panel is switched to before it is filled, in the same order as Resume.
      canvasSwitcher->Switch(GameEnum::Canvas::STATS_VIEW);
      statsDisplayer->Display();
      break;
    case GameEnum::TitleSceneButton::SOUND:
      // The switch and caption change even when the choice cannot be stored; it then holds only
      // while the app runs.
      soundSwitch->on = !soundSwitch->on;
      if (store != nullptr) store->SetSetting("sound", soundSwitch->on ? "on" : "off");
      ShowSound();
      break;
    // Other title buttons are not handled here.
    default: break;
  }
}

void StatsFacade::OnPointerClick(GameEnum::StatsViewSceneButton statsViewSceneButton) {
  switch (statsViewSceneButton) {
    case GameEnum::StatsViewSceneButton::EXPORT_PROGRESS:
      // The note changes only when the store reports that the export was offered.
      if (store != nullptr && store->OfferExport(statsDisplayer->Today())) {
        statsDisplayer->noteText->text = text::Text("stats.exported");
      }
      break;
    case GameEnum::StatsViewSceneButton::IMPORT_PROGRESS:
      // The file comes later, when the learner has picked one; nothing when cancelled.
      if (store != nullptr) {
        // The callback holds this facade and may run long after the click, so the facade has to
        // live until the choice is settled.
        store->ChooseImport([this](std::optional<std::string> error, int added) { Imported(error, added); });
      }
      break;
    case GameEnum::StatsViewSceneButton::BACK_TITLE: canvasSwitcher->Switch(GameEnum::Canvas::TITLE); break;
  }
}

void StatsFacade::Imported(const std::optional<std::string>& error, int added) {
  if (error) {
    // After a failed import the card is left as it was.
    statsDisplayer->noteText->text = *error;  // the store's own line says why
    return;
  }
  // The card is computed again to take in the added answers. Display clears the note, so the count
  // is written after it.
  statsDisplayer->Display();
  statsDisplayer->noteText->text = text::Format("stats.imported", {{"count", Count(added)}});
}

// Building.

void StatsParts::Build(BuildContext& context, FrameworkParts& framework, engine::GameObject& titleArea) {
  const ButtonFeedback& fb = context.feedback;
  // One object carries the facade, the displayer and the position keeper.
  engine::GameObject& holder = context.systems.AddChild("Stats");
  // Created before the buttons, because the event components copy this pointer as they are added.
  statsFacade = &holder.AddComponent<StatsFacade>();
  // Points into this StatsParts, which must therefore stay at the same address while the facade is
  // in use.
  statsFacade->soundSwitch = &soundSwitch;

  // The title's top row, under the banner band and above the app's name.
  constexpr float kRowWidth = 312.0f, kRowGap = (kDesignWidth - 80.0f - 3 * kRowWidth) / 2;
  // The row's gap is what remains of the design width after 40 at each side and three buttons,
  // split in two, so the third button ends 40 short of the right edge.
  continueButton =
      &AddButton(titleArea, "CONTINUE", text::Text("title.continue"), Box{40, kTopRowY, kRowWidth, reach::kTarget}, fb);
  statsMode = &AddButton(titleArea, "STATS_MODE", text::Text("title.stats"),
                         Box{40 + kRowWidth + kRowGap, kTopRowY, kRowWidth, reach::kTarget}, fb);
  // The caption is provisional: StatsFacade::Start rewrites it from the kept setting.
  sound = &AddButton(titleArea, "SOUND", text::Text("title.sound_on"),
                     Box{40 + 2 * (kRowWidth + kRowGap), kTopRowY, kRowWidth, reach::kTarget}, fb);
  statsFacade->soundText = &Caption(*sound);
  auto addTitleEvent = [this](engine::GameObject& button, GameEnum::TitleSceneButton value) {
    Caption(button).fontSize = 44.0f;
    auto& event = button.AddComponent<TitleRowButtonEvent>();
    event.statsFacade = statsFacade;
    event.titleSceneButton = value;
  };
  addTitleEvent(*continueButton, GameEnum::TitleSceneButton::CONTINUE);
  addTitleEvent(*statsMode, GameEnum::TitleSceneButton::STATS_MODE);
  addTitleEvent(*sound, GameEnum::TitleSceneButton::SOUND);

  // The statistics screen.
  panel = &framework.AddPanel(context, GameEnum::Canvas::STATS_VIEW);
  engine::GameObject& area = AddSafeArea(*panel);
  heading = &AddLabel(area, "Heading", text::Text("stats.heading"), Box{40, kHeadingY, 1000, kHeadingHeight}, Edge::Top,
                      look::kHeadingSize);
  heading->bold = true;
  // Has no asset yet and stays hidden until Display has drawn a card with something on it.
  statsImage = &AddPicture(area, "statsImage", nullptr, Box{40, kCardTop, kCardWidth, kCardHeight});
  statsImage->gameObject()->SetActive(false);
  emptyText = &AddLabel(area, "emptyText", text::Text("stats.empty"), Box{40, kCardTop, 1000, 260}, Edge::Top);
  emptyText->color = look::kDimText;
  noteText = &AddLabel(area, "noteText", "", Box{40, kNoteY, 1000, kNoteHeight}, Edge::Bottom, 36.0f);
  noteText->color = look::kDimText;
  // Starts in its position for standing alone, which fits export and import being hidden below;
  // Display corrects all three once it can ask the store.
  backTitle = &AddButton(area, "BACK_TITLE", text::Text("stats.back"), kBackAlone, fb, Edge::Bottom);
  exportButton = &AddButton(area, "EXPORT_PROGRESS", text::Text("stats.export"), kExportBox, fb, Edge::Bottom);
  importButton = &AddButton(area, "IMPORT_PROGRESS", text::Text("stats.import"), kImportBox, fb, Edge::Bottom);
  auto addEvent = [this](engine::GameObject& button, GameEnum::StatsViewSceneButton value) {
    auto& event = button.AddComponent<StatsButtonEvent>();
    event.statsFacade = statsFacade;
    event.statsViewSceneButton = value;
  };
  addEvent(*exportButton, GameEnum::StatsViewSceneButton::EXPORT_PROGRESS);
  addEvent(*importButton, GameEnum::StatsViewSceneButton::IMPORT_PROGRESS);
  addEvent(*backTitle, GameEnum::StatsViewSceneButton::BACK_TITLE);
  exportButton->SetActive(false);
  importButton->SetActive(false);

  statsDisplayer = &holder.AddComponent<StatsDisplayer>();
  statsDisplayer->statsImage = statsImage;
  statsDisplayer->emptyText = emptyText;
  statsDisplayer->noteText = noteText;
  statsDisplayer->exportButton = exportButton;
  statsDisplayer->importButton = importButton;
  statsDisplayer->backTitle = backTitle;
  statsFacade->statsDisplayer = statsDisplayer;

  positionKeeper = &holder.AddComponent<PositionKeeper>();
  // The keeper holds both the trigger and the caption, since ShowContinue changes them together.
  positionKeeper->continueTrigger = &Trigger(*continueButton);
  positionKeeper->continueText = &Caption(*continueButton);
  statsFacade->positionKeeper = positionKeeper;
}

// Needs Build to have run here and in the other parts, as it copies their pointers and sets hooks
// on their objects.
void StatsParts::Wire(Wiring& wiring) {
  statsFacade->canvasSwitcher = wiring.framework.canvasSwitcher;
  PositionKeeper& k = *positionKeeper;
  k.canvasSwitcher = wiring.framework.canvasSwitcher;
  k.currentChapterManager = wiring.lessons.currentChapterManager;
  k.currentLessonManager = wiring.lessons.currentLessonManager;
  k.currentTestManager = wiring.lessons.currentTestManager;
  k.lessonContentFacade = wiring.lessons.lessonContentFacade;
  k.lessonTestFacade = wiring.lessons.lessonTestFacade;
  k.quizTypeManager = wiring.quiz.quizTypeManager;
  k.currentQuizManager = wiring.quiz.currentQuizManager;
  k.quizDisplayer = wiring.quiz.quizDisplayer;
  // Capturing k refers to the component itself, not to the local name, so the hooks stay valid
  // after Wire returns, for as long as the component lives. Assigning a hook replaces any set
  // earlier.
  wiring.framework.canvasSwitcher->switched = [&k](GameEnum::Canvas canvas) { k.Switched(canvas); };
  wiring.lessons.lessonDisplayer->displayed = [&k](GameEnum::LessonContent page) { k.KeepLesson(page); };
  wiring.lessons.testDisplayer->displayed = [&k](GameEnum::TestContent question) { k.KeepTest(question); };
  wiring.quiz.quizDisplayer->displayed = [&k](std::int32_t quiz, GameEnum::QuizProgress stage) {
    k.KeepQuiz(quiz, stage);
  };
}

// Call after Build, which creates the components, and before they start, since their Start methods
// read the settings. Only addresses are kept, so store and assets must outlive the scene's use of
// them.
void StatsParts::SetStore(progress::Store& store, Assets& assets) {
  positionKeeper->store = &store;
  statsDisplayer->store = &store;
  statsDisplayer->assets = &assets;
  statsFacade->store = &store;
}

}  // namespace scene
