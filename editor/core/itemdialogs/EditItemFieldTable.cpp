/*
 * Builds item dialogs from rows, where each row ties controls on the form page to one value of the
 * item. Showing the item fills the controls and the row's own target, text or destination; the
 * built-in pickers then change only these copies, and OK writes them back in the order the rows
 * were added. Rows are addressed by index throughout, so the vectors of rows and pickers have to
 * grow in step. The catalogues and the module come from EditCommonContext, not from the page, so
 * it must be set before reference rows are shown or written.
 */
#include "editor/core/itemdialogs/EditItemFieldTable.h"

#include "data/VyrData.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/itemdialogs/EditItemDialogTable.h"
#include "editor/core/pickers/VyrEditDlgSelectLocation.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "module/VyrModule.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditItemFieldTable")

namespace {

// The tile-position buttons as the picture of the tile shows them, row by
// row, and the position each stands for.
const char* const positionLabels[EditTilePositionCount] = {"NW", "N", "NE", "W", "C", "E", "SW", "S", "SE"};
// Runs parallel to positionLabels: button 4, labelled C, stands for TilePositionCentre. Reordering
// one array without the other would make a button store a position it does not show.
const uint8_t positionAt[EditTilePositionCount] = {
    TilePositionNorthwest, TilePositionNorth,     TilePositionNortheast, TilePositionWest,  TilePositionCentre,
    TilePositionEast,      TilePositionSouthwest, TilePositionSouth,     TilePositionSoutheast};

// With codes 0, 2 and 5, a value of 5 gives button 2 and a value of 3 gives -1. The search starts
// at the first button, so a code listed twice shows as the earlier one.
int32_t CodeButton(const std::vector<int32_t>& codes, int32_t value) {
  for (size_t button = 0; button < codes.size(); ++button) {
    if (codes[button] == value) return static_cast<int32_t>(button);
  }
  return -1;
}

}  // namespace

int32_t EditAddTilePosition(EditFormPage& page, const bool* allowed) {
  const int32_t radio =
      page.AddRadio("Tile Position", std::vector<std::string>(positionLabels, positionLabels + EditTilePositionCount));
  EditField& field = page.Field(radio);
  // Three across turns the nine buttons into three lines, which is what makes the compass labels a
  // picture of the tile.
  field.across = 3;
  // The allowed flags are indexed by stored position, not by button, so they are fetched through
  // positionAt to come out in button order.
  for (uint8_t position : positionAt) field.buttonsEnabled.push_back(allowed[position]);
  return radio;
}

// The inverse of EditTilePositionOf. A position missing from positionAt gives -1, which leaves the
// radio with no button checked.
int32_t EditTilePositionButton(int32_t position) {
  for (int32_t button = 0; button < EditTilePositionCount; ++button) {
    if (positionAt[button] == position) return button;
  }
  return -1;
}

// The range test comes before the array is indexed, so the -1 of an unchecked radio is passed
// through as -1.
int32_t EditTilePositionOf(int32_t button) {
  return button >= 0 && button < EditTilePositionCount ? positionAt[button] : -1;
}

// Adds an empty picker with each row, so that one index serves both vectors and Pick can look up a
// picker for any row, including those that never had SetPicker called.
int32_t EditItemFieldTable::AddRow(EditItemFieldRow row) {
  rows_.push_back(std::move(row));
  pickers_.emplace_back();
  return static_cast<int32_t>(rows_.size()) - 1;
}

