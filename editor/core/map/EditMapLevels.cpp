// The map view's level commands: moving between levels, editing, adding,
// verifying and finding, moving a level in the stack or its contents one
// tile, and deleting it. Whatever names a level follows it (EditLevelPlaces);
// on delete the items' recorded levels are renumbered too.
#include <cstring>
#include <string>

#include "data/convert/VyrConvertText.h"
#include "editor/core/checks/EditDestroyItem.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/map/EditLevelPlaces.h"
#include "editor/core/checks/EditDeleteChecks.h"
#include "editor/core/checks/EditItemWalk.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/textwriter/VyrEditNewDungeon.h"
#include "module/CompiledWallsScope.h"
#include "module/ItemExclusionScope.h"
#include "module/parse/CellFillLog.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("EditMapLevels")

namespace {

const char* const captionLevelInformation = "VyrEditor";
const char* const captionDeleteLevel = "Delete Level";
const char* const textShiftNorth =
    "Cannot shift level North.\n\nPlease first delete any items in the top row of this level.";
const char* const textShiftSouth =
    "Cannot shift level South.\n\nPlease first delete any items in the bottom row of this level.";
const char* const textShiftEast =
    "Cannot shift level East.\n\nPlease first delete any items in the right column of this level.";
const char* const textShiftWest =
    "Cannot shift level West.\n\nPlease first delete any items in the left column of this level.";
const char* const textOnlyLevel = "There must be at least one level in a dungeon.";
const char* const textItemsLeft =
    "There are still some items left on this level. Do\nyou wish to continue and delete the items as well?";
const char* const textLevelNotDeleted = "This level has not been deleted.";
const char* const textEntranceOnLevel =
    "The party starts on the level you are trying to delete.\n\nPlease move the party's starting location "
    "before\nattempting to delete this level.";
const char* const textImportOnLevel =
    "The party is imported to the level you are trying to delete.\n\nPlease move the party's import location "
    "before\nattempting to delete this level.";
const char* const textHintOnLevel =
    "The hint \"%s\" is at %i,%i on the level you are trying to delete.\n\nPlease move the hint's location "
    "before\nattempting to delete this level.";
const char* const textPileTeleporterToLevel =
    "The teleporter %s waiting to be pasted leads to the level you are trying to delete.\n\nPlease paste it, "
    "or cut or copy another tile, before\nattempting to delete this level.";

// A new level's wallset (the catalogue's first) and ambient light.
constexpr int16_t newLevelWallset = 0;
constexpr int16_t newLevelAmbient = 0;

bool LevelHasItems(VyrModule& module, int32_t level) {
  bool found = false;
  EditForEachItem(module, level, false, [&found](int16_t, int32_t, int32_t) { found = true; });
  return found;
}

}  // namespace

void EditMapModel::OnLevelsUp() {
  VYR_TRACE(currentLevel);
  if (module == nullptr || currentLevel <= 0) return;
  --currentLevel;
  ChangeLevelView();
}

void EditMapModel::OnLevelsDown() {
  VYR_TRACE(currentLevel);
  if (module == nullptr || currentLevel + 1 >= module->levelCount) return;
  ++currentLevel;
  ChangeLevelView();
}

void EditMapModel::OnLevelsSelect() {
  VYR_TRACE();
  if (module == nullptr) return;
  int32_t chosen = currentLevel;
  if (!EditCurrentCommandDialogs().SelectLevel(*data, *module, currentLevel, &chosen)) return;
  if (chosen < 0 || chosen >= module->levelCount) return;
  currentLevel = chosen;
  ChangeLevelView();
}

void EditMapModel::OnLevelsEdit() {
  VYR_TRACE();
  if (EditLevelRecord(currentLevel) == nullptr) return;
  if (!EditCurrentCommandDialogs().EditLevel(*data, *module, *module->levels[currentLevel], currentLevel)) return;
  RemoveModuleChanged();
  ChangeLevelView();
}

void EditMapModel::OnLevelsAdd() { AddLevel(false); }

void EditMapModel::OnLevelsAddRandom() { AddLevel(true); }

void EditMapModel::AddLevel(bool random) {
  VYR_TRACE(random);
  if (module == nullptr) return;
  const int32_t number = module->levelCount;
  LevelRecord* level = NewLevelRecord(number, newLevelWallset, newLevelAmbient);
  EditCommandDialogs& dialogs = EditCurrentCommandDialogs();
  const bool confirmed = random ? dialogs.AddRandomLevel(*data, *module, *level, number)
                                : dialogs.EditLevel(*data, *module, *level, number);
  if (!confirmed) {
    VyrModule::FreeLevel(level);
    return;
  }
  LevelRecord** grown = nullptr;
  VYR_MALLOC(grown, sizeof(LevelRecord*) * (number + 1), VyrCategoryLevel);
  for (int32_t i = 0; i < number; ++i) grown[i] = module->levels[i];
  grown[number] = level;
  VYR_FREE(module->levels, VyrCategoryLevel);
  module->levels = grown;
  module->levelCount = number + 1;
  currentLevel = number;
  RemoveModuleChanged();
  ChangeLevelView();
}

