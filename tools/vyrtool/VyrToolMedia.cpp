/*
 * Gives a command the game's media without a window: the constructor opens sound if asked and
 * installs a media host pointing into this object, and OpenScreen adds the screen as a separate
 * step. Errors come back through a static function that finds the object by currentMedia. The
 * destructor takes the host out again.
 */
#include "tools/vyrtool/VyrToolMedia.h"

#include <cstdlib>
#include <string>

#include "data/VyrDataNullHost.h"
#include "game/media/VyrMediaCallbacks.h"
#include "game/shell/ShellTerminalError.h"
#include "support/utilText.h"
#include "support/utilTrace.h"
#include "tools/vyrtool/VyrToolFiles.h"

VYR_TRACE_MODULE("VyrToolMedia")

namespace {

VyrToolMedia* currentMedia = nullptr;

}  // namespace

VyrToolMedia::VyrToolMedia(const VyrToolCommand& command, bool withSound)
    : command_(command), graphics_(&window_), audio_(nullptr) {
  VYR_TRACE(command.name, withSound);
  currentMedia = this;
  if (withSound) {
    // No sound card: the dummy driver decodes and plays silently.
    setenv("VYR_HEADLESS", "1", 1);
    std::string error;
    // A failed open prints its line but does not stop construction, so the caller has to ask
    // SoundOpen().
    soundOpen_ = audio_.Create(error);
    if (!soundOpen_) VyrToolError(command, "", "no audio device: " + error);
  }
  MediaHost host;
  // The host gets the addresses of the data and module pointers, which are still null here, so
  // values the command sets later are seen without a new install.
  host.GameData = &data;
  host.GameModule = &module;
  host.GameGraphics = &graphicsPointer_;
  host.GameAudio = &audioPointer_;
  host.Settings = &settings_;
  host.TerminalError = TerminalError;
  MediaHostInstall(host);
}

VyrToolMedia::~VyrToolMedia() {
  VYR_TRACE();
  if (soundOpen_) audio_.Destroy();
  graphics_.Destroy();
  // An empty host replaces the one whose pointers lead into this object's members, which are about
  // to go.
  MediaHostInstall(MediaHost{});
  currentMedia = nullptr;
}

bool VyrToolMedia::OpenScreen() {
  VYR_TRACE();
  std::string error;
  if (graphics_.Create(error, VyrToolScreenWidth, VyrToolScreenHeight, VyrToolScreenDepth, false,
                       true)) {
    return true;
  }
  VyrToolError(command_, "", "no screen: " + error);
  return false;
}

VyrDataCallbacks VyrToolMedia::Callbacks(VyrOpenErrorLogCallback openErrorLog,
                                         VyrMakeErrorLogCallback makeErrorLog,
                                         VyrCloseErrorLogCallback closeErrorLog) {
  VYR_TRACE();
  return MediaCallbacks(openErrorLog, makeErrorLog, closeErrorLog);
}

VyrDataCallbacks VyrToolMedia::Callbacks() {
  VYR_TRACE();
  const VyrDataCallbacks& log = VyrDataNullHost::Callbacks();
  return MediaCallbacks(log.OpenErrorLog, log.MakeErrorLog, log.CloseErrorLog);
}

void VyrToolMedia::TerminalError(int32_t number, const char* text) {
  VYR_TRACE(number, text);
  // With no media object there is no count to raise, and the error is dropped.
  if (currentMedia == nullptr) return;
  ++currentMedia->terminalErrors_;
  VyrToolKeepTerminalError("terminal error " + std::to_string(number) + ": " +
                           TerminalErrorLine(utilTextOrEmpty(text)));
}
