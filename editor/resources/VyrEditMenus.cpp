/*
 * Keeps the menus, toolbar buttons and shortcut keys as tables of editor commands and builds the
 * wxWidgets objects from them. WxId turns a command into the id the toolkit uses, so a menu entry,
 * a button and a key for one command share an id. Nothing here handles a command. The menu
 * builders and VyrEditMenuCommands read the same tables, so a new entry reaches both at once.
 */
#include "editor/resources/VyrEditMenus.h"

#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/toolbar.h>

#include "editor/app/VyrEditIds.h"
#include "editor/core/app/VyrEditCommands.h"
#include "editor/resources/VyrEditArt.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("VyrEditMenus")

namespace {

struct MenuEntry {
  // No real command may have the value 0, or it would turn into a line in the menu.
  int32_t command;  // 0: a separator
  // An ampersand marks the letter that picks the entry by keyboard, and a tab parts the label from
  // its shortcut.
  const char* text;
  // Makes a check item; building the menu does not tick it.
  bool tick;
};

struct MenuTable {
  const char* title;
  std::vector<MenuEntry> entries;
};

constexpr MenuEntry separator = {0, "", false};

// Built at the first call and kept from then on. Callers share the one table by reference and
// cannot change it.
const std::vector<MenuTable>& MainMenu() {
  static const std::vector<MenuTable> menus = {
      {"&File",
       {{EditCmdFileNew, "&New\tCtrl+N", false},
        {EditCmdFileOpen, "&Open...\tCtrl+O", false},
        {EditCmdFileSave, "&Save\tCtrl+S", false},
        {EditCmdFileSaveAs, "Save &As...", false},
        {EditCmdFileExportLevel, "&Export Level", false},
        separator,
        separator,
        {EditCmdAppExit, "E&xit", false}}},
      {"&View",
       {{EditCmdViewTicks, "Label &Coordinates", true},
        {EditCmdViewIcons, "Draw Item &Icons", true},
        {EditCmdViewHighlight, "&Highlight Items", true},
        {EditCmdViewRecurse, "&Recurse Targets", true},
        separator,
        {EditCmdView100, "Scale - 100%", true},
        {EditCmdView66, "Scale - 67%", true},
        {EditCmdView50, "Scale - 50%", true},
        {EditCmdView33, "Scale - 33%", true},
        {EditCmdView25, "Scale - 25%", true},
        {EditCmdView16, "Scale - 17%", true},
        separator,
        {EditCmdViewToolbar, "&Toolbar", true},
        {EditCmdViewStatusBar, "&Status Bar", true}}},
      {"&Resources",
       {{EditCmdResourceSounds, "Add / Replace &Audio", false},
        {EditCmdResourceBitmaps, "Add / Replace &Graphics", false},
        {EditCmdResourceSpells, "Add / Replace &Spells", false},
        separator,
        {EditCmdResourceMethods, "Create New Attack &Methods", false},
        {EditCmdSetupCharacters, "Create New &Characters", false},
        {EditCmdResourceObjects, "Create New &Objects", false},
        {EditCmdResourceWallsets, "Create New &Wallsets", false}}},
      {"&Setup",
       {{EditCmdSetupMain, "&Main Data", false},
        {EditCmdSetupDescription, "&Description", false},
        {EditCmdSetupTextStrings, "&Text Strings", false},
        {EditCmdSetupAudio, "&Audio", false},
        {EditCmdSetupGraphics, "&Graphics", false},
        separator,
        {EditCmdEditParty, "&Party", false},
        separator,
        {EditCmdSetupHintMonster, "Mo&nster Hints", false},
        {EditCmdSetupHintLocation, "&Location Hints", false},
        {EditCmdSetupHintObject, "&Object Hints", false},
        separator,
        {EditCmdSetupEgtFt, "End Game Text (Win &First Time)", false},
        {EditCmdSetupEgtR, "End Game Text (Win &Repeat)", false},
        {EditCmdSetupEgtLoseDead, "End Game Text (Lose &Dead)", false},
        {EditCmdSetupEgtLoseTime, "End Game Text (Lose T&ime)", false}}},
      {"&Levels",
       {{EditCmdLevelsUp, "&Up", false},
        {EditCmdLevelsSelect, "&Select", false},
        {EditCmdLevelsDown, "&Down", false},
        {EditCmdLevelsEdit, "&Edit", false},
        {EditCmdLevelsShiftUp, "Shift Up", false},
        {EditCmdLevelsShiftDown, "Shift Down", false},
        {EditCmdLevelsShiftNorth, "Shift North", false},
        {EditCmdLevelsShiftEast, "Shift East", false},
        {EditCmdLevelsShiftSouth, "Shift South", false},
        {EditCmdLevelsShiftWest, "Shift West", false},
        {EditCmdLevelsAdd, "&Add", false},
        {EditCmdLevelsDelete, "De&lete", false},
        {EditCmdLevelsVerify, "&Verify Layout", false},
        {EditCmdLevelsFind, "&Find Items", false}}},
      {"&Add Random",
       {{EditCmdLevelsAddRandom, "&Level", false},
        separator,
        {EditCmdAddRandomDoors, "&Doors", false},
        {EditCmdAddRandomWalls, "&Wall Items", false},
        {EditCmdAddRandomFloors, "&Floor Items", false},
        {EditCmdAddRandomMonsters, "&Monsters", false},
        {EditCmdAddRandomStandards, "&Standard Items", false}}},
      {"&Help", {{EditCmdAppAbout, "&About Vyr Editor...", false}}},
  };
  return menus;
}

// Kept apart from the main menus because it is no part of the menu bar; VyrEditMenuCommands has to
// read it separately.
const std::vector<MenuEntry>& ContextMenu() {
  static const std::vector<MenuEntry> entries = {
      {EditCmdEditCut, "Cu&t\tCtrl+X", false},   {EditCmdEditCopy, "&Copy\tCtrl+C", false},
      {EditCmdEditPaste, "&Paste\tCtrl+V", false}, separator,
      {EditCmdEditDelete, "Delete\tCtrl+D", false}, {EditCmdEditEdit, "Edit\tCtrl+E", false},
  };
  return entries;
}

// The new menu belongs to the caller until it is handed to a menu bar.
wxMenu* MakeMenu(const std::vector<MenuEntry>& entries) {
  wxMenu* menu = new wxMenu;
  for (const MenuEntry& entry : entries) {
    if (entry.command == 0) {
      menu->AppendSeparator();
    } else {
      // For menus in the bar, wxWidgets also binds the shortcut written after the tab. Ctrl+N
      // works through its text alone, as VyrEditAccelerators has no entry for it.
      menu->Append(WxId(entry.command), wxString::FromUTF8(entry.text), wxEmptyString,
                   entry.tick ? wxITEM_CHECK : wxITEM_NORMAL);
    }
  }
  return menu;
}

struct ToolButton {
  int32_t command;  // 0: a separator
  // Serves as both the button's label and its short help.
  const char* help;
};

// A command added here needs a picture in VyrEditToolBitmap too, or its button comes out without
// one.
const ToolButton toolButtons[] = {{EditCmdFileOpen, "Open"}, {EditCmdFileSave, "Save"}, {0, ""},
                                  {EditCmdLevelsUp, "Level Up"}, {EditCmdLevelsSelect, "Select Level"},
                                  {EditCmdLevelsDown, "Level Down"}, {0, ""},
                                  {EditCmdAppAbout, "About Vyr Editor"}};

}  // namespace

