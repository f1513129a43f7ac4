/*
 * Draws text from bitmap fonts by cutting one glyph cell per character out of a ready-coloured
 * copy of the font bitmap. AddIndex builds such a copy, a variant, and keeps it in the font's
 * table; DrawText looks the variant up, maps characters to cells through GlyphCell and blits them.
 * InitFontCol and InitCharacterColour refill variants of the shared Media.GameFont and make none
 * while that font does not exist. The destructor deletes the variants through the same graphics
 * object that made them, so that object must outlive the font.
 */
#include "game/media/VyrFont.h"

#include <cstring>

#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/MediaGlobals.h"
#include "game/media/MediaHost.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "module/VyrModule.h"
#include "module/VyrModuleTextSizes.h"
#include "support/utilAllocationFailure.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrFont")

namespace {

// The colour whose pixels mark the glyph shapes in a font bitmap.
constexpr int glyphColour = 7;
// The party members' variants start at 18, right after these, so the two sets do not overwrite
// each other.
constexpr int32_t multiColourVariants = 17;

// Glyph cells after the letters: the punctuation of the first row and the
// digits and signs of the second, in cell order.
constexpr char firstRowSigns[] = ",.;:/";
// Cell 0 is blank and 1 to 26 hold A to Z, so the five signs take 27 to 31 and end the first row
// of 32.
constexpr int32_t firstRowSignsCell = 27;
constexpr char secondRowSigns[] = "0123456789-+()?_!'\"%&@<>";
// The order of the string is the order of the cells: '0' is cell 32, and '-', ten places on, is
// cell 42.
constexpr int32_t secondRowSignsCell = 32;
constexpr int32_t capitalsCell = 1;
// The third row starts at 2 * 32 = 64, which puts 'a' at 64 and 'z' at 89.
constexpr int32_t smallLettersCell = 64;

// From the top of line index to the top of the next.
int32_t LineStep(const VyrFont* font, int32_t index) {
  // With glyphs 8 high and gaps of 2, 4 and 6, the steps are 10, 12 and 14, then 10 for each later
  // line.
  return font->glyphHeight + (index < FontLineGapCount ? font->gaps[index] : font->gaps[0]);
}

// The party members' variants of the game font, and their colour strips.
constexpr int32_t memberVariantBase = 18;
constexpr int32_t stripHeight = 28;
constexpr int32_t stripSampleWidth = 38;
constexpr int32_t stripSamples = 4;
constexpr int stripFrameBitmap = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_POSITIONS");

}  // namespace

VyrFont::VyrFont(VyrMediaGraphics* graphics, int32_t glyphWidth, int32_t glyphHeight, int32_t gap1,
                 int32_t gap2, int32_t gap3, MediaSurface* bitmap, bool multiColour)
    : glyphWidth(glyphWidth),
      glyphHeight(glyphHeight),
      gaps{gap1, gap2, gap3},
      graphics(graphics),
      bitmap(bitmap),
      variants{} {
  VYR_TRACE(graphics, glyphWidth, glyphHeight, gap1, gap2, gap3, bitmap, multiColour);
  if (!multiColour) {
    // The other slots stay null from the initialiser, and DrawText draws no glyphs with them until
    // AddIndex makes one.
    variants[0] = bitmap;
    return;
  }
  // The slots must already be null here, because AddIndex starts by passing the old tile to
  // DeleteTile. Slot 0 stays null in a multi-colour font, so text drawn with variant 0 shows
  // nothing.
  for (int32_t variant = 1; variant <= multiColourVariants; ++variant) {
    AddIndex(variant, nullptr, MediaRect{0, 0, 0, 0});
  }
}

VyrFont::~VyrFont() {
  VYR_TRACE();
  // Slot 0 is skipped, since deleting it would free the bitmap under its owner.
  for (int variant = 1; variant < FontVariantCount; ++variant)
    graphics->DeleteTile(&variants[variant]);
}

