/*
 * Draws the utility tablet, the credits picture and the two hint oracle screens into the back
 * buffer, and works out which hints the oracle lists. GetHintsFromFile turns a saved game into one
 * flag per hint and passes the flags to CalculateHints, which fills the module's activeHints with
 * borrowed pointers. DrawOracle then lists titles from Oracle.Top on, and DrawOracleHint shows
 * page Oracle.HintPage of Oracle.Hint. Loading and drawing meet in activeHintCount: -1 means no
 * usable saved game, 0 that nothing was found, and a positive number is the length of the list.
 */
#include "game/shell/screens/ShellOracle.h"

#include <cstring>
#include <vector>

#include "data/VyrData.h"
#include "data/VyrDataSlots.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/states/ProgStatesShared.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/load/ShellDiscoveryLists.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellGraphics.h"
#include "game/shell/ShellTerminalError.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilB.h"
#include "support/utilFile.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellOracle")

OracleValues Oracle;

namespace {

constexpr int32_t textColour = 0;
constexpr int32_t labelX = 260;
constexpr int32_t labelY = 20;
constexpr int32_t titleLeft = 74;
constexpr int32_t titleRightMargin = 76;
constexpr int32_t titleTop = 58;
constexpr int32_t titleRowHeight = 32;
constexpr int32_t titleBoxHeight = 28;
constexpr int32_t titleBaseline = 20;
constexpr int32_t buttonTextY = 364;
constexpr int32_t lastX = 132, nextX = 320, doneX = 510;
constexpr uint32_t pulseMs = 1000;

const char* const noHintsText = "No Hints Are Available\\For This Dungeon";
const char* const notBegunText =
    "You Are In No Need Of My\\Help Adventurer. You Have\\Yet To Begin Your Quest!";
const char* const noneFoundText = "Press On Adventurer\\You Have No Need\\For My Help Here";

// Without the oracle font or a back buffer the text is left out silently, so the screens can still
// show their pictures.
void OracleText(const char* text, int32_t x, int32_t y, int16_t fade, int32_t alignment) {
  if (Media.OracleFont == nullptr || Back() == nullptr) return;
  DrawText(Media.OracleFont, Back(), text, x, y, textColour, fade, alignment);
}

// 0 opaque to 255 invisible: fading in over the first 500 ms of the screen,
// out over the 500 ms before it is left.
int16_t TextFade() {
  // Fading out relies on StateTimer counting from 0 again once NextState differs, because any time
  // beyond 500 ms counts as opaque. At 250 ms the share is 250 * 255 / 500 = 127, which gives 128
  // on the way in and 127 on the way out.
  const uint32_t timer = Shell.StateTimer;
  if (timer > OracleFadeMs) return 0;
  const int32_t share = static_cast<int32_t>(timer * 255 / OracleFadeMs);
  return static_cast<int16_t>(Oracle.NextState != Shell.CurrentProgState ? share : 255 - share);
}

// GameModule must exist. The sum also sets the room CalculateHints reserves for activeHints.
int32_t AllHintCount() {
  return GameModule->creatureHintCount + GameModule->locationHintCount +
         GameModule->objectHintCount;
}

// The three button labels of both oracle screens.
void DrawButtonLabels(const MediaRect& frame, bool last, bool next) {
  // The labels pass a fade of 0, so they stay opaque while the titles and pages fade.
  const int32_t y = frame.top + buttonTextY;
  if (last) OracleText("LAST", frame.left + lastX, y, 0, FontAlignCentre);
  if (next) OracleText("NEXT", frame.left + nextX, y, 0, FontAlignCentre);
  OracleText("DONE", frame.left + doneX, y, 0, FontAlignCentre);
}

// The box of title line i outlined two pixels wide in a red that pulses
// once a second.
void DrawPulsingBox(const MediaRect& box) {
  VyrMediaGraphics* graphics = Shell.GameGraphics;
  // StateTimer must have reached OracleFadeMs, since this unsigned difference would wrap below it;
  // DrawOracle tests that before calling.
  const uint32_t since = Shell.StateTimer - OracleFadeMs;
  const float u = static_cast<float>(since % pulseMs) / pulseMs;
  // t climbs from 0 to 1 in the first half second and falls back in the second, so red moves
  // between 96 and 255. At 250 ms into a pulse u is 0.25, t is 0.5 and red is 175, which the shift
  // puts in bits 16 to 23.
  const float t = u < 0.5f ? 2 * u : 2 - 2 * u;
  const uint32_t red = static_cast<uint32_t>(96 + 159 * t);
  const uint32_t colour = red << 16;
  for (int32_t i = 0; i < 2; ++i) {
    graphics->SurfaceHLineRaw(Back(), box.left, box.right, box.top + i, colour);
    // The box's right and bottom are exclusive, hence the extra 1 taken off on those two sides.
    graphics->SurfaceHLineRaw(Back(), box.left, box.right, box.bottom - 1 - i, colour);
    graphics->SurfaceVLineRaw(Back(), box.top, box.bottom, box.left + i, colour);
    graphics->SurfaceVLineRaw(Back(), box.top, box.bottom, box.right - 1 - i, colour);
  }
}

bool SamePages(const HintRecord& a, const HintRecord& b) {
  if (a.pageCount != b.pageCount) return false;
  for (int16_t page = 0; page < a.pageCount; ++page) {
    const char* x = a.pages[page];
    const char* y = b.pages[page];
    // A missing page matches only another missing page, and strcmp runs only when both exist.
    if ((x == nullptr) != (y == nullptr) || (x != nullptr && strcmp(x, y) != 0)) return false;
  }
  return true;
}

bool SameText(const char* a, const char* b) {
  // If either text is null the pointers themselves are compared, so a null equals only another
  // null.
  return a != nullptr && b != nullptr ? strcmp(a, b) == 0 : a == b;
}

// A location hint already found after the first with the same title and pages.
bool FoundAlready(const HintRecord& hint) {
  const int32_t count = GameModule->activeHintCount;
  for (int32_t i = 1; count > 1 && i < count; ++i) {
    const HintRecord& found = *GameModule->activeHints[i];
    if (SameText(found.title, hint.title) && SamePages(found, hint)) return true;
  }
  return false;
}

void AddFound(HintRecord* hint) {
  // No bound is tested here, because the list has one place per hint of the module. The
  // introduction fits too: it is added only when a monster hint joined it, and monster hints take
  // no places of their own.
  GameModule->activeHints[GameModule->activeHintCount++] = hint;
}

// The monster hints' first pages join the introduction as further pages,
// each text once; the introduction is found when one joined.
void CollectMonsterHints(const uint8_t* flags) {
  HintRecord& intro = GameModule->creatureIntroHint;
  if (intro.pages == nullptr) return;
  // The further pages are the monster hints' own texts, only lent.
  for (int16_t page = 1; page < intro.pageCount && page < IntroHintPageCount; ++page) {
    intro.pages[page] = nullptr;
  }
  // Going back to the introduction's own page makes a repeated run start afresh instead of
  // appending to the texts of the previous one.
  intro.pageCount = 1;
  for (int32_t i = 0; i < GameModule->creatureHintCount; ++i) {
    const HintRecord* hint = GameModule->creatureHints[i];
    if (flags[i] == 0 || hint == nullptr || hint->pages == nullptr) continue;
    const char* text = hint->pages[0];
    bool known = false;
    // The search starts at page 1, so a text is compared with those that joined before it, not
    // with the introduction's own page 0.
    for (int16_t page = 1; page < intro.pageCount && !known; ++page) {
      known = SameText(intro.pages[page], text);
    }
    // Once the introduction holds IntroHintPageCount pages, further texts are dropped.
    if (known || intro.pageCount >= IntroHintPageCount) continue;
    intro.pages[intro.pageCount++] = const_cast<char*>(text);
  }
  if (intro.pageCount > 1) AddFound(&intro);
}

}  // namespace

