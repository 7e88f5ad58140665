#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/object.h"
#include "engine/ui.h"
#include "framework/game_enum.h"

namespace LessonContentScene {

using Util::GameEnum;

/// The fixed title of a lesson page 0 to 69 (a summary-only page has the title of the
/// chapter summary page it repeats). Throws std::out_of_range for any other value.
std::string_view LessonTitle(GameEnum::LessonContent page);

/// One lesson page: a picture under a title, linked to the pages before and after it in
/// its run (NOTHING at the run's ends).
class LessonContent {
 public:
  LessonContent(std::string title, const engine::ImageAsset* lessonImage, GameEnum::LessonContent previousLesson,
                GameEnum::LessonContent followingLesson)
      : title(std::move(title)),
        previousLessonEnum(previousLesson),
        followingLessonEnum(followingLesson),
        lessonImage(lessonImage) {}

  const std::string& GetTitle() const { return title; }
  GameEnum::LessonContent GetFollowingLessonEnum() const { return followingLessonEnum; }
  GameEnum::LessonContent GetPreviousLessonEnum() const { return previousLessonEnum; }
  const engine::ImageAsset* GetSprite() const { return lessonImage; }

 private:
  std::string title;
  GameEnum::LessonContent previousLessonEnum;
  GameEnum::LessonContent followingLessonEnum;
  const engine::ImageAsset* lessonImage;
};

/// Serves the lesson pictures by number.
class LessonSpritesManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.NeedEach("sprites", sprites); }
  /// The lesson pictures in page order, set up with the scene.
  engine::ImageAssetList sprites;

  /// The picture at this index; throws std::out_of_range outside the list.
  const engine::ImageAsset* GetSprite(std::int32_t spriteNumber) const;
};

/// The 70 lesson pages, built when the scene starts.
class LessonContentsManager : public engine::Component {
 public:
  void ListReferences(engine::ReferenceList& r) const override { r.Need("lessonSpritesManager", lessonSpritesManager); }
  LessonSpritesManager* lessonSpritesManager = nullptr;  ///< wired with the scene

  void Start() override { SetLessonContentsDictionary(); }

  /// The page of this value; throws std::out_of_range for NOTHING or any value outside
  /// 0 to 69.
  const LessonContent& GetLessonContent(GameEnum::LessonContent lessonContentEnum) const;
  /// Number of pages held (70 once the scene has started).
  std::size_t size() const { return lessonContentsDictionary.size(); }

 private:
  void SetLessonContentsDictionary();

  std::map<GameEnum::LessonContent, LessonContent> lessonContentsDictionary;
};

}  // namespace LessonContentScene
