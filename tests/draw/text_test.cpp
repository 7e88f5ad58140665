#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/text.h"

namespace {

// A painter that only measures: every character is one unit wide, ASCII half a unit,
// the line box 0.8 up and 0.2 down per unit of font size; a full-width digit alone has
// the ink of half a unit in the middle of its box, as a Japanese font sets it. Drawing
// records where each piece went.
class MeasuringPainter : public draw::Painter {
 public:
  int measures = 0;

  void Save() override {}
  void Restore() override {}
  void Translate(double, double) override {}
  void Scale(double, double) override {}
  void Rotate(double) override {}
  void UserToDeviceDistance(double&, double&) const override {}
  void BeginPath() override {}
  void MoveTo(double, double) override {}
  void LineTo(double, double) override {}
  void Arc(double, double, double, double, double) override {}
  void NewSubPath() override {}
  void ClosePath() override {}
  void Rect(double, double, double, double) override {}
  void SetColor(const draw::Color&) override {}
  void SetLinearGradient(double, double, double, double, const std::vector<draw::GradientStop>&) override {}
  void SetLineWidth(double) override {}
  void SetLineCap(draw::LineCap) override {}
  void SetDash(const std::vector<double>&, double) override {}
  void Fill() override {}
  void Stroke() override {}
  void Clip() override {}
  void Paint() override {}
  void Clear() override {}
  void BeginGroup() override {}
  void EndGroup(double) override {}
  std::unique_ptr<draw::Image> NewImage(int, int) override { return nullptr; }
  std::unique_ptr<draw::Painter> PainterFor(draw::Image&) override { return nullptr; }
  void DrawImage(const draw::Image&, double, double, double, double, double) override {}
  void DrawImageTinted(const draw::Image&, double, double, double, double, const draw::Color&) override {}
  draw::FontMetrics Metrics(const draw::Font& font) override { return {0.8 * font.size, 0.2 * font.size}; }
  draw::TextExtents Measure(std::string_view utf8, const draw::Font& font) override {
    ++measures;
    double units = 0.0;
    for (unsigned char c : utf8) {
      if (c < 0x80)
        units += 0.5;
      else if ((c & 0xC0) != 0x80)
        units += 1.0;
    }
    draw::TextExtents e;
    e.advance = units * font.size;
    e.inkRight = e.advance;
    if (utf8.size() == 3 && utf8.substr(0, 2) == "\xEF\xBC" && static_cast<unsigned char>(utf8[2]) >= 0x90 &&
        static_cast<unsigned char>(utf8[2]) <= 0x99) {
      e.inkLeft = 0.25 * font.size;
      e.inkRight = 0.75 * font.size;
    }
    e.inkTop = -0.7 * font.size;
    e.inkBottom = 0.1 * font.size;
    return e;
  }
  void FillText(std::string_view utf8, const draw::Font&, double x, double) override {
    drawn.push_back({std::string(utf8), x});
  }
  std::vector<draw::TextRun> drawn;
};

std::vector<std::string> Break(const std::string& text, double width) {
  MeasuringPainter painter;
  return draw::BreakLines(painter, text, draw::Font{1.0}, width);
}

using Lines = std::vector<std::string>;

// Greedy filling with the Japanese rules: what may not start or end a line moves with
// its neighbour, ASCII words stay whole, white space at a break is dropped.
TEST(TextLayout, BreaksLinesByTheJapaneseRules) {
  struct Case {
    const char* name;
    std::string text;
    double width;
    Lines want;
  };
  const std::vector<Case> cases = {
      {"fits", "符の計算", 4, {"符の計算"}},
      {"greedy", "符の計算をします", 4, {"符の計算", "をします"}},
      {"no wrap without a width", "符の計算をします", -1, {"符の計算をします"}},
      {"explicit breaks", "一行目\n二行目", 10, {"一行目", "二行目"}},
      {"CR LF and lone CR", "一\r\n二\r三", 10, {"一", "二", "三"}},
      {"empty lines stay", "一\n\n二\n", 10, {"一", "", "二", ""}},
      {"comma never starts a line", "符の計算、点数", 4, {"符の計", "算、点数"}},
      {"closing bracket and full stop", "ドラ（５萬）。次", 5, {"ドラ（５", "萬）。次"}},
      {"small kana and the long mark stay with the kana before", "リーチッと", 3, {"リー", "チッと"}},
      {"prolonged sound mark", "アガリーです", 3, {"アガ", "リーで", "す"}},
      {"opening bracket never ends a line", "これは「役」です", 4, {"これは", "「役」で", "す"}},
      {"question marks", "何符？！か", 3, {"何", "符？！", "か"}},
      {"ASCII word stays whole", "役はRiichiです", 4, {"役は", "Riichiで", "す"}},
      {"digits stay whole", "子は1,000点です", 4, {"子は", "1,000点", "です"}},
      {"a word wider than the line breaks", "ABCDEFGHIJ", 2, {"ABCD", "EFGH", "IJ"}},
      {"white space at a break is dropped", "one two three", 2.5, {"one", "two", "three"}},
      {"ideographic space at a break is dropped", "前へ　次へ", 2, {"前へ", "次へ"}},
      {"ASCII brackets", "点(30符).次", 3, {"点(30", "符).次"}},
      // A malformed byte is one U+FFFD; what follows it keeps its characters and breaks.
      {"a bad lead byte takes nothing after it", "\xE3 ab cd", 1.5, {"\uFFFD", "ab", "cd"}},
      {"a bad lead byte on one line", "\xE3 ab cd", 10, {"\uFFFD ab cd"}},
      {"a lone continuation byte and a cut-off character", "\x80符\xE7\xAC", 10, {"\uFFFD符\uFFFD\uFFFD"}},
      {"a surrogate and an overlong slash", "\xED\xA0\x80/\xC0\xAF", 10, {"\uFFFD\uFFFD\uFFFD/\uFFFD\uFFFD"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Break(c.text, c.width), c.want) << c.name;
}

// Lines are as tall as the font's box; alignment places each line within the width, or
// within the widest line when there is no width.
TEST(TextLayout, LineHeightsAndAlignment) {
  MeasuringPainter painter;
  draw::TextStyle style{10.0, false, draw::Align::Center, 40.0};
  const draw::TextLayout centred = draw::LayOutText(painter, "一二\n一", style);
  ASSERT_EQ(centred.lines.size(), 2u);
  EXPECT_DOUBLE_EQ(centred.height, 20.0);
  EXPECT_DOUBLE_EQ(centred.width, 20.0);
  EXPECT_DOUBLE_EQ(centred.lines[0].baseline, 8.0);
  EXPECT_DOUBLE_EQ(centred.lines[1].baseline, 18.0);
  EXPECT_DOUBLE_EQ(centred.lines[0].x, 10.0);
  EXPECT_DOUBLE_EQ(centred.lines[1].x, 15.0);

  style.align = draw::Align::Right;
  style.width = -1.0;
  const draw::TextLayout right = draw::LayOutText(painter, "一二\n一", style);
  EXPECT_DOUBLE_EQ(right.lines[0].x, 0.0);
  EXPECT_DOUBLE_EQ(right.lines[1].x, 10.0);

  style.lineSpacing = 1.5;
  const draw::TextLayout spaced = draw::LayOutText(painter, "一\n二", style);
  EXPECT_DOUBLE_EQ(spaced.lines[1].baseline, 15.0 + 8.0);
  EXPECT_DOUBLE_EQ(spaced.height, 30.0);

  const draw::TextLayout empty = draw::LayOutText(painter, "", style);
  EXPECT_EQ(empty.lines.size(), 1u) << "an empty text is one empty line";
}

// Marks and digits leave no gaps: a bracket at the start of a line, marks side by side
// and a closing mark at the end of a line take half their box, full-width digits the
// width of their ink; between ordinary characters a mark keeps its box.
TEST(TextLayout, CompressesMarksAndDigits) {
  struct Case {
    const char* text;
    double width;
  };
  const std::vector<Case> cases = {
      {"役", 1.0},
      {"「役」", 2.0},          // opening at the start, closing at the end
      {"点（役）、次", 5.5},    // 点 （ 役 ）½ 、 次
      {"例：三", 2.5},          // a colon is always set narrow
      {"例・三", 3.0},          // a middle dot between characters keeps its box
      {"」・「", 2.0},          // brackets give up their half beside a dot
      {"家（親）・ロン", 6.5},  // 家 （ 親 ）½ ・ ロ ン: the dot keeps its box
      {"・・", 1.0},            // middle marks side by side
      {"１翻", 1.74},           // the digit: its ink (0.5) and 0.24 of room
      {"６・７翻", 2.98},       // a middle dot between digits takes half its box
      {"11・12翻", 3.5},
      {"立直・平和", 5.0},
      {"10翻", 2.0},  // ASCII digits as the font sets them
      {"符の計算", 4.0},
  };
  MeasuringPainter painter;
  for (const Case& c : cases) {
    EXPECT_NEAR(draw::SetLine(painter, c.text, draw::Font{1.0}), c.width, 1e-9) << c.text;
  }
  // Drawn: the opening bracket's ink half hangs left of the line, the digit's ink stands
  // in the middle of its narrower box, ordinary runs in one piece.
  const draw::TextLayout layout = draw::LayOutText(painter, "「１翻」です", draw::TextStyle{10.0});
  ASSERT_EQ(layout.lines.size(), 1u);
  painter.drawn.clear();
  draw::DrawText(painter, layout, 0.0, 0.0);
  const std::vector<std::pair<std::string, double>> want = {
      {"「", -5.0}, {"１", 5.0 + 1.2 - 2.5}, {"翻", 12.4}, {"」", 22.4}, {"です", 32.4}};
  ASSERT_EQ(painter.drawn.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(painter.drawn[i].text, want[i].first);
    EXPECT_NEAR(painter.drawn[i].x, want[i].second, 1e-9) << want[i].first;
  }
  EXPECT_NEAR(layout.width, 52.4, 1e-9);
  // Breaking measures the compressed width: four half-width marks fit in two units.
  EXPECT_EQ(draw::BreakLines(painter, "「」「」", draw::Font{1.0}, 2.0), (Lines{"「」「」"}));
}

// A long paragraph is broken with a few measures a line, not one a character.
TEST(TextLayout, MeasuresAFewTimesALine) {
  MeasuringPainter painter;
  std::string text;
  for (int i = 0; i < 40; ++i) text += "符の計算を";
  const Lines lines = draw::BreakLines(painter, text, draw::Font{1.0}, 20.0);
  EXPECT_EQ(lines.size(), 10u);
  EXPECT_LT(painter.measures, 10 * 12);
}

}  // namespace
