/*
 * Draws the endings of a won or lost game, each view working out from Shell.StateTimer what is due
 * in the current frame. World.EndSequenceStep is the memory between frames: it keeps a sound or a
 * text from starting twice, first as a phase marker and later as the index of the newest text.
 * When the texts run out, the view sets the timer and changes the program state. DrawEndOfGame
 * fades in the picture that World.EndGameResult selects, and DrawEndOfGame2 shows it with the
 * menu.
 */
#include "game/shell/screens/ShellEndings.h"

#include <cmath>

#include "data/VyrData.h"
#include "game/media/VyrFont.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaMessages.h"
#include "game/media/VyrMediaSound.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/states/ProgState.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellConfig.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/world/WorldHost.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilMaths.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellEndings")

namespace {

constexpr int ButtonEdgeColour = 5;
constexpr int32_t AheadPosition = ViewAheadTile, CentreSlot = 8;
constexpr int32_t TextMs = 5000;
constexpr uint32_t FadeStartMs = 2000, FadeEndMs = 3000, MenuEndMs = 6999;
constexpr uint32_t EndPictureStartMs = 2000;
// [Audio - Misc] places.
enum MiscSound {
  SoundFuseZap = 8,
  SoundFuseBuzz = 9,
  SoundFuseExplode = 10,
  SoundTheEndWin = 11,
  SoundTheEndLoseDead = 12,
  SoundTheEndLoseTime = 13,
};

SoundDefinition* Sound(MiscSound which) { return GameModule->audioMisc[which]; }

BitmapDefinition* EndPicture() {
  switch (World.EndGameResult) {
    case EndGameWon:
      return MiscBitmap(MiscTheEndWin);
    case EndGameAllDead:
      return MiscBitmap(MiscTheEndLoseDead);
    case EndGameOutOfTime:
      return MiscBitmap(MiscTheEndLoseTime);
    default:
      return nullptr;
  }
}

// A repeat winner's game is already in the hall of fame.
const EndGameText& WinTexts() {
  const VyrModule& module = *GameModule;
  for (const HighScoreEntry& entry : module.highScores) {
    // An empty slot is passed over even if its gameId happens to equal the party's.
    if (entry.score != HighScoreEmptyScore && entry.gameId == module.party.gameId) {
      return module.endGameTexts[EndGameWinRepeat];
    }
  }
  return module.endGameTexts[EndGameWinFirstTime];
}

void Win() {
  World.EndGameResult = EndGameWon;
  // This equals FadeStartMs, where DrawEndOfGame begins its fade. DrawLoseTextView sets 0 instead,
  // 2000 ms before the fade.
  Shell.StateTimer = EndPictureStartMs;
  MakeSoundCentre(Sound(SoundTheEndWin));
  ChangeProgState(StateEndOfGameWin);
}

// Text i of the list, once: the step counts the texts shown. True when i
// is past the last text, which ends the sequence.
bool EndingTextsOver(const EndGameText& texts, int32_t i) {
  int32_t& step = World.EndSequenceStep;
  // The step must be -1 before the first text: at 0, text 0 would count as already shown. The
  // caller's i has to rise by one at a time, since the step does too. With two texts, i = 2 gives
  // true on one call only, as the step then equals i.
  if (i == step) return false;
  ++step;
  if (i >= texts.count) return true;
  AddMessage(texts.lines[i], MessageColourSystem);
  return false;
}

void DrawLord(MiscGraphic which) {
  BitmapDefinition* lord = MiscBitmap(which);
  const int32_t px = GameData->view.placementX[AheadPosition][CentreSlot];
  const int32_t py = GameData->view.placementY[AheadPosition][CentreSlot];
  // Only x is centred on the placement point; y takes the point as it is, less the bitmap's own
  // offset.
  DrawPanelBitmap(lord,
                  ScreenLayout.DungeonView.x + px - BitmapWidth(lord) / 2 - BitmapOffsetX(lord),
                  ScreenLayout.DungeonView.y + py - BitmapOffsetY(lord));
}

void DrawFuse(int32_t mode) {
  BitmapDefinition* fuse = MiscBitmap(MiscFuseFuse);
  DrawPanelBitmap(fuse, ScreenLayout.DungeonView.x + ViewCentreX - BitmapWidth(fuse) / 2,
                  ScreenLayout.DungeonView.y + ViewCentreY - BitmapHeight(fuse) / 2, mode);
}

// A sound when the step changes to the one given.
void Step(int32_t step, MiscSound sound) {
  if (World.EndSequenceStep != step) MakeSoundAhead(Sound(sound));
  World.EndSequenceStep = step;
}

// The explosion grows from nothing, shown each frame the right way round,
// mirrored or upside down at random.
void DrawGrowingExplosion(uint32_t t) {
  VyrMediaGraphics* graphics = PanelGraphics();
  BitmapDefinition* explosion = MiscBitmap(MiscFuseExplosion);
  // Taken before the early return, so each call uses up one random number whether or not anything
  // can be drawn.
  const int32_t turn = static_cast<int32_t>(RandNext() % 3);
  if (graphics == nullptr || explosion == nullptr) return;
  if (explosion->realised[0] == 0) RestoreBitmap(explosion, 1);
  MediaSurface* source = SlotSurface(explosion, 0);
  const int32_t w = explosion->widths[0], h = explosion->heights[0];
  // Grows over 1500 ms: 0 at 2500, a half at 3250, almost 1 at 3999. A t below 2500 would wrap
  // round, being unsigned; DrawUmbrakView calls this only from 2500 on.
  const float k = static_cast<float>(t - 2500) * 0.00066666666f;
  const int32_t sw = static_cast<int32_t>(k * w), sh = static_cast<int32_t>(k * h);
  // Clears the last frame's picture and leaves the margin round the scaled one transparent. In the
  // first moments, when the size rounds down to 0, the scaling is skipped and nothing shows.
  graphics->SurfaceFill(graphics->Scratch2, TransparentColour);
  if (source != nullptr && sw > 0 && sh > 0) {
    graphics->ScaleBitmap(source, graphics->Scratch2, 0, 0, w, h, (w - sw) / 2, (h - sh) / 2, sw,
                          sh, 0, 0, 0, GameSettings.media.lowResolution, false);
  }
  const int32_t x = ScreenLayout.DungeonView.x + ViewCentreX - w / 2;
  const int32_t y = ScreenLayout.DungeonView.y + ViewCentreY - h / 2;
  // The whole unscaled area is copied, so the explosion stays centred as it grows and when it is
  // flipped.
  const MediaRect rect{0, 0, w, h};
  if (turn == 0) graphics->DrawTrans(graphics->Scratch2, graphics->BackBuffer, x, y, rect);
  if (turn == 1) graphics->DrawTransHFlip(graphics->Scratch2, graphics->BackBuffer, x, y, rect);
  if (turn == 2) graphics->DrawTransVFlip(graphics->Scratch2, graphics->BackBuffer, x, y, rect);
}

// The lords change places, faster and faster: even n the antagonist.
void DrawAlternation(int32_t n) {
  const bool umbrak = n % 2 == 0;
  DrawLord(umbrak ? MiscFuseLordUmbrak : MiscFuseLordSylth);
  // The two lords have different steps, so the buzz sounds once at each change of places.
  Step(umbrak ? 2 : 1, SoundFuseBuzz);
}

void DrawEndingButton(int32_t top, const char* text) {
  const int32_t xo = ScreenLayout.GameArea.x, yo = ScreenLayout.GameArea.y;
  FillPanelRect(xo + 211, yo + top, xo + 427, yo + top + 24, ButtonEdgeColour);
  // Lies 2 inside the first rectangle, which remains visible as the button's edge, so the order of
  // the two fills matters.
  FillPanelRect(xo + 213, yo + top + 2, xo + 425, yo + top + 22, BlackColour);
  DrawPanelText(text, xo + 320, yo + top + 14, GameStatusColour, FontAlignCentreBoth);
}

}  // namespace