void VyrFont::AddIndex(int32_t variant, MediaSurface* pattern, const MediaRect& rect) {
  VYR_TRACE(variant, pattern);
  // Variant 0 may be the bitmap itself, which is not the font's to replace.
  if (variant < 1 || variant >= FontVariantCount || graphics == nullptr) return;
  graphics->DeleteTile(&variants[variant]);
  // The font has the variant only once drawn: the terminal error of memory
  // that ran out on the way drew its version text with a variant that had
  // no pixels.
  MediaSurface* tile = nullptr;
  const int32_t width = FontColumns * glyphWidth, height = FontRows * glyphHeight;
  graphics->LoadTileFromBitmap(&tile, width, height, glyphWidth, glyphHeight, false);
  if (tile == nullptr) return;
  if (pattern != nullptr) {
    for (int32_t row = 0; row < FontRows; ++row) {
      for (int32_t column = 0; column < FontColumns; ++column) {
        // Starting the pattern afresh at each cell gives every glyph the same part of it, wherever
        // the glyph stands in the bitmap.
        graphics->DrawBlk(pattern, tile, column * glyphWidth, row * glyphHeight, rect, true);
      }
    }
  } else {
    graphics->SurfaceFillRect(tile, 0, 0, width, height, variant);
  }
  if (bitmap != nullptr) {
    // With the glyph colour as key, the shape pixels are left out of the copy and the fill shows
    // through them, while the other pixels cover it. The fill must therefore be drawn first.
    graphics->SetColourKey(bitmap, glyphColour);
    graphics->DrawTrans(bitmap, tile, 0, 0, MediaRect{0, 0, bitmap->width, bitmap->height}, true);
  }
  variants[variant] = tile;
}

int32_t VyrFont::GlyphCell(char character) {
  if (character >= 'A' && character <= 'Z') return capitalsCell + (character - 'A');
  if (character >= 'a' && character <= 'z') return smallLettersCell + (character - 'a');
  // strchr also finds the terminator, so without this test a zero character would come out as 27 +
  // 5 = 32, the cell of '0'.
  if (character == '\0') return 0;
  if (const char* sign = strchr(firstRowSigns, character)) {
    return firstRowSignsCell + static_cast<int32_t>(sign - firstRowSigns);
  }
  if (const char* sign = strchr(secondRowSigns, character)) {
    return secondRowSignsCell + static_cast<int32_t>(sign - secondRowSigns);
  }
  return 0;
}

void DrawText(VyrFont* font, MediaSurface* destination, const char* text, int32_t x, int32_t y,
              int32_t variant, int16_t alpha, int32_t alignment) {
  VYR_TRACE(font, destination, text, x, y, variant, alpha, alignment);
  // Logged before the checks, so a call that draws nothing still leaves an entry.
  MediaDrawLogAdd(MediaDrawKind::Text, font, variant, x, y, alignment, text);
  if (font == nullptr || destination == nullptr || text == nullptr) return;
  const int32_t width = font->glyphWidth, height = font->glyphHeight;
  int32_t lines = 1;
  for (const char* at = text; *at != '\0'; ++at) lines += *at == TextLineBreak ? 1 : 0;
  if (alignment == FontAlignCentreBoth) y -= lines * (font->gaps[0] + height) / 2;
  MediaSurface* tile =
      variant >= 0 && variant < FontVariantCount ? font->variants[variant] : nullptr;
  const char* line = text;
  for (int32_t index = 0; index < lines; ++index) {
    const char* end = strchr(line, TextLineBreak);
    if (end == nullptr) end = line + strlen(line);
    const int32_t count = static_cast<int32_t>(end - line);
    int32_t at = x;
    if (alignment == FontAlignRight) {
      at = x - count * width;
    } else if (alignment == FontAlignCentre || alignment == FontAlignCentreBoth) {
      at = x - count * width / 2;
    }
    for (const char* character = line; character < end; ++character, at += width) {
      if (tile == nullptr) continue;
      const int32_t cell = VyrFont::GlyphCell(*character);
      // The remainder gives the column and the quotient the row: 'b' is cell 65, so column 1 of
      // row 2, at left = width and top = 2 * height.
      const int32_t left = cell % FontColumns * width, top = cell / FontColumns * height;
      const MediaRect rect{left, top, left + width, top + height};
      if (alpha != 0) {
        font->graphics->DrawTransAlpha(tile, destination, at, y, rect, alpha);
      } else {
        font->graphics->DrawTrans(tile, destination, at, y, rect, true);
      }
    }
    y += LineStep(font, index);
    // On the last line, end is the terminator; staying on it keeps the pointer inside the text.
    line = *end != '\0' ? end + 1 : end;
  }
}

