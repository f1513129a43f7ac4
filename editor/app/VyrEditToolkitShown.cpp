#include "editor/app/VyrEditToolkitShown.h"

#include <gtk/gtk.h>

#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditToolkitShown")

namespace {

// A window stays withdrawn until the server tells that it mapped it, and
// becomes so again once it tells that it took it off the screen; one never
// shown has no window of the server's, or one still withdrawn.
bool OnScreen(GtkWidget* window) {
  GdkWindow* drawn = gtk_widget_get_window(window);
  return drawn != nullptr && (gdk_window_get_state(drawn) & GDK_WINDOW_STATE_WITHDRAWN) == 0;
}

// Whether some window of the toolkit's passes the test.
template <typename Test>
bool SomeToplevel(Test test) {
  GList* windows = gtk_window_list_toplevels();
  bool found = false;
  for (GList* item = windows; item != nullptr && !found; item = item->next) found = test(GTK_WIDGET(item->data));
  g_list_free(windows);
  return found;
}

}  // namespace

bool VyrEditToolkitWindowsSettled() {
  VYR_TRACE();
  return !SomeToplevel([](GtkWidget* window) {
    return OnScreen(window) != static_cast<bool>(gtk_widget_get_visible(window));
  });
}

bool VyrEditToolkitMenuShown() {
  VYR_TRACE();
  return SomeToplevel([](GtkWidget* window) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
    return gtk_widget_get_visible(window) && child != nullptr && GTK_IS_MENU(child) &&
           gtk_widget_get_visible(child) && OnScreen(window);
  });
}
