#include <algorithm>
#include <stdexcept>
#include <vector>

#include "content/records.h"

namespace content {

namespace {

using L = GameEnum::LessonContent;
using C = GameEnum::LessonChapter;
using T = GameEnum::TestContent;
constexpr std::int32_t kSum = kSummaryParagraph;

// A chapter's page, in page order: its chapter, its paragraph and its title. Page k
// shows lesson picture k.
struct PageRow {
  L id;
  C chapter;
  std::int32_t paragraph;
  std::string_view title;
};

constexpr PageRow kPages[] = {
    {L::CH1_PR0_PG1, C::CHAPTER1, 0, "1.点数計算の手順　概要"},
    {L::CH1_PR1_PG1, C::CHAPTER1, 1, "1-1　翻数の確認"},
    {L::CH1_PR2_PG1, C::CHAPTER1, 2, "1-2　符計算の要否を判定する"},
    {L::CH1_PR3_PG1, C::CHAPTER1, 3, "1-3　符計算が必要ない場合"},
    {L::CH1_PR4_PG1, C::CHAPTER1, 4, "1-4　符計算が必要な場合"},
    {L::CH1_SUM_PG1, C::CHAPTER1, kSum, "1.点数計算の手順　まとめ"},
    {L::CH2_PR0_PG1, C::CHAPTER2, 0, "2.満貫以上になる条件　概要(1/2)"},
    {L::CH2_PR0_PG2, C::CHAPTER2, 0, "2.満貫以上になる条件　概要(2/2)"},
    {L::CH2_PR1_PG1, C::CHAPTER2, 1, "2-1　満貫になる条件(1/2)"},
    {L::CH2_PR1_PG2, C::CHAPTER2, 1, "2-1　満貫になる条件(2/2)"},
    {L::CH2_PR2_PG1, C::CHAPTER2, 2, "2-2　跳満になる条件"},
    {L::CH2_PR3_PG1, C::CHAPTER2, 3, "2-3　倍満・三倍満になる条件"},
    {L::CH2_PR4_PG1, C::CHAPTER2, 4, "2-4　(数え)役満になる条件"},
    {L::CH2_SUM_PG1, C::CHAPTER2, kSum, "2.満貫以上になる条件　まとめ"},
    {L::CH3_PR0_PG1, C::CHAPTER3, 0, "3.満貫以上の得点　概要"},
    {L::CH3_PR1_PG1, C::CHAPTER3, 1, "3-1　満貫の得点"},
    {L::CH3_PR2_PG1, C::CHAPTER3, 2, "3-2　跳満の得点"},
    {L::CH3_PR3_PG1, C::CHAPTER3, 3, "3-3　倍満・三倍満の得点(1/2)"},
    {L::CH3_PR3_PG2, C::CHAPTER3, 3, "3-3　倍満・三倍満の得点(2/2)"},
    {L::CH3_PR4_PG1, C::CHAPTER3, 4, "3-4　役満の得点"},
    {L::CH3_PR5_PG1, C::CHAPTER3, 5, "3-5　得点の受け渡し(1/2)"},
    {L::CH3_PR5_PG2, C::CHAPTER3, 5, "3-5　得点の受け渡し(2/2)"},
    {L::CH3_SUM_PG1, C::CHAPTER3, kSum, "3.満貫以上の得点　まとめ(1/2)"},
    {L::CH3_SUM_PG2, C::CHAPTER3, kSum, "3.満貫以上の得点　まとめ(2/2)"},
    {L::CH4_PR0_PG1, C::CHAPTER4, 0, "4.基本符の計算方法　概要(1/2)"},
    {L::CH4_PR0_PG2, C::CHAPTER4, 0, "4.基本符の計算方法　概要(2/2)"},
    {L::CH4_PR1_PG1, C::CHAPTER4, 1, "4-1　基本符の４要素"},
    {L::CH4_PR2_PG1, C::CHAPTER4, 2, "4-2　副底"},
    {L::CH4_PR3_PG1, C::CHAPTER4, 3, "4-3　ツモorロンによる符(1/2)"},
    {L::CH4_PR3_PG2, C::CHAPTER4, 3, "4-3　ツモorロンによる符(2/2)"},
    {L::CH4_PR4_PG1, C::CHAPTER4, 4, "4-4　テンパイ形につく符(1/4)"},
    {L::CH4_PR4_PG2, C::CHAPTER4, 4, "4-4　テンパイ形につく符(2/4)"},
    {L::CH4_PR4_PG3, C::CHAPTER4, 4, "4-4　テンパイ形につく符(3/4)"},
    {L::CH4_PR4_PG4, C::CHAPTER4, 4, "4-4　テンパイ形につく符(4/4)"},
    {L::CH4_PR5_PG1, C::CHAPTER4, 5, "4-5　メンツ・雀頭につく符(1/4)"},
    {L::CH4_PR5_PG2, C::CHAPTER4, 5, "4-5　メンツ・雀頭につく符(2/4)"},
    {L::CH4_PR5_PG3, C::CHAPTER4, 5, "4-5　メンツ・雀頭につく符(3/4)"},
    {L::CH4_PR5_PG4, C::CHAPTER4, 5, "4-5　メンツ・雀頭につく符(4/4)"},
    {L::CH4_PR6_PG1, C::CHAPTER4, 6, "4-6　基本符の切り上げ"},
    {L::CH4_PR7_PG1, C::CHAPTER4, 7, "4-7　符計算の例外(1/3)"},
    {L::CH4_PR7_PG2, C::CHAPTER4, 7, "4-7　符計算の例外(2/3)"},
    {L::CH4_PR7_PG3, C::CHAPTER4, 7, "4-7　符計算の例外(3/3)"},
    {L::CH4_SUM_PG1, C::CHAPTER4, kSum, "4.基本符の計算方法　まとめ(1/4)"},
    {L::CH4_SUM_PG2, C::CHAPTER4, kSum, "4.基本符の計算方法　まとめ(2/4)"},
    {L::CH4_SUM_PG3, C::CHAPTER4, kSum, "4.基本符の計算方法　まとめ(3/4)"},
    {L::CH4_SUM_PG4, C::CHAPTER4, kSum, "4.基本符の計算方法　まとめ(4/4)"},
    {L::CH5_PR0_PG1, C::CHAPTER5, 0, "5.基本点と得点の受け渡し　概要(1/2)"},
    {L::CH5_PR0_PG2, C::CHAPTER5, 0, "5.基本点と得点の受け渡し　概要(2/2)"},
    {L::CH5_PR1_PG1, C::CHAPTER5, 1, "5-1　満貫条件の確認"},
    {L::CH5_PR2_PG1, C::CHAPTER5, 2, "5-2　基本点の計算(1/2)"},
    {L::CH5_PR2_PG2, C::CHAPTER5, 2, "5-2　基本点の計算(2/2)"},
    {L::CH5_PR3_PG1, C::CHAPTER5, 3, "5-3　子のアガリ得点(1/2)"},
    {L::CH5_PR3_PG2, C::CHAPTER5, 3, "5-3　子のアガリ得点(2/2)"},
    {L::CH5_PR4_PG1, C::CHAPTER5, 4, "5-4　親のアガリ得点(1/2)"},
    {L::CH5_PR4_PG2, C::CHAPTER5, 4, "5-4　親のアガリ得点(2/2)"},
    {L::CH5_PR5_PG1, C::CHAPTER5, 5, "5-5　30符・40符のアガリ点数(1/3)"},
    {L::CH5_PR5_PG2, C::CHAPTER5, 5, "5-5　30符・40符のアガリ点数(2/3)"},
    {L::CH5_PR5_PG3, C::CHAPTER5, 5, "5-5　30符・40符のアガリ点数(3/3)"},
    {L::CH5_SUM_PG1, C::CHAPTER5, kSum, "5.基本点と得点の受け渡し　まとめ(1/2)"},
    {L::CH5_SUM_PG2, C::CHAPTER5, kSum, "5.基本点と得点の受け渡し　まとめ(2/2)"},
};

// The summary-only run, in page order after the chapters' pages: each page repeats the
// title and picture of a chapter's summary page.
struct RepeatRow {
  L id;
  L repeats;
};

constexpr RepeatRow kSummaryRun[] = {
    {L::SUM_CH1_PG1, L::CH1_SUM_PG1},
    {L::SUM_CH2_PG1, L::CH2_SUM_PG1},
    {L::SUM_CH3_PG1, L::CH3_SUM_PG1},
    {L::SUM_CH3_PG2, L::CH3_SUM_PG2},
    {L::SUM_CH4_PG1, L::CH4_SUM_PG1},
    {L::SUM_CH4_PG2, L::CH4_SUM_PG2},
    {L::SUM_CH4_PG3, L::CH4_SUM_PG3},
    {L::SUM_CH4_PG4, L::CH4_SUM_PG4},
    {L::SUM_CH5_PG1, L::CH5_SUM_PG1},
    {L::SUM_CH5_PG2, L::CH5_SUM_PG2},
};

// Each chapter's name and paragraph menu.
struct ChapterRow {
  C chapter;
  std::string_view name;
  GameEnum::Canvas paragraphMenu;
};

constexpr ChapterRow kChapters[] = {
    {C::CHAPTER1, "第１章　点数計算の手順", GameEnum::Canvas::SELECT_CHAPTER1_PARAGRAPH},
    {C::CHAPTER2, "第２章　満貫以上になる条件", GameEnum::Canvas::SELECT_CHAPTER2_PARAGRAPH},
    {C::CHAPTER3, "第３章　満貫以上の得点", GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH},
    {C::CHAPTER4, "第４章　基本符の計算方法", GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH},
    {C::CHAPTER5, "第５章　基本点と得点の受け渡し", GameEnum::Canvas::SELECT_CHAPTER5_PARAGRAPH},
};

// The pages with their links: a page links to its neighbours in the same chapter (or in
// the summary-only run), so the links never cross from one run into another.
std::vector<LessonRecord> BuildLessons() {
  std::vector<LessonRecord> pages;
  for (const PageRow& row : kPages) {
    pages.push_back({row.id, row.chapter, row.paragraph, row.title, static_cast<std::int32_t>(pages.size()), L::NOTHING,
                     L::NOTHING});
  }
  for (const RepeatRow& row : kSummaryRun) {
    const LessonRecord& source = pages.at(static_cast<std::size_t>(row.repeats));
    pages.push_back({row.id, C::SUMMARY_ONLY, kSum, source.title, source.picture, L::NOTHING, L::NOTHING});
  }
  for (std::size_t k = 0; k < pages.size(); ++k) {
    if (pages[k].id != static_cast<L>(k)) {
      throw std::logic_error("lesson page " + std::to_string(k) + " is out of order");
    }
    if (k > 0 && pages[k - 1].chapter == pages[k].chapter) {
      pages[k].previous = pages[k - 1].id;
      pages[k - 1].following = pages[k].id;
    }
  }
  return pages;
}

const std::vector<LessonRecord>& Lessons() {
  static const std::vector<LessonRecord> pages = BuildLessons();
  return pages;
}

// A chapter's shape as its pages and questions give it.
std::vector<ChapterRecord> BuildChapters() {
  std::vector<ChapterRecord> chapters;
  for (const ChapterRow& row : kChapters) {
    const C chapter = row.chapter;
    ChapterRecord c{chapter, row.name, row.paragraphMenu, L::NOTHING, L::NOTHING, L::NOTHING, {}, 0, T::NOTHING,
                    T::NOTHING};
    c.paragraphFirst.fill(L::NOTHING);
    for (const LessonRecord& page : Lessons()) {
      if (page.chapter != chapter) continue;
      if (c.first == L::NOTHING) c.first = page.id;
      c.last = page.id;
      if (page.paragraph == kSum) {
        if (c.firstSummary == L::NOTHING) c.firstSummary = page.id;
        continue;
      }
      const auto p = static_cast<std::size_t>(page.paragraph);
      if (p >= c.paragraphFirst.size()) throw std::logic_error("lesson page paragraph out of range");
      if (c.paragraphFirst[p] == L::NOTHING) c.paragraphFirst[p] = page.id;
      c.paragraphCount = std::max(c.paragraphCount, p + 1);
    }
    for (const TestRecord& question : TestRecords()) {
      if (question.chapter != chapter) continue;
      if (c.firstTest == T::NOTHING) c.firstTest = question.id;
      c.lastTest = question.id;
    }
    chapters.push_back(c);
  }
  return chapters;
}

}  // namespace

std::span<const LessonRecord> LessonRecords() { return Lessons(); }

const LessonRecord* FindLesson(GameEnum::LessonContent id) {
  const auto k = static_cast<std::size_t>(id);
  return id == L::NOTHING || k >= Lessons().size() ? nullptr : &Lessons()[k];
}

std::span<const ChapterRecord> ChapterRecords() {
  static const std::vector<ChapterRecord> chapters = BuildChapters();
  return chapters;
}

const ChapterRecord* FindChapter(GameEnum::LessonChapter chapter) {
  for (const ChapterRecord& c : ChapterRecords()) {
    if (c.chapter == chapter) return &c;
  }
  return nullptr;
}

GameEnum::LessonContent SummaryRunFirst() { return std::begin(kSummaryRun)->id; }
GameEnum::LessonContent SummaryRunLast() { return std::prev(std::end(kSummaryRun))->id; }

}  // namespace content
