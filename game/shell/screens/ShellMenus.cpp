/*
 * Supplies the parts that the menu screens are put together from: box corners, frames with
 * buttons, and texts placed from a box's corner. DrawFrame lays down the picture, then its
 * buttons, then the version string, and callers add their texts afterwards. Button pictures and
 * captions share one table of places, so they stay together. All of it has to work before a module
 * or the game font is loaded, hence the fallbacks in DrawMenuPicture and DrawMenuSafeText.
 * DrawMenuWindow does the scrolling for any list, reading MenuList for the first row and calling
 * back for each visible one.
 */
#include "game/shell/screens/ShellMenus.h"

#include <initializer_list>

#include "data/VyrData.h"
#include "game/media/FontTextBox.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"
#include "support/utilVersion.h"

VYR_TRACE_MODULE("ShellMenus")

const char* const MenuScrollUpMark = "                z";
const char* const MenuScrollDownMark = "                y";

namespace {

// The two pieces are joined at compile time, so VYR_VERSION must be a string literal.
const char* const versionText = "V" VYR_VERSION;

struct ButtonPlace {
  int32_t button;
  int32_t x, y;          // the picture, from the box's corner
  int32_t textX, textY;  // the caption's centre
  bool large;
};
// All places are measured from the box's corner. The single button takes the same row as the left
// and right pair, y 198, so a frame uses either the one or the other; the upper button is 74
// pixels higher.
const ButtonPlace buttonPlaces[] = {
    {MenuButtonLeft, 22, 198, 118, 227, false},
    {MenuButtonRight, 234, 198, 332, 227, false},
    {MenuButtonUpper, 22, 124, 224, 153, true},
    {MenuButtonSingle, 22, 198, 224, 227, true},
};

// Gives null for a number that is not in the table; callers then draw nothing.
const ButtonPlace* FindButton(int32_t button) {
  for (const ButtonPlace& place : buttonPlaces) {
    if (place.button == button) return &place;
  }
  return nullptr;
}

BitmapDefinition* ModuleMenuBitmap(int which) {
  return GameModule != nullptr ? GameModule->graphicsMenus()[which] : nullptr;
}

// A whole installation tile, colour-keyed; nothing when it is missing.
void DrawInstallationTile(MediaSurface* surface, WellKnownTileSlot slot, int32_t x, int32_t y) {
  const TileDefinition* tile = GameData != nullptr ? GameData->wellKnownTiles[slot] : nullptr;
  if (tile == nullptr || tile->handle == nullptr || Shell.GameGraphics == nullptr) return;
  Shell.GameGraphics->DrawTrans(static_cast<MediaSurface*>(tile->handle), surface, x, y,
                                MediaRect{0, 0, tile->width, tile->height});
}

// A module picture of the menus; the single frame and the large buttons
// fall back on the installation's tiles while no module is loaded.
void DrawMenuPicture(MediaSurface* surface, int which, int32_t x, int32_t y) {
  if (GameModule != nullptr) {
    BitmapDefinition* bitmap = ModuleMenuBitmap(which);
    // With a module loaded, a picture it lacks is left out; the installation's tiles do not stand
    // in for it.
    if (bitmap != nullptr) DrawBitmap(surface, bitmap, 0, x, y, BlitModeNormal, 0.0f, 0, false);
    return;
  }
  switch (which) {
    case MenuStyleSingle:
      DrawInstallationTile(surface, TileDefaultMenu, x, y);
      break;
    case MenuButtonLargeUp:
      DrawInstallationTile(surface, TileMenuButtonLargeUp, x, y);
      break;
    case MenuButtonLargeDown:
      DrawInstallationTile(surface, TileMenuButtonLargeDown, x, y);
      break;
    // Small buttons and the other frames have no installation tile, so without a module they stay
    // undrawn.
    default:
      break;
  }
}

// A button, pressed while a press on it waits for its release.
void DrawButton(MediaSurface* surface, int32_t x, int32_t y, int32_t button) {
  const ButtonPlace* place = FindButton(button);
  if (place == nullptr) return;
  // PressedMenuButton is 0 when nothing is held, which leaves every button up.
  const bool pressed = MenuList.PressedMenuButton == button;
  const int picture = place->large ? (pressed ? MenuButtonLargeDown : MenuButtonLargeUp)
                                   : (pressed ? MenuButtonSmallDown : MenuButtonSmallUp);
  DrawMenuPicture(surface, picture, x + place->x, y + place->y);
}

void DrawFrame(MediaSurface* surface, int style, int32_t x, int32_t y,
               std::initializer_list<int32_t> buttons) {
  DrawMenuPicture(surface, style, x, y);
  for (int32_t button : buttons) DrawButton(surface, x, y, button);
  DrawMenuVersionString(surface, x, y);
}

// Without graphics the size is 0, which makes the centred corners negative but does not fail.
int32_t ScreenWidth() {
  return Shell.GameGraphics != nullptr ? Shell.GameGraphics->screenWidth : 0;
}
int32_t ScreenHeight() {
  return Shell.GameGraphics != nullptr ? Shell.GameGraphics->screenHeight : 0;
}

}  // namespace

