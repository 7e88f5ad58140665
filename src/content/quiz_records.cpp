#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/quiz_hands.h"
#include "content/records.h"
#include "mahjong/score.h"
#include "text/numbers.h"
#include "text/mahjong_names.h"
#include "text/table.h"

namespace content {

namespace {

// The texts stand exactly as the player reads them, full-width digits and ideographic
// spaces included; three score texts end with an ideographic space. Quiz k shows hand k,
// quiz picture k and fu picture k.
// The rows name the keys of their texts; QuizRecords() holds the texts.
constexpr QuizRecord kQuizRows[] = {
    // 0
    {0, 0, 0, {text::Key("quiz.0.fan_choice.1"), text::Key("quiz.0.fan_choice.2"), text::Key("quiz.0.fan_choice.3"), text::Key("quiz.0.fan_choice.4")}, text::Key("quiz.0.fan_text"),
     {text::Key("quiz.0.fu_choice.1"), text::Key("quiz.0.fu_choice.2"), text::Key("quiz.0.fu_choice.3"), text::Key("quiz.0.fu_choice.4")},
     {text::Key("quiz.0.score_choice.1"), text::Key("quiz.0.score_choice.2"), text::Key("quiz.0.score_choice.3"), text::Key("quiz.0.score_choice.4")},
     text::Key("quiz.0.score_text")},
    // 1
    {1, 1, 1, {text::Key("quiz.1.fan_choice.1"), text::Key("quiz.1.fan_choice.2"), text::Key("quiz.1.fan_choice.3"), text::Key("quiz.1.fan_choice.4")}, text::Key("quiz.1.fan_text"),
     {text::Key("quiz.1.fu_choice.1"), text::Key("quiz.1.fu_choice.2"), text::Key("quiz.1.fu_choice.3"), text::Key("quiz.1.fu_choice.4")},
     {text::Key("quiz.1.score_choice.1"), text::Key("quiz.1.score_choice.2"), text::Key("quiz.1.score_choice.3"), text::Key("quiz.1.score_choice.4")},
     text::Key("quiz.1.score_text")},
    // 2
    {2, 2, 2, {text::Key("quiz.2.fan_choice.1"), text::Key("quiz.2.fan_choice.2"), text::Key("quiz.2.fan_choice.3"), text::Key("quiz.2.fan_choice.4")}, text::Key("quiz.2.fan_text"),
     {text::Key("quiz.2.fu_choice.1"), text::Key("quiz.2.fu_choice.2"), text::Key("quiz.2.fu_choice.3"), text::Key("quiz.2.fu_choice.4")},
     {text::Key("quiz.2.score_choice.1"), text::Key("quiz.2.score_choice.2"), text::Key("quiz.2.score_choice.3"), text::Key("quiz.2.score_choice.4")},
     text::Key("quiz.2.score_text")},
    // 3
    {3, 3, 3, {text::Key("quiz.3.fan_choice.1"), text::Key("quiz.3.fan_choice.2"), text::Key("quiz.3.fan_choice.3"), text::Key("quiz.3.fan_choice.4")}, text::Key("quiz.3.fan_text"),
     {text::Key("quiz.3.fu_choice.1"), text::Key("quiz.3.fu_choice.2"), text::Key("quiz.3.fu_choice.3"), text::Key("quiz.3.fu_choice.4")},
     {text::Key("quiz.3.score_choice.1"), text::Key("quiz.3.score_choice.2"), text::Key("quiz.3.score_choice.3"), text::Key("quiz.3.score_choice.4")},
     text::Key("quiz.3.score_text")},
    // 4
    {4, 4, 4, {text::Key("quiz.4.fan_choice.1"), text::Key("quiz.4.fan_choice.2"), text::Key("quiz.4.fan_choice.3"), text::Key("quiz.4.fan_choice.4")}, text::Key("quiz.4.fan_text"),
     {text::Key("quiz.4.fu_choice.1"), text::Key("quiz.4.fu_choice.2"), text::Key("quiz.4.fu_choice.3"), text::Key("quiz.4.fu_choice.4")},
     {text::Key("quiz.4.score_choice.1"), text::Key("quiz.4.score_choice.2"), text::Key("quiz.4.score_choice.3"), text::Key("quiz.4.score_choice.4")},
     text::Key("quiz.4.score_text")},
    // 5
    {5, 5, 5, {text::Key("quiz.5.fan_choice.1"), text::Key("quiz.5.fan_choice.2"), text::Key("quiz.5.fan_choice.3"), text::Key("quiz.5.fan_choice.4")}, text::Key("quiz.5.fan_text"),
     {text::Key("quiz.5.fu_choice.1"), text::Key("quiz.5.fu_choice.2"), text::Key("quiz.5.fu_choice.3"), text::Key("quiz.5.fu_choice.4")},
     {text::Key("quiz.5.score_choice.1"), text::Key("quiz.5.score_choice.2"), text::Key("quiz.5.score_choice.3"), text::Key("quiz.5.score_choice.4")},
     text::Key("quiz.5.score_text")},
    // 6
    {6, 6, 6, {text::Key("quiz.6.fan_choice.1"), text::Key("quiz.6.fan_choice.2"), text::Key("quiz.6.fan_choice.3"), text::Key("quiz.6.fan_choice.4")}, text::Key("quiz.6.fan_text"),
     {text::Key("quiz.6.fu_choice.1"), text::Key("quiz.6.fu_choice.2"), text::Key("quiz.6.fu_choice.3"), text::Key("quiz.6.fu_choice.4")},
     {text::Key("quiz.6.score_choice.1"), text::Key("quiz.6.score_choice.2"), text::Key("quiz.6.score_choice.3"), text::Key("quiz.6.score_choice.4")},
     text::Key("quiz.6.score_text")},
    // 7
    {7, 7, 7, {text::Key("quiz.7.fan_choice.1"), text::Key("quiz.7.fan_choice.2"), text::Key("quiz.7.fan_choice.3"), text::Key("quiz.7.fan_choice.4")}, text::Key("quiz.7.fan_text"),
     {text::Key("quiz.7.fu_choice.1"), text::Key("quiz.7.fu_choice.2"), text::Key("quiz.7.fu_choice.3"), text::Key("quiz.7.fu_choice.4")},
     {text::Key("quiz.7.score_choice.1"), text::Key("quiz.7.score_choice.2"), text::Key("quiz.7.score_choice.3"), text::Key("quiz.7.score_choice.4")},
     text::Key("quiz.7.score_text")},
    // 8
    {8, 8, 8, {text::Key("quiz.8.fan_choice.1"), text::Key("quiz.8.fan_choice.2"), text::Key("quiz.8.fan_choice.3"), text::Key("quiz.8.fan_choice.4")}, text::Key("quiz.8.fan_text"),
     {text::Key("quiz.8.fu_choice.1"), text::Key("quiz.8.fu_choice.2"), text::Key("quiz.8.fu_choice.3"), text::Key("quiz.8.fu_choice.4")},
     {text::Key("quiz.8.score_choice.1"), text::Key("quiz.8.score_choice.2"), text::Key("quiz.8.score_choice.3"), text::Key("quiz.8.score_choice.4")},
     text::Key("quiz.8.score_text")},
    // 9
    {9, 9, 9, {text::Key("quiz.9.fan_choice.1"), text::Key("quiz.9.fan_choice.2"), text::Key("quiz.9.fan_choice.3"), text::Key("quiz.9.fan_choice.4")}, text::Key("quiz.9.fan_text"),
     {text::Key("quiz.9.fu_choice.1"), text::Key("quiz.9.fu_choice.2"), text::Key("quiz.9.fu_choice.3"), text::Key("quiz.9.fu_choice.4")},
     {text::Key("quiz.9.score_choice.1"), text::Key("quiz.9.score_choice.2"), text::Key("quiz.9.score_choice.3"), text::Key("quiz.9.score_choice.4")},
     text::Key("quiz.9.score_text")},
    // 10
    {10, 10, 10, {text::Key("quiz.10.fan_choice.1"), text::Key("quiz.10.fan_choice.2"), text::Key("quiz.10.fan_choice.3"), text::Key("quiz.10.fan_choice.4")}, text::Key("quiz.10.fan_text"),
     {text::Key("quiz.10.fu_choice.1"), text::Key("quiz.10.fu_choice.2"), text::Key("quiz.10.fu_choice.3"), text::Key("quiz.10.fu_choice.4")},
     {text::Key("quiz.10.score_choice.1"), text::Key("quiz.10.score_choice.2"), text::Key("quiz.10.score_choice.3"), text::Key("quiz.10.score_choice.4")},
     text::Key("quiz.10.score_text")},
    // 11
    {11, 11, 11, {text::Key("quiz.11.fan_choice.1"), text::Key("quiz.11.fan_choice.2"), text::Key("quiz.11.fan_choice.3"), text::Key("quiz.11.fan_choice.4")}, text::Key("quiz.11.fan_text"),
     {text::Key("quiz.11.fu_choice.1"), text::Key("quiz.11.fu_choice.2"), text::Key("quiz.11.fu_choice.3"), text::Key("quiz.11.fu_choice.4")},
     {text::Key("quiz.11.score_choice.1"), text::Key("quiz.11.score_choice.2"), text::Key("quiz.11.score_choice.3"), text::Key("quiz.11.score_choice.4")},
     text::Key("quiz.11.score_text")},
    // 12
    {12, 12, 12, {text::Key("quiz.12.fan_choice.1"), text::Key("quiz.12.fan_choice.2"), text::Key("quiz.12.fan_choice.3"), text::Key("quiz.12.fan_choice.4")}, text::Key("quiz.12.fan_text"),
     {text::Key("quiz.12.fu_choice.1"), text::Key("quiz.12.fu_choice.2"), text::Key("quiz.12.fu_choice.3"), text::Key("quiz.12.fu_choice.4")},
     {text::Key("quiz.12.score_choice.1"), text::Key("quiz.12.score_choice.2"), text::Key("quiz.12.score_choice.3"), text::Key("quiz.12.score_choice.4")},
     text::Key("quiz.12.score_text")},
    // 13
    {13, 13, 13, {text::Key("quiz.13.fan_choice.1"), text::Key("quiz.13.fan_choice.2"), text::Key("quiz.13.fan_choice.3"), text::Key("quiz.13.fan_choice.4")}, text::Key("quiz.13.fan_text"),
     {text::Key("quiz.13.fu_choice.1"), text::Key("quiz.13.fu_choice.2"), text::Key("quiz.13.fu_choice.3"), text::Key("quiz.13.fu_choice.4")},
     {text::Key("quiz.13.score_choice.1"), text::Key("quiz.13.score_choice.2"), text::Key("quiz.13.score_choice.3"), text::Key("quiz.13.score_choice.4")},
     text::Key("quiz.13.score_text")},
    // 14
    {14, 14, 14, {text::Key("quiz.14.fan_choice.1"), text::Key("quiz.14.fan_choice.2"), text::Key("quiz.14.fan_choice.3"), text::Key("quiz.14.fan_choice.4")}, text::Key("quiz.14.fan_text"),
     {text::Key("quiz.14.fu_choice.1"), text::Key("quiz.14.fu_choice.2"), text::Key("quiz.14.fu_choice.3"), text::Key("quiz.14.fu_choice.4")},
     {text::Key("quiz.14.score_choice.1"), text::Key("quiz.14.score_choice.2"), text::Key("quiz.14.score_choice.3"), text::Key("quiz.14.score_choice.4")},
     text::Key("quiz.14.score_text")},
    // 15
    {15, 15, 15, {text::Key("quiz.15.fan_choice.1"), text::Key("quiz.15.fan_choice.2"), text::Key("quiz.15.fan_choice.3"), text::Key("quiz.15.fan_choice.4")}, text::Key("quiz.15.fan_text"),
     {text::Key("quiz.15.fu_choice.1"), text::Key("quiz.15.fu_choice.2"), text::Key("quiz.15.fu_choice.3"), text::Key("quiz.15.fu_choice.4")},
     {text::Key("quiz.15.score_choice.1"), text::Key("quiz.15.score_choice.2"), text::Key("quiz.15.score_choice.3"), text::Key("quiz.15.score_choice.4")},
     text::Key("quiz.15.score_text")},
    // 16
    {16, 16, 16, {text::Key("quiz.16.fan_choice.1"), text::Key("quiz.16.fan_choice.2"), text::Key("quiz.16.fan_choice.3"), text::Key("quiz.16.fan_choice.4")}, text::Key("quiz.16.fan_text"),
     {text::Key("quiz.16.fu_choice.1"), text::Key("quiz.16.fu_choice.2"), text::Key("quiz.16.fu_choice.3"), text::Key("quiz.16.fu_choice.4")},
     {text::Key("quiz.16.score_choice.1"), text::Key("quiz.16.score_choice.2"), text::Key("quiz.16.score_choice.3"), text::Key("quiz.16.score_choice.4")},
     text::Key("quiz.16.score_text")},
    // 17
    {17, 17, 17, {text::Key("quiz.17.fan_choice.1"), text::Key("quiz.17.fan_choice.2"), text::Key("quiz.17.fan_choice.3"), text::Key("quiz.17.fan_choice.4")}, text::Key("quiz.17.fan_text"),
     {text::Key("quiz.17.fu_choice.1"), text::Key("quiz.17.fu_choice.2"), text::Key("quiz.17.fu_choice.3"), text::Key("quiz.17.fu_choice.4")},
     {text::Key("quiz.17.score_choice.1"), text::Key("quiz.17.score_choice.2"), text::Key("quiz.17.score_choice.3"), text::Key("quiz.17.score_choice.4")},
     text::Key("quiz.17.score_text")},
    // 18
    {18, 18, 18, {text::Key("quiz.18.fan_choice.1"), text::Key("quiz.18.fan_choice.2"), text::Key("quiz.18.fan_choice.3"), text::Key("quiz.18.fan_choice.4")}, text::Key("quiz.18.fan_text"),
     {text::Key("quiz.18.fu_choice.1"), text::Key("quiz.18.fu_choice.2"), text::Key("quiz.18.fu_choice.3"), text::Key("quiz.18.fu_choice.4")},
     {text::Key("quiz.18.score_choice.1"), text::Key("quiz.18.score_choice.2"), text::Key("quiz.18.score_choice.3"), text::Key("quiz.18.score_choice.4")},
     text::Key("quiz.18.score_text")},
    // 19
    {19, 19, 19, {text::Key("quiz.19.fan_choice.1"), text::Key("quiz.19.fan_choice.2"), text::Key("quiz.19.fan_choice.3"), text::Key("quiz.19.fan_choice.4")}, text::Key("quiz.19.fan_text"),
     {text::Key("quiz.19.fu_choice.1"), text::Key("quiz.19.fu_choice.2"), text::Key("quiz.19.fu_choice.3"), text::Key("quiz.19.fu_choice.4")},
     {text::Key("quiz.19.score_choice.1"), text::Key("quiz.19.score_choice.2"), text::Key("quiz.19.score_choice.3"), text::Key("quiz.19.score_choice.4")},
     text::Key("quiz.19.score_text")},
    // 20
    {20, 20, 20, {text::Key("quiz.20.fan_choice.1"), text::Key("quiz.20.fan_choice.2"), text::Key("quiz.20.fan_choice.3"), text::Key("quiz.20.fan_choice.4")}, text::Key("quiz.20.fan_text"),
     {text::Key("quiz.20.fu_choice.1"), text::Key("quiz.20.fu_choice.2"), text::Key("quiz.20.fu_choice.3"), text::Key("quiz.20.fu_choice.4")},
     {text::Key("quiz.20.score_choice.1"), text::Key("quiz.20.score_choice.2"), text::Key("quiz.20.score_choice.3"), text::Key("quiz.20.score_choice.4")},
     text::Key("quiz.20.score_text")},
    // 21
    {21, 21, 21, {text::Key("quiz.21.fan_choice.1"), text::Key("quiz.21.fan_choice.2"), text::Key("quiz.21.fan_choice.3"), text::Key("quiz.21.fan_choice.4")}, text::Key("quiz.21.fan_text"),
     {text::Key("quiz.21.fu_choice.1"), text::Key("quiz.21.fu_choice.2"), text::Key("quiz.21.fu_choice.3"), text::Key("quiz.21.fu_choice.4")},
     {text::Key("quiz.21.score_choice.1"), text::Key("quiz.21.score_choice.2"), text::Key("quiz.21.score_choice.3"), text::Key("quiz.21.score_choice.4")},
     text::Key("quiz.21.score_text")},
    // 22
    {22, 22, 22, {text::Key("quiz.22.fan_choice.1"), text::Key("quiz.22.fan_choice.2"), text::Key("quiz.22.fan_choice.3"), text::Key("quiz.22.fan_choice.4")}, text::Key("quiz.22.fan_text"),
     {text::Key("quiz.22.fu_choice.1"), text::Key("quiz.22.fu_choice.2"), text::Key("quiz.22.fu_choice.3"), text::Key("quiz.22.fu_choice.4")},
     {text::Key("quiz.22.score_choice.1"), text::Key("quiz.22.score_choice.2"), text::Key("quiz.22.score_choice.3"), text::Key("quiz.22.score_choice.4")},
     text::Key("quiz.22.score_text")},
    // 23
    {23, 23, 23, {text::Key("quiz.23.fan_choice.1"), text::Key("quiz.23.fan_choice.2"), text::Key("quiz.23.fan_choice.3"), text::Key("quiz.23.fan_choice.4")}, text::Key("quiz.23.fan_text"),
     {text::Key("quiz.23.fu_choice.1"), text::Key("quiz.23.fu_choice.2"), text::Key("quiz.23.fu_choice.3"), text::Key("quiz.23.fu_choice.4")},
     {text::Key("quiz.23.score_choice.1"), text::Key("quiz.23.score_choice.2"), text::Key("quiz.23.score_choice.3"), text::Key("quiz.23.score_choice.4")},
     text::Key("quiz.23.score_text")},
    // 24
    {24, 24, 24, {text::Key("quiz.24.fan_choice.1"), text::Key("quiz.24.fan_choice.2"), text::Key("quiz.24.fan_choice.3"), text::Key("quiz.24.fan_choice.4")}, text::Key("quiz.24.fan_text"),
     {text::Key("quiz.24.fu_choice.1"), text::Key("quiz.24.fu_choice.2"), text::Key("quiz.24.fu_choice.3"), text::Key("quiz.24.fu_choice.4")},
     {text::Key("quiz.24.score_choice.1"), text::Key("quiz.24.score_choice.2"), text::Key("quiz.24.score_choice.3"), text::Key("quiz.24.score_choice.4")},
     text::Key("quiz.24.score_text")},
    // 25
    {25, 25, 25, {text::Key("quiz.25.fan_choice.1"), text::Key("quiz.25.fan_choice.2"), text::Key("quiz.25.fan_choice.3"), text::Key("quiz.25.fan_choice.4")}, text::Key("quiz.25.fan_text"),
     {text::Key("quiz.25.fu_choice.1"), text::Key("quiz.25.fu_choice.2"), text::Key("quiz.25.fu_choice.3"), text::Key("quiz.25.fu_choice.4")},
     {text::Key("quiz.25.score_choice.1"), text::Key("quiz.25.score_choice.2"), text::Key("quiz.25.score_choice.3"), text::Key("quiz.25.score_choice.4")},
     text::Key("quiz.25.score_text")},
    // 26
    {26, 26, 26, {text::Key("quiz.26.fan_choice.1"), text::Key("quiz.26.fan_choice.2"), text::Key("quiz.26.fan_choice.3"), text::Key("quiz.26.fan_choice.4")}, text::Key("quiz.26.fan_text"),
     {text::Key("quiz.26.fu_choice.1"), text::Key("quiz.26.fu_choice.2"), text::Key("quiz.26.fu_choice.3"), text::Key("quiz.26.fu_choice.4")},
     {text::Key("quiz.26.score_choice.1"), text::Key("quiz.26.score_choice.2"), text::Key("quiz.26.score_choice.3"), text::Key("quiz.26.score_choice.4")},
     text::Key("quiz.26.score_text")},
    // 27
    {27, 27, 27, {text::Key("quiz.27.fan_choice.1"), text::Key("quiz.27.fan_choice.2"), text::Key("quiz.27.fan_choice.3"), text::Key("quiz.27.fan_choice.4")}, text::Key("quiz.27.fan_text"),
     {text::Key("quiz.27.fu_choice.1"), text::Key("quiz.27.fu_choice.2"), text::Key("quiz.27.fu_choice.3"), text::Key("quiz.27.fu_choice.4")},
     {text::Key("quiz.27.score_choice.1"), text::Key("quiz.27.score_choice.2"), text::Key("quiz.27.score_choice.3"), text::Key("quiz.27.score_choice.4")},
     text::Key("quiz.27.score_text")},
    // 28
    {28, 28, 28, {text::Key("quiz.28.fan_choice.1"), text::Key("quiz.28.fan_choice.2"), text::Key("quiz.28.fan_choice.3"), text::Key("quiz.28.fan_choice.4")}, text::Key("quiz.28.fan_text"),
     {text::Key("quiz.28.fu_choice.1"), text::Key("quiz.28.fu_choice.2"), text::Key("quiz.28.fu_choice.3"), text::Key("quiz.28.fu_choice.4")},
     {text::Key("quiz.28.score_choice.1"), text::Key("quiz.28.score_choice.2"), text::Key("quiz.28.score_choice.3"), text::Key("quiz.28.score_choice.4")},
     text::Key("quiz.28.score_text")},
    // 29
    {29, 29, 29, {text::Key("quiz.29.fan_choice.1"), text::Key("quiz.29.fan_choice.2"), text::Key("quiz.29.fan_choice.3"), text::Key("quiz.29.fan_choice.4")}, text::Key("quiz.29.fan_text"),
     {text::Key("quiz.29.fu_choice.1"), text::Key("quiz.29.fu_choice.2"), text::Key("quiz.29.fu_choice.3"), text::Key("quiz.29.fu_choice.4")},
     {text::Key("quiz.29.score_choice.1"), text::Key("quiz.29.score_choice.2"), text::Key("quiz.29.score_choice.3"), text::Key("quiz.29.score_choice.4")},
     text::Key("quiz.29.score_text")},
};

// The one choice that says `answer`; throws when none does or several do.
GameEnum::AnswerButton ButtonOf(const Choices& choices, const std::string& answer, std::int32_t quiz,
                                const char* stage) {
  int found = -1;
  for (std::size_t k = 0; k < choices.size(); ++k) {
    if (choices[k] != answer) continue;
    if (found >= 0) throw std::logic_error("quiz " + std::to_string(quiz) + " offers " + answer + " twice");
    found = static_cast<int>(k);
  }
  if (found < 0) {
    throw std::logic_error("quiz " + std::to_string(quiz) + " has no " + stage + " choice " + answer +
                           ", which its hand scores");
  }
  return static_cast<GameEnum::AnswerButton>(found);
}

// The han as the choices write it: the count ("３翻", "11翻"), or a yakuman's name.
std::string HanAnswer(const mahjong::Score& score) {
  if (score.limit == mahjong::Limit::Yakuman) {
    for (const mahjong::Yaku& y : score.yaku) {
      if (y.yakuman > 0) return std::string(text::YakuName(y));
    }
  }
  return text::HanText(score.han);
}

// The fu as the choices write it: the count ("30符"); the count with "(満貫)" when the fu
// lift a hand below five han to the first limit; the limit's name ("跳満") when the han
// alone reach it.
std::string FuAnswer(const mahjong::Score& score) {
  const bool limitByHan = score.limit != mahjong::Limit::None && (score.han >= 5 || score.yakuman > 0);
  if (limitByHan) return std::string(text::LimitName(score.limit));
  const std::string fu = text::FuText(score.fu);
  if (score.limit == mahjong::Limit::None) return fu;
  return text::Format("quiz.fu_with_limit", {{"fu", fu}, {"limit", text::LimitName(score.limit)}});
}

}  // namespace

std::span<const QuizRecord> QuizRecords() {
  static const std::vector<QuizRecord> quizzes = [] {
    std::vector<QuizRecord> out(std::begin(kQuizRows), std::end(kQuizRows));
    auto texts = [](Choices& choices) {
      for (std::string_view& choice : choices) choice = text::Get(choice);
    };
    for (QuizRecord& quiz : out) {
      texts(quiz.fanChoices);
      texts(quiz.fuChoices);
      texts(quiz.scoreChoices);
      quiz.fanText = text::Get(quiz.fanText);
      quiz.scoreText = text::Get(quiz.scoreText);
    }
    return out;
  }();
  return quizzes;
}

QuizAnswers DeriveQuizAnswers(std::int32_t number) {
  const auto& hands = art::QuizHands();
  if (number < 0 || static_cast<std::size_t>(number) >= QuizRecords().size() ||
      static_cast<std::size_t>(number) >= hands.size()) {
    throw std::out_of_range("quiz " + std::to_string(number) + " is not in the catalogue");
  }
  return DeriveQuizAnswers(QuizRecords()[static_cast<std::size_t>(number)], hands[static_cast<std::size_t>(number)]);
}

QuizAnswers DeriveQuizAnswers(const QuizRecord& quiz, const art::QuizHand& hand) {
  const mahjong::Score score = mahjong::Calculate(art::ToEngineHand(hand));
  if (!score.winning) {
    throw std::logic_error("quiz " + std::to_string(quiz.number) + "'s hand does not win: " + std::string(text::NotWinningReason(score.why)));
  }
  return {ButtonOf(quiz.fanChoices, HanAnswer(score), quiz.number, "han"),
          ButtonOf(quiz.fuChoices, FuAnswer(score), quiz.number, "fu"),
          ButtonOf(quiz.scoreChoices, text::GroupedNumber(score.payments.total), quiz.number, "score")};
}

}  // namespace content
