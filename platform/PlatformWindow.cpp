#include "platform/PlatformWindow.h"

#include <SDL.h>

#include <algorithm>

#include "platform/PlatformKeys.h"
#include "platform/PlatformSystem.h"
#include "platform/PlatformSystemCall.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("PlatformWindow")

namespace {

bool IsButtonMessage(uint32_t message) {
  return message == PlatformMsgLButtonDown || message == PlatformMsgLButtonUp ||
         message == PlatformMsgRButtonDown || message == PlatformMsgRButtonUp;
}

}  // namespace

PlatformRect PlatformLetterbox(int32_t areaWidth, int32_t areaHeight, int32_t frameWidth,
                               int32_t frameHeight) {
  VYR_TRACE(areaWidth, areaHeight, frameWidth, frameHeight);
  if (areaWidth <= 0 || areaHeight <= 0 || frameWidth <= 0 || frameHeight <= 0)
    return PlatformRect{0, 0, 0, 0};
  // The wider of the two fixes the height, else the width; integers keep it exact.
  int64_t width = areaWidth;
  int64_t height = areaHeight;
  if (int64_t{areaWidth} * frameHeight > int64_t{areaHeight} * frameWidth) {
    width = int64_t{areaHeight} * frameWidth / frameHeight;
  } else {
    height = int64_t{areaWidth} * frameHeight / frameWidth;
  }
  const int32_t left = static_cast<int32_t>((areaWidth - width) / 2);
  const int32_t top = static_cast<int32_t>((areaHeight - height) / 2);
  return PlatformRect{left, top, left + static_cast<int32_t>(width),
                      top + static_cast<int32_t>(height)};
}

void PlatformAreaToFrame(const PlatformRect& box, int32_t frameWidth, int32_t frameHeight,
                         int32_t x, int32_t y, int32_t* frameX, int32_t* frameY) {
  VYR_TRACE(x, y);
  *frameX = 0;
  *frameY = 0;
  const int64_t boxWidth = box.right - box.left;
  const int64_t boxHeight = box.bottom - box.top;
  if (boxWidth <= 0 || boxHeight <= 0 || frameWidth <= 0 || frameHeight <= 0) return;
  // Floor division, so that points left of or above the box clamp to 0.
  auto scale = [](int64_t offset, int64_t frame, int64_t box) {
    const int64_t product = offset * frame;
    return product >= 0 ? product / box : -((-product + box - 1) / box);
  };
  *frameX = static_cast<int32_t>(
      std::clamp<int64_t>(scale(x - box.left, frameWidth, boxWidth), 0, frameWidth - 1));
  *frameY = static_cast<int32_t>(
      std::clamp<int64_t>(scale(y - box.top, frameHeight, boxHeight), 0, frameHeight - 1));
}

PlatformWindow* PlatformWindow::Create(const char* title, int32_t width, int32_t height) {
  VYR_TRACE(title, width, height);
  PlatformWindow* window = VYR_NEW(PlatformWindow);
  window->SetFrameSize(width, height);
  if (PlatformHeadless()) return window;
  // The click that gives the window the focus is a click on the game too;
  // X11 drops it otherwise, so the first press on a window that had lost the
  // focus did nothing.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (PlatformSystemCall(SDL_InitSubSystem, SDL_INIT_VIDEO) != 0) {
    VYR_DELETE(window);
    return nullptr;
  }
  window->sdlWindow = PlatformSystemCall(SDL_CreateWindow, title, SDL_WINDOWPOS_CENTERED,
                                         SDL_WINDOWPOS_CENTERED, std::max(width, 1),
                                         std::max(height, 1),
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (window->sdlWindow == nullptr) {
    PlatformSystemCall(SDL_QuitSubSystem, SDL_INIT_VIDEO);
    VYR_DELETE(window);
  }
  return window;
}

PlatformWindow::~PlatformWindow() {
  VYR_TRACE();
  if (sdlWindow == nullptr) return;
  PlatformSystemCall(SDL_DestroyWindow, sdlWindow);
  PlatformSystemCall(SDL_QuitSubSystem, SDL_INIT_VIDEO);
}

void PlatformWindow::Show() {
  VYR_TRACE();
  if (sdlWindow != nullptr) PlatformSystemCall(SDL_ShowWindow, sdlWindow);
}

void PlatformWindow::Hide() {
  VYR_TRACE();
  if (sdlWindow != nullptr) PlatformSystemCall(SDL_HideWindow, sdlWindow);
}

void PlatformWindow::ShowCursor(bool show) {
  VYR_TRACE(show);
  if (sdlWindow != nullptr) PlatformSystemCall(SDL_ShowCursor, show ? SDL_ENABLE : SDL_DISABLE);
}