void DrawUmbrakView() {
  VYR_TRACE(Shell.StateTimer, World.EndSequenceStep);
  if (GameModule == nullptr || GameData == nullptr) return;
  const uint32_t t = Shell.StateTimer;
  int32_t& step = World.EndSequenceStep;
  if (t < 4000) {
    DrawLord(MiscFuseLordUmbrak);
    if (t < 900) {
      DrawFuse(BlitModeNormal);
      Step(1, SoundFuseZap);
    } else if (t < 1700) {
      DrawFuse(BlitModeMirrorLeftRight);
      Step(2, SoundFuseZap);
    } else if (t < 2500) {
      DrawFuse(BlitModeMirrorTopBottom);
      Step(3, SoundFuseZap);
    } else {
      DrawGrowingExplosion(t);
      // Set directly, without a sound: 4 means that the explosion is still to be heard.
      step = 4;
    }
  } else if (t < 8000) {
    if (step == 4) {
      MakeSoundAhead(Sound(SoundFuseExplode));
      // Just after 4000 n is 5, whose step is also 1, so no buzz covers the explosion; the first
      // comes when n falls to 4, at about 4667.
      step = 1;
    }
    DrawAlternation(static_cast<int32_t>((1 - static_cast<float>(t - 4000) * 0.00025f) * 6));
  } else if (t <= 10999) {
    const float left = 1 - static_cast<float>(t - 8000) * 0.00033333333f;
    // The root makes the changes quicken: 9 lasts about 570 ms, 8 about 510 and 0 only about 30.
    // Stopping at 10999 keeps the value under the root above zero.
    DrawAlternation(static_cast<int32_t>(std::sqrt(left * 100)));
  } else if (t < 12000) {
    DrawLord(MiscFuseLordHesk);
    // Readies the step for EndingTextsOver, which then shows text 0 at 12000.
    step = -1;
  } else {
    const EndGameText& texts = WinTexts();
    // With two texts, they appear at 12000 and 20000, and the win falls due at 28000. From 36000
    // on, nothing more is done here.
    if (t >= 20000u + 8000u * static_cast<uint32_t>(texts.count)) return;
    DrawLord(MiscFuseLordHesk);
    if (EndingTextsOver(texts, static_cast<int32_t>((t - 12000) / 8000))) Win();
  }
}

