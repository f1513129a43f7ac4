// A catalogue and a module over the game's media callbacks, with a graphics
// back end on working surfaces, an audio back end on the dummy driver, and
// the media host pointing at the fixture's own values: what the shell
// gives the game, made small enough to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/tests/MediaFixture.h"
#include "module/tests/VyrModuleFixture.h"
#include "platform/PlatformSnapshot.h"
#include "platform/PlatformWindow.h"
#include "support/utilText.h"

// The recording host's compile log with the game's media callbacks.
inline VyrDataCallbacks GameCallbacksOverRecordingLog() {
  const VyrDataCallbacks& log = VyrDataRecordingHost::Callbacks();
  return MediaCallbacks(log.OpenErrorLog, log.MakeErrorLog, log.CloseErrorLog);
}

// A derived fixture calls this SetUp before its own work and this TearDown after it, since the
// host and Media are shared by the whole process. The host gets the addresses of members, so a
// value a test sets in frameClock, settings or currentWallset is what the media code finds there.
class MediaCatalogueFixture : public VyrModuleFixture {
 protected:
  struct TerminalErrorCall {
    int32_t number;
    std::string text;
  };

  MediaCatalogueFixture()
      : VyrModuleFixture(GameCallbacksOverRecordingLog()), graphics(&window), audio(&window) {}

  void SetUp() override {
    current = this;
    // Counted before a surface is made, so that TearDown can tell a leaked image block.
    imageBlocks = utilMemoryCountBlocks(PlatformCategoryImage);
    const std::map<char, uint32_t>& palette = MediaPalette();
    // Entry 0 is the transparent colour, which Surface uses both to fill and as the colour key, so
    // the table must be set before a surface is made.
    graphics.ColourTable[0] = palette.at('.');
    graphics.ColourTable[1] = palette.at('k');
    graphics.ColourTable[2] = palette.at('w');
    graphics.ColourTable[7] = palette.at('y');
    graphics.SurfaceCreate(&graphics.ShadeScratch, 1600, 1200);
    graphics.SurfaceCreate(&graphics.ScaleScratch, 640, 400);
    // These are copies of the raw pointers held by data and module, so a test that replaces either
    // must set the copy as well.
    dataPointer = data.get();
    modulePointer = module.get();
    MediaHost host;
    host.GameData = &dataPointer;
    host.GameModule = &modulePointer;
    host.GameGraphics = &graphicsPointer;
    host.GameAudio = &audioPointer;
    host.Settings = &settings;
    host.CurrentProgState = &progState;
    host.FrameClock = &frameClock;
    host.RedrawRequested = &redrawRequested;
    host.TerminalError = RecordTerminalError;
    host.CurrentWallset = &currentWallset;
    host.PathExists = AskPath;
    MediaHostInstall(host);
    // Clears what an earlier test left behind, such as fonts, the shade colour and its percentage.
    Media = MediaGlobals{};
  }

  void TearDown() override {
    // The order matters: fonts, records and surfaces go while the graphics back end and the host
    // still stand, and only then are those two taken down. The block count is compared last, when
    // everything that holds an image is gone.
    for (VyrFont** font : {&Media.GameFont, &Media.ScrollFont}) VYR_DELETE(*font);
    module.reset();
    data.reset();
    for (MediaSurface*& surface : surfaces) graphics.SurfaceDestroy(&surface);
    if (audioOpen) audio.Destroy();
    graphics.Destroy();
    MediaHostInstall(MediaHost{});
    Media = MediaGlobals{};
    current = nullptr;
    EXPECT_EQ(utilMemoryCountBlocks(PlatformCategoryImage), imageBlocks);
  }

  // Opens the audio back end on the dummy driver at clock 0.
  void OpenAudio() {
    // SDL looks the driver up when audio is opened, so the variable has to be set before Create.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    // A failure here leaves only OpenAudio and not the calling test; audioOpen then stays false,
    // and TearDown does not destroy the back end.
    ASSERT_TRUE(audio.Create(error)) << error;
    audioOpen = true;
    audio.Update(0);
  }

  // A working surface the fixture frees.
  MediaSurface* Surface(int32_t width, int32_t height) {
    // The reference is good only until the next emplace_back, which may move the elements, so
    // callers get the pointer itself.
    MediaSurface*& surface = surfaces.emplace_back(nullptr);
    graphics.SurfaceCreate(&surface, width, height);
    // Filled with the key colour, so a pixel that no draw has touched reads as '.' in
    // MediaPicture.
    graphics.SurfaceFill(surface, 0);
    surface->Pixels()->colourKey = graphics.ColourTable[0];
    return surface;
  }

  static std::vector<unsigned char> Bmp(const std::vector<std::string>& rows) {
    return MediaBmp(rows);
  }
  // A plain image of one colour.
  static std::vector<unsigned char> Bmp(int32_t width, int32_t height, char colour) {
    return Bmp(std::vector<std::string>(static_cast<size_t>(height),
                                        std::string(static_cast<size_t>(width), colour)));
  }

  // A catalogue bitmap holding the image as plain bytes, of the image's size.
  BitmapDefinition* MakeBitmap(const std::vector<std::string>& rows, uint8_t slotCount = 1,
                               const char* id = nullptr) {
    // Needs at least one row, as the first gives the width. Without an id the record is made with
    // -1.
    const std::vector<unsigned char> image = Bmp(rows);
    BitmapDefinition* bitmap = data->CreateNewBitmap(id != nullptr ? Id(id) : int16_t{-1});
    data->LoadBitmapFromMemory(convert, bitmap, static_cast<int32_t>(image.size()), image.data(),
                               false, static_cast<int16_t>(rows[0].size()),
                               static_cast<int16_t>(rows.size()), 0, 0, true, false, true,
                               slotCount);
    return bitmap;
  }
  // Objects and wallsets refer to a bitmap by this number and not by its address.
  int16_t Number(const BitmapDefinition* bitmap) const { return data->GetBitmapNo(bitmap); }

  // The host takes a plain function, so the running fixture is found through current. The call
  // returns, so the code under test carries on after a terminal error and its result can still be
  // checked.
  static void RecordTerminalError(int32_t number, const char* text) {
    if (current != nullptr)
      current->terminalErrors.push_back({number, utilTextOrEmpty(text)});
  }
  static bool AskPath(ObjectDefinition*, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t, bool,
                      int32_t) {
    return current == nullptr || current->pathsExist;
  }

  // Declared before the two back ends that take its address, so it is built before them and
  // destroyed after them.
  PlatformWindow window;
  VyrMediaGraphics graphics;
  VyrMediaAudio audio;
  VyrData* dataPointer = nullptr;
  VyrModule* modulePointer = nullptr;
  VyrMediaGraphics* graphicsPointer = &graphics;
  VyrMediaAudio* audioPointer = &audio;
  MediaSettings settings;
  int32_t progState = 0;
  uint32_t frameClock = 0;
  bool redrawRequested = false;
  WallsetDefinition* currentWallset = nullptr;
  bool pathsExist = true;
  std::vector<TerminalErrorCall> terminalErrors;

 private:
  // Set from SetUp to TearDown; outside that span the callbacks find null, record no error and
  // answer that a path exists.
  static inline MediaCatalogueFixture* current = nullptr;
  std::vector<MediaSurface*> surfaces;
  bool audioOpen = false;
  int imageBlocks = 0;
};
