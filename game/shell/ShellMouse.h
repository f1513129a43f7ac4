// The mouse pointer and button dispatch. Stand-ins: no click is acted on
// and no pointer is drawn yet.
#pragma once

#include <cstdint>

class PlatformWindow;

// Positions are back-buffer pixels; each answer's low byte is the window
// procedure's result.
int32_t OnMouseMove(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnLMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnLMouseButtonUp(PlatformWindow* window, int32_t x, int32_t y);
int32_t OnRMouseButtonDown(PlatformWindow* window, int32_t x, int32_t y);
// A press or release that waited in the input queue: acted on with the
// pointer at (x, y), which is then put back.
void OnLMouseButtonDownEx(int32_t x, int32_t y);
void OnLMouseButtonUpEx(int32_t x, int32_t y);
void OnRMouseButtonDownEx(int32_t x, int32_t y);
// The pointer of the front-end screens, every frame.
void DrawMousePointer();
