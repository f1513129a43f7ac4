#include "editor/core/managers/VyrEditDlgNewSounds.h"

#include <cstring>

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

ModuleSoundRecord* FreshSoundRecord(const SoundDefinition* replaced, bool playlist) {
  ModuleSoundRecord* record = nullptr;
  VYR_MALLOC(record, sizeof(ModuleSoundRecord), VyrCategorySound);
  if (record == nullptr) return nullptr;
  memset(record, 0, sizeof(ModuleSoundRecord));
  record->uniqueId = -1;
  record->add = replaced == nullptr ? 1 : 0;
  record->playlist = playlist ? 1 : 0;
  if (playlist) {
    for (int16_t& sound : record->playlistSounds) sound = -1;
  } else {
    record->bufferCount = replaced != nullptr ? replaced->bufferCount : 1;
  }
  return record;
}

void FreeSoundRecord(ModuleSoundRecord* record) {
  VYR_FREE(record->path, VyrCategorySound);
  VYR_FREE(record->bytes, VyrCategorySound);
  VYR_FREE(record, VyrCategorySound);
}

}  // namespace

CDlgNewSounds::CDlgNewSounds(VyrData& data, VyrModule& module) : data(data), module(module) {
  AddButton(groupPreview, EditButtonPlay, "Play", [this] { OnButtonPlay(); }, true);
  AddButton(groupPreview, EditButtonStop, "Stop", [this] { OnButtonStop(); }, true);
  AddButton(EditGroupAdd, buttonAddSound, "Sound", [this] { OnButtonSoundAddEx(nullptr); }, true);
  AddButton(EditGroupAdd, buttonAddPlaylist, "Playlist", [this] { OnButtonPlaylistAddEx(nullptr); }, true);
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

void CDlgNewSounds::OnClose() { OnButtonStop(); }

void CDlgNewSounds::OnButtonPlay() { VyrEditCommon::SoundPlay(current); }

void CDlgNewSounds::OnButtonStop() { VyrEditCommon::SoundStop(current); }

void CDlgNewSounds::OnSelchange(const std::string& text) {
  VYR_TRACE(text);
  OnButtonStop();
  current = nullptr;
  currentSound = currentPlaylist = nullptr;
  for (const char* name : {buttonReplaceSound, buttonReplacePlaylist, EditButtonEdit, EditButtonDelete}) {
    EnableButton(name, false);
  }
  if (SelectLineIsNone(text)) return;
  current = EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID(text));
  if (current == nullptr) return;
  const int16_t id = current->uniqueId;
  if (id != -1) {
    const auto same = [id](const ModuleSoundRecord& record) { return record.uniqueId == id; };
    currentSound = EditLastRecord(module.addedSounds, module.addedSoundCount, same);
    currentPlaylist = EditLastRecord(module.addedPlaylists, module.addedPlaylistCount, same);
  }
  const bool moduleResource = currentSound != nullptr || currentPlaylist != nullptr;
  EnableButton(buttonReplaceSound, !moduleResource);
  EnableButton(buttonReplacePlaylist, !moduleResource);
  EnableButton(EditButtonEdit, moduleResource);
  EnableButton(EditButtonDelete, moduleResource);
}

void CDlgNewSounds::EditAsSelection(ModuleSoundRecord* record) {
  ModuleSoundRecord* keptSound = currentSound;
  ModuleSoundRecord* keptPlaylist = currentPlaylist;
  currentSound = record->playlist != 0 ? nullptr : record;
  currentPlaylist = record->playlist != 0 ? record : nullptr;
  OnButtonEdit();
  currentSound = keptSound;
  currentPlaylist = keptPlaylist;
}

