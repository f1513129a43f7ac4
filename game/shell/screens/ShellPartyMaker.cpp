/*
 * Draws the screen on which a new party is put together, and saves screenshots.
 * Discovery.PartySlots holds one import row per slot, -1 for an empty one, and PartyMakerRow is
 * the row shown in the editor panel; ImportRowMember turns either into a champion.
 * DrawMakeNewCommon clears the buffer and draws the background and the slots, so DrawMakeNew calls
 * it first and then adds buttons, captions and the champion's details. SaveScreenshot stands apart
 * from this: it picks a free file name, writes the picture and then reports it in the message
 * area.
 */
#include "game/shell/screens/ShellPartyMaker.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "data/VyrData.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/load/ShellDiscovery.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/screens/ShellMenuList.h"
#include "game/shell/screens/ShellMenus.h"
#include "game/media/VyrMediaMessages.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/input/ShellMouse.h"
#include "game/shell/panels/ShellTexts.h"
#include "game/world/WorldHost.h"
#include "module/GameGlobals.h"
#include "module/VyrCharacterFields.h"
#include "module/VyrModule.h"
#include "support/utilFile.h"
#include "support/utilFormat.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellPartyMaker")

double PartyRating = 0;
// -1 stands for no row chosen; PartySlotOfRow answers -1 for it, so the first button reads ADD.
int32_t PartyMakerRow = -1;

namespace {

constexpr int32_t slotGap = 14;
constexpr int32_t faceWidth = 64, faceHeight = 58;
constexpr int32_t barWidth = 8, barHeight = 50;
constexpr int32_t effectivenessColour = MessageColourSystem;
constexpr int32_t nameColour = 43;
constexpr int32_t titleColour = 41;
constexpr int32_t labelColour = 44;
constexpr int32_t valueColour = 45;
constexpr int32_t screenshotColour = MessageColourSystem;
constexpr int printedScreenString = 500;
// The number in the file name has four digits, so 0 to 9999 are the usable values.
constexpr int32_t screenshotCount = 10000;
const char* const screensFolder = "Screens";

// Shell.GameGraphics is followed without a test, so the graphics must exist before any of the
// drawing below is called.
MediaSurface* UncheckedBack() { return Shell.GameGraphics->BackBuffer; }

BitmapDefinition* Interface(int which) {
  return GameModule != nullptr ? GameModule->graphicsInterface()[which] : nullptr;
}

void GameText(const std::string& text, int32_t x, int32_t y, int32_t colour, int32_t alignment) {
  if (Media.GameFont != nullptr) {
    DrawText(Media.GameFont, UncheckedBack(), text.c_str(), x, y, colour, 0, alignment);
  }
}

// The face and its three bars (health, stamina, mana; a bar of a maximum
// of 0 is left out) from the champion's party portrait; every bar is the
// one colour column right of the face.
void DrawSlotChampion(const CharacterRecord& member, int32_t x, int32_t y) {
  const TilePointer* portrait = member.partyPortrait;
  if (portrait == nullptr || portrait->tile == nullptr || portrait->tile->handle == nullptr) return;
  auto* source = static_cast<MediaSurface*>(portrait->tile->handle);
  // The face is copied from the sheet that the tile's handle points to, at the portrait's own
  // place on it.
  Shell.GameGraphics->DrawTrans(
      source, UncheckedBack(), x + 14, y,
      MediaRect{portrait->x, portrait->y, portrait->x + faceWidth, portrait->y + faceHeight});
  const int32_t maxima[] = {member.healthMax, member.staminaMax, member.manaMax};
  // The bars are 8 wide and 14 apart, which leaves 6 pixels between them. The 4 added to y centres
  // a bar of 50 against the face of 58. Their height does not depend on the value: only a maximum
  // of 0 or less changes anything.
  static constexpr int32_t barPlaces[] = {92, 106, 120};
  for (int bar = 0; bar < 3; ++bar) {
    if (maxima[bar] <= 0) continue;
    const int32_t column = portrait->x + faceWidth;
    Shell.GameGraphics->DrawBlk(source, UncheckedBack(), x + barPlaces[bar], y + 4,
                                MediaRect{column, portrait->y, column + barWidth,
                                          portrait->y + barHeight});
  }
}

void DrawButtonCaption(int32_t button, const char* text, bool usable) {
  const ScreenPoint e = ScreenLayout.PartyEditor;
  // Buttons count from 1 and stand 60 apart, so their captions are centred at 48, 108, 168 and 228
  // below the panel's corner. DrawMakeNew places the button pictures with the same step, and the
  // two must change together.
  GameText(text, e.x + 492, e.y + 48 + 60 * (button - 1),
           usable ? MenuColourEnabled : MenuColourDisabled, FontAlignCentreBoth);
}

void DrawValueLine(int32_t textNumber, int32_t value, int32_t left, int32_t right, int32_t y) {
  GameText(GetString(textNumber), left, y, labelColour, FontAlignLeft);
  // Values are kept in tenths and the division drops the rest, so 875 is shown as 87.
  GameText(utilFormat("%i", value / 10), right, y, valueColour, FontAlignRight);
}

}  // namespace

