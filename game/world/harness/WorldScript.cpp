#include "game/world/harness/WorldScript.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <sstream>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "game/actions/ActionContext.h"
#include "game/actions/ActionConversion.h"
#include "game/actions/ActionEnding.h"
#include "game/actions/ActionEquipment.h"
#include "game/actions/ActionHits.h"
#include "game/actions/ActionThrowing.h"
#include "game/world/InputQueue.h"
#include "game/world/WorldCells.h"
#include "game/world/monsters/QuarterTurn.h"
#include "game/world/monsters/WorldAttacks.h"
#include "game/world/WorldDamage.h"
#include "game/world/party/WorldExperience.h"
#include "game/world/WorldFloorItems.h"
#include "game/world/WorldHost.h"
#include "game/world/party/WorldPartyMovement.h"
#include "game/world/WorldPlacement.h"
#include "game/world/party/WorldMirrorSeating.h"
#include "game/world/party/WorldRoster.h"
#include "game/world/party/WorldSpells.h"
#include "game/world/WorldState.h"
#include "game/world/triggers/WorldTriggers.h"
#include "game/world/harness/WorldValueNames.h"
#include "module/GameGlobals.h"
#include "module/VyrModule.h"
#include "support/utilTrace.h"

VYR_TRACE_MODULE("WorldScript")

namespace {

bool ReadNumber(const std::string& text, int64_t low, int64_t high, int64_t* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long number = strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || number < low || number > high) return false;
  *value = number;
  return true;
}

int32_t Number(const std::string& text) {
  int64_t value = 0;
  ReadNumber(text, INT32_MIN, INT32_MAX, &value);
  return static_cast<int32_t>(value);
}

// A click waits behind queued moves, as the shell's mouse dispatch does;
// otherwise it acts at once.
void Click(int32_t kind, const std::vector<std::string>& arguments) {
  const int32_t x = Number(arguments[0]);
  const int32_t y = Number(arguments[1]);
  if (InputQueueHoldsEntries()) {
    InputQueueAppend(kind, x, y);
    return;
  }
  WorldHost& host = GetWorldHost();
  if (kind == InputLeftPress) host.OnLMouseButtonDownEx(x, y);
  if (kind == InputLeftRelease) host.OnLMouseButtonUpEx(x, y);
  if (kind == InputRightPress) host.OnRMouseButtonDownEx(x, y);
}

// The party member in the slot; none without a module.
CharacterRecord* PartyMember(const std::string& slot) {
  return GameModule != nullptr ? GameModule->party.members[Number(slot)] : nullptr;
}

void GainExperience(const std::vector<std::string>& a) {
  void (*const classes[])(CharacterRecord*, int32_t) = {ExperienceFighter, ExperienceNinja,
                                                        ExperiencePriest, ExperienceWizard};
  classes[Number(a[1]) - ExperienceClassFighter](PartyMember(a[0]), Number(a[2]));
}

uint8_t Byte(const std::string& text) { return static_cast<uint8_t>(Number(text)); }

// --- Items by their identifiers ---------------------------------------------------

// The item the dungeon text names so; 0 for none.
int16_t ItemNamed(const std::string& identifier) {
  const VyrModule* module = GameModule;
  for (int16_t item = 1; module != nullptr && item < ItemTableSize; ++item) {
    const char* own = module->items[item].identifier;
    if (module->items[item].object != -1 && own != nullptr && identifier == own) return item;
  }
  return 0;
}

// The party's place that holds the item: a member's slot, the mouse hand or
// a content place of what they hold; null when the party does not carry it.
int16_t* CarriedPlace(VyrModule& module, int16_t item) {
  const auto holding = [&module, item](int16_t& place) -> int16_t* {
    if (place == item) return &place;
    return place != 0 ? module.FindHoldingPlace(item, place) : nullptr;
  };
  for (CharacterRecord* member : module.party.members) {
    if (member == nullptr) continue;
    for (int16_t& slot : member->slots) {
      if (int16_t* place = holding(slot)) return place;
    }
  }
  return holding(module.party.mouseItem);
}

// Where an item is: in a place the party carries (on the party's cell), or
// on a cell, in the place of something there that holds it or (place null)
// on its chain.
struct Whereabouts {
  bool carried;
  WorldPlace cell;
  int16_t* place;
};

