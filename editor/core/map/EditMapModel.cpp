/*
 * Keeps the state behind the map view and redraws what follows from it: the picture of the current
 * level, the picture of the tile under the mouse and the arrows that belong to that tile. Mouse
 * moves set the hovered tile in stored coordinates, which count the level's border, and clicks and
 * drags write wall or floor straight into the level record. A change to one tile goes through
 * ChangeLevelViewUpdate, while a new level, scale or drawing switch goes through ChangeLevelView,
 * which also checks that the hovered tile still exists. InitialUpdate must run first, since it
 * creates the catalogue and media objects. Results reach the window only through the virtual
 * hooks.
 */
#include "editor/core/map/EditMapModel.h"

#include "data/VyrData.h"
#include "data/VyrDataInit.h"
#include "editor/core/EditPrompt.h"
#include "editor/core/VyrEditCommon.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/forms/EditDialogTexts.h"
#include "editor/core/map/VyrEditArrows.h"
#include "editor/core/map/VyrEditLevelMap.h"
#include "editor/core/map/VyrEditMapGeometry.h"
#include "editor/core/map/VyrEditTileTree.h"
#include "editor/core/media/VyrEditCallback.h"
#include "module/VyrModule.h"
#include "support/utilFormat.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("EditMapModel")

namespace {

const char* const textInitialisation = "An error occurred during initialisation.";
const char* const textWallToFloor =
    "Cannot change tile from a wall to a floor.\n\n"
    "Please delete all standard and wall items\n"
    "from the tile first and try again.";
const char* const textFloorToWall =
    "Cannot change tile from a floor to a wall.\n\n"
    "Please delete all standard, floor, door and monster items\n"
    "from the tile first and try again";
const char* const textQuickEdit = "%s (%s)";
// Indexed by an item's position value, so the order must match the tile position constants. The
// text after the tab is the menu entry's right-hand column.
const char* const positionTexts[TilePositionCentre + 1] = {
    "%s\tNorth West", "%s\tNorth East", "%s\tSouth East", "%s\tSouth West", "%s\tNorth",
    "%s\tEast",       "%s\tSouth",      "%s\tWest",       "%s\tCentre"};
const char* const positionOther = "%s\t-";

// The first number places the line in text heights from the middle, so a step of two, as from -5
// to -3, leaves one blank line between.
const EditViewLine noDungeonLines[] = {
    {-5, "Select \"File \\ Open\" to select a dungeon to edit."},
    {-3, "Level maps will be displayed in this window."},
    {-1, "Move the mouse over a tile to display its contents"},
    {0, "in the left hand window and then the arrow keys to"},
    {1, "scroll through any items on that tile."},
    {3, "Left mouse click to change the tile type."},
    {4, "Right mouse click to edit the tile contents."},
};
const EditViewLine noLevelLines[] = {
    {-1, "No levels specified in dungeon."},
    {1, "Please fix the errors in the dungeon text file."},
};
const EditViewLine tooLargeLines[] = {
    {-1, "Dungeon too large to draw at this resolution."},
    {1, "Please reduce the scale from the \"View\" menu."},
};

// The installation's steps before the objects, which go last and only when
// all of these loaded.
constexpr int firstSteps = InitStepCount - 1;

// Whether an item of the kind keeps a wall from becoming floor, or a floor
// from becoming wall.
bool BlocksWall(int32_t kind) { return kind == ObjectKindWall || kind == ObjectKindStandard; }
// Standard items count in both tests, so a tile holding one cannot be changed in either direction.
// Monsters, doors and floor items only stop a floor from becoming wall.
bool BlocksFloor(int32_t kind) {
  return kind == ObjectKindMonster || kind == ObjectKindDoor || kind == ObjectKindFloor ||
         kind == ObjectKindStandard;
}

}  // namespace

