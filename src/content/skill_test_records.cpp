#include <stdexcept>
#include <vector>

#include "content/records.h"
#include "text/numbers.h"
#include "text/table.h"

namespace content {

namespace {

using T = GameEnum::TestContent;
using C = GameEnum::LessonChapter;
using A = GameEnum::AnswerButton;

// A question in question order: its chapter, its four answers, the right one, and the
// hint a wrong answer shows: the rule or the step that leads to the answer, never the
// answer itself, short enough for one line under the picture. Question k shows test
// picture k.
struct QuestionRow {
  T id;
  C chapter;
  std::array<std::string_view, 4> answers;  // the keys of the texts
  A correct;
  std::string_view hint;
};

constexpr QuestionRow kQuestions[] = {
    // Chapter 1
    {T::CH1_TEST1, C::CHAPTER1, {text::Key("test.ch1_test1.answer.1"), text::Key("test.ch1_test1.answer.2"), text::Key("test.ch1_test1.answer.3"), text::Key("test.ch1_test1.answer.4")}, A::ANSWER3,
     text::Key("test.ch1_test1.hint")},
    {T::CH1_TEST2, C::CHAPTER1, {text::Key("test.ch1_test2.answer.1"), text::Key("test.ch1_test2.answer.2"), text::Key("test.ch1_test2.answer.3"), text::Key("test.ch1_test2.answer.4")}, A::ANSWER2,
     text::Key("test.ch1_test2.hint")},
    {T::CH1_TEST3, C::CHAPTER1, {text::Key("test.ch1_test3.answer.1"), text::Key("test.ch1_test3.answer.2"), text::Key("test.ch1_test3.answer.3"), text::Key("test.ch1_test3.answer.4")}, A::ANSWER4,
     text::Key("test.ch1_test3.hint")},
    // Chapter 2
    {T::CH2_TEST1, C::CHAPTER2, {text::Key("test.ch2_test1.answer.1"), text::Key("test.ch2_test1.answer.2"), text::Key("test.ch2_test1.answer.3"), text::Key("test.ch2_test1.answer.4")}, A::ANSWER3,
     text::Key("test.ch2_test1.hint")},
    {T::CH2_TEST2, C::CHAPTER2, {text::Key("test.ch2_test2.answer.1"), text::Key("test.ch2_test2.answer.2"), text::Key("test.ch2_test2.answer.3"), text::Key("test.ch2_test2.answer.4")}, A::ANSWER2,
     text::Key("test.ch2_test2.hint")},
    {T::CH2_TEST3, C::CHAPTER2, {text::Key("test.ch2_test3.answer.1"), text::Key("test.ch2_test3.answer.2"), text::Key("test.ch2_test3.answer.3"), text::Key("test.ch2_test3.answer.4")}, A::ANSWER3,
     text::Key("test.ch2_test3.hint")},
    {T::CH2_TEST4, C::CHAPTER2, {text::Key("test.ch2_test4.answer.1"), text::Key("test.ch2_test4.answer.2"), text::Key("test.ch2_test4.answer.3"), text::Key("test.ch2_test4.answer.4")}, A::ANSWER2,
     text::Key("test.ch2_test4.hint")},
    {T::CH2_TEST5, C::CHAPTER2, {text::Key("test.ch2_test5.answer.1"), text::Key("test.ch2_test5.answer.2"), text::Key("test.ch2_test5.answer.3"), text::Key("test.ch2_test5.answer.4")}, A::ANSWER4,
     text::Key("test.ch2_test5.hint")},
    // Chapter 3
    {T::CH3_TEST1, C::CHAPTER3, {text::Key("test.ch3_test1.answer.1"), text::Key("test.ch3_test1.answer.2"), text::Key("test.ch3_test1.answer.3"), text::Key("test.ch3_test1.answer.4")}, A::ANSWER3,
     text::Key("test.ch3_test1.hint")},
    {T::CH3_TEST2, C::CHAPTER3, {text::Key("test.ch3_test2.answer.1"), text::Key("test.ch3_test2.answer.2"), text::Key("test.ch3_test2.answer.3"), text::Key("test.ch3_test2.answer.4")}, A::ANSWER2,
     text::Key("test.ch3_test2.hint")},
    {T::CH3_TEST3, C::CHAPTER3, {text::Key("test.ch3_test3.answer.1"), text::Key("test.ch3_test3.answer.2"), text::Key("test.ch3_test3.answer.3"), text::Key("test.ch3_test3.answer.4")}, A::ANSWER3,
     text::Key("test.ch3_test3.hint")},
    {T::CH3_TEST4, C::CHAPTER3, {text::Key("test.ch3_test4.answer.1"), text::Key("test.ch3_test4.answer.2"), text::Key("test.ch3_test4.answer.3"), text::Key("test.ch3_test4.answer.4")}, A::ANSWER3,
     text::Key("test.ch3_test4.hint")},
    {T::CH3_TEST5, C::CHAPTER3, {text::Key("test.ch3_test5.answer.1"), text::Key("test.ch3_test5.answer.2"), text::Key("test.ch3_test5.answer.3"), text::Key("test.ch3_test5.answer.4")}, A::ANSWER2,
     text::Key("test.ch3_test5.hint")},
    {T::CH3_TEST6, C::CHAPTER3, {text::Key("test.ch3_test6.answer.1"), text::Key("test.ch3_test6.answer.2"), text::Key("test.ch3_test6.answer.3"), text::Key("test.ch3_test6.answer.4")}, A::ANSWER2,
     text::Key("test.ch3_test6.hint")},
    {T::CH3_TEST7, C::CHAPTER3, {text::Key("test.ch3_test7.answer.1"), text::Key("test.ch3_test7.answer.2"), text::Key("test.ch3_test7.answer.3"), text::Key("test.ch3_test7.answer.4")}, A::ANSWER3,
     text::Key("test.ch3_test7.hint")},
    // Chapter 4
    {T::CH4_TEST1, C::CHAPTER4, {text::Key("test.ch4_test1.answer.1"), text::Key("test.ch4_test1.answer.2"), text::Key("test.ch4_test1.answer.3"), text::Key("test.ch4_test1.answer.4")}, A::ANSWER4,
     text::Key("test.ch4_test1.hint")},
    {T::CH4_TEST2, C::CHAPTER4, {text::Key("test.ch4_test2.answer.1"), text::Key("test.ch4_test2.answer.2"), text::Key("test.ch4_test2.answer.3"), text::Key("test.ch4_test2.answer.4")}, A::ANSWER1,
     text::Key("test.ch4_test2.hint")},
    {T::CH4_TEST3, C::CHAPTER4, {text::Key("test.ch4_test3.answer.1"), text::Key("test.ch4_test3.answer.2"), text::Key("test.ch4_test3.answer.3"), text::Key("test.ch4_test3.answer.4")}, A::ANSWER4,
     text::Key("test.ch4_test3.hint")},
    {T::CH4_TEST4, C::CHAPTER4, {text::Key("test.ch4_test4.answer.1"), text::Key("test.ch4_test4.answer.2"), text::Key("test.ch4_test4.answer.3"), text::Key("test.ch4_test4.answer.4")}, A::ANSWER3,
     text::Key("test.ch4_test4.hint")},
    {T::CH4_TEST5, C::CHAPTER4, {text::Key("test.ch4_test5.answer.1"), text::Key("test.ch4_test5.answer.2"), text::Key("test.ch4_test5.answer.3"), text::Key("test.ch4_test5.answer.4")}, A::ANSWER2,
     text::Key("test.ch4_test5.hint")},
    {T::CH4_TEST6, C::CHAPTER4, {text::Key("test.ch4_test6.answer.1"), text::Key("test.ch4_test6.answer.2"), text::Key("test.ch4_test6.answer.3"), text::Key("test.ch4_test6.answer.4")}, A::ANSWER2,
     text::Key("test.ch4_test6.hint")},
    {T::CH4_TEST7, C::CHAPTER4, {text::Key("test.ch4_test7.answer.1"), text::Key("test.ch4_test7.answer.2"), text::Key("test.ch4_test7.answer.3"), text::Key("test.ch4_test7.answer.4")}, A::ANSWER3,
     text::Key("test.ch4_test7.hint")},
    {T::CH4_TEST8, C::CHAPTER4, {text::Key("test.ch4_test8.answer.1"), text::Key("test.ch4_test8.answer.2"), text::Key("test.ch4_test8.answer.3"), text::Key("test.ch4_test8.answer.4")}, A::ANSWER3,
     text::Key("test.ch4_test8.hint")},
    {T::CH4_TEST9, C::CHAPTER4, {text::Key("test.ch4_test9.answer.1"), text::Key("test.ch4_test9.answer.2"), text::Key("test.ch4_test9.answer.3"), text::Key("test.ch4_test9.answer.4")}, A::ANSWER4,
     text::Key("test.ch4_test9.hint")},
    {T::CH4_TEST10, C::CHAPTER4, {text::Key("test.ch4_test10.answer.1"), text::Key("test.ch4_test10.answer.2"), text::Key("test.ch4_test10.answer.3"), text::Key("test.ch4_test10.answer.4")}, A::ANSWER3,
     text::Key("test.ch4_test10.hint")},
    {T::CH4_TEST11, C::CHAPTER4, {text::Key("test.ch4_test11.answer.1"), text::Key("test.ch4_test11.answer.2"), text::Key("test.ch4_test11.answer.3"), text::Key("test.ch4_test11.answer.4")}, A::ANSWER2,
     text::Key("test.ch4_test11.hint")},
    {T::CH4_TEST12, C::CHAPTER4, {text::Key("test.ch4_test12.answer.1"), text::Key("test.ch4_test12.answer.2"), text::Key("test.ch4_test12.answer.3"), text::Key("test.ch4_test12.answer.4")}, A::ANSWER4,
     text::Key("test.ch4_test12.hint")},
    {T::CH4_TEST13, C::CHAPTER4, {text::Key("test.ch4_test13.answer.1"), text::Key("test.ch4_test13.answer.2"), text::Key("test.ch4_test13.answer.3"), text::Key("test.ch4_test13.answer.4")}, A::ANSWER3,
     text::Key("test.ch4_test13.hint")},
    {T::CH4_TEST14, C::CHAPTER4, {text::Key("test.ch4_test14.answer.1"), text::Key("test.ch4_test14.answer.2"), text::Key("test.ch4_test14.answer.3"), text::Key("test.ch4_test14.answer.4")}, A::ANSWER2,
     text::Key("test.ch4_test14.hint")},
    {T::CH4_TEST15, C::CHAPTER4, {text::Key("test.ch4_test15.answer.1"), text::Key("test.ch4_test15.answer.2"), text::Key("test.ch4_test15.answer.3"), text::Key("test.ch4_test15.answer.4")}, A::ANSWER4,
     text::Key("test.ch4_test15.hint")},
    // Chapter 5
    {T::CH5_TEST1, C::CHAPTER5, {text::Key("test.ch5_test1.answer.1"), text::Key("test.ch5_test1.answer.2"), text::Key("test.ch5_test1.answer.3"), text::Key("test.ch5_test1.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test1.hint")},
    {T::CH5_TEST2, C::CHAPTER5, {text::Key("test.ch5_test2.answer.1"), text::Key("test.ch5_test2.answer.2"), text::Key("test.ch5_test2.answer.3"), text::Key("test.ch5_test2.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test2.hint")},
    {T::CH5_TEST3, C::CHAPTER5, {text::Key("test.ch5_test3.answer.1"), text::Key("test.ch5_test3.answer.2"), text::Key("test.ch5_test3.answer.3"), text::Key("test.ch5_test3.answer.4")}, A::ANSWER4,
     text::Key("test.ch5_test3.hint")},
    {T::CH5_TEST4, C::CHAPTER5, {text::Key("test.ch5_test4.answer.1"), text::Key("test.ch5_test4.answer.2"), text::Key("test.ch5_test4.answer.3"), text::Key("test.ch5_test4.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test4.hint")},
    {T::CH5_TEST5, C::CHAPTER5, {text::Key("test.ch5_test5.answer.1"), text::Key("test.ch5_test5.answer.2"), text::Key("test.ch5_test5.answer.3"), text::Key("test.ch5_test5.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test5.hint")},
    {T::CH5_TEST6, C::CHAPTER5, {text::Key("test.ch5_test6.answer.1"), text::Key("test.ch5_test6.answer.2"), text::Key("test.ch5_test6.answer.3"), text::Key("test.ch5_test6.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test6.hint")},
    {T::CH5_TEST7, C::CHAPTER5, {text::Key("test.ch5_test7.answer.1"), text::Key("test.ch5_test7.answer.2"), text::Key("test.ch5_test7.answer.3"), text::Key("test.ch5_test7.answer.4")}, A::ANSWER4,
     text::Key("test.ch5_test7.hint")},
    {T::CH5_TEST8, C::CHAPTER5, {text::Key("test.ch5_test8.answer.1"), text::Key("test.ch5_test8.answer.2"), text::Key("test.ch5_test8.answer.3"), text::Key("test.ch5_test8.answer.4")}, A::ANSWER3,
     text::Key("test.ch5_test8.hint")},
    {T::CH5_TEST9, C::CHAPTER5, {text::Key("test.ch5_test9.answer.1"), text::Key("test.ch5_test9.answer.2"), text::Key("test.ch5_test9.answer.3"), text::Key("test.ch5_test9.answer.4")}, A::ANSWER3,
     text::Key("test.ch5_test9.hint")},
    {T::CH5_TEST10, C::CHAPTER5, {text::Key("test.ch5_test10.answer.1"), text::Key("test.ch5_test10.answer.2"), text::Key("test.ch5_test10.answer.3"), text::Key("test.ch5_test10.answer.4")}, A::ANSWER2,
     text::Key("test.ch5_test10.hint")},
    {T::CH5_TEST11, C::CHAPTER5, {text::Key("test.ch5_test11.answer.1"), text::Key("test.ch5_test11.answer.2"), text::Key("test.ch5_test11.answer.3"), text::Key("test.ch5_test11.answer.4")}, A::ANSWER3,
     text::Key("test.ch5_test11.hint")},
};

// "レッスン４　実力テスト10問目（全15問）"
std::string Title(GameEnum::LessonChapter chapter, int question, int questions) {
  return text::Format("test.title", {{"chapter", text::SmallNumber(static_cast<int>(chapter) + 1)},
                                     {"question", text::SmallNumber(question)},
                                     {"questions", text::SmallNumber(questions)}});
}

// The questions with their titles and links: a question links to its neighbours in the
// same chapter, and its title counts its place in the chapter's test.
std::vector<TestRecord> BuildTests() {
  std::vector<TestRecord> questions;
  for (const QuestionRow& row : kQuestions) {
    const auto k = questions.size();
    if (row.id != static_cast<T>(k)) {
      throw std::logic_error("test question " + std::to_string(k) + " is out of order");
    }
    std::array<std::string_view, 4> answers;
    for (std::size_t a = 0; a < answers.size(); ++a) answers[a] = text::Get(row.answers[a]);
    questions.push_back({row.id, row.chapter, std::string(), static_cast<std::int32_t>(k), answers, row.correct,
                         text::Get(row.hint), T::NOTHING, T::NOTHING});
    if (k > 0 && questions[k - 1].chapter == row.chapter) {
      questions[k].previous = questions[k - 1].id;
      questions[k - 1].following = row.id;
    }
  }
  for (std::size_t first = 0; first < questions.size();) {
    std::size_t end = first;
    while (end < questions.size() && questions[end].chapter == questions[first].chapter) ++end;
    for (std::size_t k = first; k < end; ++k) {
      questions[k].title =
          Title(questions[k].chapter, static_cast<int>(k - first) + 1, static_cast<int>(end - first));
    }
    first = end;
  }
  return questions;
}

const std::vector<TestRecord>& Tests() {
  static const std::vector<TestRecord> questions = BuildTests();
  return questions;
}

}  // namespace

std::span<const TestRecord> TestRecords() { return Tests(); }

const TestRecord* FindTest(GameEnum::TestContent id) {
  const auto k = static_cast<std::size_t>(id);
  return id == T::NOTHING || k >= Tests().size() ? nullptr : &Tests()[k];
}

}  // namespace content
