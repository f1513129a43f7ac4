// Memory that runs out in the game: the game's out-of-memory handler
// (utilOutOfMemory.h) raises terminal error 3, whose message gives a path
// alone. The path is that of the file at work (ShellFileAtWork.h) where
// the work names one: a module or saved game loading, a game or module
// saving, a file a search or the oracle peeks into. Where it names none
// (an installation step, which raises its errors without a text, or no
// file at all) the message has no path: never one of another file.
#pragma once

// Sets the game's handler.
void InstallShellOutOfMemory();
