// The game window and its input, as the Windows messages the game's handlers
// are written against: keys as virtual-key codes (PlatformKeys.h), mouse
// positions in pixels of the presented frame, however the window is sized.
// A headless window has no display and only hands back posted messages.
#pragma once

#include <cstdint>
#include <deque>

#include "platform/PlatformSurface.h"

struct SDL_Window;

constexpr uint32_t PlatformMsgClose = 0x0010;
constexpr uint32_t PlatformMsgQuit = 0x0012;
constexpr uint32_t PlatformMsgActivateApp = 0x001C;
constexpr uint32_t PlatformMsgKeyDown = 0x0100;
constexpr uint32_t PlatformMsgKeyUp = 0x0101;
constexpr uint32_t PlatformMsgSysKeyDown = 0x0104;
constexpr uint32_t PlatformMsgSysKeyUp = 0x0105;
constexpr uint32_t PlatformMsgMouseMove = 0x0200;
constexpr uint32_t PlatformMsgLButtonDown = 0x0201;
constexpr uint32_t PlatformMsgLButtonUp = 0x0202;
constexpr uint32_t PlatformMsgRButtonDown = 0x0204;
constexpr uint32_t PlatformMsgRButtonUp = 0x0205;

struct PlatformMessage {
  uint32_t message;
  uint32_t wparam;  // keys: the virtual-key code; activation: 1 active, 0 not
  int32_t x;        // mouse: frame pixels
  int32_t y;
};

// Where a frame appears in an area: as large as fits with its aspect kept,
// centred, the rest black. Empty for an empty area or frame.
PlatformRect PlatformLetterbox(int32_t areaWidth, int32_t areaHeight, int32_t frameWidth,
                               int32_t frameHeight);
// The frame pixel under an area point, clamped to the frame.
void PlatformAreaToFrame(const PlatformRect& box, int32_t frameWidth, int32_t frameHeight,
                         int32_t x, int32_t y, int32_t* frameX, int32_t* frameY);

class PlatformWindow {
 public:
  // A hidden, resizable window whose client area is width x height; a
  // headless one when PlatformHeadless(). Null when no window can be made.
  static PlatformWindow* Create(const char* title, int32_t width, int32_t height);
  // Headless.
  PlatformWindow() = default;
  ~PlatformWindow();
  PlatformWindow(const PlatformWindow&) = delete;
  PlatformWindow& operator=(const PlatformWindow&) = delete;

  bool Headless() const { return sdlWindow == nullptr; }
  void Show();
  void Hide();
  // Hides the system's pointer over the window (the game draws its own).
  void ShowCursor(bool show);
  // Full screen on the desktop, or a window whose client area is width x height,
  // centred on its display.
  void SetStyle(bool fullScreen, int32_t width, int32_t height);
  // Covers the window's display; false when the display refuses.
  bool EnterFullScreen();

  // Posted messages first, then the display's events; false when none waits.
  // A button event of the display comes after a move to its place.
  bool PollMessage(PlatformMessage* out);
  void PostMessage(const PlatformMessage& message);

  // The size of the frame the screen presents, for mapping the mouse.
  void SetFrameSize(int32_t width, int32_t height);
  int32_t FrameWidth() const { return frameWidth_; }
  int32_t FrameHeight() const { return frameHeight_; }

  // The display's window; only the platform's own code uses it.
  SDL_Window* sdlWindow = nullptr;

 private:
  bool Translate(const void* event, PlatformMessage* out) const;

  std::deque<PlatformMessage> posted_;
  // Where the display's last move went, in frame pixels.
  bool pointerKnown_ = false;
  int32_t pointerX_ = 0;
  int32_t pointerY_ = 0;
  int32_t frameWidth_ = 0;
  int32_t frameHeight_ = 0;
};
