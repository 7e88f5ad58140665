#include <algorithm>
#include <stdexcept>
#include <vector>

#include "content/records.h"
#include "text/table.h"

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
  std::string_view title;  // its key
};

constexpr PageRow kPages[] = {
    {L::CH1_PR0_PG1, C::CHAPTER1, 0, text::Key("lesson.ch1_pr0_pg1.title")},
    {L::CH1_PR1_PG1, C::CHAPTER1, 1, text::Key("lesson.ch1_pr1_pg1.title")},
    {L::CH1_PR2_PG1, C::CHAPTER1, 2, text::Key("lesson.ch1_pr2_pg1.title")},
    {L::CH1_PR3_PG1, C::CHAPTER1, 3, text::Key("lesson.ch1_pr3_pg1.title")},
    {L::CH1_PR4_PG1, C::CHAPTER1, 4, text::Key("lesson.ch1_pr4_pg1.title")},
    {L::CH1_SUM_PG1, C::CHAPTER1, kSum, text::Key("lesson.ch1_sum_pg1.title")},
    {L::CH2_PR0_PG1, C::CHAPTER2, 0, text::Key("lesson.ch2_pr0_pg1.title")},
    {L::CH2_PR0_PG2, C::CHAPTER2, 0, text::Key("lesson.ch2_pr0_pg2.title")},
    {L::CH2_PR1_PG1, C::CHAPTER2, 1, text::Key("lesson.ch2_pr1_pg1.title")},
    {L::CH2_PR1_PG2, C::CHAPTER2, 1, text::Key("lesson.ch2_pr1_pg2.title")},
    {L::CH2_PR2_PG1, C::CHAPTER2, 2, text::Key("lesson.ch2_pr2_pg1.title")},
    {L::CH2_PR3_PG1, C::CHAPTER2, 3, text::Key("lesson.ch2_pr3_pg1.title")},
    {L::CH2_PR4_PG1, C::CHAPTER2, 4, text::Key("lesson.ch2_pr4_pg1.title")},
    {L::CH2_SUM_PG1, C::CHAPTER2, kSum, text::Key("lesson.ch2_sum_pg1.title")},
    {L::CH3_PR0_PG1, C::CHAPTER3, 0, text::Key("lesson.ch3_pr0_pg1.title")},
    {L::CH3_PR1_PG1, C::CHAPTER3, 1, text::Key("lesson.ch3_pr1_pg1.title")},
    {L::CH3_PR2_PG1, C::CHAPTER3, 2, text::Key("lesson.ch3_pr2_pg1.title")},
    {L::CH3_PR3_PG1, C::CHAPTER3, 3, text::Key("lesson.ch3_pr3_pg1.title")},
    {L::CH3_PR3_PG2, C::CHAPTER3, 3, text::Key("lesson.ch3_pr3_pg2.title")},
    {L::CH3_PR4_PG1, C::CHAPTER3, 4, text::Key("lesson.ch3_pr4_pg1.title")},
    {L::CH3_PR5_PG1, C::CHAPTER3, 5, text::Key("lesson.ch3_pr5_pg1.title")},
    {L::CH3_PR5_PG2, C::CHAPTER3, 5, text::Key("lesson.ch3_pr5_pg2.title")},
    {L::CH3_SUM_PG1, C::CHAPTER3, kSum, text::Key("lesson.ch3_sum_pg1.title")},
    {L::CH3_SUM_PG2, C::CHAPTER3, kSum, text::Key("lesson.ch3_sum_pg2.title")},
    {L::CH4_PR0_PG1, C::CHAPTER4, 0, text::Key("lesson.ch4_pr0_pg1.title")},
    {L::CH4_PR0_PG2, C::CHAPTER4, 0, text::Key("lesson.ch4_pr0_pg2.title")},
    {L::CH4_PR1_PG1, C::CHAPTER4, 1, text::Key("lesson.ch4_pr1_pg1.title")},
    {L::CH4_PR2_PG1, C::CHAPTER4, 2, text::Key("lesson.ch4_pr2_pg1.title")},
    {L::CH4_PR3_PG1, C::CHAPTER4, 3, text::Key("lesson.ch4_pr3_pg1.title")},
    {L::CH4_PR3_PG2, C::CHAPTER4, 3, text::Key("lesson.ch4_pr3_pg2.title")},
    {L::CH4_PR4_PG1, C::CHAPTER4, 4, text::Key("lesson.ch4_pr4_pg1.title")},
    {L::CH4_PR4_PG2, C::CHAPTER4, 4, text::Key("lesson.ch4_pr4_pg2.title")},
    {L::CH4_PR4_PG3, C::CHAPTER4, 4, text::Key("lesson.ch4_pr4_pg3.title")},
    {L::CH4_PR4_PG4, C::CHAPTER4, 4, text::Key("lesson.ch4_pr4_pg4.title")},
    {L::CH4_PR5_PG1, C::CHAPTER4, 5, text::Key("lesson.ch4_pr5_pg1.title")},
    {L::CH4_PR5_PG2, C::CHAPTER4, 5, text::Key("lesson.ch4_pr5_pg2.title")},
    {L::CH4_PR5_PG3, C::CHAPTER4, 5, text::Key("lesson.ch4_pr5_pg3.title")},
    {L::CH4_PR5_PG4, C::CHAPTER4, 5, text::Key("lesson.ch4_pr5_pg4.title")},
    {L::CH4_PR6_PG1, C::CHAPTER4, 6, text::Key("lesson.ch4_pr6_pg1.title")},
    {L::CH4_PR7_PG1, C::CHAPTER4, 7, text::Key("lesson.ch4_pr7_pg1.title")},
    {L::CH4_PR7_PG2, C::CHAPTER4, 7, text::Key("lesson.ch4_pr7_pg2.title")},
    {L::CH4_PR7_PG3, C::CHAPTER4, 7, text::Key("lesson.ch4_pr7_pg3.title")},
    {L::CH4_SUM_PG1, C::CHAPTER4, kSum, text::Key("lesson.ch4_sum_pg1.title")},
    {L::CH4_SUM_PG2, C::CHAPTER4, kSum, text::Key("lesson.ch4_sum_pg2.title")},
    {L::CH4_SUM_PG3, C::CHAPTER4, kSum, text::Key("lesson.ch4_sum_pg3.title")},
    {L::CH4_SUM_PG4, C::CHAPTER4, kSum, text::Key("lesson.ch4_sum_pg4.title")},
    {L::CH5_PR0_PG1, C::CHAPTER5, 0, text::Key("lesson.ch5_pr0_pg1.title")},
    {L::CH5_PR0_PG2, C::CHAPTER5, 0, text::Key("lesson.ch5_pr0_pg2.title")},
    {L::CH5_PR1_PG1, C::CHAPTER5, 1, text::Key("lesson.ch5_pr1_pg1.title")},
    {L::CH5_PR2_PG1, C::CHAPTER5, 2, text::Key("lesson.ch5_pr2_pg1.title")},
    {L::CH5_PR2_PG2, C::CHAPTER5, 2, text::Key("lesson.ch5_pr2_pg2.title")},
    {L::CH5_PR3_PG1, C::CHAPTER5, 3, text::Key("lesson.ch5_pr3_pg1.title")},
    {L::CH5_PR3_PG2, C::CHAPTER5, 3, text::Key("lesson.ch5_pr3_pg2.title")},
    {L::CH5_PR4_PG1, C::CHAPTER5, 4, text::Key("lesson.ch5_pr4_pg1.title")},
    {L::CH5_PR4_PG2, C::CHAPTER5, 4, text::Key("lesson.ch5_pr4_pg2.title")},
    {L::CH5_PR5_PG1, C::CHAPTER5, 5, text::Key("lesson.ch5_pr5_pg1.title")},
    {L::CH5_PR5_PG2, C::CHAPTER5, 5, text::Key("lesson.ch5_pr5_pg2.title")},
    {L::CH5_PR5_PG3, C::CHAPTER5, 5, text::Key("lesson.ch5_pr5_pg3.title")},
    {L::CH5_SUM_PG1, C::CHAPTER5, kSum, text::Key("lesson.ch5_sum_pg1.title")},
    {L::CH5_SUM_PG2, C::CHAPTER5, kSum, text::Key("lesson.ch5_sum_pg2.title")},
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
  std::string_view name;  // its key
  GameEnum::Canvas paragraphMenu;
};

