#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quiz/quiz_driver.h"

namespace {

using testing_support::QuizDriver;
using Util::GameEnum;
using P = GameEnum::QuizProgress;

const char* const kAnswers[] = {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4"};

std::vector<std::string> Captions(QuizDriver& d) {
  std::vector<std::string> out;
  for (const char* a : kAnswers) out.push_back(d.Text(std::string("QUIZ_CONTENT/") + a + "/Text"));
  return out;
}

std::vector<std::string> Choices(QuizDriver& d, P stage) {
  const auto* choices = d.Current().GetSelectAnswers(stage);
  return choices == nullptr ? std::vector<std::string>(4, "")
                            : std::vector<std::string>(choices->begin(), choices->end());
}

/// What the panel shows of the current quiz, as the displayer should write it at `stage`.
void ExpectPanelAt(QuizDriver& d, P stage) {
  SCOPED_TRACE(std::string("stage ") + std::string(Util::ToName(stage)));
  const auto& quiz = d.Current();
  const bool fan = stage != P::FAN;
  const bool fu = stage == P::SCORE || stage == P::DONE;
  const bool done = stage == P::DONE;
  EXPECT_EQ(d.Object("QUIZ_CONTENT/quizImage")["picture"], quiz.GetQuizSprite()->name);
  EXPECT_EQ(d.Text("QUIZ_CONTENT/fanAnswerText"), fan ? quiz.GetCorrectAnswerText(P::FAN) : "");
  const auto fuImage = d.Object("QUIZ_CONTENT/fuAnswerImage");
  EXPECT_EQ(fuImage["drawn"], fu);
  if (fu) {
    EXPECT_EQ(fuImage["picture"], quiz.GetAnswerSprite()->name);
  }
  EXPECT_EQ(d.Text("QUIZ_CONTENT/scoreAnswerText"), done ? quiz.GetCorrectAnswerText(P::SCORE) : "");
  EXPECT_EQ(Captions(d), Choices(d, stage));
  EXPECT_EQ(d.Text("QUIZ_CONTENT/SHOW_ANSWER/Text"), done ? "" : "答えを見る");
}

struct TypeCase {
  const char* type;
  std::vector<P> stages;  // asked in order, then DONE
};

class QuizTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(QuizTypes, RightAnswersWalkTheStagesOfTheType) {
  const TypeCase& c = GetParam();
  QuizDriver d;
  d.OpenMenu();
  d.Choose(c.type);
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
  EXPECT_EQ(d.State()["quizType"], c.type);
  EXPECT_NE(d.State()["quiz"], 0);
  for (P stage : c.stages) {
    ASSERT_EQ(d.Progress(), stage);
    ExpectPanelAt(d, stage);
    d.AnswerRight();
  }
  EXPECT_EQ(d.State()["quizProgress"], "DONE");
  ExpectPanelAt(d, P::DONE);  // a FAN_FU quiz also shows the score text it never asked
}

INSTANTIATE_TEST_SUITE_P(, QuizTypes,
                         ::testing::Values(TypeCase{"FAN_FU_SCORE", {P::FAN, P::FU, P::SCORE}},
                                           TypeCase{"FAN_FU", {P::FAN, P::FU}}, TypeCase{"FU", {P::FU}},
                                           TypeCase{"SCORE", {P::SCORE}}),
                         [](const auto& info) { return std::string(info.param.type); });

TEST(QuizScreen, RightAnswerShowsTheMarkForOneSecondThenMovesOn) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  d.Run("sounds");
  const std::string right = "QUIZ_CONTENT/" + d.RightButton();
  EXPECT_TRUE(d.Click(right));
  const auto sounds = d.Run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 2u);  // the click of the feedback, then the right-answer sound
  EXPECT_EQ(sounds[1]["clip"], "correct");
  EXPECT_EQ(sounds[1]["player"], d.Object(right)["path"]);
  EXPECT_TRUE(d.Visible(right + "/CorrectMark"));
  d.Wait(0.95);
  EXPECT_TRUE(d.Visible(right + "/CorrectMark"));
  EXPECT_EQ(d.Progress(), P::FAN);
  d.Wait(0.05);
  EXPECT_FALSE(d.Visible(right + "/CorrectMark"));
  EXPECT_EQ(d.Progress(), P::FU);
  ExpectPanelAt(d, P::FU);
}

