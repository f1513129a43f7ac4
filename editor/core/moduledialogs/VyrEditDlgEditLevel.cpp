/*
 * Edits the properties of one level: its size, offset, wallset, light levels, item prefix and
 * description. The boxes show sizes and offsets without the map border, which SetValues takes off
 * and GetValues adds again. CheckValues judges the typed values, and GetValues relies on that when
 * it narrows them to the record's smaller fields and has the cell maps rebuilt for a new size.
 * Renewing the item identifiers stands apart from this path, as it changes the module's items as
 * soon as its button is pressed.
 */
#include "editor/core/moduledialogs/VyrEditDlgEditLevel.h"

#include <algorithm>
#include <cstring>

#include "editor/core/EditDialogNames.h"
#include "editor/core/EditTextChange.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/textwriter/VyrEditIdentifiers.h"
#include "module/parse/CellFillLog.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgEditLevel")

namespace {
// The message names the range the size's rule keeps.
const std::string levelSizeText =
    utilFormat("Level must be between %i and %i tiles in size.", EditLevelMinTiles, EditLevelMaxTiles);
}  // namespace
// Points into levelSizeText, which must stay defined above it so that the string is built before
// its pointer is taken.
const char* const EditLevelSizeMessage = levelSizeText.c_str();

namespace {

const char* const captionEditLevel = "Edit Level";
const char* const messageLight = "Light level must be between 1 and 1000.";
const char* const messageWallset = "A wallset must be specified.";
constexpr int32_t lightMax = 1000;
// An offset the box accepted must be the offset stored and compiled: the
// box keeps the range the reader takes, where the stored value, 16 bits
// with the border added, holds every offset as written.
static_assert(LevelBorder == ConvertLevelBorder);
constexpr EditNumberRange offsetRange{ConvertLevelOffsetRange.least, ConvertLevelOffsetRange.most};

void Inform(const std::string& text) {
  EditCurrentPrompt().Message(captionEditLevel, text, EditPromptIcon::Information, EditPromptButtons::Ok);
}

// The item and what it carries or holds, one level deep.
template <typename Visit>
void ForItemAndContents(VyrModule& module, int16_t item, Visit visit) {
  // The item itself comes first, before its record is read for what it holds.
  visit(item);
  ItemRecord& record = module.items[item];
  const ObjectDefinition* object = EditObjectRecord(record.object);
  // Without a definition the kind of the data is unknown, and without data there is nothing to
  // look into.
  if (object == nullptr || record.data == nullptr) return;
  if (object->kind == ObjectKindMonster) {
    for (int16_t carried : record.Monster()->carried) {
      if (carried > 0) visit(carried);
    }
  } else if (object->kind == ObjectKindStandard && record.Standard()->contents != nullptr) {
    // The definition's capacity is the number of places in contents. An empty place holds no
    // positive item number and is passed over.
    for (int32_t place = 0; place < object->capacity; ++place) {
      const int16_t held = record.Standard()->contents[place];
      if (held > 0) visit(held);
    }
  }
}

}  // namespace

// Gives the level new cell maps of the stored size, border included, and copies the part that old
// and new share. The sizes must fit in a byte, since that is how the record keeps them.
void EditResizeLevelMaps(LevelRecord& level, int32_t storedWidth, int32_t storedHeight) {
  VYR_TRACE(storedWidth, storedHeight);
  const size_t cells = static_cast<size_t>(storedWidth) * storedHeight;
  uint8_t* solid = nullptr;
  uint8_t* drawn = nullptr;
  int16_t* firstItem = nullptr;
  VYR_MALLOC(solid, cells, VyrCategoryLevel);
  VYR_MALLOC(drawn, cells, VyrCategoryLevel);
  VYR_MALLOC(firstItem, cells * sizeof(int16_t), VyrCategoryLevel);
  // Cells that the old map did not have keep these values: solid, drawn and without an item.
  memset(solid, 1, cells);
  memset(drawn, 1, cells);
  memset(firstItem, 0, cells * sizeof(int16_t));
  const int32_t oldWidth = level.width;
  const int32_t oldHeight = level.height;
  for (int32_t y = 0; y < std::min(oldHeight, storedHeight); ++y) {
    for (int32_t x = 0; x < std::min(oldWidth, storedWidth); ++x) {
      // Cells lie row by row, so a new width moves them: going from 10 to 12 wide, the cell at x
      // 3, y 2 moves from 23 to 27.
      const size_t to = static_cast<size_t>(y) * storedWidth + x;
      const size_t from = static_cast<size_t>(y) * oldWidth + x;
      const bool edge = x < LevelBorder || y < LevelBorder || x >= storedWidth - LevelBorder || y >= storedHeight - LevelBorder;
      // A shrink brings inner cells to the new border, which stays solid.
      if (!edge) {
        solid[to] = level.solid[from];
        drawn[to] = level.drawn[from];
      }
      // The item is copied for border cells too, unlike the two maps above.
      firstItem[to] = level.firstItem[from];
    }
  }
  // The old maps are freed only now, as the loop above still reads from them.
  VYR_FREE(level.solid, VyrCategoryLevel);
  VYR_FREE(level.drawn, VyrCategoryLevel);
  VYR_FREE(level.firstItem, VyrCategoryLevel);
  level.solid = solid;
  level.drawn = drawn;
  level.firstItem = firstItem;
  ++CellMapsReplaced;
  level.width = static_cast<uint8_t>(storedWidth);
  level.height = static_cast<uint8_t>(storedHeight);
}

