// Add / Replace Audio: every sound and playlist of the catalogue, played
// from the dialog; adds sounds from files and playlists of the module, puts
// them in place of built-in ones, edits and deletes them. Every change
// reaches the module and the catalogue at once.
#pragma once

#include "editor/core/managers/EditResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct EditModuleDialog;
struct SoundDefinition;

class CDlgNewSounds : public EditResourceManager {
 public:
  CDlgNewSounds(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return "CDlgNewSounds"; }
  std::string Caption() const override { return "Add / Replace Audio"; }
  bool OnTimer() override;
  void OnClose() override;

  void OnButtonSoundAddEx(SoundDefinition* replaced);
  void OnButtonPlaylistAddEx(SoundDefinition* replaced);
  void OnButtonEdit();
  void OnButtonDelete();
  void OnButtonPlay();
  void OnButtonStop();

  VyrData& data;
  VyrModule& module;
  SoundDefinition* current = nullptr;
  ModuleSoundRecord* currentSound = nullptr;
  ModuleSoundRecord* currentPlaylist = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;

 private:
  // The editor on a fresh record, made the selection's for the time of the edit.
  void EditAsSelection(ModuleSoundRecord* record);
  void EditPlaylist();
  void EditSound();
  // Both records deleted in turn; false once one is kept.
  bool DeleteRecord(ModuleSoundRecord* record);
};

bool EditRunNewSounds(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
