#include "editor/app/VyrEditKeyTyping.h"

#include <gtk/gtk.h>
#include <wx/window.h>

#include <algorithm>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditKeyTyping")

namespace {

// The key of the keyboard's map that types the key value; false when none.
bool KeyOf(GdkDisplay* display, guint keyval, GdkKeymapKey* key) {
  GdkKeymapKey* keys = nullptr;
  gint count = 0;
  const bool found = gdk_keymap_get_entries_for_keyval(gdk_keymap_get_for_display(display), keyval, &keys, &count) &&
                     count > 0;
  if (found) *key = keys[0];
  g_free(keys);
  return found;
}

// The time of the next key event, in milliseconds: each later than the one
// before, as a keyboard's are. A press equal to the one before it, time and
// all, types without the editor's key filters meeting it: with one time for
// every event, the second of a key typed twice passed them.
guint32 NextKeyTime() {
  static guint32 last = 0;
  last = std::max(last + 1, static_cast<guint32>(g_get_monotonic_time() / 1000));
  return last;
}

void SendKey(GdkWindow* window, GdkEventType type, guint keyval, const GdkKeymapKey& key) {
  GdkEvent* event = gdk_event_new(type);
  event->key.window = GDK_WINDOW(g_object_ref(window));
  event->key.send_event = TRUE;
  event->key.time = NextKeyTime();
  // The second level of a key is its shifted one.
  event->key.state = key.level == 1 ? GDK_SHIFT_MASK : 0;
  event->key.keyval = keyval;
  event->key.hardware_keycode = static_cast<guint16>(key.keycode);
  event->key.group = static_cast<guint8>(key.group);
  GdkSeat* seat = gdk_display_get_default_seat(gdk_window_get_display(window));
  if (seat != nullptr) gdk_event_set_device(event, gdk_seat_get_keyboard(seat));
  gtk_main_do_event(event);
  gdk_event_free(event);
}

}  // namespace

bool TypeKeys(wxWindow& window, const std::string& text) {
  VYR_TRACE(text);
  window.SetFocus();
  GtkWidget* widget = window.GetHandle();
  GdkWindow* top = widget != nullptr ? gtk_widget_get_window(gtk_widget_get_toplevel(widget)) : nullptr;
  if (top == nullptr) return false;
  const wxString characters = wxString::FromUTF8(text);
  for (wxUniChar typed : characters) {
    const guint keyval = gdk_unicode_to_keyval(static_cast<guint32>(typed.GetValue()));
    GdkKeymapKey key{};
    if (!KeyOf(gdk_window_get_display(top), keyval, &key)) return false;
    SendKey(top, GDK_KEY_PRESS, keyval, key);
    SendKey(top, GDK_KEY_RELEASE, keyval, key);
  }
  return true;
}
