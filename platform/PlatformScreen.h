// The screen of a window: presents one software frame (PlatformSurface)
// scaled to fit the window with its aspect kept, black around it. Full
// screen takes the desktop as it is, with no mode switch, and letterboxes
// the frame on it. Where the display offers it, a present waits for the
// display's refresh. A frame equal to the one on screen is not sent again:
// the present only waits for the refresh. The screen of a headless window
// presents nothing.
#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

#include "platform/PlatformSurface.h"
#include "platform/PlatformWindow.h"

struct SDL_Renderer;
union SDL_Event;
struct SDL_Texture;

struct PlatformDisplayMode {
  int32_t width;
  int32_t height;
  int32_t depth;  // bits per pixel
};

class PlatformScreen {
 public:
  // Null when the display cannot draw into the window.
  static PlatformScreen* Create(PlatformWindow* window);
  // Presents nothing; Create gives a headless window this screen.
  explicit PlatformScreen(PlatformWindow* window);
  ~PlatformScreen();
  PlatformScreen(const PlatformScreen&) = delete;
  PlatformScreen& operator=(const PlatformScreen&) = delete;

  // The display's modes in its order; a fixed list when headless.
  const std::vector<PlatformDisplayMode>& Modes() const { return modes_; }
  bool HasMode(int32_t width, int32_t height, int32_t depth) const;
  // Offers these modes instead (tests of the mode choice).
  void UseModes(const std::vector<PlatformDisplayMode>& modes) { modes_ = modes; }
  int32_t DesktopDepth() const;

  // A frame of width x height on the whole desktop.
  bool StartFullScreen(int32_t width, int32_t height);
  // A window whose client area starts at width x height.
  bool StartWindowed(int32_t width, int32_t height);

  void Present(const PlatformSurface& frame);
  // Darkens the last frame presented to black over the time, then shows black.
  void FadeToBlack(uint32_t milliseconds);
  int32_t PresentCount() const { return presentCount_; }

 private:
  using Clock = std::chrono::steady_clock;

  bool FitTexture(int32_t width, int32_t height);
  void Draw(uint8_t brightness);
  bool Shows(const PlatformSurface& frame) const;
  void WaitForRefresh();
  static int WatchWindow(void* screen, SDL_Event* event);

  PlatformWindow* window_;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  int32_t textureWidth_ = 0;
  int32_t textureHeight_ = 0;
  std::vector<PlatformDisplayMode> modes_;
  int32_t presentCount_ = 0;
  // The pixels on screen; stale once the window was uncovered, resized or
  // faded, so that the next frame is sent whatever it holds.
  std::vector<uint32_t> shown_;
  bool stale_ = true;
  Clock::duration refreshInterval_{};
  Clock::time_point refreshDue_{};
};
