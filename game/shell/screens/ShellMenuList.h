// The ten-line menu list that every screen with a choice shows: its items
// are the lines of one of the file lists the searches build, which own the
// texts. The list screens draw it; the key and mouse handlers move through it.
#pragma once

#include <cstdint>

// The lines the list shows at a time.
constexpr int32_t MenuListLines = 10;

struct MenuItem {
  const char* text;  // not owned; null shows an empty line
  bool selectable;
};

struct MenuListValues {
  MenuItem* MenuItems = nullptr;  // tracked
  int32_t MenuItemCount = 0;
  int32_t MenuSelection = 0;
  int32_t MenuTop = 0;            // the item on the first of the ten lines
  int32_t PressedMenuButton = 0;  // the button under an unreleased press; 0 none
};
extern MenuListValues MenuList;

// A list of count items (all empty until set), selection and first line 0;
// count 0 gives the one empty line an empty list shows.
void AllocateMenuItems(int32_t count);
void FreeMenuItems();
// Whether the list has a selected item that may be chosen.
bool SelectedItemSelectable();