void EditMapModel::OnLevelsVerify() {
  VYR_TRACE();
  if (module == nullptr) return;
  {
    // The pile's items wait on no tile, which is no fault of the dungeon.
    ItemExclusionScope pile(*module, itemPile.count, itemPile.items);
    // Checked on the maps as drawn, an item on a cell that a fake wall
    // makes solid passed here and was named buried in a wall once the saved
    // dungeon was compiled or opened again.
    CompiledWallsScope walls(*module);
    module->converter->OpenErrorLog(nullptr, true);
    module->VerifyDungeonSounds();
    module->VerifyDungeonBitmaps();
    module->VerifyDungeonAnimations();
    module->VerifyDungeonLayout();
    module->VerifyDungeonOther();
    module->converter->CloseErrorLog();
  }
  Verify(true);
}

void EditMapModel::OnVerifyRowOpen(const EditVerifyRow& row) { ShowTile(row.x, row.y, row.level); }

void EditMapModel::ShowTile(uint8_t x, uint8_t y, uint8_t level) {
  VYR_TRACE(x, y, level);
  if (module == nullptr || x == 0 || level >= module->levelCount) return;
  {
    Busy busy(*this);
    currentLevel = level;
    ChangeLevelView();
  }
  highlightCircle.shown = true;
  highlightCircle.x = x;
  highlightCircle.y = y;
  RepaintMap();
}

void EditMapModel::OnLevelsFind() {
  VYR_TRACE();
  if (module == nullptr) return;
  EditCommandDialogs& dialogs = EditCurrentCommandDialogs();
  dialogs.CloseFind();
  dialogs.OpenFind(*data, *module);
}

void EditMapModel::OnLevelsShiftU() { ShiftLevelStack(currentLevel - 1); }

void EditMapModel::OnLevelsShiftD() { ShiftLevelStack(currentLevel + 1); }

void EditMapModel::ShiftLevelStack(int32_t other) {
  VYR_TRACE(currentLevel, other);
  if (module == nullptr || other < 0 || other >= module->levelCount || currentLevel < 0 ||
      currentLevel >= module->levelCount) {
    return;
  }
  const int32_t moved = currentLevel;
  LevelRecord* swapped = module->levels[moved];
  module->levels[moved] = module->levels[other];
  module->levels[other] = swapped;
  EditSwapLevelPlaces(*module, itemPile, moved, other);
  currentLevel = other;
  RemoveModuleChanged();
  ChangeLevelView();
}

void EditMapModel::OnLevelsShiftN() { ShiftLevelContents(0, -1); }

void EditMapModel::OnLevelsShiftE() { ShiftLevelContents(1, 0); }

void EditMapModel::OnLevelsShiftS() { ShiftLevelContents(0, 1); }

void EditMapModel::OnLevelsShiftW() { ShiftLevelContents(-1, 0); }

void EditMapModel::ShiftLevelContents(int32_t dx, int32_t dy) {
  VYR_TRACE(dx, dy);
  if (EditLevelRecord(currentLevel) == nullptr) return;
  LevelRecord& level = *module->levels[currentLevel];
  const int32_t width = level.width;
  const int32_t left = LevelBorder;
  const int32_t right = level.width - LevelBorder - 1;
  const int32_t top = LevelBorder;
  const int32_t bottom = level.height - LevelBorder - 1;

  // The row or column pushed out must hold no items.
  const bool alongRow = dy != 0;
  const int32_t edge = dy < 0 ? top : dy > 0 ? bottom : dx > 0 ? right : left;
  const int32_t length = alongRow ? right - left + 1 : bottom - top + 1;
  for (int32_t i = 0; i < length; ++i) {
    const int32_t x = alongRow ? left + i : edge;
    const int32_t y = alongRow ? edge : top + i;
    if (EditCellItems(x, y, currentLevel).empty()) continue;
    const char* text = dy < 0 ? textShiftNorth : dy > 0 ? textShiftSouth : dx > 0 ? textShiftEast : textShiftWest;
    EditCurrentPrompt().Message(captionLevelInformation, text, EditPromptIcon::Information, EditPromptButtons::Ok);
    return;
  }

  // Each cell takes the one behind it, walking against the move so that no
  // source is overwritten before it is read; the cells left behind become wall.
  const int32_t yFirst = dy > 0 ? bottom : top;
  const int32_t yStep = dy > 0 ? -1 : 1;
  const int32_t xFirst = dx > 0 ? right : left;
  const int32_t xStep = dx > 0 ? -1 : 1;
  for (int32_t y = yFirst; y >= top && y <= bottom; y += yStep) {
    for (int32_t x = xFirst; x >= left && x <= right; x += xStep) {
      const int32_t cell = y * width + x;
      const int32_t fromX = x - dx;
      const int32_t fromY = y - dy;
      if (fromX >= left && fromX <= right && fromY >= top && fromY <= bottom) {
        const int32_t from = fromY * width + fromX;
        level.solid[cell] = level.solid[from];
        level.drawn[cell] = level.drawn[from];
        level.firstItem[cell] = level.firstItem[from];
      } else {
        level.solid[cell] = 1;
        level.drawn[cell] = 1;
        level.firstItem[cell] = 0;
      }
    }
  }
  ++CellMapsReplaced;

  EditShiftLevelPlaces(*module, itemPile, currentLevel, dx, dy);
  RemoveModuleChanged();
  ChangeLevelView();
}

