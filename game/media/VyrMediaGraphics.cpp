/*
 * Starts and stops the display, chooses its mode and presents finished frames. Create records the
 * requested mode, makes the platform screen, finds the best listed mode and starts full screen or
 * windowed; the working surfaces follow, because a full-screen start may still change the size
 * they are made with. A failed start shows its own message box and posts a message to the window
 * before Create returns false. Destroy releases the surfaces and then the screen.
 */
#include "game/media/VyrMediaGraphics.h"

#include "module/GameTerminalErrors.h"
#include "platform/JkPNG.h"
#include "platform/PlatformScreen.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformWindow.h"
#include "support/utilFormat.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaGraphics")

namespace {

// The back end's texts.
const char* const textScreenFailed = "Failed to create screen.";
const char* const textWindowFailed = "Failed to create window.";
const char* const textErrorTitle = "Error";
const char* const textNoMode =
    "VYR requires a 16, 24 or 32 bit palette DirectX mode\nto be available on your graphics card.";
const char* const textModeFailed =
    "Failed to set video mode %ix%ix%i.\n\nPlease edit the SCREEN_MODE entry in "
    "your\n\"config.txt\" file to a valid "
    "mode and try again.\n\nVYR has determined that the best mode for the\ngame available on your "
    "computer is "
    "%ix%ix%i.";
const char* const textWindowedFailed = "Terminal error.\n\nCould not set\n%ix%i\nvideo mode";
const char* const textDesktopDepth =
    "VYR requires a 16, 24 or 32 bit palette mode.\nPlease change your Windows settings and try "
    "again.";

constexpr int32_t fadeMilliseconds = 250;
// Fixed sizes, independent of the screen mode; the view and the optional small game area below are
// fixed too.
constexpr int32_t shadeScratchWidth = 1600, shadeScratchHeight = 1200;
constexpr int32_t viewWidth = 448, viewHeight = 272;
constexpr int32_t gameAreaWidth = 640, gameAreaHeight = 400;

// Whether a listed mode beats the best so far: 24 bits before 32 before 16,
// then the smaller area; the first listed wins a tie.
bool BetterMode(int32_t width, int32_t height, int32_t depth, int32_t bestWidth, int32_t bestHeight,
                int32_t bestDepth) {
  // Areas are compared in 64 bits so that large modes cannot overflow. With 1024 x 768 x 24 as the
  // best, 800 x 600 x 24 wins, as 480000 is less than 786432.
  const bool smaller = int64_t{width} * height < int64_t{bestWidth} * bestHeight;
  switch (depth) {
    case 24:
      // Depth outranks area: 1024 x 768 x 24 replaces 640 x 480 x 32 although it is larger.
      return bestDepth != 24 || smaller;
    case 32:
      return bestDepth == 16 || (bestDepth == 32 && smaller);
    case 16:
      return bestDepth == 16 && smaller;
    default:
      // Modes of other depths, such as 8 bits, are never chosen.
      return false;
  }
}

}  // namespace

VyrMediaGraphics::VyrMediaGraphics(PlatformWindow* window) : window(window) { VYR_TRACE(window); }

VyrMediaGraphics::~VyrMediaGraphics() { VYR_TRACE(); }

bool VyrMediaGraphics::CreateScreen(std::string& error) {
  VYR_TRACE();
  // A screen made earlier is kept, so modes offered to it before Create still apply.
  if (screen_ == nullptr) screen_ = PlatformScreen::Create(window);
  if (screen_ == nullptr) error = textScreenFailed;
  return screen_ != nullptr;
}

bool VyrMediaGraphics::Create(std::string& error, int32_t width, int32_t height,
                              int32_t bitsPerPixel, bool fullScreen, bool gameArea640x400) {
  VYR_TRACE(width, height, bitsPerPixel, fullScreen, gameArea640x400);
  screenWidth = width;
  screenHeight = height;
  screenDepth = bitsPerPixel;
  if (!CreateScreen(error)) return false;
  int32_t bestWidth = 0, bestHeight = 0, bestDepth = 0;
  GetOptimalScreenMode(&bestWidth, &bestHeight, &bestDepth);
  const bool started =
      fullScreen ? StartFullScreen(bestWidth, bestHeight, bestDepth) : StartWindowedScreen();
  // The start has already told the user the details; the caller gets this general reason.
  if (!started) {
    error = textWindowFailed;
    return false;
  }
  SurfaceCreate(&ShadeScratch, shadeScratchWidth, shadeScratchHeight);
  SurfaceCreate(&BackBuffer, screenWidth, screenHeight);
  SurfaceCreate(&Scratch1, screenWidth, screenHeight);
  SurfaceCreate(&ViewSurface, viewWidth, viewHeight);
  SurfaceCreate(&Scratch2, screenWidth, screenHeight);
  SurfaceCreate(&ScaleScratch, screenWidth, screenHeight);
  if (gameArea640x400) {
    SurfaceCreate(&GameAreaSurface, gameAreaWidth, gameAreaHeight);
  } else {
    SurfaceCreate(&GameAreaSurface, screenWidth, screenHeight);
  }
  // PNG support comes last, and its success decides the result of Create.
  return JkPNGCreate(error);
}

