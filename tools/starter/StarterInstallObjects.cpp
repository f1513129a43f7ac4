// The "RST" block: view geometry, actions, attack methods, object types and
// spells, from the view geometry builder, the action flag rules and the
// object list.
#include <cstdlib>
#include <iterator>
#include <cstring>

#include "data/convert/VyrConvertText.h"
#include "data/VyrData.h"
#include "data/VyrDataObjectIO.h"
#include "data/VyrDataSlots.h"
#include "support/utilMemBlock.h"
#include "support/utilMemory.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterActions.h"
#include "tools/starter/StarterInstall.h"
#include "tools/starter/StarterObjects.h"
#include "tools/starter/StarterText.h"
#include "tools/starter/StarterViewGeometry.h"

VYR_TRACE_MODULE("StarterInstallObjects")

namespace {

// The kinds a spell (1 fire to 9 pull towards) and a cloud (1 to 8) may
// be of; 0 is none.
constexpr int spellKinds = 9;
constexpr int cloudKinds = 8;

// A floor or wall type of this group stands among the mechanics of the
// editor's object picker (what works or is worked: switches, plates, pits,
// stairs, teleporters, relays); 0 among the plain fittings.
constexpr int mechanicsGroup = 1;

// The properties of a consumable and the bonus each fills.
const char* const consumableKeys[] = {"food",     "water",     "health", "stamina",
                                      "mana",     "strength",  "dexterity", "wisdom",
                                      "vitality", "antimagic", "antifire"};
// Runs parallel to consumableKeys: the key at position i fills the bonus numbered here. The
// numbers jump from 4 to 9, so "mana" (position 4) fills bonus 4 but "strength" (position 5) fills
// bonus 9. Add to both arrays at the same position; the assertion below checks only the lengths,
// not the pairing.
constexpr int consumableBonuses[] = {0, 1, 2, 3, 4, 9, 10, 11, 12, 13, 14};
static_assert(std::size(consumableKeys) == std::size(consumableBonuses), "one bonus per key");

// Recovery times of a spell for the six power runes.
constexpr int16_t spellTimes[6] = {30, 35, 40, 45, 50, 55};

// The row is the place of the rune in the sequence and the column plus one is its number, so
// reordering a row changes the stored code of spells.
const char* const runeGroups[3][6] = {
    {"KE", "DU", "SY", "TIR", "WAM", "BU"},
    {"HOV", "NI", "SOLM", "UG", "FEL", "TUV"},
    {"PY", "NEM", "SURA", "WOLK", "JE", "KIV"},
};

// Pairs a class name of the object list with the number written to method and spell records. No
// entry uses 0, which Resolver::Class returns after a fault.
struct ClassName {
  const char* name;
  uint8_t type;
};
const ClassName classes[] = {{"FIGHTER", 1}, {"NINJA", 2}, {"PRIEST", 3}, {"WIZARD", 4}};

// Pairs a word of the "shape" property with its bit in the shape mask.
struct ShapeName {
  const char* name;
  int32_t bit;
};
const ShapeName shapes[] = {{"head", ShapeHead},       {"body", ShapeBody},           {"legs", ShapeLegs},
                            {"feet", ShapeFeet},       {"neck", ShapeNeck},           {"sheath", ShapeSheath},
                            {"missile", ShapeMissile}, {"left_hand", ShapeLeftHand}, {"right_hand", ShapeRightHand},
                            {"removable", ShapeRemovable}};

// Turns the object list's texts into catalogue numbers, collecting the
// first fault.
class Resolver {
 public:
  // Keeps both arguments by reference or pointer, so they must outlive the resolver. The error
  // string has to be empty at the start, because its emptiness is what Ok() reports.
  Resolver(VyrData& data, std::string* error) : data_(data), error_(error) {}

  // One check at the end is enough: a fault does not stop the work, and the lookups go on
  // returning a placeholder such as -1 or 0 until the caller asks here.
  bool Ok() const { return error_->empty(); }
  // Later faults are dropped, so the message names the first one met, with the line of the object
  // list that caused it.
  void Fail(const StarterObjectLine& line, const std::string& what) {
    if (error_->empty()) *error_ = line.uniqueId + " (object list line " + std::to_string(line.line) + "): " + what;
  }