bool Locate(VyrModule& module, int16_t item, Whereabouts& at) {
  VYR_TRACE(item);
  const PartyRecord& party = module.party;
  at = {false, {party.x, party.y, party.level}, CarriedPlace(module, item)};
  if (at.place != nullptr) {
    at.carried = true;
    return true;
  }
  return FindWhereItemLies(item, party.x, party.y, party.level, at.cell, at.place);
}

// Takes the item from wherever it is, a flying one caught; the number
// taken (an unequip conversion may leave another), 0 when it is nowhere.
int16_t TakeItem(int16_t item) {
  VYR_TRACE(item);
  Whereabouts at = {};
  if (GameModule == nullptr || item == 0 || !Locate(*GameModule, item, at)) return 0;
  const int16_t taken = RemoveItemFromDungeon(item, at.place, at.cell.x, at.cell.y, at.cell.level);
  EndFlightWhereTaken(taken);
  return taken;
}

// What finds no place with the party lies down where it stands.
void PutDownAtParty(int16_t item) {
  const PartyRecord& party = GameModule->party;
  if (item != 0) Vyr::AddItemToTile(item, party.x, party.y, party.level, TilePositionCentre);
}

void TakeIntoMouse(const std::vector<std::string>& a) {
  const int16_t item = TakeItem(ItemNamed(a[0]));
  if (item == 0) return;
  PartyRecord& party = GameModule->party;
  // The hand is empty before the tile reacts to what it let go of; what a
  // reaction put into it meanwhile stays there.
  const int16_t held = party.mouseItem;
  party.mouseItem = 0;
  PutDownAtParty(held);
  if (party.mouseItem == 0) {
    party.mouseItem = item;
  } else {
    PutDownAtParty(item);
  }
}

void Stow(const std::vector<std::string>& a) {
  CharacterRecord* member = PartyMember(a[0]);
  int16_t item = TakeItem(ItemNamed(a[1]));
  if (item != 0 && !BackpackAddItem(member, item, a.size() > 2)) PutDownAtParty(item);
}

// A carried object converts in its place for the party; one on a tile (or
// in something there) where it lies.
void Convert(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  const int16_t item = ItemNamed(a[0]);
  const ObjectDefinition* type = module != nullptr ? module->ItemObject(item) : nullptr;
  if (type == nullptr) return;
  const ConversionRecord& conversion = type->conversions[Number(a[1])];
  Whereabouts at = {};
  if (!Locate(*module, item, at)) return;
  if (at.carried) {
    const PartyRecord& party = module->party;
    ConvertItem(item, conversion, 0, 0, 0, at.place, at.place, party.x, party.y, party.level,
                TilePositionCentre, party.facing, PlaceOnPartysTile, nullptr);
  } else {
    ConvertItem(item, conversion, 0, 0, 0, at.place, at.place, at.cell.x, at.cell.y, at.cell.level,
                module->items[item].position, FacingNone, PlaceWhereItLies, nullptr);
  }
}

// Works the item's trigger as the party would from its tile: the leader's
// place on the tile and the party's facing; "off" deactivates.
void Fire(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  const int16_t item = ItemNamed(a[0]);
  if (module == nullptr || item == 0) return;
  const PartyRecord& party = module->party;
  const uint8_t position = static_cast<uint8_t>(module->GetMemberTilePosition(party.leader));
  const TriggerSource source = {nullptr, 0, nullptr, party.x, party.y, party.level, position,
                                party.facing};
  ActivateTrigger(item, source, a.size() == 1);
}

// The mouse hand's object thrown by the member as a click in the view
// throws it: full range, from the member's place, the party's way; the
// member gains what the throw earns as ninja experience.
void Throw(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  CharacterRecord* member = PartyMember(a[0]);
  if (module == nullptr || member == nullptr || module->party.mouseItem == 0) return;
  PartyRecord& party = module->party;
  const int16_t item = party.mouseItem;
  party.mouseItem = 0;
  const uint8_t position = static_cast<uint8_t>(module->GetMemberTilePosition(member));
  ExperienceNinja(member, ThrowItem(item, member, 0, 0, 100, party.x, party.y, party.level,
                                    position, party.facing, false));
}

