/*
 * Manages the catalogue's sounds and playlists: plays them, adds new ones, puts module ones in
 * place of existing ones, and edits or deletes them. The shared add and replace handling sits in
 * the base class, which gets the module's two record lists in the constructor and reaches the
 * sound-specific steps through the overridden methods here. A choice in the list sets current, the
 * catalogue's sound, and the buttons act on it and on the selected module records. Playback runs
 * on current as well, so it has to be stopped while current still points to the sound being
 * played.
 */
#include "editor/core/managers/VyrEditDlgNewSounds.h"

#include <cstring>

#include "editor/core/EditTextChange.h"
#include "data/VyrData.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/checks/EditResourceUses.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/managers/VyrEditDlgNewSound.h"
#include "editor/core/pickers/VyrEditDlgSelectSound.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/media/VyrEditSound.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewSounds")

namespace {

const char* const groupPreview = "Preview";
const char* const buttonAddSound = "Add Sound";
const char* const buttonAddPlaylist = "Add Playlist";
const char* const buttonReplaceSound = "Replace Sound";
const char* const buttonReplacePlaylist = "Replace Playlist";

const char* const captionDeleteSound = "Delete Sound";
const char* const textSoundKept = "This sound has not been deleted.";
const char* const textPlaylistKept = "This playlist has not been deleted.";
const char* const captionRebuild = "Edit Sounds";
const char* const textNotInterpreted =
    "Could not interpret sound file for sound\n\"%s\".\nExpecting a WAVE or RIFF encoded file.";

// Gives a zeroed record without an ID, or null when memory runs out. The add flag is 1 for a new
// entry and 0 for a replacement, and DeleteRecord later uses it to decide whether the ID goes too.
ModuleSoundRecord* FreshSoundRecord(const SoundDefinition* replaced, bool playlist) {
  ModuleSoundRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleSoundRecord), VyrCategorySound);
  if (record == nullptr) return nullptr;
  memset(record, 0, sizeof(ModuleSoundRecord));
  record->uniqueId = -1;
  record->add = replaced == nullptr ? 1 : 0;
  record->playlist = playlist ? 1 : 0;
  if (playlist) {
    // Zero would read as sound number 0, so the empty frames need -1. The length stays 0, which is
    // how ListWhole recognises a playlist whose editor was cancelled.
    for (int16_t& sound : record->playlistSounds) sound = -1;
  } else {
    // A replacement starts with the buffer count of the sound it replaces; a new sound starts with
    // 1, the lowest value the editor accepts.
    record->bufferCount = replaced != nullptr ? replaced->bufferCount : 1;
  }
  return record;
}

}  // namespace

// The two groups of member pointers tell the base which list, count and add method of the module
// belong to single sounds and which to playlists.
CDlgNewSounds::CDlgNewSounds(VyrData& data, VyrModule& module)
    : EditAddedResourceManager(data, module,
                               {buttonReplaceSound, &VyrModule::addedSounds, &VyrModule::addedSoundCount,
                                &VyrModule::AddModuleSound},
                               {buttonReplacePlaylist, &VyrModule::addedPlaylists, &VyrModule::addedPlaylistCount,
                                &VyrModule::AddModulePlaylist},
                               "SOUND_", VyrCategorySound) {
  AddButton(groupPreview, EditButtonPlay, "Play", [this] { OnButtonPlay(); }, true);
  AddButton(groupPreview, EditButtonStop, "Stop", [this] { OnButtonStop(); }, true);
  AddButton(EditGroupAdd, buttonAddSound, "Sound", [this] { OnButtonSoundAddEx(nullptr); }, true);
  AddButton(EditGroupAdd, buttonAddPlaylist, "Playlist", [this] { OnButtonPlaylistAddEx(nullptr); }, true);
  // The lambda reads current when the button is pressed, so the sound replaced is the one selected
  // then, not the one selected when the dialog was built.
  AddButton(EditGroupReplace, buttonReplaceSound, "Sound", [this] { OnButtonSoundAddEx(current); });
  AddButton(EditGroupReplace, buttonReplacePlaylist, "Playlist", [this] { OnButtonPlaylistAddEx(current); });
  AddButton(EditGroupModify, EditButtonEdit, "Edit", [this] { OnButtonEdit(); });
  AddButton(EditGroupModify, EditButtonDelete, "Delete", [this] { OnButtonDelete(); });
}

utilTrackedPtr<CDlgSelectFilledSheet> CDlgNewSounds::MakeSheet() {
  return utilTrackedPtr<CDlgSelectFilledSheet>(VYR_NEW(CDlgSelectSoundSheet, 1));
}

std::string CDlgNewSounds::CurrentName() const { return EditUniqueIDName(current != nullptr ? current->uniqueId : -1); }

