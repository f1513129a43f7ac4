/*
 * Composes each menu screen in the same order: find the box's corner, draw the frame with its
 * buttons, then put texts and captions on top. Nearly all state is read from globals: MenuList for
 * lists and selection, Discovery for save slots and import rows, Shell for results, Keyboard for
 * the typed save name, and GameModule for names and pictures. Nothing here changes that state or
 * handles a click; a disabled button is only given a different caption colour. MenuSaveAllowed is
 * the one function that decides something, and DrawMenu shows its answer.
 */
#include "game/shell/screens/ShellMenuScreens.h"

#include "data/ObjectRoles.h"
#include "data/VyrData.h"
#include "game/media/FontTextBox.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellGraphics.h"
#include "game/shell/input/ShellKeyboard.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/screens/ShellPartyMaker.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellMenuScreens")

namespace {

const char* const emptySlotText = "       --- EMPTY SLOT ---";
const char* const typeNameText = "PLEASE TYPE YOUR FILENAME HERE";
constexpr int32_t textBlack = 0;
// The terminal error's text is centred on this line of its box, and never
// climbs above the top line.
constexpr int32_t terminalCentreY = 69, terminalTopY = 20;

// Gives an empty text without a module or a module name, so the result can go straight into a %s.
const char* DungeonName() {
  return GameModule != nullptr ? utilTextOrEmpty(GameModule->name) : "";
}

// A box of one button with a main text, centred on the screen.
void DrawCentredNotice(const std::string& text) {
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeOne(Back(), at.x, at.y);
  DrawMenuTextMain(Back(), at.x, at.y, text.c_str());
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonSingle, "OK", true);
}

// The eight save slots on lines 0 to 7; with emptySelectable the selected
// slot shows selected even when empty (a game can be saved into it).
void DrawSaveSlots(int32_t x, int32_t y, bool emptySelectable) {
  for (int32_t slot = 0; slot < SaveSlotCount; ++slot) {
    const char* label = Discovery.SaveSlotLabels[slot];
    const bool selected = slot == Discovery.SelectedSaveSlot;
    int32_t style = MenuLineNormal;
    if (selected && (label != nullptr || emptySelectable)) {
      style = MenuLineSelected;
    } else if (label == nullptr) {
      style = MenuLineUnselectable;
    }
    DrawMenuTextLine(Back(), x, y, slot, label != nullptr ? label : emptySlotText, style);
  }
}

// An active item: a floor or wall item that is not switched off.
bool ItemActive(const ItemRecord& item, const ObjectDefinition* type) {
  if (type->kind == ObjectKindFloor) return item.Floor()->inactive == 0;
  if (type->kind == ObjectKindWall) return item.Wall()->inactive == 0;
  return true;
}

// The rule of the items on the party's tile.
bool SavePermittedOnPartysTile(const VyrModule& module) {
  const PartyRecord& party = module.party;
  bool allowed = module.restrictSaves == 0;
  bool forbidden = false;
  // A number of 0 or below ends the chain; the step to the next item is at the end of the body.
  for (int16_t number = module.FirstItemOnTile(party.x, party.y, party.level); number > 0;) {
    const ItemRecord& item = module.items[number];
    if (item.object < 0) break;
    const ObjectDefinition* type = TableRecord(GameData->objects, item.object);
    // An item without a known type has no say, but the walk goes on past it.
    if (type != nullptr && ItemActive(item, type)) {
      allowed = allowed || HasRole(GameData, type, ObjectRole::PermitsSaving);
      forbidden = forbidden || HasRole(GameData, type, ObjectRole::ForbidsSaving);
    }
    number = item.next;
  }
  return allowed && !forbidden;
}