CDlgEditLevel::CDlgEditLevel(LevelRecord& level, int32_t number)
    : EditFormDialog(EditDialogName::CDlgEditLevel, captionEditLevel, captionEditLevel),
      level_(level),
      number_(number) {
  own.BeginGroup("Size");
  width = own.AddDigits("Width:");
  length = own.AddDigits("Length:");
  own.BeginGroup("Offset");
  // The offsets alone take a minus sign in front of their digits: a box of
  // digits only would refuse a text's offset of -5 at OK, and with it every
  // other change of the dialog. The offset shows, keeps and is typed as it
  // is. They read as the size's boxes do, so each has a name for the test
  // hook.
  offsetX = own.AddSignedDigits("Width:", offsetRange);
  own.Field(offsetX).name = "Offset Width:";
  offsetY = own.AddSignedDigits("Length:", offsetRange);
  own.Field(offsetY).name = "Offset Length:";
  own.BeginGroup("Wallset");
  // The box names it; the test hook keeps its old name.
  wallset = own.AddReference(std::string(), [this] { OnWallset(); });
  own.Field(wallset).name = "Wallset:";
  own.BeginGroup("Light Levels");
  ambient = own.AddDigits("Ambient:");
  minimum = own.AddDigits("Minimum:");
  maximum = own.AddDigits("Maximum:");
  own.BeginGroup("Item Identifiers");
  prefix = own.AddText("Prefix For New Items:");
  own.AddButton("Apply To Existing Items", [this] { OnApplyToExistingItems(); });
  own.EndGroup();
  description = own.AddText("Description:");
}

// A level whose number is not yet among the module's levels is a new one, with no items to look
// after.
bool CDlgEditLevel::IsExisting() const { return module != nullptr && number_ < module->levelCount; }

void CDlgEditLevel::SetValues() {
  VYR_TRACE(number_);
  // The border lies on both sides of a size but is added once to an offset: a stored width of 2 *
  // LevelBorder + 20 shows 20, and a stored offset of LevelBorder - 5 shows -5.
  own.SetNumber(width, level_.width - 2 * LevelBorder);
  own.SetNumber(length, level_.height - 2 * LevelBorder);
  own.SetNumber(offsetX, level_.offsetX - LevelBorder);
  own.SetNumber(offsetY, level_.offsetY - LevelBorder);
  own.SetNumber(ambient, level_.lightAmbient);
  own.SetNumber(minimum, level_.lightMinimum);
  own.SetNumber(maximum, level_.lightMaximum);
  wallsetNumber = level_.wallset;
  // A wallset the catalogue lacks (-1) shows an empty box.
  const WallsetDefinition* record = EditWallsetRecord(wallsetNumber);
  own.Field(wallset).text = record != nullptr ? EditUniqueIDName(record->uniqueId) : "";
  // Keeps the number in step with the empty box, which CheckValues refuses.
  if (record == nullptr) wallsetNumber = -1;
  own.Field(prefix).text = utilTextOrEmpty(level_.itemPrefix);
  own.Field(description).text = utilTextOrEmpty(level_.description);
  caption = utilFormat("Edit Level - %i", number_);
}

void CDlgEditLevel::OnWallset() {
  VYR_TRACE(wallsetNumber);
  CDlgSelectWallset dialog;
  dialog.data = data;
  dialog.module = module;
  dialog.mode = 1;
  dialog.choice = EditWallsetRecord(wallsetNumber);
  // Cancel leaves the box and the number as they were, whereas an accepted dialog without a choice
  // clears both.
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return;
  if (dialog.choice != nullptr) {
    own.Field(wallset).text = EditUniqueIDName(dialog.choice->uniqueId);
    // The number is looked up from the text just shown, so the box and the stored wallset name the
    // same record.
    wallsetNumber = VyrEditCommon::GetWallsetFromUniqueID(own.Field(wallset).text);
  } else {
    own.Field(wallset).text.clear();
    wallsetNumber = -1;
  }
}

// Tells whether a smaller size would take the place of any cell with an item. Just the strips that
// leave the inner area are searched, the right one for the width and the lower one for the length.
// Going from 30 to 25 stored columns, these are the five from 25 - LevelBorder to 29 -
// LevelBorder, some of which would survive as border.
bool CDlgEditLevel::ShrinkCutsOffItems(int32_t storedWidth, int32_t storedHeight) const {
  const int32_t oldWidth = level_.width;
  const int32_t oldHeight = level_.height;
  const auto anyItem = [this, oldWidth](int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    for (int32_t x = x0; x <= x1; ++x) {
      for (int32_t y = y0; y <= y1; ++y) {
        // The maps still have their old size here, so the old width gives the row length.
        if (x >= 0 && y >= 0 && level_.firstItem[y * oldWidth + x] != 0) return true;
      }
    }
    return false;
  };
  if (storedWidth < oldWidth &&
      anyItem(storedWidth - LevelBorder, oldWidth - LevelBorder - 1, LevelBorder, oldHeight - LevelBorder - 1)) {
    return true;
  }
  return storedHeight < oldHeight &&
         anyItem(LevelBorder, oldWidth - LevelBorder - 1, storedHeight - LevelBorder, oldHeight - LevelBorder - 1);
}

