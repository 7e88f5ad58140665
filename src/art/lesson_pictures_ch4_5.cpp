#include <string>
#include <utility>

#include "art/catalog.h"
#include "text/table.h"

// Lesson pictures of chapter 4 (how fu are counted, pages 24 to 45) and chapter 5
// (base points and payments, pages 46 to 59). Digits below ten are written full-width
// in running text, larger numbers in ASCII; tile rows use the 123m456p789s1234567z notation.
namespace art {

namespace {

using Tone = Callout::Tone;

Picture Lesson(int page, std::vector<Block> blocks) {
  return Picture{"lesson/" + std::to_string(page), kLessonWidth, kLessonHeight, std::move(blocks)};
}

Callout Point(std::string text) { return Callout{std::move(text), Tone::Point}; }
Callout Info(std::string text) { return Callout{std::move(text), Tone::Info}; }
Callout Warning(std::string text) { return Callout{std::move(text), Tone::Warning}; }

// A row of tiles standing alone, with no winning tile apart.
TileRow Shape(std::string concealed, std::string caption) {
  return TileRow{std::move(concealed), {}, "", std::move(caption)};
}

// Concealed tiles and the tile that completes them.
TileRow Wait(std::string concealed, std::string winning, std::string caption) {
  return TileRow{std::move(concealed), {}, std::move(winning), std::move(caption)};
}

TileRow Called(std::string concealed, std::vector<Meld> melds, std::string winning,
               std::string caption) {
  return TileRow{std::move(concealed), std::move(melds), std::move(winning), std::move(caption)};
}

}  // namespace

std::vector<Picture> LessonPicturesChapters4To5() {
  std::vector<Picture> out;

  // ---- Chapter 4: counting the fu -------------------------------------------------

  // 24 概要(1/2): fu is the sum of four elements.
  out.push_back(Lesson(24, {
      Heading{text::Text("picture.lesson.24.1")},
      Paragraph{text::Text("picture.lesson.24.2")},
      Table{{{text::Text("picture.lesson.24.3"), text::Text("picture.lesson.24.4")},
             {text::Text("picture.lesson.24.5"), text::Text("picture.lesson.24.6")},
             {text::Text("picture.lesson.24.7"), text::Text("picture.lesson.24.8")},
             {text::Text("picture.lesson.24.9"), text::Text("picture.lesson.24.10")},
             {text::Text("picture.lesson.24.11"), text::Text("picture.lesson.24.12")}}},
      Paragraph{text::Text("picture.lesson.24.13")},
      Point(text::Text("picture.lesson.24.14")),
  }));

  // 25 概要(2/2): the sum is rounded up to tens.
  out.push_back(Lesson(25, {
      Heading{text::Text("picture.lesson.25.1")},
      Paragraph{text::Text("picture.lesson.25.2")},
      Wait("234678m45688p35s", "4s", text::Text("picture.lesson.25.3")),
      FuBreakdown{{{text::Text("picture.lesson.25.4"), "", 20}, {text::Text("picture.lesson.25.5"), "", 10}, {text::Text("picture.lesson.25.6"), "345s", 2}},
                  32, 40, text::Text("picture.lesson.25.7")},
      Point(text::Text("picture.lesson.25.8")),
  }));

  // 26 4-1: the four elements.
  out.push_back(Lesson(26, {
      Heading{text::Text("picture.lesson.26.1")},
      Paragraph{text::Text("picture.lesson.26.2")},
      Table{{{text::Text("picture.lesson.26.3"), text::Text("picture.lesson.26.4"), text::Text("picture.lesson.26.5")},
             {text::Text("picture.lesson.26.6"), text::Text("picture.lesson.26.7"), text::Text("picture.lesson.26.8")},
             {text::Text("picture.lesson.26.9"), text::Text("picture.lesson.26.10"), text::Text("picture.lesson.26.11")},
             {text::Text("picture.lesson.26.12"), text::Text("picture.lesson.26.13"), text::Text("picture.lesson.26.14")},
             {text::Text("picture.lesson.26.15"), text::Text("picture.lesson.26.16"), text::Text("picture.lesson.26.17")}}},
      Paragraph{text::Text("picture.lesson.26.18")},
      Point(text::Text("picture.lesson.26.19")),
  }));

  // 27 4-2: 副底.
  out.push_back(Lesson(27, {
      Heading{text::Text("picture.lesson.27.1")},
      Paragraph{text::Text("picture.lesson.27.2")},
      Wait("123456m34566p78s", "9s", text::Text("picture.lesson.27.3")),
      Point(text::Text("picture.lesson.27.4")),
      Info(text::Text("picture.lesson.27.5")),
  }));

  // 28 4-3(1/2): closed ron 10, tsumo 2.
  out.push_back(Lesson(28, {
      Heading{text::Text("picture.lesson.28.1")},
      Paragraph{text::Text("picture.lesson.28.2")},
      Table{{{text::Text("picture.lesson.28.3"), text::Text("picture.lesson.28.4")},
             {text::Text("picture.lesson.28.5"), text::Text("picture.lesson.28.6")},
             {text::Text("picture.lesson.28.7"), text::Text("picture.lesson.28.8")},
             {text::Text("picture.lesson.28.9"), text::Text("picture.lesson.28.10")}}},
      Info(text::Text("picture.lesson.28.11")),
  }));

  // 29 4-3(2/2): no tsumo fu for pinfu, nothing for an open ron.
  out.push_back(Lesson(29, {
      Heading{text::Text("picture.lesson.29.1")},
      Paragraph{text::Text("picture.lesson.29.2")},
      Wait("234567m34599p67s", "5s", text::Text("picture.lesson.29.3")),
      FuBreakdown{{{text::Text("picture.lesson.29.4"), "", 20}}, 20, 20, text::Text("picture.lesson.29.5")},
      Warning(text::Text("picture.lesson.29.6")),
  }));

  // 30 4-4(1/4): the wait earns 0 or 2 fu.
  out.push_back(Lesson(30, {
      Heading{text::Text("picture.lesson.30.1")},
      Paragraph{text::Text("picture.lesson.30.2")},
      Table{{{text::Text("picture.lesson.30.3"), text::Text("picture.lesson.30.4"), text::Text("picture.lesson.30.5")},
             {text::Text("picture.lesson.30.6"), text::Text("picture.lesson.30.7"), text::Text("picture.lesson.30.8")},
             {text::Text("picture.lesson.30.9"), text::Text("picture.lesson.30.10"), text::Text("picture.lesson.30.11")},
             {text::Text("picture.lesson.30.12"), text::Text("picture.lesson.30.13"), text::Text("picture.lesson.30.14")},
             {text::Text("picture.lesson.30.15"), text::Text("picture.lesson.30.16"), text::Text("picture.lesson.30.17")},
             {text::Text("picture.lesson.30.18"), text::Text("picture.lesson.30.19"), text::Text("picture.lesson.30.20")}}},
      Point(text::Text("picture.lesson.30.21")),
  }));

  // 31 4-4(2/4): two-sided and double-pair waits.
  out.push_back(Lesson(31, {
      Heading{text::Text("picture.lesson.31.1")},
      Wait("45m", "3m", text::Text("picture.lesson.31.2")),
      Wait("55p88s", "8s", text::Text("picture.lesson.31.3")),
      Paragraph{text::Text("picture.lesson.31.4")},
      Info(text::Text("picture.lesson.31.5")),
  }));

  // 32 4-4(3/4): closed and edge waits.
  out.push_back(Lesson(32, {
      Heading{text::Text("picture.lesson.32.1")},
      Wait("46p", "5p", text::Text("picture.lesson.32.2")),
      Wait("12m", "3m", text::Text("picture.lesson.32.3")),
      Wait("89s", "7s", text::Text("picture.lesson.32.4")),
      Paragraph{text::Text("picture.lesson.32.5")},
      Point(text::Text("picture.lesson.32.6")),
  }));

  // 33 4-4(4/4): pair wait, and a shape read two ways.
  out.push_back(Lesson(33, {
      Heading{text::Text("picture.lesson.33.1")},
      Wait("9p", "9p", text::Text("picture.lesson.33.2")),
      Wait("2345m", "5m", text::Text("picture.lesson.33.3")),
      Paragraph{text::Text("picture.lesson.33.4")},
      Wait("4566m", "6m", text::Text("picture.lesson.33.5")),
      Point(text::Text("picture.lesson.33.6")),
  }));

  // 34 4-5(1/4): runs earn nothing; triplets and quads do.
  out.push_back(Lesson(34, {
      Heading{text::Text("picture.lesson.34.1")},
      Paragraph{text::Text("picture.lesson.34.2")},
      Shape("345m", text::Text("picture.lesson.34.3")),
      Table{{{text::Text("picture.lesson.34.4"), text::Text("picture.lesson.34.5")},
             {text::Text("picture.lesson.34.6"), text::Text("picture.lesson.34.7")},
             {text::Text("picture.lesson.34.8"), text::Text("picture.lesson.34.9")},
             {text::Text("picture.lesson.34.10"), text::Text("picture.lesson.34.11")},
             {text::Text("picture.lesson.34.12"), text::Text("picture.lesson.34.13")}}},
      Point(text::Text("picture.lesson.34.14")),
  }));

  // 35 4-5(2/4): triplets 2/4/4/8; a triplet finished on a discard is open.
  out.push_back(Lesson(35, {
      Heading{text::Text("picture.lesson.35.1")},
      Table{{{text::Text("picture.lesson.35.2"), text::Text("picture.lesson.35.3"), text::Text("picture.lesson.35.4")},
             {text::Text("picture.lesson.35.5"), text::Text("picture.lesson.35.6"), text::Text("picture.lesson.35.7")},
             {text::Text("picture.lesson.35.8"), text::Text("picture.lesson.35.9"), text::Text("picture.lesson.35.10")}}},
      Called("999s", {Meld{MeldKind::Pon, "555p", 1}}, "",
             text::Text("picture.lesson.35.11")),
      Wait("55p88s", "8s", text::Text("picture.lesson.35.12")),
      Warning(text::Text("picture.lesson.35.13")),
  }));

  // 36 4-5(3/4): quads are four times the triplet.
  out.push_back(Lesson(36, {
      Heading{text::Text("picture.lesson.36.1")},
      Table{{{text::Text("picture.lesson.36.2"), text::Text("picture.lesson.36.3"), text::Text("picture.lesson.36.4")},
             {text::Text("picture.lesson.36.5"), text::Text("picture.lesson.36.6"), text::Text("picture.lesson.36.7")},
             {text::Text("picture.lesson.36.8"), text::Text("picture.lesson.36.9"), text::Text("picture.lesson.36.10")}}},
      Paragraph{text::Text("picture.lesson.36.11")},
      Called("", {Meld{MeldKind::OpenKan, "5555m", 1}, Meld{MeldKind::ClosedKan, "1111z", 0}}, "",
             text::Text("picture.lesson.36.12")),
      Called("", {Meld{MeldKind::AddedKan, "7777s", 2}}, "", text::Text("picture.lesson.36.13")),
  }));

  // 37 4-5(4/4): the pair.
  out.push_back(Lesson(37, {
      Heading{text::Text("picture.lesson.37.1")},
      Paragraph{text::Text("picture.lesson.37.2")},
      Table{{{text::Text("picture.lesson.37.3"), text::Text("picture.lesson.37.4")},
             {text::Text("picture.lesson.37.5"), text::Text("picture.lesson.37.6")},
             {text::Text("picture.lesson.37.7"), text::Text("picture.lesson.37.8")},
             {text::Text("picture.lesson.37.9"), text::Text("picture.lesson.37.10")},
             {text::Text("picture.lesson.37.11"), text::Text("picture.lesson.37.12")}}},
      Shape("11z", text::Text("picture.lesson.37.13")),
      Info(text::Text("picture.lesson.37.14")),
  }));

  // 38 4-6: rounding up to tens.
  out.push_back(Lesson(38, {
      Heading{text::Text("picture.lesson.38.1")},
      Paragraph{text::Text("picture.lesson.38.2")},
      Table{{{text::Text("picture.lesson.38.3"), text::Text("picture.lesson.38.4")}, {text::Text("picture.lesson.38.5"), text::Text("picture.lesson.38.6")}, {text::Text("picture.lesson.38.7"), text::Text("picture.lesson.38.8")}}},
      Called("234678m77p45s", {Meld{MeldKind::Pon, "555p", 1}}, "6s", text::Text("picture.lesson.38.9")),
      FuBreakdown{{{text::Text("picture.lesson.38.10"), "", 20}, {text::Text("picture.lesson.38.11"), "555p", 2}}, 22, 30, text::Text("picture.lesson.38.12")},
  }));

  // 39 4-7(1/3): seven pairs.
  out.push_back(Lesson(39, {
      Heading{text::Text("picture.lesson.39.1")},
      Paragraph{text::Text("picture.lesson.39.2")},
      Wait("1199m3355p77s116z", "6z", text::Text("picture.lesson.39.3")),
      FuBreakdown{{{text::Text("picture.lesson.39.4"), "", 25}}, 25, 25, text::Text("picture.lesson.39.5")},
      Warning(text::Text("picture.lesson.39.6")),
  }));

  // 40 4-7(2/3): pinfu tsumo.
  out.push_back(Lesson(40, {
      Heading{text::Text("picture.lesson.40.1")},
      Paragraph{text::Text("picture.lesson.40.2")},
      Table{{{text::Text("picture.lesson.40.3"), text::Text("picture.lesson.40.4")},
             {text::Text("picture.lesson.40.5"), text::Text("picture.lesson.40.6")},
             {text::Text("picture.lesson.40.7"), text::Text("picture.lesson.40.8")}}},
      Wait("123m456789p2355s", "4s", text::Text("picture.lesson.40.9")),
      FuBreakdown{{{text::Text("picture.lesson.40.10"), "", 20}}, 20, 20, text::Text("picture.lesson.40.11")},
      Info(text::Text("picture.lesson.40.12")),
  }));

  // 41 4-7(3/3): an open hand with no fu.
  out.push_back(Lesson(41, {
      Heading{text::Text("picture.lesson.41.1")},
      Paragraph{text::Text("picture.lesson.41.2")},
      Called("67m567p34588s", {Meld{MeldKind::Chi, "234m", 0}}, "5m", text::Text("picture.lesson.41.3")),
      FuBreakdown{{{text::Text("picture.lesson.41.4"), "", 20}}, 20, 30, text::Text("picture.lesson.41.5")},
      Info(text::Text("picture.lesson.41.6")),
  }));

  // 42 まとめ(1/4): the base, the way of winning and the wait.
  out.push_back(Lesson(42, {
      Heading{text::Text("picture.lesson.42.1")},
      Paragraph{text::Text("picture.lesson.42.2")},
      Table{{{text::Text("picture.lesson.42.3"), text::Text("picture.lesson.42.4")},
             {text::Text("picture.lesson.42.5"), text::Text("picture.lesson.42.6")},
             {text::Text("picture.lesson.42.7"), text::Text("picture.lesson.42.8")},
             {text::Text("picture.lesson.42.9"), text::Text("picture.lesson.42.10")},
             {text::Text("picture.lesson.42.11"), text::Text("picture.lesson.42.12")},
             {text::Text("picture.lesson.42.13"), text::Text("picture.lesson.42.14")},
             {text::Text("picture.lesson.42.15"), text::Text("picture.lesson.42.16")}}},
      Warning(text::Text("picture.lesson.42.17")),
      Point(text::Text("picture.lesson.42.18")),
  }));

  // 43 まとめ(2/4): melds and the pair.
  out.push_back(Lesson(43, {
      Heading{text::Text("picture.lesson.43.1")},
      Table{{{text::Text("picture.lesson.43.2"), text::Text("picture.lesson.43.3"), text::Text("picture.lesson.43.4")},
             {text::Text("picture.lesson.43.5"), text::Text("picture.lesson.43.6"), text::Text("picture.lesson.43.7")},
             {text::Text("picture.lesson.43.8"), text::Text("picture.lesson.43.9"), text::Text("picture.lesson.43.10")},
             {text::Text("picture.lesson.43.11"), text::Text("picture.lesson.43.12"), text::Text("picture.lesson.43.13")},
             {text::Text("picture.lesson.43.14"), text::Text("picture.lesson.43.15"), text::Text("picture.lesson.43.16")},
             {text::Text("picture.lesson.43.17"), text::Text("picture.lesson.43.18"), text::Text("picture.lesson.43.19")}}},
      Table{{{text::Text("picture.lesson.43.20"), text::Text("picture.lesson.43.21")}, {text::Text("picture.lesson.43.22"), text::Text("picture.lesson.43.23")}, {text::Text("picture.lesson.43.24"), text::Text("picture.lesson.43.25")}, {text::Text("picture.lesson.43.26"), text::Text("picture.lesson.43.27")}}},
      Warning(text::Text("picture.lesson.43.28")),
  }));

  // 44 まとめ(3/4): rounding and the exceptions.
  out.push_back(Lesson(44, {
      Heading{text::Text("picture.lesson.44.1")},
      Paragraph{text::Text("picture.lesson.44.2")},
      Table{{{text::Text("picture.lesson.44.3"), text::Text("picture.lesson.44.4")},
             {text::Text("picture.lesson.44.5"), text::Text("picture.lesson.44.6")},
             {text::Text("picture.lesson.44.7"), text::Text("picture.lesson.44.8")},
             {text::Text("picture.lesson.44.9"), text::Text("picture.lesson.44.10")}}},
      Point(text::Text("picture.lesson.44.11")),
      Paragraph{text::Text("picture.lesson.44.12")},
  }));

  // 45 まとめ(4/4): a worked example with every kind of fu.
  out.push_back(Lesson(45, {
      Heading{text::Text("picture.lesson.45.1")},
      Wait("234m46p678s55z777z", "5p", text::Text("picture.lesson.45.2")),
      FuBreakdown{{{text::Text("picture.lesson.45.3"), "", 20},
                   {text::Text("picture.lesson.45.4"), "", 10},
                   {text::Text("picture.lesson.45.5"), "777z", 8},
                   {text::Text("picture.lesson.45.6"), "55z", 2},
                   {text::Text("picture.lesson.45.7"), "456p", 2}},
                  42, 50, text::Text("picture.lesson.45.8")},
      Paragraph{text::Text("picture.lesson.45.9")},
  }));

  // ---- Chapter 5: base points and payments ----------------------------------------

  // 46 概要(1/2): base points from fu and han.
  out.push_back(Lesson(46, {
      Heading{text::Text("picture.lesson.46.1")},
      Paragraph{text::Text("picture.lesson.46.2")},
      Point(text::Text("picture.lesson.46.3")),
      Table{{{text::Text("picture.lesson.46.4"), text::Text("picture.lesson.46.5")}, {text::Text("picture.lesson.46.6"), "240"}, {text::Text("picture.lesson.46.7"), "640"}, {text::Text("picture.lesson.46.8"), "1,920"}}},
      Paragraph{text::Text("picture.lesson.46.9")},
  }));

  // 47 概要(2/2): from base points to payments.
  out.push_back(Lesson(47, {
      Heading{text::Text("picture.lesson.47.1")},
      Paragraph{text::Text("picture.lesson.47.2")},
      Table{{{text::Text("picture.lesson.47.3"), text::Text("picture.lesson.47.4"), text::Text("picture.lesson.47.5")}, {text::Text("picture.lesson.47.6"), text::Text("picture.lesson.47.7"), text::Text("picture.lesson.47.8")}, {text::Text("picture.lesson.47.9"), text::Text("picture.lesson.47.10"), text::Text("picture.lesson.47.11")}}},
      Paragraph{text::Text("picture.lesson.47.12")},
      Point(text::Text("picture.lesson.47.13")),
  }));

  // 48 5-1: check for a limit hand first.
  out.push_back(Lesson(48, {
      Heading{text::Text("picture.lesson.48.1")},
      Paragraph{text::Text("picture.lesson.48.2")},
      Table{{{text::Text("picture.lesson.48.3"), text::Text("picture.lesson.48.4")},
             {text::Text("picture.lesson.48.5"), text::Text("picture.lesson.48.6")},
             {text::Text("picture.lesson.48.7"), text::Text("picture.lesson.48.8")},
             {text::Text("picture.lesson.48.9"), text::Text("picture.lesson.48.10")}}},
      Info(text::Text("picture.lesson.48.11")),
  }));

  // 49 5-2(1/2): the formula.
  out.push_back(Lesson(49, {
      Heading{text::Text("picture.lesson.49.1")},
      Paragraph{text::Text("picture.lesson.49.2")},
      Info(text::Text("picture.lesson.49.3")),
      Table{{{text::Text("picture.lesson.49.4"), text::Text("picture.lesson.49.5")}, {text::Text("picture.lesson.49.6"), text::Text("picture.lesson.49.7")}, {text::Text("picture.lesson.49.8"), text::Text("picture.lesson.49.9")}, {text::Text("picture.lesson.49.10"), text::Text("picture.lesson.49.11")}, {text::Text("picture.lesson.49.12"), text::Text("picture.lesson.49.13")}}},
      Point(text::Text("picture.lesson.49.14")),
  }));

  // 50 5-2(2/2): examples and the 2,000 cap.
  out.push_back(Lesson(50, {
      Heading{text::Text("picture.lesson.50.1")},
      Table{{{text::Text("picture.lesson.50.2"), text::Text("picture.lesson.50.3"), text::Text("picture.lesson.50.4")},
             {text::Text("picture.lesson.50.5"), text::Text("picture.lesson.50.6"), "240"},
             {text::Text("picture.lesson.50.7"), text::Text("picture.lesson.50.8"), "640"},
             {text::Text("picture.lesson.50.9"), text::Text("picture.lesson.50.10"), "1,920"},
             {text::Text("picture.lesson.50.11"), text::Text("picture.lesson.50.12"), text::Text("picture.lesson.50.13")},
             {text::Text("picture.lesson.50.14"), text::Text("picture.lesson.50.15"), text::Text("picture.lesson.50.16")}}},
      Paragraph{text::Text("picture.lesson.50.17")},
      Point(text::Text("picture.lesson.50.18")),
  }));

  // 51 5-3(1/2): non-dealer ron.
  out.push_back(Lesson(51, {
      Heading{text::Text("picture.lesson.51.1")},
      Paragraph{text::Text("picture.lesson.51.2")},
      Wait("345m234567p6799s", "8s", text::Text("picture.lesson.51.3")),
      Table{{{text::Text("picture.lesson.51.4"), text::Text("picture.lesson.51.5"), text::Text("picture.lesson.51.6"), text::Text("picture.lesson.51.7")},
             {text::Text("picture.lesson.51.8"), "240", "960", "1,000"},
             {text::Text("picture.lesson.51.9"), "640", "2,560", "2,600"},
             {text::Text("picture.lesson.51.10"), "960", "3,840", "3,900"}}},
      Point(text::Text("picture.lesson.51.11")),
  }));

  // 52 5-3(2/2): non-dealer tsumo.
  out.push_back(Lesson(52, {
      Heading{text::Text("picture.lesson.52.1")},
      Paragraph{text::Text("picture.lesson.52.2")},
      Table{{{text::Text("picture.lesson.52.3"), text::Text("picture.lesson.52.4"), text::Text("picture.lesson.52.5"), text::Text("picture.lesson.52.6")},
             {text::Text("picture.lesson.52.7"), "300", "500", "1,100"},
             {text::Text("picture.lesson.52.8"), "700", "1,300", "2,700"},
             {text::Text("picture.lesson.52.9"), "1,000", "2,000", "4,000"}}},
      Info(text::Text("picture.lesson.52.10")),
      Warning(text::Text("picture.lesson.52.11")),
  }));

  // 53 5-4(1/2): dealer ron.
  out.push_back(Lesson(53, {
      Heading{text::Text("picture.lesson.53.1")},
      Paragraph{text::Text("picture.lesson.53.2")},
      Wait("123m345678p5688s", "7s", text::Text("picture.lesson.53.3")),
      Table{{{text::Text("picture.lesson.53.4"), text::Text("picture.lesson.53.5"), text::Text("picture.lesson.53.6"), text::Text("picture.lesson.53.7")},
             {text::Text("picture.lesson.53.8"), "240", "1,440", "1,500"},
             {text::Text("picture.lesson.53.9"), "640", "3,840", "3,900"},
             {text::Text("picture.lesson.53.10"), "960", "5,760", "5,800"}}},
      Point(text::Text("picture.lesson.53.11")),
  }));

  // 54 5-4(2/2): dealer tsumo.
  out.push_back(Lesson(54, {
      Heading{text::Text("picture.lesson.54.1")},
      Paragraph{text::Text("picture.lesson.54.2")},
      Table{{{text::Text("picture.lesson.54.3"), text::Text("picture.lesson.54.4"), text::Text("picture.lesson.54.5")},
             {text::Text("picture.lesson.54.6"), "500", "1,500"},
             {text::Text("picture.lesson.54.7"), "1,300", "3,900"},
             {text::Text("picture.lesson.54.8"), "2,000", "6,000"}}},
      Point(text::Text("picture.lesson.54.9")),
  }));

  // 55 5-5(1/3): 30 fu on a discard.
  out.push_back(Lesson(55, {
      Heading{text::Text("picture.lesson.55.1")},
      Paragraph{text::Text("picture.lesson.55.2")},
      Table{{{text::Text("picture.lesson.55.3"), text::Text("picture.lesson.55.4"), text::Text("picture.lesson.55.5")},
             {text::Text("picture.lesson.55.6"), text::Text("picture.lesson.55.7"), text::Text("picture.lesson.55.8")},
             {text::Text("picture.lesson.55.9"), text::Text("picture.lesson.55.10"), text::Text("picture.lesson.55.11")},
             {text::Text("picture.lesson.55.12"), text::Text("picture.lesson.55.13"), text::Text("picture.lesson.55.14")},
             {text::Text("picture.lesson.55.15"), text::Text("picture.lesson.55.16"), text::Text("picture.lesson.55.17")}}},
      Info(text::Text("picture.lesson.55.18")),
      Warning(text::Text("picture.lesson.55.19")),
  }));

  // 56 5-5(2/3): 40 fu on a discard.
  out.push_back(Lesson(56, {
      Heading{text::Text("picture.lesson.56.1")},
      Table{{{text::Text("picture.lesson.56.2"), text::Text("picture.lesson.56.3"), text::Text("picture.lesson.56.4")},
             {text::Text("picture.lesson.56.5"), text::Text("picture.lesson.56.6"), text::Text("picture.lesson.56.7")},
             {text::Text("picture.lesson.56.8"), text::Text("picture.lesson.56.9"), text::Text("picture.lesson.56.10")},
             {text::Text("picture.lesson.56.11"), text::Text("picture.lesson.56.12"), text::Text("picture.lesson.56.13")},
             {text::Text("picture.lesson.56.14"), text::Text("picture.lesson.56.15"), text::Text("picture.lesson.56.16")}}},
      Paragraph{text::Text("picture.lesson.56.17")},
      Point(text::Text("picture.lesson.56.18")),
  }));

  // 57 5-5(3/3): 30 and 40 fu by self-draw.
  out.push_back(Lesson(57, {
      Heading{text::Text("picture.lesson.57.1")},
      Table{{{text::Text("picture.lesson.57.2"), text::Text("picture.lesson.57.3"), text::Text("picture.lesson.57.4")},
             {text::Text("picture.lesson.57.5"), text::Text("picture.lesson.57.6"), text::Text("picture.lesson.57.7")},
             {text::Text("picture.lesson.57.8"), text::Text("picture.lesson.57.9"), text::Text("picture.lesson.57.10")},
             {text::Text("picture.lesson.57.11"), text::Text("picture.lesson.57.12"), text::Text("picture.lesson.57.13")},
             {text::Text("picture.lesson.57.14"), text::Text("picture.lesson.57.15"), text::Text("picture.lesson.57.16")},
             {text::Text("picture.lesson.57.17"), text::Text("picture.lesson.57.18"), text::Text("picture.lesson.57.19")},
             {text::Text("picture.lesson.57.20"), text::Text("picture.lesson.57.21"), text::Text("picture.lesson.57.22")},
             {text::Text("picture.lesson.57.23"), text::Text("picture.lesson.57.24"), text::Text("picture.lesson.57.25")}}},
      Paragraph{text::Text("picture.lesson.57.26")},
      Info(text::Text("picture.lesson.57.27")),
  }));

  // 58 まとめ(1/2): the formulas.
  out.push_back(Lesson(58, {
      Heading{text::Text("picture.lesson.58.1")},
      Paragraph{text::Text("picture.lesson.58.2")},
      Table{{{text::Text("picture.lesson.58.3"), text::Text("picture.lesson.58.4"), text::Text("picture.lesson.58.5"), text::Text("picture.lesson.58.6")}, {text::Text("picture.lesson.58.7"), text::Text("picture.lesson.58.8"), text::Text("picture.lesson.58.9"), text::Text("picture.lesson.58.10")}}},
      Table{{{text::Text("picture.lesson.58.11"), text::Text("picture.lesson.58.12"), text::Text("picture.lesson.58.13")}, {text::Text("picture.lesson.58.14"), text::Text("picture.lesson.58.15"), text::Text("picture.lesson.58.16")}, {text::Text("picture.lesson.58.17"), text::Text("picture.lesson.58.18"), text::Text("picture.lesson.58.19")}}},
      Point(text::Text("picture.lesson.58.20")),
  }));

  // 59 まとめ(2/2): a worked example from the hand to the score.
  out.push_back(Lesson(59, {
      Heading{text::Text("picture.lesson.59.1")},
      Wait("234234m66888p46s", "5s", text::Text("picture.lesson.59.2")),
      FuBreakdown{{{text::Text("picture.lesson.59.3"), "", 20},
                   {text::Text("picture.lesson.59.4"), "", 10},
                   {text::Text("picture.lesson.59.5"), "888p", 4},
                   {text::Text("picture.lesson.59.6"), "456s", 2}},
                  36, 40, text::Text("picture.lesson.59.7")},
      Paragraph{text::Text("picture.lesson.59.8")},
      Point(text::Text("picture.lesson.59.9")),
  }));

  return out;
}

}  // namespace art
