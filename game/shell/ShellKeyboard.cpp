/*
 * Only traces the keys it is given and answers 0 to every release.
 */
#include "game/shell/ShellKeyboard.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellKeyboard")

void KeyPressed(PlatformWindow*, uint32_t key) { VYR_TRACE(key); }

int32_t OnWMKeyUp(PlatformWindow*, uint32_t key) {
  VYR_TRACE(key);
  return 0;
}
