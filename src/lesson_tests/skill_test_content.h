#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/game_enum.h"

namespace LessonTest {

using Util::GameEnum;

/// One skill-test question: a picture posing it, four answers and the button of the
/// right one, linked to the questions before and after it in its chapter.
class TestContent {
 public:
  TestContent(std::string title, const engine::ImageAsset* testImage, std::array<std::string, 4> answersText,
              GameEnum::AnswerButton correctAnswer, GameEnum::TestContent previousTest,
              GameEnum::TestContent followingTest)
      : title(std::move(title)),
        previousTestEnum(previousTest),
        followingTestEnum(followingTest),
        correctAnswer(correctAnswer),
        testImage(testImage),
        answersText(std::move(answersText)) {}

  const std::string& GetTitle() const { return title; }
  const engine::ImageAsset* GetSprite() const { return testImage; }
  /// The answer of ANSWER1 for 1 to ANSWER4 for 4; throws std::out_of_range otherwise.
  const std::string& GetAnswerText(std::int32_t answerNumber) const;
  GameEnum::AnswerButton GetCorrectAnswer() const { return correctAnswer; }
  GameEnum::TestContent GetPreviousTestEnum() const { return previousTestEnum; }
  GameEnum::TestContent GetFollowingTestEnum() const { return followingTestEnum; }

 private:
  std::string title;
  GameEnum::TestContent previousTestEnum;
  GameEnum::TestContent followingTestEnum;
  GameEnum::AnswerButton correctAnswer;
  const engine::ImageAsset* testImage;
  std::array<std::string, 4> answersText;
};

/// Serves the test pictures by number.
class TestSpritesManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.NeedEach("sprites", sprites); }
  /// The test pictures in question order, set up with the scene.
  engine::ImageAssetList sprites;

  /// The picture at this index; throws std::out_of_range outside the list.
  const engine::ImageAsset* GetSprite(std::int32_t spriteNumber) const;
};

/// The 41 questions of the five chapters' tests, built when the scene starts.
class TestContentsManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("testSpritesManager", testSpritesManager); }
  TestSpritesManager* testSpritesManager = nullptr;  ///< wired with the scene

  void Start() override { SetTestContentsDictionary(); }

  /// The question of this value; throws std::out_of_range for NOTHING or any value
  /// outside CH1_TEST1 to CH5_TEST11.
  const TestContent& GetTestContent(GameEnum::TestContent testContentEnum) const;
  /// Number of questions held (41 once the scene has started).
  std::size_t size() const { return testContentsDictionary.size(); }

 private:
  void SetTestContentsDictionary();

  std::map<GameEnum::TestContent, TestContent> testContentsDictionary;
};

}  // namespace LessonTest
