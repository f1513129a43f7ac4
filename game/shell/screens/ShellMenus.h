// The drawn dialog boxes of the game: the framed boxes (448 x 272, or a low
// notice box of 448 x 124) with their push buttons, the text helpers that
// fall back to the installation's font before a module exists, and the
// ten-line list. The screens built from them are ShellMenuScreens.h.
#pragma once

#include <cstdint>
#include <string>

#include "game/shell/panels/ScreenLayout.h"

struct MediaSurface;

constexpr int32_t MenuBoxWidth = 448;
constexpr int32_t MenuBoxHeight = 272;
constexpr int32_t MenuNoticeHeight = 124;
// Between a box's side and the widest text laid out in it, inside the frame.
constexpr int32_t MenuTextMargin = 12;

// Buttons by their place in the box.
enum MenuButton : int32_t {
  MenuButtonNone = 0,
  MenuButtonLeft = 3,    // the left small button
  MenuButtonRight = 4,   // the right small button
  MenuButtonUpper = 5,   // the upper large button
  MenuButtonSingle = 6,  // the single large button
};

// Where a press finds a button or a list line, from the box's corner,
// right and bottom exclusive: a button's picture less its rim; a list
// line across the box, 16 pixels high from 24 down.
struct MenuArea {
  int32_t left, top, right, bottom;
};
constexpr MenuArea MenuButtonArea(int32_t button) {
  switch (button) {
    case MenuButtonLeft: return {26, 204, 210, 246};
    case MenuButtonRight: return {240, 204, 422, 246};
    case MenuButtonUpper: return {26, 130, 422, 172};
    case MenuButtonSingle: return {26, 204, 422, 246};
    default: return {0, 0, 0, 0};
  }
}
constexpr int32_t MenuListTop = 24, MenuListLineHeight = 16;
constexpr MenuArea MenuListLineArea(int32_t line) {
  return {26, MenuListTop + MenuListLineHeight * line, 422,
          MenuListTop + MenuListLineHeight * (line + 1)};
}
// The volume screen's sound and music columns: the title MenuVolumeTitleTop
// down and level n's text MenuLevelTextTop - MenuLevelStep * n down, both
// centred on the column's centre; level n's check button at the column's
// check left, MenuLevelCheckTop - MenuLevelStep * n down, where a press
// finds it within its side.
constexpr int32_t MenuSoundCentre = 112, MenuMusicCentre = 336;
constexpr int32_t MenuSoundCheckLeft = 92, MenuMusicCheckLeft = 316;
constexpr int32_t MenuVolumeTitleTop = 32, MenuLevelTextTop = 160;
constexpr int32_t MenuLevelCheckTop = 158, MenuLevelStep = 16, MenuLevelCheckSide = 14;

// Where a box stands: over the dungeon view, or centred on the screen.
enum MenuPlacement : int32_t {
  MenuPlacementView = 0,
  MenuPlacementCentred = 1,
};

// The steps of the sound volume the menus offer.
constexpr int32_t VolumeLevels = 8;

// Colour variants of the game font the menus use; without a module they
// map to the plain variants of the installation's font.
enum MenuColour : int32_t {
  MenuColourMain = 22,      // main text, list line, volume texts
  MenuColourSelected = 23,  // selected list line
  MenuColourVersion = 24,   // version string
  MenuColourUnselectable = 25,
  MenuColourEnabled = 26,   // enabled button text
  MenuColourDisabled = 27,  // disabled button text
  MenuColourPlain = 7,      // the plain main colour, for texts that have no module colour
};

// The styles of a list line.
enum MenuLineStyle : int32_t {
  MenuLineNormal = 0,
  MenuLineSelected = 1,
  MenuLineUnselectable = 2,
};

// The box's top-left corner for the placement.
ScreenPoint MenuOrigin(int32_t placement);
// The notice box's top-left corner.
ScreenPoint MenuNoticeOrigin();

// The frames; each ends with the version string.
void DrawMenuTypeInfo(MediaSurface* surface, const char* text);
void DrawMenuTypeZero(MediaSurface* surface, int32_t x, int32_t y);
void DrawMenuTypeOne(MediaSurface* surface, int32_t x, int32_t y);
void DrawMenuTypeTwo(MediaSurface* surface, int32_t x, int32_t y);
void DrawMenuTypeThree(MediaSurface* surface, int32_t x, int32_t y);
void DrawMenuTypeSave(MediaSurface* surface, int32_t x, int32_t y);

// With the game font, else with the safe font and the colour mapped to its
// plain variant; with neither nothing is drawn.
void DrawMenuSafeText(MediaSurface* surface, const char* text, int32_t x, int32_t y, int32_t colour,
                      int16_t alpha, int32_t alignment);
// The plain variant a module colour maps to.
int32_t MenuSafeColour(int32_t colour);
// The text as DrawMenuSafeText's font lays it out inside the box's text
// width and within room pixels from its first line's top (FontTextBox.h).
std::string MenuSafeTextWithin(const std::string& text, int32_t room);
// The top of a button's picture, from the box's corner (0 for none).
int32_t MenuButtonTop(int32_t button);
void DrawMenuTextMain(MediaSurface* surface, int32_t x, int32_t y, const char* text);
void DrawMenuTextButton(MediaSurface* surface, int32_t x, int32_t y, int32_t button,
                        const char* text, bool enabled);
void DrawMenuVersionString(MediaSurface* surface, int32_t x, int32_t y);
void DrawMenuTextLine(MediaSurface* surface, int32_t x, int32_t y, int32_t line, const char* text,
                      int32_t style);
// The ten lines of the menu list, with the scroll marks on lines 0 and 9
// when items lie beyond the window.
void DrawMenuItems(MediaSurface* surface, int32_t x, int32_t y);
// The same window over count rows of another list: drawRow draws row
// (MenuTop + line) on its line.
using MenuRowDrawer = void (*)(MediaSurface* surface, int32_t x, int32_t y, int32_t row,
                               int32_t line);
void DrawMenuWindow(MediaSurface* surface, int32_t x, int32_t y, int32_t count,
                    MenuRowDrawer drawRow);
// The marks the list shows on its first and last line: 16 blanks and an
// icon glyph of the fonts.
extern const char* const MenuScrollUpMark;
extern const char* const MenuScrollDownMark;
