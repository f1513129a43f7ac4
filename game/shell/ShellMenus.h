// The menus and front-end boxes. Stand-ins: nothing is drawn yet.
#pragma once

// The terminal-error box with the countdown text of ResultsText.
void DrawMenuTerminalError();
