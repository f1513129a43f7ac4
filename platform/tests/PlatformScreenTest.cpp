/*
 * Checks how a frame is fitted into a window and how SDL input becomes PlatformMessage values. The
 * first tests run PlatformLetterbox, PlatformAreaToFrame and PlatformVirtualKey against tables of
 * expected results. The later ones put a PlatformScreen on a PlatformWindow and delete the screen
 * before its window goes. One of them uses a window without a display; the others take theirs from
 * OffscreenWindow, then read pixels back through the SDL renderer, or push SDL events and take the
 * resulting messages from PollMessage in order.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/PlatformKeys.h"
#include "platform/PlatformScreen.h"
#include "platform/PlatformWindow.h"
#include "support/utilMemory.h"

namespace {

TEST(PlatformScreen, LetterboxKeepsTheAspect) {
  struct Case {
    int32_t areaWidth, areaHeight, frameWidth, frameHeight;
    PlatformRect box;
  };
  // The smaller of the two ratios sets the scale, and the space left over is halved. For 1920 x
  // 1080 the ratios are 3 and 2.7, so the box is 1728 wide and starts at (1920 - 1728) / 2 = 96.
  // For 800 x 1000 the scale is 1.25, the height 500 and the top 250. One spare column, as in 641
  // x 400, halves to 0 and stays on the right. An empty area or frame gives an empty box.
  const Case cases[] = {
      {640, 400, 640, 400, {0, 0, 640, 400}},
      {1280, 800, 640, 400, {0, 0, 1280, 800}},
      {1920, 1080, 640, 400, {96, 0, 1824, 1080}},
      {800, 1000, 640, 400, {0, 250, 800, 750}},
      {1024, 768, 800, 600, {0, 0, 1024, 768}},
      {641, 400, 640, 400, {0, 0, 640, 400}},
      {0, 400, 640, 400, {0, 0, 0, 0}},
      {640, 400, 0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    const PlatformRect box =
        PlatformLetterbox(c.areaWidth, c.areaHeight, c.frameWidth, c.frameHeight);
    EXPECT_EQ((std::vector<int32_t>{box.left, box.top, box.right, box.bottom}),
              (std::vector<int32_t>{c.box.left, c.box.top, c.box.right, c.box.bottom}))
        << c.areaWidth << "x" << c.areaHeight;
  }
}

TEST(PlatformScreen, AreaPointsMapToFramePixels) {
  const PlatformRect box =
      PlatformLetterbox(1920, 1080, 640, 400);  // 2.7 times, 96 columns of black each side
  struct Case {
    int32_t x, y, frameX, frameY;
  };
  // Positions count from the box's corner and round down: 98 is 2 columns in, 2 / 2.7 gives 0,
  // while 99 gives 3 / 2.7, so 1. Points in the black or outside the area go to the nearest edge
  // pixel, so 1919 becomes 639 and -50 becomes 0.
  const Case cases[] = {
      {96, 0, 0, 0},          {98, 2, 0, 0}, {99, 3, 1, 1},         {960, 540, 320, 200},
      {1823, 1079, 639, 399}, {0, 0, 0, 0},  {1919, 500, 639, 185}, {-50, -50, 0, 0},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a call that leaves an output unwritten fails.
    int32_t x = -1, y = -1;
    PlatformAreaToFrame(box, 640, 400, c.x, c.y, &x, &y);
    EXPECT_EQ(x, c.frameX) << c.x << "," << c.y;
    EXPECT_EQ(y, c.frameY) << c.x << "," << c.y;
  }
}

TEST(PlatformScreen, KeysBecomeVirtualKeyCodes) {
  // SDL's letter keycodes are lower case (SDLK_a is 97) but the codes wanted are those of the
  // capitals. Keypad digits have codes apart from the upper row's: 96 to 105 against 48 to 57. A
  // key with no code gives 0.
  const std::pair<SDL_Keycode, uint32_t> cases[] = {
      {SDLK_a, 65},        {SDLK_z, 90},          {SDLK_0, 48},      {SDLK_9, 57},
      {SDLK_KP_0, 96},     {SDLK_KP_2, 98},       {SDLK_KP_5, 101},  {SDLK_KP_9, 105},
      {SDLK_F1, 112},      {SDLK_F10, 121},       {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27},
      {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},         {SDLK_SPACE, 32},  {SDLK_LEFT, 37},
      {SDLK_DOWN, 40},     {SDLK_PAGEUP, 33},     {SDLK_RCTRL, 17},  {SDLK_EQUALS, 187},
      {SDLK_MINUS, 189},   {SDLK_QUOTE, 192},     {SDLK_HASH, 222},  {SDLK_BACKQUOTE, 223},
      {SDLK_APPLICATION, 0},
  };
  for (const auto& [key, code] : cases)
    EXPECT_EQ(PlatformVirtualKey(key), code) << SDL_GetKeyName(key);
}

// The configuration's key names stand for these codes; a key gives each.
TEST(PlatformScreen, EveryCodeAKeyBindingCanNameComesFromAKey) {
  std::set<uint32_t> given;
  // SDL's keycodes come in two ranges: keys that make a character use that character's value, the
  // others their scancode with a high bit set. This loop covers the first range, the next one the
  // second.
  for (SDL_Keycode key = 0; key < 128; ++key) given.insert(PlatformVirtualKey(key));
  for (int scancode = 0; scancode < SDL_NUM_SCANCODES; ++scancode) {
    given.insert(PlatformVirtualKey(SDL_SCANCODE_TO_KEYCODE(scancode)));
  }
  std::vector<uint32_t> named = {45,  36,  33,  46,  35,  34,  8,   13,  9,   32,  188, 190,
                                 191, 186, 192, 222, 219, 221, 189, 187, 220, 223};
  for (uint32_t code = 'A'; code <= 'Z'; ++code) named.push_back(code);
  for (uint32_t code = '0'; code <= '9'; ++code) named.push_back(code);
  for (uint32_t code = 96; code <= 105; ++code) named.push_back(code);  // keypad digits
  for (uint32_t code = 112; code <= 123; ++code) named.push_back(code);  // F1 to F12
  // Keys without a code put 0 into the set too, which does no harm as 0 is not among the named
  // codes.
  for (uint32_t code : named) EXPECT_EQ(1u, given.count(code)) << code;
}

TEST(PlatformScreen, HeadlessPresentsNothingAndPassesPostedMessages) {
  PlatformWindow window;
  PlatformScreen* screen = PlatformScreen::Create(&window);
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->HasMode(640, 480, 32));
  EXPECT_EQ(screen->DesktopDepth(), 32);
  EXPECT_TRUE(screen->StartWindowed(800, 600));
  EXPECT_EQ(window.FrameWidth(), 800);
  // A mode with no width is refused.
  EXPECT_FALSE(screen->StartFullScreen(0, 600));
  PlatformSurface frame;
  frame.Create(800, 600);
  screen->Present(frame);
  screen->FadeToBlack(250);
  // The fade does not count as a present, and a present counts even with no display to show it.
  EXPECT_EQ(screen->PresentCount(), 1);
  PlatformMessage message;
  EXPECT_FALSE(window.PollMessage(&message));
  window.PostMessage(PlatformMessage{PlatformMsgClose, 0, 0, 0});
  ASSERT_TRUE(window.PollMessage(&message));
  EXPECT_EQ(message.message, PlatformMsgClose);
  VYR_DELETE(screen);
}

// A real window of SDL's offscreen display.
PlatformWindow* OffscreenWindow() {
  // Copied into a string because the setenv below may overwrite the text getenv points to. A
  // variable set to nothing is treated as one not set.
  const std::string video = getenv("SDL_VIDEODRIVER") != nullptr ? getenv("SDL_VIDEODRIVER") : "";
  // SDL reads the variable when its video starts, so it has to be in place before
  // PlatformWindow::Create and can be put back after it.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // Software rendering: the display's GL libraries keep memory past the end.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  PlatformWindow* window = PlatformWindow::Create("test", 640, 400);
  if (video.empty()) {
    unsetenv("SDL_VIDEODRIVER");
  } else {
    setenv("SDL_VIDEODRIVER", video.c_str(), 1);
  }
  return window;
}

// The colour of the window's middle pixel, as last presented.
uint32_t ShownColour(PlatformWindow* window) {
  SDL_Renderer* renderer = SDL_GetRenderer(window->sdlWindow);
  uint32_t pixel = 0;
  const SDL_Rect middle{320, 200, 1, 1};
  // The rectangle is one pixel, so the pitch is the size of that pixel. If the read fails the
  // result stays 0, black, which no caller expects.
  SDL_RenderReadPixels(renderer, &middle, SDL_PIXELFORMAT_RGB888, &pixel, sizeof(pixel));
  return pixel & PlatformColourMask;
}

// A frame equal to the one shown is not sent again, unless the window
// system asked for the window's contents meanwhile.
TEST(PlatformScreen, AFrameIsSentWhenItDiffersOrTheWindowWasUncovered) {
  PlatformWindow* window = OffscreenWindow();
  ASSERT_NE(window, nullptr);
  PlatformScreen* screen = PlatformScreen::Create(window);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->StartWindowed(640, 400));
  PlatformSurface red, green;
  red.Create(640, 400);
  red.Fill(0xFF0000);
  green.Create(640, 400);
  green.Fill(0x00FF00);
  // Paints the window blue behind the screen's back, as a covering window would.
  const auto spoil = [window] {
    // Draws through the window's own renderer, so the screen still takes its last frame to be the
    // one showing.
    SDL_Renderer* renderer = SDL_GetRenderer(window->sdlWindow);
    SDL_SetRenderDrawColor(renderer, 0, 0, 255, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  const auto uncover = [window] {
    // The event carries the window's ID so that it can be matched to this window. It takes effect
    // only when the window polls, hence the loop, which drops whatever messages come out.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_EXPOSED;
    event.window.windowID = SDL_GetWindowID(window->sdlWindow);
    SDL_PushEvent(&event);
    PlatformMessage message;
    while (window->PollMessage(&message)) {
    }
  };

  screen->Present(red);
  EXPECT_EQ(ShownColour(window), 0xFF0000u);
  spoil();
  // Blue must still be there: red equals the last frame presented, so nothing may be drawn over
  // it.
  screen->Present(red);
  EXPECT_EQ(ShownColour(window), 0x0000FFu) << "an unchanged frame was sent";
  screen->Present(green);
  EXPECT_EQ(ShownColour(window), 0x00FF00u) << "a changed frame was not sent";
  spoil();
  uncover();
  screen->Present(green);
  EXPECT_EQ(ShownColour(window), 0x00FF00u) << "the uncovered window was not drawn again";
  // A fade leaves the window black, so the frame that follows has to be sent even though it equals
  // the last one presented.
  screen->FadeToBlack(0);
  screen->Present(green);
  EXPECT_EQ(ShownColour(window), 0x00FF00u) << "the frame was not shown again after a fade";
  // Each of the five Present calls counts, including the second red one that sent nothing; the
  // fade does not.
  EXPECT_EQ(screen->PresentCount(), 5);
  VYR_DELETE(screen);
  VYR_DELETE(window);
}

// SDL's offscreen display: a real window, resized, with events pushed as a
// user's would arrive.
TEST(PlatformScreen, OffscreenWindowMapsTheMouseAndKeys) {
  PlatformWindow* window = OffscreenWindow();
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->Headless());
  PlatformScreen* screen = PlatformScreen::Create(window);
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(screen->StartWindowed(640, 400));
  PlatformSurface frame;
  frame.Create(640, 400);
  frame.Fill(0x336699);
  screen->Present(frame);
  // Gives the 2.7 scale and 96 black columns on either side that the expected mouse positions
  // below rest on.
  SDL_SetWindowSize(window->sdlWindow, 1920, 1080);
  PlatformMessage message;
  // Takes out what the resize and the window's creation queued, so that the messages checked below
  // come from the pushed events alone.
  while (window->PollMessage(&message)) {
  }

  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = SDL_GetWindowID(window->sdlWindow);
  event.motion.x = 960;
  event.motion.y = 540;
  SDL_PushEvent(&event);
  // SDL_Event is a union, so it is cleared before it is filled as another kind of event.
  event = SDL_Event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_RIGHT;
  // x = 10 lies in the black left of column 96 and becomes 0; y = 1079 becomes 1079 / 2.7, rounded
  // down to 399.
  event.button.x = 10;
  event.button.y = 1079;
  SDL_PushEvent(&event);
  // The release and the left press after it keep the position of the first press, so only that
  // first press needs a move before it.
  event.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&event);
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&event);
  event = SDL_Event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = SDLK_KP_8;
  SDL_PushEvent(&event);
  event.key.keysym.sym = SDLK_F10;
  SDL_PushEvent(&event);

  ASSERT_TRUE(window->PollMessage(&message));
  EXPECT_EQ(message.message, PlatformMsgMouseMove);
  EXPECT_EQ(message.x, 320);
  EXPECT_EQ(message.y, 200);
  // The game reads a press's place from the last move: a press where no
  // move went comes after a move there; the next ones there need none.
  const uint32_t atThePress[] = {PlatformMsgMouseMove, PlatformMsgRButtonDown,
                                 PlatformMsgRButtonUp, PlatformMsgLButtonDown};
  // Three button events were pushed but four messages come, the first being the added move.
  for (const uint32_t expected : atThePress) {
    ASSERT_TRUE(window->PollMessage(&message));
    EXPECT_EQ(message.message, expected);
    EXPECT_EQ(message.x, 0);  // in the black beside the frame
    EXPECT_EQ(message.y, 399);
  }
  ASSERT_TRUE(window->PollMessage(&message));
  EXPECT_EQ(message.message, PlatformMsgKeyDown);
  // Keypad 8 is 96 + 8.
  EXPECT_EQ(message.wparam, 104u);
  ASSERT_TRUE(window->PollMessage(&message));
  // F10 arrives as a system key message, not as PlatformMsgKeyDown like the keypad key before it.
  EXPECT_EQ(message.message, PlatformMsgSysKeyDown);
  EXPECT_EQ(message.wparam, KeyF10);
  screen->FadeToBlack(30);
  VYR_DELETE(screen);
  VYR_DELETE(window);
}

}  // namespace