// The corner is the game area's corner plus the bitmap's first offset. The offsets of the small
// tablets count from the large tablet, so its offset is added for them; if its picture is absent
// they are placed from the game area alone.
MediaRect UtilityPictureRect(int32_t which) {
  BitmapDefinition* bitmap = UtilityBitmap(which);
  if (bitmap == nullptr) return MediaRect{0, 0, 0, 0};
  int32_t x = ScreenLayout.GameArea.x + bitmap->offsetAX[0];
  int32_t y = ScreenLayout.GameArea.y + bitmap->offsetAY[0];
  BitmapDefinition* tablet = UtilityBitmap(UtilityPictureTablet);
  if (which >= UtilityPictureTabletDescription && which <= UtilityPictureTabletEntrance && tablet != nullptr) {
    x += tablet->offsetAX[0];
    y += tablet->offsetAY[0];
  }
  return MediaRect{x, y, x + bitmap->widths[0], y + bitmap->heights[0]};
}

MediaRect OracleFrameRect() { return UtilityPictureRect(UtilityPictureOracle); }

void DrawUtility() {
  VYR_TRACE();
  ClearBackBuffer();
  // The order must follow the picture numbers from UtilityPictureTabletDescription to
  // UtilityPictureTabletEntrance, because the loop below indexes by the difference.
  static const char* const labels[] = {
      "VIEW CREDITS AND\\THE GREAT HALL", "MAKE NEW\\ADVENTURE", "CONSULT THE HINT\\ORACLE",
      "RETURN TO THE\\DUNGEON ENTRANCE"};
  DrawUtilityBitmap(UtilityPictureTablet);
  const MediaRect tablet = UtilityPictureRect(UtilityPictureTablet);
  for (int32_t small = UtilityPictureTabletDescription; small <= UtilityPictureTabletEntrance; ++small) {
    BitmapDefinition* bitmap = UtilityBitmap(small);
    if (bitmap == nullptr || Back() == nullptr) continue;
    const MediaRect at = UtilityPictureRect(small);
    DrawBitmap(Back(), bitmap, 0, at.left, at.top, BlitModeNormal, 0.0f, 0, false);
    OracleText(labels[small - UtilityPictureTabletDescription], tablet.left + labelX,
               tablet.top + bitmap->offsetAY[0] + labelY, 0, FontAlignLeft);
  }
}