// Without the picture the width is 0, and PartyMakerSlotX then spaces the slots by the gap alone.
int32_t PartyMakerSlotWidth() {
  BitmapDefinition* stats = Interface(InterfaceCharStats);
  return stats != nullptr ? stats->widths[0] : 0;
}

int32_t PartyMakerSlotX(int32_t slot) {
  const int32_t w = PartyMakerSlotWidth();
  const int32_t width = Shell.GameGraphics != nullptr ? Shell.GameGraphics->screenWidth : 640;
  // The 42 is the three gaps of 14 between four slots, so it must follow slotGap. If the picture
  // were 138 wide on a 640 screen, the margin would be (640 - 552 - 42) / 2 = 23 and slot 1 would
  // start at 23 + 152 = 175.
  return (width - 4 * w - 42) / 2 + slot * (w + slotGap);
}

int32_t PartySlotOfRow(int32_t row) {
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    // Empty slots hold -1, so without the test on row a row of -1 would match the first empty
    // slot.
    if (row >= 0 && Discovery.PartySlots[slot] == row) return slot;
  }
  return -1;
}

bool PartyMakerFull() {
  const int32_t size = GameModule != nullptr ? GameModule->maxPartySize : PartySlotCount;
  // Only the last slot the module allows is looked at, which relies on slots being filled from the
  // front without gaps. A party size of 2 checks slot 1, and the clamp keeps the index inside the
  // array for any size.
  const int32_t last = std::clamp(size, 1, PartySlotCount) - 1;
  return Discovery.PartySlots[last] != -1;
}

void DrawMakeNewCommon() {
  VYR_TRACE();
  ClearBackBuffer();
  DrawUtilityBitmap(UtilityPictureMakeNew);
  const ScreenPoint g = ScreenLayout.GameArea;
  const int32_t width = Shell.GameGraphics->screenWidth;
  GameText(utilFormat("PARTY EFFECTIVENESS: %i%%", Discovery.PartyEffectiveness), width / 2,
           g.y + 105, effectivenessColour, FontAlignCentre);
  const int32_t w = PartyMakerSlotWidth();
  const int32_t maxSize = GameModule != nullptr ? GameModule->maxPartySize : PartySlotCount;
  for (int32_t slot = 0; slot < PartySlotCount; ++slot) {
    const int32_t x = PartyMakerSlotX(slot);
    const CharacterRecord* member = ImportRowMember(Discovery.PartySlots[slot]);
    if (member == nullptr) {
      // An empty slot beyond the module's party size gets the InterfaceCharDead picture, while an
      // empty slot within it just shows the background.
      if (slot >= maxSize) {
        DrawBitmap(UncheckedBack(), Interface(InterfaceCharDead), 0, x, g.y + 32, BlitModeNormal,
                   0.0f, 0, false);
      }
      continue;
    }
    DrawBitmap(UncheckedBack(), Interface(InterfaceCharPortrait), 0, x, g.y + 32, BlitModeNormal,
               0.0f, 0, false);
    DrawSlotChampion(*member, x, g.y + 32);
    GameText(utilTextOrEmpty(member->name), x + w / 2 + 2, g.y + 16, nameColour,
             FontAlignCentre);
  }
}

