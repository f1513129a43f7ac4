// An editor of a module record whose resource lies in a file (a bitmap, a
// sound): the file's row whose "..." runs the file-open dialog, the
// preview made again from each chosen file, and the checks that a file is
// chosen and holds bytes.
#pragma once

#include <string>

#include "editor/core/forms/EditForm.h"
#include "editor/core/EditPrompt.h"

class EditFileDialog : public EditFormDialog {
 public:
  // The file row comes first among the dialog's own controls.
  // The file's row stands unlabelled in a box under fileGroup, or beside
  // "File Name:" when that is empty.
  EditFileDialog(const char* viewName, const std::string& caption, EditFileRequest request,
                 const std::string& fileGroup = std::string());
  // The file-open dialog, starting at the file named now; a chosen file is
  // shown (relative to the current folder when inside it) and previewed.
  void OnFileOpen();
  // The preview made again from the file named now.
  virtual void UpdatePreview() = 0;
  const std::string& FileName() const { return own.Field(fileName).text; }

  int32_t fileName;

 protected:
  // The record's file (none shows empty), previewed when there is one.
  void ShowFile(const char* path);
  // A warning when no file is named, or the one named is empty or cannot be read.
  bool CheckFile(const char* noFile, const char* emptyFile) const;
  // Before the file-open dialog shows.
  virtual void BeforeFileOpen() {}

 private:
  EditFileRequest request_;
};