// The item lying on a tile ends its flight there, hitting the monster named
// (or none): off its tile, then the hit rules.
void HitItem(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  const int16_t item = ItemNamed(a[0]);
  const int16_t target = a.size() > 1 ? ItemNamed(a[1]) : 0;
  if (module == nullptr || item == 0) return;
  uint8_t x = 0, y = 0, level = 0;
  module->GetItemXYZ(item, x, y, level, 0, 0, 0, false);
  if (x == 0) return;
  const uint8_t position = module->items[item].position;
  const int16_t hitting = Vyr::RemoveItemFromTile(item, x, y, level);
  if (hitting != 0) ItemHitSomething(hitting, target, x, y, level, position);
}

// A spell of the type (unique ID) with the power, cast by the member (none
// without), hits the top monster of the stored cell or the cell itself.
void CastAt(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  if (module == nullptr || GameData == nullptr) return;
  ObjectDefinition* type =
      TableRecord(GameData->objects, GameData->converter->GetObjectFromUniqueID(a[0].c_str()));
  if (type == nullptr || type->kind != ObjectKindSpell) return;
  const int16_t spell = module->CreateNewItem(type);
  if (spell <= 0 || module->items[spell].data == nullptr) return;
  SpellItemData* data = module->items[spell].Spell();
  data->power = static_cast<int16_t>(Number(a[4]));
  data->casterMember = static_cast<int16_t>(a.size() > 5 ? Number(a[5]) : -1);
  data->sourceObject = -1;
  data->direction = module->party.facing;
  const uint8_t x = Byte(a[1]);
  const uint8_t y = Byte(a[2]);
  const uint8_t level = Byte(a[3]);
  SpellHitSomething(type, spell, module->GetTopMonster(x, y, level, TilePositionCentre, false), x,
                    y, level, TilePositionCentre);
}

// --- Placing, the party and the roster ---------------------------------------------

void Place(const std::vector<std::string>& a) {
  const int16_t item = TakeItem(ItemNamed(a[0]));
  if (item != 0) Vyr::AddItemToTile(item, Byte(a[1]), Byte(a[2]), Byte(a[3]), Byte(a[4]));
}

void MovePartyTo(const std::vector<std::string>& a) {
  if (GameModule == nullptr) return;
  const uint8_t facing = Byte(a[3]);
  ChangePartyLocation(Byte(a[0]), Byte(a[1]), Byte(a[2]), facing, facing, false);
}

// Seats the mirror's champion in the first free slot; the candidate, null
// when none was seated.
CharacterRecord* SeatFromMirror(int16_t mirror) {
  Roster.MirrorSlot = GetSparePartySlot();
  if (mirror == 0 || Roster.MirrorSlot < 0) return nullptr;
  PrepareCharacterFromMirror(mirror);
  return MirrorSeatingCandidate();
}

// Makes the seated champion final as the choice says, or cancels; a
// reincarnation takes the typed text, underscores for what was not typed.
void ChooseAtMirror(const std::string& choice, const std::string* power,
                    const std::string* typedText) {
  if (choice == "cancel") {
    CancelCharacterFromMirror();
    return;
  }
  std::string typed = typedText != nullptr ? *typedText : "";
  typed.resize(ReincarnationNameLength, '_');
  typed.copy(Roster.ReincarnationName, ReincarnationNameLength);
  Roster.ReincarnationName[ReincarnationNameLength] = '\0';
  TakeCharacterFromMirror(choice == "reincarnate", choice == "join",
                          power != nullptr ? Number(*power) : 100);
}

// The word at the index, null when the command has none there.
const std::string* WordAt(const std::vector<std::string>& a, size_t index) {
  return index < a.size() ? &a[index] : nullptr;
}

void TakeFromMirror(const std::vector<std::string>& a) {
  if (SeatFromMirror(ItemNamed(a[0])) == nullptr) return;
  ChooseAtMirror(a[1], WordAt(a, 2), WordAt(a, 3));
}

// The party steps before the mirror's face and turns to it, as a player
// who clicks a mirror stands; a mirror whose face has no open cell before
// it is looked at from where the party stands.
void StandBeforeMirror(VyrModule& module, int16_t mirror) {
  uint8_t x = 0, y = 0, level = 0;
  module.GetItemXYZ(mirror, x, y, level, 0, 0, 0, false);
  const uint8_t side = module.items[mirror].position;
  if (x == 0 || !IsSide(side)) return;
  const uint8_t outward = static_cast<uint8_t>(side - TilePositionNorth);
  StepInDirection(outward, x, y);
  const uint8_t facing = OppositeDirection(outward);
  const PartyRecord& party = module.party;
  if (module.IsTileARealWall(x, y, level) ||
      (party.x == x && party.y == y && party.level == level && party.facing == facing)) {
    return;
  }
  ChangePartyLocation(x, y, level, facing, facing, false);
}

