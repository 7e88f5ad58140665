#include "lesson_tests/test_content.h"

#include <stdexcept>
#include <string_view>

#include "text/numbers.h"

namespace LessonTest {

namespace {

using Test = GameEnum::TestContent;
using Answer = GameEnum::AnswerButton;

constexpr int kQuestionCount = 41;

// Questions per chapter, chapter 1 first.
constexpr std::array<int, 5> kChapterQuestions{3, 5, 7, 15, 11};

// One row of the catalogue: the four answers and the button of the right one.
struct Row {
  std::array<std::string_view, 4> answers;
  Answer correct;
};

constexpr std::array<Row, kQuestionCount> kRows{{
    // Chapter 1
    {{"基本点", "基本符", "翻数", "連荘数"}, Answer::ANSWER3},
    {{"３翻", "４翻", "５翻", "６翻"}, Answer::ANSWER2},
    {{"ジュンチャン", "混老頭", "混一色", "清一色"}, Answer::ANSWER4},
    // Chapter 2
    {{"50符", "60符", "70符", "80符"}, Answer::ANSWER3},
    {{"30符", "40符", "50符", "60符"}, Answer::ANSWER2},
    {{"５～６翻", "５～７翻", "６～７翻", "６～８翻"}, Answer::ANSWER3},
    {{"８～９翻", "８～10翻", "９～10翻", "９～11翻"}, Answer::ANSWER2},
    {{"10翻", "11翻", "12翻", "13翻"}, Answer::ANSWER4},
    // Chapter 3
    {{"5,000", "6,000", "8,000", "12,000"}, Answer::ANSWER3},
    {{"満貫", "跳満", "倍満", "三倍満"}, Answer::ANSWER2},
    {{"16,000", "20,000", "24,000", "32,000"}, Answer::ANSWER3},
    {{"満貫", "跳満", "倍満", "三倍満"}, Answer::ANSWER3},
    {{"３", "４", "５", "６"}, Answer::ANSWER2},
    {{"4,000", "6,000", "8,000", "10,000"}, Answer::ANSWER2},
    {{"8,000", "10,000", "12,000", "16,000"}, Answer::ANSWER3},
    // Chapter 4
    {{"２符", "４符", "10符", "20符"}, Answer::ANSWER4},
    {{"２符", "４符", "８符", "10符"}, Answer::ANSWER1},
    {{"２符", "４符", "８符", "10符"}, Answer::ANSWER4},
    {{"両面待ち", "シャンポン待ち", "辺張待ち", "多面待ち"}, Answer::ANSWER3},
    {{"シャンポン待ち", "嵌張待ち", "辺張待ち", "両面待ち"}, Answer::ANSWER2},
    {{"２符", "４符", "８符", "16符"}, Answer::ANSWER2},
    {{"２符", "４符", "８符", "16符"}, Answer::ANSWER3},
    {{"４符", "８符", "16符", "32符"}, Answer::ANSWER3},
    {{"４符", "８符", "16符", "32符"}, Answer::ANSWER4},
    {{"２", "３", "４", "６"}, Answer::ANSWER3},
    {{"２符", "４符", "６符", "８符"}, Answer::ANSWER2},
    {{"20符", "22符", "25符", "30符"}, Answer::ANSWER4},
    {{"15符", "20符", "25符", "30符"}, Answer::ANSWER3},
    {{"10符", "20符", "25符", "30符"}, Answer::ANSWER2},
    {{"10符", "20符", "25符", "30符"}, Answer::ANSWER4},
    // Chapter 5
    {{"１", "２", "３", "４"}, Answer::ANSWER2},
    {{"120", "240", "480", "960"}, Answer::ANSWER2},
    {{"480", "960", "1,440", "1,920"}, Answer::ANSWER4},
    {{"２", "４", "６", "８"}, Answer::ANSWER2},
    {{"１", "２", "４", "６"}, Answer::ANSWER2},
    {{"500", "1,000", "1,500", "2,000"}, Answer::ANSWER2},
    {{"1,300", "2,000", "2,500", "2,600"}, Answer::ANSWER4},
    {{"ニセン", "ニック", "ザンク", "ゴッパー"}, Answer::ANSWER3},
    {{"２翻", "３翻", "４翻", "５翻"}, Answer::ANSWER3},
    {{"イチサン", "ニーロク", "ザンク", "ゴーニー"}, Answer::ANSWER2},
    {{"ザンク", "ゴーロク", "ナナナナ（チッチ）", "ピンピンロク"}, Answer::ANSWER3},
}};

// "レッスン４　実力テスト10問目（全15問）"
std::string Title(int chapter, int question, int questions) {
  return "レッスン" + text::SmallNumber(chapter) + "　実力テスト" + text::SmallNumber(question) + "問目（全" +
         text::SmallNumber(questions) + "問）";
}

}  // namespace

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
  int value = 0;
  for (std::size_t c = 0; c < kChapterQuestions.size(); ++c) {
    const int questions = kChapterQuestions[c];
    for (int q = 1; q <= questions; ++q, ++value) {
      const Row& row = kRows[static_cast<std::size_t>(value)];
      std::array<std::string, 4> answers;
      for (std::size_t a = 0; a < answers.size(); ++a) answers[a] = std::string(row.answers[a]);
      const Test previous = q == 1 ? Test::NOTHING : static_cast<Test>(value - 1);
      const Test following = q == questions ? Test::NOTHING : static_cast<Test>(value + 1);
      testContentsDictionary.insert_or_assign(
          static_cast<Test>(value),
          TestContent(Title(static_cast<int>(c) + 1, q, questions), testSpritesManager->GetSprite(value),
                      std::move(answers), row.correct, previous, following));
    }
  }
}

}  // namespace LessonTest
