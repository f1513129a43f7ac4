// Select Bitmap: a catalogue bitmap or animation by its unique ID, on tabs
// by number of scalings (1, 3 or 6) and size class, plus the bitmaps of the
// size the caller recommends; with the choice's properties and preview.
#pragma once

#include "editor/core/EditDialogNames.h"
#include "editor/core/pickers/VyrEditDlgSelect.h"

class VyrData;

enum SelectBitmapTab {
  SelectBitmapRecommended,
  SelectBitmapOneSmall,
  SelectBitmapOneMedium,
  SelectBitmapOneLarge,
  SelectBitmapThreeSmall,
  SelectBitmapThreeMedium,
  SelectBitmapThreeLarge,
  SelectBitmapSixSmall,
  SelectBitmapSixMedium,
  SelectBitmapSixLarge,
  SelectBitmapTabCount,
};

// The scaling tab of the bitmap, -1 when its scalings are not 1, 3 or 6.
int32_t SelectBitmapTabOf(const BitmapDefinition& bitmap);

class CDlgSelectBitmapSheet : public CDlgSelectFilledSheet {
 public:
  explicit CDlgSelectBitmapSheet(int32_t mode);
  void RePopulate(const std::string& name) override;
  int32_t width = -1;
  int32_t height = -1;
  bool animationsAllowed = true;
};

class CDlgSelectBitmap : public CDlgSelect {
 public:
  CDlgSelectBitmap();
  const char* ViewName() const override { return EditDialogName::CDlgSelectBitmap; }
  std::string Caption() const override { return "Select Bitmap"; }

  VyrData* data = nullptr;
  BitmapDefinition* choice = nullptr;
  bool animationsAllowed = true;
  int32_t recommendedWidth = -1;
  int32_t recommendedHeight = -1;
  int32_t mode = 1;

 protected:
  utilTrackedPtr<CDlgSelectFilledSheet> MakeSheet() override;
  std::string CurrentName() const override;
  void OnSelchange(const std::string& text) override;
};
