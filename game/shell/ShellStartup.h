// The game's long-lived objects: the back ends and the screen layout made
// right after the window, the catalogue with its start-up data and the two
// built-in fonts made in the first frames, and the tear-down on close.
#pragma once

#include <string>

#include "game/shell/ShellFileAtWork.h"

// The audio and graphics back ends, the layout and the random seed; false
// (after its message box) when the program cannot run.
bool Vyr_Init();
// The catalogue with the game's callbacks; always true.
bool InitInit();
// The start-up data and the boot and safe fonts; a failure is a terminal error.
bool InitPrimary();
// Loads installation step index (InitSteps); a failure is its terminal
// error (1 cannot open, 3 out of memory, 1392 damaged), raised without a
// text as the game shows it.
bool LoadInstallationStep(int index);
// While it lives, installation step index reads its file from the
// installation in folder ("" for the current one): the file at work, told
// without a text (ShellFileAtWork.h). So memory that runs out in the step
// is terminal error 3 with no path, as the step's other failures are, while
// a tool names the file in its own line.
class InstallationFileAtWork {
 public:
  InstallationFileAtWork(const char* folder, int index);
  const std::string& Path() const { return path_; }

 private:
  const std::string path_;
  const FileAtWork atWork_;
};
// Tears everything down, the window last; every freed global becomes null,
// so objects freed earlier are passed over. With leakCheck, every tracked
// object and block must then be gone. A terminal error shuts down without:
// its caller's temporaries are still alive.
void Vyr_DeInit(bool leakCheck = true);