EditMapModel::EditMapModel(const EditSettings& settings)
    : scale(settings.scale),
      recurseTargets(settings.recurseTargets),
      labelCoordinates(settings.labelCoordinates),
      drawIcons(settings.drawIcons),
      highlightItems(settings.highlightItems) {
  VYR_TRACE();
  // These two switches are held here and in the shared context. Each toggle must write both before
  // it redraws.
  EditCommonContext.highlightItems = highlightItems;
  EditCommonContext.drawIcons = drawIcons;
}

// Hooks called from here reach the empty versions of this class, because the derived window part
// is already destroyed. The shared context is cleared last, as it was given the data, the media
// and this object.
EditMapModel::~EditMapModel() {
  VYR_TRACE();
  RemoveModule();
  ArrowsClear(&arrows);
  if (data != nullptr) CallbackDeInit();
  CommonInit(nullptr, nullptr, nullptr, nullptr);
}

// The counterpart of the constructor: a switch added to one must be added to the other, or its
// setting is lost between the view and the application.
EditSettings EditMapModel::Settings() const {
  EditSettings settings;
  settings.scale = scale;
  settings.recurseTargets = recurseTargets;
  settings.highlightItems = highlightItems;
  settings.drawIcons = drawIcons;
  settings.labelCoordinates = labelCoordinates;
  return settings;
}

void EditMapModel::InitialUpdate() {
  VYR_TRACE();
  if (data != nullptr) return;
  CallbackInit(&data, &media);
  CommonInit(data, media, nullptr, this);
  bool loaded = true;
  // A step returns 0 on success, and the loop stops at the first failure. The last step then does
  // not run either, and one message covers whichever step failed.
  for (int step = 0; step < firstSteps && loaded; ++step) loaded = InitSteps[step].run(*data, "") == 0;
  if (loaded) loaded = InitSteps[firstSteps].run(*data, "") == 0;
  if (!loaded) DisplayError(textInitialisation);
}

void EditMapModel::ChangeLevelView() {
  VYR_TRACE();
  Busy busy(*this);
  if (module != nullptr && module->levelCount > 0) {
    // Drawn before the hovered tile is tested, because the drawing sets tooLarge and a level too
    // large to draw has no hovered tile.
    DrawScreenBitmap(mapBitmap, currentLevel, scale, labelCoordinates, drawIcons, highlightItems, &mapWidth,
                     &mapHeight, &tileSize, &tooLarge);
  }
  highlightCircle.shown = false;
  // The arrows and the tile pane were made for the hovered tile of the
  // level shown before: kept, a label would count its levels from the level
  // now shown ("to 4,4,2" for a destination on level 1) and the pane would
  // show a tile out of sight. They are made again for the same tile of this
  // level, or the tile is forgotten where this level has none.
  if (HoveredTileOnLevel()) {
    ChangeTileView();
  } else {
    ForgetHoveredTile();
  }
  MapChanged();
}

// Reuses the map and tile sizes of the last full drawing, so it suits a change within the level
// shown, not a new level or scale. The highlight circle stays as it was.
void EditMapModel::ChangeLevelViewUpdate(int32_t x, int32_t y) {
  VYR_TRACE(x, y);
  DrawScreenBitmapUpdate(mapBitmap, currentLevel, scale, labelCoordinates, drawIcons, highlightItems, mapWidth,
                         mapHeight, tileSize, x, y);
  MapTileChanged(x, y);
  ChangeTileView();
}

void EditMapModel::ChangeTileView() {
  VYR_TRACE();
  const bool hadArrows = arrows != nullptr;
  DrawTileBitmap(tilePicture, &tilePictureWidth, &tilePictureHeight, hoveredX, hoveredY, currentLevel,
                 recurseTargets, &arrows);
  tileShow = true;
  TilePaneChanged();
  // The arrows lie over the map, so it is repainted when old ones must vanish or new ones appear,
  // and left alone when there were none before or after.
  if (hadArrows || arrows != nullptr) RepaintMap();
}

