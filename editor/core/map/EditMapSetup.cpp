// The map view's Setup, Resources and Add Random commands: each runs its
// dialog on the loaded dungeon and marks the dungeon modified unless it was
// cancelled. Main Data and Description work on copies written back on OK;
// the other dialogs change the module themselves.
#include "editor/core/app/VyrEditCommands.h"
#include "editor/core/EditDialogNames.h"
#include "editor/core/map/EditCommandDialogs.h"
#include "editor/core/map/EditMapModel.h"
#include "editor/textwriter/VyrEditStoredValues.h"
#include "module/VyrModule.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("EditMapSetup")

namespace {

// Hint lists and end-game texts by their index in the module.
constexpr int32_t hintsLocation = 0;
// The three hint rows of the table share resource 156 and one class, so this index alone tells
// them apart; likewise the four end-game rows share 148. The rows are not in index order: Monster
// comes first but carries 1, Location follows with 0.
constexpr int32_t hintsMonster = 1;
constexpr int32_t hintsObject = 2;
// Cannot be 0, as that is the index of the location hints. The level column uses it too, for
// dialogs that take no level.
constexpr int32_t noList = -1;
// Filled in with the current level when the dialog runs.
constexpr int32_t currentLevelMark = -2;

// The dialog each command runs: command, resource, class, redraw after OK,
// hint list, end-game text list, level.
const EditModuleDialog moduleDialogs[] = {
    {EditCmdSetupTextStrings, 273, EditDialogName::CDlgEditTextStrings, false, noList, noList, noList},
    {EditCmdSetupAudio, 217, EditDialogName::CDlgEditAudio, false, noList, noList, noList},
    {EditCmdSetupGraphics, 219, EditDialogName::CDlgEditGraphics, false, noList, noList, noList},
    {EditCmdEditParty, 155, EditDialogName::CDlgEditParty, false, noList, noList, noList},
    {EditCmdSetupHintMonster, 156, EditDialogName::CDlgEditHints, false, hintsMonster, noList, noList},
    {EditCmdSetupHintLocation, 156, EditDialogName::CDlgEditHints, false, hintsLocation, noList, noList},
    {EditCmdSetupHintObject, 156, EditDialogName::CDlgEditHints, false, hintsObject, noList, noList},
    {EditCmdSetupEgtFt, 148, EditDialogName::CDlgEditEGT, false, noList, EndGameWinFirstTime, noList},
    {EditCmdSetupEgtR, 148, EditDialogName::CDlgEditEGT, false, noList, EndGameWinRepeat, noList},
    {EditCmdSetupEgtLoseDead, 148, EditDialogName::CDlgEditEGT, false, noList, EndGameLoseDead, noList},
    {EditCmdSetupEgtLoseTime, 148, EditDialogName::CDlgEditEGT, false, noList, EndGameLoseTime, noList},
    {EditCmdSetupCharacters, 152, EditDialogName::CDlgEditCharacters, false, noList, noList, noList},
    {EditCmdResourceBitmaps, 161, EditDialogName::CDlgNewBitmaps, false, noList, noList, noList},
    {EditCmdResourceSounds, 164, EditDialogName::CDlgNewSounds, false, noList, noList, noList},
    {EditCmdResourceSpells, 245, EditDialogName::CDlgNewSpells, false, noList, noList, noList},
    {EditCmdResourceObjects, 168, EditDialogName::CDlgNewObjects, false, noList, noList, noList},
    {EditCmdResourceWallsets, 166, EditDialogName::CDlgNewWallsets, false, noList, noList, noList},
    {EditCmdResourceMethods, 207, EditDialogName::CDlgNewMethods, false, noList, noList, noList},
    {EditCmdAddRandomDoors, 204, EditDialogName::CDlgRandomDoors, true, noList, noList, currentLevelMark},
    {EditCmdAddRandomWalls, 206, EditDialogName::CDlgRandomWalls, true, noList, noList, currentLevelMark},
    {EditCmdAddRandomFloors, 205, EditDialogName::CDlgRandomFloors, true, noList, noList, currentLevelMark},
    {EditCmdAddRandomMonsters, 202, EditDialogName::CDlgRandomMonsters, true, noList, noList, currentLevelMark},
    {EditCmdAddRandomStandards, 203, EditDialogName::CDlgRandomStandards, true, noList, noList, currentLevelMark},
};

// Replaces one text of the module. The old buffer has to be released before the field is
// overwritten, since the field holds the pointer to it; both steps use the same memory category.
void StoreText(char*& field, const std::string& text) {
  VYR_FREE(field, VyrCategoryModuleText);
  VYR_STRALLOC(field, text.c_str(), VyrCategoryModuleText);
}

}  // namespace

