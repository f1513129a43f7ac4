/*
 * Keeps the one global MenuList that the list screens share: AllocateMenuItems replaces its items,
 * FreeMenuItems drops them, and both put selection and first line back to 0 but leave
 * PressedMenuButton alone.
 */
#include "game/shell/screens/ShellMenuList.h"

#include "game/shell/ShellGlobals.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("ShellMenuList")

MenuListValues MenuList;

void AllocateMenuItems(int32_t count) {
  VYR_TRACE(count);
  // The old array goes first, as its pointer is overwritten below.
  FreeMenuItems();
  const int32_t lines = count > 0 ? count : 1;
  VYR_MALLOC(MenuList.MenuItems, sizeof(MenuItem) * static_cast<size_t>(lines), ShellCategoryText);
  for (int32_t i = 0; i < lines; ++i) MenuList.MenuItems[i] = MenuItem{nullptr, false};
  MenuList.MenuItemCount = lines;
  MenuList.MenuSelection = 0;
  MenuList.MenuTop = 0;
}

void FreeMenuItems() {
  VYR_TRACE();
  if (MenuList.MenuItems != nullptr) VYR_FREE(MenuList.MenuItems, ShellCategoryText);
  MenuList.MenuItemCount = 0;
  MenuList.MenuSelection = 0;
  MenuList.MenuTop = 0;
}

// The bounds are tested before the item is read, so a stale selection gives false.
bool SelectedItemSelectable() {
  const MenuListValues& list = MenuList;
  return list.MenuItems != nullptr && list.MenuSelection >= 0 &&
         list.MenuSelection < list.MenuItemCount && list.MenuItems[list.MenuSelection].selectable;
}
