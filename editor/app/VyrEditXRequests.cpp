/*
 * Drives the editor's windows from outside the toolkit, by opening a separate X connection for
 * each request and closing it before returning. One function fakes pointer motion and wheel clicks
 * through the XTest extension; the other walks the window tree for a window of this process with a
 * given title and asks for a new size. Their results tell whether the request could be made, not
 * how the window responded.
 */
#include "editor/app/VyrEditXRequests.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditXRequests")

namespace {

// The server's wheel buttons: up, down, left, right.
constexpr unsigned int wheelUp = 4;
constexpr unsigned int wheelDown = 5;
constexpr unsigned int wheelLeft = 6;
constexpr unsigned int wheelRight = 7;

// The window's _NET_WM_PID, or 0.
unsigned long WindowProcess(Display* display, Window window) {
  // With True the atom is only looked up, not created; None means no client has set up that name
  // yet, so no window can carry the property.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
  if (pidAtom == None) return 0;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  unsigned long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data) ==
          Success &&
      data != nullptr && count == 1 && format == 32) {
    // Xlib hands back 32-bit property items as an array of long, even where long has 64 bits,
    // hence the cast to unsigned long.
    pid = *reinterpret_cast<unsigned long*>(data);
  }
  if (data != nullptr) XFree(data);
  return pid;
}

std::string WindowTitle(Display* display, Window window) {
  XTextProperty property{};
  std::string title;
  if (XGetWMName(display, window, &property) != 0 && property.value != nullptr) {
    title.assign(reinterpret_cast<const char*>(property.value), property.nitems);
  }
  if (property.value != nullptr) XFree(property.value);
  return title;
}

// The first window under the parent, at any depth, of this process and the title.
Window FindWindow(Display* display, Window parent, const std::string& title) {
  Window root = None;
  Window up = None;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, parent, &root, &up, &children, &count) == 0) return None;
  Window found = None;
  for (unsigned int i = 0; i < count && found == None; ++i) {
    // The process test keeps a window of another program with the same title from being taken.
    if (WindowProcess(display, children[i]) == static_cast<unsigned long>(getpid()) &&
        WindowTitle(display, children[i]) == title) {
      found = children[i];
    } else {
      found = FindWindow(display, children[i], title);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

bool TurnWheelThroughServer(const wxPoint& screen, int notches, bool sideways) {
  VYR_TRACE(screen.x, screen.y, notches, sideways);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  const bool extension = XTestQueryExtension(display, &event, &error, &major, &minor) != 0;
  if (extension) {
    const unsigned int button = sideways ? (notches > 0 ? wheelLeft : wheelRight) : (notches > 0 ? wheelUp : wheelDown);
    // The pointer moves first because wheel clicks go to the window under it; screen -1 means the
    // one the pointer is on.
    XTestFakeMotionEvent(display, -1, screen.x, screen.y, CurrentTime);
    // A notch is one press and release: -3 with sideways false clicks button 5 three times, and 0
    // only moves the pointer.
    for (int n = 0; n < std::abs(notches); ++n) {
      XTestFakeButtonEvent(display, button, True, CurrentTime);
      XTestFakeButtonEvent(display, button, False, CurrentTime);
    }
    XSync(display, False);
  }
  XCloseDisplay(display);
  return extension;
}

bool ResizeThroughWindowManager(const wxString& title, int width, int height) {
  VYR_TRACE(width, height);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const Window window = FindWindow(display, DefaultRootWindow(display), title.utf8_string());
  if (window != None) {
    XResizeWindow(display, window, static_cast<unsigned int>(width), static_cast<unsigned int>(height));
    XSync(display, False);
  }
  XCloseDisplay(display);
  return window != None;
}