// Draws one row of the import list for DrawMenuWindow: row is the index into ImportRows, line the
// place on the screen. Headings and titles are never selectable; only member rows can be
// highlighted.
void DrawMakeNewRow(MediaSurface* surface, int32_t x, int32_t y, int32_t row, int32_t line) {
  const ImportRow& importRow = Discovery.ImportRows[row];
  // The entry is looked up before the kind is tested, so headings and titles need a valid entry
  // index as well.
  const ImportPartyEntry& entry = *Discovery.ImportPartyList.entries[importRow.entry];
  if (importRow.kind == ImportRowHeading) {
    DrawMenuTextLine(surface, x, y, line, entry.dungeonName, MenuLineUnselectable);
    return;
  }
  if (importRow.kind == ImportRowTitle) {
    const std::string text =
        utilFormat(" %s", utilTextOrEmpty(entry.description));
    DrawMenuTextLine(surface, x, y, line, text.c_str(), MenuLineUnselectable);
    return;
  }
  const CharacterRecord* member = ImportRowMember(row);
  if (member == nullptr) return;
  char digit = ' ';
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    // A member already picked shows the number of the party slot that holds its row: when
    // PartySlots[2] is this row, the digit is 3. A row in no slot keeps the blank, so the names
    // stay in line.
    if (Discovery.PartySlots[slot] == row) digit = static_cast<char>('1' + slot);
  }
  const std::string text =
      utilFormat(" %c %s %s", digit, utilTextOrEmpty(member->name),
                 utilTextOrEmpty(member->title));
  // The highlight compares the row with the selection of MenuList, so both lists have to number
  // their rows alike.
  DrawMenuTextLine(surface, x, y, line, text.c_str(),
                   row == MenuList.MenuSelection ? MenuLineSelected : MenuLineNormal);
}

// A list screen of two buttons: the menu list, "LOAD" and "CANCEL".
void DrawFileList() {
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeTwo(Back(), at.x, at.y);
  DrawMenuItems(Back(), at.x, at.y);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonLeft, "LOAD", SelectedItemSelectable());
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonRight, "CANCEL", true);
}

}  // namespace

// The status pointer must be valid, as a text is written on every path. The reasons are tried in
// order, and the first that applies is the one shown: critical compile errors, then a test game,
// then the rule of the party's tile. Without a module, and outside a test game, the last branch
// refuses the save with an empty name.
bool MenuSaveAllowed(std::string* status) {
  VYR_TRACE();
  const char* name = DungeonName();
  bool allowed = false;
  if (GameModule != nullptr && GameModule->compileCriticals > 0) {
    *status = utilFormat("%s\\CAN'T SAVE DUE TO COMPILE ERRORS", name);
  } else if (GameSettings.test) {
    *status = utilFormat("%s\\CAN'T SAVE - TEST GAME", name);
  } else {
    allowed = GameModule != nullptr && SavePermittedOnPartysTile(*GameModule);
    *status = utilFormat(
        allowed ? "%s\\GAME PAUSED - READY TO SAVE" : "%s\\THIS GAME CAN NOT BE SAVED HERE", name);
  }
  return allowed;
}

void DrawMenu() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementView);
  std::string status;
  // The text and the state of the save button come from this one call, so they cannot disagree.
  const bool allowed = MenuSaveAllowed(&status);
  DrawMenuTypeThree(Back(), at.x, at.y);
  DrawMenuTextMain(Back(), at.x, at.y, status.c_str());
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonUpper, "CANCEL", true);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonLeft, "SAVE GAME", allowed);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonRight, "QUIT GAME", true);
}

void DrawMenuSaving() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementView);
  DrawMenuTypeZero(Back(), at.x, at.y);
  DrawMenuTextMain(Back(), at.x, at.y, "SAVING...");
}

void DrawMenuSaved() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementView);
  DrawMenuTypeOne(Back(), at.x, at.y);
  DrawMenuTextMain(Back(), at.x, at.y, Shell.SaveFailed ? "GAME NOT SAVED" : "GAME SAVED");
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonSingle, "OK", true);
}

