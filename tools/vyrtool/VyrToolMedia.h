// The game's media for the commands that load as the game does: graphics
// and audio back ends without a screen, the media host over them with the
// default switches, and the game's catalogue callbacks. A terminal error
// of the media is counted and kept for the command's one error line
// (VyrToolKeepTerminalError), which names the file it arose in.
#pragma once

#include "data/VyrDataCallbacks.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaAudio.h"
#include "game/media/VyrMediaGraphics.h"
#include "platform/PlatformWindow.h"
#include "tools/vyrtool/VyrToolCommand.h"

// The screen of a headless run: the game area at 32 bits a pixel.
constexpr int32_t VyrToolScreenWidth = 640, VyrToolScreenHeight = 400, VyrToolScreenDepth = 32;

class VyrToolMedia {
 public:
  // withSound opens the audio device on the dummy driver, so that sounds
  // decode; without it sounds get handles that play nothing.
  VyrToolMedia(const VyrToolCommand& command, bool withSound);
  ~VyrToolMedia();
  VyrToolMedia(const VyrToolMedia&) = delete;
  VyrToolMedia& operator=(const VyrToolMedia&) = delete;

  // The game's callbacks with the compile log's three given.
  static VyrDataCallbacks Callbacks(VyrOpenErrorLogCallback openErrorLog,
                                    VyrMakeErrorLogCallback makeErrorLog,
                                    VyrCloseErrorLogCallback closeErrorLog);
  // The null host's compile log.
  static VyrDataCallbacks Callbacks();

  // Opens a headless 640 x 400 screen with the working surfaces, before the
  // installation loads; false (after its line) when it cannot be made.
  bool OpenScreen();

  // False (after its line) when the audio device could not be opened.
  bool SoundOpen() const { return soundOpen_; }
  int TerminalErrors() const { return terminalErrors_; }

  // What the media reads of the catalogue and module; set by the command.
  VyrData* data = nullptr;
  VyrModule* module = nullptr;

 private:
  static void TerminalError(int32_t number, const char* text);

  const VyrToolCommand& command_;
  PlatformWindow window_;  // headless
  VyrMediaGraphics graphics_;
  VyrMediaAudio audio_;
  VyrMediaGraphics* graphicsPointer_ = &graphics_;
  VyrMediaAudio* audioPointer_ = &audio_;
  MediaSettings settings_;
  bool soundOpen_ = false;
  int terminalErrors_ = 0;
};
