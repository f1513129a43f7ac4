// The item dialogs that differ only in fields: a table of rows, each
// binding controls of the dialog's page to one stored value of the item
// with its conversion (a state byte shown as two buttons, codes as radio
// buttons, numbers kept ten times what is shown, references shown by name
// and chosen with a picker, texts chosen with Select Text, a destination,
// the tile position), and of rules tested in order on OK. SetValues shows
// the item, CheckValues reads the numbers and tests the rules, GetValues
// writes the rows back; nothing is written while a check fails.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/core/forms/EditForm.h"
#include "editor/core/itemdialogs/VyrEditDlgEditItem.h"

struct ItemRecord;
struct ObjectDefinition;
struct SoundDefinition;
struct WallsetDefinition;

enum class EditItemFieldKind { State, Codes, Number, Check, Bits, Reference, Text, Location, TilePosition };

enum class EditItemReferenceKind { Object, Sound, Wallset, Item };

// One stored value of the item, read and written as a whole number.
using EditItemGet = std::function<int32_t(const ItemRecord&)>;
using EditItemSet = std::function<void(ItemRecord&, int32_t)>;
// A text of the item, owned by it (null for none).
using EditItemTextField = std::function<char*&(ItemRecord&)>;

struct EditItemLocation {
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;
};
using EditItemGetLocation = std::function<EditItemLocation(const ItemRecord&)>;
using EditItemSetLocation = std::function<void(ItemRecord&, const EditItemLocation&)>;

struct EditItemFieldRow {
  EditItemFieldKind kind = EditItemFieldKind::Number;
  int32_t control = -1;  // the first of the row's controls on the page
  int32_t count = 1;     // how many controls (Bits: one check box per bit)
  // Codes: the stored value of each button; another value checks none and
  // is kept when OK finds no button checked.
  std::vector<int32_t> codes;
  // Number: stored = shown × scale, shown = stored / scale (toward zero);
  // with keepOne a stored or entered 1 stays 1.
  int32_t scale = 1;
  bool keepOne = false;
  // Reference: what it names and the picker's mode.
  EditItemReferenceKind reference = EditItemReferenceKind::Object;
  int32_t mode = 0;
  void* target = nullptr;  // the ObjectDefinition, SoundDefinition, WallsetDefinition or ItemRecord
  // Text: the Select Text limits.
  uint32_t maxLines = 1;
  int32_t maxChars = 0;
  bool emptyIsNone = false;  // an empty text leaves the item with none
  std::string text;
  // Location: the chosen destination.
  EditItemLocation location;

  EditItemGet get;
  EditItemSet set;
  EditItemTextField textField;
  EditItemGetLocation getLocation;
  EditItemSetLocation setLocation;
};

// A rule tested on OK: when passes is false, message under the page's
// caption. A rule that does not go on ends the checks at once.
struct EditItemFieldRule {
  std::function<bool()> passes;
  std::string message;
  bool goOn = false;
};

class EditItemFieldTable {
 public:
  explicit EditItemFieldTable(EditFormPage& page) : page_(page) {}

  // Each Add puts the row's controls on the page (in the order of the
  // calls) and returns the row's index.
  // A state byte: the first button for 0, the second for any other value;
  // OK stores 0 or 1.
  int32_t AddState(const std::string& caption, const std::string& zero, const std::string& other, EditItemGet get,
                   EditItemSet set);
  int32_t AddCodes(const std::string& caption, std::vector<std::string> buttons, std::vector<int32_t> codes,
                   EditItemGet get, EditItemSet set);
  // positive: an unsigned box; range: the shown values it takes (the
  // whole 32-bit range of its sign unless given), so that the setter,
  // which gets the stored value, keeps it exactly.
  int32_t AddNumber(const std::string& caption, bool positive, int32_t scale, EditItemGet get, EditItemSet set);
  int32_t AddNumber(const std::string& caption, bool positive, const EditNumberRange& range, int32_t scale,
                    EditItemGet get, EditItemSet set);
  int32_t AddCheck(const std::string& label, EditItemGet get, EditItemSet set);
  // Check boxes, bit n for the n-th label; perLine boxes on a line.
  int32_t AddBits(const std::string& caption, std::vector<std::string> labels, int32_t perLine, EditItemGet get,
                  EditItemSet set);
  // A catalogue reference is stored as its number (-1 for none), an item
  // as its own number (0 for none); an item is picked by its tile, starting
  // at the one it lies on (or the shown item's).
  int32_t AddReference(const std::string& caption, EditItemReferenceKind kind, int32_t mode, EditItemGet get,
                       EditItemSet set);
  // A text chosen in Select Text with up to maxLines lines of maxChars.
  int32_t AddText(const std::string& caption, uint32_t maxLines, int32_t maxChars, EditItemTextField field);
  // A "Select Location" button on three bytes that are not shown.
  int32_t AddLocation(const std::string& label, EditItemGetLocation get, EditItemSetLocation set);
  // The nine tile positions as a picture of the tile; allowed says which
  // may be chosen.
  int32_t AddTilePosition(const bool* allowed);
  void AddRule(std::function<bool()> passes, std::string message, bool goOn = false);
  // The row's control stands unlabelled in a box its caption titles;
  // scripts still reach it by the caption. Returns the row.
  int32_t Boxed(int32_t row);

