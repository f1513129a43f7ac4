/*
 * Fills the tabs for sounds and wallsets from the catalogue and turns the selected text back into
 * a record. Each sheet's RePopulate rebuilds its lists and then selects the given name; the
 * resulting report carries a line's text, which OnSelchange resolves by unique ID into choice. The
 * sound dialog also has to stop the current choice before replacing or accepting it, since
 * playback is addressed through that pointer.
 */
#include "editor/core/pickers/VyrEditDlgSelectSound.h"

#include "data/VyrData.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/media/VyrEditSound.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelectSound")

namespace {

// The wall element of WALL_FRONT1, whose first bitmap the preview shows.
constexpr int wallFront1Element = 13;

}  // namespace

// Mode 1 offers both tabs, 2 only sounds and 3 only playlists; another value adds none.
CDlgSelectSoundSheet::CDlgSelectSoundSheet(int32_t mode)
    : CDlgSelectFilledSheet({"  Sounds  ", "  Playlists  "}) {
  if (mode == 1 || mode == 2) AddPage(SelectSoundSounds);
  if (mode == 1 || mode == 3) AddPage(SelectSoundPlaylists);
}

void CDlgSelectSoundSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name);
  // Read before the refill, so that this tab can come back to the front if the name is not found.
  const int32_t previous = activePage;
  for (CDlgSelectPage& page : pages) UIDListBoxInit(page, true, true);
  const VyrData* data = EditCommonContext.data;
  for (int32_t number = 0; data != nullptr && number < data->sounds.count; ++number) {
    const SoundDefinition* sound = data->sounds.records[number];
    if (sound == nullptr) continue;
    // A record whose tab is not offered is dropped here, because that tab has no window.
    UIDListBoxAddUID(pages[sound->playlist != 0 ? SelectSoundPlaylists : SelectSoundSounds], sound->uniqueId);
  }
  // The last match wins, so Sounds comes to the front if both tabs should hold the name.
  SelectInOrder({SelectSoundPlaylists, SelectSoundSounds}, name, previous);
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectSound::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectSoundSheet, mode));
}

std::string CDlgSelectSound::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

bool CDlgSelectSound::OnTimer() {
  VyrEditCommon::SoundUpdate();
  return false;
}

void CDlgSelectSound::OnButton(const std::string& label) {
  VYR_TRACE(label);
  if (label == EditButtonPlay) VyrEditCommon::SoundPlay(choice);
  if (label == EditButtonStop) VyrEditCommon::SoundStop(choice);
}

// The stop comes before the request to close, so the sound does not play on after the choice is
// made.
void CDlgSelectSound::OnDblclk() {
  VyrEditCommon::SoundStop(choice);
  RequestOk();
}

void CDlgSelectSound::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // Another entry never plays over the one that was playing.
  VyrEditCommon::SoundStop(choice);
  choice = SelectLineIsNone(text) ? nullptr : EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID(text));
}

CDlgSelectWallsetSheet::CDlgSelectWallsetSheet(int32_t mode) : CDlgSelectFilledSheet({"  All  "}) {
  if (mode == 1) AddPage(0);
}

void CDlgSelectWallsetSheet::RePopulate(const std::string& name) {
  VYR_TRACE(name);
  const int32_t previous = activePage;
  CDlgSelectPage& page = pages[0];
  // Unsectioned and without a null line: every line of this list names a wallset.
  UIDListBoxInit(page, false, false);
  const VyrData* data = EditCommonContext.data;
  for (int32_t number = 0; data != nullptr && number < data->wallsets.count; ++number) {
    const WallsetDefinition* wallset = data->wallsets.records[number];
    if (wallset != nullptr) UIDListBoxAddUID(page, wallset->uniqueId);
  }
  // If the name is missing, the first wallset is selected, and bringing the tab back to the front
  // reports it like a choice.
  SelectInOrder({0}, name, previous);
}

CDlgSelectWallset::CDlgSelectWallset() {
  // Creates the one slot that OnSelchange later addresses as preview 0.
  previews.resize(1);
  previews[0].caption = "Preview";
  previews[0].frame = PlatformRect{0, 0, 224, 160};
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgSelectWallset::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectWallsetSheet, mode));
}

std::string CDlgSelectWallset::CurrentName() const {
  return EditUniqueIDName(choice != nullptr ? choice->uniqueId : -1);
}

void CDlgSelectWallset::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  choice = SelectLineIsNone(text) ? nullptr : EditWallsetRecord(VyrEditCommon::GetWallsetFromUniqueID(text));
  // Without a choice the preview receives a null bitmap, and mainWalls is not read.
  SetPreview(0, choice != nullptr ? EditBitmapRecord(choice->mainWalls[wallFront1Element]) : nullptr);
}