  // "-" is none; anything else must be found.
  using Lookup = int16_t (*)(VyrConvertText* converter, const char* id);
  // Shared by the five lookups below, which differ only in the converter call and the word used in
  // the message. The result is -1 both for "-" and for an unknown ID, but only the unknown ID
  // records a fault. The target must already exist in the catalogue when this runs.
  int16_t Look(const StarterObjectLine& line, const std::string& id, Lookup lookup, const char* kind) {
    if (id == "-") return -1;
    int16_t number = lookup(data_.converter, id.c_str());
    if (number == -1) Fail(line, std::string("no ") + kind + " " + id);
    return number;
  }
  int16_t Bitmap(const StarterObjectLine& l, const std::string& id) {
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that Look takes.
    return Look(l, id, [](VyrConvertText* c, const char* t) { return c->GetBitmapFromUniqueID(t); }, "bitmap");
  }
  int16_t Sound(const StarterObjectLine& l, const std::string& id) {
    return Look(l, id, [](VyrConvertText* c, const char* t) { return c->GetSoundFromUniqueID(t); }, "sound");
  }
  int16_t Action(const StarterObjectLine& l, const std::string& id) {
    return Look(l, id, [](VyrConvertText* c, const char* t) { return c->GetActionFromUniqueID(t); }, "action");
  }
  int16_t Object(const StarterObjectLine& l, const std::string& id) {
    return Look(l, id, [](VyrConvertText* c, const char* t) { return c->GetObjectFromUniqueID(t); }, "object type");
  }
  int16_t Method(const StarterObjectLine& l, const std::string& id) {
    return Look(l, id, [](VyrConvertText* c, const char* t) { return c->GetMethodFromUniqueID(t); }, "attack method");
  }

  // A missing property reads as "-", so for the lookups above leaving a key out means the same as
  // writing none.
  std::string Text(const StarterObjectLine& line, const char* key) {
    const std::string* value = line.Property(key);
    return value != nullptr ? *value : "-";
  }
  // A missing property gives 0 without a range check, even where 0 lies outside the range: "size"
  // accepts 1 to 5, yet is 0 when left out. In the same way "movement" left out is 0, not the -1
  // that keeps a monster still. The range applies only to a value that is present.
  int Number(const StarterObjectLine& line, const char* key, int low, int high) {
    const std::string* value = line.Property(key);
    int number = 0;
    if (value != nullptr && !StarterReadNumber(*value, low, high, &number)) {
      Fail(line, std::string("property ") + key + " is no number from " + std::to_string(low) + " to " +
                     std::to_string(high));
    }
    return number;
  }
  // The class is mandatory for whatever asks for it: a missing property becomes "-", matches no
  // name and counts as a fault.
  uint8_t Class(const StarterObjectLine& line) {
    VYR_TRACE(line.uniqueId);
    const std::string name = Text(line, "class");
    for (const ClassName& c : classes) {
      if (name == c.name) return c.type;
    }
    Fail(line, "class " + name + " is none of FIGHTER, NINJA, PRIEST, WIZARD");
    return 0;
  }
  // "damaged": the seven damage factors (BLUNT, SHARP, FIREBALL, LIGHTNING,
  // POISONCLOUD, POISONBLOB, WAMNI) joined by "+", percent 0 to 9999.
  void DamageFactors(const StarterObjectLine& line, int32_t* factors) {
    // Without the property the factors keep the values they had. The number of parts is checked
    // before the loop, so no index goes past the seven factors. For "100+100+50+0+100+100+100" the
    // third factor, FIREBALL, becomes 50. A bad part stops the loop and records the fault, with
    // the earlier factors already written.
    VYR_TRACE(line.uniqueId);
    const std::string* value = line.Property("damaged");
    if (value == nullptr) return;
    const std::vector<std::string> parts = StarterSplit(*value, '+');
    int number = 0;
    bool good = parts.size() == ObjectDamageFactorCount;
    for (size_t i = 0; good && i < parts.size(); ++i) {
      good = StarterReadNumber(parts[i], 0, 9999, &number);
      factors[i] = number;
    }
    if (!good) Fail(line, "property damaged is not seven numbers from 0 to 9999 joined by +");
  }
  // Joins the bits of all named shapes: "head+neck" gives ShapeHead | ShapeNeck. A missing
  // property gives 0, and an unknown word is a fault but does not stop the remaining words from
  // being read.
  int32_t Shape(const StarterObjectLine& line) {
    VYR_TRACE(line.uniqueId);
    const std::string* value = line.Property("shape");
    int32_t shape = 0;
    if (value == nullptr) return shape;
    for (const std::string& part : StarterSplit(*value, '+')) {
      bool known = false;
      for (const ShapeName& s : shapes) {
        if (part == s.name) {
          shape |= s.bit;
          known = true;
        }
      }
      if (!known) Fail(line, "unknown shape " + part);
    }
    return shape;
  }