void DrawEscapeView() {
  VYR_TRACE(Shell.StateTimer, World.EndSequenceStep);
  if (GameModule == nullptr) return;
  // Only adds messages and draws no picture. Two texts come at 0 and 5000, and the win at 10000.
  if (EndingTextsOver(WinTexts(), static_cast<int32_t>(Shell.StateTimer / TextMs))) Win();
}

void DrawLoseTextView() {
  VYR_TRACE(Shell.StateTimer, World.EndSequenceStep);
  if (GameModule == nullptr) return;
  // Any result other than EndGameAllDead is told as time running out.
  const bool dead = World.EndGameResult == EndGameAllDead;
  const EndGameText& texts = GameModule->endGameTexts[dead ? EndGameLoseDead : EndGameLoseTime];
  if (!EndingTextsOver(texts, static_cast<int32_t>(Shell.StateTimer / TextMs))) return;
  MakeSoundCentre(Sound(dead ? SoundTheEndLoseDead : SoundTheEndLoseTime));
  ChangeProgState(StateEndOfGameLose);
  Shell.StateTimer = 0;
}

void DrawEndOfGame() {
  VYR_TRACE(Shell.StateTimer);
  const uint32_t t = Shell.StateTimer;
  if (t < FadeStartMs) return;
  if (t <= FadeEndMs) {
    // The blend needs black behind it in every frame; otherwise it would mix with the picture
    // already drawn.
    FillBackBuffer(BlackColour);
    // The share of what lies behind falls from all (255) to none: the
    // picture fades in. The blend counts a full share as 256.
    const int32_t behind =
        static_cast<int32_t>(255 - static_cast<float>(t - FadeStartMs) * 0.001f * 255);
    // Halfway, at 2500, behind is 127 and the share passed on is 127 of 256.
    DrawPanelBitmap(EndPicture(), ScreenLayout.GameArea.x + BitmapOffsetX(EndPicture()),
                    ScreenLayout.GameArea.y + BitmapOffsetY(EndPicture()), BlitModeAlpha, 0,
                    static_cast<float>(behind * 256 / 255));
  }
  // At exactly 3000 both branches run: the picture is drawn in full, then the state changes. A
  // frame that lands later only changes the state.
  if (t >= FadeEndMs) ChangeProgState(StateEndOfGame2Init);
}

void DrawEndOfGame2() {
  VYR_TRACE(Shell.StateTimer);
  if (GameModule == nullptr) return;
  if (Shell.StateTimer > MenuEndMs) {
    // Looks at the first entry alone, so an empty first slot counts as an empty hall and leads
    // straight to the credits.
    const bool noHall = GameModule->highScores[0].score == HighScoreEmptyScore;
    ChangeProgState(noHall ? StateEOGCreditsInit : StateEOGHallOfFameInit);
    return;
  }
  FillBackBuffer(BlackColour);
  DrawPanelBitmapAtOffsets(EndPicture(), ScreenLayout.GameArea.x, ScreenLayout.GameArea.y);
  const bool saved = GameModule->loadedFromSave != 0;
  const bool hints =
      GameModule->creatureHintCount + GameModule->locationHintCount + GameModule->objectHintCount >
      0;
  // Hints alone are not enough: without a saved game, QUIT is the only button.
  if (saved && hints) DrawEndingButton(288, "VIEW HINT ORACLE");
  if (saved) DrawEndingButton(328, "RESTART THIS GAME");
  DrawEndingButton(368, "QUIT");
}
