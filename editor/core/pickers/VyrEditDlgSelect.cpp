/*
 * Drives the part common to the pickers: a derived dialog supplies the sheet and the current name,
 * and selections on the sheet come back to it through OnSelchange.
 */
#include "editor/core/pickers/VyrEditDlgSelect.h"

#include "data/VyrDataRecords.h"
#include "editor/core/media/EditPreviewCaption.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditDlgSelect")

CDlgSelect::CDlgSelect() = default;
CDlgSelect::~CDlgSelect() = default;

void CDlgSelect::OnInitDialog() {
  VYR_TRACE();
  sheet_ = MakeSheet();
  // Embedding makes every tab's list before the callbacks are there.
  sheet_->CreatePages();
  sheet_->RegisterCallbacks([this](const std::string& text) { OnSelchange(text); }, [this] { OnDblclk(); });
  // Filled only after the callbacks are registered, so that a selection made here can reach
  // OnSelchange.
  sheet_->RePopulate(CurrentName());
  tick = 0;
}

// One animated bitmap among the previews is enough for true; the tick advances either way.
bool CDlgSelect::OnTimer() {
  ++tick;
  bool animated = false;
  for (const SelectPreview& preview : previews) {
    if (preview.bitmap != nullptr && preview.bitmap->animation != 0) animated = true;
  }
  return animated;
}

bool CDlgSelect::Choose(const std::string& name) {
  VYR_TRACE(name);
  return sheet_ != nullptr && sheet_->ChooseName(name);
}

void CDlgSelect::OnTabChange(int32_t page) {
  VYR_TRACE(page);
  if (sheet_ != nullptr) sheet_->SetActivePage(page);
}

// An index past the previews is ignored. The caption depends on the preview's frame, so that must
// be set first.
void CDlgSelect::SetPreview(size_t preview, BitmapDefinition* bitmap, BitmapDefinition* measured, uint32_t time) {
  if (preview >= previews.size()) return;
  SelectPreview& shown = previews[preview];
  shown.bitmap = bitmap;
  shown.caption = EditPreviewCaption(measured, shown.frame, time);
}
