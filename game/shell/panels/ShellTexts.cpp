/*
 * Passes each request for a text to whatever module GameModule points to at the moment of the
 * call.
 */
#include "game/shell/panels/ShellTexts.h"

#include "module/GameGlobals.h"
#include "module/VyrModuleStrings.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellTexts")

const char* GetString(int number) {
  VYR_TRACE(number);
  return ModuleGetString(GameModule, number);
}

const char* GetLevelString(int level) {
  VYR_TRACE(level);
  return ModuleGetLevelString(GameModule, level);
}