 private:
  VyrData& data_;
  std::string* error_;
};

// Sets the references to -1, meaning none, because 0 is a usable catalogue number. This must come
// before any field is filled: FillObject then assigns only what the line names, and the rest has
// to read as none. A conversion gets -1 in its five references and 0 as its strength.
void ClearReferences(ObjectDefinition& d) {
  VYR_TRACE(&d);
  for (auto& array : d.bitmaps) {
    for (int16_t& bitmap : array) bitmap = -1;
  }
  d.icon = d.alternateIcon = -1;
  d.mapIcons[0] = d.mapIcons[1] = -1;
  d.inventoryView = d.alternateInventoryView = -1;
  for (int16_t& method : d.methods) method = -1;
  for (int16_t& sound : d.sounds) sound = -1;
  for (int16_t& part : d.bodyParts) part = -1;
  d.ceilingObject = -1;
  d.defaultWallset = -1;
  for (ConversionRecord& c : d.conversions) c = ConversionRecord{-1, -1, -1, -1, -1, 0};
}

// Fills the fields that depend on the kind of object; the same field can mean different things for
// different kinds, as subType and shape do. Kinds without a case keep what the record already
// held. The ranges given to Number are also what keeps the narrowing casts from cutting off a
// value, so widen a range only together with its field.
void FillKindProperties(Resolver& r, const StarterObjectLine& line, ObjectDefinition& d) {
  VYR_TRACE(line.uniqueId);
  switch (line.kind) {
    case StarterObjectKind::Monster:
      d.numberPerTile = static_cast<uint8_t>(r.Number(line, "number", 1, 4));
      // Stored in tenths: a health of 25 in the list becomes 250.
      d.defaultStrength = r.Number(line, "health", 0, 100000) * 10;
      // -1: the monster never moves; idle and flip times -1 to 9999 ticks.
      d.movement = static_cast<int16_t>(r.Number(line, "movement", -1, 1000));
      d.jiggle = static_cast<int16_t>(r.Number(line, "jiggle", -1, 9999));
      d.flip = static_cast<int16_t>(r.Number(line, "flip", -1, 9999));
      d.fearfulness = r.Number(line, "fearfulness", 0, 100);
      d.flying = r.Number(line, "flying", 0, 1) != 0;
      d.ghostly = r.Number(line, "ghostly", 0, 1) != 0;
      d.invincible = static_cast<uint8_t>(r.Number(line, "invincible", 0, 1));
      d.evadesFlyingItems = static_cast<uint8_t>(r.Number(line, "evades", 0, 1));
      d.softBody = static_cast<uint8_t>(r.Number(line, "soft_body", 0, 1));
      d.attacksMonsters = static_cast<uint8_t>(r.Number(line, "attacks_monsters", 0, 1));
      d.viewRange = static_cast<uint8_t>(r.Number(line, "viewrange", 0, 255));
      d.attackRange = static_cast<uint8_t>(r.Number(line, "attackrange", 0, 255));
      d.height = r.Number(line, "height", 0, 3);
      d.attacksParty = static_cast<uint8_t>(r.Number(line, "attacks_party", 0, 1));
      r.DamageFactors(line, d.damageFactors);
      break;
    case StarterObjectKind::Door:
      d.style = r.Number(line, "style", 0, 7);
      d.doorDefaultState = static_cast<uint8_t>(r.Number(line, "state", 0, 255));
      d.bashStrength = static_cast<uint8_t>(r.Number(line, "bash", 0, DoorFullStrength));
      d.fireStrength = static_cast<uint8_t>(r.Number(line, "fire", 0, DoorFullStrength));
      // Doors keep in the shape whether missiles pass them (1) or not (0).
      d.shape = r.Number(line, "missiles_pass", 0, 1);
      break;
    case StarterObjectKind::Floor:
      d.subType = r.Number(line, "group", 0, mechanicsGroup);
      d.defaultStrength = r.Number(line, "strength", 0, 100000);
      // What a floor item of the type shows on the ceiling of the level below.
      d.ceilingObject = r.Object(line, r.Text(line, "ceiling"));
      break;
    case StarterObjectKind::Wall:
      d.subType = r.Number(line, "group", 0, mechanicsGroup);
      d.style = r.Number(line, "mirror", 0, 2);
      // A mirror's screens: the choice of what to do with its champion, and
      // the keyboard for a reincarnated champion's name.
      d.inventoryView = r.Bitmap(line, r.Text(line, "view"));
      d.alternateInventoryView = r.Bitmap(line, r.Text(line, "view_alt"));
      break;
    case StarterObjectKind::Standard:
      // The editor's object picker files a standard type by it: 1 clothes,
      // 2 consumables, 3 weapons, 0 anything else.
      d.subType = r.Number(line, "group", 0, 3);
      d.weight = r.Number(line, "weight", 0, 100000);
      d.size = r.Number(line, "size", 1, 5);
      d.shape = r.Shape(line);
      d.containerKind = r.Number(line, "container", 0, 16);
      d.capacity = r.Number(line, "capacity", 0, 100);
      d.defence = r.Number(line, "defence", 0, 100000);
      d.attack = r.Number(line, "attack", 0, 9999);
      d.drag = r.Number(line, "drag", 0, 1000);
      // What eating or drinking it gives: food and water, the three
      // statistics, the six attributes, and poison.
      for (size_t i = 0; i < std::size(consumableKeys); ++i) {
        // Goes through the parallel tables: for i = 5 the key is "strength" and the target is
        // bonuses[9]. Negative numbers are allowed, so a consumable can also take away.
        d.bonuses[consumableBonuses[i]] = r.Number(line, consumableKeys[i], -100000, 100000);
      }
      d.poison = r.Number(line, "poison", -100000, 100000);
      d.lightMaximum = r.Number(line, "lightmax", 0, 1000);
      d.lightMinimum = r.Number(line, "lightmin", 0, 1000);
      d.defaultLifetime = static_cast<int16_t>(r.Number(line, "lifetime", 0, 32767));
      d.defaultCharge = static_cast<int16_t>(r.Number(line, "charge", 0, 32767));
      // The picture the character sheet shows the object in (a scroll, a map, a book).
      d.inventoryView = r.Bitmap(line, r.Text(line, "view"));
      break;
    case StarterObjectKind::Spell:
      d.subType = r.Number(line, "kind", 0, spellKinds);
      break;
    case StarterObjectKind::Cloud:
      d.subType = r.Number(line, "kind", 0, cloudKinds);
      break;
    default:
      break;
  }
}

// Fills one catalogue record from its line of the object list. It expects a freshly created
// record, with the actions, methods and all object types already in the catalogue, because a line
// may refer to any of them by unique ID.
void FillObject(Resolver& r, const StarterObjectLine& line, ObjectDefinition& d) {
  VYR_TRACE(line.uniqueId);
  d.kind = static_cast<int32_t>(line.kind);
  VYR_STRALLOC(d.name, line.name.c_str(), VyrCategoryObject);
  ClearReferences(d);
  // The line lists the positions of the flags that are on; other flags are not touched.
  for (int flag : line.flags) d.flags[flag] = 1;
  for (const auto& picture : line.pictures) {
    // One running number addresses the two-dimensional table: the quotient is the row and the
    // remainder the column, so 2 * ObjectBitmapCount + 1 lands in row 2, column 1.
    d.bitmaps[picture.first / ObjectBitmapCount][picture.first % ObjectBitmapCount] = r.Bitmap(line, picture.second);
  }
  d.icon = r.Bitmap(line, line.icon);
  d.alternateIcon = r.Bitmap(line, line.alternateIcon);
  d.mapIcons[0] = r.Bitmap(line, line.mapIcon);
  d.mapIcons[1] = r.Bitmap(line, line.alternateMapIcon);
  for (const auto& sound : line.sounds) d.sounds[sound.first] = r.Sound(line, sound.second);
  for (size_t i = 0; i < line.methods.size(); ++i) d.methods[i] = r.Method(line, line.methods[i]);
  for (const StarterConversion& c : line.conversions) {
    // The values follow the field order of ConversionRecord. Braces evaluate them from left to
    // right, so the fault reported first is the same on each run.
    d.conversions[c.slot] = ConversionRecord{r.Object(line, c.newObject), r.Sound(line, c.sound),
                                             r.Action(line, c.action),    r.Object(line, c.object1),
                                             r.Object(line, c.object2),   c.strength};
  }
  // Must stay after ClearReferences, which would otherwise wipe the views and the ceiling object
  // set in there.
  FillKindProperties(r, line, d);
}

// Writes the geometry tables one after another without counts or separators. A reader has to know
// their sizes, so a change to any dimension changes the file layout.
void WriteGeometry(utilMemBlock& block) {
  VYR_TRACE(&block);
  const StarterViewGeometry& view = StarterGeometry();
  for (const auto& point : view.sheet) {
    block.WriteShort(point[0]);
    block.WriteShort(point[1]);
  }
  // Positions, like the wall faces below, count from 1: entry 0 of the table is skipped and the
  // loop includes the last number.
  for (int position = 1; position <= StarterViewPositions; ++position) {
    for (const StarterViewPoint& point : view.placements[position]) {
      block.WriteShort(point.x);
      block.WriteShort(point.y);
      block.WriteShort(point.slot);
    }
  }
  for (int face = 1; face <= StarterWallFaces; ++face) {
    const StarterWallRecord& w = view.walls[face];
    for (int16_t value : {w.x, w.y, w.width, w.height, w.itemX, w.itemY, w.itemSlot}) block.WriteShort(value);
  }
  for (const auto& record : view.extra) {
    for (int16_t value : record) block.WriteShort(value);
  }
}

}  // namespace