void CDlgNewSounds::OnButtonSoundAddEx(SoundDefinition* replaced) {
  VYR_TRACE(replaced);
  OnButtonStop();
  ModuleSoundRecord* record = FreshSoundRecord(replaced, false);
  if (record == nullptr) return;
  EditAsSelection(record);
  if (record->path != nullptr && !EditFileHasBytes(record->path)) VYR_FREE(record->path, VyrCategorySound);
  if (record->path == nullptr) {
    FreeSoundRecord(record);
    return;
  }
  EditAppendRecord(module.addedSounds, module.addedSoundCount, record, VyrCategorySound);
  record->uniqueId = replaced != nullptr
                         ? replaced->uniqueId
                         : static_cast<int16_t>(EditNewUniqueID(EditProposeIDFromFile("SOUND_", record->path), nullptr));
  module.AddModuleSound(record);
  SelectUniqueID(record->uniqueId);
}

void CDlgNewSounds::OnButtonPlaylistAddEx(SoundDefinition* replaced) {
  VYR_TRACE(replaced);
  OnButtonStop();
  ModuleSoundRecord* record = FreshSoundRecord(replaced, true);
  if (record == nullptr) return;
  EditAsSelection(record);
  // A cancelled editor leaves the count at 0.
  if (record->playlistLength == 0) {
    FreeSoundRecord(record);
    return;
  }
  EditAppendRecord(module.addedPlaylists, module.addedPlaylistCount, record, VyrCategorySound);
  if (replaced != nullptr) {
    record->uniqueId = replaced->uniqueId;
  } else {
    const SoundDefinition* first = EditSoundRecord(record->playlistSounds[0]);
    const std::string name = first != nullptr ? EditUniqueIDText(first->uniqueId) : "";
    record->uniqueId = static_cast<int16_t>(EditNewUniqueID(EditProposeIDFromName("PLAYLIST_", name), nullptr));
  }
  module.AddModulePlaylist(record);
  SelectUniqueID(record->uniqueId);
}

void CDlgNewSounds::OnButtonEdit() {
  VYR_TRACE();
  OnButtonStop();
  if (currentPlaylist != nullptr) {
    EditPlaylist();
  } else if (currentSound != nullptr) {
    EditSound();
  }
}

void CDlgNewSounds::EditPlaylist() {
  ModuleSoundRecord& record = *currentPlaylist;
  CDlgNewPlaylist dialog(record);
  dialog.data = &data;
  dialog.module = &module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok || record.uniqueId == -1 || current == nullptr) return;
  for (int32_t i = 0; i < ModulePlaylistCapacity; ++i) current->playlistSounds[i] = record.playlistSounds[i];
  current->playlistLength = record.playlistLength;
  Reselect();
}

void CDlgNewSounds::EditSound() {
  ModuleSoundRecord& record = *currentSound;
  CDlgNewSound dialog(record);
  dialog.data = &data;
  dialog.module = &module;
  if (EditCurrentDialogs().Run(dialog) != EditDialogResult::Ok || record.uniqueId == -1 || current == nullptr) return;
  for (void*& handle : current->handles) {
    if (handle != nullptr) data.DeleteSound(&handle);
    handle = nullptr;
  }
  if (data.LoadSoundFromMemory(data.converter, current, record.size, record.bytes, record.bufferCount) != 0) {
    EditCurrentPrompt().Message(captionRebuild, utilFormat(textNotInterpreted, EditUniqueIDText(current->uniqueId)),
                                EditPromptIcon::Warning, EditPromptButtons::Ok);
  }
  Reselect();
}

bool CDlgNewSounds::DeleteRecord(ModuleSoundRecord* record) {
  VYR_TRACE(record);
  if (record == nullptr) return true;
  const std::string name = EditUniqueIDText(record->uniqueId);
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
  ModuleSoundRecord* sound = currentSound;
  ModuleSoundRecord* playlist = currentPlaylist;
  const bool kept = !DeleteRecord(playlist) || !DeleteRecord(sound);
  if (!kept) SelectUniqueID(-1);
}

bool EditRunNewSounds(VyrData& data, VyrModule& module, const EditModuleDialog&) {
  VYR_TRACE();
  CDlgNewSounds manager(data, module);
  EditCurrentDialogs().Run(manager);
  return true;
}