void DoCredits() {
  VYR_TRACE();
  ClearBackBuffer();
  const InterfaceDefinition* credits =
      GameData != nullptr ? GameData->introElements[IntroCredits] : nullptr;
  // The buffer has been cleared by now, so missing credits do not leave the previous screen's
  // picture standing.
  if (credits == nullptr || credits->cell == nullptr || Back() == nullptr) return;
  DrawTile(Back(), credits->cell, credits->x, credits->y, BlitModeNormal, 0.0f);
}

void DrawOracleInit() {
  VYR_TRACE();
  ClearBackBuffer();
  DrawUtilityBitmap(UtilityPictureOracle);
}

void GetHintsFromFile(const char* path) {
  VYR_TRACE(path);
  if (GameModule == nullptr) return;
  const auto flags = [](int32_t count) {
    // One element is kept even for an empty list so that data() points at real storage. A flag of
    // 0 means the hint is not found.
    return std::vector<uint8_t>(static_cast<size_t>(count > 0 ? count : 1), 0);
  };
  std::vector<uint8_t> monsterFlags = flags(GameModule->creatureHintCount);
  std::vector<uint8_t> locationFlags = flags(GameModule->locationHintCount);
  std::vector<uint8_t> objectFlags = flags(GameModule->objectHintCount);
  // Set ahead of the checks so that each early return below leaves -1, which DrawOracle reports as
  // a quest not begun. A list from an earlier call stays allocated until CalculateHints frees it.
  GameModule->activeHintCount = -1;
  if (path == nullptr || !FileExists(path)) return;
  // Lack of memory is terminal error 3 with the path there.
  DiscoveryBundle file(path);
  // FileExists has already succeeded, so a file that will not open is an error here, not a quest
  // not begun.
  if (file.Result() == utilBCannotOpen) TerminalError(TerminalCannotOpen, path);
  if (file.Result() != utilBLoaded) TerminalError(TerminalCorrupt, path);
  const char* identifier = file.Identifier();
  if (!IsSavedGameIdentifier(identifier) || !IsFileVersionSupported(identifier)) return;
  // The flags are all still 0 here, so only this call can mark hints as found. If it returns false
  // the count stays at -1.
  if (!GameModule->DIOLPHF(file.Bundle(), monsterFlags.data(), locationFlags.data(), objectFlags.data(),
                           GetFileVersion(identifier))) {
    return;
  }
  CalculateHints(monsterFlags.data(), locationFlags.data(), objectFlags.data());
}

