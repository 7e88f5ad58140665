// What the keypad types, read as a figure.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "drill/question.h"

namespace {

using drill::Kind;

struct TypedCase {
  Kind kind;
  const char* typed;
  const char* read;  // the figure as the keypad writes it; nullptr when unreadable
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << drill::KindId(c.kind) << " \"" << c.typed << "\""; }

class TypedTable : public testing::TestWithParam<TypedCase> {};

TEST_P(TypedTable, Reads) {
  const TypedCase& c = GetParam();
  const std::optional<drill::Figure> f = drill::ParseTyped(c.kind, c.typed);
  if (!c.read) {
    EXPECT_FALSE(f) << f->Typed();
  } else {
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Typed(), c.read);
  }
}

// clang-format off
const TypedCase kTyped[] = {
    {Kind::Fu, "40", "40"},
    {Kind::Fu, "40符", "40"},
    {Kind::Fu, " ４０ ", "40"},
    {Kind::Han, "3", "3"},
    {Kind::Han, "３翻", "3"},
    {Kind::Points, "7700", "7700"},
    {Kind::Points, "7,700点", "7700"},
    {Kind::Table, "1300/2600", "1300/2600"},
    {Kind::Points, "1,300 / 2,600", "1300/2600"},
    {Kind::Points, "1300-2600", "1300/2600"},
    {Kind::Points, "2600オール", "2600オール"},
    {Kind::Points, "2,600点オール", "2600オール"},
    {Kind::Points, "2600 all", "2600オール"},
    {Kind::Fu, "", nullptr},
    {Kind::Fu, "40/20", nullptr},
    {Kind::Han, "3翻4", nullptr},
    {Kind::Points, "/2600", nullptr},
    {Kind::Points, "1300/", nullptr},
    {Kind::Points, ",700", nullptr},
    {Kind::Points, "12345678", nullptr},
    {Kind::Points, "7700点点", nullptr},
    {Kind::Points, "-7700", nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Drill, TypedTable, testing::ValuesIn(kTyped));

TEST(DrillTyped, FiguresAreWrittenAsTheQuizWritesThem) {
  using drill::Figure;
  using drill::Form;
  EXPECT_EQ((Figure{Form::Fu, 40, 0}).Text(), "40符");
  EXPECT_EQ((Figure{Form::Han, 3, 0}).Text(), "３翻");
  EXPECT_EQ((Figure{Form::Ron, 7700, 0}).Text(), "7,700点");
  EXPECT_EQ((Figure{Form::Split, 1300, 2600}).Text(), "1,300/2,600");
  EXPECT_EQ((Figure{Form::All, 2600, 0}).Text(), "2,600オール");
}

}  // namespace