bool CDlgEditLevel::CheckValues() {
  VYR_TRACE(number_);
  bool passed = true;
  // Wide enough for any number typed.
  const int64_t storedWidth = int64_t{own.Number(width)} + 2 * LevelBorder;
  const int64_t storedHeight = int64_t{own.Number(length)} + 2 * LevelBorder;
  // An unchanged size is not judged, so the other values of such a level can be edited whatever
  // its size is.
  if (storedWidth != level_.width || storedHeight != level_.height) {
    if (storedWidth <= 2 * LevelBorder || storedHeight <= 2 * LevelBorder || storedWidth > EditLevelMaxTiles + 2 * LevelBorder ||
        storedHeight > EditLevelMaxTiles + 2 * LevelBorder) {
      Inform(EditLevelSizeMessage);
      passed = false;
    } else if (IsExisting() &&
               ShrinkCutsOffItems(static_cast<int32_t>(storedWidth), static_cast<int32_t>(storedHeight))) {
      passed = false;
    }
  }
  // The first light level out of range ends the loop, so the message appears once even when
  // several are wrong.
  for (int32_t light : {ambient, minimum, maximum}) {
    if (own.Number(light) >= 0 && own.Number(light) <= lightMax) continue;
    Inform(messageLight);
    passed = false;
    break;
  }
  if (own.Field(wallset).text.empty()) {
    Inform(messageWallset);
    return false;
  }
  return passed;
}

// Stores the boxes in the level. The sums are plain 32-bit ones here, because CheckValues has
// already held the size to its limits in 64 bits.
void CDlgEditLevel::GetValues() {
  VYR_TRACE(number_);
  const int32_t storedWidth = own.Number(width) + 2 * LevelBorder;
  const int32_t storedHeight = own.Number(length) + 2 * LevelBorder;
  // The maps are rebuilt for a real change alone. EditResizeLevelMaps also sets the level's width
  // and height, so they are not assigned here.
  if (storedWidth != level_.width || storedHeight != level_.height) {
    EditResizeLevelMaps(level_, storedWidth, storedHeight);
  }
  level_.offsetX = static_cast<int16_t>(own.Number(offsetX) + LevelBorder);
  level_.offsetY = static_cast<int16_t>(own.Number(offsetY) + LevelBorder);
  level_.lightAmbient = static_cast<int16_t>(own.Number(ambient));
  level_.lightMinimum = static_cast<int16_t>(own.Number(minimum));
  level_.lightMaximum = static_cast<int16_t>(own.Number(maximum));
  level_.wallset = static_cast<int16_t>(wallsetNumber);
  VYR_REPLACE_TEXT(level_.itemPrefix, own.Field(prefix).text, VyrCategoryLevel);
  VYR_REPLACE_TEXT(level_.description, own.Field(description).text, VyrCategoryLevel);
}

// Renews the identifiers of the items on this level, with what they carry or hold, in two passes.
// The first frees every old identifier and the second makes the new ones. In a single pass, items
// in later cells would still bear their old identifiers while earlier ones were being named.
void CDlgEditLevel::OnApplyToExistingItems() {
  VYR_TRACE(number_);
  // The cells are read from the module by the level's number, which a new level does not have
  // there yet.
  if (!IsExisting()) return;
  VyrModule& dungeon = *module;
  for (int32_t x = 0; x < level_.width; ++x) {
    for (int32_t y = 0; y < level_.height; ++y) {
      for (int16_t item : EditCellItems(x, y, number_)) {
        ForItemAndContents(dungeon, item, [&dungeon](int16_t each) {
          VYR_FREE(dungeon.items[each].identifier, VyrCategoryItemData);
        });
      }
    }
  }
  for (int32_t x = 0; x < level_.width; ++x) {
    for (int32_t y = 0; y < level_.height; ++y) {
      for (int16_t item : EditCellItems(x, y, number_)) {
        ForItemAndContents(dungeon, item, [&dungeon, x, y, this](int16_t each) {
          // What an item carries or holds is given the cell of its holder, having no place of its
          // own on the map.
          EnsureValidIdentifier(dungeon, each, x, y, number_);
        });
      }
    }
  }
}

// The dialog works on level through a reference, and its boxes are written there by GetValues.
bool EditRunEditLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number) {
  VYR_TRACE(number);
  CDlgEditLevel dialog(level, number);
  dialog.data = &data;
  dialog.module = &module;
  // "Apply To Existing Items" renumbers at once and Cancel keeps it: ended
  // without OK, the dialog still counts as a change when it made one, or the
  // renumbered items would be closed away without a question.
  return EditRunChangesText(module, [&dialog] { return EditCurrentDialogs().Run(dialog); });
}
