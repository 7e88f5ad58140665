#include "lesson_tests/skill_test_content.h"

#include <stdexcept>

#include "content/records.h"

namespace LessonTest {

const std::string& TestContent::GetAnswerText(std::int32_t answerNumber) const {
  if (answerNumber < 1 || answerNumber > static_cast<std::int32_t>(answersText.size())) {
    throw std::out_of_range("no answer " + std::to_string(answerNumber) + " (answers are 1 to 4)");
  }
  return answersText[static_cast<std::size_t>(answerNumber - 1)];
}

const engine::ImageAsset* TestSpritesManager::GetSprite(std::int32_t spriteNumber) const {
  if (spriteNumber < 0 || static_cast<std::size_t>(spriteNumber) >= sprites.size()) {
    throw std::out_of_range("no test picture " + std::to_string(spriteNumber) + " in a list of " +
                            std::to_string(sprites.size()));
  }
  return sprites[static_cast<std::size_t>(spriteNumber)];
}

const TestContent& TestContentsManager::GetTestContent(GameEnum::TestContent testContentEnum) const {
  auto it = testContentsDictionary.find(testContentEnum);
  if (it == testContentsDictionary.end()) {
    throw std::out_of_range("no test question " + std::to_string(static_cast<int>(testContentEnum)));
  }
  return it->second;
}

void TestContentsManager::SetTestContentsDictionary() {
  testContentsDictionary = {};
  for (const content::TestRecord& question : content::TestRecords()) {
    std::array<std::string, 4> answers;
    for (std::size_t a = 0; a < answers.size(); ++a) answers[a] = std::string(question.answers[a]);
    testContentsDictionary.insert_or_assign(
        question.id, TestContent(question.title, testSpritesManager->GetSprite(question.picture), std::move(answers),
                                 question.correct, question.previous, question.following));
  }
}

}  // namespace LessonTest
