// The map view without its window: the owner of the catalogue, the media
// object and the dungeon being edited, with its file, its modified flag,
// the level shown, the tile under the mouse, the view switches and the item
// pile. It opens, saves and exports dungeons, renders the level and the
// tile pane's picture, and answers the mouse on the map. Questions and
// messages go through EditPrompt; what only a window can do (repainting,
// scrolling, the title, the wait cursor) it asks of the window through the
// hooks below, which do nothing here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/app/EditSettings.h"
#include "editor/core/checks/EditVerifyRows.h"
#include "editor/core/media/EditPixmap.h"
#include "module/VyrModuleRecords.h"
#include "support/utilVersion.h"

class VyrData;
class VyrEditMedia;
class VyrModule;
struct ArrowNode;

// The product's name as the title shows it.
constexpr const char* EditProductText = "Vyrhold Editor V" VYR_VERSION;

// Cut and copied items: live items of the module's table that lie on no
// tile, with where they came from.
struct ItemPile {
  int16_t* items = nullptr;  // tracked, category 1
  // Per entry, 1 for a teleporter that led to the pile's own tile when it
  // was cut or copied (tracked like items).
  uint8_t* leadsToSource = nullptr;
  int32_t count = 0;
  uint8_t kind = 0;  // the source tile's byte: 0 open, else solid
  uint8_t x = 0;
  uint8_t y = 0;
  uint8_t level = 0;

  // True for a pile item that led to the pile's own tile when it was cut or
  // copied: pasted, it leads to where it is pasted.
  bool LeadsToSource(int16_t item) const;
};
// A pile's item list shares the module texts' category.
constexpr utilMemoryCategory ItemPileCategory = VyrCategoryModuleText;

// A tile circled on the map by the verify and find dialogs.
struct EditHighlightCircle {
  bool shown = false;
  int32_t x = 0;  // stored coordinates
  int32_t y = 0;
};

// One line of the text the view shows in place of a map: k places it k
// text heights from the middle of the view.
struct EditViewLine {
  int32_t k;
  const char* text;
};

class EditMapModel {
 public:
  // Takes the view switches and the scale from the application.
  explicit EditMapModel(const EditSettings& settings);
  virtual ~EditMapModel();
  EditMapModel(const EditMapModel&) = delete;
  EditMapModel& operator=(const EditMapModel&) = delete;

  // The switches and scale as they stand, for the application to keep.
  EditSettings Settings() const;

  // The first initial update: makes the media object and the catalogue and
  // loads the installation in the current folder; a failure is reported
  // and the view goes on with what loaded.
  void InitialUpdate();

  // --- Files -------------------------------------------------------------
  void OnFileNew();
  void OnFileOpen();
  // Replaces the dungeon by the one in the file.
  void LoadFile(const std::string& path);
  // True when written (or there is nothing to save); false when the write
  // failed or the user cancelled the Save As it led to. A failed save keeps
  // the modified flag, and a failed Save As the old path: a cleared flag
  // would let the next close discard the unsaved work without asking, and
  // the new path would name a file that was never written.
  bool SaveFile();
  bool SaveFileAs();
  void OnFileExportLevel();
  // Reports the findings of the last compile or verification.
  void Verify(bool reportClean);
  // Deletes the dungeon and the item pile.
  void RemoveModule();
  // Marks the dungeon modified and has the title show it.
  void RemoveModuleChanged();
  // True when the caller may discard the dungeon: nothing to save, the
  // changes saved, or the user chose not to.
  bool CheckForUnsavedChanges();
  // Destroys the pile's items and empties it.
  void DeleteItemPile();
  // The window's title for the file and its modified flag.
  std::string TitleText() const;

  // --- The level and the tile pane ---------------------------------------
  // Renders the current level again; switches the highlight circle off.
  void ChangeLevelView();
  // Renders one tile of the current level again, and the tile pane.
  void ChangeLevelViewUpdate(int32_t x, int32_t y);
  // Renders the hovered tile's picture and rebuilds the arrow list.
  void ChangeTileView();
  // The scale commands and the four switches.
  void OnViewScale(double scale);
  void OnViewRecurse();
  void OnViewHighlight();
  void OnViewIcons();
  void OnViewTicks();
  // The text shown in place of the map: none while a map is shown.
  std::vector<EditViewLine> ViewMessage() const;

  // --- The mouse ---------------------------------------------------------
  // The pointer at a pixel of the level picture: hovers a tile, paints
  // while dragging.
  void OnMouseMove(int32_t x, int32_t y);
  // A click on the hovered tile turns a wall into floor or back and starts
  // dragging, unless items on it forbid.
  void OnLButtonDown();
  void OnLButtonUp();
  // A dungeon is loaded and its map could be made.
  bool MapShown() const;
  // ... and the mouse is over one of the current level's tiles.
  bool TileHovered() const;
  // ... and that tile holds an item.
  bool TileItemsPresent() const;
  // The context menu's entries for the hovered tile's items, at most ten:
  // "identifier (TYPE)\tposition".
  std::vector<std::string> QuickEditEntries() const;
  // Edits the item of a quick-edit entry, by the entry's command.
  void OnQuickEdit(int32_t command);

