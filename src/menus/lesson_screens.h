#pragma once

namespace Util {

/// The lesson viewer as the menus and the test screen reach it. The viewer's facade
/// implements it, so the folders that open the viewer need not know the viewer.
class ILessonScreen {
 public:
  virtual ~ILessonScreen() = default;
  /// Shows the current page.
  virtual void DisplayLesson() = 0;
};

/// The test screen as the menus and the viewer reach it; the test's facade implements it.
class ITestScreen {
 public:
  virtual ~ITestScreen() = default;
  /// Shows the current question.
  virtual void DisplayTest() = 0;
};

}  // namespace Util
