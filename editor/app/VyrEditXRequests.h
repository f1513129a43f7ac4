// What the test hook asks of the X server as a person's hand or their
// window manager would: input that the toolkit then meets as its own.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

// Moves the pointer to the point of the screen and turns the wheel there
// by the notches (up or left for positive ones), through the server's test
// extension. False when there is no display or no such extension.
bool TurnWheelThroughServer(const wxPoint& screen, int notches, bool sideways);

// Asks for the process's top-level window of the title to be resized to
// width x height, as a window manager's resize would be: the request goes
// to the manager, which sizes the window within its size hints. False when
// there is no display or no such window.
bool ResizeThroughWindowManager(const wxString& title, int width, int height);
