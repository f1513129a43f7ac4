// The texts of the check-list control: moving a column keeps each row's
// texts with it, and a drop on its own boundary moves nothing.
#include "editor/core/forms/EditListColumns.h"

#include <gtest/gtest.h>

namespace {

EditListColumns FourColumns() {
  EditListColumns list;
  for (const char* heading : {"A", "B", "C", "D"}) list.AddColumn(EditListColumn{heading, 10});
  list.AddRow({"a1", "b1", "c1", "d1"});
  list.AddRow({"a2", "b2", "c2", "d2"});
  return list;
}

std::string Headings(const EditListColumns& list) {
  std::string text;
  for (const EditListColumn& column : list.Columns()) text += column.heading;
  return text;
}

TEST(EditListColumnsTest, AMovedColumnTakesItsRowTextsAlong) {
  struct Case {
    int32_t from;
    int32_t drop;
    bool moved;
    const char* headings;
  };
  const Case cases[] = {
      {0, 3, true, "BCAD"},    // the first column to the third place
      {0, 4, true, "BCDA"},    // past the last
      {3, 0, true, "DABC"},    // to the front
      {2, 1, true, "ACBD"},
      {1, 1, false, "ABCD"},   // its own left boundary
      {1, 2, false, "ABCD"},   // its own right boundary
      {0, 5, false, "ABCD"},   // out of range
      {-1, 2, false, "ABCD"},
  };
  for (const Case& test : cases) {
    EditListColumns list = FourColumns();
    EXPECT_EQ(list.MoveColumn(test.from, test.drop), test.moved) << test.from << " " << test.drop;
    EXPECT_EQ(Headings(list), test.headings);
    for (size_t row = 0; row < list.Rows().size(); ++row) {
      for (size_t column = 0; column < list.Columns().size(); ++column) {
        std::string expected(1, static_cast<char>(tolower(list.Columns()[column].heading[0])));
        expected += std::to_string(row + 1);
        EXPECT_EQ(list.Rows()[row].texts[column], expected) << test.from << " " << test.drop;
      }
    }
  }
}

TEST(EditListColumnsTest, AStateImageClickChecksAndUnchecks) {
  EditListColumns list = FourColumns();
  EXPECT_EQ(list.Rows()[0].state, 0);
  list.ToggleState(0);
  EXPECT_EQ(list.Rows()[0].state, 1);
  list.ToggleState(0);
  EXPECT_EQ(list.Rows()[0].state, 2);
  list.ToggleState(0);
  EXPECT_EQ(list.Rows()[0].state, 1);
  list.ToggleState(7);  // no such row
  EXPECT_EQ(list.Rows()[1].state, 0);
}

}  // namespace