// Before the mirror, seats its champion; on the mirror screen looks at
// each of the candidate's slots that holds something in turn: takes it into
// the mouse hand, examines it with the eye and puts what the hand then
// holds back, as three clicks there do; then the choice as mirror makes it.
// Where an examine took the game off the mirror screen or ended the
// seating, nothing more is clicked there.
void LookInMirror(const std::vector<std::string>& a) {
  VyrModule* module = GameModule;
  const int16_t mirror = ItemNamed(a[0]);
  if (module == nullptr || mirror == 0) return;
  StandBeforeMirror(*module, mirror);
  CharacterRecord* candidate = SeatFromMirror(mirror);
  if (candidate == nullptr) return;
  // Each click's conversion may have ended the screen.
  const int32_t state = GetWorldHost().CurrentProgState();
  const auto onScreen = [&] {
    return GetWorldHost().CurrentProgState() == state && MirrorSeatingCandidate() == candidate;
  };
  for (int32_t slot = 0; slot < CharacterSlotCount; ++slot) {
    if (candidate->slots[slot] == 0) continue;
    BackpackSwapWithMouse(candidate, slot);
    if (!onScreen()) return;
    ExamineMouseItem(candidate);
    if (!onScreen()) return;
    BackpackSwapWithMouse(candidate, slot);
    if (!onScreen()) return;
  }
  ChooseAtMirror(a[1], WordAt(a, 2), WordAt(a, 3));
}

// --- Actions ------------------------------------------------------------------------

int32_t ActionSlotNamed(const std::string& keyword) {
  const auto found = std::find_if(std::begin(ActionSlotNames), std::end(ActionSlotNames),
                                  [&keyword](const char* name) { return keyword == name; });
  return found != std::end(ActionSlotNames)
             ? static_cast<int32_t>(found - std::begin(ActionSlotNames))
             : -1;
}

// The number of the catalogue record with the unique ID; -1 for none.
template <typename Table>
int16_t RecordNamed(const Table& table, const std::string& uniqueId) {
  const VyrData* data = GameData;
  for (int16_t number = 0; data != nullptr && number < table.count; ++number) {
    const int16_t id = table.records[number] != nullptr ? table.records[number]->uniqueId : -1;
    if (id >= 0 && id < data->uniqueIds.count && uniqueId == data->uniqueIds.texts[id]) {
      return number;
    }
  }
  return -1;
}

// The action of the slot by the member, with the power, on the target,
// with the object types and at the place the keys give: by default no
// member, power 0, no target or types, on the party's tile at the centre
// facing its way.
void RunAction(const std::vector<std::string>& a) {
  if (GameModule == nullptr || GameData == nullptr) return;
  std::map<std::string, std::string> keys;
  for (size_t i = 1; i < a.size(); ++i) {
    const size_t equals = a[i].find('=');
    keys[a[i].substr(0, equals)] = a[i].substr(equals + 1);
  }
  const PartyRecord& party = GameModule->party;
  const auto number = [&keys](const char* key, int32_t otherwise) {
    return keys.count(key) != 0 ? Number(keys[key]) : otherwise;
  };
  CharacterRecord* member =
      keys.count("member") != 0 ? GameModule->party.members[number("member", 0)] : nullptr;
  const int16_t target = keys.count("target") != 0 ? ItemNamed(keys["target"]) : 0;
  const int16_t typeA = keys.count("typeA") != 0 ? RecordNamed(GameData->objects, keys["typeA"]) : -1;
  const int16_t typeB = keys.count("typeB") != 0 ? RecordNamed(GameData->objects, keys["typeB"]) : -1;
  ActionAction(GameData->actionSlots[ActionSlotNamed(a[0])], member, nullptr,
               target != 0 ? &GameModule->items[target] : nullptr, nullptr, typeA, typeB,
               number("power", 0), 0, 0, 0, 0, nullptr, static_cast<uint8_t>(number("x", party.x)),
               static_cast<uint8_t>(number("y", party.y)),
               static_cast<uint8_t>(number("level", party.level)),
               static_cast<uint8_t>(number("position", TilePositionCentre)),
               static_cast<uint8_t>(number("facing", party.facing)));
}

