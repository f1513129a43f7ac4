// The texts of a report list: its columns and the rows' texts by column.
// The check-list control draws from it; moving a column keeps every row's
// texts with their column.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class EditColumnAlign { Left, Right, Centre };

struct EditListColumn {
  std::string heading;
  int32_t width = 0;
  EditColumnAlign align = EditColumnAlign::Left;
};

struct EditListRow {
  std::vector<std::string> texts;  // one a column
  int32_t image = -1;              // small image, -1 none
  int32_t state = 0;               // state image: 0 none, 1 unchecked, 2 checked
};

class EditListColumns {
 public:
  // Headings longer than this are cut when a column moves.
  static constexpr size_t HeadingMost = 159;

  void Clear();
  int32_t AddColumn(const EditListColumn& column);
  // A row with a text for each column (missing ones empty); its index.
  int32_t AddRow(std::vector<std::string> texts, int32_t image = -1);
  // Moves column from to the boundary drop (0 before the first column,
  // the column count after the last). A drop on the column's own left or
  // right boundary, or out of range, changes nothing; false then.
  bool MoveColumn(int32_t from, int32_t drop);
  // A click on a row's state image: unchecked becomes checked, anything
  // else unchecked.
  void ToggleState(int32_t row);

  const std::vector<EditListColumn>& Columns() const { return columns_; }
  const std::vector<EditListRow>& Rows() const { return rows_; }
  std::vector<EditListColumn>& Columns() { return columns_; }
  std::vector<EditListRow>& Rows() { return rows_; }

 private:
  std::vector<EditListColumn> columns_;
  std::vector<EditListRow> rows_;
};
