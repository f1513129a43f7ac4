// What the panels, the character sheet and the full-screen views share:
// the module's interface bitmaps by place, drawing them and the game font's
// texts on the back buffer, the icons of items, greying a panel out, and the
// shown name of an item.
#pragma once

#include <cstdint>
#include <string>

#include "game/media/MediaSurface.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "support/utilText.h"

struct BitmapDefinition;
struct CharacterRecord;
struct StandardItemData;
class VyrMediaGraphics;

// Palette colours of the panels and views.
constexpr int TransparentColour = 0;
constexpr int BlackColour = 1;
constexpr int GameStatusColour = 29;
constexpr int NameNormalColour = 41;
constexpr int NameLeaderColour = 42;
// The shade of a greyed-out picture.
constexpr int16_t HalfStrength = 128;
// The party boxes: the gap between two, and the offset in a box from which
// clicks are on the portrait.
constexpr int32_t PanelGap = 4;
constexpr int32_t PortraitFrom = 86;

// Whether the panels show the member as one with health (any but none).
bool HasHealth(const CharacterRecord* member);
// The module's bitmap at that place of its section; null when the module or
// the bitmap is missing.
BitmapDefinition* InterfaceBitmap(InterfaceGraphic which);
BitmapDefinition* InventoryBitmap(InventoryGraphic which);
BitmapDefinition* BoxBitmap(BoxGraphic which);
BitmapDefinition* MiscBitmap(MiscGraphic which);
BitmapDefinition* UtilityBitmap(UtilityGraphic which);
// The size of slot 0 (0 x 0 for none).
int32_t BitmapWidth(const BitmapDefinition* bitmap);
int32_t BitmapHeight(const BitmapDefinition* bitmap);
// The offsets of slot 0 (0 for none).
int32_t BitmapOffsetX(const BitmapDefinition* bitmap);
int32_t BitmapOffsetY(const BitmapDefinition* bitmap);

// The shell's graphics, and its back buffer; null before they are made.
VyrMediaGraphics* PanelGraphics();
MediaSurface* PanelBackBuffer();

// On the back buffer; nothing for a null bitmap.
void DrawPanelBitmap(BitmapDefinition* bitmap, int32_t x, int32_t y, int32_t mode = BlitModeNormal,
                     int16_t phase = 0, float value = 0.0f);
// The bitmap at its own offsets from (x, y).
void DrawPanelBitmapAtOffsets(BitmapDefinition* bitmap, int32_t x, int32_t y, int16_t phase = 0);
void DrawPanelSection(BitmapDefinition* bitmap, int32_t x, int32_t y, const MediaRect& section,
                      int32_t mode = BlitModeNormal);
// With the game font.
void DrawPanelText(const std::string& text, int32_t x, int32_t y, int32_t colour,
                   int32_t alignment = 0);
void FillPanelRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int colour);
void FillBackBuffer(int colour);
// Scratch1 in black blended at half strength over the rectangle.
void DarkenPanel(int32_t x, int32_t y, int32_t width, int32_t height);

// The item's icon with its phase: its alternate icon when asked for and
// the type has one, else its icon. Nothing for no item.
// The value is a shadow's or an alpha's (BlitMode).
void DrawItemIcon(int16_t item, int32_t x, int32_t y, bool alternate, int32_t mode = BlitModeNormal,
                  float value = 0.0f);
// The bitmap numbered in the catalogue, drawn with the phase.
void DrawNumberedBitmap(int16_t number, int32_t x, int32_t y, int32_t mode, int16_t phase,
                        float value = 0.0f);

// The item's name as the player sees it, placeholders filled: a type
// named after its owner shows the owning member's name first.
std::string ItemShownName(int16_t item);
// The party member an owner number (party slot + 1) names; null for none.
CharacterRecord* ItemOwner(int16_t item);
// The item's record as a standard object's; null for an item of another
// kind, which a hand, a slot or a container may hold too: its record is
// laid out for its own kind.
StandardItemData* StandardDataOf(int16_t item);
