/*
 * Draws the short status texts over the dungeon view and the full-screen pictures of the special
 * states, using the shared panel drawing helpers. Each view is called for a frame and draws afresh
 * from GameModule, World and Shell. The two altar views also drive the program state: the
 * lightning view reads Shell.StateTimer, resets it and moves on to the explosion view, which
 * raises the champion and returns to the dungeon. Both hall of fame views start from the same
 * backdrop and take their wording from the text functions at the end, which draw nothing
 * themselves.
 */
#include "game/shell/screens/ShellScreenViews.h"

#include <cctype>
#include <cstdlib>
#include <vector>

#include "data/VyrData.h"
#include "game/actions/ActionRemaining.h"
#include "game/media/FontTextBox.h"
#include "game/media/MediaGlobals.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/WorldPlacement.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "module/VyrModuleCompileLog.h"
#include "support/utilText.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellScreenViews")

namespace {

constexpr int DescriptionColour = 28, ObjectNameColour = 30;
constexpr int ScoresNameColour = 57, ScoresPositiveColour = 58, ScoresNegativeColour = 59;
constexpr int32_t AltarWall = 13;
// Six steps of 250 ms fill the 1500 ms, so the three blit modes run through twice.
constexpr uint32_t LightningMs = 1500, LightningStepMs = 250;
constexpr uint32_t ExplosionMs = 499;
constexpr int32_t ResurrectionPower = 50;
constexpr int AudioMiscAltarExplode = 7;
// HallScoreX is the right edge of the score column, since scores are drawn right-aligned.
constexpr int32_t HallColumnX = 98, HallScoreX = 536, HallFirstY = 130, HallRowStep = 20;
// The new place's text, centred on the banner: its width, and where it
// starts and must end.
constexpr int32_t HallTextWidth = 520, HallTextTop = 150, HallTextBottom = 344;

// The altar's bitmap centred on the altar's fitting on the wall ahead.
void DrawAtAltar(BitmapDefinition* bitmap, int32_t mode) {
  // The wall record's item position is relative to the dungeon view. Half the bitmap's size is
  // taken off to centre it, then it is moved 12 pixels down.
  const ViewWall wall = ViewWallRecord(AltarWall);
  DrawPanelBitmap(bitmap, ScreenLayout.DungeonView.x + wall.itemX - BitmapWidth(bitmap) / 2,
                  ScreenLayout.DungeonView.y + wall.itemY - BitmapHeight(bitmap) / 2 + 12, mode);
}

// The remains being raised leave the tile in front of the party.
void TakeRemainsAhead(int16_t item) {
  // The tile ahead is the party's own tile plus one step in its facing; the mask keeps the index
  // into StepX and StepY within 0 to 3.
  const PartyRecord& party = GameModule->party;
  const int d = party.facing & 3;
  Vyr::RemoveItemFromTile(item, static_cast<uint8_t>(party.x + StepX[d]),
                          static_cast<uint8_t>(party.y + StepY[d]), party.level);
}

// Must come before any other drawing of the frame, because it fills the back buffer with black
// first.
void DrawGreatHall() {
  FillBackBuffer(BlackColour);
  DrawPanelBitmapAtOffsets(UtilityBitmap(UtilityGreatHall), ScreenLayout.GameArea.x,
                           ScreenLayout.GameArea.y);
  DrawPanelText("THE GREAT HALL OF CHAMPIONS", ScreenLayout.GameArea.x + 320,
                ScreenLayout.GameArea.y + 90, ScoresNameColour, FontAlignCentre);
}

// Cuts after the last slash of either kind, so "Modules/Old\a.vyr" gives "a.vyr". A path without a
// slash is returned whole, and one ending in a slash gives an empty name.
std::string FileName(const char* path) {
  const std::string text = utilTextOrEmpty(path);
  const size_t slash = text.find_last_of("/\\");
  return slash == std::string::npos ? text : text.substr(slash + 1);
}

}  // namespace

void DrawItemText() {
  VYR_TRACE();
  if (GameModule == nullptr || GameModule->party.mouseItem == 0) return;
  DrawPanelText(ItemShownName(GameModule->party.mouseItem), ScreenLayout.ItemText.x,
                ScreenLayout.ItemText.y, ObjectNameColour);
}

