#include <string>
#include <utility>

#include "art/catalog.h"

// The five about pictures: what the app is, the lesson mode, the quiz mode, the score
// table and the notes on rules, data and ads. The page title is shown above each one.
namespace art {

namespace {

using Rows = std::vector<std::vector<std::string>>;

Picture About(int k, std::vector<Block> blocks) {
  return Picture{"about/" + std::to_string(k), kAboutWidth, kAboutHeight, std::move(blocks)};
}

}  // namespace

std::vector<Picture> AboutPictures() {
  std::vector<Picture> out;

  // about/0: what the app is for.
  out.push_back(About(0, {
      Heading{"点数計算が身につくアプリ"},
      Paragraph{"Tallymoraは、リーチ麻雀の点数計算を\n"
                "基礎から学び、練習するためのアプリです。"},
      Table{Rows{
          {"ボタン", "できること"},
          {"レッスン", "解説と実力テスト"},
          {"点数計算クイズ", "30問のアガリ形で練習"},
          {"点数早見表", "翻と符から点数を確認"},
      }},
      Paragraph{"翻の数え方から得点まで、順に学べます。"},
      TileRow{"234m34555p34567s", {}, "8s", "アガリ形から点数を求める力をつけよう"},
      Callout{"はじめての方は、レッスンの第１章から\n"
              "順に進めるのがおすすめです。",
              Callout::Tone::Point},
  }));

  // about/1: lesson mode.
  out.push_back(About(1, {
      Heading{"レッスンモードの使い方"},
      Paragraph{"レッスンは全５章。各章は項目ごとの\n"
                "ページに分かれ、最後にまとめがあります。"},
      Paragraph{"第１章　点数計算の手順\n"
                "第２章　満貫以上になる条件\n"
                "第３章　満貫以上の得点\n"
                "第４章　基本符の計算方法\n"
                "第５章　基本点と得点の受け渡し"},
      Paragraph{"章を選んだら「最初から」か、\n"
                "項目や「まとめ」を選んで読みます。"},
      Paragraph{"章末の４択「実力テスト」で理解度を確かめ、\n"
                "間違えると考え方のヒントが出ます。"},
      Callout{"「まとめだけ読む」で、全章の\n"
              "まとめページを続けて読めます。",
              Callout::Tone::Info},
  }));

  // about/2: quiz mode.
  out.push_back(About(2, {
      Heading{"クイズモードの使い方"},
      Paragraph{"アガリ形の絵を見て、翻・符・点数を４択で\n"
                "答えます。30問がランダムに出題されます。"},
      Table{Rows{
          {"出題の種類", "答える順"},
          {"翻数・符数・点数", "翻数→符数→点数"},
          {"翻数・符数", "翻数→符数"},
          {"符数だけ", "符数のみ"},
          {"点数だけ", "翻の答えと符の図を見て点数"},
      }},
      Paragraph{"正解すると次へ進み、間違えたら選び直せます。\n"
                "「答えを見る」ですべての答えが出ます。"},
      Callout{"５翻以上の手は、符の問題に満貫～役満の\n"
              "段階で答えます。役満の手は、翻の問題で\n"
              "役の名前を選びます。",
              Callout::Tone::Point},
  }));

  // about/3: the score table.
  out.push_back(About(3, {
      Heading{"翻と符を選んで点数を確認"},
      Paragraph{"点数早見表では、翻（１翻～13翻以上）と\n"
                "符（20符～110符）を切り替えて、\n"
                "親と子の点数を確認できます。"},
      Table{Rows{
          {"表示の例", "意味"},
          {"子：1,000/1,100", "ロン／ツモ合計"},
          {"(親500　子300)", "ツモの支払い"},
          {"【セン】", "点数の呼び名"},
          {"［満貫］", "満貫以上の段階"},
      }},
      Paragraph{"１行目の(　)つきの点数は、その翻と符では\n"
                "できないアガリ方の点数です。２翻20符なら\n"
                "子：(1,300)/1,500 のように書きます。"},
      Paragraph{"25符の欄の［七対子のみ］は、25符になる\n"
                "のが七対子だけという意味です。"},
  }));

  // about/4: rules assumed, data and ads.
  out.push_back(About(4, {
      Heading{"ご利用にあたって"},
      Table{Rows{
          {"ルール", "このアプリの計算"},
          {"切り上げ満貫", "なし"},
          {"13翻以上", "数え役満"},
          {"連風牌の雀頭", "４符"},
          {"喰いタン", "あり"},
          {"赤ドラ（赤い５）", "１枚につき１翻"},
          {"立直", "問題文にあるときだけ"},
          {"一発・裏ドラ・本場", "問題では数えない"},
      }},
      Paragraph{"役満の複合は足し合わせます。国士十三面・\n"
                "四暗刻単騎・純正九蓮・大四喜は役満１つ。"},
      Paragraph{"学習の記録や個人情報は保存せず、閉じると\n"
                "最初の状態に戻ります。画面上部とクイズの\n"
                "合間に広告が出ます。"},
  }));

  return out;
}

}  // namespace art
