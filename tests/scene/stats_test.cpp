// The statistics screen, the title's top row (continue, statistics, sound) and the kept
// place and sound setting.
#include "scene/concepts.h"
#include "scene/stats_parts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app_core/core.h"
#include "draw/picture_layout.h"
#include "host/cairo_painter.h"
#include "scene/reading.h"
#include "scene/stats_fixture.h"
#include "scene/wiring.h"
#include "support/driver.h"

using testing_support::Driver;

namespace {

progress::Stats SampleStats() {
  progress::Store store;
  for (const progress::Answer& a : testing_support::SampleAnswers()) store.Add(a);
  return store.ComputeStats("2026-01-31");
}

const art::Table& TableAt(const art::Picture& picture, std::size_t block) {
  return std::get<art::Table>(picture.blocks.at(block));
}

TEST(StatsPicture, WritesEveryFigureOfTheFixture) {
  const art::Picture card = scene::StatsPicture(SampleStats(), "2026-01-31");
  // By kind, with the whole in the first column: share right rounded to the nearest.
  EXPECT_EQ(TableAt(card, 0).rows, (std::vector<std::vector<std::string>>{
                                       {"種類", "合計", "符", "翻", "点数", "早見表"},
                                       {"正解率", "65％", "76％", "50％", "33％", "０％"},
                                       {"解答数", "23", "17", "２", "３", "１"},
                                   }));
  EXPECT_EQ(std::get<art::Paragraph>(card.blocks.at(1)).text, "最長連続正解　12問");

  const auto& chart = std::get<art::BarChart>(card.blocks.at(2));
  std::vector<int> days(30, 0);  // 2 to 31 January
  days[1] = 12, days[8] = 5, days[18] = 3, days[28] = 1, days[29] = 2;
  EXPECT_EQ(chart.values, days);
  const std::vector<std::string> labels = {"1/2", "1/9", "1/16", "1/23", "今日"};
  std::vector<std::string> shown;
  for (const std::string& label : chart.labels) {
    if (!label.empty()) shown.push_back(label);
  }
  EXPECT_EQ(shown, labels);
  EXPECT_EQ(chart.scale, "最多 12問");
  EXPECT_EQ(chart.summary,
            "この30日の解答数（最多 12問）：1/3 12問、1/10 ５問、1/20 ３問、1/30 １問、今日 ２問、ほかの日は0問");

  // The concepts that cost the most answers, by the engine's names; ties go to the one
  // with fewer answers.
  EXPECT_EQ(TableAt(card, 3).rows, (std::vector<std::vector<std::string>>{
                                       {"間違えやすい項目", "間違い", "正解率"},
                                       {"嵌張待ち", "４問", "20％"},
                                       {"親の点数", "３問", "25％"},
                                       {"ツモの支払い", "２問", "33％"},
                                   }));
}

TEST(StatsPicture, NamesConceptsAndDaysAcrossMonthAndYear) {
  const std::pair<const char*, const char*> names[] = {
      {"kanchan", "嵌張待ち"},
      {"pinfu", "平和"},
      {"yakuhai_seat_wind", "自風牌"},
      {"yakuhai_round_wind", "場風牌"},
      {"yakuhai_chun", "役牌"},
      {"dealer", "親の点数"},
      {"honba", "積み棒"},
      {"no_such_concept", "no_such_concept"},
  };
  for (const auto& [id, name] : names) EXPECT_EQ(scene::ConceptName(id), name) << id;

  EXPECT_EQ(scene::DayBefore("2026-03-01", 1), "2026-02-28");
  EXPECT_EQ(scene::DayBefore("2024-03-01", 1), "2024-02-29");
  EXPECT_EQ(scene::DayBefore("2026-01-05", 29), "2025-12-07");
  for (const char* bad : {"2026-02-30", "2026-1-05", "", "20260105xx"}) EXPECT_EQ(scene::DayBefore(bad, 1), "") << bad;
}

TEST(StatsPicture, NoWrongAnswerAndNoRecentDaySaySo) {
  progress::Store store;
  store.Add({testing_support::January2026(1), "fu", {"menzen_ron"}, true, true, 1000, ""});
  // Seen from March, January is outside the last 30 days.
  const art::Picture card = scene::StatsPicture(store.ComputeStats("2026-03-15"), "2026-03-15");
  const auto& chart = std::get<art::BarChart>(card.blocks.at(2));
  EXPECT_EQ(chart.values, std::vector<int>(30, 0));
  EXPECT_EQ(chart.scale, "");
  EXPECT_EQ(chart.summary, "この30日の解答数：この30日は解答なし");
  EXPECT_EQ(std::get<art::Paragraph>(card.blocks.at(3)).text, "間違えた項目はまだありません。");
}

// The card keeps its text size and one line a cell with the widest figures it can hold:
// six-figure counts, every day at its most, the longest names among the concepts.
TEST(StatsPicture, TheCardStandsAtFullSizeWithTheWidestFigures) {
  progress::Stats stats;
  stats.answers = 123456;
  stats.right = 98765;
  stats.longestStreak = 100000;
  for (const char* kind : {"fu", "han", "points", "table"}) stats.byKind[kind] = {30864, 24691};
  for (const char* id : {"ankan_terminal", "minkan_terminal", "yakuhai_round_wind", "pair_double_wind"}) {
    stats.byConcept[id] = {99999, 11111};
  }
  for (int i = 29; i >= 0; --i) stats.days.emplace_back(scene::DayBefore("2026-12-31", i), 4115);
  std::unique_ptr<host::CairoImage> scratch = host::CairoImage::Create(1, 1);
  std::unique_ptr<host::CairoPainter> painter = host::CairoPainter::For(*scratch);
  draw::PictureLayout layout;
  std::string error;
  ASSERT_TRUE(draw::LayOutPicture(*painter, scene::StatsPicture(stats, "2026-12-31"), layout, error)) << error;
  EXPECT_TRUE(layout.fullSize()) << layout.contentHeight << " of " << layout.available;
  EXPECT_EQ(layout.wrapped, std::vector<std::string>{});
  // Counts from ten thousand are written in 万, to a tenth.
  const art::Picture card = scene::StatsPicture(stats, "2026-12-31");
  EXPECT_EQ(TableAt(card, 0).rows[2],
            (std::vector<std::string>{"解答数", "12.3万", "3.1万", "3.1万", "3.1万", "3.1万"}));
}

app_core::Options On31January() {
  app_core::Options o = Driver::DefaultOptions();
  o.now = std::chrono::local_days{std::chrono::year{2026} / 1 / 31} + std::chrono::hours{20};
  return o;
}

std::vector<std::string> ReadTexts(Driver& d) {
  std::vector<std::string> out;
  for (const scene::ReadingItem& item : scene::ReadScreen(d.app().scene(), d.app().assets())) out.push_back(item.name);
  return out;
}

TEST(StatsScreen, ShowsTheEmptyStateThenTheCardWithEveryFigureRead) {
  Driver d(On31January());
  EXPECT_TRUE(d.Click("TITLE/STATS_MODE"));
  d.Wait(1.0);
  ASSERT_EQ(d.Active(), "STATS_VIEW");
  EXPECT_TRUE(d.Visible("STATS_VIEW/emptyText"));
  EXPECT_FALSE(d.Visible("STATS_VIEW/statsImage"));
  // Without a host that moves files, the screen offers no export or import.
  EXPECT_FALSE(d.Visible("STATS_VIEW/EXPORT_PROGRESS"));
  EXPECT_FALSE(d.Visible("STATS_VIEW/IMPORT_PROGRESS"));

  for (const progress::Answer& a : testing_support::SampleAnswers()) d.app().Progress().Add(a);
  d.Click("STATS_VIEW/BACK_TITLE");
  d.Wait(1.0);
  d.Click("TITLE/STATS_MODE");
  d.Wait(1.0);
  EXPECT_FALSE(d.Visible("STATS_VIEW/emptyText"));
  EXPECT_TRUE(d.Visible("STATS_VIEW/statsImage"));
  EXPECT_EQ(d.Object("STATS_VIEW/statsImage")["picture"], "stats/0");
  const std::vector<std::string> texts = ReadTexts(d);
  ASSERT_EQ(texts.size(), 3u);  // the heading, the card, the back button
  EXPECT_EQ(texts[0], "成績");
  EXPECT_EQ(texts[1], scene::PictureText(scene::StatsPicture(SampleStats(), "2026-01-31")));
  for (const char* figure : {"合計：23", "最長連続正解　12問", "今日 ２問", "嵌張待ち"}) {
    EXPECT_NE(texts[1].find(figure), std::string::npos) << figure;
  }
}

// The browser's file transfer as the store sees it: what was offered, and the file the
// learner will pick.
class FakeTransfer : public progress::FileTransfer {
 public:
  void Offer(const std::string& fileName, const std::string& contents) override {
    offered.emplace_back(fileName, contents);
  }
  void Choose(std::function<void(std::string)> chosen) override { pending = std::move(chosen); }
  std::vector<std::pair<std::string, std::string>> offered;
  std::function<void(std::string)> pending;
};

TEST(StatsScreen, ExportAndImportGoThroughTheStoresTransferAndSayTheOutcome) {
  Driver d(On31January());
  FakeTransfer transfer;
  d.app().Progress().SetFileTransfer(&transfer);
  d.Click("TITLE/STATS_MODE");
  d.Wait(1.0);
  EXPECT_TRUE(d.Click("STATS_VIEW/EXPORT_PROGRESS"));
  ASSERT_EQ(transfer.offered.size(), 1u);
  EXPECT_EQ(transfer.offered[0].first, "tallymora-progress-2026-01-31.json");
  EXPECT_EQ(transfer.offered[0].second, d.app().Progress().ExportJson());
  EXPECT_EQ(d.Text("STATS_VIEW/noteText"), "成績をファイルに書き出しました。");

  // A bad file: the store's line, nothing changed.
  EXPECT_TRUE(d.Click("STATS_VIEW/IMPORT_PROGRESS"));
  ASSERT_TRUE(transfer.pending);
  transfer.pending("not json");
  EXPECT_EQ(d.Text("STATS_VIEW/noteText"), "読み込めません：JSONのファイルではありません");
  EXPECT_TRUE(d.app().Progress().Answers().empty());
  EXPECT_FALSE(d.Visible("STATS_VIEW/statsImage"));
  // Another device's export: merged, the card drawn, the new answers counted.
  progress::Store other;
  for (const progress::Answer& a : testing_support::SampleAnswers()) other.Add(a);
  transfer.pending = nullptr;
  EXPECT_TRUE(d.Click("STATS_VIEW/IMPORT_PROGRESS"));
  ASSERT_TRUE(transfer.pending);
  transfer.pending(other.ExportJson());
  EXPECT_EQ(d.Text("STATS_VIEW/noteText"), "成績を読み込みました：新しい解答 23問");
  EXPECT_TRUE(d.Visible("STATS_VIEW/statsImage"));
  EXPECT_EQ(d.app().Progress().Answers().size(), 23u);
}

// The place kept

std::string Setting(Driver& d, const char* key) { return d.app().Progress().Setting(key).value_or("(none)"); }

void Go(Driver& d, std::initializer_list<const char*> clicks) {
  for (const char* click : clicks) {
    EXPECT_TRUE(d.Click(click)) << click;
    d.Wait(1.0);
  }
}

TEST(Continue, IsOffUntilAPlaceIsKeptAndTheTitleShowsIt) {
  Driver d;
  EXPECT_FALSE(d.Enabled("TITLE/CONTINUE"));
  EXPECT_EQ(d.Text("TITLE/CONTINUE/Text"), "");
  EXPECT_FALSE(d.Click("TITLE/CONTINUE"));
  Go(d, {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", "SELECT_CHAPTER1_PARAGRAPH/START_LESSON"});
  EXPECT_EQ(Setting(d, "position.lesson"), "CH1_PR0_PG1");
  EXPECT_EQ(Setting(d, "position.mode"), "lesson");
  Go(d, {"LESSON_CONTENT/BACK_SELECT_PARAGRAPH", "SELECT_CHAPTER1_PARAGRAPH/BACK_SELECT_CHAPTER",
         "SELECT_LESSON_CHAPTER/BACK_TITLE"});
  EXPECT_TRUE(d.Enabled("TITLE/CONTINUE"));
  EXPECT_EQ(d.Text("TITLE/CONTINUE/Text"), "続きから");
}

// Each kind of place, left by its back buttons after the position moved on elsewhere,
// is opened again as it was.
TEST(Continue, OpensTheLastPageQuestionOrQuizAsLeft) {
  struct Case {
    const char* name;
    std::vector<const char*> there;  // from the title to the place
    std::vector<const char*> away;   // back to the title, changing the position on the way
    std::string panel;
    std::vector<std::pair<const char*, std::string>> state;
  };
  const Case cases[] = {
      {"a lesson page of chapter 3",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER3", "SELECT_CHAPTER3_PARAGRAPH/SELECT_PARAGRAPH3",
        "LESSON_CONTENT/FOLLOWING"},
       {"LESSON_CONTENT/BACK_SELECT_PARAGRAPH", "SELECT_CHAPTER3_PARAGRAPH/BACK_SELECT_CHAPTER",
        "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", "SELECT_CHAPTER1_PARAGRAPH/BACK_SELECT_CHAPTER",
        "SELECT_LESSON_CHAPTER/BACK_TITLE"},
       "LESSON_CONTENT",
       {{"chapter", "CHAPTER3"}, {"lesson", "CH3_PR3_PG2"}}},
      {"a page of the summary-only run",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_SUMMARY_ONLY", "LESSON_CONTENT/FOLLOWING"},
       {"LESSON_CONTENT/BACK_SELECT_PARAGRAPH", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER2",
        "SELECT_CHAPTER2_PARAGRAPH/BACK_SELECT_CHAPTER", "SELECT_LESSON_CHAPTER/BACK_TITLE"},
       "LESSON_CONTENT",
       {{"chapter", "SUMMARY_ONLY"}, {"lesson", "SUM_CH2_PG1"}}},
      {"a question of chapter 4's test",
       {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER4", "SELECT_CHAPTER4_PARAGRAPH/SELECT_TEST",
        "LESSON_TEST/FOLLOWING", "LESSON_TEST/FOLLOWING"},
       {"LESSON_TEST/BACK_SELECT_PARAGRAPH", "SELECT_CHAPTER4_PARAGRAPH/BACK_SELECT_CHAPTER",
        "SELECT_LESSON_CHAPTER/SELECT_CHAPTER2", "SELECT_CHAPTER2_PARAGRAPH/BACK_SELECT_CHAPTER",
        "SELECT_LESSON_CHAPTER/BACK_TITLE"},
       "LESSON_TEST",
       {{"chapter", "CHAPTER4"}, {"test", "CH4_TEST3"}}},
      {"a fu quiz with its answer shown",
       {"TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/FU", "QUIZ_CONTENT/SHOW_ANSWER"},
       {"QUIZ_CONTENT/BACK_SELECT_QUIZ", "SELECT_QUIZ_TYPE/BACK_TITLE"},
       "QUIZ_CONTENT",
       {{"quizType", "FU"}, {"quizProgress", "DONE"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver d;
    for (const char* click : c.there) Go(d, {click});
    const nlohmann::json there = d.State();
    const std::string shown = d.Object(c.panel == "QUIZ_CONTENT"  ? "QUIZ_CONTENT/quizImage"
                                       : c.panel == "LESSON_TEST" ? "LESSON_TEST/testImage"
                                                                  : "LESSON_CONTENT/lessonImage")["picture"];
    for (const char* click : c.away) Go(d, {click});
    ASSERT_EQ(d.Active(), "TITLE");
    Go(d, {"TITLE/CONTINUE"});
    const nlohmann::json back = d.State();
    EXPECT_EQ(back["activeCanvas"], c.panel);
    for (const auto& [field, value] : c.state) {
      EXPECT_EQ(back[field], value) << field;
      EXPECT_EQ(back[field], there[field]) << field;
    }
    EXPECT_EQ(back["quiz"], there["quiz"]);
    const std::string again = d.Object(c.panel == "QUIZ_CONTENT"  ? "QUIZ_CONTENT/quizImage"
                                       : c.panel == "LESSON_TEST" ? "LESSON_TEST/testImage"
                                                                  : "LESSON_CONTENT/lessonImage")["picture"];
    EXPECT_EQ(again, shown);
  }
}

TEST(Continue, TheLastModeWinsAndAQuizComesBackAtItsStage) {
  Driver d;
  Go(d, {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", "SELECT_CHAPTER1_PARAGRAPH/START_LESSON",
         "LESSON_CONTENT/BACK_SELECT_PARAGRAPH", "SELECT_CHAPTER1_PARAGRAPH/BACK_SELECT_CHAPTER",
         "SELECT_LESSON_CHAPTER/BACK_TITLE", "TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/FAN_FU_SCORE"});
  // Answer the han stage right: the stage that follows the mark is kept.
  const int quiz = d.State()["quiz"];
  const auto& record = d.app().wiring().quiz.quizContentsManager->GetQuizContent(quiz);
  const int right = static_cast<int>(record.GetCorrectAnswerButton(Util::GameEnum::QuizProgress::FAN)) + 1;
  Go(d, {("QUIZ_CONTENT/ANSWER" + std::to_string(right)).c_str()});
  d.Wait(1.5);
  EXPECT_EQ(Setting(d, "position.quiz"), "FAN_FU_SCORE " + std::to_string(quiz) + " FU");
  const std::string fanAnswer = d.Text("QUIZ_CONTENT/fanAnswerText");
  Go(d, {"QUIZ_CONTENT/BACK_SELECT_QUIZ", "SELECT_QUIZ_TYPE/BACK_TITLE", "TITLE/CONTINUE"});
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
  EXPECT_EQ(d.State()["quiz"], quiz);
  EXPECT_EQ(d.State()["quizProgress"], "FU");
  EXPECT_EQ(d.Text("QUIZ_CONTENT/fanAnswerText"), fanAnswer);
  // The next quiz is another one, as after any quiz.
  Go(d, {"QUIZ_CONTENT/NEXT_QUIZ"});
  EXPECT_NE(d.State()["quiz"], quiz);
}

TEST(Continue, AKeptPlaceThatIsNoLongerOneLeavesContinueOff) {
  const std::vector<std::pair<std::string, std::string>> bad[] = {
      {{"position.mode", "lesson"}, {"position.lesson", "NOTHING"}},
      {{"position.mode", "lesson"}, {"position.lesson", "CH9_PR0_PG1"}},
      {{"position.mode", "test"}, {"position.test", "CH1_TEST99"}},
      {{"position.mode", "quiz"}, {"position.quiz", "FAN_FU_SCORE 30 FAN"}},
      {{"position.mode", "quiz"}, {"position.quiz", "FU 3 FAN"}},  // a fu quiz has no han stage
      {{"position.mode", "quiz"}, {"position.quiz", "FU -1 FU"}},
      {{"position.mode", "quiz"}, {"position.quiz", "FU 3"}},
      {{"position.mode", "drill"}, {"position.lesson", "CH1_PR0_PG1"}},
  };
  for (const auto& settings : bad) {
    Driver d;
    for (const auto& [key, value] : settings) d.app().Progress().SetSetting(key, value);
    scene::PositionKeeper& keeper = *d.app().wiring().stats.positionKeeper;
    keeper.Start();  // as a start on a store that holds these
    EXPECT_FALSE(d.Enabled("TITLE/CONTINUE")) << settings.back().second;
    keeper.Resume();
    d.Wait(1.0);
    EXPECT_EQ(d.Active(), "TITLE");
  }
}

// The state the driver reports is the same with or without the kept place.
TEST(Continue, KeepingThePlaceChangesNoStateTheDriverReports) {
  const std::vector<const char*> clicks = {
      "TITLE/QUIZ_MODE",        "SELECT_QUIZ_TYPE/FAN_FU",       "QUIZ_CONTENT/NEXT_QUIZ",
      "QUIZ_CONTENT/NEXT_QUIZ", "QUIZ_CONTENT/BACK_SELECT_QUIZ", "SELECT_QUIZ_TYPE/BACK_TITLE"};
  Driver kept, plain;
  plain.app().wiring().stats.positionKeeper->store = nullptr;
  for (const char* click : clicks) {
    kept.Click(click);
    plain.Click(click);
    kept.Wait(1.0);
    plain.Wait(1.0);
    EXPECT_EQ(kept.State(), plain.State()) << click;
  }
}

// A run of the app on kept progress: the records of a store whose backend is memory
// that outlives the run, as a file outlives the process.
class KeptRecords : public progress::Backend {
 public:
  explicit KeptRecords(std::vector<std::string>& records) : records_(records) {}
  std::vector<std::string_view> Load() override { return {records_.begin(), records_.end()}; }
  bool Append(const std::vector<std::string>& records) override {
    records_.insert(records_.end(), records.begin(), records.end());
    return true;
  }
  std::optional<std::string> TakeNotice() override { return std::nullopt; }

 private:
  std::vector<std::string>& records_;
};

struct AppRun {
  explicit AppRun(std::vector<std::string>& records) : core({}, std::make_unique<KeptRecords>(records)) {
    core.Boot({});
  }
  engine::GameObject& Object(const std::string& path) {
    engine::GameObject* object = core.scene().FindPath(path);
    if (object == nullptr) throw std::runtime_error("no " + path);
    return *object;
  }
  std::string Text(const std::string& path) { return Object(path).GetComponent<engine::TextLabel>()->text; }
  void Click(const std::string& path) {
    auto* trigger = Object(path).GetComponent<engine::PointerTrigger>();
    EXPECT_TRUE(trigger->PointerDown()) << path;
    trigger->PointerUp(true);
    for (int frame = 0; frame < 90; ++frame) core.Advance(1.0 / 60.0);
  }
  std::string Active() { return core.ActivePanel()->name(); }
  app_core::Core core;
};

// A store whose backend refuses: the screen says so once, and the app goes on.
class RefusingRecords : public progress::Backend {
 public:
  std::vector<std::string_view> Load() override { return {}; }
  bool Append(const std::vector<std::string>&) override { return false; }
  std::optional<std::string> TakeNotice() override { return std::nullopt; }
};

TEST(StatsScreen, SaysTheStoresNoticeOnce) {
  app_core::Core core({}, std::make_unique<RefusingRecords>());
  core.Boot({});
  const scene::StatsParts& stats = core.app().wiring().stats;
  stats.statsFacade->OnPointerClick(Util::GameEnum::TitleSceneButton::SOUND);  // refused: kept in memory
  EXPECT_FALSE(stats.soundSwitch.on);
  stats.statsDisplayer->Display();
  EXPECT_EQ(stats.noteText->text, "記録を保存できませんでした。ここからの記録はアプリを閉じると消えます");
  stats.statsDisplayer->Display();
  EXPECT_EQ(stats.noteText->text, "");
}

TEST(Continue, ThePlaceAndTheSoundOutliveTheRun) {
  std::vector<std::string> records;
  {
    AppRun first(records);
    EXPECT_EQ(first.Text("TITLE/CONTINUE/Text"), "");
    for (const char* click :
         {"TITLE/SOUND", "TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER4",
          "SELECT_CHAPTER4_PARAGRAPH/SELECT_TEST", "LESSON_TEST/FOLLOWING", "LESSON_TEST/FOLLOWING"}) {
      first.Click(click);
    }
  }
  {
    AppRun second(records);
    EXPECT_EQ(second.Text("TITLE/SOUND/Text"), "音：オフ");
    EXPECT_EQ(second.Text("TITLE/CONTINUE/Text"), "続きから");
    EXPECT_EQ(second.Active(), "TITLE");  // the app still starts on the title
    const std::size_t kept = records.size();
    second.Click("TITLE/CONTINUE");
    EXPECT_EQ(records.size(), kept) << "the same question shown again writes nothing";
    EXPECT_EQ(second.Active(), "LESSON_TEST");
    const scene::Wiring& w = second.core.app().wiring();
    EXPECT_EQ(w.lessons.currentChapterManager->GetCurrentChapter(), Util::GameEnum::LessonChapter::CHAPTER4);
    EXPECT_EQ(w.lessons.currentTestManager->GetCurrentTestContentEnum(), Util::GameEnum::TestContent::CH4_TEST3);
    // Back in the test's chapter menu, as if the learner had come the long way.
    second.Click("LESSON_TEST/BACK_SELECT_PARAGRAPH");
    EXPECT_EQ(second.Active(), "SELECT_CHAPTER4_PARAGRAPH");
    for (const char* click : {"SELECT_CHAPTER4_PARAGRAPH/BACK_SELECT_CHAPTER", "SELECT_LESSON_CHAPTER/BACK_TITLE",
                              "TITLE/QUIZ_MODE", "SELECT_QUIZ_TYPE/SCORE"}) {
      second.Click(click);
    }
  }
  AppRun third(records);
  third.Click("TITLE/CONTINUE");
  EXPECT_EQ(third.Active(), "QUIZ_CONTENT");
  const scene::Wiring& w = third.core.app().wiring();
  EXPECT_EQ(w.quiz.quizTypeManager->GetQuizType(), Util::GameEnum::QuizType::SCORE);
  EXPECT_EQ(w.quiz.currentQuizManager->GetProgress(), Util::GameEnum::QuizProgress::SCORE);
}

// Sound

TEST(SoundSetting, TheSwitchMutesEveryClipAndIsKept) {
  Driver d;
  EXPECT_EQ(d.Text("TITLE/SOUND/Text"), "音：オン");
  d.Run("sounds");
  EXPECT_TRUE(d.Click("TITLE/SOUND"));
  EXPECT_EQ(d.Text("TITLE/SOUND/Text"), "音：オフ");
  EXPECT_EQ(Setting(d, "sound"), "off");
  d.Run("sounds");
  // A click and an answer's sound: nothing plays.
  Go(d, {"TITLE/LESSON_MODE", "SELECT_LESSON_CHAPTER/SELECT_CHAPTER1", "SELECT_CHAPTER1_PARAGRAPH/SELECT_TEST",
         "LESSON_TEST/ANSWER1"});
  EXPECT_TRUE(d.Run("sounds")["sounds"].empty());
  bool read = false;
  Go(d, {"LESSON_TEST/BACK_SELECT_PARAGRAPH", "SELECT_CHAPTER1_PARAGRAPH/BACK_SELECT_CHAPTER",
         "SELECT_LESSON_CHAPTER/BACK_TITLE"});
  for (const scene::ReadingItem& item : scene::ReadScreen(d.app().scene(), d.app().assets())) {
    if (item.path == "TITLE/SafeArea/SOUND") read = item.name == "音：オフ";
  }
  EXPECT_TRUE(read) << "the reading layer says the sound is off";
  EXPECT_TRUE(d.Click("TITLE/SOUND"));
  EXPECT_EQ(Setting(d, "sound"), "on");
  Go(d, {"TITLE/LESSON_MODE"});
  EXPECT_FALSE(d.Run("sounds")["sounds"].empty());
}

TEST(SoundSetting, AStoreThatSaysOffStartsMuted) {
  Driver d;
  d.app().Progress().SetSetting("sound", "off");
  d.app().wiring().stats.statsFacade->Start();
  EXPECT_EQ(d.Text("TITLE/SOUND/Text"), "音：オフ");
  d.Run("sounds");
  Go(d, {"TITLE/LESSON_MODE"});
  EXPECT_TRUE(d.Run("sounds")["sounds"].empty());
}

}  // namespace