void DrawMenuSound() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementView);
  MediaSurface* back = Back();
  DrawMenuTypeOne(back, at.x, at.y);
  // The levels are copied from the settings anew on each call, so a changed volume shows at the
  // next drawing.
  const struct {
    const char* title;
    int32_t centre;
    int32_t check;
    int32_t level;
  } columns[] = {
      {"SOUND VOLUME", MenuSoundCentre, MenuSoundCheckLeft, GameSettings.media.soundLevel},
      {"MUSIC VOLUME", MenuMusicCentre, MenuMusicCheckLeft, GameSettings.media.musicLevel},
  };
  BitmapDefinition** menus = GameModule != nullptr ? GameModule->graphicsMenus() : nullptr;
  for (const auto& column : columns) {
    DrawMenuSafeText(back, column.title, at.x + column.centre, at.y + MenuVolumeTitleTop,
                     MenuColourMain, 0, FontAlignCentre);
    // The y place falls by one step per level, so level 0, "OFF", is at the bottom and the loudest
    // at the top.
    for (int32_t level = VolumeLevels - 1; level >= 0; --level) {
      const std::string text = level == 0 ? "    OFF" : utilFormat("    %i  ", level);
      DrawMenuSafeText(back, text.c_str(), at.x + column.centre,
                       at.y + MenuLevelTextTop - MenuLevelStep * level, MenuColourMain, 0,
                       FontAlignCentre);
      // Without a module there are no check pictures, but the level texts are still drawn.
      if (menus == nullptr) continue;
      // Only the level equal to the setting gets the pressed picture, which makes each column work
      // as a single choice.
      BitmapDefinition* check =
          menus[level == column.level ? MenuButtonCheckDown : MenuButtonCheckUp];
      if (check != nullptr) {
        DrawBitmap(back, check, 0, at.x + column.check,
                   at.y + MenuLevelCheckTop - MenuLevelStep * level, BlitModeNormal, 0.0f, 0,
                   false);
      }
    }
  }
  DrawMenuTextButton(back, at.x, at.y, MenuButtonSingle, "OK", true);
}

void DrawMenuResume() {
  VYR_TRACE();
  DrawCentredNotice("GAME LOADED, READY TO PLAY.");
}

void DrawMenuPlaybackResume() {
  VYR_TRACE();
  DrawCentredNotice("GAME LOADED, READY TO VIEW.");
}

void DrawMenuCompileResults() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeOne(Back(), at.x, at.y);
  // Results that tell a log and a module not written ran into the button,
  // and a long path ran off the box at both sides: the text is laid out
  // inside the box, above the button.
  constexpr int32_t textTop = 37;
  // The single button's top is 198, so the text has 198 - 37 = 161 pixels of height.
  const std::string shown =
      MenuSafeTextWithin(Shell.ResultsText, MenuButtonTop(MenuButtonSingle) - textTop);
  DrawMenuSafeText(Back(), shown.c_str(), at.x + 224, at.y + textTop, MenuColourMain, 0,
                   FontAlignCentre);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonSingle, "OK", true);
}

void DrawMenuCantResume() {
  VYR_TRACE();
  DrawCentredNotice(utilFormat("%s\\\\CANNOT FIND ANY SAVED GAMES", DungeonName()));
}

void DrawMenuCantResumeEnd() {
  VYR_TRACE();
  DrawCentredNotice(utilFormat("%s\\\\CANNOT FIND SAVED GAME", DungeonName()));
}

// Shows MenuList in a box with one button; "OK" is shown disabled while the selected line cannot
// be chosen, as with the one empty line of an empty list.
void DrawMenuModule() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeOne(Back(), at.x, at.y);
  DrawMenuItems(Back(), at.x, at.y);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonSingle, "OK", SelectedItemSelectable());
}

void Searching() {
  VYR_TRACE();
  DrawMenuTypeInfo(Back(), "SEARCHING FOR SAVED GAMES...");
}

void DrawMenuSavingChampions() {
  VYR_TRACE();
  DrawMenuTypeInfo(Back(), "SAVING CHAMPIONS...");
}

void DrawMenuLoadingGame() {
  VYR_TRACE();
  DrawMenuTypeInfo(Back(), "LOADING GAME...");
}

void DrawMenuPlaybackGame() {
  VYR_TRACE();
  DrawMenuTypeInfo(Back(), "LOADING RECORDING...");
}

// The rows come from Discovery.ImportRows, but scrolling, highlight and the "SELECT" caption come
// from MenuList. The two must therefore be built with the same rows in the same order.
void DrawMenuMakeNew() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeTwo(Back(), at.x, at.y);
  if (Discovery.ImportRows != nullptr) {
    DrawMenuWindow(Back(), at.x, at.y, Discovery.ImportRowCount, DrawMakeNewRow);
  }
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonLeft, "SELECT", SelectedItemSelectable());
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonRight, "CANCEL", true);
}

