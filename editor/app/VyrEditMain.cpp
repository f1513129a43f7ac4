// The editor's program: its main alone, so that the tests link the
// windows' library without it.
#include <wx/app.h>

#include "editor/app/VyrEditShutdown.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditMain")

int main(int argc, char** argv) {
  VYR_TRACE(argc);
  // Before the toolkit or anything else can start a thread.
  VyrEditHoldSignals();
  wxDISABLE_DEBUG_SUPPORT();
  return wxEntry(argc, argv);
}
