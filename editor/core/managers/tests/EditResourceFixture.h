// The resource managers' tests: the editor's core with scripted dialogs and
// a folder of picture and sound files the tests write themselves, and
// answers that pick a file in an editor or accept the proposed unique ID.
#pragma once

#include <string>
#include <vector>

#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "platform/PlatformSnapshot.h"
#include "platform/tests/WavBuilder.h"
#include "support/tests/TempFolder.h"

class EditResourceFixture : public EditDialogsFixture {
 protected:
  // A PNG or BMP picture of one colour in the folder; its full path.
  std::string PictureFile(const std::string& name, int32_t width, int32_t height, uint32_t colour, bool png = true) {
    EditPixmap picture;
    picture.Make(width, height);
    picture.Fill(colour);
    const std::vector<unsigned char> bytes = png ? PlatformSurfaceEncodePNG(picture) : picture.EncodeBMP();
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string SoundFile(const std::string& name) {
    const std::vector<uint8_t> bytes = WavOfFrames(441);
    return folder.Write(name, std::string(bytes.begin(), bytes.end()));
  }

  // The next editor presses the "..." of its row (the prompt gives the file
  // queued), may change more, and answers OK.
  template <typename Editor>
  void PickFile(const std::string& file, const char* row, std::function<void(Editor&)> more = nullptr) {
    Answer<Editor>([this, file, row, more](Editor& editor) {
      prompt.files.push_back(file);
      editor.own.Field(editor.own.FindField(row)).changed();
      if (more) more(editor);
      return EditDialogResult::Ok;
    });
  }
  // The unique-ID dialog: the proposal kept, or another ID typed.
  void AcceptID(const std::string& typed = std::string()) {
    Answer<CDlgEditUniqueID>([this, typed](CDlgEditUniqueID& dialog) {
      proposals.push_back(dialog.suggestion);
      if (!typed.empty()) dialog.idToUse = typed;
      return EditDialogResult::Ok;
    });
  }
  void CancelNext() {
    dialogs.answers.push_back([](EditDialogModel&) { return EditDialogResult::Cancel; });
  }

  TempFolder folder;
  std::vector<std::string> proposals;
};