TEST(QuizScreen, WrongAnswerBlocksTheScreenForOneSecondAndAsksAgain) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  const std::string wrong = "QUIZ_CONTENT/" + d.WrongButton();
  const auto before = Captions(d);
  d.Run("sounds");
  EXPECT_TRUE(d.Click(wrong));
  const auto sounds = d.Run("sounds")["sounds"];
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1]["clip"], "wrong");
  EXPECT_TRUE(d.Visible(wrong + "/WrongMark"));
  EXPECT_FALSE(d.Visible(wrong + "/CorrectMark"));
  // While the mark shows, no button of the screen takes a click and the captions step aside.
  for (const char* b : {"ANSWER1", "ANSWER2", "ANSWER3", "ANSWER4", "BACK_SELECT_QUIZ", "SHOW_ANSWER", "NEXT_QUIZ"}) {
    EXPECT_FALSE(d.Enabled(std::string("QUIZ_CONTENT/") + b)) << b;
  }
  EXPECT_FALSE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
  EXPECT_FALSE(d.Click("QUIZ_CONTENT/" + d.RightButton()));
  EXPECT_EQ(d.Object("QUIZ_CONTENT/ANSWER1/Text")["drawn"], false);
  d.Wait(1.0);
  EXPECT_FALSE(d.Visible(wrong + "/WrongMark"));
  EXPECT_TRUE(d.Enabled("QUIZ_CONTENT/NEXT_QUIZ"));
  EXPECT_EQ(d.Object("QUIZ_CONTENT/ANSWER1/Text")["drawn"], true);
  EXPECT_EQ(d.Progress(), P::FAN);
  EXPECT_EQ(Captions(d), before);
  d.AnswerRight();  // the same question can be answered again
  EXPECT_EQ(d.Progress(), P::FU);
}

TEST(QuizScreen, AnswerAtDoneDoesNothing) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FU");
  d.AnswerRight();
  ASSERT_EQ(d.Progress(), P::DONE);
  d.Run("sounds");
  for (const char* a : kAnswers) {
    EXPECT_TRUE(d.Click(std::string("QUIZ_CONTENT/") + a));
    EXPECT_FALSE(d.Visible(std::string("QUIZ_CONTENT/") + a + "/CorrectMark"));
    EXPECT_FALSE(d.Visible(std::string("QUIZ_CONTENT/") + a + "/WrongMark"));
  }
  const auto sounds = d.Run("sounds");
  for (const auto& s : sounds["sounds"]) EXPECT_EQ(s["clip"], "click");
  EXPECT_TRUE(d.Enabled("QUIZ_CONTENT/NEXT_QUIZ"));
  EXPECT_EQ(d.Progress(), P::DONE);
}

TEST(QuizScreen, ShowAnswerRevealsEverythingFromAnyStage) {
  for (const char* type : {"FAN_FU_SCORE", "FU", "SCORE"}) {
    SCOPED_TRACE(type);
    QuizDriver d;
    d.OpenMenu();
    d.Choose(type);
    EXPECT_TRUE(d.Click("QUIZ_CONTENT/SHOW_ANSWER"));
    EXPECT_EQ(d.Progress(), P::DONE);
    ExpectPanelAt(d, P::DONE);
    const auto first = d.Run("dump QUIZ_CONTENT");
    EXPECT_TRUE(d.Click("QUIZ_CONTENT/SHOW_ANSWER"));
    EXPECT_EQ(d.Run("dump QUIZ_CONTENT"), first);
  }
}

TEST(QuizScreen, ShowAnswerAfterAFirstRightAnswer) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  d.AnswerRight();
  d.AnswerRight();
  ASSERT_EQ(d.Progress(), P::SCORE);
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/SHOW_ANSWER"));
  ExpectPanelAt(d, P::DONE);
}

TEST(QuizScreen, NextQuizDrawsAnotherQuizAtTheFirstStage) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU");
  for (int i = 0; i < 40; ++i) {
    const int before = d.State()["quiz"];
    if (i % 2 == 0) d.AnswerRight();  // leave some quizzes mid-way
    EXPECT_TRUE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
    EXPECT_NE(d.State()["quiz"], before);
    ASSERT_EQ(d.Progress(), P::FAN);
  }
  ExpectPanelAt(d, P::FAN);
  EXPECT_EQ(d.State()["answerQuizCount"], 0);  // none of them was finished
}

TEST(QuizScreen, BackKeepsTheQuizAndChoosingAgainStartsANewOne) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FAN_FU_SCORE");
  d.AnswerRight();
  const int shown = d.State()["quiz"];
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/BACK_SELECT_QUIZ"));
  d.Wait(0.6);
  EXPECT_EQ(d.Active(), "SELECT_QUIZ_TYPE");
  EXPECT_EQ(d.State()["quiz"], shown);
  EXPECT_EQ(d.State()["quizProgress"], "FU");

  d.Choose("SCORE");
  EXPECT_EQ(d.Active(), "QUIZ_CONTENT");
  EXPECT_NE(d.State()["quiz"], shown);
  EXPECT_EQ(d.State()["quizProgress"], "SCORE");
  ExpectPanelAt(d, P::SCORE);
}

