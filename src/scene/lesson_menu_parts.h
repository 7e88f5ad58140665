#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "menus/lesson_menus.h"
#include "scene/context.h"

namespace content {
struct ChapterRecord;
}  // namespace content

namespace scene {

struct Wiring;
struct FrameworkParts;

/// A paragraph's name for its menu button: the title of its first page without the
/// page count, "4-7　符計算の例外(1/3)" giving "4-7　符計算の例外".
std::string ParagraphName(std::string_view firstPageTitle);

/// The chapter menu and the five paragraph menus.
struct LessonMenuParts {
  engine::GameObject* chapterPanel = nullptr;
  std::array<engine::GameObject*, 5> paragraphPanels{};  ///< chapters 1 to 5
  SelectChapterScene::SelectChapterFacade* selectChapterFacade = nullptr;
  SelectParagraphScene::SelectParagraphFacade* selectParagraphFacade = nullptr;

  void Build(BuildContext& context, FrameworkParts& framework);
  void Wire(Wiring& wiring);
  void State(ValueList& out) const;
  void Config(ValueList& out) const;

 private:
  void BuildChapterMenu(BuildContext& context, FrameworkParts& framework);
  void BuildParagraphMenu(BuildContext& context, FrameworkParts& framework, const content::ChapterRecord& chapter);
};

}  // namespace scene
