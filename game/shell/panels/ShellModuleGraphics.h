// The places of the module's bitmap assignments that the shell draws or
// prepares, within the named ranges of VyrModule::graphics, each by its key.
#pragma once

#include "module/VyrModuleGraphicsKeys.h"

// [Graphics - Entrance].
enum EntranceGraphic {
  // GraphicsKeyIndex turns the key's spelling into a place while compiling, since an enumerator's
  // value must be a constant. Every enumerator here has its own initialiser, so the order of the
  // lines carries no meaning, and one can be moved or added without shifting the rest.
  EntranceBackground = GraphicsKeyIndex(SectionGraphicsEntrance, "BACKGROUND"),
  EntranceForeground = GraphicsKeyIndex(SectionGraphicsEntrance, "FOREGROUND"),
  EntranceDoorLeft = GraphicsKeyIndex(SectionGraphicsEntrance, "DOOR_LEFT"),
  EntranceDoorRight = GraphicsKeyIndex(SectionGraphicsEntrance, "DOOR_RIGHT"),
  EntranceSwitchEnter = GraphicsKeyIndex(SectionGraphicsEntrance, "SWITCH_ENTER"),
  EntranceSwitchResume = GraphicsKeyIndex(SectionGraphicsEntrance, "SWITCH_RESUME"),
  EntranceSwitchQuit = GraphicsKeyIndex(SectionGraphicsEntrance, "SWITCH_QUIT"),
  EntranceSwitchScroll = GraphicsKeyIndex(SectionGraphicsEntrance, "SWITCH_SCROLL"),
};

// [Graphics - Fonts]: the three fonts before the colour bitmaps.
enum FontGraphic {
  FontMain = GraphicsKeyIndex(SectionGraphicsFonts, "MAIN"),
  FontScroll = GraphicsKeyIndex(SectionGraphicsFonts, "SCROLL"),
  FontHint = GraphicsKeyIndex(SectionGraphicsFonts, "HINT"),
};

// [Graphics - Utility] and [Graphics - Interface]; the first of the four colours.
constexpr int UtilityTabletEntrance = GraphicsKeyIndex(SectionGraphicsUtility, "TABLET_ENTRANCE");
// A plain int, not an InterfaceGraphic: C++ does not convert an int to an enum by itself, so
// InterfaceBitmap takes this place only through a cast. Used directly, it still needs
// GraphicsInterfaceStart added to index the module's graphics.
constexpr int InterfaceCharPositions = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_POSITIONS");
constexpr int InterfaceCharColsFirst = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_COLS_1");

// [Graphics - Menus].
enum MenuGraphic {
  MenuStyleInfo = GraphicsKeyIndex(SectionGraphicsMenus, "STYLE_INFO"),
  MenuStyleEmpty = GraphicsKeyIndex(SectionGraphicsMenus, "STYLE_EMPTY"),
  MenuStyleSingle = GraphicsKeyIndex(SectionGraphicsMenus, "STYLE_SINGLE"),
  MenuStyleDouble = GraphicsKeyIndex(SectionGraphicsMenus, "STYLE_DOUBLE"),
  MenuStyleSave = GraphicsKeyIndex(SectionGraphicsMenus, "STYLE_SAVE"),
  MenuButtonSmallUp = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_SMALL_UP"),
  MenuButtonSmallDown = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_SMALL_DOWN"),
  MenuButtonLargeUp = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_LARGE_UP"),
  MenuButtonLargeDown = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_LARGE_DOWN"),
  MenuButtonCheckUp = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_CHECK_UP"),
  MenuButtonCheckDown = GraphicsKeyIndex(SectionGraphicsMenus, "BUTTON_CHECK_DOWN"),
};

// [Graphics - Utility], the screens drawn whole.
enum UtilityGraphic {
  // UtilityBitmap adds GraphicsUtilityStart to this place. The enum type is the guard against
  // mixing sections: handing UtilityBitmap a place of another section's enum does not compile.
  UtilityDescription = GraphicsKeyIndex(SectionGraphicsUtility, "DESCRIPTION"),
  UtilityGreatHall = GraphicsKeyIndex(SectionGraphicsUtility, "GREAT_HALL"),
};