void DrawMakeNew() {
  VYR_TRACE();
  DrawMakeNewCommon();
  const ScreenPoint e = ScreenLayout.PartyEditor;
  BitmapDefinition** menus = GameModule != nullptr ? GameModule->graphicsMenus() : nullptr;
  for (int32_t button = 1; button <= 4 && menus != nullptr; ++button) {
    // The captions are drawn after this loop so that they lie on top of the button pictures.
    const bool pressed = MenuList.PressedMenuButton == button;
    DrawBitmap(UncheckedBack(), menus[pressed ? MenuButtonSmallDown : MenuButtonSmallUp], 0,
               e.x + 396, e.y + 19 + 60 * (button - 1), BlitModeNormal, 0.0f, 0, false);
  }
  const int32_t row = PartyMakerRow;
  const bool chosen = PartySlotOfRow(row) != -1;
  // A row already in the party can be removed even when the party is full; only adding needs a
  // free slot.
  DrawButtonCaption(1, chosen ? "REMOVE" : "ADD", chosen || !PartyMakerFull());
  DrawButtonCaption(2, "ENTER DUNGEON", Discovery.PartySlots[0] != -1);
  DrawButtonCaption(3, "EDIT", chosen);
  DrawButtonCaption(4, "RETURN", true);

  const CharacterRecord* member = ImportRowMember(row);
  // The panel and its buttons are complete at this point, so a row without a champion leaves only
  // the details blank.
  if (member == nullptr) return;
  GameText(utilFormat("%s %s", utilTextOrEmpty(member->name),
                      utilTextOrEmpty(member->title)),
           e.x + 23, e.y + 24, titleColour, FontAlignLeft);
  if (member->mirrorPortrait != nullptr) {
    DrawTile(UncheckedBack(), member->mirrorPortrait, e.x + 35, e.y + 72,
             GameSettings.media.transparency ? BlitModeAlpha : BlitModeNormal, 0.0f);
  }
  static const int32_t lineY[] = {176, 192, 208};
  // While ExaminePressed is set, the same three lines show the six attributes instead of the three
  // maxima.
  if (!Mouse.ExaminePressed) {
    const int32_t values[] = {member->healthMax, member->staminaMax, member->manaMax};
    for (int line = 0; line < 3; ++line) {
      // The texts for health, stamina and mana must have consecutive numbers from HealthString on,
      // in the order of values.
      DrawValueLine(HealthString + line, values[line], e.x + 23, e.x + 179, e.y + lineY[line]);
    }
  } else {
    // The attributes in their order, three to a column.
    for (int line = 0; line < 3; ++line) {
      const int left = line, right = 3 + line;
      DrawValueLine(AttributeStrings[left], member->*BaseAttributes[left], e.x + 23, e.x + 179,
                    e.y + lineY[line]);
      DrawValueLine(AttributeStrings[right], member->*BaseAttributes[right], e.x + 203,
                    e.x + 375, e.y + lineY[line]);
    }
  }
  std::string skills;
  for (int skill = 0; skill < SkillCount && GameData != nullptr; ++skill) {
    // A skill is listed only once its experience reaches the points of entry 1 in the experience
    // table.
    if (member->experience[skill] < GameData->experience[1].points) continue;
    // Each pass formats the text so far plus one more entry into a new string; the backslash ends
    // the entry's line.
    skills = utilFormat("%s%s %s\\", skills.c_str(), GetLevelString(member->levels[skill]),
                        GetString(FirstClassString + skill));
  }
  GameText(skills, e.x + 155, e.y + 78, labelColour, FontAlignLeft);
}

std::string NextScreenshotPath() {
  int32_t n = 0;
  // The lowest free number is taken, so with 0000 and 0002 present the result is 0001. The loop
  // stops at 9999 without testing that file, so this name is returned even if it is taken.
  while (n < screenshotCount - 1 &&
         FileExists(utilFormat("%s/VYR_%04i.bmp", screensFolder, n).c_str())) {
    ++n;
  }
  return utilFormat("%s/VYR_%04i.bmp", screensFolder, n);
}

std::string ScreenshotMessage(int32_t state, const std::string& path) {
  static const int32_t messageStates[] = {
      StateInDungeon,     StateInCharacter,      StateInMirror,       StateInReincarnate, StatePauseDungeon,
      StatePauseCharacter, StatePauseSleep,      StateDUAltarLightning, StateDUAltarExplode, StateConsumeFood,
      StateConsumeWater,  StateEndGameFuseUmbrak, StateEndGameEscape, StateMenu,          StateSavingDisplay,
      StateSavingInit,    StateSaved};
  // In any other state the result is empty, which SaveScreenshot takes as a sign to add no
  // message.
  if (std::find(std::begin(messageStates), std::end(messageStates), state) ==
      std::end(messageStates)) {
    return "";
  }
  std::string text = utilFormat(GetString(printedScreenString), path.c_str());
  // The path is raised to capitals along with the text, so the message can differ in case from the
  // file's name. The unsigned char parameter matters because toupper is undefined for negative
  // values other than EOF.
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(toupper(c)); });
  return text;
}

std::string SaveScreenshot() {
  VYR_TRACE();
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  if (graphics == nullptr) return "";
  // The result is not looked at, since the call also fails when the folder already exists. If the
  // folder could not be made, saving the file fails below and the path comes back empty.
  mkdir(screensFolder, 0777);
  const std::string path = NextScreenshotPath();
  MediaSurface* shot = graphics->BackBuffer;
  // With this setting only the game area is saved: it is first copied from the back buffer into
  // GameAreaSurface, replacing what that held. Otherwise the whole back buffer is written.
  if (GameSettings.screenshotsNormal && graphics->GameAreaSurface != nullptr) {
    shot = graphics->GameAreaSurface;
    graphics->DrawBlk(graphics->BackBuffer, shot, 0, 0,
                      MediaRect{ScreenLayout.GameArea.x, ScreenLayout.GameArea.y,
                                ScreenLayout.GameArea.x + GameAreaWidth,
                                ScreenLayout.GameArea.y + GameAreaHeight},
                      true);
  }
  if (!graphics->SurfaceSaveAsBMP(shot, path.c_str())) return "";
  // The message is added after the file is written, so a failed save does not announce a picture.
  const std::string message = ScreenshotMessage(Shell.CurrentProgState, path);
  if (!message.empty()) AddMessage(message.c_str(), screenshotColour);
  return path;
}
