// The numbers of the game's terminal errors, one list for the shell, which
// shows them, and the media, which raise some through their host.
#pragma once

#include <cstdint>

enum TerminalErrorCode : int32_t {
  TerminalCannotOpen = 1,
  TerminalOutOfMemory = 3,
  TerminalNoWindow = 4,
  TerminalWrongFileType = 8,
  // An image whose size is not the one its record gives.
  TerminalDimensions = 9,
  TerminalNoModules = 10,
  TerminalInstallation = 12,
  TerminalReadOnly = 13,
  TerminalParseConfig = 14,
  TerminalRecording = 15,
  TerminalCorrupt = 1392,
};

// The caption of the game's terminal errors' message boxes, its crash
// report's too.
constexpr const char* TerminalErrorCaption = "Vyrhold - Terminal Error";