// Fills values from the module, lets the dialog edit them and stores them back field by field. The
// two lists of assignments must match: a field that is only loaded loses the author's edit, and
// one that is only stored overwrites the module with whatever values started with. Without a
// module nothing happens.
void EditMapModel::OnSetupMain() {
  VYR_TRACE();
  if (module == nullptr) return;
  EditMainData values;
  values.name = utilTextOrEmpty(module->name);
  values.author = utilTextOrEmpty(module->author);
  values.date = utilTextOrEmpty(module->date);
  values.endOfGame = module->endOfGame;
  values.restrictRunes = module->restrictRunes;
  values.restrictSaves = module->restrictSaves;
  values.maxPartySize = module->maxPartySize;
  values.autoEquip = module->autoEquip;
  values.maxTime = module->maxTime;
  values.reincarnateStats = module->reincarnateStats;
  values.reincarnateAttrs = module->reincarnateAttrs;
  // The entrance is the party record's own position and facing, so storing it back moves the
  // party.
  values.entranceX = module->party.x;
  values.entranceY = module->party.y;
  values.entranceLevel = module->party.level;
  values.entranceFacing = module->party.facing;
  values.importTo = module->importTo;
  // Returning here on cancel comes before the first StoreText, so the module still has all its old
  // texts and numbers.
  if (!EditCurrentCommandDialogs().MainData(*data, *module, values)) return;
  StoreText(module->name, values.name);
  StoreText(module->author, values.author);
  StoreText(module->date, values.date);
  module->endOfGame = values.endOfGame;
  module->restrictRunes = values.restrictRunes;
  module->restrictSaves = values.restrictSaves;
  module->maxPartySize = values.maxPartySize;
  module->autoEquip = values.autoEquip;
  module->maxTime = values.maxTime;
  module->reincarnateStats = values.reincarnateStats;
  module->reincarnateAttrs = values.reincarnateAttrs;
  module->party.x = values.entranceX;
  module->party.y = values.entranceY;
  module->party.level = values.entranceLevel;
  module->party.facing = values.entranceFacing;
  module->importTo = values.importTo;
  RemoveModuleChanged();
  // Needed here and not in OnSetupDescription: this dialog can change the party's place, the other
  // changes texts alone.
  ChangeLevelView();
}

void EditMapModel::OnSetupDescription() {
  VYR_TRACE();
  if (module == nullptr) return;
  // The initialisers are matched by position, so they must follow the order in which
  // EditDescriptionData declares title, body and credit.
  EditDescriptionData values{utilTextOrEmpty(module->title), utilTextOrEmpty(module->body), utilTextOrEmpty(module->credit)};
  if (!EditCurrentCommandDialogs().Description(*data, *module, values)) return;
  StoreText(module->title, values.title);
  StoreText(module->body, values.body);
  StoreText(module->credit, values.credit);
  RemoveModuleChanged();
}

// Lists the commands in table order from the same rows that OnModuleDialog searches, so a row
// added to the table is known to both.
std::vector<int32_t> EditMapModel::ModuleDialogCommands() {
  VYR_TRACE();
  std::vector<int32_t> commands;
  for (const EditModuleDialog& dialog : moduleDialogs) commands.push_back(dialog.command);
  return commands;
}

// Runs the first row whose command matches; a command without a row does nothing.
void EditMapModel::OnModuleDialog(int32_t command) {
  VYR_TRACE(command);
  if (module == nullptr) return;
  // The row is taken by value because the level may be filled in below. The table keeps its mark,
  // so the next run picks up the level that is current then.
  for (EditModuleDialog dialog : moduleDialogs) {
    if (dialog.command != command) continue;
    // With level 3 current, the Random Doors row goes to the dialog with 3 in place of -2, while a
    // row with noList keeps its -1.
    if (dialog.level == currentLevelMark) dialog.level = currentLevel;
    if (!EditCurrentCommandDialogs().ModuleDialog(*data, *module, dialog)) return;
    RemoveModuleChanged();
    // Only the Add Random rows ask for this; the other dialogs leave the level view as it is.
    if (dialog.redraw) ChangeLevelView();
    return;
  }
}
