/*
 * Each call draws one whole frame of a start-up screen from the time in Shell.StateTimer, so the
 * screens carry nothing from frame to frame but that timer and Shell.TimedScreenDone. DoPreIntro
 * and DoIntro take their pictures from the installation through Element; DoEntrance and
 * SlideEntranceDoors take theirs from the loaded module and lay them over the dungeon view. A
 * missing intro picture is skipped while the timing runs on. The flag must be false before a
 * sequence starts, or the end is reported at once; here DoEntrance clears it, which readies it for
 * the doors.
 */
#include "game/shell/screens/ShellIntroScreens.h"

#include <algorithm>

#include "data/VyrData.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/view/VyrMediaView.h"
#include "game/shell/states/ProgStates.h"
#include "game/shell/panels/ScreenLayout.h"
#include "game/shell/ShellGlobals.h"
#include "game/shell/panels/ShellGraphics.h"
#include "game/shell/panels/ShellModuleGraphics.h"
#include "game/shell/panels/ShellPanelDrawing.h"
#include "game/world/WorldState.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("ShellIntroScreens")

namespace {

constexpr int TitleColour = 17;

// The pre-intro: the first logo in, then the second, then both stand.
constexpr uint32_t FirstLogoMs = 500;
constexpr uint32_t PreIntroEndMs = 899;
constexpr double FirstLogoRate = 0.002;
constexpr double SecondLogoRate = 0.0025;
// The title sequence.
constexpr uint32_t PresentsMs = 1000;
constexpr uint32_t TitleZoomMs = 3000;
constexpr uint32_t TitleMs = 4000;
constexpr uint32_t SubtitleMs = 4250;
constexpr uint32_t SparkleMs = 4500;
constexpr uint32_t SparkleEndMs = 5999;
constexpr uint32_t IntroEndMs = 6250;
// These rates too reach 1 over their own stretch: 2000 ms for the presents line, 1000 ms for the
// zoom and 1500 ms for the sparkle.
constexpr double PresentsRate = 0.0005;
constexpr double ZoomRate = 0.001;
constexpr float SparkleRate = 0.00066666666f;
constexpr int32_t SparkleLastCell = 8;
// A third of the run times 27 gives 9 steps, the cells 0 to 8.
constexpr int32_t SparkleCellsPerThird = 27;
constexpr int32_t SparkleRise = 10;
constexpr int32_t SparkleOffsets[] = {10, 136, 180};
// The doors take three seconds to open.
constexpr uint32_t DoorsMs = 3000;
// The entrance's view light: the level's light in percent, and a floor
// that keeps a dark level from going black.
constexpr int32_t LightPercent = 100;
constexpr int32_t FullLight = 255;
constexpr int32_t LeastEntranceLight = 16;

struct IntroPicture {
  MediaSurface* source = nullptr;
  MediaRect cell{};  // the element's cell on its tile
  int32_t x = 0, y = 0, width = 0, height = 0;
  const TilePointer* pointer = nullptr;
};

// An intro element of the installation; no source when it or its tile is gone.
IntroPicture Element(IntroElementSlot slot) {
  IntroPicture picture;
  const InterfaceDefinition* element =
      GameData != nullptr ? GameData->introElements[slot] : nullptr;
  const TilePointer* pointer = element != nullptr ? element->cell : nullptr;
  const TileDefinition* tile = pointer != nullptr ? pointer->tile : nullptr;
  // The picture returned here has width 0 and no pointer, so the drawing helpers do nothing with
  // it.
  if (tile == nullptr) return picture;
  picture.source = static_cast<MediaSurface*>(tile->handle);
  picture.width = tile->cellWidth;
  picture.height = tile->cellHeight;
  picture.cell =
      MediaRect{pointer->x, pointer->y, pointer->x + picture.width, pointer->y + picture.height};
  picture.x = element->x;
  picture.y = element->y;
  // The pointer is set even when the tile has no handle. That is why the blits of raw surfaces
  // test source, while the DrawTile callers test pointer.
  picture.pointer = pointer;
  return picture;
}

// Columns first to last (exclusive) of the element, opaque, where they stand.
void DrawColumns(const IntroPicture& picture, int32_t first, int32_t last) {
  if (picture.source == nullptr || first >= last) return;
  const MediaRect rect{picture.cell.left + first, picture.cell.top, picture.cell.left + last,
                       picture.cell.bottom};
  Graphics()->DrawBlk(picture.source, Graphics()->BackBuffer, picture.x + first, picture.y, rect);
}

void DrawWhole(IntroElementSlot slot) {
  const IntroPicture picture = Element(slot);
  DrawColumns(picture, 0, picture.width);
}

void DrawKeyed(IntroElementSlot slot) {
  const IntroPicture picture = Element(slot);
  if (picture.pointer != nullptr) {
    DrawTile(Graphics()->BackBuffer, picture.pointer, picture.x, picture.y, BlitModeNormal, 0.0f);
  }
}

void Fill(int colour) { Graphics()->SurfaceFill(Graphics()->BackBuffer, colour); }

// The destination's share while the presents line fades in and out.
int32_t PresentsAlpha(uint32_t t) {
  const double e = (t - PresentsMs) * PresentsRate;
  if (e < 0.1) return static_cast<int32_t>((1 - 10 * e) * FullLight);
  if (e < 0.25) return 0;
  if (e < 0.75) return static_cast<int32_t>((2 * e - 0.5) * FullLight);
  return FullLight;
}

void DrawTitleZoom(uint32_t t) {
  const IntroPicture title = Element(IntroDungeon);
  if (title.source == nullptr) return;
  const double k = (t - TitleZoomMs) * ZoomRate;
  const int32_t width = static_cast<int32_t>(k * title.width);
  const int32_t height = static_cast<int32_t>(k * title.height);
  // In the first milliseconds the scaled size truncates to 0, and there is nothing to draw yet.
  if (width <= 0 || height <= 0) return;
  // Half of the missing size is added to each coordinate, which keeps the centre fixed while the
  // title grows: at 3500 ms a title 200 wide is drawn 100 wide, 50 to the right of its final left
  // edge.
  Graphics()->ScaleBitmap(title.source, Graphics()->BackBuffer, title.cell.left, title.cell.top,
                          title.width, title.height, title.x + (title.width - width) / 2,
                          title.y + (title.height - height) / 2, width, height, 0, 0, 0, false,
                          false);
}

// A sparkle runs over three places of the subtitle, a third of the time each.
void DrawSparkle(uint32_t t) {
  const IntroPicture sparkle = Element(IntroHighlight);
  if (sparkle.pointer == nullptr) return;
  const float e = static_cast<float>(t - SparkleMs) * SparkleRate;
  int place = 2;
  double along = e - 0.666;
  if (e < 0.333) {
    place = 0;
    along = e;
  } else if (e < 0.666) {
    place = 1;
    along = e - 0.333;
  }
  // The cap keeps rounding at the end of a third from stepping past the last cell.
  const int32_t cell =
      std::min(static_cast<int32_t>(SparkleCellsPerThird * along), SparkleLastCell);
  DrawTileFudge(Graphics()->BackBuffer, sparkle.pointer, cell, 0, sparkle.x + SparkleOffsets[place],
                sparkle.y - SparkleRise, BlitModeNormal, 0.0f);
}

BitmapDefinition* EntranceBitmap(EntranceGraphic which) {
  return GameModule != nullptr ? GameModule->graphicsEntrance()[which] : nullptr;
}

// An entrance picture at the game-area origin plus its own offset.
void DrawEntranceBitmap(MediaSurface* surface, EntranceGraphic which) {
  BitmapDefinition* bitmap = EntranceBitmap(which);
  if (bitmap == nullptr) return;
  DrawBitmap(surface, bitmap, 0, ScreenLayout.GameArea.x + bitmap->offsetAX[0],
             ScreenLayout.GameArea.y + bitmap->offsetAY[0], BlitModeNormal, 0.0f, 0, false);
}

// The columns of a door that are still in the doorway.
void DrawDoorPart(MediaSurface* surface, BitmapDefinition* door, int32_t first, int32_t last,
                  int32_t shift) {
  const MediaRect section{first, 0, last, door->heights[0]};
  DrawBitmapSection(surface, door, 0, ScreenLayout.GameArea.x + door->offsetAX[0] + shift,
                    ScreenLayout.GameArea.y + door->offsetAY[0], BlitModeNormal, section, 0.0f, 0);
}

// The view of the party's start, as the entrance shows it behind the doors.
void DrawEntranceView() {
  World.LightLevel = EntranceViewLight();
  DrawDungeonView();
}

}  // namespace