constexpr ChapterRow kChapters[] = {
    {C::CHAPTER1, text::Key("chapter.1.name"), GameEnum::Canvas::SELECT_CHAPTER1_PARAGRAPH},
    {C::CHAPTER2, text::Key("chapter.2.name"), GameEnum::Canvas::SELECT_CHAPTER2_PARAGRAPH},
    {C::CHAPTER3, text::Key("chapter.3.name"), GameEnum::Canvas::SELECT_CHAPTER3_PARAGRAPH},
    {C::CHAPTER4, text::Key("chapter.4.name"), GameEnum::Canvas::SELECT_CHAPTER4_PARAGRAPH},
    {C::CHAPTER5, text::Key("chapter.5.name"), GameEnum::Canvas::SELECT_CHAPTER5_PARAGRAPH},
};

// The pages with their links: a page links to its neighbours in the same chapter (or in
// the summary-only run), so the links never cross from one run into another.
std::vector<LessonRecord> BuildLessons() {
  std::vector<LessonRecord> pages;
  for (const PageRow& row : kPages) {
    pages.push_back({row.id, row.chapter, row.paragraph, text::Get(row.title), static_cast<std::int32_t>(pages.size()), L::NOTHING,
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
    ChapterRecord c{chapter, text::Get(row.name), row.paragraphMenu, L::NOTHING, L::NOTHING, L::NOTHING, {}, 0, T::NOTHING,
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
