/*
 * Answers the request for the terminal-error box with a trace entry alone.
 */
#include "game/shell/ShellMenus.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMenus")

void DrawMenuTerminalError() { VYR_TRACE(); }
