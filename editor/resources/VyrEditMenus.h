// The editor's menus, toolbar and accelerators as tables: the main menu,
// the map's context menu, the toolbar's buttons and the keys.
#pragma once

#include <cstdint>
#include <vector>

class wxAcceleratorTable;
class wxMenu;
class wxMenuBar;
class wxToolBar;

// The recent files stand between these two entries of the File menu.
constexpr int32_t VyrEditRecentAfter = 5;  // the separator after Export Level

// The main menu; the view switches and scales can be ticked.
wxMenuBar* VyrEditMakeMenuBar();
// The map's context menu: the item pile's commands and Edit.
wxMenu* VyrEditMakeContextMenu();
// Adds the buttons: Open, Save, Up, Select, Down and About.
void VyrEditAddToolBarButtons(wxToolBar* toolBar);
// The keys that are no menu entry's own.
wxAcceleratorTable VyrEditAccelerators();
// Every command of the menus, for the test hook's state.
std::vector<int32_t> VyrEditMenuCommands();
