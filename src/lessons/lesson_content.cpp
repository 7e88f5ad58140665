#include "lessons/lesson_content.h"

#include <array>
#include <stdexcept>
#include <string>

namespace LessonContentScene {

namespace {

using Lesson = GameEnum::LessonContent;

constexpr int kChapterPages = 60;  // pages 0 to 59 have pictures of their own
constexpr int kAllPages = 70;      // 60 to 69 repeat the chapter summaries

// Titles of the chapter pages 0 to 59, in page order.
constexpr std::array<std::string_view, kChapterPages> kTitles{
    "1.点数計算の手順　概要",
    "1-1　翻数の確認",
    "1-2　符計算の要否を判定する",
    "1-3　符計算が必要ない場合",
    "1-4　符計算が必要な場合",
    "1.点数計算の手順　まとめ",
    "2.満貫以上になる条件　概要(1/2)",
    "2.満貫以上になる条件　概要(2/2)",
    "2-1　満貫になる条件(1/2)",
    "2-1　満貫になる条件(2/2)",
    "2-2　跳満になる条件",
    "2-3　倍満・三倍満になる条件",
    "2-4　(数え)役満になる条件",
    "2.満貫以上になる条件　まとめ",
    "3.満貫以上の得点　概要",
    "3-1　満貫の得点",
    "3-2　跳満の得点",
    "3-3　倍満・三倍満の得点(1/2)",
    "3-3　倍満・三倍満の得点(2/2)",
    "3-4　役満の得点",
    "3-5　得点の受け渡し(1/2)",
    "3-5　得点の受け渡し(2/2)",
    "3.満貫以上の得点　まとめ(1/2)",
    "3.満貫以上の得点　まとめ(2/2)",
    "4.基本符の計算方法　概要(1/2)",
    "4.基本符の計算方法　概要(2/2)",
    "4-1　基本符の４要素",
    "4-2　副底",
    "4-3　ツモorロンによる符(1/2)",
    "4-3　ツモorロンによる符(2/2)",
    "4-4　テンパイ形につく符(1/4)",
    "4-4　テンパイ形につく符(2/4)",
    "4-4　テンパイ形につく符(3/4)",
    "4-4　テンパイ形につく符(4/4)",
    "4-5　メンツ・雀頭につく符(1/4)",
    "4-5　メンツ・雀頭につく符(2/4)",
    "4-5　メンツ・雀頭につく符(3/4)",
    "4-5　メンツ・雀頭につく符(4/4)",
    "4-6　基本符の切り上げ",
    "4-7　符計算の例外(1/3)",
    "4-7　符計算の例外(2/3)",
    "4-7　符計算の例外(3/3)",
    "4.基本符の計算方法　まとめ(1/4)",
    "4.基本符の計算方法　まとめ(2/4)",
    "4.基本符の計算方法　まとめ(3/4)",
    "4.基本符の計算方法　まとめ(4/4)",
    "5.基本点と得点の受け渡し　概要(1/2)",
    "5.基本点と得点の受け渡し　概要(2/2)",
    "5-1　満貫条件の確認",
    "5-2　基本点の計算(1/2)",
    "5-2　基本点の計算(2/2)",
    "5-3　子のアガリ得点(1/2)",
    "5-3　子のアガリ得点(2/2)",
    "5-4　親のアガリ得点(1/2)",
    "5-4　親のアガリ得点(2/2)",
    "5-5　30符・40符のアガリ点数(1/3)",
    "5-5　30符・40符のアガリ点数(2/3)",
    "5-5　30符・40符のアガリ点数(3/3)",
    "5.基本点と得点の受け渡し　まとめ(1/2)",
    "5.基本点と得点の受け渡し　まとめ(2/2)",
};

// The chapter summary page that each summary-only page 60 to 69 repeats.
constexpr std::array<Lesson, kAllPages - kChapterPages> kSummaryRunSources{
    Lesson::CH1_SUM_PG1, Lesson::CH2_SUM_PG1, Lesson::CH3_SUM_PG1, Lesson::CH3_SUM_PG2, Lesson::CH4_SUM_PG1,
    Lesson::CH4_SUM_PG2, Lesson::CH4_SUM_PG3, Lesson::CH4_SUM_PG4, Lesson::CH5_SUM_PG1, Lesson::CH5_SUM_PG2,
};

// The first page of each run of linked pages; a run ends before the next one starts
// (the last run ends at page 69). Links never cross from one run into another.
constexpr std::array<int, 6> kRunStarts{0, 6, 14, 24, 46, 60};

bool StartsRun(int page) {
  for (int start : kRunStarts) {
    if (start == page) return true;
  }
  return false;
}

Lesson PreviousOf(int page) { return StartsRun(page) ? Lesson::NOTHING : static_cast<Lesson>(page - 1); }

Lesson FollowingOf(int page) {
  return page + 1 == kAllPages || StartsRun(page + 1) ? Lesson::NOTHING : static_cast<Lesson>(page + 1);
}

}  // namespace

std::string_view LessonTitle(GameEnum::LessonContent page) {
  const int value = static_cast<int>(page);
  if (value >= 0 && value < kChapterPages) return kTitles[static_cast<std::size_t>(value)];
  if (value >= kChapterPages && value < kAllPages) {
    return LessonTitle(kSummaryRunSources[static_cast<std::size_t>(value - kChapterPages)]);
  }
  throw std::out_of_range("no lesson page " + std::to_string(value));
}

const engine::ImageAsset* LessonSpritesManager::GetSprite(std::int32_t spriteNumber) const {
  if (spriteNumber < 0 || static_cast<std::size_t>(spriteNumber) >= sprites.size()) {
    throw std::out_of_range("no lesson picture " + std::to_string(spriteNumber) + " in a list of " +
                            std::to_string(sprites.size()));
  }
  return sprites[static_cast<std::size_t>(spriteNumber)];
}

const LessonContent& LessonContentsManager::GetLessonContent(GameEnum::LessonContent lessonContentEnum) const {
  auto it = lessonContentsDictionary.find(lessonContentEnum);
  if (it == lessonContentsDictionary.end()) {
    throw std::out_of_range("no lesson page " + std::to_string(static_cast<int>(lessonContentEnum)));
  }
  return it->second;
}

void LessonContentsManager::SetLessonContentsDictionary() {
  lessonContentsDictionary = {};
  for (int page = 0; page < kChapterPages; ++page) {
    const auto key = static_cast<Lesson>(page);
    lessonContentsDictionary.insert_or_assign(
        key, LessonContent(std::string(kTitles[static_cast<std::size_t>(page)]), lessonSpritesManager->GetSprite(page),
                           PreviousOf(page), FollowingOf(page)));
  }
  for (int page = kChapterPages; page < kAllPages; ++page) {
    const LessonContent& source =
        lessonContentsDictionary.at(kSummaryRunSources[static_cast<std::size_t>(page - kChapterPages)]);
    lessonContentsDictionary.insert_or_assign(
        static_cast<Lesson>(page),
        LessonContent(source.GetTitle(), source.GetSprite(), PreviousOf(page), FollowingOf(page)));
  }
}

}  // namespace LessonContentScene
