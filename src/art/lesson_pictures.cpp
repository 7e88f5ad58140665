#include "art/catalog.h"

namespace art {

std::vector<Picture> LessonPictures() {
  std::vector<Picture> all = LessonPicturesChapters1To3();
  std::vector<Picture> rest = LessonPicturesChapters4To5();
  all.insert(all.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
  return all;
}

}  // namespace art
