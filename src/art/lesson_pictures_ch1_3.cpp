#include <string>
#include <utility>

#include "art/catalog.h"
#include "text/table.h"

// Lesson pictures of chapters 1 to 3: the order of a score calculation, the conditions
// of the limit hands and their scores. Picture k belongs to lesson page k; the page
// title is shown above the picture, so each heading states the page's idea instead.
namespace art {

namespace {

using Rows = std::vector<std::vector<std::string>>;

Picture Lesson(int k, std::vector<Block> blocks) {
  return Picture{"lesson/" + std::to_string(k), kLessonWidth, kLessonHeight, std::move(blocks)};
}

Callout Point(std::string text) { return Callout{std::move(text), Callout::Tone::Point}; }
Callout Info(std::string text) { return Callout{std::move(text), Callout::Tone::Info}; }
Callout Warning(std::string text) { return Callout{std::move(text), Callout::Tone::Warning}; }

}  // namespace

std::vector<Picture> LessonPicturesChapters1To3() {
  std::vector<Picture> out;

  // ---- Chapter 1: the order of a score calculation ----

  // lesson/0: overview of the steps.
  out.push_back(Lesson(0, {
      Heading{text::Text("picture.lesson.0.1")},
      Paragraph{text::Text("picture.lesson.0.2")},
      Paragraph{text::Text("picture.lesson.0.3")},
      Table{Rows{
          {text::Text("picture.lesson.0.4"), text::Text("picture.lesson.0.5"), text::Text("picture.lesson.0.6")},
          {text::Text("picture.lesson.0.7"), text::Text("picture.lesson.0.8"), text::Text("picture.lesson.0.9")},
          {text::Text("picture.lesson.0.10"), text::Text("picture.lesson.0.11"), text::Text("picture.lesson.0.12")},
      }},
      Point(text::Text("picture.lesson.0.13")),
  }));

  // lesson/1: han = yaku + dora, with a counted example.
  out.push_back(Lesson(1, {
      Heading{text::Text("picture.lesson.1.1")},
      TileRow{"123567m22345p67s", {}, "8s", text::Text("picture.lesson.1.2")},
      Table{Rows{
          {text::Text("picture.lesson.1.3"), text::Text("picture.lesson.1.4")},
          {text::Text("picture.lesson.1.5"), text::Text("picture.lesson.1.6")},
          {text::Text("picture.lesson.1.7"), text::Text("picture.lesson.1.8")},
          {text::Text("picture.lesson.1.9"), text::Text("picture.lesson.1.10")},
          {text::Text("picture.lesson.1.11"), text::Text("picture.lesson.1.12")},
          {text::Text("picture.lesson.1.13"), text::Text("picture.lesson.1.14")},
      }},
      Info(text::Text("picture.lesson.1.15")),
  }));

  // lesson/2: five han and more need no fu.
  out.push_back(Lesson(2, {
      Heading{text::Text("picture.lesson.2.1")},
      Paragraph{text::Text("picture.lesson.2.2")},
      Table{Rows{
          {text::Text("picture.lesson.2.3"), text::Text("picture.lesson.2.4"), text::Text("picture.lesson.2.5")},
          {text::Text("picture.lesson.2.6"), text::Text("picture.lesson.2.7"), text::Text("picture.lesson.2.8")},
          {text::Text("picture.lesson.2.9"), text::Text("picture.lesson.2.10"), text::Text("picture.lesson.2.11")},
      }},
      TileRow{"234567m22340p67s", {}, "8s", text::Text("picture.lesson.2.12")},
      Paragraph{text::Text("picture.lesson.2.13")},
      Info(text::Text("picture.lesson.2.14")),
  }));

  // lesson/3: the limit hands by han.
  out.push_back(Lesson(3, {
      Heading{text::Text("picture.lesson.3.1")},
      Paragraph{text::Text("picture.lesson.3.2")},
      Table{Rows{
          {text::Text("picture.lesson.3.3"), text::Text("picture.lesson.3.4"), text::Text("picture.lesson.3.5"), text::Text("picture.lesson.3.6")},
          {text::Text("picture.lesson.3.7"), text::Text("picture.lesson.3.8"), "8,000", "12,000"},
          {text::Text("picture.lesson.3.9"), text::Text("picture.lesson.3.10"), "12,000", "18,000"},
          {text::Text("picture.lesson.3.11"), text::Text("picture.lesson.3.12"), "16,000", "24,000"},
          {text::Text("picture.lesson.3.13"), text::Text("picture.lesson.3.14"), "24,000", "36,000"},
          {text::Text("picture.lesson.3.15"), text::Text("picture.lesson.3.16"), "32,000", "48,000"},
      }},
      Paragraph{text::Text("picture.lesson.3.17")},
      Point(text::Text("picture.lesson.3.18")),
  }));

  // lesson/4: four han or less: fu, base points, score.
  out.push_back(Lesson(4, {
      Heading{text::Text("picture.lesson.4.1")},
      Paragraph{text::Text("picture.lesson.4.2")},
      Paragraph{text::Text("picture.lesson.4.3")},
      Paragraph{text::Text("picture.lesson.4.4")},
      Paragraph{text::Text("picture.lesson.4.5")},
      Point(text::Text("picture.lesson.4.6")),
  }));

  // lesson/5: chapter 1 summary, and the other names the quiz's answers use.
  out.push_back(Lesson(5, {
      Heading{text::Text("picture.lesson.5.1")},
      Table{Rows{
          {text::Text("picture.lesson.5.2"), text::Text("picture.lesson.5.3"), text::Text("picture.lesson.5.4")},
          {text::Text("picture.lesson.5.5"), text::Text("picture.lesson.5.6"), text::Text("picture.lesson.5.7")},
          {text::Text("picture.lesson.5.8"), text::Text("picture.lesson.5.9"), text::Text("picture.lesson.5.10")},
          {text::Text("picture.lesson.5.11"), text::Text("picture.lesson.5.12"), text::Text("picture.lesson.5.13")},
          {text::Text("picture.lesson.5.14"), text::Text("picture.lesson.5.15"), text::Text("picture.lesson.5.16")},
      }},
      Point(text::Text("picture.lesson.5.17")),
      Paragraph{text::Text("picture.lesson.5.18")},
      Table{Rows{
          {text::Text("picture.lesson.5.19"), text::Text("picture.lesson.5.20")},
          {text::Text("picture.lesson.5.21"), text::Text("picture.lesson.5.22")},
          {text::Text("picture.lesson.5.23"), text::Text("picture.lesson.5.24")},
          {text::Text("picture.lesson.5.25"), text::Text("picture.lesson.5.26")},
      }},
  }));

  // ---- Chapter 2: when a hand reaches a limit ----

  // lesson/6: overview: the five limit levels.
  out.push_back(Lesson(6, {
      Heading{text::Text("picture.lesson.6.1")},
      Paragraph{text::Text("picture.lesson.6.2")},
      Table{Rows{
          {text::Text("picture.lesson.6.3"), text::Text("picture.lesson.6.4"), text::Text("picture.lesson.6.5")},
          {text::Text("picture.lesson.6.6"), text::Text("picture.lesson.6.7"), "8,000"},
          {text::Text("picture.lesson.6.8"), text::Text("picture.lesson.6.9"), "12,000"},
          {text::Text("picture.lesson.6.10"), text::Text("picture.lesson.6.11"), "16,000"},
          {text::Text("picture.lesson.6.12"), text::Text("picture.lesson.6.13"), "24,000"},
          {text::Text("picture.lesson.6.14"), text::Text("picture.lesson.6.15"), "32,000"},
          {text::Text("picture.lesson.6.16"), text::Text("picture.lesson.6.17"), "32,000"},
      }},
      Info(text::Text("picture.lesson.6.18")),
  }));

  // lesson/7: overview: four han or less can reach mangan.
  out.push_back(Lesson(7, {
      Heading{text::Text("picture.lesson.7.1")},
      Paragraph{text::Text("picture.lesson.7.2")},
      Table{Rows{
          {text::Text("picture.lesson.7.3"), text::Text("picture.lesson.7.4")},
          {text::Text("picture.lesson.7.5"), text::Text("picture.lesson.7.6")},
          {text::Text("picture.lesson.7.7"), text::Text("picture.lesson.7.8")},
          {text::Text("picture.lesson.7.9"), text::Text("picture.lesson.7.10")},
      }},
      Paragraph{text::Text("picture.lesson.7.11")},
      Point(text::Text("picture.lesson.7.12")),
  }));

  // lesson/8: five han is mangan at any fu.
  out.push_back(Lesson(8, {
      Heading{text::Text("picture.lesson.8.1")},
      Paragraph{text::Text("picture.lesson.8.2")},
      TileRow{"4466699m",
              {Meld{MeldKind::Pon, "222m", 2}, Meld{MeldKind::Pon, "555z", 1}},
              "9m",
              text::Text("picture.lesson.8.3")},
      Paragraph{text::Text("picture.lesson.8.4")},
      Paragraph{text::Text("picture.lesson.8.5")},
      Point(text::Text("picture.lesson.8.6")),
  }));

  // lesson/9: four han 40 fu and three han 70 fu reach mangan; 30 fu / 60 fu do not.
  out.push_back(Lesson(9, {
      Heading{text::Text("picture.lesson.9.1")},
      Paragraph{text::Text("picture.lesson.9.2")},
      Table{Rows{
          {text::Text("picture.lesson.9.3"), text::Text("picture.lesson.9.4"), text::Text("picture.lesson.9.5")},
          {text::Text("picture.lesson.9.6"), "2,560", text::Text("picture.lesson.9.7")},
          {text::Text("picture.lesson.9.8"), "1,920", text::Text("picture.lesson.9.9")},
          {text::Text("picture.lesson.9.10"), "2,240", text::Text("picture.lesson.9.11")},
          {text::Text("picture.lesson.9.12"), "1,920", text::Text("picture.lesson.9.13")},
      }},
      Warning(text::Text("picture.lesson.9.14")),
      Info(text::Text("picture.lesson.9.15")),
  }));

  // lesson/10: six and seven han are haneman.
  out.push_back(Lesson(10, {
      Heading{text::Text("picture.lesson.10.1")},
      Paragraph{text::Text("picture.lesson.10.2")},
      Table{Rows{
          {text::Text("picture.lesson.10.3"), text::Text("picture.lesson.10.4"), text::Text("picture.lesson.10.5")},
          {text::Text("picture.lesson.10.6"), text::Text("picture.lesson.10.7"), "2,000"},
          {text::Text("picture.lesson.10.8"), text::Text("picture.lesson.10.9"), "3,000"},
      }},
      TileRow{"2234556678s", {Meld{MeldKind::Chi, "234s", 0}}, "7s",
              text::Text("picture.lesson.10.10")},
      Paragraph{text::Text("picture.lesson.10.11")},
      Point(text::Text("picture.lesson.10.12")),
  }));

  // lesson/11: eight to ten han baiman, eleven and twelve sanbaiman.
  out.push_back(Lesson(11, {
      Heading{text::Text("picture.lesson.11.1")},
      Paragraph{text::Text("picture.lesson.11.2")},
      Table{Rows{
          {text::Text("picture.lesson.11.3"), text::Text("picture.lesson.11.4"), text::Text("picture.lesson.11.5")},
          {text::Text("picture.lesson.11.6"), text::Text("picture.lesson.11.7"), "3,000"},
          {text::Text("picture.lesson.11.8"), text::Text("picture.lesson.11.9"), "4,000"},
          {text::Text("picture.lesson.11.10"), text::Text("picture.lesson.11.11"), "6,000"},
          {text::Text("picture.lesson.11.12"), text::Text("picture.lesson.11.13"), "8,000"},
      }},
      Paragraph{text::Text("picture.lesson.11.14")},
      Point(text::Text("picture.lesson.11.15")),
  }));

  // lesson/12: thirteen han and more, and the yakuman hands.
  out.push_back(Lesson(12, {
      Heading{text::Text("picture.lesson.12.1")},
      Paragraph{text::Text("picture.lesson.12.2")},
      Paragraph{text::Text("picture.lesson.12.3")},
      TileRow{"19m19p19s1234566z", {}, "7z", text::Text("picture.lesson.12.4")},
      Table{Rows{
          {text::Text("picture.lesson.12.5"), text::Text("picture.lesson.12.6")},
          {text::Text("picture.lesson.12.7"), text::Text("picture.lesson.12.8")},
          {text::Text("picture.lesson.12.9"), text::Text("picture.lesson.12.10")},
          {text::Text("picture.lesson.12.11"), text::Text("picture.lesson.12.12")},
      }},
      Info(text::Text("picture.lesson.12.13")),
  }));

  // lesson/13: chapter 2 summary.
  out.push_back(Lesson(13, {
      Heading{text::Text("picture.lesson.13.1")},
      Table{Rows{
          {text::Text("picture.lesson.13.2"), text::Text("picture.lesson.13.3")},
          {text::Text("picture.lesson.13.4"), text::Text("picture.lesson.13.5")},
          {text::Text("picture.lesson.13.6"), text::Text("picture.lesson.13.7")},
          {text::Text("picture.lesson.13.8"), text::Text("picture.lesson.13.9")},
          {text::Text("picture.lesson.13.10"), text::Text("picture.lesson.13.11")},
          {text::Text("picture.lesson.13.12"), text::Text("picture.lesson.13.13")},
          {text::Text("picture.lesson.13.14"), text::Text("picture.lesson.13.15")},
          {text::Text("picture.lesson.13.16"), text::Text("picture.lesson.13.17")},
          {text::Text("picture.lesson.13.18"), text::Text("picture.lesson.13.19")},
      }},
      Warning(text::Text("picture.lesson.13.20")),
  }));

  // ---- Chapter 3: the scores of the limit hands ----

  // lesson/14: overview: a fixed score per level.
  out.push_back(Lesson(14, {
      Heading{text::Text("picture.lesson.14.1")},
      Paragraph{text::Text("picture.lesson.14.2")},
      Table{Rows{
          {text::Text("picture.lesson.14.3"), text::Text("picture.lesson.14.4"), text::Text("picture.lesson.14.5"), text::Text("picture.lesson.14.6")},
          {text::Text("picture.lesson.14.7"), "2,000", "8,000", "12,000"},
          {text::Text("picture.lesson.14.8"), "3,000", "12,000", "18,000"},
          {text::Text("picture.lesson.14.9"), "4,000", "16,000", "24,000"},
          {text::Text("picture.lesson.14.10"), "6,000", "24,000", "36,000"},
          {text::Text("picture.lesson.14.11"), "8,000", "32,000", "48,000"},
      }},
      Paragraph{text::Text("picture.lesson.14.12")},
      Point(text::Text("picture.lesson.14.13")),
  }));

  // lesson/15: mangan.
  out.push_back(Lesson(15, {
      Heading{text::Text("picture.lesson.15.1")},
      Paragraph{text::Text("picture.lesson.15.2")},
      Table{Rows{
          {text::Text("picture.lesson.15.3"), text::Text("picture.lesson.15.4"), text::Text("picture.lesson.15.5")},
          {text::Text("picture.lesson.15.6"), "8,000", text::Text("picture.lesson.15.7")},
          {text::Text("picture.lesson.15.8"), "12,000", text::Text("picture.lesson.15.9")},
      }},
      Paragraph{text::Text("picture.lesson.15.10")},
      Point(text::Text("picture.lesson.15.11")),
  }));

  // lesson/16: haneman.
  out.push_back(Lesson(16, {
      Heading{text::Text("picture.lesson.16.1")},
      Paragraph{text::Text("picture.lesson.16.2")},
      Table{Rows{
          {text::Text("picture.lesson.16.3"), text::Text("picture.lesson.16.4"), text::Text("picture.lesson.16.5")},
          {text::Text("picture.lesson.16.6"), "12,000", text::Text("picture.lesson.16.7")},
          {text::Text("picture.lesson.16.8"), "18,000", text::Text("picture.lesson.16.9")},
      }},
      Paragraph{text::Text("picture.lesson.16.10")},
      Point(text::Text("picture.lesson.16.11")),
  }));

  // lesson/17: baiman.
  out.push_back(Lesson(17, {
      Heading{text::Text("picture.lesson.17.1")},
      Paragraph{text::Text("picture.lesson.17.2")},
      Table{Rows{
          {text::Text("picture.lesson.17.3"), text::Text("picture.lesson.17.4"), text::Text("picture.lesson.17.5")},
          {text::Text("picture.lesson.17.6"), "16,000", text::Text("picture.lesson.17.7")},
          {text::Text("picture.lesson.17.8"), "24,000", text::Text("picture.lesson.17.9")},
      }},
      Paragraph{text::Text("picture.lesson.17.10")},
      Point(text::Text("picture.lesson.17.11")),
  }));

  // lesson/18: sanbaiman.
  out.push_back(Lesson(18, {
      Heading{text::Text("picture.lesson.18.1")},
      Paragraph{text::Text("picture.lesson.18.2")},
      Table{Rows{
          {text::Text("picture.lesson.18.3"), text::Text("picture.lesson.18.4"), text::Text("picture.lesson.18.5")},
          {text::Text("picture.lesson.18.6"), "24,000", text::Text("picture.lesson.18.7")},
          {text::Text("picture.lesson.18.8"), "36,000", text::Text("picture.lesson.18.9")},
      }},
      Paragraph{text::Text("picture.lesson.18.10")},
      Warning(text::Text("picture.lesson.18.11")),
  }));

  // lesson/19: yakuman.
  out.push_back(Lesson(19, {
      Heading{text::Text("picture.lesson.19.1")},
      Paragraph{text::Text("picture.lesson.19.2")},
      TileRow{"234m99p55566677z", {}, "7z", text::Text("picture.lesson.19.3")},
      Table{Rows{
          {text::Text("picture.lesson.19.4"), text::Text("picture.lesson.19.5"), text::Text("picture.lesson.19.6")},
          {text::Text("picture.lesson.19.7"), "32,000", text::Text("picture.lesson.19.8")},
          {text::Text("picture.lesson.19.9"), "48,000", text::Text("picture.lesson.19.10")},
      }},
      Info(text::Text("picture.lesson.19.11")),
  }));

  // lesson/20: a win on a discard: the discarder pays everything.
  out.push_back(Lesson(20, {
      Heading{text::Text("picture.lesson.20.1")},
      Paragraph{text::Text("picture.lesson.20.2")},
      Table{Rows{
          {text::Text("picture.lesson.20.3"), text::Text("picture.lesson.20.4"), text::Text("picture.lesson.20.5")},
          {text::Text("picture.lesson.20.6"), "8,000", "0"},
          {text::Text("picture.lesson.20.7"), "12,000", "0"},
      }},
      Paragraph{text::Text("picture.lesson.20.8")},
      Point(text::Text("picture.lesson.20.9")),
  }));

  // lesson/21: a self-drawn win: the other three share; honba.
  out.push_back(Lesson(21, {
      Heading{text::Text("picture.lesson.21.1")},
      Paragraph{text::Text("picture.lesson.21.2")},
      Table{Rows{
          {text::Text("picture.lesson.21.3"), text::Text("picture.lesson.21.4"), text::Text("picture.lesson.21.5")},
          {text::Text("picture.lesson.21.6"), text::Text("picture.lesson.21.7"), text::Text("picture.lesson.21.8")},
          {text::Text("picture.lesson.21.9"), text::Text("picture.lesson.21.10"), text::Text("picture.lesson.21.11")},
      }},
      Paragraph{text::Text("picture.lesson.21.12")},
      Paragraph{text::Text("picture.lesson.21.13")},
      Point(text::Text("picture.lesson.21.14")),
  }));

  // lesson/22: chapter 3 summary: wins on a discard.
  out.push_back(Lesson(22, {
      Heading{text::Text("picture.lesson.22.1")},
      Table{Rows{
          {text::Text("picture.lesson.22.2"), text::Text("picture.lesson.22.3"), text::Text("picture.lesson.22.4"), text::Text("picture.lesson.22.5")},
          {text::Text("picture.lesson.22.6"), text::Text("picture.lesson.22.7"), "8,000", "12,000"},
          {text::Text("picture.lesson.22.8"), text::Text("picture.lesson.22.9"), "12,000", "18,000"},
          {text::Text("picture.lesson.22.10"), text::Text("picture.lesson.22.11"), "16,000", "24,000"},
          {text::Text("picture.lesson.22.12"), text::Text("picture.lesson.22.13"), "24,000", "36,000"},
          {text::Text("picture.lesson.22.14"), text::Text("picture.lesson.22.15"), "32,000", "48,000"},
          {text::Text("picture.lesson.22.16"), text::Text("picture.lesson.22.17"), "32,000", "48,000"},
      }},
      Paragraph{text::Text("picture.lesson.22.18")},
      Point(text::Text("picture.lesson.22.19")),
  }));

  // lesson/23: chapter 3 summary: self-drawn wins.
  out.push_back(Lesson(23, {
      Heading{text::Text("picture.lesson.23.1")},
      Table{Rows{
          {text::Text("picture.lesson.23.2"), text::Text("picture.lesson.23.3"), text::Text("picture.lesson.23.4")},
          {text::Text("picture.lesson.23.5"), text::Text("picture.lesson.23.6"), text::Text("picture.lesson.23.7")},
          {text::Text("picture.lesson.23.8"), text::Text("picture.lesson.23.9"), text::Text("picture.lesson.23.10")},
          {text::Text("picture.lesson.23.11"), text::Text("picture.lesson.23.12"), text::Text("picture.lesson.23.13")},
          {text::Text("picture.lesson.23.14"), text::Text("picture.lesson.23.15"), text::Text("picture.lesson.23.16")},
          {text::Text("picture.lesson.23.17"), text::Text("picture.lesson.23.18"), text::Text("picture.lesson.23.19")},
      }},
      Paragraph{text::Text("picture.lesson.23.20")},
      Point(text::Text("picture.lesson.23.21")),
  }));

  return out;
}

}  // namespace art
