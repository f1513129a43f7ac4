// A module over a catalogue with the editor's host callbacks, the editor's
// media object and context set, and a scripted prompt that keeps every
// message; with helpers to make pictures, icons and object types.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/core/EditPrompt.h"
#include "editor/core/media/EditTextPainter.h"
#include "editor/core/media/VyrEditCallback.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/media/VyrEditMedia.h"
#include "module/tests/VyrModuleFixture.h"

// Keeps the messages and the file dialogs asked for; answers questions and
// file dialogs from a script (No, or cancelled, when it runs out).
class EditTestPrompt : public EditPrompt {
 public:
  struct Shown {
    std::string caption;
    std::string text;
    EditPromptIcon icon;
  };
  EditPromptAnswer Message(const std::string& caption, const std::string& text, EditPromptIcon icon,
                           EditPromptButtons buttons) override {
    shown.push_back({caption, text, icon});
    if (buttons == EditPromptButtons::Ok) return EditPromptAnswer::Ok;
    if (answers.empty()) return EditPromptAnswer::No;
    const EditPromptAnswer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }
  std::string AskFile(const EditFileRequest& request) override {
    requests.push_back(request);
    if (files.empty()) return std::string();
    const std::string file = files.front();
    files.erase(files.begin());
    return file;
  }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Shown& message : shown) texts.push_back(message.text);
    return texts;
  }

  std::vector<Shown> shown;
  std::vector<EditPromptAnswer> answers;
  std::vector<EditFileRequest> requests;
  std::vector<std::string> files;
};

// The built-in painter, noting every text it writes and where.
class EditRecordingPainter : public EditFixedTextPainter {
 public:
  struct Written {
    int32_t x;
    int32_t y;
    std::string text;
  };
  void Draw(EditPixmap& target, int32_t x, int32_t y, const char* text, uint32_t ink,
            uint32_t paper) const override {
    written.push_back({x, y, text});
    EditFixedTextPainter::Draw(target, x, y, text, ink, paper);
  }
  mutable std::vector<Written> written;
};

// The bounding box of the pixels of one colour; empty (right 0) for none.
inline PlatformRect Extent(const EditPixmap& picture, uint32_t colour) {
  PlatformRect box{picture.Width(), picture.Height(), 0, 0};
  for (int32_t y = 0; y < picture.Height(); ++y) {
    for (int32_t x = 0; x < picture.Width(); ++x) {
      if (picture.GetPixel(x, y) != colour) continue;
      box = PlatformRect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                         std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

class EditCoreFixture : public VyrModuleFixture {
 protected:
  EditCoreFixture() : VyrModuleFixture(EditCallbacks()) {
    // Sounds play on SDL's silent driver unless the environment names another.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    EditSetPrompt(&prompt);
    // The catalogue CallbackInit makes stays unused: the fixture's own,
    // over the same callbacks, is the one in the context.
    CallbackInit(&spareData, &media);
    CommonInit(data.get(), media, module.get(), nullptr);
    EditCommonContext.textPainter = &painter;
  }
  ~EditCoreFixture() override {
    // The catalogue frees its pictures through the media, so it goes first.
    module.reset();
    data.reset();
    CommonInit(nullptr, nullptr, nullptr, nullptr);
    EditCommonContext.textPainter = &EditBuiltInTextPainter();
    EditCommonContext.highlightItems = false;
    EditCommonContext.drawIcons = true;
    CallbackDeInit();
    EditSetPrompt(nullptr);
  }

  static constexpr uint32_t red = 0xFF0000;
  static constexpr uint32_t green = 0x00FF00;
  static constexpr uint32_t blue = 0x0000FF;

  // A new picture of one colour, the caller's (or a record's) to own.
  static EditPixmap* Picture(int32_t width, int32_t height, uint32_t colour) {
    EditPixmap* picture = utilNewTracked<EditPixmap>("EditCoreFixture", "Picture", __LINE__);
    picture->Make(width, height);
    picture->Fill(colour);
    return picture;
  }

  // A bitmap record holding the picture as its image, at the picture's size.
  BitmapDefinition* Bitmap(EditPixmap* picture, const char* id = nullptr) {
    BitmapDefinition* bitmap = data->CreateNewBitmap(id != nullptr ? Id(id) : -1);
    bitmap->surfaces[0] = picture;
    bitmap->widths[0] = static_cast<int16_t>(picture->Width());
    bitmap->heights[0] = static_cast<int16_t>(picture->Height());
    return bitmap;
  }
  int16_t Number(const BitmapDefinition* bitmap) const { return data->GetBitmapNo(bitmap); }

  // An object type of the kind with a 32 x 32 icon of one colour.
  ObjectDefinition* WithIcon(ObjectKind kind, uint32_t colour, int flag = -1) {
    ObjectDefinition* object = flag < 0 ? MakeObject(kind) : MakeObject(kind, flag);
    object->icon = Number(Bitmap(Picture(32, 32, colour)));
    object->mapIcons[0] = object->mapIcons[1] = -1;
    return object;
  }

  EditTestPrompt prompt;
  EditRecordingPainter painter;
  VyrData* spareData = nullptr;
  VyrEditMedia* media = nullptr;
};
