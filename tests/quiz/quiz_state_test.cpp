#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "quiz/quiz_contents.h"
#include "quiz/quiz_state.h"
#include "scene/app.h"
#include "scene/wiring.h"

namespace {

using Util::GameEnum;

class QuizDraw : public ::testing::Test {
 protected:
  explicit QuizDraw(std::uint64_t seed = 7) {
    app.scene().random().Seed(seed);
    app.Boot();
  }
  CurrentQuizManager& current() { return *app.wiring().quiz.currentQuizManager; }
  scene::App app;
};

TEST_F(QuizDraw, AFreshSceneHoldsTheFirstValues) {
  EXPECT_EQ(app.wiring().quiz.quizTypeManager->GetQuizType(), GameEnum::QuizType::FAN_FU_SCORE);
  EXPECT_EQ(current().getCurrentQuizNumber(), 0);
  EXPECT_EQ(current().GetProgress(), GameEnum::QuizProgress::FAN);
}

TEST_F(QuizDraw, NeverRepeatsTheQuizJustShownAndReachesEveryOther) {
  std::set<int> seen;
  int previous = current().getCurrentQuizNumber();
  for (int i = 0; i < 3000; ++i) {
    current().SetNextQuiz();
    const int drawn = current().getCurrentQuizNumber();
    ASSERT_NE(drawn, previous) << "draw " << i;
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 30);
    seen.insert(drawn);
    previous = drawn;
  }
  EXPECT_EQ(seen.size(), 30u);
}

TEST_F(QuizDraw, DrawingLeavesTheStageAlone) {
  current().SetProgress(GameEnum::QuizProgress::SCORE);
  current().SetNextQuiz();
  EXPECT_EQ(current().GetProgress(), GameEnum::QuizProgress::SCORE);
}

// A scene of the quiz state alone, so that many seeds are cheap to try.
struct BareQuizScene {
  explicit BareQuizScene(std::uint64_t seed) {
    for (int k = 0; k < 30; ++k) assets.push_back(engine::ImageAsset{"quiz/" + std::to_string(k), 10, 10});
    engine::GameObject& root = scene.AddRoot("Systems");
    auto& sprites = root.AddComponent<QuizContentScene::QuizSpritesManager>();
    for (const auto& a : assets) sprites.quizSprites.push_back(&a);
    sprites.answerSprites = sprites.quizSprites;
    auto& contents = root.AddComponent<QuizContentScene::QuizContentsManager>();
    contents.quizSpritesManager = &sprites;
    current = &root.AddComponent<CurrentQuizManager>();
    current->quizContentsManager = &contents;
    scene.random().Seed(seed);
    scene.Awake();
    scene.Start();
  }
  std::vector<engine::ImageAsset> assets;
  engine::Scene scene;
  CurrentQuizManager* current = nullptr;
};

TEST(QuizFirstDraw, IsNeverQuizZeroAndFollowsTheSeed) {
  std::set<int> firsts;
  for (std::uint64_t seed = 0; seed < 1000; ++seed) {
    std::vector<int> draws[2];
    for (auto& run : draws) {
      BareQuizScene bare(seed);
      for (int i = 0; i < 3; ++i) {
        bare.current->SetNextQuiz();
        run.push_back(bare.current->getCurrentQuizNumber());
      }
    }
    ASSERT_NE(draws[0][0], 0) << "seed " << seed;
    ASSERT_EQ(draws[0], draws[1]) << "seed " << seed;
    firsts.insert(draws[0][0]);
  }
  EXPECT_EQ(firsts.size(), 29u);  // every quiz but 0 can come first
}

// A peek tells the quiz the next draw picks, as often as it is asked, and leaves the
// draws as they would be without it.
TEST(QuizPeek, ForetellsTheNextDrawAndChangesNone) {
  for (std::uint64_t seed = 0; seed < 50; ++seed) {
    BareQuizScene peeked(seed), plain(seed);
    for (int i = 0; i < 20; ++i) {
      const int next = peeked.current->PeekNextQuiz();
      ASSERT_EQ(peeked.current->PeekNextQuiz(), next) << "seed " << seed;
      peeked.current->SetNextQuiz();
      plain.current->SetNextQuiz();
      ASSERT_EQ(peeked.current->getCurrentQuizNumber(), next) << "seed " << seed << ", draw " << i;
      ASSERT_EQ(plain.current->getCurrentQuizNumber(), next) << "seed " << seed << ", draw " << i;
    }
  }
}

}  // namespace
