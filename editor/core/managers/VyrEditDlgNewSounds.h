// Add / Replace Audio: every sound and playlist of the catalogue, played
// from the dialog; adds sounds from files and playlists of the module, puts
// them in place of built-in ones, edits and deletes them. Every change
// reaches the module and the catalogue at once.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditAddedResourceManager.h"
#include "module/VyrModuleResourceRecords.h"

class VyrData;
class VyrModule;
struct EditModuleDialog;
struct SoundDefinition;

class CDlgNewSounds : public EditAddedResourceManager<SoundDefinition, ModuleSoundRecord> {
 public:
  CDlgNewSounds(VyrData& data, VyrModule& module);
  const char* ViewName() const override { return EditDialogName::CDlgNewSounds; }
  std::string Caption() const override { return "Add / Replace Audio"; }
  bool OnTimer() override;
  void OnClose() override;

  void OnButtonSoundAddEx(SoundDefinition* replaced) { AddSingle(replaced); }
  void OnButtonPlaylistAddEx(SoundDefinition* replaced) { AddList(replaced); }
  void OnButtonDelete();
  void OnButtonPlay();
  void OnButtonStop();

  ModuleSoundRecord* currentSound = nullptr;
  ModuleSoundRecord* currentPlaylist = nullptr;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;

  ModuleSoundRecord*& SelectedSingle() override { return currentSound; }
  ModuleSoundRecord*& SelectedList() override { return currentPlaylist; }
  bool IsList(const ModuleSoundRecord& record) const override { return record.playlist != 0; }
  void EditSingle() override;
  void EditList() override;
  ModuleSoundRecord* FreshRecord(const SoundDefinition* replaced, bool playlist) override;
  bool ListWhole(const ModuleSoundRecord& record) const override;
  std::string ListIDProposal(const ModuleSoundRecord& record) const override;
  // A preview stops before anything changes.
  void BeforeChange() override { OnButtonStop(); }

 private:
  // Both records deleted in turn; false once one is kept.
  bool DeleteRecord(ModuleSoundRecord* record);
};

bool EditRunNewSounds(VyrData& data, VyrModule& module, const EditModuleDialog& dialog);
