/*
 * Keeps the columns of a list and the texts of its rows in step, so that texts[n] of a row still
 * belongs to column n after columns are added or moved.
 */
#include "editor/core/forms/EditListColumns.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditListColumns")

void EditListColumns::Clear() {
  columns_.clear();
  rows_.clear();
}

int32_t EditListColumns::AddColumn(const EditListColumn& column) {
  columns_.push_back(column);
  for (EditListRow& row : rows_) row.texts.resize(columns_.size());
  return static_cast<int32_t>(columns_.size()) - 1;
}

int32_t EditListColumns::AddRow(std::vector<std::string> texts, int32_t image) {
  texts.resize(columns_.size());
  rows_.push_back(EditListRow{std::move(texts), image, 0});
  return static_cast<int32_t>(rows_.size()) - 1;
}

bool EditListColumns::MoveColumn(int32_t from, int32_t drop) {
  VYR_TRACE(from, drop);
  const int32_t count = static_cast<int32_t>(columns_.size());
  if (from < 0 || from >= count || drop < 0 || drop > count || drop == from || drop == from + 1) return false;
  EditListColumn moved = columns_[from];
  if (moved.heading.size() > HeadingMost) moved.heading.resize(HeadingMost);
  // Insert the copy at the boundary, then remove the original, which the
  // insertion pushed right when it went before it.
  columns_.insert(columns_.begin() + drop, moved);
  // With columns A B C D, from 1 and drop 3, the insertion gives A B C B D and the original is
  // still at 1; with from 2 and drop 0 it gives C A B C D and the original is now at 3.
  const int32_t original = drop < from ? from + 1 : from;
  columns_.erase(columns_.begin() + original);
  for (EditListRow& row : rows_) {
    // Callers can alter rows through Rows(), so the lengths are evened out before indexing.
    row.texts.resize(count);
    const std::string text = row.texts[from];
    row.texts.insert(row.texts.begin() + drop, text);
    row.texts.erase(row.texts.begin() + original);
  }
  return true;
}

void EditListColumns::ToggleState(int32_t row) {
  if (row < 0 || row >= static_cast<int32_t>(rows_.size())) return;
  rows_[row].state = rows_[row].state == 1 ? 2 : 1;
}
