// The game program's outermost layer: the start-up, the main window and its
// window procedure, and the frame loop, in which waiting messages always go
// before frames.
#pragma once

#include <cstdint>

class PlatformWindow;
struct PlatformMessage;

// The program: commandLine (the arguments joined by blanks, possibly empty)
// is taken whole as the dungeon file. Answers the exit code: 0 after a
// normal close, 1 when the start-up failed.
int WinMain(const char* commandLine);

// Checks the installation's bundle files and "config.txt"; a missing or
// damaged one is terminal error 12.
void VerifyInstallation();
// Makes and shows the main window ("Vyrhold"); terminal error 4 when it
// cannot be made.
bool CreateMainWindow();
// Full screen, or a window whose client area is the configured size.
void SetWindowStyle();

// One pass of the frame loop: one waiting message, else one frame (during
// playback, one recorded event). False once the quit message has come.
bool MainLoopPass();
// Hands one message to the window procedure; true for the quit message.
bool PumpMessage(const PlatformMessage& message);
int32_t WndProc(PlatformWindow* window, const PlatformMessage& message);
