// The sample dungeon loaded as the game loads it, headless, with the media
// draw log recording what the panels and screens draw.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "game/media/MediaDrawLog.h"
#include "game/media/VyrMediaBitmaps.h"
#include "game/media/VyrMediaGraphics.h"
#include "game/shell/tests/ShellFixture.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"

class ShellSampleFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    installation = std::make_unique<ShellInstallation>();
    LoadSample(*installation, 1);
    MediaDrawLogSet(&log);
  }
  void TearDown() override {
    MediaDrawLogSet(nullptr);
    ShellFixture::TearDown();
    installation.reset();
  }

  // The calls of one kind drawn since the log was last cleared.
  std::vector<MediaDrawCall> Drawn(MediaDrawKind kind) const {
    std::vector<MediaDrawCall> calls;
    for (const MediaDrawCall& call : log) {
      if (call.kind == kind) calls.push_back(call);
    }
    return calls;
  }
  // Whether the bitmap was drawn at (x, y); any place with x -1.
  bool DrewBitmap(const void* record, int32_t x = -1, int32_t y = -1) const {
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Bitmap && call.record == record &&
          (x == -1 || (call.x == x && call.y == y))) {
        return true;
      }
    }
    return false;
  }
  const MediaDrawCall* Text(const std::string& text) const {
    for (const MediaDrawCall& call : log) {
      if (call.kind == MediaDrawKind::Text && call.text == text) return &call;
    }
    return nullptr;
  }
  // An object type of the catalogue by unique ID.
  ObjectDefinition* Type(const char* id) const {
    return TableRecord(GameData->objects, GameData->converter->GetObjectFromUniqueID(id));
  }
  // A new item of the type, on no tile.
  int16_t NewItem(const char* id) const { return GameModule->CreateNewItem(Type(id)); }
  CharacterRecord* Arden() const { return GameModule->party.members[0]; }

  std::unique_ptr<ShellInstallation> installation;
  std::vector<MediaDrawCall> log;
};
