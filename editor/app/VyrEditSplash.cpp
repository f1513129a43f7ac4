/*
 * Shows a borderless picture window over its parent until a timer or a key or button press ends
 * it. The static current_ holds the one splash that is up; showing, the press check and the
 * parent's show handler all go by it. Both ways of ending meet in HideSplashScreen, which clears
 * current_ before the window is destroyed.
 */
#include "editor/app/VyrEditSplash.h"

#include <wx/dcclient.h>

#include "editor/resources/VyrEditArt.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditSplash")

namespace {

constexpr int splashMilliseconds = 750;

// The second press of a double click arrives as a DCLICK event instead of a DOWN, so both kinds
// count.
bool IsPress(wxEventType type) {
  return type == wxEVT_KEY_DOWN || type == wxEVT_CHAR_HOOK || type == wxEVT_LEFT_DOWN ||
         type == wxEVT_RIGHT_DOWN || type == wxEVT_MIDDLE_DOWN || type == wxEVT_LEFT_DCLICK ||
         type == wxEVT_RIGHT_DCLICK || type == wxEVT_MIDDLE_DCLICK;
}

}  // namespace

bool CSplashWnd::enabled_ = false;
CSplashWnd* CSplashWnd::current_ = nullptr;

void CSplashWnd::EnableSplashScreen(bool enable) { enabled_ = enable; }

void CSplashWnd::ShowSplashScreen(wxWindow* parent, bool timed) {
  VYR_TRACE(timed);
  if (!enabled_ || current_ != nullptr) return;
  current_ = new CSplashWnd(parent, timed);
}

// True means the event was a press that ended the splash; without a splash every event gives
// false.
bool CSplashWnd::PreTranslateAppMessage(wxEvent& event) {
  if (current_ == nullptr || !IsPress(event.GetEventType())) return false;
  current_->HideSplashScreen();
  return true;
}

CSplashWnd::CSplashWnd(wxWindow* parent, bool timed)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxFRAME_FLOAT_ON_PARENT | wxSTAY_ON_TOP),
      bitmap_(VyrEditSplashBitmap()),
      timer_(this) {
  VYR_TRACE();
  SetClientSize(bitmap_.GetWidth(), bitmap_.GetHeight());
  SetCursor(*wxSTANDARD_CURSOR);
  Bind(wxEVT_PAINT, &CSplashWnd::OnPaint, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { HideSplashScreen(); });
  CentreOnParent();
  // The splash stays above its owner, also when the owner is shown after it.
  if (parent != nullptr) {
    // This handler stays bound to the parent after the splash is gone, so it captures nothing and
    // checks current_ each time.
    parent->Bind(wxEVT_SHOW, [](wxShowEvent& event) {
      // Raised once the owner is up, which happens after this event.
      if (current_ != nullptr) {
        current_->CallAfter([] {
          if (current_ != nullptr) current_->Raise();
        });
      }
      event.Skip();
    });
  }
  Show();
  // Paints at once, without waiting for the event loop.
  Update();
  if (timed) timer_.StartOnce(splashMilliseconds);
}

CSplashWnd::~CSplashWnd() {
  // A newer splash may already be current when this one is deleted, as Destroy can delay the
  // deletion.
  if (current_ == this) current_ = nullptr;
}

void CSplashWnd::HideSplashScreen() {
  VYR_TRACE();
  timer_.Stop();
  current_ = nullptr;
  wxWindow* parent = GetParent();
  Destroy();
  if (parent != nullptr) parent->Update();
}

void CSplashWnd::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.DrawBitmap(bitmap_, 0, 0);
}
