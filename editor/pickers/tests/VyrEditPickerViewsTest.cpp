// The windows' table of views against the core's dialogs: every view names
// a dialog of the core, and every dialog that the shared form view does
// not show has a view, so that none opens only to be cancelled.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "editor/core/EditDialogNames.h"
#include "editor/dialogs/VyrEditDialogView.h"

namespace {

TEST(VyrEditPickerViewsTest, EveryViewNamesADialogAndEveryDialogHasAView) {
  std::set<std::string> views;
  for (const auto& [name, make] : VyrEditDialogViews()) {
    views.insert(name);
    EXPECT_TRUE(make) << name << " makes no view";
  }
  std::set<std::string> dialogs;
  for (const EditDialogClass& dialog : EditDialogClasses()) {
    EXPECT_TRUE(dialogs.insert(dialog.name).second) << dialog.name << " is listed twice";
    if (dialog.view == EditDialogView::Own) {
      EXPECT_EQ(views.count(dialog.name), 1u) << dialog.name << " has no view";
    }
  }
  for (const std::string& view : views) EXPECT_EQ(dialogs.count(view), 1u) << view << " names no dialog of the core";
}

}  // namespace
