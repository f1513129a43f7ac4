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

// [Graphics - Utility], the screens drawn whole.
enum UtilityGraphic {
  UtilityDescription = 5,
  UtilityGreatHall = 9,
};

// [Graphics - Interface], in key order.
enum InterfaceGraphic {
  InterfaceBackground,
  InterfaceArrowsUp,
  InterfaceArrowsDown,
  InterfaceWeaponBoxes,
  InterfaceWeaponReady,
  InterfaceWeaponHit,
  InterfaceRuneSelector,
  InterfaceCharStats,
  InterfaceCharStatsDamageHealth,
  InterfaceCharStatsDamageStamina,
  InterfaceCharStatsDamageMana,
  InterfaceCharPortrait,
  InterfaceCharPortraitDamageHealth,
  InterfaceCharPortraitDamageStamina,
  InterfaceCharPortraitDamageMana,
  InterfaceCharDead,
  InterfaceCharShieldFire = InterfaceCharPositions + 1,
  InterfaceCharShieldSpell,
  InterfaceCharShieldMonster,
};

// [Graphics - Inventory], in key order.
enum InventoryGraphic {
  InventoryBackground,
  InventoryIconExit,
  InventoryIconSleep,
  InventoryIconSave,
  InventoryIconSound,
  InventoryViewFoodWater,
  InventoryViewPoisoned,
  InventoryViewStats,
  InventoryViewItem,
  InventoryBarFoodLong,
  InventoryBarFoodMedium,
  InventoryBarFoodShort,
  InventoryBarWaterLong,
  InventoryBarWaterMedium,
  InventoryBarWaterShort,
};

// [Graphics - Inventory Boxes], in key order.
enum BoxGraphic {
  BoxBorderPlain,
  BoxBorderHighlight,
  BoxBorderDamage,
  BoxBorderBoost,
  BoxIconEyeNormal,
  BoxIconEyeLooking,
  BoxIconMouthOpen,
  BoxIconMouthMiddle,
  BoxIconMouthClosed,
  BoxIconHead,
  BoxIconBody,
  BoxIconHandLeft,
  BoxIconHandRight,
  BoxIconLegs,
  BoxIconFeet,
  BoxIconHeadInjured,
  BoxIconBodyInjured,
  BoxIconHandLeftInjured,
  BoxIconHandRightInjured,
  BoxIconLegsInjured,
  BoxIconFeetInjured,
  BoxIconNeck,
  BoxIconPouch,
  BoxIconSheath,
  BoxIconBackpack,
};

// [Graphics - Misc], in key order.
enum MiscGraphic {
  MiscMousePointer,
  MiscAltarExplosion,
  MiscAltarLightning,
  MiscSpellWindowDoor,
  MiscFuseFuse,
  MiscFuseExplosion,
  MiscFuseLordHesk,
  MiscFuseLordSylth,
  MiscFuseLordUmbrak,
  MiscTheEndWin,
  MiscTheEndLoseDead,
  MiscTheEndLoseTime,
};