// Each rune takes four bits, the first one lowest. In "TIR+HOV", TIR is number 4 of its group and
// HOV number 1 of the next, so the code is 4 + (1 << 4) = 20; adding "+PY" adds 1 << 8 and gives
// 276. Since rune numbers start at 1, a zero group of bits means that the sequence was shorter.
// After a false return the code may hold the sum of the runes read so far.
bool StarterSpellRunes(const std::string& text, int32_t* code) {
  VYR_TRACE(text);
  *code = 0;
  std::vector<std::string> runes = StarterSplit(text, '+');
  if (runes.empty() || runes.size() > 3) return false;
  for (size_t position = 0; position < runes.size(); ++position) {
    int rune = 0;
    for (int r = 0; r < 6; ++r) {
      if (runes[position] == runeGroups[position][r]) rune = r + 1;
    }
    // A rune counts only in its own place: "HOV" alone fails, because the first place accepts
    // elements only.
    if (rune == 0) return false;
    *code += rune << (4 * position);
  }
  return true;
}

// Writes geometry, actions, methods, objects, spells and finally the method names, creating the
// catalogue entries on the way. Bad references do not end the work early; the result is decided
// once, in the last line.
bool StarterBuildObjectsBlock(VyrData& data, utilMemBlock& block, std::string* error) {
  VYR_TRACE(&data, &block);
  error->clear();
  Resolver r(data, error);
  std::vector<const StarterObjectLine*> methods, objects, spells;
  // Sorts the lines into three lists that keep the order of the object list. That order decides
  // both the catalogue numbers and the order of the records.
  for (const StarterObjectLine& line : StarterObjects()) {
    if (line.kind == StarterObjectKind::Method) methods.push_back(&line);
    else if (line.kind == StarterObjectKind::CastSpell) spells.push_back(&line);
    else objects.push_back(&line);
  }
  WriteGeometry(block);

  // Catalogue numbers follow creation order: actions, methods, objects.
  block.WriteShort(ActionSlotCount);
  for (int slot = 0; slot < ActionSlotCount; ++slot) {
    // The action names are part of the list from StarterUniqueIDs, so the loaded catalogue knows
    // them by the time this runs.
    const int16_t id = data.converter->GetUIDFromString(ActionSlotNames[slot]);
    data.CreateNewAction(id);
    uint8_t flags[ActionFlagCount];
    StarterActionFlags(slot, flags);
    block.WriteShort(id);
    for (uint8_t flag : flags) block.WriteBool(flag != 0);
  }
  // All methods and objects are created before the first record is written. A method record names
  // objects and objects name one another, so creating them one by one while writing would break
  // references to later lines.
  for (const StarterObjectLine* line : methods) data.CreateNewMethod(data.converter->GetUIDFromString(line->uniqueId.c_str()));
  for (const StarterObjectLine* line : objects) data.CreateNewObject(data.converter->GetUIDFromString(line->uniqueId.c_str()));

  block.WriteShort(static_cast<int16_t>(methods.size()));
  for (const StarterObjectLine* line : methods) {
    block.WriteShort(data.converter->GetUIDFromString(line->uniqueId.c_str()));
    // From here on the lookups resolve against the entries created above; an unknown name writes
    // -1 and leaves a fault for the final check.
    block.WriteShort(r.Action(*line, r.Text(*line, "action")));
    block.WriteShort(r.Object(*line, r.Text(*line, "object1")));
    block.WriteShort(r.Object(*line, r.Text(*line, "object2")));
    block.WriteInt(r.Number(*line, "strength", 0, 1000000));
    block.WriteByte(static_cast<int8_t>(r.Number(*line, "level", 0, 15)));
    block.WriteByte(static_cast<int8_t>(r.Class(*line)));
    // The limit of 32767 is the largest value that fits the signed 16-bit field.
    for (const char* key : {"time", "energy", "charges", "mana"}) {
      block.WriteShort(static_cast<int16_t>(r.Number(*line, key, 0, 32767)));
    }
    block.WriteShort(r.Sound(*line, r.Text(*line, "success")));
    block.WriteShort(r.Sound(*line, r.Text(*line, "failure")));
  }

  // The objects created above are the last entries of the catalogue, so their first number is the
  // count less the size of the list: with 12 entries and a list of 10 it is 2. This holds only
  // while nothing else creates objects in between.
  const int16_t firstObject = static_cast<int16_t>(data.objects.count - objects.size());
  block.WriteShort(static_cast<int16_t>(objects.size()));
  for (size_t i = 0; i < objects.size(); ++i) {
    ObjectDefinition* d = data.objects.records[firstObject + i];
    // Fills the catalogue's own record, not a copy. The second pass below reads the same records
    // again, so they must stay filled.
    FillObject(r, *objects[i], *d);
    block.WriteShort(d->uniqueId);
    WTMO(block, *d);
  }
  // A separate pass, so that these parts stand together after the last object record, in the same
  // order as the records.
  for (size_t i = 0; i < objects.size(); ++i) WTMOR(data, block, *data.objects.records[firstObject + i]);

  block.WriteShort(static_cast<int16_t>(spells.size()));
  for (const StarterObjectLine* line : spells) {
    int32_t runes = 0;
    // A spell without the "runes" property reads as "-" and fails here as well. The record is
    // still written, and the fault makes the whole build return false.
    if (!StarterSpellRunes(r.Text(*line, "runes"), &runes)) r.Fail(*line, "runes are element[+form[+alignment]]");
    block.WriteShort(data.converter->GetUIDFromString(line->uniqueId.c_str()));
    block.WriteString(line->name.c_str());
    block.WriteInt(runes);
    block.WriteByte(static_cast<int8_t>(r.Class(*line)));
    block.WriteShort(r.Action(*line, r.Text(*line, "action")));
    block.WriteShort(r.Object(*line, r.Text(*line, "object1")));
    block.WriteShort(r.Object(*line, r.Text(*line, "object2")));
    for (int16_t time : spellTimes) block.WriteShort(time);
  }
  // The method names stand at the end of the block, unlike the spell names, which sit inside their
  // records. They have no count, so their order must match that of the method records.
  for (const StarterObjectLine* line : methods) block.WriteString(line->name.c_str());
  // Two separate kinds of failure meet here: faults in the object list, held by the resolver, and
  // failed writes, held by the block.
  return r.Ok() && !block.Failed();
}
