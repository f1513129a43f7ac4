// What the render commands share: a dungeon text opened with the editor's
// own catalogue callbacks and media, as the editor's map view holds it, and
// the writing of a picture as PNG.
#pragma once

#include <cstdint>
#include <string>

#include "editor/core/media/EditPixmap.h"
#include "tools/vyrtool/VyrToolCommand.h"

class VyrData;
class VyrEditMedia;
class VyrModule;

class VyrToolEditorView {
 public:
  // Makes the catalogue and media as the editor does, without a sound card.
  explicit VyrToolEditorView(const VyrToolCommand& command);
  ~VyrToolEditorView();
  VyrToolEditorView(const VyrToolEditorView&) = delete;
  VyrToolEditorView& operator=(const VyrToolEditorView&) = delete;

  // Checks the text to read and the picture to write, loads the
  // installation in folder and the text, makes them the editor's context and
  // checks that the dungeon has the level: VyrToolDone, or the exit code once
  // it has said why not.
  int Open(const std::string& folder, const std::string& text, const std::string& picture, int level);
  // The dungeon opened, null before.
  const VyrModule* Module() const { return module_; }

 private:
  const VyrToolCommand& command_;
  VyrData* data_ = nullptr;
  VyrEditMedia* media_ = nullptr;
  VyrModule* module_ = nullptr;
};

// Writes the picture as PNG through a temporary file and, with hash,
// prints the hash of its colours as 16 hexadecimal digits.
int VyrToolWritePicture(const VyrToolCommand& command, const EditPixmap& picture, const std::string& out, bool hash);
