/*
 * Draws the dungeon view for a chosen party place and keeps a copy of the picture. Construction
 * points the installed media host at the object's own settings and state, Prepare builds the media
 * the view needs, and each Draw moves the party, draws, and copies the view out of the back
 * buffer. Prepare has to come before the first Draw, and destruction gives the earlier host back.
 */
#include "game/media/view/VyrMediaViewShot.h"

#include "data/VyrData.h"
#include "game/media/view/VyrMediaDistance.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/media/VyrMediaPrepare.h"
#include "game/media/view/VyrMediaView.h"
#include "game/media/view/VyrMediaViewWalls.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrMediaViewShot")

ViewShot::ViewShot() : settings(HostSettings()), before_(MediaHostInstalled()) {
  VYR_TRACE();
  // Starts from a copy of the installed host, so whatever is not redirected below stays as it was.
  // The redirected pointers lead into this object, which therefore must not move while the host is
  // installed.
  MediaHost host = before_;
  host.Settings = &settings;
  host.LightLevel = &light_;
  host.WakingCountdown = &wakingCountdown_;
  host.CurrentProgState = &progState_;
  host.CurrentWallset = &wallset_;
  MediaHostInstall(host);
}

ViewShot::~ViewShot() {
  VYR_TRACE();
  // The media are freed while this object's host is still installed; the earlier host returns
  // last.
  FreeMirrorPortraitCache();
  FreeViewMedia();
  FreeGameFonts();
  MediaHostInstall(before_);
}

WallsetDefinition* ViewShot::PartysLevelWallset() const {
  const VyrData* data = HostData();
  const VyrModule* module = HostModule();
  if (data == nullptr || module == nullptr) return nullptr;
  // As the game draws it: a level without a wallset takes the first.
  return module->LevelWallset(module->party.level);
}

void ViewShot::Prepare() {
  VYR_TRACE();
  const VyrModule* module = HostModule();
  if (module == nullptr) return;
  PrepareGameFont();
  AllocateMirrorPortraitCache(module->characterCount);
  PrepareSpellWindowDoor();
  PrepareWallsets();
  // Set once the wallsets are prepared and before the shading, so the host already shows the
  // level's wallset when the shading is made.
  wallset_ = PartysLevelWallset();
  PrepareViewShading();
}

bool ViewShot::Draw(const ViewShotScene& scene) {
  VYR_TRACE(scene.x, scene.y, scene.level, scene.facing);
  VyrModule* module = HostModule();
  VyrMediaGraphics* graphics = HostGraphics();
  if (module == nullptr || graphics == nullptr || graphics->BackBuffer == nullptr) return false;
  if (scene.level < 0 || scene.level >= module->levelCount || scene.facing < 0 ||
      scene.facing > 3) {
    return false;
  }
  const LevelRecord& level = *module->levels[scene.level];
  // Checked against the inner cells before the border is added, which a
  // coordinate near the largest integer would overflow.
  if (scene.x < 0 || scene.y < 0 || scene.x >= level.width - 2 * LevelBorder ||
      scene.y >= level.height - 2 * LevelBorder) {
    return false;
  }
  const int32_t x = scene.x + LevelBorder, y = scene.y + LevelBorder;
  PartyRecord& party = module->party;
  // These casts lose nothing of a place that fits a byte, as the record stores it. The module's
  // party is really moved and is not put back afterwards.
  party.x = static_cast<uint8_t>(x);
  party.y = static_cast<uint8_t>(y);
  party.level = static_cast<uint8_t>(scene.level);
  party.facing = static_cast<uint8_t>(scene.facing);
  party.windowTimer = scene.windowTimer;
  light_ = scene.light;
  wakingCountdown_ = scene.wakingCountdown;
  progState_ = scene.progState;
  // Looked up again because the scene may have put the party on another level.
  wallset_ = PartysLevelWallset();
  // As the world's tick does before the view is drawn.
  UpdateShadeColour();
  DrawDungeonView();

  const int32_t left = HostViewOriginX(), top = HostViewOriginY();
  // The picture is a copy of its own, so later drawing on the back buffer leaves it unchanged
  // until the next successful draw.
  lit_.Create(ViewWidth, ViewHeight);
  const PlatformSurface& back = *graphics->BackBuffer->Pixels();
  for (int32_t row = 0; row < ViewHeight; ++row) {
    for (int32_t column = 0; column < ViewWidth; ++column) {
      lit_.SetPixel(column, row, back.GetPixel(left + column, top + row));
    }
  }
  return true;
}