// A level with 50 percent ambient light gives 50 * 255 / 100 + 16 = 143. Without a module, or with
// the party on a level the module does not have, only the floor of 16 is left.
int32_t EntranceViewLight() {
  const VyrModule* module = GameModule;
  if (module == nullptr || module->party.level >= module->levelCount) return LeastEntranceLight;
  return module->levels[module->party.level]->lightAmbient * FullLight / LightPercent +
         LeastEntranceLight;
}

bool DoPreIntro() {
  VYR_TRACE(Shell.StateTimer);
  if (Shell.TimedScreenDone) return true;
  const uint32_t t = Shell.StateTimer;
  Fill(BlackColour);
  const IntroPicture first = Element(IntroLogo1);
  if (t < FirstLogoMs) {
    // The first logo is uncovered from its right edge leftwards: at 250 ms from is half the width,
    // and only the right half shows.
    const int32_t from = first.width - static_cast<int32_t>(t * FirstLogoRate * first.width);
    DrawColumns(first, from, first.width);
    return false;
  }
  DrawColumns(first, 0, first.width);
  const IntroPicture second = Element(IntroLogo2);
  if (t <= PreIntroEndMs) {
    // The second logo is uncovered from its left edge: at 700 ms the factor is 200 * 0.0025 = 0.5.
    DrawColumns(second, 0, static_cast<int32_t>(second.width * (t - FirstLogoMs) * SecondLogoRate));
    return false;
  }
  DrawColumns(second, 0, second.width);
  // This frame is still drawn and answers false, so both logos are seen whole before the next call
  // ends the screen.
  Shell.TimedScreenDone = true;
  return false;
}

