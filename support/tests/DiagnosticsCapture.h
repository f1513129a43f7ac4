// Points the diagnostics report at a temporary folder and reads it back.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/tests/TempFolder.h"
#include "support/utilDiagnostics.h"

class DiagnosticsCapture {
 public:
  DiagnosticsCapture() { setenv(utilDiagnosticsFolderVariable, folder_.Path().c_str(), 1); }
  ~DiagnosticsCapture() { unsetenv(utilDiagnosticsFolderVariable); }

  // The text of the one report in the folder, empty when none was written.
  std::string Report() const {
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
      std::string name = entry.path().filename().string();
      if (name.rfind("Diags-", 0) == 0 && name.size() == 24) return TempFolder::Read(entry.path());
    }
    return "";
  }

 private:
  TempFolder folder_;
};