  // What a reference row's "..." does instead of its picker (an item that
  // is found by location, say).
  void SetPicker(int32_t row, std::function<void()> pick);
  // Runs after each pick of a reference row and after SetValues.
  std::function<void()> afterChange;

  void SetValues(ItemRecord& item);
  // The numbers read (the first bad one refused with the framework's
  // message), then the rules in order; true when all passed.
  bool CheckValues();
  void GetValues(ItemRecord& item);

  // The values as they stand in the controls.
  int32_t Choice(int32_t row) const;  // State, Codes, TilePosition: the button, -1 for none
  int32_t Number(int32_t row) const;  // as entered; valid once CheckValues read the numbers
  bool Checked(int32_t row, int32_t bit = 0) const;
  void* Target(int32_t row) const { return rows_[static_cast<size_t>(row)].target; }
  const std::string& Text(int32_t row) const { return rows_[static_cast<size_t>(row)].text; }
  EditItemLocation Location(int32_t row) const { return rows_[static_cast<size_t>(row)].location; }
  // Bits: one box enabled or disabled; a disabled box is cleared.
  void EnableBit(int32_t row, int32_t bit, bool enabled);

  // The reference shown again after its target changed.
  void ShowReference(int32_t row);
  void Pick(int32_t row);

  EditFormPage& Page() { return page_; }
  EditItemFieldRow& Row(int32_t row) { return rows_[static_cast<size_t>(row)]; }
  // The row whose first control carries the label (or name); -1 for none.
  int32_t FindRow(const std::string& label) const;

 private:
  int32_t AddRow(EditItemFieldRow row);
  EditField& Control(const EditItemFieldRow& row, int32_t offset = 0) { return page_.Field(row.control + offset); }
  const EditField& Control(const EditItemFieldRow& row, int32_t offset = 0) const {
    return page_.Field(row.control + offset);
  }
  void SetRow(EditItemFieldRow& row, ItemRecord& item);
  void GetRow(EditItemFieldRow& row, ItemRecord& item);

  EditFormPage& page_;
  std::vector<EditItemFieldRow> rows_;
  std::vector<EditItemFieldRule> rules_;
  std::vector<std::function<void()>> pickers_;
  const ItemRecord* item_ = nullptr;  // the item shown, where item pickers start
};

// An item dialog whose controls all lie on one page: the table's rows,
// and whatever else the dialog adds to the page. OK reads and checks the
// rows, then Write; Cancel writes nothing. Its rules' messages stand under
// the message caption, or under its title's text when none is given.
class CDlgEditItemTable : public CDlgEditItem, public EditPageOwner {
 public:
  explicit CDlgEditItemTable(const EditItemDialogSetup& setup, const char* messageCaption = nullptr);
  EditFormPage& Page() override { return page; }

  void OnInitDialog() override;
  bool OnOK() override;

  EditFormPage page;
  EditItemFieldTable table{page};

 protected:
  // After the rows are shown: what the table does not show.
  virtual void SetValues() {}
  // The dialog's own checks after the table's; true when they passed.
  virtual bool CheckValues() { return true; }
  // Writes the rows back; dialogs that rebuild a record first do so here.
  virtual void Write() { table.GetValues(*item); }
};

// The nine tile positions as a picture of the tile, row by row, on the
// page; allowed says which may be chosen. The button of a position and the
// position of a button, -1 for none.
int32_t EditAddTilePosition(EditFormPage& page, const bool* allowed);
int32_t EditTilePositionButton(int32_t position);
int32_t EditTilePositionOf(int32_t button);

// The stored bytes through the item's kind: little helpers for the tables.
template <typename Data, typename Field>
EditItemGet EditItemField(Data* (ItemRecord::*data)() const, Field Data::*field) {
  return [data, field](const ItemRecord& item) { return static_cast<int32_t>((item.*data)()->*field); };
}
template <typename Data, typename Field>
EditItemSet EditItemStore(Data* (ItemRecord::*data)() const, Field Data::*field) {
  return [data, field](ItemRecord& item, int32_t value) { (item.*data)()->*field = static_cast<Field>(value); };
}

// A signed 16-bit field in an unsigned box: shown as its unsigned value
// (a stored -1 as 65535), so that the box, which takes 0 to 65535 and
// stores their low 16 bits, keeps a negative one unchanged.
inline EditItemGet EditItemUnsigned16(EditItemGet get) {
  return [get](const ItemRecord& item) { return static_cast<int32_t>(static_cast<uint16_t>(get(item))); };
}

// The factory of an item dialog built on its setup alone.
template <typename Dialog>
std::unique_ptr<EditDialogModel> EditMakeItemDialog(const EditItemDialogSetup& setup) {
  return std::make_unique<Dialog>(setup);
}
