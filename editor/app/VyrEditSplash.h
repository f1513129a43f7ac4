// The splash window: the product's picture over the new main window until
// its timer runs out or the user presses a key or a mouse button, which it
// swallows.
#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

class wxEvent;

class CSplashWnd : public wxFrame {
 public:
  static void EnableSplashScreen(bool enable);
  // Shows the one splash window over the parent, when enabled and none is
  // up. Untimed, it stays until a key or a button (the test hook's choice,
  // so that a script meets it for sure).
  static void ShowSplashScreen(wxWindow* parent, bool timed = true);
  // Sees every event first: while the splash is up, a key or a button press
  // hides it and is not passed on (true).
  static bool PreTranslateAppMessage(wxEvent& event);
  static bool IsSplashUp() { return current_ != nullptr; }

 private:
  CSplashWnd(wxWindow* parent, bool timed);
  ~CSplashWnd() override;
  void HideSplashScreen();
  void OnPaint(wxPaintEvent& event);

  wxBitmap bitmap_;
  wxTimer timer_;

  static bool enabled_;
  static CSplashWnd* current_;
};