bool DoIntro() {
  VYR_TRACE(Shell.StateTimer);
  if (Shell.TimedScreenDone) return true;
  const uint32_t t = Shell.StateTimer;
  if (t < PresentsMs) {
    Fill(BlackColour);
    DrawWhole(IntroLogo1);
    DrawWhole(IntroLogo2);
    return false;
  }
  Fill(TitleColour);
  if (t < TitleZoomMs) {
    const IntroPicture presents = Element(IntroPresents);
    if (presents.pointer != nullptr) {
      DrawTile(Graphics()->BackBuffer, presents.pointer, presents.x, presents.y, BlitModeAlpha,
               static_cast<float>(PresentsAlpha(t)));
    }
    return false;
  }
  if (t < TitleMs) {
    DrawTitleZoom(t);
    return false;
  }
  // From here on the pictures add up: the title stays, and each later one joins it at its own
  // time. The sparkle comes last so that it lies over the subtitle.
  DrawKeyed(IntroDungeon);
  if (t > SubtitleMs) DrawKeyed(IntroKorvan);
  if (t >= SparkleMs) DrawKeyed(IntroVyr);
  if (t >= SparkleMs && t <= SparkleEndMs) DrawSparkle(t);
  if (t > IntroEndMs) Shell.TimedScreenDone = true;
  return false;
}

void DoEntrance(MediaSurface* surface) {
  VYR_TRACE(surface);
  // Cleared before the checks below, so the flag is reset even when nothing can be drawn.
  Shell.TimedScreenDone = false;
  VyrMediaGraphics* graphics = Graphics();
  if (graphics == nullptr || surface == nullptr) return;
  graphics->SurfaceFill(surface, BlackColour);
  DrawEntranceView();
  // The order is back to front: the doors cover the background, and the foreground covers the
  // doors.
  for (EntranceGraphic which :
       {EntranceBackground, EntranceDoorLeft, EntranceDoorRight, EntranceForeground}) {
    DrawEntranceBitmap(surface, which);
  }
  if (Shell.CurrentProgState == StateTryToResume) DrawEntranceBitmap(surface, EntranceSwitchResume);
  if (Shell.CurrentProgState == StateTryToQuit) DrawEntranceBitmap(surface, EntranceSwitchQuit);
}

bool SlideEntranceDoors() {
  VYR_TRACE(Shell.StateTimer);
  VyrMediaGraphics* graphics = Graphics();
  // Without graphics the doors count as open, so a caller waiting for them goes on.
  if (graphics == nullptr) return true;
  MediaSurface* back = graphics->BackBuffer;
  const uint32_t t = Shell.StateTimer;
  graphics->SurfaceFill(back, BlackColour);
  DrawEntranceView();
  DrawEntranceBitmap(back, EntranceBackground);
  DrawEntranceBitmap(back, EntranceSwitchEnter);
  BitmapDefinition* left = EntranceBitmap(EntranceDoorLeft);
  BitmapDefinition* right = EntranceBitmap(EntranceDoorRight);
  if (t < DoorsMs && left != nullptr && right != nullptr) {
    const int32_t leftWidth = left->widths[0];
    // The left door loses its leading columns while its drawing place stays, so it seems to move
    // left. With a width of 100 at 1500 ms, columns 50 to 99 are drawn.
    DrawDoorPart(back, left, static_cast<int32_t>(t * leftWidth / DoorsMs), leftWidth, 0);
    const int32_t rightWidth = right->widths[0];
    // The right door keeps its leading columns and is shifted by the ones it lost: with a width of
    // 100 at 1500 ms, columns 0 to 49 are drawn 50 further right.
    const int32_t kept = rightWidth - static_cast<int32_t>(rightWidth * t / DoorsMs);
    DrawDoorPart(back, right, 0, kept, rightWidth - kept);
  } else {
    Shell.TimedScreenDone = true;
  }
  DrawEntranceBitmap(back, EntranceForeground);
  // Unlike the two intros, this reports the end in the same call that sets the flag.
  return Shell.TimedScreenDone;
}