// The member attacks with the attack method of that unique ID and what it
// holds in its action hand.
void Attack(const std::vector<std::string>& a) {
  CharacterRecord* member = PartyMember(a[0]);
  if (member == nullptr || GameData == nullptr) return;
  MethodDefinition* method = TableRecord(GameData->methods, RecordNamed(GameData->methods, a[1]));
  if (method != nullptr) MemberAttack(member, member->slots[SlotActionHand], method);
}

// --- Words ---------------------------------------------------------------------------

using Kind = WorldScriptWordKind;

constexpr WorldScriptWord Word(Kind kind, const char* name, int64_t low = 0, int64_t high = 0) {
  WorldScriptWord word;
  word.kind = kind;
  word.name = name;
  word.low = word.drawLow = low;
  word.high = word.drawHigh = high;
  return word;
}

constexpr WorldScriptWord Optional(WorldScriptWord word) {
  word.optional = true;
  return word;
}

constexpr WorldScriptWord Drawn(WorldScriptWord word, int64_t low, int64_t high) {
  word.drawLow = low;
  word.drawHigh = high;
  return word;
}

template <size_t N>
constexpr WorldScriptWord DrawnFrom(WorldScriptWord word, const int32_t (&values)[N]) {
  word.drawValues = values;
  word.drawValueCount = N;
  return word;
}

template <size_t N>
constexpr WorldScriptWord ChoiceOf(const char* name, const char* const (&choices)[N]) {
  WorldScriptWord word = Word(Kind::Choice, name);
  word.choices = choices;
  word.choiceCount = N;
  return word;
}

constexpr WorldScriptWord OutOfRangeSaid(WorldScriptWord word, const char* said) {
  word.outOfRange = said;
  return word;
}

constexpr WorldScriptWord AnyNumber = Word(Kind::Number, nullptr, INT32_MIN, INT32_MAX);
constexpr WorldScriptWord ScreenNumber = Word(Kind::Screen, nullptr, INT32_MIN, INT32_MAX);
constexpr WorldScriptWord MemberWord = Word(Kind::Number, "MEMBER", 0, PartySlotCount - 1);
// A game's damage comes in hundreds, its experience in thousands.
constexpr WorldScriptWord AmountWord =
    Drawn(Word(Kind::Number, "AMOUNT", INT32_MIN, INT32_MAX), 1, 300);
constexpr WorldScriptWord PointsWord = Drawn(AmountWord, 1, 5000);
constexpr WorldScriptWord DamageKindWord = Word(Kind::Number, "KIND", DamagePhysical, DamageWall);
constexpr const char* CellName = "X, Y and L";
constexpr WorldScriptWord CellXWord = Word(Kind::CellX, CellName, 0, CoordinateNone);
constexpr WorldScriptWord StandXWord = Word(Kind::StandX, CellName, 0, CoordinateNone);
constexpr WorldScriptWord CellYWord = Word(Kind::CellY, CellName, 0, CoordinateNone);
constexpr WorldScriptWord CellLevelWord = Word(Kind::CellLevel, CellName, 0, CoordinateNone);
constexpr WorldScriptWord ItemWord = Word(Kind::Item, "ID");
// The states a run ticks in; any other ends it.
constexpr int32_t TickingStates[] = {InDungeonState, CharacterSheetState, SleepState};
constexpr const char* MirrorChoices[] = {"resurrect", "reincarnate", "join", "cancel"};

// The keys an action command may give.
constexpr int32_t ActionPowers[] = {0, 1, 10, 50, 100, 150, -5};
constexpr WorldScriptWord ActionKeys[] = {
    Word(Kind::Number, "member", 0, PartySlotCount - 1),
    DrawnFrom(Word(Kind::Number, "power", INT32_MIN, INT32_MAX), ActionPowers),
    Word(Kind::Item, "target"),
    Word(Kind::ObjectType, "typeA"),
    Word(Kind::ObjectType, "typeB"),
    Word(Kind::CellX, "x", 0, CoordinateNone),
    Word(Kind::CellY, "y", 0, CoordinateNone),
    Word(Kind::CellLevel, "level", 0, CoordinateNone),
    Word(Kind::Number, "position", 0, TilePositionCentre),
    // The four ways, and now and then one that is none of them.
    Drawn(Word(Kind::Number, "facing", 0, CoordinateNone), 0, 4),
};

