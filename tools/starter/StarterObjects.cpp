/*
 * Parses the object list into StarterObjectLine records, one per line of ten columns, and gives up
 * at the first fault. ReadLine takes the columns from left to right and settles the kind early,
 * because the name limit, flag roles, method limit and permitted properties all depend on it.
 * Unique IDs and property values are kept as text, without checking that an ID exists or that a
 * value is a number. StarterObjects parses the built-in text on first use and hands out that same
 * list afterwards.
 */
#include "tools/starter/StarterObjects.h"

#include <algorithm>
#include <cstring>

#include "data/ObjectRoles.h"
#include "support/utilTrace.h"
#include "tools/starter/StarterText.h"

VYR_TRACE_MODULE("StarterObjects")

namespace {

constexpr size_t objectColumns = 10;

struct KindName {
  const char* name;
  StarterObjectKind kind;
  // The properties a line of this kind may give.
  const char* properties;
};

// Each non-empty property list begins and ends with a space and has single spaces between names,
// because ReadLine searches it for the key with a space on both sides. Without the outer spaces
// the first or last name would not be found.
const KindName kinds[] = {
    {"SPECIAL", StarterObjectKind::Special, ""},
    {"MONSTER", StarterObjectKind::Monster,
     " number health movement viewrange attackrange height attacks_party attacks_monsters flying ghostly invincible "
     "evades soft_body fearfulness jiggle flip damaged "},
    {"DOOR", StarterObjectKind::Door, " style state bash fire missiles_pass "},
    {"FLOOR", StarterObjectKind::Floor, " group strength ceiling "},
    {"WALL", StarterObjectKind::Wall, " group mirror view view_alt "},
    {"STANDARD", StarterObjectKind::Standard,
     " group weight size shape container capacity defence food lightmax lightmin lifetime charge attack drag "
     "water health stamina mana strength dexterity wisdom vitality antimagic antifire poison view "},
    {"SPELL", StarterObjectKind::Spell, " kind "},
    {"CLOUD", StarterObjectKind::Cloud, " kind "},
    {"METHOD", StarterObjectKind::Method,
     " class action object1 object2 strength level time energy charges mana success failure "},
    {"CASTSPELL", StarterObjectKind::CastSpell, " class runes action object1 object2 "},
};

const KindName* FindKind(const std::string& name) {
  for (const KindName& kind : kinds) {
    if (name == kind.name) return &kind;
  }
  return nullptr;
}

bool ReadSlotList(const std::string& text, int highest, std::vector<std::pair<int, std::string>>* list) {
  VYR_TRACE();
  if (text == "-") return true;
  // "3:abc,7:def" gives the pairs (3, "abc") and (7, "def"). A slot named twice is kept twice, in
  // the order written.
  for (const std::string& entry : StarterSplit(text, ',')) {
    size_t colon = entry.find(':');
    int slot = 0;
    if (colon == std::string::npos || !StarterReadNumber(entry.substr(0, colon), 0, highest, &slot)) return false;
    std::string id = entry.substr(colon + 1);
    if (id.empty()) return false;
    list->emplace_back(slot, id);
  }
  return true;
}

bool ReadConversions(const std::string& text, std::vector<StarterConversion>* conversions) {
  VYR_TRACE();
  if (text == "-") return true;
  for (const std::string& entry : StarterSplit(text, ',')) {
    size_t colon = entry.find(':');
    StarterConversion conversion;
    // Entries read before a faulty one stay in the list; that does no harm, as StarterParseObjects
    // drops the whole object on a fault.
    if (colon == std::string::npos || !StarterReadNumber(entry.substr(0, colon), 0, 26, &conversion.slot)) return false;
    std::vector<std::string> parts = StarterSplit(entry.substr(colon + 1), '/');
    // After the colon come exactly six parts, and none may be empty: an absent ID is written "-",
    // so "4:-/-/abc/-/-/10" is slot 4 with only an action and strength 10.
    if (parts.size() != 6) return false;
    for (const std::string& part : parts) {
      if (part.empty()) return false;
    }
    conversion.newObject = parts[0];
    conversion.sound = parts[1];
    conversion.action = parts[2];
    conversion.object1 = parts[3];
    conversion.object2 = parts[4];
    if (!StarterReadNumber(parts[5], -1000000, 1000000, &conversion.strength)) return false;
    conversions->push_back(conversion);
  }
  return true;
}

// Returns an empty string for a good line, otherwise the fault without its line number, which
// StarterParseObjects adds.
std::string ReadLine(const std::vector<std::string>& fields, StarterObjectLine* object) {
  VYR_TRACE();
  if (fields.size() != objectColumns) return "expected 10 tab-separated columns";
  object->uniqueId = fields[0];
  object->name = fields[2];
  if (object->uniqueId.empty() || object->uniqueId == "-") return "empty unique ID";
  const KindName* kind = FindKind(fields[1]);
  if (kind == nullptr) return "unknown kind \"" + fields[1] + "\"";
  object->kind = kind->kind;
  if (object->name.empty()) return "empty name";
  // IsObjectType reads the kind, so this test has to follow its assignment above; the default
  // kind, Special, would put the limit on methods and spells too.
  if (object->IsObjectType() && object->name.size() > 14) return "names of object types have 14 characters or fewer";
  if (fields[3] != "-") {
    for (const std::string& flag : StarterSplit(fields[3], ',')) {
      int number = 0;
      // A number is tried first and stored as it stands; other text is looked up as a role for
      // this kind, and the first of the role's indices is stored.
      if (StarterReadNumber(flag, 0, ObjectFlagCount - 1, &number)) {
        object->flags.push_back(number);
        continue;
      }
      // The enum value itself is passed on as the kind number, so renumbering StarterObjectKind
      // would change which roles are found.
      const ObjectRoleDefinition* role = FindStoredFlagRole(flag.c_str(), static_cast<int32_t>(object->kind));
      if (role == nullptr) {
        return "flag \"" + flag + "\" is neither a number from 0 to 92 nor a role " + fields[1] + " types store";
      }
      object->flags.push_back(role->indices[0]);
    }
  }
  if (!ReadSlotList(fields[4], 74, &object->pictures)) return "pictures are slot:ID with slots 0 to 74";
  if (fields[5] != "-") {
    std::vector<std::string> icons = StarterSplit(fields[5], ',');
    const bool named = std::none_of(icons.begin(), icons.end(), [](const std::string& icon) { return icon.empty(); });
    // Two icons leave the map icons at "-"; three are refused, since the map icons come as a pair.
    if ((icons.size() != 2 && icons.size() != 4) || !named) return "icons are MAIN,ALTERNATE[,MAP,MAP_ALTERNATE]";
    object->icon = icons[0];
    object->alternateIcon = icons[1];
    if (icons.size() == 4) {
      object->mapIcon = icons[2];
      object->alternateMapIcon = icons[3];
    }
  }
  if (!ReadSlotList(fields[6], 12, &object->sounds)) return "sounds are slot:ID with slots 0 to 12";
  if (fields[7] != "-") object->methods = StarterSplit(fields[7], ',');
  // Standard objects may have up to 3 methods and the other kinds up to 9.
  if (object->methods.size() > (object->kind == StarterObjectKind::Standard ? 3u : 9u)) return "too many attack methods";
  if (fields[8] != "-") {
    for (const std::string& entry : StarterSplit(fields[8], ',')) {
      size_t equals = entry.find('=');
      if (equals == std::string::npos || equals == 0 || equals + 1 == entry.size()) return "properties are key=value";
      std::string key = entry.substr(0, equals);
      // The added spaces make this a whole-word match: "view" is refused for a MONSTER although
      // its list has "viewrange". SPECIAL has an empty list and so accepts no property.
      if (std::strstr(kind->properties, (" " + key + " ").c_str()) == nullptr) {
        return "property \"" + key + "\" does not belong to " + fields[1];
      }
      object->properties.emplace_back(key, entry.substr(equals + 1));
    }
  }
  if (!ReadConversions(fields[9], &object->conversions)) {
    return "conversions are slot:object/sound/action/object1/object2/strength";
  }
  bool describedOnly = !object->IsObjectType();
  // Comes last because it looks at what the columns above have filled in; an icon still at its
  // default "-" counts as not given.
  if (describedOnly && (!object->flags.empty() || !object->pictures.empty() || object->icon != "-" ||
                        !object->sounds.empty() || !object->methods.empty() || !object->conversions.empty())) {
    return "methods and spells carry only properties";
  }
  return "";
}

}  // namespace

