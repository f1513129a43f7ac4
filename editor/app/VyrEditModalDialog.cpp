#include "editor/app/VyrEditModalDialog.h"

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include <algorithm>
#include <vector>

#include "editor/dialogs/VyrEditDialogView.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditModalDialog")

namespace {

// The dialogs in the order they were shown; one that shows itself through
// another's ShowModal (a file dialog) is here twice.
std::vector<wxDialog*> shown;
// Those told to end that have not returned yet.
std::vector<wxDialog*> ending;

// A message box runs a loop of the toolkit's rather than a modal loop of
// the dialog's, so it ends through the toolkit.
bool RunByToolkit(wxDialog* dialog) { return dynamic_cast<wxMessageDialog*>(dialog) != nullptr; }

bool Ending(wxDialog* dialog) {
  if (std::find(ending.begin(), ending.end(), dialog) != ending.end()) return true;
  return !RunByToolkit(dialog) && !dialog->IsModal();
}

bool ShownByEditor(GtkWidget* window) {
  return std::any_of(shown.begin(), shown.end(),
                     [window](wxDialog* dialog) { return dialog->GetHandle() == window; });
}

}  // namespace

int VyrEditModalDialogs::Enter(wxDialog* dialog) {
  VYR_TRACE(dialog);
  if (refusing_) return wxID_CANCEL;
  shown.push_back(dialog);
  return wxID_NONE;
}

void VyrEditModalDialogs::Exit(wxDialog* dialog) {
  VYR_TRACE(dialog);
  auto last = std::find(shown.rbegin(), shown.rend(), dialog);
  if (last != shown.rend()) shown.erase(std::next(last).base());
  if (std::find(shown.begin(), shown.end(), dialog) == shown.end()) {
    ending.erase(std::remove(ending.begin(), ending.end(), dialog), ending.end());
  }
}

wxDialog* InnermostModalDialog() {
  VYR_TRACE();
  for (auto dialog = shown.rbegin(); dialog != shown.rend(); ++dialog) {
    if (!Ending(*dialog)) return *dialog;
  }
  return nullptr;
}

bool InnermostModalDialogEnding() {
  VYR_TRACE();
  return !shown.empty() && Ending(shown.back());
}

void EndModalDialog(wxDialog* dialog) {
  VYR_TRACE(dialog);
  if (Ending(dialog)) return;
  ending.push_back(dialog);
  if (VyrEditDialogView* view = dynamic_cast<VyrEditDialogView*>(dialog)) {
    view->Cancel();
  } else if (RunByToolkit(dialog)) {
    GtkWidget* box = dialog->GetHandle();
    if (box != nullptr) gtk_dialog_response(GTK_DIALOG(box), GTK_RESPONSE_DELETE_EVENT);
  } else {
    dialog->EndModal(wxID_CANCEL);
  }
}

bool EndToolkitOwnWindows() {
  VYR_TRACE();
  bool ended = false;
  GList* windows = gtk_window_list_toplevels();
  // Ending one may destroy others.
  for (GList* entry = windows; entry != nullptr; entry = entry->next) g_object_ref(entry->data);
  for (GList* entry = windows; entry != nullptr; entry = entry->next) {
    GtkWidget* window = GTK_WIDGET(entry->data);
    if (!gtk_widget_get_visible(window)) continue;
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(window));
    if (child != nullptr && GTK_IS_MENU(child) && gtk_widget_get_visible(child)) {
      gtk_menu_shell_cancel(GTK_MENU_SHELL(child));
      ended = true;
    } else if (GTK_IS_DIALOG(window) && gtk_window_get_modal(GTK_WINDOW(window)) && !ShownByEditor(window)) {
      gtk_dialog_response(GTK_DIALOG(window), GTK_RESPONSE_DELETE_EVENT);
      ended = true;
    }
  }
  g_list_free_full(windows, g_object_unref);
  return ended;
}

bool EndModalWindowsStep() {
  VYR_TRACE();
  // What the toolkit shows of its own is innermost of all. The toolkit's
  // loops end innermost first: a dialog ended before the one inside it has
  // returned would leave its own loop running.
  if (EndToolkitOwnWindows() || InnermostModalDialogEnding()) return true;
  wxDialog* dialog = InnermostModalDialog();
  if (dialog == nullptr) return false;
  EndModalDialog(dialog);
  return true;
}
