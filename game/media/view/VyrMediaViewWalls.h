// The wall faces of the view and what hangs on them: switches and
// decorations, writing, alcoves with what lies in them, mirrors with their
// champions, and shop displays. Faces are wall positions 1 to 13; a
// negative face is the right-hand twin of the positive one, drawn from the
// same records mirrored across the view.
#pragma once

#include <cstdint>

struct BitmapDefinition;
struct ObjectDefinition;
struct WallsetDefinition;

// The face's wall bitmap, its primary and alternate taking turns as the
// party steps and turns, then the wall items of the cell on that side.
void DrawDungeonWall(int32_t k, int16_t firstItem, uint8_t side, WallsetDefinition* wallset);
// The wall items of the side, then what lies in an alcove among them.
void DrawDungeonWallItems(int32_t k, int16_t firstItem, uint8_t side, WallsetDefinition* wallset);
// One wall item; true when it is an alcove that was drawn, whose point
// objects lie on is then given.
bool DrawDungeonWallItem(int16_t item, int32_t k, uint8_t side, int32_t* alcoveX, int32_t* alcoveY,
                         WallsetDefinition* wallset);
// A standard object lying in an alcove whose point is given.
void DrawDungeonWallStdObject(int16_t item, int32_t k, uint8_t side, int32_t alcoveX,
                              int32_t alcoveY);

// The distance slot of what is seen against front face k: a thing in an
// alcove, a cloud on the wall's cell; -1 for faces that show none.
int32_t FrontFaceThingSlot(int32_t k);

// The champion's portrait in the glass (the black area) of a mirror's frame
// bitmap drawn at slot with its top-left at (x, y); view 0 is the front.
void DrawMirrorPortrait(BitmapDefinition* frame, int32_t slot, int16_t champion, int32_t x,
                        int32_t y, int32_t shadeInset, bool mirrored, int32_t view);
// The offer of a shop front's shop, centred on (x, y): its picture, its
// name or its price in coins, as the front's type says.
void DrawShopObject(int16_t item, const ObjectDefinition* object, BitmapDefinition* bitmap,
                    int32_t slot, int32_t x, int32_t y);

// The mirror portrait cache for a pool of characters, empty; and its
// release with every surface it holds.
void AllocateMirrorPortraitCache(int32_t characters);
void FreeMirrorPortraitCache();