// The view placement uses the layout's dungeon view corner; any other value centres a full-size
// box on the screen.
ScreenPoint MenuOrigin(int32_t placement) {
  if (placement == MenuPlacementView) return ScreenLayout.DungeonView;
  return ScreenPoint{static_cast<int16_t>((ScreenWidth() - MenuBoxWidth) / 2),
                     static_cast<int16_t>((ScreenHeight() - MenuBoxHeight) / 2)};
}

// The notice box has its own height, so it needs its own centring.
ScreenPoint MenuNoticeOrigin() {
  return ScreenPoint{static_cast<int16_t>((ScreenWidth() - MenuBoxWidth) / 2),
                     static_cast<int16_t>((ScreenHeight() - MenuNoticeHeight) / 2)};
}

void DrawMenuTypeInfo(MediaSurface* surface, const char* text) {
  VYR_TRACE(surface, text);
  const ScreenPoint at = MenuNoticeOrigin();
  DrawMenuPicture(surface, MenuStyleInfo, at.x, at.y);
  DrawMenuSafeText(surface, text, at.x + 224, at.y + 65, MenuColourPlain, 0, FontAlignCentreBoth);
  DrawMenuVersionString(surface, at.x, at.y);
}

void DrawMenuTypeZero(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  DrawFrame(surface, MenuStyleEmpty, x, y, {});
}

void DrawMenuTypeOne(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  DrawFrame(surface, MenuStyleSingle, x, y, {MenuButtonSingle});
}

void DrawMenuTypeTwo(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  DrawFrame(surface, MenuStyleSingle, x, y, {MenuButtonLeft, MenuButtonRight});
}

void DrawMenuTypeThree(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  DrawFrame(surface, MenuStyleDouble, x, y, {MenuButtonLeft, MenuButtonRight, MenuButtonUpper});
}

void DrawMenuTypeSave(MediaSurface* surface, int32_t x, int32_t y) {
  VYR_TRACE(surface, x, y);
  DrawFrame(surface, MenuStyleSave, x, y, {MenuButtonLeft, MenuButtonRight});
}

// Translates the menu's named colours for the safe font: main and enabled texts share 7, selected
// is 11, and the version, unselectable and disabled texts share 4. Other values pass through
// unchanged.
int32_t MenuSafeColour(int32_t colour) {
  switch (colour) {
    case MenuColourMain:
    case MenuColourEnabled:
      return 7;
    case MenuColourSelected:
      return 11;
    case MenuColourVersion:
    case MenuColourUnselectable:
    case MenuColourDisabled:
      return 4;
    default:
      return colour;
  }
}

// The game font is preferred and takes the colour as given; only the safe font gets the translated
// one. With neither font loaded no text appears.
void DrawMenuSafeText(MediaSurface* surface, const char* text, int32_t x, int32_t y, int32_t colour,
                      int16_t alpha, int32_t alignment) {
  VYR_TRACE(text, x, y, colour, alpha, alignment);
  if (Media.GameFont != nullptr) {
    DrawText(Media.GameFont, surface, text, x, y, colour, alpha, alignment);
  } else if (Media.SafeFont != nullptr) {
    DrawText(Media.SafeFont, surface, text, x, y, MenuSafeColour(colour), alpha, alignment);
  }
}