  // --- Levels (EditMapLevels.cpp) ----------------------------------------
  void OnLevelsUp();
  void OnLevelsDown();
  void OnLevelsSelect();
  void OnLevelsEdit();
  void OnLevelsAdd();
  void OnLevelsAddRandom();
  void OnLevelsVerify();
  void OnLevelsFind();
  // Moves the current level up or down the stack.
  void OnLevelsShiftU();
  void OnLevelsShiftD();
  // Moves the current level's contents one tile.
  void OnLevelsShiftN();
  void OnLevelsShiftE();
  void OnLevelsShiftS();
  void OnLevelsShiftW();
  void OnLevelsDelete();
  // True when the current level may be deleted; asks on the way.
  bool OnLevelsDeleteCheck();

  // --- The hovered tile's items (EditMapPile.cpp) --------------------------
  void OnEditCut();
  void OnEditCopy();
  void OnEditPaste();
  void OnEditDelete();
  void OnEditEdit();

  // --- Setup, resources and random content (EditMapSetup.cpp) --------------
  void OnSetupMain();
  void OnSetupDescription();
  // Every other command of those menus: runs its dialog on the module.
  void OnModuleDialog(int32_t command);
  // Those commands, from the one table that names their dialogs; the
  // window binds each to OnModuleDialog.
  static std::vector<int32_t> ModuleDialogCommands();

  // A double click on a row of the verify dialog: shows and circles its tile.
  void OnVerifyRowOpen(const EditVerifyRow& row);
  // Makes the level current and circles the tile (stored coordinates); an x
  // of 0 (no tile) or a level the module lacks does nothing.
  void ShowTile(uint8_t x, uint8_t y, uint8_t level);

  // --- The state, as the other parts of the editor read it ---------------
  VyrData* data = nullptr;
  VyrEditMedia* media = nullptr;
  VyrModule* module = nullptr;  // null while no dungeon is loaded
  double scale;
  int32_t hoveredX = -1;  // stored coordinates, -1 for none
  int32_t hoveredY = -1;
  // The level picture, as the renderer made it.
  int32_t tileSize = 0;
  int32_t mapWidth = 0;
  int32_t mapHeight = 0;
  EditPixmap mapBitmap;
  bool tooLarge = false;
  // The dungeon's file: EditNewDungeonPath for a new one, empty before the
  // first New or Open.
  std::string path;
  uint8_t modified = 0;
  int32_t currentLevel = 0;
  bool recurseTargets;
  bool labelCoordinates;
  bool drawIcons;
  bool highlightItems;
  ArrowNode* arrows = nullptr;
  EditHighlightCircle highlightCircle;
  bool dragging = false;
  bool paintingWalls = true;
  ItemPile itemPile;
  // The tile pane's picture and whether it shows the hovered tile.
  EditPixmap tilePicture;
  int32_t tilePictureWidth = 0;
  int32_t tilePictureHeight = 0;
  bool tileShow = false;

 protected:
  // The window's part; each does nothing here.
  virtual void UpdateTitle() {}
  virtual void AddToRecentFiles(const std::string& /*path*/) {}
  // The level picture was remade: its size may have changed.
  virtual void MapChanged() {}
  virtual void RepaintMap() {}
  // One tile of the level picture was drawn again.
  virtual void MapTileChanged(int32_t /*x*/, int32_t /*y*/) { RepaintMap(); }
  // The tile pane's picture was remade.
  virtual void TilePaneChanged() {}
  virtual void RepaintTilePane() {}
  virtual void SetBusy(bool /*busy*/) {}
  // The verify dialog: closed, and opened afresh on a verification's findings.
  virtual void CloseVerify() {}
  virtual void ShowVerify(const EditVerifyList& /*findings*/) {}

 private:
  // The wait cursor while a scope runs.
  class Busy {
   public:
    explicit Busy(EditMapModel& view) : view_(view) { view_.SetBusy(true); }
    ~Busy() { view_.SetBusy(false); }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    EditMapModel& view_;
  };

  // Applies a click (true) or a drag step to the hovered tile.
  void ChangeTile(bool click);
  // The hovered tile is an inner tile of the current level.
  bool HoveredTileOnLevel() const;
  // No tile hovered: no arrows, an empty tile pane.
  void ForgetHoveredTile();
  // Forgets the hovered tile after the dungeon changed.
  void ResetHover();
  // Level commands' parts.
  void AddLevel(bool random);
  void ShiftLevelStack(int32_t other);
  void ShiftLevelContents(int32_t dx, int32_t dy);
};
