// The sample dungeon open in the map view without its window, its command
// dialogs answered by the real dialog models, and every dialog those open
// answered from a script; with the text a save would write.
#pragma once

#include <functional>
#include <string>

#include "editor/core/itemdialogs/VyrEditDlgEdit.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/moduledialogs/EditModuleDialogTable.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"
#include "editor/core/moduledialogs/VyrEditDlgEditLevelRandom.h"
#include "editor/core/moduledialogs/VyrEditDlgEditMain.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/core/tests/EditMapModelFixture.h"
#include "editor/textwriter/VyrTextWriter.h"

class RealCommandDialogs : public EditCommandDialogs {
 public:
  bool SelectLevel(VyrData&, VyrModule&, int32_t, int32_t*) override { return false; }
  bool EditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override {
    return EditRunEditLevel(data, module, level, number);
  }
  bool AddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) override {
    return EditRunAddRandomLevel(data, module, level, number);
  }
  bool TileContents(VyrData& data, VyrModule& module, int32_t x, int32_t y, int32_t level, int32_t item) override {
    return EditRunTileContents(data, module, x, y, level, item);
  }
  bool MainData(VyrData& data, VyrModule& module, EditMainData& values) override {
    return EditRunMainData(data, module, values);
  }
  bool Description(VyrData& data, VyrModule& module, EditDescriptionData& values) override {
    return EditRunDescription(data, module, values);
  }
  bool ModuleDialog(VyrData& data, VyrModule& module, const EditModuleDialog& dialog) override {
    EditModuleDialogRunner run = EditFindModuleDialog(dialog.name);
    return run != nullptr && run(data, module, dialog);
  }
  void OpenFind(VyrData&, VyrModule&) override {}
  void CloseFind() override {}
};

class EditModuleDialogsTest : public EditMapModelTest {
 protected:
  void SetUp() override {
    EditMapModelTest::SetUp();
    if (IsSkipped()) return;
    EditSetDialogs(&dialogs);
    EditSetCommandDialogs(&commands);
    Open(sample);
  }
  void TearDown() override {
    EditSetCommandDialogs(nullptr);
    EditSetDialogs(nullptr);
    EditMapModelTest::TearDown();
  }

  template <typename Model>
  void Answer(std::function<EditDialogResult(Model&)> answer) {
    dialogs.answers.push_back([answer](EditDialogModel& model) { return answer(dynamic_cast<Model&>(model)); });
  }
  // Select Text answered with the text, as typed into its first line.
  void AnswerText(const std::string& text) {
    Answer<CDlgSelectText>([text](CDlgSelectText& dialog) {
      for (int32_t line = 0; line < SelectTextLineCount; ++line) {
        if (dialog.LineEnabled(line)) dialog.OnChangeSelectString(line, line == 0 ? text : "");
      }
      return EditDialogResult::Ok;
    });
  }
  // The button of a form's own controls pressed.
  static void Press(EditFormPage& page, const std::string& label) {
    const int32_t field = page.FindField(label);
    ASSERT_GE(field, 0) << label;
    page.Field(field).changed();
  }
  static void Type(EditFormPage& page, const std::string& label, const std::string& text) {
    const int32_t field = page.FindField(label);
    ASSERT_GE(field, 0) << label;
    page.Field(field).text = text;
    if (page.Field(field).changed) page.Field(field).changed();
  }

  // The page of a form dialog (its own controls or a tab) holding the label.
  static EditFormPage& PageOf(EditFormDialog& dialog, const std::string& label) {
    if (dialog.own.FindField(label) >= 0 || dialog.sheet == nullptr) return dialog.own;
    for (EditFormPage* page : dialog.sheet->pages) {
      if (page->FindField(label) >= 0) return *page;
    }
    return dialog.own;
  }
  static void Press(EditFormDialog& dialog, const std::string& label) { Press(PageOf(dialog, label), label); }
  static void Type(EditFormDialog& dialog, const std::string& label, const std::string& text) {
    Type(PageOf(dialog, label), label, text);
  }

  std::string Saved() const { return SMTModuleText(*view->module); }
  // A saved line without the dots that align its key's value.
  static std::string Plain(std::string line) {
    const size_t value = line.find("=(");
    size_t dots = value;
    while (dots != std::string::npos && dots > 0 && line[dots - 1] == '.') --dots;
    if (value != std::string::npos) line.erase(dots, value - dots);
    return line;
  }
  // The lines of the saved text that begin with the start.
  std::vector<std::string> SavedLines(const std::string& start) const {
    std::vector<std::string> found;
    std::istringstream in(Saved());
    for (std::string line; std::getline(in, line);) {
      if (Plain(line).rfind(start, 0) == 0) found.push_back(Plain(line));
    }
    return found;
  }
  // The lines of one section of the saved text, without the comment blocks.
  std::vector<std::string> Section(const std::string& title) const {
    std::vector<std::string> found;
    std::istringstream in(Saved());
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line[0] == '[') {
        inside = line == "[" + title + "]";
        continue;
      }
      if (inside && !line.empty() && line.rfind("/*", 0) != 0) found.push_back(Plain(line));
    }
    return found;
  }

  EditTestDialogs dialogs;
  RealCommandDialogs commands;
};