TEST(QuizMenu, TheQuizIsWrittenBeforeThePanelFadesIn) {
  QuizDriver d;
  d.OpenMenu();
  EXPECT_TRUE(d.Click("SELECT_QUIZ_TYPE/FAN_FU_SCORE"));
  // At once: the type is set and the quiz drawn and written, the panel still hidden.
  EXPECT_NE(d.State()["quiz"], 0);
  EXPECT_FALSE(d.Visible("QUIZ_CONTENT"));
  EXPECT_EQ(Captions(d), Choices(d, P::FAN));
  EXPECT_FALSE(d.Enabled("SELECT_QUIZ_TYPE/FU"));  // the menu is blocked during the switch
}

TEST(QuizMenu, BackTitleChangesNeitherTypeNorQuiz) {
  QuizDriver d;
  d.OpenMenu();
  d.Choose("FU");
  const auto before = d.State();
  EXPECT_TRUE(d.Click("QUIZ_CONTENT/BACK_SELECT_QUIZ"));
  d.Wait(0.6);
  EXPECT_TRUE(d.Click("SELECT_QUIZ_TYPE/BACK_TITLE"));
  d.Wait(0.6);
  auto after = d.State();
  EXPECT_EQ(after["activeCanvas"], "TITLE");
  for (const char* key : {"quizType", "quiz", "quizProgress"}) EXPECT_EQ(after[key], before[key]) << key;
}

TEST(QuizMenu, ValuesThatNameNoButtonDoNothing) {
  QuizDriver d;
  d.OpenMenu();
  const auto before = d.State();
  d.quiz().selectQuizTypeFacade->OnPointerClick(static_cast<GameEnum::SelectQuizTypeButton>(5));
  d.quiz().selectQuizTypeFacade->OnPointerClick(static_cast<GameEnum::SelectQuizTypeButton>(-1));
  d.quiz().quizFacade->OnPointerClick(static_cast<GameEnum::QuizSceneButton>(3));
  d.Wait(0.6);
  EXPECT_EQ(d.State(), before);
  EXPECT_EQ(d.Active(), "SELECT_QUIZ_TYPE");
}

}  // namespace

// The pictures a host draws ahead on the quiz are the ones the screen then shows: the fu
// picture of the quiz shown, until it is revealed, then the next quiz's hand (and its fu
// picture, for a type that starts at the score); nothing once the quiz is left.
TEST(QuizScreen, UpcomingPicturesAreTheOnesShownNext) {
  QuizDriver d;
  const auto names = [&] {
    std::vector<std::string> out;
    for (const auto& next : d.app().UpcomingPictures()) out.push_back(next.object->name() + " " + next.asset->name);
    return out;
  };
  EXPECT_TRUE(names().empty()) << "the title";
  d.OpenMenu();
  for (const char* type : {"FAN_FU_SCORE", "SCORE"}) {
    SCOPED_TRACE(type);
    d.Choose(type);
    const bool score = std::string(type) == "SCORE";
    for (int i = 0; i < 6; ++i) {
      std::vector<std::string> upcoming = names();
      if (!score) {
        ASSERT_FALSE(upcoming.empty());
        EXPECT_EQ(upcoming.front(), "fuAnswerImage " + d.Current().GetAnswerSprite()->name);
        upcoming.erase(upcoming.begin());
        d.AnswerRight();  // the fu picture shows once the han are answered
        ExpectPanelAt(d, P::FU);
        EXPECT_EQ(d.Object("QUIZ_CONTENT/fuAnswerImage")["drawn"], false);
        d.AnswerRight();
        ExpectPanelAt(d, P::SCORE);
        EXPECT_EQ(names(), upcoming) << "revealed: only the next quiz's";
      }
      EXPECT_TRUE(d.Click("QUIZ_CONTENT/NEXT_QUIZ"));
      std::vector<std::string> shown{"quizImage " + d.Current().GetQuizSprite()->name};
      if (score) shown.push_back("fuAnswerImage " + d.Current().GetAnswerSprite()->name);
      EXPECT_EQ(upcoming, shown) << "draw " << i;
    }
    EXPECT_TRUE(d.Click("QUIZ_CONTENT/BACK_SELECT_QUIZ"));
    d.Wait(0.6);
    EXPECT_TRUE(names().empty()) << "the menu";
  }
}
