// Select Audio, a sound or playlist of the catalogue that can be played
// from the dialog; and Select Wallset, a wallset with a preview of its
// front wall. A wallset must be chosen: its list has no null line.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"

class VyrData;
class VyrModule;
struct SoundDefinition;
struct WallsetDefinition;

enum SelectSoundTab { SelectSoundSounds, SelectSoundPlaylists, SelectSoundTabCount };

class CDlgSelectSoundSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectSoundSheet(int32_t mode);
  void RePopulate(const std::string& name) override;
};

class CDlgSelectSound : public CDlgSelect {
 public:
  const char* ViewName() const override { return EditDialogName::CDlgSelectSound; }
  std::string Caption() const override { return "Select Audio"; }
  bool OnTimer() override;
  std::vector<std::string> Buttons() const override { return {"Play", "Stop"}; }
  void OnButton(const std::string& label) override;
  // Stops the choice first.
  void OnDblclk() override;

  VyrData* data = nullptr;
  SoundDefinition* choice = nullptr;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};

class CDlgSelectWallsetSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectWallsetSheet(int32_t mode);
  void RePopulate(const std::string& name) override;
};

class CDlgSelectWallset : public CDlgSelect {
 public:
  CDlgSelectWallset();
  const char* ViewName() const override { return EditDialogName::CDlgSelectWallset; }
  std::string Caption() const override { return "Select Wallset"; }

  VyrData* data = nullptr;
  VyrModule* module = nullptr;
  WallsetDefinition* choice = nullptr;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};