// The button for zero must come first, because SetRow and GetRow take choice 0 as a stored 0. A
// stored 7 shows the second button and is written back as 1.
int32_t EditItemFieldTable::AddState(const std::string& caption, const std::string& zero, const std::string& other,
                                     EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::State;
  row.control = page_.AddRadio(caption, {zero, other});
  page_.Field(row.control).across = 2;
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

// buttons and codes need the same length and order: GetRow uses the index of the checked button
// directly as the index into codes.
int32_t EditItemFieldTable::AddCodes(const std::string& caption, std::vector<std::string> buttons,
                                     std::vector<int32_t> codes, EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Codes;
  row.control = page_.AddRadio(caption, std::move(buttons));
  row.codes = std::move(codes);
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

int32_t EditItemFieldTable::AddNumber(const std::string& caption, bool positive, int32_t scale, EditItemGet get,
                                      EditItemSet set) {
  return AddNumber(caption, positive, positive ? EditRangePositive : EditRangeWhole, scale, std::move(get),
                   std::move(set));
}

// The range limits what is shown, not what is stored: with scale 10 and a largest shown value of
// 100, up to 1000 is stored. The scale is a divisor in SetRow and so must not be 0, and the
// largest shown value times the scale has to fit in 32 bits. A caller that wants keepOne sets it
// afterwards through Row.
int32_t EditItemFieldTable::AddNumber(const std::string& caption, bool positive, const EditNumberRange& range,
                                      int32_t scale, EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Number;
  row.control = page_.AddNumber(caption, positive, range);
  row.scale = scale;
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

int32_t EditItemFieldTable::AddCheck(const std::string& label, EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Check;
  row.control = page_.AddCheck(label);
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

// Only the first box's index is kept, and Control reaches the others by adding the bit number. The
// boxes must therefore be consecutive controls, and nothing else may be added to the page inside
// the loop.
int32_t EditItemFieldTable::AddBits(const std::string& caption, std::vector<std::string> labels, int32_t perLine,
                                    EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Bits;
  page_.BeginGroup(caption);
  row.count = static_cast<int32_t>(labels.size());
  for (int32_t bit = 0; bit < row.count; ++bit) {
    const int32_t control = page_.AddCheck(labels[static_cast<size_t>(bit)]);
    if (bit == 0) row.control = control;
    // Names count from 1 while bits count from 0: bit 0 of a group captioned "Flags" is named
    // "Flags 1".
    page_.Field(control).name = caption + " " + std::to_string(bit + 1);
    // With perLine 3, bits 0, 3 and 6 start a line and the others stand beside the box before
    // them. The test for perLine above 0 also keeps the remainder from dividing by zero; with 0
    // each box gets its own line.
    page_.Field(control).beside = perLine > 0 && bit % perLine != 0;
  }
  page_.EndGroup();
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

int32_t EditItemFieldTable::AddReference(const std::string& caption, EditItemReferenceKind kind, int32_t mode,
                                         EditItemGet get, EditItemSet set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Reference;
  // Taken before AddRow, when the size equals the index the row is about to get. The handler
  // captures this index and not the row itself, because rows_ may move its elements as more rows
  // are added. It also captures the table's address, so the table must not move while the page can
  // call it.
  const int32_t index = static_cast<int32_t>(rows_.size());
  row.control = page_.AddReference(caption, [this, index] { Pick(index); });
  row.reference = kind;
  row.mode = mode;
  row.get = std::move(get);
  row.set = std::move(set);
  return AddRow(std::move(row));
}

int32_t EditItemFieldTable::AddText(const std::string& caption, uint32_t maxLines, int32_t maxChars,
                                    EditItemTextField field) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Text;
  const int32_t index = static_cast<int32_t>(rows_.size());
  row.control = page_.AddReference(caption, [this, index] { Pick(index); });
  // Drops any text AddReference gave the control, so the box stays blank until SetRow fills it.
  page_.Field(row.control).text.clear();
  row.maxLines = maxLines;
  row.maxChars = maxChars;
  row.textField = std::move(field);
  return AddRow(std::move(row));
}

// The page has only the button, so the chosen destination lives in the row's location between
// SetRow and GetRow.
int32_t EditItemFieldTable::AddLocation(const std::string& label, EditItemGetLocation get, EditItemSetLocation set) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::Location;
  const int32_t index = static_cast<int32_t>(rows_.size());
  row.control = page_.AddButton(label, [this, index] { Pick(index); });
  row.getLocation = std::move(get);
  row.setLocation = std::move(set);
  return AddRow(std::move(row));
}

// Needs no getter or setter, since SetRow and GetRow use the item's position directly for this
// kind.
int32_t EditItemFieldTable::AddTilePosition(const bool* allowed) {
  EditItemFieldRow row;
  row.kind = EditItemFieldKind::TilePosition;
  row.control = EditAddTilePosition(page_, allowed);
  return AddRow(std::move(row));
}

// The order of the calls is the order of testing. A rule that makes sense only when another holds
// belongs after it, with goOn left false on the earlier one.
void EditItemFieldTable::AddRule(std::function<bool()> passes, std::string message, bool goOn) {
  rules_.push_back({std::move(passes), std::move(message), goOn});
}

// Giving the row back lets the call be wrapped around one of the Add calls.
int32_t EditItemFieldTable::Boxed(int32_t row) {
  const int32_t control = rows_[static_cast<size_t>(row)].control;
  page_.Boxed(control, page_.Field(control).label);
  return row;
}

// The function only has to change the row's target: Pick shows the reference again and runs
// afterChange once it returns.
void EditItemFieldTable::SetPicker(int32_t row, std::function<void()> pick) {
  pickers_[static_cast<size_t>(row)] = std::move(pick);
}

// The address of the item is kept for later item picks, so the item must outlive them. afterChange
// waits until all rows are filled, so that it can compare any of them.
void EditItemFieldTable::SetValues(ItemRecord& item) {
  VYR_TRACE(item.number);
  item_ = &item;
  for (EditItemFieldRow& row : rows_) SetRow(row, item);
  if (afterChange) afterChange();
}

void EditItemFieldTable::SetRow(EditItemFieldRow& row, ItemRecord& item) {
  VyrModule* module = EditCommonContext.module;
  EditField& control = Control(row);
  switch (row.kind) {
    case EditItemFieldKind::State:
      control.choice = row.get(item) == 0 ? 0 : 1;
      break;
    case EditItemFieldKind::Codes:
      control.choice = CodeButton(row.codes, row.get(item));
      break;
    case EditItemFieldKind::Number: {
      const int32_t stored = row.get(item);
      // Without the exception for 1, a scale of 10 would show a stored 1 as 0. A stored 250 shows
      // as 25.
      page_.SetNumber(row.control, row.keepOne && stored == 1 ? 1 : stored / row.scale);
      break;
    }
    case EditItemFieldKind::Check:
      control.checked = row.get(item) != 0;
      break;
    case EditItemFieldKind::Bits: {
      const int32_t bits = row.get(item);
      // A value of 5, binary 101, checks boxes 0 and 2 and clears the others.
      for (int32_t bit = 0; bit < row.count; ++bit) Control(row, bit).checked = ((bits >> bit) & 1) != 0;
      break;
    }
    case EditItemFieldKind::Reference: {
      // Numbers outside their tables or naming empty slots show as none.
      const int32_t number = row.get(item);
      switch (row.reference) {
        case EditItemReferenceKind::Object:
          row.target = EditObjectRecord(number);
          break;
        case EditItemReferenceKind::Sound:
          row.target = EditSoundRecord(number);
          break;
        case EditItemReferenceKind::Wallset:
          row.target = EditWallsetRecord(number);
          break;
        case EditItemReferenceKind::Item:
          // The range is tested before the number is used as an index. Number 0 means no item, and
          // an object of -1 marks an empty slot in the table.
          row.target = number > 0 && number < ItemTableSize && module->items[number].object != -1
                           ? &module->items[number]
                           : nullptr;
          break;
      }
      // The index is worked out from the row's address, so row must refer to an element of rows_
      // and never to a copy.
      ShowReference(static_cast<int32_t>(&row - rows_.data()));
      break;
    }
    case EditItemFieldKind::Text: {
      const char* text = row.textField(item);
      // Select Text works on this copy, so the item's own string stays as it is until GetRow.
      row.text = utilTextOrEmpty(text);
      control.text = row.text;
      break;
    }
    case EditItemFieldKind::Location:
      row.location = row.getLocation(item);
      break;
    case EditItemFieldKind::TilePosition:
      control.choice = EditTilePositionButton(item.position);
      break;
  }
}

bool EditItemFieldTable::CheckValues() {
  VYR_TRACE(page_.messageCaption);
  // Has to come before the rules, because Number is valid only after the boxes have been read and
  // a rule may call it.
  if (!page_.TakeNumbers()) return false;
  bool passed = true;
  for (const EditItemFieldRule& rule : rules_) {
    if (rule.passes()) continue;
    page_.Warn(rule.message);
    // Stays false even if later rules pass, so a rule with goOn lets one OK show several messages
    // and still fails the check.
    passed = false;
    if (!rule.goOn) break;
  }
  return passed;
}

// Tests nothing itself and relies on CheckValues having read the numbers. When two rows write the
// same field, the one added later wins.
void EditItemFieldTable::GetValues(ItemRecord& item) {
  VYR_TRACE(item.number);
  for (EditItemFieldRow& row : rows_) GetRow(row, item);
}

void EditItemFieldTable::GetRow(EditItemFieldRow& row, ItemRecord& item) {
  VyrData* data = EditCommonContext.data;
  const EditField& control = Control(row);
  switch (row.kind) {
    case EditItemFieldKind::State:
      row.set(item, control.choice == 1 ? 1 : 0);
      break;
    case EditItemFieldKind::Codes:
      // No button checked: the stored code stays as it was.
      if (control.choice >= 0) row.set(item, row.codes[static_cast<size_t>(control.choice)]);
      break;
    case EditItemFieldKind::Number: {
      const int32_t shown = control.number;
      // Undoes the division in SetRow: with scale 10 a shown 25 is stored as 250, and with keepOne
      // a shown 1 is stored as 1, not 10.
      row.set(item, row.keepOne && shown == 1 ? 1 : shown * row.scale);
      break;
    }
    case EditItemFieldKind::Check:
      row.set(item, control.checked ? 1 : 0);
      break;
    case EditItemFieldKind::Bits: {
      // Starts from zero, so the setter receives only bits that have a box: boxes 0 and 2 checked
      // give 5. A setter for a field holding other bits as well has to merge them itself.
      int32_t bits = 0;
      for (int32_t bit = 0; bit < row.count; ++bit) {
        if (Control(row, bit).checked) bits |= 1 << bit;
      }
      row.set(item, bits);
      break;
    }
    case EditItemFieldKind::Reference: {
      int32_t number = -1;
      switch (row.reference) {
        case EditItemReferenceKind::Object:
          number = data->GetObjectNo(static_cast<ObjectDefinition*>(row.target));
          break;
        case EditItemReferenceKind::Sound:
          number = row.target != nullptr ? data->GetSoundNo(static_cast<SoundDefinition*>(row.target)) : -1;
          break;
        case EditItemReferenceKind::Wallset:
          number = row.target != nullptr ? data->GetWallsetNo(static_cast<WallsetDefinition*>(row.target)) : -1;
          break;
        case EditItemReferenceKind::Item:
          // No item is written as 0, where the catalogue kinds use -1; SetRow reads both back as
          // none.
          number = row.target != nullptr ? static_cast<ItemRecord*>(row.target)->number : 0;
          break;
      }
      row.set(item, number);
      break;
    }
    case EditItemFieldKind::Text: {
      // A reference to the item's own pointer, so freeing or replacing the text below changes the
      // item itself.
      char*& text = row.textField(item);
      if (row.text.empty() && row.emptyIsNone) {
        if (text != nullptr) utilFree(text, VyrCategoryItemData);
        // Cleared after the free, so that the item is not left pointing at released memory.
        text = nullptr;
      } else {
        VYR_REPLACE_TEXT(text, row.text, VyrCategoryItemData);
      }
      break;
    }
    case EditItemFieldKind::Location:
      row.setLocation(item, row.location);
      break;
    case EditItemFieldKind::TilePosition:
      // A stored position that matched no button leaves the choice at -1, and the item then keeps
      // it.
      if (control.choice >= 0) item.position = positionAt[control.choice];
      break;
  }
}

int32_t EditItemFieldTable::Choice(int32_t row) const { return Control(rows_[static_cast<size_t>(row)]).choice; }

int32_t EditItemFieldTable::Number(int32_t row) const { return Control(rows_[static_cast<size_t>(row)]).number; }

bool EditItemFieldTable::Checked(int32_t row, int32_t bit) const {
  return Control(rows_[static_cast<size_t>(row)], bit).checked;
}

// Looks only at a row's first control and returns the first match, so a Bits row answers to its
// first box's label or to its caption followed by " 1".
int32_t EditItemFieldTable::FindRow(const std::string& label) const {
  for (size_t row = 0; row < rows_.size(); ++row) {
    const EditField& control = Control(rows_[row]);
    if (control.label == label || control.name == label) return static_cast<int32_t>(row);
  }
  return -1;
}

// Clearing the box makes GetRow write its bit as 0. Enabling it again does not bring back the
// earlier check.
void EditItemFieldTable::EnableBit(int32_t row, int32_t bit, bool enabled) {
  EditField& box = Control(rows_[static_cast<size_t>(row)], bit);
  box.enabled = enabled;
  if (!enabled) box.checked = false;
}

// The target carries no type of its own; the casts trust row.reference, so whoever sets the target
// must store the kind of record it names.
void EditItemFieldTable::ShowReference(int32_t index) {
  EditItemFieldRow& row = rows_[static_cast<size_t>(index)];
  std::string& text = Control(row).text;
  switch (row.reference) {
    case EditItemReferenceKind::Object:
      SetEditBoxValueObject(text, static_cast<ObjectDefinition*>(row.target));
      break;
    case EditItemReferenceKind::Sound:
      SetEditBoxValueSound(text, static_cast<SoundDefinition*>(row.target));
      break;
    case EditItemReferenceKind::Wallset:
      SetEditBoxValueWallset(text, static_cast<WallsetDefinition*>(row.target));
      break;
    case EditItemReferenceKind::Item:
      SetEditBoxValueItem(text, static_cast<ItemRecord*>(row.target));
      break;
  }
}

// The order of the tests matters. A picker set for the row goes first, then Text and Location are
// settled by kind, and only then is the reference looked at, because rows of other kinds also
// carry its default, Object.
void EditItemFieldTable::Pick(int32_t index) {
  VYR_TRACE(index);
  EditItemFieldRow& row = rows_[static_cast<size_t>(index)];
  if (pickers_[static_cast<size_t>(index)]) {
    pickers_[static_cast<size_t>(index)]();
  } else if (row.kind == EditItemFieldKind::Text) {
    if (VyrEditCommon::SelectText(row.text, row.maxLines, row.maxChars)) Control(row).text = row.text;
  } else if (row.kind == EditItemFieldKind::Location) {
    SelectLocation(row.location.x, row.location.y, row.location.level);
  } else if (row.reference == EditItemReferenceKind::Object) {
    // The picker takes a typed pointer by name, so the target passes through a local and is stored
    // back. If the pick leaves the local alone, the old target remains.
    ObjectDefinition* object = static_cast<ObjectDefinition*>(row.target);
    SelectObject(nullptr, object, row.mode);
    row.target = object;
  } else if (row.reference == EditItemReferenceKind::Sound) {
    SoundDefinition* sound = static_cast<SoundDefinition*>(row.target);
    SelectSound(nullptr, sound, row.mode);
    row.target = sound;
  } else if (row.reference == EditItemReferenceKind::Wallset) {
    WallsetDefinition* wallset = static_cast<WallsetDefinition*>(row.target);
    SelectWallset(nullptr, wallset, row.mode);
    row.target = wallset;
  } else if (item_ != nullptr) {
    ItemRecord* item = static_cast<ItemRecord*>(row.target);
    // The shown item is the starting point when there is no target yet, which is why this branch
    // does nothing before SetValues has run.
    EditPickItemNear(item, *item_);
    row.target = item;
  }
  if (row.kind == EditItemFieldKind::Reference) ShowReference(index);
  // Runs whether or not the pick changed anything, and for text and location rows too, so the
  // function must cope with unchanged values.
  if (afterChange) afterChange();
}

CDlgEditItemTable::CDlgEditItemTable(const EditItemDialogSetup& setup, const char* messageCaption)
    : CDlgEditItem(setup) {
  page.messageCaption = messageCaption != nullptr ? messageCaption : row_.Title();
}

// The page gets its data and module before any row is shown. The dialog's own SetValues comes
// after the table's, so it can adjust what the rows show, but afterChange has already run once by
// then.
void CDlgEditItemTable::OnInitDialog() {
  VYR_TRACE(item->number);
  page.data = data;
  page.module = module;
  table.SetValues(*item);
  SetValues();
}

// When the table's checks fail the dialog's own are skipped, so an override of CheckValues can
// count on the numbers having been read.
bool CDlgEditItemTable::OnOK() {
  VYR_TRACE(item->number);
  if (!table.CheckValues() || !CheckValues()) return false;
  Write();
  return true;
}
