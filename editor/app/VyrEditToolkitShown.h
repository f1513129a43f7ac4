// Whether the server has put on the screen every window the toolkit shows
// (the editor's own, its dialogs, the toolkit's message boxes, file dialogs
// and menus) and taken off it every one it hides (the splash once sent
// away): what a test script waits for before it acts on the screen, as the
// server does so in its own time.
#pragma once

bool VyrEditToolkitWindowsSettled();
// Whether a menu of the toolkit (the menu bar's, or a context menu) is on
// the screen.
bool VyrEditToolkitMenuShown();