// [Graphics - Interface].
enum InterfaceGraphic {
  // Places in this enum count from the start of the section, so InterfaceBitmap reads
  // graphics[GraphicsInterfaceStart + place]. Using one as an index on its own would land in
  // whatever section begins the array.
  InterfaceBackground = GraphicsKeyIndex(SectionGraphicsInterface, "BACKGROUND"),
  // Holds all six movement arrows in three columns and two rows. DrawArrowsView cuts one cell at a
  // time from it, and MaskArrows takes its full size as the area to darken.
  InterfaceArrowsUp = GraphicsKeyIndex(SectionGraphicsInterface, "ARROWS_UP"),
  // Must share the cell layout of InterfaceArrowsUp, because DrawArrowsView uses one source
  // rectangle for either picture and swaps only the bitmap.
  InterfaceArrowsDown = GraphicsKeyIndex(SectionGraphicsInterface, "ARROWS_DOWN"),
  // One strip with a box for each party slot, cut at steps of 44 pixels. Its width and height also
  // stand for the size of the whole actions panel: they centre the messages and the burst's
  // number, set the width of the method list and bound the darkened area.
  InterfaceWeaponBoxes = GraphicsKeyIndex(SectionGraphicsInterface, "WEAPON_BOXES"),
  // Background of the method list. DrawMethodList crops it from the top to 42, 66 or 90 pixels, so
  // the rows have to run downwards from its upper edge.
  InterfaceWeaponReady = GraphicsKeyIndex(SectionGraphicsInterface, "WEAPON_READY"),
  // Drawn scaled between half and full size by HitBurstScale, with the damage number on top.
  InterfaceWeaponHit = GraphicsKeyIndex(SectionGraphicsInterface, "WEAPON_HIT"),
  // Holds the tabs in its top 16 rows, a 90 pixel one for the caster and a 24 pixel one for
  // another member starting at 94, and the body of the spell panel below them.
  InterfaceRuneSelector = GraphicsKeyIndex(SectionGraphicsInterface, "RUNE_SELECTOR"),
  // The box of a member whose sheet is not open. Its width plus PanelGap is the distance between
  // two party boxes, also for members drawn with the portrait or the dead picture, so changing its
  // size moves the entire row.
  InterfaceCharStats = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_STATS"),
  // Base of an index sum: DrawPartyViewUnselected adds 0, 1 or 2 to reach the health, stamina or
  // mana picture. The three keys therefore have to stay adjacent and in this order in the key
  // list.
  InterfaceCharStatsDamageHealth = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_STATS_DAMAGE_HEALTH"),
  InterfaceCharStatsDamageStamina = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_STATS_DAMAGE_STAMINA"),
  InterfaceCharStatsDamageMana = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_STATS_DAMAGE_MANA"),
  InterfaceCharPortrait = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_PORTRAIT"),
  // Base of the same kind of sum in DrawPartyViewSelected, so these three keys too must stay
  // adjacent, as health, stamina, mana.
  InterfaceCharPortraitDamageHealth = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_PORTRAIT_DAMAGE_HEALTH"),
  InterfaceCharPortraitDamageStamina = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_PORTRAIT_DAMAGE_STAMINA"),
  InterfaceCharPortraitDamageMana = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_PORTRAIT_DAMAGE_MANA"),
  // Stands in for the whole box of a member with health 0; bars, shields and the marching position
  // are left out with it.
  InterfaceCharDead = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_DEAD"),
  // The three shield pictures go over the same box at the same point, and this one is drawn last,
  // so where they overlap it covers the spell and monster shields.
  InterfaceCharShieldFire = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_SHIELD_FIRE"),
  InterfaceCharShieldSpell = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_SHIELD_SPELL"),
  InterfaceCharShieldMonster = GraphicsKeyIndex(SectionGraphicsInterface, "CHAR_SHIELD_MONSTER"),
};

// [Graphics - Inventory].
enum InventoryGraphic {
  // Reached through InventoryBitmap, which adds GraphicsInventoryStart. The inventory boxes are a
  // section of their own with a separate enum and start.
  InventoryBackground = GraphicsKeyIndex(SectionGraphicsInventory, "BACKGROUND"),
  InventoryIconExit = GraphicsKeyIndex(SectionGraphicsInventory, "ICON_EXIT"),
  InventoryIconSleep = GraphicsKeyIndex(SectionGraphicsInventory, "ICON_SLEEP"),
  InventoryIconSave = GraphicsKeyIndex(SectionGraphicsInventory, "ICON_SAVE"),
  InventoryIconSound = GraphicsKeyIndex(SectionGraphicsInventory, "ICON_SOUND"),
  InventoryViewFoodWater = GraphicsKeyIndex(SectionGraphicsInventory, "VIEW_FOOD_WATER"),
  InventoryViewPoisoned = GraphicsKeyIndex(SectionGraphicsInventory, "VIEW_POISONED"),
  InventoryViewStats = GraphicsKeyIndex(SectionGraphicsInventory, "VIEW_STATS"),
  InventoryViewItem = GraphicsKeyIndex(SectionGraphicsInventory, "VIEW_ITEM"),
  InventoryBarFoodLong = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_FOOD_LONG"),
  InventoryBarFoodMedium = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_FOOD_MEDIUM"),
  InventoryBarFoodShort = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_FOOD_SHORT"),
  InventoryBarWaterLong = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_WATER_LONG"),
  InventoryBarWaterMedium = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_WATER_MEDIUM"),
  InventoryBarWaterShort = GraphicsKeyIndex(SectionGraphicsInventory, "BAR_WATER_SHORT"),
};