bool VyrMediaGraphics::Destroy() {
  VYR_TRACE();
  JkPNGDestroy();
  SurfaceDestroy(&ShadeScratch);
  SurfaceDestroy(&BackBuffer);
  SurfaceDestroy(&Scratch1);
  SurfaceDestroy(&ViewSurface);
  SurfaceDestroy(&Scratch2);
  SurfaceDestroy(&ScaleScratch);
  SurfaceDestroy(&GameAreaSurface);
  VYR_DELETE(screen_);
  return true;
}

bool VyrMediaGraphics::GetOptimalScreenMode(int32_t* width, int32_t* height, int32_t* depth) {
  VYR_TRACE(width, height, depth);
  *width = 9999;
  *height = 9999;
  *depth = 16;
  // The starting values act as a worst mode: 9999 x 9999 at 16 bits loses to any 24 or 32 bit mode
  // that is large enough, and to a 16 bit one of smaller area.
  for (const PlatformDisplayMode& mode : screen_->Modes()) {
    if (mode.width < gameAreaWidth || mode.height < gameAreaHeight) continue;
    if (!BetterMode(mode.width, mode.height, mode.depth, *width, *height, *depth)) continue;
    *width = mode.width;
    *height = mode.height;
    *depth = mode.depth;
  }
  // A width still at 9999 means that no listed mode was accepted.
  if (*width != 9999) return true;
  PlatformMessageBox(textErrorTitle, textNoMode);
  if (window != nullptr) window->PostMessage(PlatformMessage{PlatformMsgQuit, 0, 0, 0});
  return false;
}

bool VyrMediaGraphics::StartFullScreen(int32_t bestWidth, int32_t bestHeight, int32_t bestDepth) {
  VYR_TRACE(bestWidth, bestHeight, bestDepth);
  // One unset value replaces all three: 1024 x 768 x -1 with a best mode of 640 x 480 x 24 becomes
  // 640 x 480 x 24.
  if (screenWidth == -1 || screenHeight == -1 || screenDepth == -1) {
    screenWidth = bestWidth;
    screenHeight = bestHeight;
    screenDepth = bestDepth;
  }
  if (screen_->HasMode(screenWidth, screenHeight, screenDepth) &&
      screen_->StartFullScreen(screenWidth, screenHeight)) {
    return true;
  }
  // Keeps the size and tries other depths, in the preference order of BetterMode. screenDepth
  // changes just on success, so the failure text below still shows the depth asked for.
  for (int32_t depth : {24, 32, 16}) {
    if (screen_->HasMode(screenWidth, screenHeight, depth) &&
        screen_->StartFullScreen(screenWidth, screenHeight)) {
      screenDepth = depth;
      return true;
    }
  }
  if (window != nullptr) window->Hide();
  PlatformMessageBox(TerminalErrorCaption,
                     utilFormat(textModeFailed, screenWidth, screenHeight, screenDepth, bestWidth,
                                bestHeight, bestDepth)
                         .c_str());
  if (window != nullptr) window->PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
  return false;
}

bool VyrMediaGraphics::StartWindowedScreen() {
  VYR_TRACE();
  const char* failure = nullptr;
  // Declared outside the branch because failure may point into it until the message box has been
  // shown.
  std::string text;
  if (!screen_->StartWindowed(screenWidth, screenHeight)) {
    text = utilFormat(textWindowedFailed, screenWidth, screenHeight);
    failure = text.c_str();
  } else if (screen_->DesktopDepth() < 16) {
    failure = textDesktopDepth;
  }
  if (failure == nullptr) return true;
  PlatformMessageBox(textErrorTitle, failure);
  if (window != nullptr) window->PostMessage(PlatformMessage{PlatformMsgQuit, 0, 0, 0});
  return false;
}

void VyrMediaGraphics::ScreenFlip(MediaSurface* surface) {
  VYR_TRACE(surface);
  // Does nothing without a screen or a surface.
  if (screen_ != nullptr && surface != nullptr) screen_->Present(*surface->Pixels());
}

void VyrMediaGraphics::ScreenFadeToBlack() {
  VYR_TRACE();
  if (screen_ != nullptr) screen_->FadeToBlack(fadeMilliseconds);
  // Clears the frame as well, so that the next flip of the back buffer does not bring back the
  // picture from before the fade.
  if (BackBuffer != nullptr) SurfaceFill(BackBuffer, 1);
}
