// The About dialog: "Product Information" with the application's icon, the
// product's name and version, and OK.
#pragma once

#include <wx/dialog.h>

class CAboutDlg : public wxDialog {
 public:
  explicit CAboutDlg(wxWindow* parent);
};
