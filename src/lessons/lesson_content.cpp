#include "lessons/lesson_content.h"

#include <stdexcept>
#include <string>

#include "content/records.h"

namespace LessonContentScene {

std::string_view LessonTitle(GameEnum::LessonContent page) {
  if (const content::LessonRecord* record = content::FindLesson(page)) return record->title;
  throw std::out_of_range("no lesson page " + std::to_string(static_cast<int>(page)));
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
  for (const content::LessonRecord& page : content::LessonRecords()) {
    lessonContentsDictionary.insert_or_assign(
        page.id, LessonContent(std::string(page.title), lessonSpritesManager->GetSprite(page.picture), page.previous,
                               page.following));
  }
}

}  // namespace LessonContentScene
