#include "lesson_tests/test_coach.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace LessonTest {

namespace {

using Test = GameEnum::TestContent;

// One hint per question, in question order: the rule or the step that leads to the
// answer, never the answer itself. Each fits one line under the picture.
constexpr std::array<std::string_view, 41> kHints{{
    // Chapter 1: the steps of a score.
    "符計算が必要かは、何で判定しましたか？",
    "成立する役を一つずつ確かめ、ドラを足そう",
    "門前で６翻の役を探そう（鳴くと１翻減る）",
    // Chapter 2: the limits by han and fu.
    "基本点＝符×２の５乗が2,000を超える符は？",
    "基本点＝符×２の６乗が2,000を超える符は？",
    "満貫は５翻。跳満はそのすぐ上の段階です",
    "三倍満は11翻から。倍満はそのすぐ下です",
    "三倍満は11・12翻。その上が数え役満です",
    // Chapter 3: the limit scores.
    "子のロンは基本点の４倍。満貫の基本点は？",
    "子の得点は基本点×４。基本点はいくつ？",
    "三倍満は満貫の３倍。子の満貫は8,000点",
    "子の満貫は8,000点。16,000点はその何倍？",
    "役満の基本点8,000を、満貫の2,000と比べよう",
    "親のツモは子３人が同じ額。親の跳満は18,000点",
    "親のロンは基本点の６倍。満貫の基本点は？",
    // Chapter 4: fu.
    "七対子を除くすべてのアガリにつく符です",
    "ツモ符は、嵌張待ちの符と同じ大きさです",
    "門前加符は、副底のちょうど半分です",
    "アガリ牌が順子のどこに入ったかを見よう",
    "５筒が入って完成した順子で、５筒の位置は？",
    "暗刻は明刻の２倍。中張牌の明刻は２符",
    "幺九牌は中張牌の２倍、暗刻は明刻の２倍",
    "明槓は明刻の４倍の符。９萬は幺九牌です",
    "暗槓は暗刻の４倍の符。９萬は幺九牌です",
    "明刻と明槓、暗刻と暗槓の符を見比べよう",
    "１筒は幺九牌。中張牌の明刻は２符です",
    "副底と待ちの符を足し、10符単位に切り上げ",
    "七対子の符は、形に関係なく決まっています",
    "平和のツモには、ツモ符をつけません",
    "喰い平和形のロンは、符の数え方が特別です",
    // Chapter 5: base points, payments and the spoken names.
    "基本点の式で、翻数に足す数のことです",
    "基本点＝符×２の（翻数＋２）乗",
    "翻数＋２＝６。２の６乗を符に掛けよう",
    "子の満貫8,000点は、基本点2,000の何倍？",
    "子のツモは、３人の支払いの合計が基本点×４",
    "30符２翻の基本点を出し、親は×２で切り上げ",
    "符と翻数を数え、基本点×４を切り上げよう",
    "まず点数を出そう：960×４を切り上げ",
    "30符では、翻が１つ増えるごとに点数は約２倍",
    "まず点数を出そう：640×４を切り上げ",
    "まず点数を出そう：1,920×４を切り上げ",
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
  return std::to_string(questions) + "問中" + std::to_string(rightFirst) + "問を１回目で正解";
}

void LessonTestCoach::OnTestEntered() {
  firstAnswerRight.clear();
  hintText->text.clear();
  firstTryText->text.clear();
}

void LessonTestCoach::OnQuestionShown() { hintText->text.clear(); }

void LessonTestCoach::OnAnswered(bool right) {
  const Test question = currentTestManager->GetCurrentTestContentEnum();
  firstAnswerRight.try_emplace(question, right);
  if (!right) {
    hintText->text = TestHint(question);
    return;
  }
  if (!currentTestManager->IsLastTestContent()) return;
  const auto [first, questions] = ChapterOf(*testContentsManager, question);
  int rightFirst = 0;
  Test t = first;
  for (int i = 0; i < questions; ++i) {
    const auto it = firstAnswerRight.find(t);
    if (it != firstAnswerRight.end() && it->second) ++rightFirst;
    t = testContentsManager->GetTestContent(t).GetFollowingTestEnum();
  }
  firstTryText->text = FirstTryMessage(questions, rightFirst);
}

void LessonTestCoach::OnScreenLeft() {
  hintText->text.clear();
  firstTryText->text.clear();
}

}  // namespace LessonTest