void EditMapModel::OnViewScale(double newScale) {
  VYR_TRACE(newScale);
  scale = newScale;
  ChangeLevelView();
}

void EditMapModel::OnViewRecurse() {
  VYR_TRACE();
  // Nothing is drawn here: ChangeTileView reads the switch the next time it makes the tile's
  // picture and arrows.
  recurseTargets = !recurseTargets;
}

void EditMapModel::OnViewHighlight() {
  VYR_TRACE();
  highlightItems = !highlightItems;
  EditCommonContext.highlightItems = highlightItems;
  ChangeLevelView();
}

void EditMapModel::OnViewIcons() {
  VYR_TRACE();
  drawIcons = !drawIcons;
  EditCommonContext.drawIcons = drawIcons;
  ChangeLevelView();
}

void EditMapModel::OnViewTicks() {
  VYR_TRACE();
  labelCoordinates = !labelCoordinates;
  ChangeLevelView();
}

std::vector<EditViewLine> EditMapModel::ViewMessage() const {
  if (module == nullptr) return std::vector<EditViewLine>(std::begin(noDungeonLines), std::end(noDungeonLines));
  // Tested before tooLarge, which keeps its value from the last drawing when there is no level to
  // draw.
  if (module->levelCount <= 0) return std::vector<EditViewLine>(std::begin(noLevelLines), std::end(noLevelLines));
  if (tooLarge) return std::vector<EditViewLine>(std::begin(tooLargeLines), std::end(tooLargeLines));
  return {};
}

bool EditMapModel::MapShown() const { return module != nullptr && !tooLarge; }

bool EditMapModel::TileHovered() const { return MapShown() && hoveredX >= 0 && hoveredY >= 0; }

bool EditMapModel::TileItemsPresent() const {
  return TileHovered() && !EditCellItems(hoveredX, hoveredY, currentLevel).empty();
}

void EditMapModel::OnMouseMove(int32_t x, int32_t y) {
  tileShow = false;
  const int32_t column = EditTileAt(x, tileSize);
  const int32_t row = EditTileAt(y, tileSize);
  if (!MapShown()) return;
  const LevelRecord* level = EditLevelRecord(currentLevel);
  // The picture leaves out the border on both sides, so it has the level's width less two borders,
  // and picture column 0 is stored column LevelBorder.
  if (level != nullptr && column >= 0 && column < level->width - 2 * LevelBorder && row >= 0 &&
      row < level->height - 2 * LevelBorder) {
    tileShow = true;
    // Moves within one tile stop here, so a drag treats a tile once on entering it and the picture
    // is not remade for every pixel.
    if (column + LevelBorder == hoveredX && row + LevelBorder == hoveredY) return;
    hoveredX = column + LevelBorder;
    hoveredY = row + LevelBorder;
    ChangeTileView();
    if (dragging) ChangeTile(false);
  } else if (hoveredX != -1 || hoveredY != -1) {
    hoveredX = -1;
    hoveredY = -1;
    RepaintTilePane();
  }
}

void EditMapModel::OnLButtonDown() {
  VYR_TRACE();
  if (TileHovered()) ChangeTile(true);
}

void EditMapModel::OnLButtonUp() { dragging = false; }

