// Edit Bitmap (a bitmap file and its properties) and Edit Animation (the 32
// frames of an animation and how long each shows): the editors the bitmap
// manager runs on a module record. OK writes the record; Cancel leaves it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/VyrDataRecords.h"
#include "editor/core/forms/EditFileDialog.h"
#include "editor/core/forms/EditForm.h"
#include "module/VyrModuleResourceRecords.h"

class CDlgNewBitmap : public EditFileDialog {
 public:
  explicit CDlgNewBitmap(ModuleBitmapRecord& record);
  ~CDlgNewBitmap() override;
  // The preview bitmap loaded afresh from the file; width and height follow it.
  void UpdatePreview() override;

  BitmapDefinition preview{};
  int32_t width;
  int32_t height;
  int32_t x;
  int32_t y;
  int32_t transparent;
  int32_t shaded;
  int32_t scalings;
  int32_t picture;  // the preview bitmap's frame

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  void ReleasePreview();
  // The size the read-only boxes show: the record's, then the file's.
  void ShowSize(int16_t shownWidth, int16_t shownHeight);
  ModuleBitmapRecord& record_;
  int16_t shownWidth_ = 0;
  int16_t shownHeight_ = 0;
};

class CDlgNewAnimation : public EditFormDialog {
 public:
  explicit CDlgNewAnimation(ModuleBitmapRecord& record);
  // The frame's "...": the bitmap picker of the animation's scaling and size.
  void SelectBitmapEx(int32_t frame);
  // The frame's text box and duration box.
  EditField& FrameText(int32_t frame);
  EditField& FrameDuration(int32_t frame);

  BitmapDefinition* frames[ModuleAnimationFrameCount] = {};
  // What every frame must match; 0 takes it from the first frame present.
  int32_t requiredScaling = 0;
  int32_t requiredWidth = 0;
  int32_t requiredHeight = 0;

 protected:
  void SetValues() override;
  bool CheckValues() override;
  void GetValues() override;

 private:
  std::vector<int32_t> FilledDurations();

  ModuleBitmapRecord& record_;
  // Each frame's box and, beside it, its duration.
  int32_t boxes_[ModuleAnimationFrameCount];
  int32_t durations_[ModuleAnimationFrameCount];
};
