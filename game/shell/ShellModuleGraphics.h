// The places of the module's bitmap assignments that the shell draws or
// prepares, within the named ranges of VyrModule::graphics.
#pragma once

// [Graphics - Entrance], in key order.
enum EntranceGraphic {
  EntranceBackground,
  EntranceForeground,
  EntranceDoorLeft,
  EntranceDoorRight,
  EntranceSwitchEnter,
  EntranceSwitchResume,
  EntranceSwitchQuit,
  EntranceSwitchScroll,
};

// [Graphics - Fonts]: the three fonts before the colour bitmaps.
enum FontGraphic {
  FontMain,
  FontScroll,
  FontHint,
};

// [Graphics - Utility] "TABLET_ENTRANCE".
constexpr int UtilityTabletEntrance = 4;
// [Graphics - Interface] "CHAR_POSITIONS", and "CHAR_COLS_1" of the four.
constexpr int InterfaceCharPositions = 16;
constexpr int InterfaceCharColsFirst = 20;

// [Graphics - Menus], in key order.
enum MenuGraphic {
  MenuStyleInfo,
  MenuStyleEmpty,
  MenuStyleSingle,
  MenuStyleDouble,
  MenuStyleSave,
  MenuButtonSmallUp,
  MenuButtonSmallDown,
  MenuButtonLargeUp,
  MenuButtonLargeDown,
  MenuButtonCheckUp,
  MenuButtonCheckDown,
};

// [Graphics - Interface] "CHAR_PORTRAIT".
constexpr int InterfaceCharPortrait = 11;
// [Graphics - Misc] "MOUSE_POINTER".
constexpr int MiscMousePointer = 0;