void DrawSleepText() {
  DrawPanelText("WAKE UP", ScreenLayout.DungeonView.x + ViewCentreX,
                ScreenLayout.DungeonView.y + ViewCentreY, GameStatusColour, FontAlignCentreBoth);
}

void DrawPausedText() {
  DrawPanelText("GAME FROZEN", ScreenLayout.DungeonView.x + ViewCentreX,
                ScreenLayout.DungeonView.y + ViewCentreY, GameStatusColour, FontAlignCentreBoth);
}

// Draws one frame of lightning until 1500 ms have passed. The call after that draws nothing: it
// plays the explosion's sound and hands over to the next state.
void DrawAltarLightningView() {
  VYR_TRACE(Shell.StateTimer);
  const uint32_t t = Shell.StateTimer;
  if (t < LightningMs) {
    const int32_t modes[3] = {BlitModeNormal, BlitModeMirrorTopBottom, BlitModeMirrorLeftRight};
    // At 600 ms the step is 600 / 250 = 2, the left-right mirror; at 800 ms it is 3, which wraps
    // to the normal picture.
    DrawAtAltar(MiscBitmap(MiscAltarLightning), modes[(t / LightningStepMs) % 3]);
    return;
  }
  if (GameModule != nullptr) MakeSoundAhead(GameModule->audioMisc[AudioMiscAltarExplode]);
  // The explosion view compares this same timer with 499 ms. A value still at 1500 would make it
  // end on its first call, with no explosion shown.
  Shell.StateTimer = 0;
  ChangeProgState(StateDUAltarExplode);
}

// Reads the remains from the hand on each call, so they must stay in mouseItem until the explosion
// is over.
void DrawAltarExplodeView() {
  VYR_TRACE(Shell.StateTimer);
  if (GameModule == nullptr) return;
  const int16_t remains = GameModule->party.mouseItem;
  if (Shell.StateTimer <= ExplosionMs) {
    DrawAtAltar(MiscBitmap(MiscAltarExplosion), BlitModeNormal);
    TakeRemainsAhead(remains);
    return;
  }
  // Needed as well as the removal above: if the first call comes later than 499 ms, no explosion
  // frame has taken the remains off the tile.
  TakeRemainsAhead(remains);
  GameModule->party.mouseItem = 0;
  // Item 0 stands for an empty hand, and the upper bound keeps the index inside the items table.
  // The state still changes below when the number is out of range, so the altar sequence ends
  // either way.
  if (remains > 0 && remains < ItemTableSize) {
    ActionResurrectCharacter(&GameModule->items[remains], ResurrectionPower);
  }
  ChangeProgState(StateInDungeon);
}

void DrawHallOfFameView() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  DrawGreatHall();
  const int32_t xo = ScreenLayout.GameArea.x, yo = ScreenLayout.GameArea.y;
  for (int i = 0; i < HighScoreCount; ++i) {
    const HighScoreEntry& entry = GameModule->highScores[i];
    // An empty entry leaves its row blank; later entries keep their own place number and height.
    // Entry 2, for example, is at 130 + 2 * 20 = 170.
    if (entry.score == HighScoreEmptyScore) continue;
    const int32_t y = yo + HallFirstY + HallRowStep * i;
    // Places below 10 get a leading space, so that " 9. " and "10. " have the same number of
    // characters.
    const std::string place = (i + 1 < 10 ? " " : "") + std::to_string(i + 1) + ". ";
    DrawPanelText(place + utilTextOrEmpty(entry.name), xo + HallColumnX, y, ScoresNameColour);
    DrawPanelText(HallOfFameScoreText(entry.score), xo + HallScoreX, y,
                  entry.score >= 0 ? ScoresPositiveColour : ScoresNegativeColour, FontAlignRight);
  }
}

void DrawHallOfFameChanged() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  DrawGreatHall();
  const int32_t x = ScreenLayout.GameArea.x + 320, yo = ScreenLayout.GameArea.y;
  DrawPanelText(utilTextOrEmpty(GameModule->title), x, yo + 114, ScoresNameColour, FontAlignCentre);
  // An empty HallOfFameNotStored means the place was stored; otherwise it holds the reason to
  // show. The text gets a box 520 wide and 344 - 150 = 194 high.
  const std::string text = Shell.HallOfFameNotStored.empty()
                               ? HallOfFameCongratulation(Shell.DungeonFilePath)
                               : HallOfFameNotStoredText(Shell.HallOfFameNotStored);
  // The file's name and path ran off the banner at any length.
  DrawPanelText(FontTextInBox(Media.GameFont, text, HallTextWidth, HallTextBottom - HallTextTop), x,
                yo + HallTextTop, ScoresNameColour, FontAlignCentre);
}