// [Graphics - Inventory Boxes].
enum BoxGraphic {
  BoxBorderPlain = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "BORDER_PLAIN"),
  // Marks the action hand of the member whose methods are listed, but not while the menu belongs
  // to a separate object.
  BoxBorderHighlight = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "BORDER_HIGHLIGHT"),
  // Drawn 2 pixels up and left of an injured hand's icon and before it, so the frame shows around
  // the icon.
  BoxBorderDamage = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "BORDER_DAMAGE"),
  BoxBorderBoost = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "BORDER_BOOST"),
  BoxIconEyeNormal = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_EYE_NORMAL"),
  BoxIconEyeLooking = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_EYE_LOOKING"),
  BoxIconMouthOpen = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_MOUTH_OPEN"),
  BoxIconMouthMiddle = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_MOUTH_MIDDLE"),
  BoxIconMouthClosed = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_MOUTH_CLOSED"),
  BoxIconHead = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HEAD"),
  BoxIconBody = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_BODY"),
  BoxIconHandLeft = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HAND_LEFT"),
  // The right hand is the action hand: DrawHand pairs this icon with SlotActionHand and
  // InjuryRightHand. It appears when that slot holds no item.
  BoxIconHandRight = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HAND_RIGHT"),
  BoxIconLegs = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_LEGS"),
  BoxIconFeet = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_FEET"),
  BoxIconHeadInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HEAD_INJURED"),
  BoxIconBodyInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_BODY_INJURED"),
  // Replaces the plain empty-hand icon while the hand is injured; a held item hides either one,
  // leaving only the damage border as the sign.
  BoxIconHandLeftInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HAND_LEFT_INJURED"),
  BoxIconHandRightInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_HAND_RIGHT_INJURED"),
  BoxIconLegsInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_LEGS_INJURED"),
  BoxIconFeetInjured = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_FEET_INJURED"),
  BoxIconNeck = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_NECK"),
  BoxIconPouch = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_POUCH"),
  BoxIconSheath = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_SHEATH"),
  BoxIconBackpack = GraphicsKeyIndex(SectionGraphicsInventoryBoxes, "ICON_BACKPACK"),
};

// [Graphics - Misc].
enum MiscGraphic {
  // MiscBitmap adds GraphicsMiscStart to these places.
  MiscMousePointer = GraphicsKeyIndex(SectionGraphicsMisc, "MOUSE_POINTER"),
  MiscAltarExplosion = GraphicsKeyIndex(SectionGraphicsMisc, "DU_ALTAR_EXPLOSION"),
  MiscAltarLightning = GraphicsKeyIndex(SectionGraphicsMisc, "DU_ALTAR_LIGHTNING"),
  MiscSpellWindowDoor = GraphicsKeyIndex(SectionGraphicsMisc, "SPELL_WINDOW_DOOR"),
  MiscFuseFuse = GraphicsKeyIndex(SectionGraphicsMisc, "FUSE_FUSE"),
  MiscFuseExplosion = GraphicsKeyIndex(SectionGraphicsMisc, "FUSE_EXPLOSION"),
  MiscFuseLordHesk = GraphicsKeyIndex(SectionGraphicsMisc, "FUSE_LORD_HESK"),
  MiscFuseLordSylth = GraphicsKeyIndex(SectionGraphicsMisc, "FUSE_LORD_SYLTH"),
  MiscFuseLordUmbrak = GraphicsKeyIndex(SectionGraphicsMisc, "FUSE_LORD_UMBRAK"),
  MiscTheEndWin = GraphicsKeyIndex(SectionGraphicsMisc, "THE_END_WIN"),
  MiscTheEndLoseDead = GraphicsKeyIndex(SectionGraphicsMisc, "THE_END_LOSE_DEAD"),
  MiscTheEndLoseTime = GraphicsKeyIndex(SectionGraphicsMisc, "THE_END_LOSE_TIME"),
};