bool CDlgNewSounds::OnTimer() {
  VyrEditCommon::SoundUpdate();
  return false;
}

// Without this a sound could play on after its dialog has gone.
void CDlgNewSounds::OnClose() { OnButtonStop(); }

void CDlgNewSounds::OnButtonPlay() { VyrEditCommon::SoundPlay(current); }

void CDlgNewSounds::OnButtonStop() { VyrEditCommon::SoundStop(current); }

void CDlgNewSounds::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  // Must come before ForgetSelection, since the stop needs the old current.
  OnButtonStop();
  ForgetSelection();
  if (SelectLineIsNone(text)) return;
  SelectEntry(EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID(text)));
}

ModuleSoundRecord* CDlgNewSounds::FreshRecord(const SoundDefinition* replaced, bool playlist) {
  return FreshSoundRecord(replaced, playlist);
}

// A cancelled editor leaves the count at 0.
bool CDlgNewSounds::ListWhole(const ModuleSoundRecord& record) const { return record.playlistLength != 0; }

// "PLAYLIST_" and the first sound's ID.
std::string CDlgNewSounds::ListIDProposal(const ModuleSoundRecord& record) const {
  // The first slot is enough: the playlist editor closes the gaps, so slot 0 is filled whenever it
  // wrote a playlist.
  const SoundDefinition* first = EditSoundRecord(record.playlistSounds[0]);
  return EditProposeIDFromName("PLAYLIST_", first != nullptr ? EditUniqueIDText(first->uniqueId) : "");
}

// The editor changes only the record, so frames and length are copied into the catalogue's sound
// afterwards. A cancelled editor returns before the copy.
void CDlgNewSounds::EditList() {
  ModuleSoundRecord& record = *currentPlaylist;
  if (!RunEditor<CDlgNewPlaylist>(record)) return;
  for (int32_t i = 0; i < ModulePlaylistCapacity; ++i) current->playlistSounds[i] = record.playlistSounds[i];
  current->playlistLength = record.playlistLength;
  Reselect();
}

// Rebuilds the catalogue's sound from the bytes the editor put into the record, so the new file
// can be heard at once.
void CDlgNewSounds::EditSingle() {
  ModuleSoundRecord& record = *currentSound;
  if (!RunEditor<CDlgNewSound>(record)) return;
  // The handles belong to the former file; they are deleted and cleared before the load fills the
  // sound again.
  for (void*& handle : current->handles) {
    if (handle != nullptr) data.DeleteSound(&handle);
    handle = nullptr;
  }
  // A non-zero result means the bytes could not be turned into a sound. The user is told, but the
  // edit is not undone: the record keeps its new path and bytes.
  if (data.LoadSoundFromMemory(data.converter, current, record.size, record.bytes, record.bufferCount) != 0) {
    EditCurrentPrompt().Message(captionRebuild, utilFormat(textNotInterpreted, EditUniqueIDText(current->uniqueId)),
                                EditPromptIcon::Warning, EditPromptButtons::Ok);
  }
  Reselect();
}

bool CDlgNewSounds::DeleteRecord(ModuleSoundRecord* record) {
  VYR_TRACE(record);
  // A missing record counts as deleted, so OnButtonDelete can pass both selections without testing
  // them.
  if (record == nullptr) return true;
  const std::string name = EditUniqueIDText(record->uniqueId);
  // Only an added sound has an ID of its own to give up. A replacement shares the ID of the sound
  // it stands in for, so neither the check for uses nor the removal of the ID applies.
  if (record->add != 0) {
    const int16_t number = static_cast<int16_t>(VyrEditCommon::GetSoundFromUniqueID(name));
    const bool playlist = record->playlist != 0;
    if (!EditCheckUses(captionDeleteSound, EditSoundUses(number, playlist), playlist ? textPlaylistKept : textSoundKept)) {
      return false;
    }
    VyrEditCommon::RemoveUniqueID(name);
  }
  module.RemoveModuleSound(record);
  current = nullptr;
  if (record == currentSound) currentSound = nullptr;
  if (record == currentPlaylist) currentPlaylist = nullptr;
  return true;
}

void CDlgNewSounds::OnButtonDelete() {
  VYR_TRACE();
  OnButtonStop();
  if (currentSound == nullptr && currentPlaylist == nullptr) return;
  // Local copies, because DeleteRecord clears the members as it goes.
  ModuleSoundRecord* sound = currentSound;
  ModuleSoundRecord* playlist = currentPlaylist;
  // The playlist goes first, and if it is kept, the short circuit leaves the sound alone too.
  const bool kept = !DeleteRecord(playlist) || !DeleteRecord(sound);
  if (!kept) SelectUniqueID(-1);
}

bool EditRunNewSounds(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgNewSounds manager(data, module);
  return EditRunChangesText(module, [&manager] { return EditCurrentDialogs().Run(manager); });
}
