/*
 * Drawing helpers that turn a place in a section of the module's graphics, an item number or a
 * string into pixels on the shell's back buffer. The getters answer null without a module, the
 * size and offset readers turn null into 0, and the bitmap drawing helpers skip null, so callers
 * can chain them without checks in between. Nothing here keeps state of its own: module, graphics
 * and font come from globals, and DarkenPanel overwrites the shared Scratch1 surface.
 */
#include "game/shell/panels/ShellPanelDrawing.h"

#include <vector>

#include "data/ObjectDefinitionFlags.h"
#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellGlobals.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPanelDrawing")

namespace {

// The index is the section's start plus the place within it. There is no bounds check, so the two
// must belong to the same section.
BitmapDefinition* ModuleGraphic(int first, int which) {
  return GameModule != nullptr ? GameModule->graphics[first + which] : nullptr;
}

}  // namespace

// Compares with 0 rather than testing for a positive value, so a negative health would still count
// as having some.
bool HasHealth(const CharacterRecord* member) { return member != nullptr && member->health != 0; }

BitmapDefinition* InterfaceBitmap(InterfaceGraphic which) {
  return ModuleGraphic(GraphicsInterfaceStart, which);
}
BitmapDefinition* InventoryBitmap(InventoryGraphic which) {
  return ModuleGraphic(GraphicsInventoryStart, which);
}
BitmapDefinition* BoxBitmap(BoxGraphic which) {
  return ModuleGraphic(GraphicsInventoryBoxesStart, which);
}
BitmapDefinition* MiscBitmap(MiscGraphic which) { return ModuleGraphic(GraphicsMiscStart, which); }
BitmapDefinition* UtilityBitmap(UtilityGraphic which) {
  return ModuleGraphic(GraphicsUtilityStart, which);
}

int32_t BitmapWidth(const BitmapDefinition* bitmap) {
  return bitmap != nullptr ? bitmap->widths[0] : 0;
}
int32_t BitmapHeight(const BitmapDefinition* bitmap) {
  return bitmap != nullptr ? bitmap->heights[0] : 0;
}
int32_t BitmapOffsetX(const BitmapDefinition* bitmap) {
  return bitmap != nullptr ? bitmap->offsetAX[0] : 0;
}
int32_t BitmapOffsetY(const BitmapDefinition* bitmap) {
  return bitmap != nullptr ? bitmap->offsetAY[0] : 0;
}

VyrMediaGraphics* PanelGraphics() { return Shell.GameGraphics; }
MediaSurface* PanelBackBuffer() {
  return Shell.GameGraphics != nullptr ? Shell.GameGraphics->BackBuffer : nullptr;
}

// The bitmap is checked before DrawBitmap is reached, which lets callers pass a getter's result
// straight in.
void DrawPanelBitmap(BitmapDefinition* bitmap, int32_t x, int32_t y, int32_t mode, int16_t phase,
                     float value) {
  if (bitmap == nullptr) return;
  DrawBitmap(PanelBackBuffer(), bitmap, 0, x, y, mode, value, phase, false);
}

// The offsets are read before the null check in DrawPanelBitmap, which works because the readers
// give 0 for null.
void DrawPanelBitmapAtOffsets(BitmapDefinition* bitmap, int32_t x, int32_t y, int16_t phase) {
  DrawPanelBitmap(bitmap, x + BitmapOffsetX(bitmap), y + BitmapOffsetY(bitmap), BlitModeNormal,
                  phase);
}

// The section is in the bitmap's own coordinates, while x and y say where its top left corner
// lands on the back buffer.
void DrawPanelSection(BitmapDefinition* bitmap, int32_t x, int32_t y, const MediaRect& section,
                      int32_t mode) {
  if (bitmap == nullptr) return;
  DrawBitmapSection(PanelBackBuffer(), bitmap, 0, x, y, mode, section, 0.0f, 0);
}

void DrawPanelText(const std::string& text, int32_t x, int32_t y, int32_t colour,
                   int32_t alignment) {
  DrawText(Media.GameFont, PanelBackBuffer(), text.c_str(), x, y, colour, 0, alignment);
}