int32_t FontLinesWithin(const VyrFont* font, int32_t room) {
  VYR_TRACE(font, room);
  if (font == nullptr) return 0;
  int32_t lines = 0;
  for (int32_t top = 0; top + font->glyphHeight <= room; top += LineStep(font, lines)) ++lines;
  return lines;
}

void InitFontCol(int32_t variant, BitmapDefinition* bitmap) {
  VYR_TRACE(variant, bitmap);
  if (bitmap == nullptr || Media.GameFont == nullptr) return;
  // Slot 0 has a picture only once the stored image is decoded. For a bitmap already realised this
  // returns at once.
  RestoreBitmap(bitmap, bitmap->slotCount);
  MediaSurface* surface = SlotSurface(bitmap, 0);
  if (surface == nullptr) return;
  // A variant remade on the font in use, which the terminal error draws
  // with: one handed out before it is whole shows only when the making's
  // last allocation fails, which a sweep fails in each step.
  const utilAllocationStep step("font-variant");
  Media.GameFont->AddIndex(variant, surface,
                           MediaRect{0, 0, bitmap->widths[0], bitmap->heights[0]});
}

void InitCharacterColour(PartyRecord& party, int32_t member) {
  VYR_TRACE(&party, member);
  VyrMediaGraphics* graphics = HostGraphics();
  VyrData* data = HostData();
  if (graphics == nullptr || data == nullptr || member < 0 || member >= PartySlotCount) return;
  const InterfaceDefinition* element = data->furtherElements[member];
  const TileDefinition* stripTile =
      element != nullptr && element->cell != nullptr ? element->cell->tile : nullptr;
  auto* strip = stripTile != nullptr ? static_cast<MediaSurface*>(stripTile->handle) : nullptr;
  const CharacterRecord* character = party.members[member];
  const TilePointer* portrait = character != nullptr ? character->partyPortrait : nullptr;
  auto* picture = portrait != nullptr && portrait->tile != nullptr
                      ? static_cast<MediaSurface*>(portrait->tile->handle)
                      : nullptr;
  // Each member has a row of their own on the strip, so member 2 starts at y = 56.
  const int32_t stripY = stripHeight * member;
  if (picture != nullptr) {
    // Beside the face the portrait holds a colour sample and a swatch strip.
    const int32_t w = portrait->tile->cellWidth;
    if (Media.GameFont != nullptr) {
      const utilAllocationStep step("font-variant");
      // A 12 x 12 sample, starting 10 pixels right of the face, fills the glyphs; member 2 gets
      // variant 20.
      Media.GameFont->AddIndex(memberVariantBase + member, picture,
                               MediaRect{w + 10, 0, w + 22, 12});
    }
    if (strip != nullptr) {
      for (int32_t sample = 0; sample < stripSamples; ++sample) {
        // The swatch is 38 x 28, exactly one step across and one row down, so four copies fill 152
        // pixels without a gap.
        graphics->DrawBlk(picture, strip, sample * stripSampleWidth, stripY,
                          MediaRect{w + 10, 22, w + 48, 50}, true);
      }
    }
  }
  VyrModule* module = HostModule();
  if (strip != nullptr && module != nullptr) {
    // Drawn after the swatches, which would otherwise cover it, and also for a member without a
    // portrait.
    DrawBitmap(strip, module->graphicsInterface()[stripFrameBitmap], 0, 0, stripY, BlitModeNormal,
               0.0f, 0, false);
  }
}

void FadeToBlack() {
  VYR_TRACE();
  VyrMediaGraphics* graphics = HostGraphics();
  if (graphics != nullptr) graphics->ScreenFadeToBlack();
  HostRequestRedraw();
}
