// Questions of the drill: the figure asked, the mistakes applied to the engine's count,
// the four choices. Session deals them; tests and tools build them from a given hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/drill.h"
#include "mahjong/points.h"
#include "mahjong/score.h"

namespace drill {

/// How a figure is written: fu, han, a ron payment, a non-dealer's tsumo split, a
/// dealer's tsumo share.
enum class Form { Fu, Han, Ron, Split, All };

/// An answer's figure. Split: `first` is what each non-dealer pays, `second` what the
/// dealer pays; All: `first` is what each of the three pays.
struct Figure {
  Form form = Form::Fu;
  int first = 0, second = 0;

  /// What the winner receives (a payment), or the fu or han: the choices' order.
  int Total() const;
  /// As shown ("４０符", "３翻", "7,700点", "1,300/2,600", "2,600オール").
  std::string Text() const;
  /// As the keypad types it ("40", "3", "7700", "1300/2600", "2600オール").
  std::string Typed() const;
  friend bool operator==(const Figure&, const Figure&) = default;
};

/// The figure of a payment.
Figure PaymentFigure(const mahjong::Payments& payments);
/// The payment figure of base points paid by ron or tsumo to a dealer or not.
Figure PaymentFigure(int base, bool dealer, bool tsumo, int honba);

/// Reads what a keypad typed for a question of `kind` (fu or han for those kinds, a
/// payment otherwise): digits with optional thousands commas and unit (符, 翻, 点),
/// "A/B" (or "A-B") for a non-dealer's tsumo, "Aオール" (or "A all") for a dealer's;
/// full-width digits are read as digits. nullopt for anything else.
std::optional<Figure> ParseTyped(Kind kind, std::string_view typed);

/// One mistake applied to a count: its id, the figure it gives, and the thing it is
/// about (a yaku with its han, a set), empty when the mistake's line says it all.
struct Mistake {
  std::string id;
  Figure figure;
  std::string detail;
};

/// Fu mistakes of a scored hand: each with the fu (rounded as the learner would) it
/// gives in `figure.first`. Yakuman and thirteen orphans have none.
std::vector<Mistake> FuMistakes(const mahjong::Hand& hand, const mahjong::Score& score);
/// Han mistakes of a scored hand, the han each gives in `figure.first` (at least 1).
std::vector<Mistake> HanMistakes(const mahjong::Hand& hand, const mahjong::Score& score);
/// Payment mistakes of base points won by a dealer or not, by ron or tsumo, with honba;
/// han and fu (0 for a yakuman) for the limit mistakes.
std::vector<Mistake> PaymentMistakes(int han, int fu, int base, bool dealer, bool tsumo, int honba,
                                     const mahjong::Rules& rules);

/// A small, portable random sequence for the choices (splitmix64).
struct Pick {
  std::uint64_t state = 0;
  std::uint64_t Next();
  /// 0 to n-1 (n > 0), by multiply-shift, the same on every machine.
  int Below(int n);
};

/// The question of a kind (not Table) about a dealt winning hand; the choices picked by
/// `pick`. Throws std::invalid_argument for a yakuman asked as Fu or Han.
Question MakeQuestion(Kind kind, generator::Dealt dealt, const mahjong::Rules& rules, Pick& pick);
/// The table question for a cell: han 1 to 13 (fu ignored from 5 han), dealer or not,
/// ron or tsumo.
Question MakeTableQuestion(int han, int fu, bool dealer, bool tsumo, const mahjong::Rules& rules, Pick& pick);
/// Whether the score table has the cell (1 han has no 20 or 25 fu, 20 fu only a tsumo,
/// 2 han 25 fu only a ron).
bool TableCellExists(int han, int fu, bool tsumo);

/// Concepts of a count, each once: the fu items (all but the base), the rounding and
/// pinfu; the yaku; the payment rules.
std::vector<std::string> FuConcepts(const mahjong::Score& score);
std::vector<std::string> HanConcepts(const mahjong::Score& score);
std::vector<std::string> PaymentConcepts(int base, bool dealer, bool tsumo, int honba, mahjong::Limit limit);

}  // namespace drill
