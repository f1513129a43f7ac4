// Terminal errors: conditions the game cannot survive end the program with
// a numbered message, on the game screen with a countdown once the boot
// font exists, else in a message box. A terminal error never returns to its
// caller: the program shuts down (without the leak checks, since the
// caller's own temporaries are still alive) and ends with exit code 1.
#pragma once

#include <cstdint>
#include <string>

#include "module/GameTerminalErrors.h"

constexpr int TerminalErrorExitCode = 1;

// The whole message of a code with its text (a path, or what went wrong).
std::string TerminalErrorMessage(int32_t code, const char* text = "");
[[noreturn]] void TerminalError(int32_t code, const char* text = "");
[[noreturn]] void DisplayTerminalError(const std::string& message);
// The countdown text for n seconds left, as ResultsText holds it.
std::string TerminalCountdownText(const std::string& message, int32_t seconds);
// A tool that runs the game headless may report terminal errors in its own
// words: the reporter gets the message in place of standard error and the
// message box. Null puts the game's own way back.
using TerminalErrorReporter = void (*)(const std::string& message);
void SetTerminalErrorReporter(TerminalErrorReporter reporter);
// The message without its heading, its lines joined by blanks.
std::string TerminalErrorLine(const std::string& message);
