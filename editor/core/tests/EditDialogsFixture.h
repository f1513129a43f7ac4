// The editor's core with a scripted dialog runner: each dialog opened must
// go by a name of the tables of dialogs; it runs its OnInitDialog, then the
// next queued answer acts on the model and says OK or Cancel. OK goes
// through the model's OnOK; when that refuses, the dialog is cancelled as
// if Escape followed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditDialogs.h"
#include "editor/core/forms/EditForm.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/tests/EditCoreFixture.h"

// The dialog goes by a name of the tables of dialogs (EditDialogNames.h),
// and one they leave to the shared form view is a form, so that a window
// finds a view for it.
inline void ExpectListedDialog(const EditDialogModel& model) {
  const EditDialogClass* listed = EditFindDialogClass(model.ViewName());
  EXPECT_NE(listed, nullptr) << model.ViewName() << " is named in no table of dialogs";
  if (listed == nullptr || listed->view != EditDialogView::Form) return;
  EXPECT_NE(dynamic_cast<const EditFormDialog*>(&model), nullptr)
      << model.ViewName() << " is left to the shared form view but is no form";
}

class EditTestDialogs : public EditDialogs {
 public:
  using Answer = std::function<EditDialogResult(EditDialogModel&)>;
  EditDialogResult Run(EditDialogModel& model) override {
    ExpectListedDialog(model);
    model.OnInitDialog();
    opened.push_back(model.ViewName());
    captions.push_back(model.Caption());
    EditDialogResult result = EditDialogResult::Cancel;
    if (!answers.empty()) {
      Answer answer = answers.front();
      answers.pop_front();
      result = answer(model);
    }
    if (result == EditDialogResult::Ok && !model.OnOK()) {
      ++refused;
      result = EditDialogResult::Cancel;
    }
    if (result == EditDialogResult::Cancel) model.OnCancel();
    return result;
  }
  std::deque<Answer> answers;
  std::vector<std::string> opened;
  std::vector<std::string> captions;
  int refused = 0;
};

class EditDialogsFixture : public EditCoreFixture {
 protected:
  EditDialogsFixture() { EditSetDialogs(&dialogs); }
  ~EditDialogsFixture() override { EditSetDialogs(nullptr); }

  template <typename Model>
  void Answer(std::function<EditDialogResult(Model&)> answer) {
    dialogs.answers.push_back([answer](EditDialogModel& model) { return answer(dynamic_cast<Model&>(model)); });
  }

  // The next object picker chooses the type and says OK.
  void PickObject(ObjectDefinition* object) {
    Answer<CDlgSelectObject>([object](CDlgSelectObject& picker) {
      picker.choice = object;
      return EditDialogResult::Ok;
    });
  }

  bool Marked(int16_t uniqueId) const { return data->uniqueIds.editorMarks[uniqueId] != 0; }

  EditTestDialogs dialogs;
};
