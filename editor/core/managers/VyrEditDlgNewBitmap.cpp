#include "editor/core/managers/VyrEditDlgNewBitmap.h"

#include "data/convert/ConvertAnimationTimes.h"
#include "data/VyrData.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/managers/EditResourceManager.h"
#include "editor/core/media/VyrEditCallback.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/pickers/VyrEditPickers.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgNewBitmap")

namespace {

const char* const textNoBitmapFile = "You must select a bitmap file for this bitmap";
const char* const textEmptyBitmapFile = "The bitmap file appears to be empty";
const char* const textTooFewFrames = "An animation must have at least two frames";
const char* const textTooLong = AnimationTooLongText;

constexpr int32_t scalingChoices[] = {1, 3, 6};
constexpr int32_t previewWidth = 224;
constexpr int32_t previewHeight = 160;
// The picker's mode of each number of scalings; any other offers every tab.
int32_t PickerMode(int32_t scaling) {
  switch (scaling) {
    case 1:
      return 3;
    case 3:
      return 5;
    case 6:
      return 7;
    default:
      return 1;
  }
}

EditFileRequest BitmapFileRequest() {
  EditFileRequest request;
  request.title = "Open bitmap file";
  request.defaultExtension = "bmp";
  request.filters = {{"Supported Picture Files", "*.bmp;*.png"},
                     {"Windows Bitmap (*.bmp)", "*.bmp"},
                     {"PNG image (*.png)", "*.png"},
                     {"All Files (*.*)", "*.*"}};
  return request;
}

}  // namespace

CDlgNewBitmap::CDlgNewBitmap(ModuleBitmapRecord& record)
    : EditFileDialog(EditDialogName::CDlgNewBitmap, "Edit Bitmap", BitmapFileRequest()), record_(record) {
  // The size boxes show the file's real size; nothing typed reaches the
  // record.
  width = own.AddNumber("Width:", true);
  height = own.AddNumber("Height:", true);
  own.Field(width).readOnly = true;
  own.Field(height).readOnly = true;
  // A position the box accepted must be the position stored and compiled:
  // it is 16 bits, which would keep only the low part of a larger one.
  x = own.AddNumber("X Offset:", false, EditRangeShort);
  y = own.AddNumber("Y Offset:", false, EditRangeShort);
  transparent = own.AddCheck("Transparent");
  shaded = own.AddCheck("Shaded");
  scalings = own.AddRadio("Scalings", {"1", "3", "6"});
  picture = own.AddPicture(previewWidth, previewHeight);
}

CDlgNewBitmap::~CDlgNewBitmap() { ReleasePreview(); }

void CDlgNewBitmap::ReleasePreview() {
  VYR_FREE(preview.packedBytes, VyrCategoryBitmapBytes);
  VYR_FREE(preview.plainBytes, VyrCategoryBitmapBytes);
  preview.packedSize = preview.plainSize = 0;
  for (void*& surface : preview.surfaces) {
    if (surface != nullptr) VyrEditCallback::DeleteTile(&surface);
  }
}

void CDlgNewBitmap::SetValues() {
  VYR_TRACE(record_.uniqueId);
  ShowSize(record_.width, record_.height);
  own.SetNumber(x, record_.x);
  own.SetNumber(y, record_.y);
  own.Field(transparent).checked = record_.transparent != 0;
  own.Field(shaded).checked = record_.shaded != 0;
  own.Field(scalings).choice = -1;
  for (int32_t i = 0; i < 3; ++i) {
    if (record_.scalings == scalingChoices[i]) own.Field(scalings).choice = i;
  }
  ShowFile(record_.path);
  caption = EditRecordCaption("Edit Bitmap", "New Bitmap", record_.uniqueId);
}

void CDlgNewBitmap::UpdatePreview() {
  VYR_TRACE(FileName());
  ReleasePreview();
  preview.widths[0] = preview.heights[0] = 0;
  if (EditFileHasBytes(FileName())) VyrEditCallback::LoadBitmapFromFile(nullptr, &preview, FileName().c_str());
  ShowSize(preview.widths[0], preview.heights[0]);
  own.ShowPicture(picture, &preview);
}

void CDlgNewBitmap::ShowSize(int16_t shownWidth, int16_t shownHeight) {
  shownWidth_ = shownWidth;
  shownHeight_ = shownHeight;
  own.SetNumber(width, shownWidth);
  own.SetNumber(height, shownHeight);
}

bool CDlgNewBitmap::CheckValues() {
  VYR_TRACE();
  return CheckFile(textNoBitmapFile, textEmptyBitmapFile);
}

void CDlgNewBitmap::GetValues() {
  VYR_TRACE();
  record_.width = shownWidth_;
  record_.height = shownHeight_;
  record_.x = static_cast<int16_t>(own.Number(x));
  record_.y = static_cast<int16_t>(own.Number(y));
  record_.transparent = own.Field(transparent).checked ? 1 : 0;
  record_.shaded = own.Field(shaded).checked ? 1 : 0;
  const int32_t choice = own.Field(scalings).choice;
  if (choice >= 0 && choice < 3) record_.scalings = static_cast<uint8_t>(scalingChoices[choice]);
  VYR_REPLACE_TEXT(record_.path, FileName(), VyrCategoryBitmap);
}