void FillPanelRect(int32_t left, int32_t top, int32_t right, int32_t bottom, int colour) {
  VyrMediaGraphics* graphics = PanelGraphics();
  if (graphics == nullptr) return;
  graphics->SurfaceFillRect(graphics->BackBuffer, left, top, right, bottom, colour);
}

void FillBackBuffer(int colour) {
  VyrMediaGraphics* graphics = PanelGraphics();
  if (graphics != nullptr) graphics->SurfaceFill(graphics->BackBuffer, colour);
}

// Blends with what is already on the back buffer, so it has to follow the drawing it dims; calling
// it twice darkens twice. A missing bitmap measured as 0 x 0 ends here without effect.
void DarkenPanel(int32_t x, int32_t y, int32_t width, int32_t height) {
  VyrMediaGraphics* graphics = PanelGraphics();
  if (graphics == nullptr || width <= 0 || height <= 0) return;
  // Only the part about to be blended is blackened. Whatever Scratch1 held there is lost, so no
  // caller may keep a picture in it across this call.
  graphics->SurfaceFillRect(graphics->Scratch1, 0, 0, width, height, BlackColour);
  graphics->DrawTransAlpha(graphics->Scratch1, graphics->BackBuffer, x, y,
                           MediaRect{0, 0, width, height}, HalfStrength, true);
}

void DrawNumberedBitmap(int16_t number, int32_t x, int32_t y, int32_t mode, int16_t phase,
                        float value) {
  BitmapDefinition* bitmap = BitmapNumbered(number);
  if (bitmap != nullptr) DrawBitmap(PanelBackBuffer(), bitmap, 0, x, y, mode, value, phase, false);
}

void DrawItemIcon(int16_t item, int32_t x, int32_t y, bool alternate, int32_t mode, float value) {
  const ObjectDefinition* type = GameModule != nullptr ? GameModule->ItemObject(item) : nullptr;
  if (type == nullptr) return;
  // An alternateIcon of -1 means the type has none, and the ordinary icon is used even if the
  // alternate was asked for.
  const int16_t icon = alternate && type->alternateIcon != -1 ? type->alternateIcon : type->icon;
  // The item's randomValue serves as the phase.
  DrawNumberedBitmap(icon, x, y, mode, GameModule->items[item].randomValue, value);
}

StandardItemData* StandardDataOf(int16_t item) {
  const ObjectDefinition* type = GameModule != nullptr ? GameModule->ItemObject(item) : nullptr;
  return type != nullptr && type->kind == ObjectKindStandard ? GameModule->items[item].Standard()
                                                             : nullptr;
}

CharacterRecord* ItemOwner(int16_t item) {
  const ObjectDefinition* type = GameModule != nullptr ? GameModule->ItemObject(item) : nullptr;
  // Only a type flagged as bones carries an owner, so the record's spare field is not read as one
  // for other standard items.
  if (type == nullptr || !HasFlag(*type, FlagBones)) return nullptr;
  const StandardItemData* data = StandardDataOf(item);
  if (data == nullptr) return nullptr;
  const int owner = data->spare;
  // Owner numbers start at 1: a spare of 2 gives members[1], and 0 or a number beyond the party
  // gives null.
  return owner > 0 && owner <= PartySlotCount ? GameModule->party.members[owner - 1] : nullptr;
}

std::string ItemShownName(int16_t item) {
  VYR_TRACE(item);
  const ObjectDefinition* type = GameModule != nullptr ? GameModule->ItemObject(item) : nullptr;
  if (type == nullptr || type->name == nullptr) return "";
  std::string name = type->name;
  const CharacterRecord* owner = ItemOwner(item);
  // The owner's name goes in front before the substitution, so the joined text passes through
  // TextSubstitute as a whole.
  if (owner != nullptr && owner->name != nullptr) name = std::string(owner->name) + " " + name;
  // Sized for the joined name plus TextSubstituteCapacity. The vector starts filled with zeros,
  // and the return value is built from it as a C string up to the first zero.
  std::vector<char> out(TextSubstituteCapacity + name.size());
  GameModule->TextSubstitute(out.data(), name.c_str(), item, false, out.size());
  return out.data();
}