void DrawMenuTerminalError() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeOne(Back(), at.x, at.y);
  // The message needs the boot font, not the game font; without it only the frame stays.
  if (Media.BootFont == nullptr) return;
  // Mended: a long path in the message ran off the box at both sides, and
  // off the screen; the text is laid out inside the box, still centred on
  // its line, and never up into the version string: it has as much room
  // below the line as above. Centring counts the last line's gap, which
  // the room does not, but half the boot font's one pixel rounds away.
  const std::string shown = FontTextInBox(Media.BootFont, Shell.ResultsText,
                                          MenuBoxWidth - 2 * MenuTextMargin,
                                          2 * (terminalCentreY - terminalTopY));
  DrawText(Media.BootFont, Back(), shown.c_str(), at.x + 224, at.y + terminalCentreY, textBlack, 0,
           FontAlignCentreBoth);
}

void DrawMenuLoad() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  DrawMenuTypeTwo(Back(), at.x, at.y);
  DrawSaveSlots(at.x, at.y, false);
  // The caption depends on whether any saved game was found, not on the selected slot.
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonLeft, "LOAD", !Discovery.NoSavedGames);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonRight, "CANCEL", true);
}

void DrawMenuSavingDisplay() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementView);
  DrawMenuTypeSave(Back(), at.x, at.y);
  DrawSaveSlots(at.x, at.y, true);
  const bool typed = Keyboard.SaveNameTyped > 0;
  DrawMenuTextLine(Back(), at.x, at.y, MenuListLines - 1, typed ? Keyboard.SaveName : typeNameText,
                   MenuLineNormal);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonLeft, "SAVE", typed);
  DrawMenuTextButton(Back(), at.x, at.y, MenuButtonRight, "CANCEL", true);
}

void DrawMenuEdit() {
  VYR_TRACE();
  const ScreenPoint at = MenuOrigin(MenuPlacementCentred);
  MediaSurface* back = Back();
  DrawMenuTypeThree(back, at.x, at.y);
  DrawMenuTextButton(back, at.x, at.y, MenuButtonUpper, "RETURN", true);
  DrawMenuTextButton(back, at.x, at.y, MenuButtonLeft, "LOAD PORTRAIT", true);
  DrawMenuTextButton(back, at.x, at.y, MenuButtonRight, "LOAD COLOURS", true);
  BitmapDefinition* frame =
      GameModule != nullptr ? GameModule->graphicsInterface()[InterfaceCharPortrait] : nullptr;
  // The box and its buttons are already drawn, so a missing frame or portrait only leaves out the
  // picture.
  if (frame == nullptr) return;
  // Centres the frame in the box; the face and the bars below are placed from this same edge.
  const int32_t left = at.x + (MenuBoxWidth - frame->widths[0]) / 2;
  DrawBitmap(back, frame, 0, left, at.y + 34, BlitModeNormal, 0.0f, 0, false);
  const CharacterRecord* member = ImportRowMember(PartyMakerRow);
  const TilePointer* portrait = member != nullptr ? member->partyPortrait : nullptr;
  if (portrait == nullptr || portrait->tile == nullptr || portrait->tile->handle == nullptr) return;
  auto* source = static_cast<MediaSurface*>(portrait->tile->handle);
  constexpr int32_t faceWidth = 64, faceHeight = 58, barWidth = 8, barHeight = 50;
  // The face is the 64 by 58 cell at the portrait's place on its tile.
  Shell.GameGraphics->DrawTrans(
      source, back, left + 14, at.y + 34,
      MediaRect{portrait->x, portrait->y, portrait->x + faceWidth, portrait->y + faceHeight});
  static constexpr int32_t barPlaces[] = {92, 106, 120};
  for (int32_t bar = 0; bar < 3; ++bar) {
    // The bar's colours are a strip 8 wide and 50 high directly to the right of the face on the
    // same tile. That one strip is drawn three times, 14 pixels apart, so the tile must reach at
    // least 72 pixels past the portrait's x.
    const int32_t column = portrait->x + faceWidth;
    Shell.GameGraphics->DrawBlk(
        source, back, left + barPlaces[bar], at.y + 38,
        MediaRect{column, portrait->y, column + barWidth, portrait->y + barHeight});
  }
}

// Looks the same as the colour list below; what is listed depends on what MenuList was filled with
// beforehand.
void DrawMenuEditLoadPort() {
  VYR_TRACE();
  DrawFileList();
}

void DrawMenuEditLoadCols() {
  VYR_TRACE();
  DrawFileList();
}
