#include <stdexcept>
#include <vector>

#include "content/records.h"
#include "text/numbers.h"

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
  std::array<std::string_view, 4> answers;
  A correct;
  std::string_view hint;
};

constexpr QuestionRow kQuestions[] = {
    // Chapter 1
    {T::CH1_TEST1, C::CHAPTER1, {"基本点", "基本符", "翻数", "連荘数"}, A::ANSWER3,
     "符計算が必要かは、何で判定しましたか？"},
    {T::CH1_TEST2, C::CHAPTER1, {"３翻", "４翻", "５翻", "６翻"}, A::ANSWER2,
     "ドラは表示牌の次の牌。役の翻にドラを足そう"},
    {T::CH1_TEST3, C::CHAPTER1, {"ジュンチャン", "混老頭", "混一色", "清一色"}, A::ANSWER4,
     "１つの役だけで５翻以上になる役を思い出そう"},
    // Chapter 2
    {T::CH2_TEST1, C::CHAPTER2, {"50符", "60符", "70符", "80符"}, A::ANSWER3,
     "基本点＝符×２の５乗が2,000を超える符は？"},
    {T::CH2_TEST2, C::CHAPTER2, {"30符", "40符", "50符", "60符"}, A::ANSWER2,
     "基本点＝符×２の６乗が2,000を超える符は？"},
    {T::CH2_TEST3, C::CHAPTER2, {"５～６翻", "５～７翻", "６～７翻", "６～８翻"}, A::ANSWER3,
     "跳満は満貫のすぐ上、倍満のすぐ下の段階です"},
    {T::CH2_TEST4, C::CHAPTER2, {"８～９翻", "８～10翻", "９～10翻", "９～11翻"}, A::ANSWER2,
     "倍満は跳満と三倍満の間の段階です"},
    {T::CH2_TEST5, C::CHAPTER2, {"10翻", "11翻", "12翻", "13翻"}, A::ANSWER4,
     "三倍満より上の翻数が数え役満です"},
    // Chapter 3
    {T::CH3_TEST1, C::CHAPTER3, {"5,000", "6,000", "8,000", "12,000"}, A::ANSWER3,
     "子のロンは基本点の４倍。満貫の基本点は？"},
    {T::CH3_TEST2, C::CHAPTER3, {"満貫", "跳満", "倍満", "三倍満"}, A::ANSWER2,
     "子の得点は基本点×４。基本点はいくつ？"},
    {T::CH3_TEST3, C::CHAPTER3, {"16,000", "20,000", "24,000", "32,000"}, A::ANSWER3,
     "子のロンは基本点の４倍。三倍満の基本点は？"},
    {T::CH3_TEST4, C::CHAPTER3, {"満貫", "跳満", "倍満", "三倍満"}, A::ANSWER3,
     "16,000点を４で割った基本点の段階は？"},
    {T::CH3_TEST5, C::CHAPTER3, {"３", "４", "５", "６"}, A::ANSWER2,
     "役満の基本点を、満貫の基本点で割ろう"},
    {T::CH3_TEST6, C::CHAPTER3, {"4,000", "6,000", "8,000", "10,000"}, A::ANSWER2,
     "親のツモは、子３人が基本点の２倍ずつ払う"},
    {T::CH3_TEST7, C::CHAPTER3, {"8,000", "10,000", "12,000", "16,000"}, A::ANSWER3,
     "親のロンは基本点の６倍。満貫の基本点は？"},
    // Chapter 4
    {T::CH4_TEST1, C::CHAPTER4, {"２符", "４符", "10符", "20符"}, A::ANSWER4,
     "副底は、平和ツモの手の符と同じです"},
    {T::CH4_TEST2, C::CHAPTER4, {"２符", "４符", "８符", "10符"}, A::ANSWER1,
     "ツモ符は、嵌張待ちの符と同じ大きさです"},
    {T::CH4_TEST3, C::CHAPTER4, {"２符", "４符", "８符", "10符"}, A::ANSWER4,
     "門前加符は、副底のちょうど半分です"},
    {T::CH4_TEST4, C::CHAPTER4, {"両面待ち", "シャンポン待ち", "辺張待ち", "多面待ち"}, A::ANSWER3,
     "アガリ牌と組む２枚が12や89の形か見よう"},
    {T::CH4_TEST5, C::CHAPTER4, {"シャンポン待ち", "嵌張待ち", "辺張待ち", "両面待ち"}, A::ANSWER2,
     "５筒が入って完成した順子で、５筒の位置は？"},
    {T::CH4_TEST6, C::CHAPTER4, {"２符", "４符", "８符", "16符"}, A::ANSWER2,
     "暗刻は明刻の２倍。５筒は中張牌か幺九牌か"},
    {T::CH4_TEST7, C::CHAPTER4, {"２符", "４符", "８符", "16符"}, A::ANSWER3,
     "幺九牌は中張牌の２倍、暗刻は明刻の２倍"},
    {T::CH4_TEST8, C::CHAPTER4, {"４符", "８符", "16符", "32符"}, A::ANSWER3,
     "明槓は明刻の４倍の符。９萬は幺九牌です"},
    {T::CH4_TEST9, C::CHAPTER4, {"４符", "８符", "16符", "32符"}, A::ANSWER4,
     "暗槓は暗刻の４倍の符。９萬は幺九牌です"},
    {T::CH4_TEST10, C::CHAPTER4, {"２", "３", "４", "６"}, A::ANSWER3,
     "明刻と明槓、暗刻と暗槓の符を見比べよう"},
    {T::CH4_TEST11, C::CHAPTER4, {"２符", "４符", "６符", "８符"}, A::ANSWER2,
     "１筒は中張牌か幺九牌か、まず確かめよう"},
    {T::CH4_TEST12, C::CHAPTER4, {"20符", "22符", "25符", "30符"}, A::ANSWER4,
     "副底と待ちの符を足し、10符単位に切り上げ"},
    {T::CH4_TEST13, C::CHAPTER4, {"15符", "20符", "25符", "30符"}, A::ANSWER3,
     "七対子の符は、形に関係なく決まっています"},
    {T::CH4_TEST14, C::CHAPTER4, {"10符", "20符", "25符", "30符"}, A::ANSWER2,
     "平和のツモには、ツモ符をつけません"},
    {T::CH4_TEST15, C::CHAPTER4, {"10符", "20符", "25符", "30符"}, A::ANSWER4,
     "喰い平和形のロンは、符の数え方が特別です"},
    // Chapter 5
    {T::CH5_TEST1, C::CHAPTER5, {"１", "２", "３", "４"}, A::ANSWER2,
     "１翻の基本点が符×８になるのはなぜ？"},
    {T::CH5_TEST2, C::CHAPTER5, {"120", "240", "480", "960"}, A::ANSWER2,
     "基本点＝符×２の（翻数＋２）乗"},
    {T::CH5_TEST3, C::CHAPTER5, {"480", "960", "1,440", "1,920"}, A::ANSWER4,
     "翻数＋２＝６。２の６乗を符に掛けよう"},
    {T::CH5_TEST4, C::CHAPTER5, {"２", "４", "６", "８"}, A::ANSWER2,
     "子の満貫は何点で、基本点はいくつでしたか"},
    {T::CH5_TEST5, C::CHAPTER5, {"１", "２", "４", "６"}, A::ANSWER2,
     "子のツモは、３人の支払いの合計が基本点×４"},
    {T::CH5_TEST6, C::CHAPTER5, {"500", "1,000", "1,500", "2,000"}, A::ANSWER2,
     "２翻30符の基本点を出し、親は×２で切り上げ"},
    {T::CH5_TEST7, C::CHAPTER5, {"1,300", "2,000", "2,500", "2,600"}, A::ANSWER4,
     "符と翻数を数え、基本点×４を切り上げよう"},
    {T::CH5_TEST8, C::CHAPTER5, {"ニセン", "ニック", "ザンク", "ゴッパー"}, A::ANSWER3,
     "基本点960の子のロン。点数を出して呼び名へ"},
    {T::CH5_TEST9, C::CHAPTER5, {"２翻", "３翻", "４翻", "５翻"}, A::ANSWER3,
     "30符では、翻が１つ増えるごとに点数は約２倍"},
    {T::CH5_TEST10, C::CHAPTER5, {"イチサン", "ニーロク", "ザンク", "ゴーニー"}, A::ANSWER2,
     "２翻40符の基本点を出し、×４を切り上げよう"},
    {T::CH5_TEST11, C::CHAPTER5, {"ザンク", "ゴーロク", "ナナナナ（チッチ）", "ピンピンロク"}, A::ANSWER3,
     "基本点1,920の子のロン。満貫との違いに注意"},
};

// "レッスン４　実力テスト10問目（全15問）"
std::string Title(GameEnum::LessonChapter chapter, int question, int questions) {
  return "レッスン" + text::SmallNumber(static_cast<int>(chapter) + 1) + "　実力テスト" + text::SmallNumber(question) +
         "問目（全" + text::SmallNumber(questions) + "問）";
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
    questions.push_back({row.id, row.chapter, std::string(), static_cast<std::int32_t>(k), row.answers, row.correct,
                         row.hint, T::NOTHING, T::NOTHING});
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
