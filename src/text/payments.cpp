/*
 * Picks the payment text by who won and how: a ron first, then a dealer's tsumo, then a
 * non-dealer's, reading only the amounts that case uses.
 */
#include "text/payments.h"

#include "text/numbers.h"
#include "text/table.h"

namespace text {

std::string PaymentText(const mahjong::Payments& p, PaymentStyle style) {
  const bool calculator = style == PaymentStyle::Calculator;
  // The score table's ron skips the text table: 12000 comes back as plain "12,000".
  if (!p.tsumo) {
    const std::string ron = GroupedNumber(p.ron);
    return calculator ? text::Format("payment.calculator.ron", {{"ron", ron}}) : ron;
  }
  if (p.dealer) {
    const std::string all = GroupedNumber(p.all);
    return calculator ? text::Format("payment.calculator.tsumo_dealer", {{"all", all}})
                      : text::Format("payment.score_table.tsumo_dealer", {{"all", all}});
  }
  // The dealer first, in both styles.
  const std::string dealer = GroupedNumber(p.fromDealer);
  // Format takes views, so these named strings hold the amounts until it returns.
  const std::string nonDealer = GroupedNumber(p.fromNonDealer);
  return calculator
             ? text::Format("payment.calculator.tsumo_non_dealer", {{"dealer", dealer}, {"non_dealer", nonDealer}})
             : text::Format("payment.score_table.tsumo_non_dealer", {{"dealer", dealer}, {"non_dealer", nonDealer}});
}

}  // namespace text