void DrawDescription() {
  VYR_TRACE();
  if (GameModule == nullptr) return;
  FillBackBuffer(BlackColour);
  const int32_t xo = ScreenLayout.GameArea.x, yo = ScreenLayout.GameArea.y;
  DrawPanelBitmapAtOffsets(UtilityBitmap(UtilityDescription), xo, yo);
  DrawPanelText(utilTextOrEmpty(GameModule->title), xo + 320, yo + 90, DescriptionColour,
                FontAlignCentre);
  DrawPanelText(utilTextOrEmpty(GameModule->body), xo + 320, yo + 160, DescriptionColour,
                FontAlignCentre);
  DrawPanelText(utilTextOrEmpty(GameModule->credit), xo + 320, yo + 320, DescriptionColour,
                FontAlignCentre);
}

void DrawBackgroundView() {
  DrawPanelBitmapAtOffsets(InterfaceBitmap(InterfaceBackground), ScreenLayout.GameArea.x,
                           ScreenLayout.GameArea.y);
}

// Leaves the back buffer untouched when there is no item, item data or graphics. Otherwise it
// draws the screen's bitmaps, then the buttons over them, and darkens the result last so that the
// fade covers both.
void DrawInfoScreenView(int16_t fade) {
  VYR_TRACE(fade);
  const ItemRecord* item = World.InfoScreenItem;
  VyrMediaGraphics* graphics = PanelGraphics();
  if (item == nullptr || item->data == nullptr || graphics == nullptr) return;
  FillBackBuffer(BlackColour);
  const WallItemData* screen = item->Wall();
  std::vector<int16_t> bitmaps(screen->screenBitmaps,
                               screen->screenBitmaps + WallScreenBitmapCount);
  // The buttons are in slots 1 to 7; slot 0 belongs to the timeout.
  bitmaps.insert(bitmaps.end(), screen->buttonBitmaps + 1,
                 screen->buttonBitmaps + WallActionSlotCount);
  for (int16_t number : bitmaps) {
    BitmapDefinition* bitmap = BitmapNumbered(number);
    DrawPanelBitmapAtOffsets(bitmap, ScreenLayout.GameArea.x, ScreenLayout.GameArea.y,
                             Shell.InfoScreenPhase);
  }
  if (fade == 0) return;
  const MediaRect whole{0, 0, graphics->BackBuffer->width, graphics->BackBuffer->height};
  // Scratch1 serves as a black sheet blended over the finished picture, so its former content is
  // lost. The blend value runs against the fade: a fade of 55 passes 200.
  graphics->SurfaceFillRect(graphics->Scratch1, whole.left, whole.top, whole.right, whole.bottom,
                            BlackColour);
  graphics->DrawTransAlpha(graphics->Scratch1, graphics->BackBuffer, 0, 0, whole,
                           static_cast<int16_t>(255 - fade), true);
}

// Divides by ten until three digits are left and moves the letter on once for each division,
// dropping the remainders. 123456 becomes 12345, 1234, then 123, shown as "123 d". The sign is
// lost here; DrawHallOfFameView shows it by colour.
std::string HallOfFameScoreText(int32_t score) {
  // Widened to 64 bits first, because the size of the lowest int32_t does not fit in 32 bits.
  int64_t d = std::llabs(int64_t{score});
  char letter = 'a';
  while (d >= 1000) {
    d /= 10;
    ++letter;
  }
  return std::to_string(d) + " " + letter;
}

std::string HallOfFameCongratulation(const char* modulePath) {
  std::string text =
      "Congratulations! Your party has won\\a place in the Great Hall of Champions.\\\\"
      "Share your victory: send the module file\\" +
      FileName(modulePath) + "\\to the Vyr project.";
  // The cast to unsigned char matters for file names with bytes above 127: toupper is undefined
  // for negative values other than EOF.
  for (char& c : text) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string HallOfFameNotStoredText(const std::string& why) {
  return BitmapFontText("Your party has won\na place in the Great Hall of Champions,\n"
                        "but the place could not be stored:\n\n" + why);
}
