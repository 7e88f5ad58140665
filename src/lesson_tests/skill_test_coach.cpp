#include "lesson_tests/skill_test_coach.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "content/records.h"
#include "text/numbers.h"
#include "text/table.h"

namespace LessonTest {

namespace {

using Test = GameEnum::TestContent;

// The questions of the chapter of a question, found by its links.
std::pair<Test, int> ChapterOf(const TestContentsManager& catalogue, Test question) {
  Test first = question;
  while (catalogue.GetTestContent(first).GetPreviousTestEnum() != Test::NOTHING) {
    first = catalogue.GetTestContent(first).GetPreviousTestEnum();
  }
  int count = 1;
  for (Test t = catalogue.GetTestContent(first).GetFollowingTestEnum(); t != Test::NOTHING;
       t = catalogue.GetTestContent(t).GetFollowingTestEnum()) {
    ++count;
  }
  return {first, count};
}

}  // namespace

const std::string& TestHint(GameEnum::TestContent testContentEnum) {
  static const std::vector<std::string> hints = [] {
    std::vector<std::string> out;
    for (const content::TestRecord& question : content::TestRecords()) out.emplace_back(question.hint);
    return out;
  }();
  if (content::FindTest(testContentEnum) == nullptr) {
    throw std::out_of_range("no hint for test question " + std::to_string(static_cast<int>(testContentEnum)));
  }
  return hints[static_cast<std::size_t>(testContentEnum)];
}

std::string LessonTestCoach::FirstTryMessage(int questions, int rightFirst) {
  return text::Format("test.first_try",
                      {{"questions", text::SmallNumber(questions)}, {"right", text::SmallNumber(rightFirst)}});
}

void LessonTestCoach::OnTestEntered() {
  firstAnswerRight.clear();
  tally.clear();
  hintText->text.clear();
  firstTryText->text.clear();
}

void LessonTestCoach::OnQuestionShown() {
  hintText->text.clear();
  // The count belongs to the question that ends the chapter: it goes while the learner
  // looks back at an earlier one and comes back with the last.
  firstTryText->text = currentTestManager->IsLastTestContent() ? tally : std::string();
}

void LessonTestCoach::OnAnswered(bool right) {
  const Test question = currentTestManager->GetCurrentTestContentEnum();
  firstAnswerRight.try_emplace(question, right);
  if (!right) {
    hintText->text = TestHint(question);
    return;
  }
  if (!currentTestManager->IsLastTestContent()) return;
  // The chapter is done: the hint of an earlier wrong try is no longer the news.
  hintText->text.clear();
  const auto [first, questions] = ChapterOf(*testContentsManager, question);
  int rightFirst = 0;
  Test t = first;
  for (int i = 0; i < questions; ++i) {
    const auto it = firstAnswerRight.find(t);
    if (it != firstAnswerRight.end() && it->second) ++rightFirst;
    t = testContentsManager->GetTestContent(t).GetFollowingTestEnum();
  }
  tally = FirstTryMessage(questions, rightFirst);
  firstTryText->text = tally;
}

void LessonTestCoach::OnScreenLeft() {
  tally.clear();
  hintText->text.clear();
  firstTryText->text.clear();
}

}  // namespace LessonTest
