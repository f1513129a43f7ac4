/*
 * Holds two editors that each work on a module sound record: one for a single sound file, one for
 * a playlist. Both load the record in SetValues, test the input in CheckValues and write back in
 * GetValues, so the record stays untouched until then. The sound editor plays from its own preview
 * sound, which is released and loaded again when the file is read afresh and released for good
 * with the dialog. The playlist editor holds its frames as pointers to catalogue sounds and turns
 * them into sound numbers only when it writes the record.
 */
#include "editor/core/managers/VyrEditDlgNewSound.h"

#include <string>

#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/media/VyrEditCallback.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/media/VyrEditSound.h"
#include "support/utilFile.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewSound")

namespace {

const char* const textNoSoundFile = "You must select a sound file for this sound";
const char* const textEmptySoundFile = "The sound file appears to be empty";
const char* const textTooFewSounds = "A playlist must have at least two sounds";

// The reader takes 1 to 15 buffers; 0 would leave the ID without a sound.
constexpr EditNumberRange buffersRange{1, 15};
// The picker's mode that offers sounds only.
constexpr int32_t soundsOnly = 2;

EditFileRequest SoundFileRequest() {
  EditFileRequest request;
  request.title = "Open sound file";
  request.defaultExtension = "wav";
  request.filters = {{"Supported Sound Files", "*.wav;*.mp3;*.mp2;*.ogg;*.mid;*.mod;*.it;*.s3m;*.xm;*.wma;*.aif;*.aiff"},
                     {"Wave (*.wav)", "*.wav"},
                     {"MPEG Layer-3 (*.mp3)", "*.mp3"},
                     {"MPEG Layer-2 (*.mp2)", "*.mp2"},
                     {"Ogg Vorbis (*.ogg)", "*.ogg"},
                     {"MIDI (*.mid)", "*.mid"},
                     {"Tracker Modules (*.mod)", "*.mod"},
                     {"Impulse Tracker (*.it)", "*.it"},
                     {"ScreamTracker 3 (*.s3m)", "*.s3m"},
                     {"FastTracker 2 (*.xm)", "*.xm"},
                     {"Windows Media Audio (*.wma)", "*.wma"},
                     {"Apple AIFF (*.aif,*.aiff)", "*.aif;*.aiff"},
                     {"All Files (*.*)", "*.*"}};
  return request;
}

}  // namespace

CDlgNewSound::CDlgNewSound(ModuleSoundRecord& record)
    : EditFileDialog(EditDialogName::CDlgNewSound, "Edit Sound", SoundFileRequest(), "Sound File Name"),
      record_(record) {
  own.BeginGroup("Properties");
  buffers = own.AddNumber("Buffers:", true, buffersRange);
  own.BeginGroup("Preview");
  own.AddButton("Play", [this] { OnButtonPlay(); });
  own.AddButton("Stop", [this] { OnButtonStop(); });
  own.EndGroup();
  previewTimer = true;
  // The preview is loaded with one buffer, whatever number the Buffers box shows.
  preview.bufferCount = 1;
}

CDlgNewSound::~CDlgNewSound() { ReleasePreview(); }

// Stops the sound before its bytes and handles go, so nothing is playing from them when they are
// freed. Handles and size are reset, which lets UpdatePreview and later the destructor both call
// this on the same preview.
void CDlgNewSound::ReleasePreview() {
  VyrEditCommon::SoundStop(&preview);
  VYR_FREE(preview.keptBytes, VyrCategorySoundBytes);
  preview.keptSize = 0;
  for (void*& handle : preview.handles) {
    if (handle != nullptr) VyrEditCallback::DeleteSound(&handle);
    handle = nullptr;
  }
}

void CDlgNewSound::SetValues() {
  VYR_TRACE(record_.uniqueId);
  own.SetNumber(buffers, record_.bufferCount);
  ShowFile(record_.path);
  caption = EditRecordCaption("Edit Sound", "New Sound", record_.uniqueId);
}

void CDlgNewSound::UpdatePreview() {
  VYR_TRACE(FileName());
  // The old handles must be released before the load fills the preview again, or they would be
  // lost without being deleted.
  ReleasePreview();
  VyrEditCallback::LoadSoundFromFile(nullptr, &preview, FileName().c_str());
}