// "first", "second"...: the place of an argument after the verb.
std::string Ordinal(size_t index) {
  static const char* const ordinals[] = {"first", "second", "third", "fourth", "fifth", "sixth"};
  return index < std::size(ordinals) ? ordinals[index] : std::to_string(index + 1) + "th";
}

// "a, b or c".
std::string Listed(const std::vector<std::string>& texts) {
  std::string listed;
  for (size_t i = 0; i < texts.size(); ++i) {
    listed += (i == 0 ? "" : i + 1 == texts.size() ? " or " : ", ") + texts[i];
  }
  return listed;
}

// Whether the text is what the word takes; false with the fault.
bool CheckWord(const char* verb, size_t index, const WorldScriptWord& word,
               const std::string& text, std::string* error) {
  int64_t value = 0;
  switch (word.kind) {
    case Kind::Number:
    case Kind::CellX:
    case Kind::StandX:
    case Kind::CellY:
    case Kind::CellLevel:
    case Kind::Screen:
      if (ReadNumber(text, word.low, word.high, &value)) return true;
      if (word.name == nullptr) {
        *error = "\"" + text + "\" is no number";
      } else {
        *error = (word.outOfRange != nullptr ? std::string(word.outOfRange)
                                             : std::string(word.name) + " is a number from") +
                 " " + std::to_string(word.low) + " to " + std::to_string(word.high);
      }
      return false;
    case Kind::Literal:
      if (text == word.name) return true;
      *error = "the " + Ordinal(index) + " word of " + verb + " is " + word.name;
      return false;
    case Kind::Choice:
      if (std::find(word.choices, word.choices + word.choiceCount, text) !=
          word.choices + word.choiceCount) {
        return true;
      }
      *error = "the " + Ordinal(index) + " word of " + verb + " is " +
               Listed({word.choices, word.choices + word.choiceCount});
      return false;
    case Kind::Typed:
      if (static_cast<int64_t>(text.size()) <= word.high) return true;
      *error = std::string(word.name) + " holds at most " + std::to_string(word.high) +
               " characters";
      return false;
    case Kind::ValueName:
      if (FindWorldValue(text) != nullptr) return true;
      *error = "no value is named \"" + text + "\"";
      return false;
    case Kind::ActionSlot:
      if (ActionSlotNamed(text) >= 0) return true;
      *error = "no action slot is named \"" + text + "\"";
      return false;
    case Kind::None:
    case Kind::Item:
    case Kind::CarriedItem:
    case Kind::MirrorItem:
    case Kind::ObjectType:
    case Kind::SpellType:
    case Kind::Method:
      return true;
  }
  return true;
}

bool CheckActionKey(size_t index, const std::string& argument, std::string* error) {
  const size_t equals = argument.find('=');
  const std::string key = argument.substr(0, equals);
  const auto known = std::find_if(std::begin(ActionKeys), std::end(ActionKeys),
                                  [&key](const WorldScriptWord& k) { return key == k.name; });
  if (equals == std::string::npos || known == std::end(ActionKeys)) {
    std::vector<std::string> names;
    for (const WorldScriptWord& k : ActionKeys) names.push_back(k.name);
    *error = "\"" + argument + "\" is no KEY=VALUE of " + Listed(names);
    return false;
  }
  return CheckWord("action", index, *known, argument.substr(equals + 1), error);
}

// --- The verbs -----------------------------------------------------------------------

constexpr size_t MostWords = 6;

struct Verb {
  const char* name;
  const char* usage;
  WorldScriptWord words[MostWords];
  void (*run)(const std::vector<std::string>& arguments);

  size_t WordCount() const {
    size_t count = 0;
    while (count < MostWords && words[count].kind != Kind::None) ++count;
    return count;
  }
  size_t FewestArguments() const {
    size_t fewest = 0;
    while (fewest < WordCount() && !words[fewest].optional) ++fewest;
    return fewest;
  }
  // An action slot's keyword takes each action key once at most.
  size_t MostArguments() const {
    return WordCount() + (words[0].kind == Kind::ActionSlot ? std::size(ActionKeys) : 0);
  }
};

