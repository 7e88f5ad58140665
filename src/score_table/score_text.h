#pragma once

#include <compare>
#include <map>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "framework/game_enum.h"

namespace ScoreView {

/// The han a row of the table stands for: FAN1 is 1, FAN13 is 13 (and more).
int HanOf(Util::GameEnum::ScoreViewFan fan);
/// The fu a column of the table stands for: 20, 25, 30, 40 ... 110.
int FuOf(Util::GameEnum::ScoreViewFu fu);

/// The common nickname of a ron amount ("イチゴ" for 1,500), or empty when it has none.
std::string_view Nickname(int ronPoints);

/// The score table's text for han 1 to 13, fu 20, 25, 30 ... 110 and a seat: the ron
/// payment and the tsumo total, the tsumo split and the limit name or nickname, three
/// lines joined by "\r\n"; "アガリ形なし" where no winning hand exists. Throws
/// std::invalid_argument for han or fu outside the table.
std::string ComposeScoreText(int han, int fu, bool isParent);

/// The score texts of every cell and seat, built when the scene starts.
class ScoreViewTextGetter : public engine::Component {
 public:
  /// A cell of the table and a seat; isParent selects the dealer.
  struct Key {
    Util::GameEnum::ScoreViewFan fan;
    Util::GameEnum::ScoreViewFu fu;
    bool isParent;
    auto operator<=>(const Key&) const = default;
  };

  void Start() override { SetDictionary(); }
  /// The stored text; throws std::out_of_range for a han or fu outside the table.
  const std::string& GetScoreText(Util::GameEnum::ScoreViewFan fan, Util::GameEnum::ScoreViewFu fu,
                                  bool isParent) const;
  /// Number of stored texts (286 once built).
  std::size_t size() const { return dictScoreText.size(); }

 private:
  void SetDictionary();

  std::map<Key, std::string> dictScoreText;
};

}  // namespace ScoreView
