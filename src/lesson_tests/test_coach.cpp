#include "lesson_tests/test_coach.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "text/numbers.h"

namespace LessonTest {

namespace {

using Test = GameEnum::TestContent;

// One hint per question, in question order: the rule or the step that leads to the
// answer, never the answer itself. Each fits one line under the picture.
constexpr std::array<std::string_view, 41> kHints{{
    // Chapter 1: the steps of a score.
    "符計算が必要かは、何で判定しましたか？",
    "ドラは表示牌の次の牌。役の翻にドラを足そう",
    "１つの役だけで５翻以上になる役を思い出そう",
    // Chapter 2: the limits by han and fu.
    "基本点＝符×２の５乗が2,000を超える符は？",
    "基本点＝符×２の６乗が2,000を超える符は？",
    "跳満は満貫のすぐ上、倍満のすぐ下の段階です",
    "倍満は跳満と三倍満の間の段階です",
    "三倍満より上の翻数が数え役満です",
    // Chapter 3: the limit scores.
    "子のロンは基本点の４倍。満貫の基本点は？",
    "子の得点は基本点×４。基本点はいくつ？",
    "子のロンは基本点の４倍。三倍満の基本点は？",
    "16,000点を４で割った基本点の段階は？",
    "役満の基本点を、満貫の基本点で割ろう",
    "親のツモは、子３人が基本点の２倍ずつ払う",
    "親のロンは基本点の６倍。満貫の基本点は？",
    // Chapter 4: fu.
    "副底は、平和ツモの手の符と同じです",
    "ツモ符は、嵌張待ちの符と同じ大きさです",
    "門前加符は、副底のちょうど半分です",
    "アガリ牌と組む２枚が12や89の形か見よう",
    "５筒が入って完成した順子で、５筒の位置は？",
    "暗刻は明刻の２倍。５筒は中張牌か幺九牌か",
    "幺九牌は中張牌の２倍、暗刻は明刻の２倍",
    "明槓は明刻の４倍の符。９萬は幺九牌です",
    "暗槓は暗刻の４倍の符。９萬は幺九牌です",
    "明刻と明槓、暗刻と暗槓の符を見比べよう",
    "１筒は中張牌か幺九牌か、まず確かめよう",
    "副底と待ちの符を足し、10符単位に切り上げ",
    "七対子の符は、形に関係なく決まっています",
    "平和のツモには、ツモ符をつけません",
    "喰い平和形のロンは、符の数え方が特別です",
    // Chapter 5: base points, payments and the spoken names.
    "１翻の基本点が符×８になるのはなぜ？",
    "基本点＝符×２の（翻数＋２）乗",
    "翻数＋２＝６。２の６乗を符に掛けよう",
    "子の満貫は何点で、基本点はいくつでしたか",
    "子のツモは、３人の支払いの合計が基本点×４",
    "２翻30符の基本点を出し、親は×２で切り上げ",
    "符と翻数を数え、基本点×４を切り上げよう",
    "基本点960の子のロン。点数を出して呼び名へ",
    "30符では、翻が１つ増えるごとに点数は約２倍",
    "２翻40符の基本点を出し、×４を切り上げよう",
    "基本点1,920の子のロン。満貫との違いに注意",
}};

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
  static const std::array<std::string, kHints.size()> hints = [] {
    std::array<std::string, kHints.size()> out;
    for (std::size_t i = 0; i < kHints.size(); ++i) out[i] = std::string(kHints[i]);
    return out;
  }();
  const auto index = static_cast<std::size_t>(testContentEnum);
  if (testContentEnum == Test::NOTHING || index >= hints.size()) {
    throw std::out_of_range("no hint for test question " + std::to_string(static_cast<int>(testContentEnum)));
  }
  return hints[index];
}

std::string LessonTestCoach::FirstTryMessage(int questions, int rightFirst) {
  return text::SmallNumber(questions) + "問中" + text::SmallNumber(rightFirst) + "問を１回目で正解";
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