CDlgNewAnimation::CDlgNewAnimation(ModuleBitmapRecord& record)
    : EditFormDialog(EditDialogName::CDlgNewAnimation, "Edit Animation", "Edit Animation"), record_(record) {
  // Two columns of sixteen rows: each frame's bitmap, its "..." and its
  // duration, unlabelled; scripts name them by frame.
  for (int32_t frame = 0; frame < ModuleAnimationFrameCount; ++frame) {
    if (frame == ModuleAnimationFrameCount / 2) own.NextColumn();
    const std::string number = std::to_string(frame + 1);
    boxes_[frame] = own.AddReference(std::string(), [this, frame] { SelectBitmapEx(frame); });
    own.Field(boxes_[frame]).name = "Frame " + number;
    // Each duration fits the 16-bit end times; OK checks their sum.
    durations_[frame] = own.AddNumber(std::string(), true, EditRangeShortPositive);
    own.Field(durations_[frame]).name = "Duration " + number;
    own.Field(durations_[frame]).beside = true;
  }
}

EditField& CDlgNewAnimation::FrameText(int32_t frame) { return own.Field(boxes_[frame]); }

EditField& CDlgNewAnimation::FrameDuration(int32_t frame) { return own.Field(durations_[frame]); }

void CDlgNewAnimation::SetValues() {
  VYR_TRACE(record_.uniqueId);
  for (int32_t i = 0; i < ModuleAnimationFrameCount; ++i) {
    frames[i] = EditBitmapRecord(record_.frames[i]);
    // Read as the writer reads it, a refused animation shows the durations
    // its text gave.
    const int32_t duration = frames[i] != nullptr ? AnimationFrameDuration(record_.frameEnds, i) : 1;
    FrameDuration(i).text = std::to_string(duration);
    SetEditBoxValueBitmap(FrameText(i).text, frames[i]);
  }
  caption = EditRecordCaption("Edit Animation", "New Animation", record_.uniqueId);
}

void CDlgNewAnimation::SelectBitmapEx(int32_t frame) {
  VYR_TRACE(frame);
  const BitmapDefinition* model = nullptr;
  for (const BitmapDefinition* bitmap : frames) {
    if (bitmap != nullptr && model == nullptr) model = bitmap;
  }
  const int32_t scaling = requiredScaling != 0 ? requiredScaling : model != nullptr ? model->slotCount : 0;
  const int32_t width = requiredWidth != 0 ? requiredWidth : model != nullptr ? model->widths[0] : -1;
  const int32_t height = requiredHeight != 0 ? requiredHeight : model != nullptr ? model->heights[0] : -1;
  SelectBitmap(&FrameText(frame).text, frames[frame], PickerMode(scaling), width, height, false);
}

// The durations of the frames that have a bitmap, in their order.
std::vector<int32_t> CDlgNewAnimation::FilledDurations() {
  VYR_TRACE();
  std::vector<int32_t> durations;
  for (int32_t i = 0; i < ModuleAnimationFrameCount; ++i) {
    if (frames[i] != nullptr) durations.push_back(FrameDuration(i).number);
  }
  return durations;
}

bool CDlgNewAnimation::CheckValues() {
  VYR_TRACE();
  const std::vector<int32_t> durations = FilledDurations();
  if (durations.size() < 2) {
    own.Warn(textTooFewFrames);
    return false;
  }
  // Only the frames count, as a dungeon text's animation is read: the empty
  // places hold end times of their own (GetValues). Each box takes no
  // negative duration, so what the rule refuses here is frames lasting
  // longer in all than the end times hold.
  if (!AnimationFrameEnds(durations.data(), static_cast<int32_t>(durations.size()), nullptr).Fit()) {
    own.Warn(textTooLong);
    return false;
  }
  return true;
}

void CDlgNewAnimation::GetValues() {
  VYR_TRACE();
  // The filled frames closed up in their order; empty places follow. Each
  // empty place ends at its place plus one, as a dungeon text's animation
  // is read, not a tick after the place before it: counted on from the
  // frames' end, an animation of frames lasting near 32767 in all would
  // run past the 16-bit end times, and one confirmed unchanged would not
  // be stored as it was read.
  for (int32_t i = 0; i < ModuleAnimationFrameCount; ++i) {
    record_.frames[i] = -1;
    record_.frameEnds[i] = ModuleEmptyFrameEnd(i);
  }
  int16_t count = 0;
  for (int32_t i = 0; i < ModuleAnimationFrameCount; ++i) {
    if (frames[i] == nullptr) continue;
    record_.frames[count] = data != nullptr ? data->GetBitmapNo(frames[i]) : -1;
    ++count;
  }
  const std::vector<int32_t> durations = FilledDurations();
  AnimationFrameEnds(durations.data(), count, record_.frameEnds);
  record_.frameCount = count;
}
