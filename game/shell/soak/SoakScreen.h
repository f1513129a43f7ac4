// Where the monkey player's hand finds things on the 640 x 400 game area of
// the starter installation's screens: the buttons a player presses on
// purpose, and the places whose press ends the game.
#pragma once

#include <cstdint>

#include "data/VyrDataSheetBoxes.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/states/ProgStates.h"

struct SoakPoint {
  int32_t x;
  int32_t y;
};

struct SoakArea {
  int32_t left, top, right, bottom;  // right and bottom exclusive
  bool Holds(SoakPoint point) const {
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
};

namespace SoakScreen {

// The corners of the boxes over the view and centred on the game area.
constexpr SoakPoint ViewBox = {DungeonViewLeft, DungeonViewTop};
constexpr SoakPoint CentredBox = {(GameAreaWidth - MenuBoxWidth) / 2,
                                  (GameAreaHeight - MenuBoxHeight) / 2};
constexpr SoakArea InBox(SoakPoint box, MenuArea area) {
  return SoakArea{box.x + area.left, box.y + area.top, box.x + area.right, box.y + area.bottom};
}
constexpr SoakPoint Centre(SoakArea area) {
  return SoakPoint{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
}
// The game menu over the view: SAVE GAME (left), CANCEL (upper).
constexpr SoakPoint MenuSaveGame = Centre(InBox(ViewBox, MenuButtonArea(MenuButtonLeft)));
constexpr SoakPoint MenuCancel = Centre(InBox(ViewBox, MenuButtonArea(MenuButtonUpper)));
// The save slots over the view: line k, and CANCEL.
constexpr SoakPoint SaveSlotLine0 = Centre(InBox(ViewBox, MenuListLineArea(0)));
constexpr int32_t SaveSlotLineStep = MenuListLineHeight;
constexpr SoakPoint SaveCancel = Centre(InBox(ViewBox, MenuButtonArea(MenuButtonRight)));
// The one button of GAME SAVED over the view and of the centred notices.
constexpr SoakPoint SavedOk = Centre(InBox(ViewBox, MenuButtonArea(MenuButtonSingle)));
constexpr SoakPoint CentredOk = Centre(InBox(CentredBox, MenuButtonArea(MenuButtonSingle)));
// The end of a lost game: VIEW HINT ORACLE and RESTART THIS GAME.
constexpr SoakPoint EndOracle = {320, 300};
constexpr SoakPoint EndRestart = {320, 340};
// The entrance's switches but QUIT.
constexpr SoakPoint EntranceEnter = {555, 104};
constexpr SoakPoint EntranceResume = {555, 168};
constexpr SoakPoint EntranceScroll = {555, 296};
// The utility tablet: VIEW CREDITS AND THE GREAT HALL, RETURN TO THE
// DUNGEON ENTRANCE.
constexpr SoakPoint TabletCredits = {400, 95};
constexpr SoakPoint TabletEntrance = {400, 335};
// The hint oracle: its slot list's CANCEL (centred, right of the game
// menu's QUIT GAME), and DONE under the topics and the hints.
constexpr SoakPoint OracleSlotsCancel = Centre(InBox(CentredBox, MenuButtonArea(MenuButtonRight)));
constexpr SoakPoint OracleDone = {509, 370};
// The character sheet's icons along its top.
constexpr SoakPoint SheetSound = {335, 76};
constexpr SoakPoint SheetSave = {366, 76};
constexpr SoakPoint SheetSleep = {397, 76};
constexpr SoakPoint SheetExit = {430, 76};
// The sheet's picture of the member's places: the view's area.
constexpr SoakArea SheetArea = {DungeonViewLeft, DungeonViewTop, DungeonViewLeft + DungeonViewWidth,
                                DungeonViewTop + DungeonViewHeight};
// The centre of the sheet's box (data/VyrDataSheetBoxes.h: the carried
// places by slot, the eye, the mouth, a container's places), where the
// game's clicks find it in the starter installation.
constexpr SoakPoint SheetBox(int32_t box) {
  return SoakPoint{SheetArea.left + StarterSheetBox(box).x + SheetBoxSize / 2,
                   SheetArea.top + StarterSheetBox(box).y + SheetBoxSize / 2};
}
// The dungeon view's floor at the party's feet, where a click picks up
// what lies at the party's own corners or lays the mouse hand's object
// down there, and its upper middle, where it throws it.
constexpr SoakArea ViewFloor = {DungeonViewLeft + 16, DungeonViewTop + 244,
                                DungeonViewLeft + DungeonViewWidth - 16, DungeonViewTop + 254};
constexpr SoakArea ViewAir = {DungeonViewLeft + DungeonViewWidth / 4, DungeonViewTop + 20,
                              DungeonViewLeft + 3 * DungeonViewWidth / 4, DungeonViewTop + 60};
// A mirror on the wall the party faces, in the dungeon view.
constexpr SoakPoint MirrorFace = {224, 178};
// The mirror screen's choices in its picture: RESURRECT on the left,
// REINCARNATE on the right, CANCEL below them.
constexpr SoakPoint MirrorResurrect = {267, 220};
constexpr SoakPoint MirrorReincarnate = {382, 220};
constexpr SoakPoint MirrorCancel = {325, 296};
// The reincarnation screen's keyboard: three rows of eleven keys from the
// first key's centre (the last column is the key that moves on to the
// title), DELETE and DONE below it.
constexpr SoakPoint ReincarnationKey0 = {226, 234};
constexpr int32_t ReincarnationKeyStep = 20, ReincarnationKeyRows = 3, ReincarnationKeyColumns = 11;
constexpr SoakPoint ReincarnationDelete = {285, 295};
constexpr SoakPoint ReincarnationDone = {415, 295};
// The sound levels' boxes over the view (sound column; level L at
// SoundLevel0.y - SoundLevelStep L; the music column SoundMusicColumn
// to the right).
constexpr SoakPoint SoundLevel0 = {ViewBox.x + MenuSoundCheckLeft + MenuLevelCheckSide / 2,
                                   ViewBox.y + MenuLevelCheckTop + MenuLevelCheckSide / 2};
constexpr int32_t SoundLevelStep = MenuLevelStep;
constexpr int32_t SoundMusicColumn = MenuMusicCheckLeft - MenuSoundCheckLeft;
// The right-hand panels in the dungeon: the six arrows (the centre of
// arrow n's cell), the hands, the spell panel and the marching order.
constexpr SoakPoint Arrow(int32_t n) {
  return SoakPoint{PanelsLeft + MovementArrowWidth * (n % 3) + MovementArrowWidth / 2,
                   MovementArrowsTop + MovementArrowHeight * (n / 3) + MovementArrowHeight / 2};
}
constexpr SoakPoint Arrows[] = {Arrow(0), Arrow(1), Arrow(2), Arrow(3), Arrow(4), Arrow(5)};
// A panel's area above the next one, less a margin.
constexpr SoakArea HandsArea = {PanelsLeft, ActionsPanelTop, GameAreaWidth, MovementArrowsTop - 4};
constexpr SoakArea SpellArea = {PanelsLeft, SpellPanelTop, GameAreaWidth, ActionsPanelTop - 4};
constexpr SoakArea PortraitArea = {0, 0, DungeonViewWidth, DungeonViewTop};

}  // namespace SoakScreen

// Presses that end the game: the game menu's QUIT GAME (its release, once
// armed), the entrance's QUIT switch and the end screen's QUIT, each in its
// state and with a margin.
struct SoakQuitPlace {
  SoakArea area;
  int32_t state;
};
// A margin around a button.
constexpr SoakArea Around(SoakArea area, int32_t margin) {
  return SoakArea{area.left - margin, area.top - margin, area.right + margin, area.bottom + margin};
}
constexpr SoakQuitPlace SoakQuitPlaces[] = {
    {Around(SoakScreen::InBox(SoakScreen::ViewBox, MenuButtonArea(MenuButtonRight)), 8), StateMenu},
    {{476, 204, 636, 260}, StateEntrace},
    {{209, 366, 429, 394}, StateEndOfGame2},
};

// Whether a press here ends the game in some state.
inline bool InQuitArea(SoakPoint point) {
  for (const SoakQuitPlace& place : SoakQuitPlaces) {
    if (place.area.Holds(point)) return true;
  }
  return false;
}

// Whether a press here ends the game in the state given.
inline bool QuitsIn(SoakPoint point, int32_t state) {
  for (const SoakQuitPlace& place : SoakQuitPlaces) {
    if (place.area.Holds(point) && place.state == state) return true;
  }
  return false;
}
