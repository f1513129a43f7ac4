// The pointer the game draws over its screens, every frame, in the shape
// that fits: an arrow, the leader's hand, the object held in the mouse
// hand, or the figure of a party member being moved in the marching order.
// Each shape first saves the back buffer under it, so that the next frame
// can put the old place back without a full redraw.
#pragma once

#include <cstdint>

struct BitmapDefinition;
struct CharacterRecord;

constexpr int32_t PointerBufferWidth = 42;
constexpr int32_t PointerBufferHeight = 36;

// The arrow, in every drawn state outside the dungeon.
void DrawMousePointer();
// The pointer of the four in-dungeon states.
void DrawMouseInGame();
void DrawMouseHand(BitmapDefinition* bitmap);
void DrawMouseObject(int16_t objectType, int16_t randomValue);
void DrawMousePosnMan(CharacterRecord* member);
// Puts the last saved rectangle back (unless the frame is redrawn whole)
// and saves the one at (x, y), both clipped to the back buffer.
void DrawMouseBuffer(int32_t x, int32_t y);
// The save-under surface, made on first use; freed at shutdown.
void FreeMousePointerBuffer();