const Verb Verbs[] = {
    {"move", "move CODE (0 to 5)",
     {OutOfRangeSaid(Word(Kind::Number, "CODE", MoveTurnLeft, MoveRight), "movement codes are")},
     [](const std::vector<std::string>& a) { ArrowKeyPressed(Number(a[0])); }},
    {"press", "press X Y", {ScreenNumber, ScreenNumber},
     [](const std::vector<std::string>& a) { Click(InputLeftPress, a); }},
    {"release", "release X Y", {ScreenNumber, ScreenNumber},
     [](const std::vector<std::string>& a) { Click(InputLeftRelease, a); }},
    {"rpress", "rpress X Y", {ScreenNumber, ScreenNumber},
     [](const std::vector<std::string>& a) { Click(InputRightPress, a); }},
    {"set", "set NAME VALUE", {Word(Kind::ValueName, "NAME"), AnyNumber},
     [](const std::vector<std::string>& a) { FindWorldValue(a[0])->set(Number(a[1])); }},
    {"state", "state N", {DrawnFrom(AnyNumber, TickingStates)},
     [](const std::vector<std::string>& a) { GetWorldHost().ChangeProgState(Number(a[0])); }},
    {"damage", "damage MEMBER AMOUNT KIND", {MemberWord, AmountWord, DamageKindWord},
     [](const std::vector<std::string>& a) {
       DamageMemberHealth(PartyMember(a[0]), Number(a[1]), Number(a[2]), nullptr);
     }},
    {"tile", "tile X Y L AMOUNT KIND (stored coordinates)",
     {CellXWord, CellYWord, CellLevelWord, AmountWord, DamageKindWord},
     [](const std::vector<std::string>& a) {
       DamageTile(Byte(a[0]), Byte(a[1]), Byte(a[2]), Number(a[3]), Number(a[4]), nullptr);
     }},
    {"exp", "exp MEMBER CLASS POINTS (classes 1 to 4)",
     {MemberWord, Word(Kind::Number, "CLASS", ExperienceClassFighter, ExperienceClassWizard),
      PointsWord},
     GainExperience},
    {"mouse", "mouse ID", {Word(Kind::CarriedItem, "ID")}, TakeIntoMouse},
    {"swap", "swap MEMBER SLOT (slots 0 to 29)",
     {MemberWord, Word(Kind::Number, "SLOT", 0, CharacterSlotCount - 1)},
     [](const std::vector<std::string>& a) {
       BackpackSwapWithMouse(PartyMember(a[0]), Number(a[1]));
     }},
    {"stow", "stow MEMBER ID [nohands]",
     {MemberWord, Word(Kind::CarriedItem, "ID"), Optional(Word(Kind::Literal, "nohands"))}, Stow},
    {"action", "action KEYWORD [KEY=VALUE ...]", {Word(Kind::ActionSlot, "KEYWORD")}, RunAction},
    {"attack", "attack MEMBER METHOD", {MemberWord, Word(Kind::Method, "METHOD")}, Attack},
    {"fire", "fire ID [off]", {ItemWord, Optional(Word(Kind::Literal, "off"))}, Fire},
    {"place", "place ID X Y L POS (stored coordinates)",
     {ItemWord, CellXWord, CellYWord, CellLevelWord,
      Word(Kind::Number, "POS", 0, TilePositionCentre)},
     Place},
    {"party", "party X Y L FACING (stored coordinates)",
     {StandXWord, CellYWord, CellLevelWord, Word(Kind::Number, "FACING", 0, 3)}, MovePartyTo},
    {"mirror", "mirror ID resurrect|reincarnate|join|cancel [POWER] [TYPED]",
     {Word(Kind::MirrorItem, "ID"), ChoiceOf("CHOICE", MirrorChoices),
      Optional(Word(Kind::Number, "POWER", 0, 100)),
      Optional(Word(Kind::Typed, "TYPED", 0, ReincarnationNameLength))},
     TakeFromMirror},
    {"look", "look ID resurrect|reincarnate|join|cancel [POWER] [TYPED]",
     {Word(Kind::MirrorItem, "ID"), ChoiceOf("CHOICE", MirrorChoices),
      Optional(Word(Kind::Number, "POWER", 0, 100)),
      Optional(Word(Kind::Typed, "TYPED", 0, ReincarnationNameLength))},
     LookInMirror},
    {"leave", "leave MEMBER ID [items]",
     {MemberWord, Word(Kind::MirrorItem, "ID"), Optional(Word(Kind::Literal, "items"))},
     [](const std::vector<std::string>& a) {
       AddCharacterToMirror(PartyMember(a[0]), ItemNamed(a[1]), a.size() > 2);
     }},
    {"scores", "scores", {},
     [](const std::vector<std::string>&) {
       CalculateMonstersKilled();
       CalculateSecretsFound();
       CalculateHighScores();
       // The list serves only the report, which a headless run has not.
       FreeSecretItemList();
     }},
    {"convert", "convert ID EVENT (events 0 to 26)",
     {ItemWord, Word(Kind::Number, "EVENT", 0, ObjectConversionCount - 1)}, Convert},
    {"throw", "throw MEMBER", {MemberWord}, Throw},
    {"hit", "hit ID [TARGET]", {ItemWord, Optional(Word(Kind::Item, "TARGET"))}, HitItem},
    {"spell", "spell TYPE X Y L POWER [MEMBER] (stored coordinates)",
     {Word(Kind::SpellType, "TYPE"), CellXWord, CellYWord, CellLevelWord,
      Drawn(Word(Kind::Number, "POWER", 1, INT16_MAX), 1, 150), Optional(MemberWord)},
     CastAt},
    {"rune", "rune MEMBER R (runes 1 to 6)", {MemberWord, Word(Kind::Number, "R", 1, 6)},
     [](const std::vector<std::string>& a) { AddRune(PartyMember(a[0]), Number(a[1])); }},
    {"unrune", "unrune MEMBER (the last rune)", {MemberWord},
     [](const std::vector<std::string>& a) { RemoveRune(PartyMember(a[0])); }},
    {"eat", "eat MEMBER (what the mouse hand holds)", {MemberWord},
     [](const std::vector<std::string>& a) { ConsumeMouseItem(PartyMember(a[0])); }},
    {"cast", "cast MEMBER", {MemberWord},
     [](const std::vector<std::string>& a) { CastSpell(PartyMember(a[0])); }},
};

