// Edit Sound (a sound file, its buffer count and a preview of it) and Edit
// Playlist (up to 16 member sounds): the editors the sound manager runs on a
// module record. OK writes the record; Cancel leaves it.
#pragma once

#include <cstdint>

#include "data/VyrDataRecords.h"
#include "editor/core/forms/EditFileDialog.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

class CDlgNewSound : public EditFileDialog {
 public:
  explicit CDlgNewSound(ModuleSoundRecord& record);
  ~CDlgNewSound() override;
  // The preview sound loaded afresh from the file.
  void UpdatePreview() override;
  void OnButtonPlay();
  void OnButtonStop();
  bool OnTimer() override;
  void OnCancel() override;

  // Never entered in the catalogue.
  SoundDefinition preview{};
  int32_t buffers;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;
  void BeforeFileOpen() override { OnButtonStop(); }

 private:
  void ReleasePreview();
  ModuleSoundRecord& record_;
};

class CDlgNewPlaylist : public EditFormDialog {
 public:
  explicit CDlgNewPlaylist(ModuleSoundRecord& record);
  // The frame's "...": sounds only, a playlist holds no playlist.
  void SelectSoundEx(int32_t frame);

  SoundDefinition* frames[ModulePlaylistCapacity] = {};
  int32_t boxes[ModulePlaylistCapacity];

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  ModuleSoundRecord& record_;
};