void CalculateHints(const uint8_t* monsterFlags, const uint8_t* locationFlags,
                    const uint8_t* objectFlags) {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  VyrModule& module = *GameModule;
  // Only the array of pointers is released; the hint records belong to the module's own lists.
  VYR_FREE(module.activeHints, VyrCategoryHint);
  const int32_t total = AllHintCount();
  VYR_MALLOC(module.activeHints, sizeof(HintRecord*) * static_cast<size_t>(total > 0 ? total : 1),
             VyrCategoryHint);
  // This has to come before any AddFound, which writes at activeHintCount and would start at index
  // -1 after GetHintsFromFile. Being set before the null test, it also leaves an empty list if the
  // allocation fails.
  module.activeHintCount = 0;
  Oracle.Top = 0;
  if (module.activeHints == nullptr) return;
  // Monster hints go first so that the introduction, if found, stands at index 0, the one place
  // FoundAlready does not compare.
  if (module.creatureHintCount > 0) CollectMonsterHints(monsterFlags);
  for (int32_t i = 0; i < module.locationHintCount; ++i) {
    HintRecord* hint = module.locationHints[i];
    if (locationFlags[i] != 0 && hint != nullptr && !FoundAlready(*hint)) AddFound(hint);
  }
  for (int32_t i = 0; i < module.objectHintCount; ++i) {
    HintRecord* hint = module.objectHints[i];
    // Object hints are added without the duplicate test that location hints go through.
    if (objectFlags[i] != 0 && hint != nullptr) AddFound(hint);
  }
}

void DrawOracle() {
  VYR_TRACE(Shell.StateTimer);
  ClearBackBuffer();
  DrawUtilityBitmap(UtilityPictureOracle);
  if (GameModule == nullptr) return;
  const MediaRect frame = OracleFrameRect();
  const int32_t count = GameModule->activeHintCount;
  // NEXT needs a title beyond the window: with 10 hints and Top 0, 0 + 9 < 10 shows it, while with
  // 9 hints it is left out.
  DrawButtonLabels(frame, Oracle.Top > 0, Oracle.Top + OracleTitlesShown < count);
  const int16_t fade = TextFade();
  const int32_t middleX = (frame.left + frame.right) / 2;
  const int32_t middleY = (frame.top + frame.bottom) / 2;
  const char* message = nullptr;
  // This test comes first so that a module without hints says so even when the count is -1. Each
  // of the three messages returns before activeHints is read.
  if (AllHintCount() == 0) {
    message = noHintsText;
  } else if (count == -1) {
    message = notBegunText;
  } else if (count == 0) {
    message = noneFoundText;
  }
  if (message != nullptr) {
    OracleText(message, middleX, middleY, fade, FontAlignCentreBoth);
    return;
  }
  for (int32_t line = 0; line < OracleTitlesShown && Oracle.Top + line < count; ++line) {
    const HintRecord* hint = GameModule->activeHints[Oracle.Top + line];
    const MediaRect box{frame.left + titleLeft, frame.top + titleTop + titleRowHeight * line,
                        frame.right - titleRightMargin,
                        frame.top + titleTop + titleRowHeight * line + titleBoxHeight};
    OracleText(utilTextOrEmpty(hint->title), middleX, box.bottom - titleBaseline,
               fade, FontAlignCentre);
    // The fade is also 0 in the first moment of leaving, when the timer is 0, so the timer is
    // tested as well. Otherwise a box would flash there and the pulse time would wrap.
    if (fade == 0 && Shell.StateTimer > OracleFadeMs) DrawPulsingBox(box);
  }
}

void DrawOracleHint() {
  VYR_TRACE(Shell.StateTimer);
  ClearBackBuffer();
  DrawUtilityBitmap(UtilityPictureOracle);
  const HintRecord* hint = Oracle.Hint;
  const MediaRect frame = OracleFrameRect();
  // Without a hint the page count is 0, so NEXT stays away, yet DONE is still drawn before the
  // return below.
  const int32_t pages = hint != nullptr ? hint->pageCount : 0;
  DrawButtonLabels(frame, Oracle.HintPage > 0, Oracle.HintPage < pages - 1);
  if (hint == nullptr || hint->pages == nullptr || Oracle.HintPage < 0 ||
      Oracle.HintPage >= pages) {
    return;
  }
  const char* text = hint->pages[Oracle.HintPage];
  OracleText(utilTextOrEmpty(text), (frame.left + frame.right) / 2, frame.top + titleTop,
             TextFade(), FontAlignCentre);
}