const Verb* FindVerb(const std::string& name) {
  for (const Verb& verb : Verbs) {
    if (name == verb.name) return &verb;
  }
  return nullptr;
}

}  // namespace

bool ParseWorldScript(const std::string& text, std::vector<WorldScriptCommand>* commands,
                      std::string* error) {
  VYR_TRACE();
  commands->clear();
  std::istringstream lines(text);
  std::string line;
  for (int32_t number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string when;
    if (!(words >> when) || when[0] == '#') continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    int64_t step = 0;
    if (when[0] != '@' || !ReadNumber(when.substr(1), 1, INT32_MAX, &step)) {
      *error = where + "a command begins with @STEP, a step from 1";
      return false;
    }
    WorldScriptCommand command{static_cast<int32_t>(step), number, "", {}};
    words >> command.verb;
    for (std::string argument; words >> argument;) command.arguments.push_back(argument);
    const Verb* verb = FindVerb(command.verb);
    if (verb == nullptr) {
      *error = where + "unknown verb \"" + command.verb + "\"";
      return false;
    }
    if (command.arguments.size() < verb->FewestArguments() ||
        command.arguments.size() > verb->MostArguments()) {
      *error = where + "usage: " + verb->usage;
      return false;
    }
    for (size_t i = 0; i < command.arguments.size(); ++i) {
      std::string fault;
      const std::string& argument = command.arguments[i];
      if (i < verb->WordCount() ? !CheckWord(verb->name, i, verb->words[i], argument, &fault)
                                : !CheckActionKey(i, argument, &fault)) {
        *error = where + fault;
        return false;
      }
    }
    commands->push_back(command);
  }
  std::stable_sort(
      commands->begin(), commands->end(),
      [](const WorldScriptCommand& a, const WorldScriptCommand& b) { return a.step < b.step; });
  return true;
}

void RunWorldScriptCommand(const WorldScriptCommand& command) {
  VYR_TRACE(command.verb, command.line);
  const Verb* verb = FindVerb(command.verb);
  if (verb != nullptr && command.arguments.size() >= verb->FewestArguments() &&
      command.arguments.size() <= verb->MostArguments()) {
    verb->run(command.arguments);
  }
}

std::vector<WorldScriptVerb> WorldScriptVerbs() {
  VYR_TRACE();
  std::vector<WorldScriptVerb> verbs;
  for (const Verb& verb : Verbs) {
    verbs.push_back({verb.name, {verb.words, verb.words + verb.WordCount()}});
  }
  return verbs;
}

std::vector<WorldScriptWord> WorldScriptActionKeys() {
  VYR_TRACE();
  return {std::begin(ActionKeys), std::end(ActionKeys)};
}
