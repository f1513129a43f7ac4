// Edit Audio, Edit Graphics and Edit Text Strings: one kind of page, a table
// of rows, each a label, a read-only box with the slot's value and a "..."
// button that runs the slot's picker. A dialog is its tabs of rows over the
// module's slots; OK writes every row back, Cancel leaves the module alone.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditForm.h"

struct BitmapDefinition;
struct SoundDefinition;

enum class EditSlotKind { Sound, Bitmap, Text };

// One row: its label, the module slot behind it (an index into the
// module's sounds, bitmaps or text strings, in storage order) and, for a
// bitmap, the picker's mode and recommended size.
struct EditSlotRow {
  std::string label;
  int32_t slot;
  int32_t mode = 1;
  int32_t width = -1;
  int32_t height = -1;
  // The row's place on the page, counted row by row across the two
  // columns; -1: the place after the row before. A place no row takes
  // stays empty.
  int32_t place = -1;
};

struct EditSlotTab {
  std::string caption;
  std::vector<EditSlotRow> rows;
};

class CDlgEditSlotPage : public EditFormPage {
 public:
  CDlgEditSlotPage(EditSlotKind kind, const EditSlotTab& tab);

  struct Row {
    EditSlotRow layout;
    int32_t field;
    SoundDefinition* sound = nullptr;
    BitmapDefinition* bitmap = nullptr;
    std::string text;
  };
  // The row's value from the module, and back.
  void SetValues(VyrModule& module);
  void GetValues(VyrModule& module);
  // The row's "..." button.
  void OnPick(size_t row);

  EditSlotKind kind;
  std::vector<Row> rows;

 private:
  void Show(Row& row);
};

class CDlgEditSlots : public EditFormDialog {
 public:
  CDlgEditSlots(const char* viewName, const std::string& caption, EditSlotKind kind,
                const std::vector<EditSlotTab>& tabs);
  std::deque<CDlgEditSlotPage> pages;

 protected:
  void SetValues() override;
  void GetValues() override;

 private:
  EditFormSheet tabs_;
};

// The three tables, in tab order.
const std::vector<EditSlotTab>& EditAudioTabs();
const std::vector<EditSlotTab>& EditGraphicsTabs();
const std::vector<EditSlotTab>& EditTextStringTabs();

// The module's sound slots 0 to 47: party, runes, misc.
SoundDefinition*& EditAudioSlot(VyrModule& module, int32_t slot);

// The dialogs as the Setup commands open them; true unless cancelled.
bool EditRunAudio(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
bool EditRunGraphics(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
bool EditRunTextStrings(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
