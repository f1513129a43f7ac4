// Where the 640 x 400 game area and its parts lie on the screen: the game
// area centred, and the anchors of the view and the panels inside it that
// every drawing and hit test uses.
#pragma once

#include <cstdint>

constexpr int32_t GameAreaWidth = 640;
constexpr int32_t GameAreaHeight = 400;

// The dungeon view's corner in the game area, and its size.
constexpr int32_t DungeonViewLeft = 0, DungeonViewTop = 66;
constexpr int32_t DungeonViewWidth = 448, DungeonViewHeight = 272;
// The centre of the dungeon view, from its corner.
constexpr int32_t ViewCentreX = 224, ViewCentreY = 136;
// The right-hand panels' column in the game area and the tops of the spell
// panel, the actions panel (hands and attack methods) and the six movement
// arrows; each arrow is a cell of the arrows' picture, three to a row.
constexpr int32_t PanelsLeft = 466;
constexpr int32_t SpellPanelTop = 84, ActionsPanelTop = 154, MovementArrowsTop = 248;
constexpr int32_t MovementArrowWidth = 58, MovementArrowHeight = 45;

struct ScreenPoint {
  int16_t x;
  int16_t y;
};

struct ScreenLayoutRecord {
  ScreenPoint GameArea;        // all front-end screens, menus and hit tests
  ScreenPoint DungeonView;     // the view, information screens, menus over it
  ScreenPoint ItemText;        // the name of the object in the hand
  ScreenPoint SpellPanel;      // runes and caster tabs
  ScreenPoint ActionsPanel;    // weapons and attack methods
  ScreenPoint MovementArrows;  // the six arrow buttons
  ScreenPoint Messages;        // the four message lines
  ScreenPoint MarchingOrder;   // the party's positions
  ScreenPoint PartyEditor;     // the party maker's champion editor
};
extern ScreenLayoutRecord ScreenLayout;

// The layout of a screen of width x height (halves truncate towards zero).
ScreenLayoutRecord ComputeScreenLayout(int32_t width, int32_t height);
