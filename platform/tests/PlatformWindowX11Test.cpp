// The window on a real X server (a private Xvfb), fed the events a window
// manager and a pointer send: what reaches the game's handlers. Skipped where
// no Xvfb is installed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/PlatformWindow.h"
#include "support/tests/TempFolder.h"
#include "support/utilMemory.h"

// Last: Xlib's macros (None, Status, True...) would change the others.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// An Xvfb of its own, on the first free display; ended with the fixture.
class PlatformWindowX11Test : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server writes its display's number into a file once it takes
    // connections.
    const std::string numberFile = folder / "display", log = folder / "xvfb.txt";
    server = fork();
    ASSERT_GE(server, 0);
    if (server == 0) {
      const int fd = open(numberFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const int messages = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (fd < 0 || messages < 0 || dup2(fd, 3) < 0 || dup2(messages, 2) < 0) _exit(127);
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "800x600x24", "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    std::string number;
    const auto giveUp = std::chrono::steady_clock::now() + hangBound;
    while (number.find('\n') == std::string::npos && std::chrono::steady_clock::now() < giveUp) {
      if (waitpid(server, nullptr, WNOHANG) == server) {
        server = -1;
        GTEST_SKIP() << "no Xvfb";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
      number = TempFolder::Read(numberFile);
    }
    ASSERT_NE(number.find('\n'), std::string::npos) << "Xvfb took no connection: " << TempFolder::Read(log);
    const std::string display = ":" + number.substr(0, number.find('\n'));
    for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER"}) {
      const char* value = getenv(name);
      kept.emplace_back(name, value != nullptr ? value : "");
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }
  void TearDown() override {
    for (const auto& [name, value] : kept) {
      if (value.empty()) {
        unsetenv(name.c_str());
      } else {
        setenv(name.c_str(), value.c_str(), 1);
      }
    }
    if (server > 0) {
      kill(server, SIGTERM);
      waitpid(server, nullptr, 0);
    }
  }
  // A wait for the X server that no working run comes near; past it the
  // test fails.
  static constexpr std::chrono::seconds hangBound{120};
  // The messages the window hands back, as the game's frames would take
  // them, up to the move to the point given, which the test sends after
  // the events it looks at, and without it.
  static std::vector<PlatformMessage> MessagesUpToMove(PlatformWindow& window, int x, int y) {
    std::vector<PlatformMessage> messages;
    const auto giveUp = std::chrono::steady_clock::now() + hangBound;
    while (std::chrono::steady_clock::now() < giveUp) {
      PlatformMessage message;
      while (window.PollMessage(&message)) {
        if (message.message == PlatformMsgMouseMove && message.x == x && message.y == y) return messages;
        messages.push_back(message);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ADD_FAILURE() << "no move to " << x << ", " << y << " came";
    return messages;
  }

  TempFolder folder;
  pid_t server = -1;
  std::vector<std::pair<std::string, std::string>> kept;
};

// A window manager that gives the focus on a click sends the focus and the
// press together; the press must reach the game, or the first click on a
// window that had lost the focus does nothing.
TEST_F(PlatformWindowX11Test, TheClickThatGivesTheFocusIsAPress) {
  PlatformWindow* window = PlatformWindow::Create("test", 640, 400);
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->Headless());
  window->Show();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(window->sdlWindow, &info)) << SDL_GetError();
  ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
  Display* x = info.info.x11.display;
  const Window target = info.info.x11.window;

  // Another window has the focus, as a terminal would.
  const Window other = XCreateSimpleWindow(x, DefaultRootWindow(x), 700, 0, 50, 50, 0, 0, 0);
  XMapWindow(x, other);
  XSync(x, False);
  XSetInputFocus(x, other, RevertToParent, CurrentTime);
  XSync(x, False);

  // The pointer moves onto the game in one frame...
  XWarpPointer(x, None, target, 0, 0, 0, 0, 100, 120);
  XSync(x, False);
  MessagesUpToMove(*window, 100, 120);

  // ...and presses in a later one: the window manager gives the focus, and
  // the press follows at once. A move after them tells that the window has
  // handed back all they made.
  XSetInputFocus(x, target, RevertToParent, CurrentTime);
  for (const int type : {ButtonPress, ButtonRelease}) {
    XEvent button{};
    button.xbutton.type = type;
    button.xbutton.window = target;
    button.xbutton.root = DefaultRootWindow(x);
    button.xbutton.x = 100;
    button.xbutton.y = 120;
    button.xbutton.button = Button1;
    button.xbutton.same_screen = True;
    XSendEvent(x, target, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
               &button);
  }
  XWarpPointer(x, None, target, 0, 0, 0, 0, 101, 121);
  XFlush(x);

  std::vector<uint32_t> buttons;
  for (const PlatformMessage& message : MessagesUpToMove(*window, 101, 121)) {
    if (message.message == PlatformMsgActivateApp) continue;
    buttons.push_back(message.message);
    EXPECT_EQ(message.x, 100);
    EXPECT_EQ(message.y, 120);
  }
  EXPECT_EQ(buttons, (std::vector<uint32_t>{PlatformMsgLButtonDown, PlatformMsgLButtonUp}));
  XDestroyWindow(x, other);
  VYR_DELETE(window);
}

}  // namespace
