#include "platform/PlatformScreen.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "platform/PlatformSystem.h"
#include "platform/PlatformSystemCall.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("PlatformScreen")

namespace {

// What a headless screen offers: common sizes, all at 32 bits.
const std::vector<PlatformDisplayMode> headlessModes = {
    {640, 480, 32},  {800, 600, 32},  {1024, 768, 32},
    {1280, 720, 32}, {1280, 800, 32}, {1920, 1080, 32},
};

// A display that names no refresh rate is taken to refresh at 60 Hz.
constexpr int defaultRefreshHz = 60;

std::vector<PlatformDisplayMode> DisplayModes(int display) {
  VYR_TRACE(display);
  std::vector<PlatformDisplayMode> modes;
  const int count = PlatformSystemCall(SDL_GetNumDisplayModes, display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (PlatformSystemCall(SDL_GetDisplayMode, display, i, &mode) == 0) {
      modes.push_back(
          PlatformDisplayMode{mode.w, mode.h, static_cast<int32_t>(SDL_BITSPERPIXEL(mode.format))});
    }
  }
  return modes;
}

}  // namespace

PlatformScreen::PlatformScreen(PlatformWindow* window) : window_(window), modes_(headlessModes) {
  VYR_TRACE(window);
}

PlatformScreen* PlatformScreen::Create(PlatformWindow* window) {
  VYR_TRACE(window);
  if (window == nullptr) return nullptr;
  PlatformScreen* screen = VYR_NEW(PlatformScreen, window);
  if (window->Headless()) return screen;
  screen->modes_ = DisplayModes(PlatformSystemCall(SDL_GetWindowDisplayIndex, window->sdlWindow));
  // Smooth scaling: the frame is rarely an integer multiple of the window.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Presents wait for the display's refresh where it offers one, so the
  // frame loop runs no faster than the screen shows frames.
  screen->renderer_ =
      PlatformSystemCall(SDL_CreateRenderer, window->sdlWindow, -1, SDL_RENDERER_PRESENTVSYNC);
  if (screen->renderer_ == nullptr)
    screen->renderer_ = PlatformSystemCall(SDL_CreateRenderer, window->sdlWindow, -1, 0);
  if (screen->renderer_ == nullptr) {
    VYR_DELETE(screen);
    return nullptr;
  }
  SDL_DisplayMode mode;
  const bool named = PlatformSystemCall(SDL_GetWindowDisplayMode, window->sdlWindow, &mode) == 0 &&
                     mode.refresh_rate > 0;
  const int hz = named ? mode.refresh_rate : defaultRefreshHz;
  screen->refreshInterval_ = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / hz;
  // SDL runs the watch inside calls into the window system too (a window
  // shown or resized sends its event there and then).
  SDL_AddEventWatch(PlatformCallback<WatchWindow>::Call, screen);
  return screen;
}

PlatformScreen::~PlatformScreen() {
  VYR_TRACE();
  if (renderer_ != nullptr) SDL_DelEventWatch(PlatformCallback<WatchWindow>::Call, this);
  if (texture_ != nullptr) PlatformSystemCall(SDL_DestroyTexture, texture_);
  if (renderer_ != nullptr) PlatformSystemCall(SDL_DestroyRenderer, renderer_);
}

bool PlatformScreen::HasMode(int32_t width, int32_t height, int32_t depth) const {
  VYR_TRACE(width, height, depth);
  return std::any_of(modes_.begin(), modes_.end(), [&](const PlatformDisplayMode& mode) {
    return mode.width == width && mode.height == height && mode.depth == depth;
  });
}

int32_t PlatformScreen::DesktopDepth() const {
  VYR_TRACE();
  if (renderer_ == nullptr) return 32;
  SDL_DisplayMode mode;
  const int display = PlatformSystemCall(SDL_GetWindowDisplayIndex, window_->sdlWindow);
  if (PlatformSystemCall(SDL_GetDesktopDisplayMode, display, &mode) != 0) return 0;
  return static_cast<int32_t>(SDL_BITSPERPIXEL(mode.format));
}

bool PlatformScreen::StartFullScreen(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  if (width <= 0 || height <= 0) return false;
  if (renderer_ != nullptr) {
    if (!window_->EnterFullScreen()) return false;
    if (!FitTexture(width, height)) return false;
  }
  stale_ = true;
  window_->SetFrameSize(width, height);
  return true;
}

bool PlatformScreen::StartWindowed(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  if (width <= 0 || height <= 0) return false;
  if (renderer_ != nullptr) {
    if (PlatformSystemCall(SDL_SetWindowFullscreen, window_->sdlWindow, 0) != 0) return false;
    PlatformSystemCall(SDL_SetWindowSize, window_->sdlWindow, width, height);
    if (!FitTexture(width, height)) return false;
  }
  stale_ = true;
  window_->SetFrameSize(width, height);
  return true;
}

