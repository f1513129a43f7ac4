/*
 * Opens the picker dialogs for the rest of the editor and hands back what was chosen. The record
 * pickers set up their dialog and pass it to RunPicker, which takes the reference in as the
 * current choice and out as the new one; SelectText does the same for a plain string. They all
 * return false on Cancel and then leave the caller's values as they were.
 */
#include "editor/core/pickers/VyrEditPickers.h"

#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditDlgSelectAction.h"
#include "editor/core/pickers/VyrEditDlgSelectBitmap.h"
#include "editor/core/pickers/VyrEditDlgSelectCharacter.h"
#include "editor/core/pickers/VyrEditDlgSelectObject.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditDlgSelectText.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/map/VyrEditUsedMarks.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditPickers")

namespace {

// Runs the picker; on OK stores its choice, shows it and marks it.
template <typename Dialog, typename Record>
bool RunPicker(Dialog& dialog, std::string* text, Record*& reference, void (*show)(std::string&, const Record*),
               bool mark) {
  // Data and choice are set before Run, so the dialog starts from the caller's current record.
  dialog.data = EditCommonContext.data;
  dialog.choice = reference;
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return false;
  reference = dialog.choice;
  // OK may return a null choice, which is stored and shown like any other; callers without an edit
  // box pass a null text.
  if (text != nullptr) show(*text, reference);
  // The flag is tested at run time, so each record type needs a uniqueId member even where mark is
  // false.
  if (mark && reference != nullptr) EditMarkUsed(reference->uniqueId);
  return true;
}

}  // namespace

bool SelectBitmap(std::string* text, BitmapDefinition*& reference, int32_t mode, int32_t width, int32_t height,
                  bool animationsAllowed) {
  VYR_TRACE(mode, width, height, animationsAllowed);
  CDlgSelectBitmap dialog;
  dialog.mode = mode;
  dialog.recommendedWidth = width;
  dialog.recommendedHeight = height;
  dialog.animationsAllowed = animationsAllowed;
  // The show function must take exactly this record type, because Record is deduced from both the
  // reference and that pointer.
  return RunPicker(dialog, text, reference, SetEditBoxValueBitmap, true);
}

bool SelectAction(std::string* text, ActionDefinition*& reference, int32_t mode) {
  VYR_TRACE(mode);
  CDlgSelectAction dialog;
  dialog.mode = mode;
  return RunPicker(dialog, text, reference, SetEditBoxValueAction, true);
}

// The mode picks the tabs: 1 for sounds and playlists, 2 for sounds alone, 3 for playlists alone.
bool SelectSound(std::string* text, SoundDefinition*& reference, int32_t mode) {
  VYR_TRACE(mode);
  CDlgSelectSound dialog;
  dialog.mode = mode;
  return RunPicker(dialog, text, reference, SetEditBoxValueSound, true);
}

bool SelectMethod(std::string* text, MethodDefinition*& reference, int32_t mode) {
  VYR_TRACE(mode);
  CDlgSelectMethod dialog;
  dialog.mode = mode;
  return RunPicker(dialog, text, reference, SetEditBoxValueMethod, true);
}

bool SelectObject(std::string* text, ObjectDefinition*& reference, int32_t mode) {
  VYR_TRACE(mode);
  CDlgSelectObject dialog;
  dialog.mode = mode;
  return RunPicker(dialog, text, reference, SetEditBoxValueObject, true);
}

bool SelectWallset(std::string* text, WallsetDefinition*& reference, int32_t mode) {
  VYR_TRACE(mode);
  CDlgSelectWallset dialog;
  dialog.mode = mode;
  // RunPicker sets only data and choice, so the module has to be given here.
  dialog.module = EditCommonContext.module;
  return RunPicker(dialog, text, reference, SetEditBoxValueWallset, true);
}

bool SelectUnusedCharacter(std::string* text, CharacterRecord*& reference) {
  VYR_TRACE();
  CDlgSelectCharacter dialog;
  // The mode is fixed here rather than left to the caller.
  dialog.mode = 2;
  dialog.module = EditCommonContext.module;
  // The only record picker that does not mark its choice as used.
  return RunPicker(dialog, text, reference, SetEditBoxValueCharacter, false);
}

namespace VyrEditCommon {

// Does without RunPicker, since the result is a string and there is no record to store, show or
// mark. The text is copied into the dialog and copied back only on OK.
bool SelectText(std::string& text, uint32_t maxLines, int32_t maxChars) {
  VYR_TRACE(text, static_cast<int>(maxLines), maxChars);
  CDlgSelectText dialog;
  dialog.data = EditCommonContext.data;
  dialog.module = EditCommonContext.module;
  dialog.text = text;
  dialog.maxLines = maxLines;
  dialog.maxChars = maxChars;
  if (EditCurrentDialogs().Run(dialog) == EditDialogResult::Cancel) return false;
  text = dialog.text;
  return true;
}

}  // namespace VyrEditCommon