bool StarterObjectLine::IsObjectType() const {
  return kind != StarterObjectKind::Method && kind != StarterObjectKind::CastSpell;
}

const std::string* StarterObjectLine::Property(const std::string& key) const {
  // The first match wins when a key was given twice. The pointer leads into this object's own
  // list, so it must not outlive the object or a change to properties.
  for (const auto& property : properties) {
    if (property.first == key) return &property.second;
  }
  return nullptr;
}

bool StarterParseObjects(const std::string& text, std::vector<StarterObjectLine>* lines, std::string* error) {
  VYR_TRACE();
  lines->clear();
  error->clear();
  for (const StarterListLine& line : StarterListLines(text)) {
    StarterObjectLine object;
    object.line = line.number;
    std::string fault = ReadLine(line.fields, &object);
    if (!fault.empty()) {
      *error = "line " + std::to_string(line.number) + ": " + fault;
      return false;
    }
    lines->push_back(object);
  }
  return true;
}

const std::vector<StarterObjectLine>& StarterObjects() {
  VYR_TRACE();
  static const std::vector<StarterObjectLine> objects = [] {
    std::vector<StarterObjectLine> lines;
    std::string error;
    // Lines read before a fault are dropped, so a broken list shows up as empty rather than as a
    // shorter one.
    if (!StarterParseObjects(StarterObjectsText(), &lines, &error)) lines.clear();
    return lines;
  }();
  return objects;
}
