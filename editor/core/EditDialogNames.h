// The class names (the system's own) of the editor's dialogs but the item
// dialogs, whose names are rows of their own table
// (editor/core/itemdialogs/EditItemDialogTable.h). A model names its view
// by its constant here, and so do the tables that open a dialog by name
// (the module dialogs' runners, the map's commands), so that a name not
// here does not compile. EditDialogClasses lists every dialog of both, for
// the checks that tie the models and the windows' views to them.
#pragma once

#include <vector>

namespace EditDialogName {

// The map's own dialogs: tile contents, levels, main data and description.
inline constexpr char CDlgEdit[] = "CDlgEdit";
inline constexpr char CDlgLevelSelect[] = "CDlgLevelSelect";
inline constexpr char CDlgEditLevel[] = "CDlgEditLevel";
inline constexpr char CDlgEditLevelRandom[] = "CDlgEditLevelRandom";
inline constexpr char CDlgEditMain[] = "CDlgEditMain";
inline constexpr char CDlgEditDescription[] = "CDlgEditDescription";

// The module dialogs of the Setup, Resources and Add Random commands.
inline constexpr char CDlgEditTextStrings[] = "CDlgEditTextStrings";
inline constexpr char CDlgEditAudio[] = "CDlgEditAudio";
inline constexpr char CDlgEditGraphics[] = "CDlgEditGraphics";
inline constexpr char CDlgEditParty[] = "CDlgEditParty";
inline constexpr char CDlgEditHints[] = "CDlgEditHints";
inline constexpr char CDlgEditEGT[] = "CDlgEditEGT";
inline constexpr char CDlgEditCharacters[] = "CDlgEditCharacters";
inline constexpr char CDlgRandomDoors[] = "CDlgRandomDoors";
inline constexpr char CDlgRandomWalls[] = "CDlgRandomWalls";
inline constexpr char CDlgRandomFloors[] = "CDlgRandomFloors";
inline constexpr char CDlgRandomMonsters[] = "CDlgRandomMonsters";
inline constexpr char CDlgRandomStandards[] = "CDlgRandomStandards";
inline constexpr char CDlgNewObjects[] = "CDlgNewObjects";
inline constexpr char CDlgNewBitmaps[] = "CDlgNewBitmaps";
inline constexpr char CDlgNewSounds[] = "CDlgNewSounds";
inline constexpr char CDlgNewMethods[] = "CDlgNewMethods";
inline constexpr char CDlgNewSpells[] = "CDlgNewSpells";
inline constexpr char CDlgNewWallsets[] = "CDlgNewWallsets";

// What those open in turn: a hint, a character, a resource, an object type.
inline constexpr char CDlgEditHintLocation[] = "CDlgEditHintLocation";
inline constexpr char CDlgEditHintObject[] = "CDlgEditHintObject";
inline constexpr char CDlgEditHintMonster[] = "CDlgEditHintMonster";
inline constexpr char CDlgEditHintMonsterX[] = "CDlgEditHintMonsterX";
inline constexpr char CDlgEditCharacter[] = "CDlgEditCharacter";
inline constexpr char CDlgNewBitmap[] = "CDlgNewBitmap";
inline constexpr char CDlgNewAnimation[] = "CDlgNewAnimation";
inline constexpr char CDlgNewSound[] = "CDlgNewSound";
inline constexpr char CDlgNewPlaylist[] = "CDlgNewPlaylist";
inline constexpr char CDlgNewMethod[] = "CDlgNewMethod";
inline constexpr char CDlgNewSpell[] = "CDlgNewSpell";
inline constexpr char CDlgNewWallset[] = "CDlgNewWallset";
inline constexpr char CDlgNewObjectMonster[] = "CDlgNewObjectMonster";
inline constexpr char CDlgNewObjectDoor[] = "CDlgNewObjectDoor";
inline constexpr char CDlgNewObjectFloor[] = "CDlgNewObjectFloor";
inline constexpr char CDlgNewObjectWall[] = "CDlgNewObjectWall";
inline constexpr char CDlgNewObjectStandard[] = "CDlgNewObjectStandard";
inline constexpr char CDlgNewObjectSpell[] = "CDlgNewObjectSpell";
inline constexpr char CDlgNewObjectCloud[] = "CDlgNewObjectCloud";

// The pickers, Select New Unique ID among them.
inline constexpr char CDlgSelectObject[] = "CDlgSelectObject";
inline constexpr char CDlgSelectBitmap[] = "CDlgSelectBitmap";
inline constexpr char CDlgSelectAction[] = "CDlgSelectAction";
inline constexpr char CDlgSelectMethod[] = "CDlgSelectMethod";
inline constexpr char CDlgSelectSound[] = "CDlgSelectSound";
inline constexpr char CDlgSelectWallset[] = "CDlgSelectWallset";
inline constexpr char CDlgSelectCharacter[] = "CDlgSelectCharacter";
inline constexpr char CDlgSelectText[] = "CDlgSelectText";
inline constexpr char CDlgSelectLocation[] = "CDlgSelectLocation";
inline constexpr char CDlgSelectItem[] = "CDlgSelectItem";
inline constexpr char CDlgEditUniqueID[] = "CDlgEditUniqueID";

// The sample form that the editor's script hook opens.
inline constexpr char CDlgFormSample[] = "CDlgFormSample";

}  // namespace EditDialogName

// What shows a dialog in the windows: a view of its own, which their views'
// table names, or, for a form (EditFormDialog), the shared form view, which
// shows every form that no view names.
enum class EditDialogView { Own, Form };

struct EditDialogClass {
  const char* name;
  EditDialogView view;
};

// Every dialog the editor opens: the item dialogs' rows (each with a view
// of its own), then the names above.
const std::vector<EditDialogClass>& EditDialogClasses();

// The dialog of that name; null when there is none.
const EditDialogClass* EditFindDialogClass(const char* name);
