/*
 * Runs the file row of a resource editor. The row's text is itself the current file name: the
 * file-open dialog and ShowFile write it, CheckFile tests it, and a derived dialog's UpdatePreview
 * works from it.
 */
#include "editor/core/forms/EditFileDialog.h"

#include "editor/core/managers/EditResourceManager.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("EditFileDialog")

EditFileDialog::EditFileDialog(const char* viewName, const std::string& caption, EditFileRequest request,
                               const std::string& fileGroup)
    : EditFormDialog(viewName, caption, caption), request_(std::move(request)) {
  // In a box of its own the row is unlabelled; scripts name it alike.
  own.BeginGroup(fileGroup);
  fileName = own.AddReference(fileGroup.empty() ? "File Name:" : "", [this] { OnFileOpen(); });
  own.Field(fileName).name = "File Name:";
  own.EndGroup();
}

void EditFileDialog::OnFileOpen() {
  VYR_TRACE(request_.title);
  BeforeFileOpen();
  // The name goes into a copy, so the stored request stays as the constructor received it.
  EditFileRequest request = request_;
  request.name = FileName();
  const std::string chosen = EditChooseFile(request);
  // An empty answer leaves the row and the preview as they were.
  if (chosen.empty()) return;
  own.Field(fileName).text = chosen;
  UpdatePreview();
}

void EditFileDialog::ShowFile(const char* path) {
  own.Field(fileName).text = utilTextOrEmpty(path);
  // A null path empties the row without touching the preview, while an empty string that is not
  // null still runs UpdatePreview.
  if (path != nullptr) UpdatePreview();
}

bool EditFileDialog::CheckFile(const char* noFile, const char* emptyFile) const {
  VYR_TRACE(FileName());
  if (FileName().empty()) {
    own.Warn(noFile);
    return false;
  }
  if (EditFileHasBytes(FileName())) return true;
  own.Warn(emptyFile);
  return false;
}