void CDlgNewSound::OnButtonPlay() { VyrEditCommon::SoundPlay(&preview); }

void CDlgNewSound::OnButtonStop() { VyrEditCommon::SoundStop(&preview); }

bool CDlgNewSound::OnTimer() {
  VyrEditCommon::SoundUpdate();
  return false;
}

void CDlgNewSound::OnCancel() { OnButtonStop(); }

bool CDlgNewSound::CheckValues() {
  VYR_TRACE();
  // Playback ends before the file is checked, so neither a warning nor the closing of the dialog
  // has the preview still sounding.
  OnButtonStop();
  return CheckFile(textNoSoundFile, textEmptySoundFile);
}

void CDlgNewSound::GetValues() {
  VYR_TRACE();
  // The cast loses nothing, since the box is limited to 1 to 15.
  record_.bufferCount = static_cast<uint8_t>(own.Number(buffers));
  // The path is replaced first because the read below takes it from the record.
  VYR_REPLACE_TEXT(record_.path, FileName(), VyrCategorySound);
  // The chosen file's bytes, so a rebuilt sound is the new one; read as
  // the compile reads it, so a FIFO or a device is never waited on.
  uint8_t* bytes = nullptr;
  uint32_t size = 0;
  if (!FileReadAllRegular(record_.path, &bytes, &size, VyrCategorySound)) return;
  // The old bytes are freed only once the new ones are in hand, so after a failed read the record
  // still has its former bytes with the matching size. The record then owns the new buffer, which
  // was allocated under the same category as the one freed here.
  VYR_FREE(record_.bytes, VyrCategorySound);
  record_.bytes = bytes;
  record_.size = static_cast<int32_t>(size);
}

CDlgNewPlaylist::CDlgNewPlaylist(ModuleSoundRecord& record)
    : EditFormDialog(EditDialogName::CDlgNewPlaylist, "Edit Playlist", "Edit Playlist"), record_(record) {
  own.BeginGroup("Frames");
  for (int32_t frame = 0; frame < ModulePlaylistCapacity; ++frame) {
    // The frames stand in order, named by their box.
    boxes[frame] = own.AddReference(std::string(), [this, frame] { SelectSoundEx(frame); });
    own.Field(boxes[frame]).name = "Frame " + std::to_string(frame + 1);
  }
  own.EndGroup();
}

void CDlgNewPlaylist::SetValues() {
  VYR_TRACE(record_.uniqueId);
  for (int32_t frame = 0; frame < ModulePlaylistCapacity; ++frame) {
    // The pointer is what CheckValues and GetValues read; the box text only shows it.
    frames[frame] = EditSoundRecord(record_.playlistSounds[frame]);
    SetEditBoxValueSound(own.Field(boxes[frame]).text, frames[frame]);
  }
  caption = EditRecordCaption("Edit Playlist", "New Playlist", record_.uniqueId);
}

void CDlgNewPlaylist::SelectSoundEx(int32_t frame) {
  VYR_TRACE(frame);
  SelectSound(&own.Field(boxes[frame]).text, frames[frame], soundsOnly);
}

bool CDlgNewPlaylist::CheckValues() {
  VYR_TRACE();
  int32_t filled = 0;
  // Gaps don't matter here, only the number of filled frames: sounds in frames 1 and 7 pass, a
  // single one in frame 3 does not.
  for (const SoundDefinition* sound : frames) filled += sound != nullptr ? 1 : 0;
  if (filled >= 2) return true;
  own.Warn(textTooFewSounds);
  return false;
}

void CDlgNewPlaylist::GetValues() {
  VYR_TRACE();
  int16_t count = 0;
  // Every slot is emptied first, so those past the new length hold -1 and not a sound of the
  // former list.
  for (int16_t& sound : record_.playlistSounds) sound = -1;
  // The filled frames close up toward frame 1 in their order.
  for (const SoundDefinition* sound : frames) {
    // With sound 5 in frame 1, nothing in frame 2 and sound 9 in frame 3, the record gets 5, 9 and
    // then -1 throughout, with a length of 2.
    if (sound != nullptr && data != nullptr) record_.playlistSounds[count++] = data->GetSoundNo(sound);
  }
  record_.playlistLength = count;
}
