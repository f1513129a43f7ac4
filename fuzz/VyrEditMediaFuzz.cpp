// Any bytes given to the editor's image decoder: no picture (and result 1),
// or a picture within the editor's limits whose every pixel can be read;
// never a read past the end of the input, never a leak.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor/core/EditPrompt.h"
#include "editor/core/media/VyrEditMedia.h"
#include "support/utilMemory.h"

namespace {

// The media of the whole run, without a sound card; its messages are not needed.
class SilentPrompt : public EditPrompt {
 public:
  EditPromptAnswer Message(const std::string&, const std::string&, EditPromptIcon, EditPromptButtons) override {
    return EditPromptAnswer::Ok;
  }
  std::string AskFile(const EditFileRequest&) override { return std::string(); }
};

VyrEditMedia& Media() {
  static SilentPrompt prompt;
  static VyrEditMedia* media = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EditSetPrompt(&prompt);
    return utilNewTracked<VyrEditMedia>("VyrEditMediaFuzz", "Media", __LINE__);
  }();
  return *media;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  VyrEditMedia& media = Media();
  const int before = utilMemoryCountObjects();
  EditPixmap* picture = nullptr;
  int32_t width = -1, height = -1;
  const int result = media.LoadBitmapFromMemory(&picture, static_cast<uint32_t>(size), data, &width, &height);
  if (picture == nullptr) {
    if (result != EditImageBad || width != 0 || height != 0) __builtin_trap();
    return 0;
  }
  if (result != EditImageOk || width != picture->Width() || height != picture->Height() ||
      !EditPixmapFits(width, height)) {
    __builtin_trap();
  }
  uint32_t sum = 0;
  for (int32_t y = 0; y < height; ++y) sum += picture->Row(y)[width > 0 ? width - 1 : 0];
  (void)sum;
  media.DeleteTile(&picture);
  if (picture != nullptr || utilMemoryCountObjects() != before) __builtin_trap();
  return 0;
}
