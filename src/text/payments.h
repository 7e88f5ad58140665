// The one formatter of payment texts: who pays what for one win, in the calculator's
// words or the score table's, from the table's texts.
#pragma once

#include <string>

#include "mahjong/points.h"

namespace text {

/// Where a payment text stands.
enum class PaymentStyle {
  Calculator,  ///< 「ロン：12,000点」「ツモ：4,000点オール」「ツモ：親2,000点・子1,000点」
  ScoreTable,  ///< 「(子4,000オール)」「(親2,000　子1,000)」; a ron is its grouped amount
};

/// What each payer pays for the win `p` (its `ron`, `all` or `fromDealer` and
/// `fromNonDealer`), in `style`; amounts grouped by thousands.
std::string PaymentText(const mahjong::Payments& p, PaymentStyle style);

}  // namespace text