void PlatformWindow::SetStyle(bool fullScreen, int32_t width, int32_t height) {
  VYR_TRACE(fullScreen, width, height);
  if (sdlWindow == nullptr) return;
  if (fullScreen) {
    EnterFullScreen();
    return;
  }
  PlatformSystemCall(SDL_SetWindowFullscreen, sdlWindow, 0);
  if (width > 0 && height > 0) {
    PlatformSystemCall(SDL_SetWindowSize, sdlWindow, width, height);
    // Made at another size, it would grow from its old corner off the screen.
    PlatformSystemCall(SDL_SetWindowPosition, sdlWindow, SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED);
  }
}

bool PlatformWindow::EnterFullScreen() {
  VYR_TRACE();
  if (sdlWindow == nullptr) return true;
  // The window first takes the display's place and size itself: without a
  // window manager the display's full-screen state alone leaves the window
  // as small as it was, showing a corner of the picture.
  SDL_Rect display;
  const int index = PlatformSystemCall(SDL_GetWindowDisplayIndex, sdlWindow);
  if (PlatformSystemCall(SDL_GetDisplayBounds, index, &display) == 0) {
    PlatformSystemCall(SDL_SetWindowPosition, sdlWindow, display.x, display.y);
    PlatformSystemCall(SDL_SetWindowSize, sdlWindow, display.w, display.h);
  }
  return PlatformSystemCall(SDL_SetWindowFullscreen, sdlWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void PlatformWindow::SetFrameSize(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  frameWidth_ = width;
  frameHeight_ = height;
}

void PlatformWindow::PostMessage(const PlatformMessage& message) {
  VYR_TRACE(message.message);
  posted_.push_back(message);
}

bool PlatformWindow::PollMessage(PlatformMessage* out) {
  VYR_TRACE(out);
  if (!posted_.empty()) {
    *out = posted_.front();
    posted_.pop_front();
    return true;
  }
  // A signal to end closes the window, as the user would.
  if (PlatformTakeTermination()) {
    *out = PlatformMessage{PlatformMsgClose, 0, 0, 0};
    return true;
  }
  if (sdlWindow == nullptr) return false;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (!Translate(&event, out)) continue;
    // The game takes a button's place from the last move. A button event can
    // land where no move went (the window was resized under a still
    // pointer), so a move to its place comes first.
    const bool moved = pointerKnown_ && out->x == pointerX_ && out->y == pointerY_;
    if (IsButtonMessage(out->message) && !moved) {
      posted_.push_front(*out);
      out->message = PlatformMsgMouseMove;
      out->wparam = 0;
    }
    if (out->message == PlatformMsgMouseMove) {
      pointerKnown_ = true;
      pointerX_ = out->x;
      pointerY_ = out->y;
    }
    return true;
  }
  return false;
}

// One SDL event as a message; false for events the game has no message for.
bool PlatformWindow::Translate(const void* from, PlatformMessage* out) const {
  VYR_TRACE(from);
  const SDL_Event& event = *static_cast<const SDL_Event*>(from);
  *out = PlatformMessage{0, 0, 0, 0};
  auto mouse = [&](uint32_t message, int32_t x, int32_t y) {
    int32_t areaWidth = 0, areaHeight = 0;
    PlatformSystemCall(SDL_GetWindowSize, sdlWindow, &areaWidth, &areaHeight);
    const PlatformRect box = PlatformLetterbox(areaWidth, areaHeight, frameWidth_, frameHeight_);
    out->message = message;
    PlatformAreaToFrame(box, frameWidth_, frameHeight_, x, y, &out->x, &out->y);
    return true;
  };
  switch (event.type) {
    case SDL_QUIT:
      out->message = PlatformMsgClose;
      return true;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
          event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) {
        return false;
      }
      out->message = PlatformMsgActivateApp;
      out->wparam = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? 1 : 0;
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      out->wparam = PlatformVirtualKey(event.key.keysym.sym);
      if (out->wparam == 0) return false;
      // F10 and keys held with Alt are system keys.
      const bool system = out->wparam == KeyF10 || (event.key.keysym.mod & KMOD_ALT) != 0;
      if (event.type == SDL_KEYDOWN) {
        out->message = system ? PlatformMsgSysKeyDown : PlatformMsgKeyDown;
      } else {
        out->message = system ? PlatformMsgSysKeyUp : PlatformMsgKeyUp;
      }
      return true;
    }
    case SDL_MOUSEMOTION:
      return mouse(PlatformMsgMouseMove, event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button == SDL_BUTTON_LEFT) {
        return mouse(down ? PlatformMsgLButtonDown : PlatformMsgLButtonUp, event.button.x,
                     event.button.y);
      }
      if (event.button.button == SDL_BUTTON_RIGHT) {
        return mouse(down ? PlatformMsgRButtonDown : PlatformMsgRButtonUp, event.button.x,
                     event.button.y);
      }
      return false;
    }
    default:
      return false;
  }
}
