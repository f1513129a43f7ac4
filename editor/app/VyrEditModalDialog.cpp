#include "editor/app/VyrEditModalDialog.h"

#include <wx/dialog.h>

wxDialog* InnermostModalDialog() {
  wxDialog* innermost = nullptr;
  for (wxWindow* window : wxTopLevelWindows) {
    wxDialog* dialog = dynamic_cast<wxDialog*>(window);
    if (dialog != nullptr && dialog->IsModal()) innermost = dialog;
  }
  return innermost;
}
