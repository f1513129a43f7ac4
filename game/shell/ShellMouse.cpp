/*
 * Answers the four handlers that take a window with 0, so the low byte used as the window
 * procedure's result is 0 as well. Moves and buttons trace their position; the per-frame pointer
 * call leaves no trace.
 */
#include "game/shell/ShellMouse.h"

#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMouse")

int32_t OnMouseMove(PlatformWindow*, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  return 0;
}

int32_t OnLMouseButtonDown(PlatformWindow*, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  return 0;
}

int32_t OnLMouseButtonUp(PlatformWindow*, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  return 0;
}

int32_t OnRMouseButtonDown(PlatformWindow*, int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  return 0;
}

void OnLMouseButtonDownEx(int32_t x, int32_t y) { VYR_TRACE(x, y); }

void OnLMouseButtonUpEx(int32_t x, int32_t y) { VYR_TRACE(x, y); }

void OnRMouseButtonDownEx(int32_t x, int32_t y) { VYR_TRACE(x, y); }

void DrawMousePointer() {}