wxMenuBar* VyrEditMakeMenuBar() {
  VYR_TRACE();
  wxMenuBar* bar = new wxMenuBar;
  // Append passes each menu to the bar, which deletes it with itself.
  for (const MenuTable& table : MainMenu()) bar->Append(MakeMenu(table.entries), wxString::FromUTF8(table.title));
  return bar;
}

// Makes a new menu at each call. Showing a popup does not take ownership, so the caller has to
// delete it.
wxMenu* VyrEditMakeContextMenu() {
  VYR_TRACE();
  return MakeMenu(ContextMenu());
}

void VyrEditAddToolBarButtons(wxToolBar* toolBar) {
  VYR_TRACE();
  // Set before the first tool is added, since the toolbar lays its tools out for this size.
  toolBar->SetToolBitmapSize(wxSize(VyrEditToolWidth, VyrEditToolHeight));
  for (const ToolButton& button : toolButtons) {
    if (button.command == 0) {
      toolBar->AddSeparator();
    } else {
      toolBar->AddTool(WxId(button.command), button.help, VyrEditToolBitmap(button.command), button.help);
    }
  }
  // Tools added to a toolbar take effect only once it is realized, so this stays last.
  toolBar->Realize();
}

wxAcceleratorTable VyrEditAccelerators() {
  VYR_TRACE();
  // Cut, Copy, Paste, Delete and Edit stand only in the context menu, outside the menu bar, so
  // their keys are listed here, some with a second, older combination such as Shift+Delete for
  // Cut. Undo and the two pane commands have a key here but no menu entry.
  const wxAcceleratorEntry entries[] = {
      {wxACCEL_CTRL, 'C', WxId(EditCmdEditCopy)},
      {wxACCEL_CTRL, 'D', WxId(EditCmdEditDelete)},
      {wxACCEL_CTRL, 'E', WxId(EditCmdEditEdit)},
      {wxACCEL_CTRL, 'O', WxId(EditCmdFileOpen)},
      {wxACCEL_CTRL, 'S', WxId(EditCmdFileSave)},
      {wxACCEL_CTRL, 'V', WxId(EditCmdEditPaste)},
      {wxACCEL_CTRL, 'X', WxId(EditCmdEditCut)},
      {wxACCEL_SHIFT, WXK_DELETE, WxId(EditCmdEditCut)},
      {wxACCEL_CTRL, WXK_INSERT, WxId(EditCmdEditCopy)},
      {wxACCEL_SHIFT, WXK_INSERT, WxId(EditCmdEditPaste)},
      {wxACCEL_ALT, WXK_BACK, WxId(EditCmdEditUndo)},
      {wxACCEL_NORMAL, WXK_F6, WxId(EditCmdNextPane)},
      {wxACCEL_SHIFT, WXK_F6, WxId(EditCmdPreviousPane)},
  };
  // The count comes from the array, so an added key needs no other change.
  return wxAcceleratorTable(static_cast<int>(sizeof(entries) / sizeof(entries[0])), entries);
}

// Lists the commands in menu order, the main menus first and the context menu after them.
// Separators are dropped: the File menu has 8 entries and yields 6 commands. Commands reachable
// only by a key, such as the pane ones, do not appear, and a command entered in two menus would be
// listed twice.
std::vector<int32_t> VyrEditMenuCommands() {
  std::vector<int32_t> commands;
  for (const MenuTable& table : MainMenu()) {
    for (const MenuEntry& entry : table.entries) {
      if (entry.command != 0) commands.push_back(entry.command);
    }
  }
  for (const MenuEntry& entry : ContextMenu()) {
    if (entry.command != 0) commands.push_back(entry.command);
  }
  return commands;
}