std::string MenuSafeTextWithin(const std::string& text, int32_t room) {
  VYR_TRACE(text, room);
  // Must choose the font just as DrawMenuSafeText does, or the text would be laid out with the
  // widths of a font it is not drawn in.
  const VyrFont* font = Media.GameFont != nullptr ? Media.GameFont : Media.SafeFont;
  return FontTextInBox(font, text, MenuBoxWidth - 2 * MenuTextMargin, room);
}

// Measured from the box's corner, not the screen; an unknown button gives 0.
int32_t MenuButtonTop(int32_t button) {
  const ButtonPlace* place = FindButton(button);
  return place != nullptr ? place->y : 0;
}

// The text is centred both ways on a point 224 right and 69 down from the corner, so extra lines
// grow up and down alike.
void DrawMenuTextMain(MediaSurface* surface, int32_t x, int32_t y, const char* text) {
  VYR_TRACE(text);
  DrawMenuSafeText(surface, text, x + 224, y + 69, MenuColourMain, 0, FontAlignCentreBoth);
}

void DrawMenuTextButton(MediaSurface* surface, int32_t x, int32_t y, int32_t button,
                        const char* text, bool enabled) {
  VYR_TRACE(button, text, enabled);
  const ButtonPlace* place = FindButton(button);
  if (place == nullptr) return;
  // The flag changes only the caption's colour; the button's picture was already drawn with the
  // frame.
  DrawMenuSafeText(surface, text, x + place->textX, y + place->textY,
                   enabled ? MenuColourEnabled : MenuColourDisabled, 0, FontAlignCentreBoth);
}

void DrawMenuVersionString(MediaSurface* surface, int32_t x, int32_t y) {
  // Right-aligned, so a longer version grows to the left and stays inside the box.
  DrawMenuSafeText(surface, versionText, x + 428, y + 6, MenuColourVersion, 0, FontAlignRight);
}

void DrawMenuTextLine(MediaSurface* surface, int32_t x, int32_t y, int32_t line, const char* text,
                      int32_t style) {
  // Indexed by the line style, so the order here must match the values of the MenuLine constants.
  // A style outside 0 to 2 falls back to the main colour.
  static constexpr int32_t colours[] = {MenuColourMain, MenuColourSelected, MenuColourUnselectable};
  const int32_t colour = style >= 0 && style <= 2 ? colours[style] : MenuColourMain;
  DrawMenuSafeText(surface, text, x + 28, y + MenuListTop + MenuListLineHeight * line, colour, 0,
                   FontAlignLeft);
}

void DrawMenuWindow(MediaSurface* surface, int32_t x, int32_t y, int32_t count,
                    MenuRowDrawer drawRow) {
  VYR_TRACE(MenuList.MenuTop, count, MenuList.MenuSelection);
  const int32_t top = MenuList.MenuTop;
  for (int32_t line = 0; line < MenuListLines; ++line) {
    if (line == 0 && top > 0) {
      DrawMenuTextLine(surface, x, y, line, MenuScrollUpMark, MenuLineNormal);
    } else if (line == MenuListLines - 1 && top + MenuListLines != count) {
      // The marks are drawn in the normal style, so they never look selected.
      DrawMenuTextLine(surface, x, y, line, MenuScrollDownMark, MenuLineNormal);
    } else if (top + line < count) {
      drawRow(surface, x, y, top + line, line);
    }
  }
}

void DrawMenuItems(MediaSurface* surface, int32_t x, int32_t y) {
  // Without items not even the scroll marks are drawn.
  if (MenuList.MenuItems == nullptr) return;
  DrawMenuWindow(surface, x, y, MenuList.MenuItemCount,
                 [](MediaSurface* on, int32_t atX, int32_t atY, int32_t row, int32_t line) {
                   const MenuItem& item = MenuList.MenuItems[row];
                   if (item.text == nullptr) return;
                   // Being unselectable comes before being selected, so the highlight appears only
                   // on an item that SelectedItemSelectable would accept.
                   const int32_t style = !item.selectable                ? MenuLineUnselectable
                                         : row == MenuList.MenuSelection ? MenuLineSelected
                                                                         : MenuLineNormal;
                   DrawMenuTextLine(on, atX, atY, line, item.text, style);
                 });
}