// A click flips the tile and fixes what the drag paints: clicking a wall makes it floor and sets
// paintingWalls to false, so the drag then turns walls into floor and passes over tiles that are
// floor already. A blocked click shows a message and starts no drag, while a blocked tile met
// during a drag is skipped silently.
void EditMapModel::ChangeTile(bool click) {
  VYR_TRACE(click, hoveredX, hoveredY);
  if (EditLevelRecord(currentLevel) == nullptr) return;
  LevelRecord* level = module->levels[currentLevel];
  uint8_t& cell = level->solid[hoveredY * level->width + hoveredX];
  const bool wall = cell != 0;
  bool blocked = false;
  for (int16_t item : EditCellItems(hoveredX, hoveredY, currentLevel)) {
    const ObjectDefinition* object = module->ItemObject(item);
    // What blocks depends on the tile as it is now: a wall is tested for items that keep it from
    // becoming floor, a floor for those that keep it from becoming wall. An item without an object
    // definition blocks nothing.
    if (object != nullptr && (wall ? BlocksWall(object->kind) : BlocksFloor(object->kind))) blocked = true;
  }
  if (click) {
    if (blocked) {
      EditCurrentPrompt().Message(EditCaptionEditor, wall ? textWallToFloor : textFloorToWall,
                                  EditPromptIcon::Information, EditPromptButtons::Ok);
      return;
    }
    cell = wall ? 0 : 1;
    dragging = true;
    paintingWalls = !wall;
  } else {
    if (blocked || wall == paintingWalls) return;
    cell = paintingWalls ? 1 : 0;
  }
  RemoveModuleChanged();
  ChangeLevelViewUpdate(hoveredX, hoveredY);
}

std::vector<std::string> EditMapModel::QuickEditEntries() const {
  VYR_TRACE();
  std::vector<std::string> entries;
  if (!TileHovered()) return entries;
  for (int16_t item : EditCellItems(hoveredX, hoveredY, currentLevel)) {
    if (static_cast<int32_t>(entries.size()) == EditQuickEditMost) break;
    const ItemRecord& record = module->items[item];
    const ObjectDefinition* object = module->ItemObject(item);
    const std::string name = utilFormat(textQuickEdit, utilTextOrEmpty(record.identifier),
                                        object != nullptr ? EditUniqueIDText(object->uniqueId) : "");
    // Positions past the centre have no entry in the table and show a dash.
    const char* position = record.position <= TilePositionCentre ? positionTexts[record.position] : positionOther;
    entries.push_back(utilFormat(position, name.c_str()));
  }
  return entries;
}

void EditMapModel::OnQuickEdit(int32_t command) {
  VYR_TRACE(command);
  if (module == nullptr) return;
  const std::vector<int16_t> items = EditCellItems(hoveredX, hoveredY, currentLevel);
  // The entry's number is also the item's index, because QuickEditEntries walks the same list in
  // the same order and skips nothing: the first command plus 2 means items[2], the third entry.
  // The list is read afresh, so the range is checked again.
  const int32_t n = command - EditCmdQuickEditFirst;
  if (n < 0 || n >= static_cast<int32_t>(items.size())) return;
  if (!EditItem(items[n], static_cast<uint8_t>(hoveredX), static_cast<uint8_t>(hoveredY),
                static_cast<uint8_t>(currentLevel), false)) {
    return;
  }
  // The title shows the change at its next update.
  modified = 1;
  ChangeLevelViewUpdate(hoveredX, hoveredY);
}

// TileHovered only rules out -1, so the far edges are tested here against the level now shown.
// With a border of 1 and a width of 12, a stored x of 10 passes and 11 does not.
bool EditMapModel::HoveredTileOnLevel() const {
  const LevelRecord* level = TileHovered() ? EditLevelRecord(currentLevel) : nullptr;
  return level != nullptr && hoveredX < level->width - LevelBorder && hoveredY < level->height - LevelBorder;
}

void EditMapModel::ForgetHoveredTile() {
  VYR_TRACE(hoveredX, hoveredY);
  hoveredX = -1;
  hoveredY = -1;
  // Noted before the list is cleared, since afterwards nothing would tell that the map still shows
  // arrows to be painted over.
  const bool hadArrows = arrows != nullptr;
  ArrowsClear(&arrows);
  tileShow = false;
  RepaintTilePane();
  if (hadArrows) RepaintMap();
}

// Goes back to the first level without drawing it, so the level picture is only remade by a later
// ChangeLevelView.
void EditMapModel::ResetHover() {
  currentLevel = 0;
  ForgetHoveredTile();
}