bool EditMapModel::OnLevelsDeleteCheck() {
  VYR_TRACE(currentLevel);
  if (module == nullptr) return false;
  if (module->levelCount == 1) {
    EditCurrentPrompt().Message(captionDeleteLevel, textOnlyLevel, EditPromptIcon::Warning, EditPromptButtons::Ok);
    return false;
  }
  const int32_t deleted = currentLevel;
  // Not among what the check asks about, but the party's starting and import
  // places, the location hints and the pile's teleporters name a level, and
  // the shops of the level's fronts and counters elsewhere are items: left
  // naming what went, a dungeon that compiled would no longer compile, or a
  // place would name another level. Each is shown, and nothing is asked or
  // changed.
  bool named = false;
  const auto show = [&named](const std::string& text) {
    EditCurrentPrompt().Message(captionDeleteLevel, text, EditPromptIcon::Warning, EditPromptButtons::Ok);
    named = true;
  };
  EditForEachLevelPlace(*module, itemPile, [this, deleted, &show](const EditLevelPlace& place) {
    if (place.level != deleted) return;
    switch (place.kind) {
      case EditPlaceKind::PartyStart:
        show(textEntranceOnLevel);
        break;
      case EditPlaceKind::PartyImport:
        show(textImportOnLevel);
        break;
      case EditPlaceKind::LocationHint:
        show(utilFormat(textHintOnLevel, utilTextOrEmpty(module->locationHints[place.owner]->title),
                        place.x - LevelBorder, place.y - LevelBorder));
        break;
      case EditPlaceKind::PileTeleporter:
        // One that leads to the pile's own tile is sent to where it is pasted.
        if (!itemPile.LeadsToSource(static_cast<int16_t>(place.owner))) {
          show(utilFormat(textPileTeleporterToLevel, utilTextOrEmpty(module->items[place.owner].identifier)));
        }
        break;
      case EditPlaceKind::Teleporter:  // asked about below
        break;
    }
  });
  std::vector<int16_t> going;
  EditForEachItem(*module, deleted, false, [&going](int16_t item, int32_t, int32_t) { going.push_back(item); });
  if (!OnDeleteCheckShops(going, captionDeleteLevel) || named) return false;
  // Teleporters leading to the level and triggers aiming into it are asked
  // about, every tile even after a refusal.
  bool allowed = true;
  for (int32_t level = 0; level < module->levelCount; ++level) {
    if (level == deleted) continue;
    const LevelRecord* record = module->levels[level];
    for (int32_t x = 0; x < record->width; ++x) {
      for (int32_t y = 0; y < record->height; ++y) {
        if (!OnLevelsDeleteCheckTile(x, y, level, 0, deleted)) allowed = false;
      }
    }
  }
  // The level's own items are asked about even after a refusal.
  if (LevelHasItems(*module, deleted) &&
      EditCurrentPrompt().Message(captionDeleteLevel, textItemsLeft, EditPromptIcon::Question,
                                  EditPromptButtons::YesNo) != EditPromptAnswer::Yes) {
    allowed = false;
  }
  return allowed;
}

void EditMapModel::OnLevelsDelete() {
  VYR_TRACE(currentLevel);
  if (EditLevelRecord(currentLevel) == nullptr) return;
  if (!OnLevelsDeleteCheck()) {
    EditCurrentPrompt().Message(captionDeleteLevel, textLevelNotDeleted, EditPromptIcon::Information, EditPromptButtons::Ok);
    return;
  }
  const int32_t deleted = currentLevel;
  EditForEachItem(*module, deleted, false, [this, deleted](int16_t item, int32_t x, int32_t y) {
    EditUnlinkItem(*module, item, x, y, deleted);
    EditDestroyItem(*module, item);
  });

  const int32_t count = module->levelCount - 1;
  LevelRecord** shrunk = nullptr;
  VYR_MALLOC(shrunk, sizeof(LevelRecord*) * count, VyrCategoryLevel);
  for (int32_t i = 0, j = 0; i < module->levelCount; ++i) {
    if (i != deleted) shrunk[j++] = module->levels[i];
  }
  VyrModule::FreeLevel(module->levels[deleted]);
  VYR_FREE(module->levels, VyrCategoryLevel);
  module->levels = shrunk;
  module->levelCount = count;

  for (int32_t level = deleted; level < count; ++level) {
    EditForEachItem(*module, level, false, [this](int16_t item, int32_t, int32_t) {
      ItemRecord& record = module->items[item];
      if (record.level > 0) --record.level;
    });
  }
  EditDeleteLevelPlaces(*module, itemPile, deleted);
  if (currentLevel >= module->levelCount) currentLevel = module->levelCount - 1;
  RemoveModuleChanged();
  ChangeLevelView();
}