// A streaming texture of the frame's size, made again when the size changes.
bool PlatformScreen::FitTexture(int32_t width, int32_t height) {
  VYR_TRACE(width, height);
  if (texture_ != nullptr && textureWidth_ == width && textureHeight_ == height) return true;
  if (texture_ != nullptr) PlatformSystemCall(SDL_DestroyTexture, texture_);
  texture_ = PlatformSystemCall(SDL_CreateTexture, renderer_, SDL_PIXELFORMAT_RGB888,
                                SDL_TEXTUREACCESS_STREAMING, width, height);
  textureWidth_ = texture_ != nullptr ? width : 0;
  textureHeight_ = texture_ != nullptr ? height : 0;
  return texture_ != nullptr;
}

// The texture letterboxed on black, at a brightness from 0 to 255.
void PlatformScreen::Draw(uint8_t brightness) {
  VYR_TRACE(brightness);
  PlatformSystemCall(SDL_SetRenderDrawColor, renderer_, 0, 0, 0, 255);
  PlatformSystemCall(SDL_RenderClear, renderer_);
  int outputWidth = 0, outputHeight = 0;
  if (texture_ != nullptr &&
      PlatformSystemCall(SDL_GetRendererOutputSize, renderer_, &outputWidth, &outputHeight) == 0) {
    const PlatformRect box =
        PlatformLetterbox(outputWidth, outputHeight, textureWidth_, textureHeight_);
    const SDL_Rect target{box.left, box.top, box.right - box.left, box.bottom - box.top};
    PlatformSystemCall(SDL_SetTextureColorMod, texture_, brightness, brightness, brightness);
    PlatformSystemCall(SDL_RenderCopy, renderer_, texture_, nullptr, &target);
  }
  PlatformSystemCall(SDL_RenderPresent, renderer_);
}

// Whatever the window shows must be drawn again once the window system
// asks for it.
int PlatformScreen::WatchWindow(void* screen, SDL_Event* event) {
  PlatformScreen* self = static_cast<PlatformScreen*>(screen);
  if (event->type == SDL_WINDOWEVENT &&
      event->window.windowID == PlatformSystemCall(SDL_GetWindowID, self->window_->sdlWindow)) {
    switch (event->window.event) {
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED:
        self->stale_ = true;
        break;
      default:
        break;
    }
  }
  return 0;
}

bool PlatformScreen::Shows(const PlatformSurface& frame) const {
  const size_t count = static_cast<size_t>(frame.Width()) * static_cast<size_t>(frame.Height());
  return !stale_ && shown_.size() == count &&
         std::memcmp(shown_.data(), frame.Row(0), count * sizeof(uint32_t)) == 0;
}

// Stands in for the present's wait for the display, so that the frame loop
// keeps the display's pace while nothing changes.
void PlatformScreen::WaitForRefresh() {
  VYR_TRACE();
  const Clock::time_point now = Clock::now();
  if (refreshDue_ > now) std::this_thread::sleep_until(refreshDue_);
  // A frame a little late keeps the beat; one a whole refresh late starts it again.
  refreshDue_ = now - refreshDue_ < refreshInterval_ ? refreshDue_ + refreshInterval_
                                                     : now + refreshInterval_;
}

void PlatformScreen::Present(const PlatformSurface& frame) {
  VYR_TRACE(&frame);
  ++presentCount_;
  if (renderer_ == nullptr || frame.Width() == 0 || frame.Height() == 0) return;
  if (!FitTexture(frame.Width(), frame.Height())) return;
  window_->SetFrameSize(frame.Width(), frame.Height());
  // Most frames of a standing party repeat the last one; sending one costs
  // far more than comparing it.
  if (Shows(frame)) {
    WaitForRefresh();
    return;
  }
  const uint32_t* pixels = frame.Row(0);
  shown_.assign(pixels, pixels + static_cast<size_t>(frame.Width()) * frame.Height());
  stale_ = false;
  PlatformSystemCall(SDL_UpdateTexture, texture_, nullptr, pixels,
                     frame.Width() * static_cast<int>(sizeof(uint32_t)));
  Draw(255);
  refreshDue_ = Clock::now() + refreshInterval_;
}

void PlatformScreen::FadeToBlack(uint32_t milliseconds) {
  VYR_TRACE(milliseconds);
  if (renderer_ == nullptr) return;
  const uint32_t start = PlatformClockMs();
  for (uint32_t elapsed = 0; elapsed < milliseconds; elapsed = PlatformClockMs() - start) {
    Draw(static_cast<uint8_t>(255 - 255 * elapsed / milliseconds));
    PlatformSleepMs(10);
  }
  Draw(0);
  stale_ = true;
}
