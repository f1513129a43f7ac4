/*
 * Turns a whole module into plain text, mostly one line per record, so that two modules can be
 * compared as strings. DumpModule creates one DumpText and hands it to the section functions in a
 * fixed order; each appends its lines to the same buffer. References to data records are printed
 * as registry text instead of table numbers, and pointers as slot or item numbers, so no memory
 * address reaches the output. Item fields come from the shared field walk in ItemFields, which
 * calls back into ItemDump for each value.
 */
#include "module/save/VyrModuleDump.h"

#include <cstdarg>
#include <cstdio>

#include "data/VyrDataObjectIO.h"
#include "module/VyrModule.h"
#include "module/save/VyrModuleFile.h"
#include "module/VyrModuleItemFields.h"
#include "support/utilText.h"

VYR_TRACE_MODULE("VyrModuleDump")

namespace {

using ItemFields::RefKind;

// Collects the output and resolves references for the section functions. It keeps references to
// the module and its data, so both must outlive it, and module.data must not be null.
class DumpText {
 public:
  explicit DumpText(VyrModule& module) : module_(module), data_(*module.data) {}

  // Formats into a fixed buffer: a line holds at most 1023 characters, and vsnprintf drops the
  // rest before the newline is added. The format attribute counts the hidden this as argument 1,
  // hence 2 and 3.
  void Line(const char* format, ...) __attribute__((format(printf, 2, 3))) {
    char buffer[1024];
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);
    text_ += buffer;
    text_ += '\n';
  }
  // A text field, quoted; null and empty look alike, as the files keep them.
  std::string Quoted(const char* text) const {
    return std::string("\"") + (utilTextOrEmpty(text)) + "\"";
  }
  // An id without registry text prints as "-", so an absent reference still fills its place in the
  // line.
  std::string Uid(int16_t uniqueId) const {
    const char* text = RegistryText(data_, uniqueId);
    return text != nullptr ? text : "-";
  }
  // Takes two steps: the table number gives the record's unique id, and the registry gives the
  // text for that id. Use Uid directly when the value is already a unique id.
  template <typename Record, int Capacity>
  std::string UidOf(const VyrDataTable<Record, Capacity>& table, int16_t number) const {
    return Uid(UidOfNumber(table, number));
  }
  // Returned as a mutable reference so that DumpModule can move the finished text out.
  std::string& Text() { return text_; }
  VyrModule& Module() { return module_; }
  const VyrData& Data() const { return data_; }

 private:
  VyrModule& module_;
  const VyrData& data_;
  std::string text_;
};

// Prints the stored per-kind fields of an item in file order.
class ItemDump : public ItemFields::CurrentVersionFields {
 public:
  // Tells the shared field walk that this visitor does not read a file. The callbacks take mutable
  // references to fit that walk, but none of them changes the item.
  static constexpr bool reading = false;
  explicit ItemDump(DumpText& out) : out_(out) {}

  void Byte(uint8_t& value) { Add(std::to_string(value)); }
  void SignedByte(int8_t& value) { Add(std::to_string(value)); }
  void Bool(uint8_t& value) { Add(value != 0 ? "1" : "0"); }
  void Short(int16_t& value) { Add(std::to_string(value)); }
  void Int(int32_t& value) { Add(std::to_string(value)); }
  void Item(int16_t& value) { Add("#" + std::to_string(value)); }
  // Unlike Quoted alone, this keeps null and empty apart: null prints as - and an empty text as a
  // pair of quotes.
  void Text(char*& text) { Add(text != nullptr ? out_.Quoted(text) : "-"); }
  // Hands the value back unchanged after printing it, so the walk can branch on the same flag that
  // the dump shows.
  bool Flag(bool value) {
    Add(value ? "+" : ".");
    return value;
  }
  template <typename Record>
  bool Allocate(Record*& record) {
    // Allocates nothing when dumping; the result only says whether the optional record is there to
    // be visited.
    return record != nullptr;
  }
  void Fail() {}
  // The same number means a different record for each kind, so the kind selects the table. A new
  // kind needs its own case here, or it would print nothing and the later fields would move up one
  // place.
  void Ref(int16_t& number, RefKind kind) {
    const VyrData& data = out_.Data();
    switch (kind) {
      case RefKind::Object:
        Add(out_.UidOf(data.objects, number));
        break;
      case RefKind::Sound:
        Add(out_.UidOf(data.sounds, number));
        break;
      case RefKind::Bitmap:
        Add(out_.UidOf(data.bitmaps, number));
        break;
      case RefKind::Action:
        Add(out_.UidOf(data.actions, number));
        break;
      case RefKind::Wallset:
        Add(out_.UidOf(data.wallsets, number));
        break;
      // Characters are held in the module's own pool and not in a data table, so the index is
      // checked here. A number of -1, one past the end or an empty pool entry all print as "-".
      case RefKind::Character: {
        VyrModule& module = out_.Module();
        const bool pooled = number >= 0 && number < module.characterCount &&
                            module.characters[number] != nullptr;
        Add(pooled ? out_.Uid(module.characters[number]->uniqueId) : "-");
        break;
      }
    }
  }
  const std::string& Fields() const { return fields_; }

 private:
  // Puts the space before each field, so the result is either empty or starts with a space.
  // DumpItems relies on this when it prints the fields straight after a colon.
  void Add(const std::string& field) {
    fields_ += ' ';
    fields_ += field;
  }
  DumpText& out_;
  std::string fields_;
};

void DumpHeader(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  out.Line("module name=%s quest=%d rating=%d difficulty=%d save=%s", out.Quoted(m.name).c_str(),
           m.questNumber, m.rating, m.difficulty, out.Quoted(m.saveDescription).c_str());
  out.Line("options runes=%d saves=%d party=%d equip=%d time=%d reincarnate=%d,%d end=%d",
           m.restrictRunes, m.restrictSaves, m.maxPartySize, m.autoEquip, m.maxTime,
           m.reincarnateStats, m.reincarnateAttrs, m.endOfGame);
  // The index is printed with each entry, so a shifted or missing text shows at its own position.
  for (int i = 0; i < TextStringCount; ++i) {
    out.Line("text %d %s", i, out.Quoted(m.textStrings[i]).c_str());
  }
  for (int i = 0; i < AudioPartyCount; ++i) {
    out.Line("audio party %d %s", i, out.Uid(UidOfRecord(m.audioParty[i])).c_str());
  }
  for (int i = 0; i < AudioRuneCount; ++i) {
    out.Line("audio rune %d %s", i, out.Uid(UidOfRecord(m.audioRunes[i])).c_str());
  }
  for (int i = 0; i < AudioMiscCount; ++i) {
    out.Line("audio misc %d %s", i, out.Uid(UidOfRecord(m.audioMisc[i])).c_str());
  }
  out.Line("loops entrance=%d door=%d", m.entranceLoops, m.entranceDoorLoops);
  for (int i = 0; i < GraphicsCount; ++i) {
    out.Line("graphics %d %s", i, out.Uid(UidOfRecord(m.graphics[i])).c_str());
  }
  out.Line("about author=%s date=%s title=%s body=%s credit=%s", out.Quoted(m.author).c_str(),
           out.Quoted(m.date).c_str(), out.Quoted(m.title).c_str(), out.Quoted(m.body).c_str(),
           out.Quoted(m.credit).c_str());
  // The count is used only when the array of lines exists; a null array prints nothing whatever
  // its count says.
  for (int kind = 0; kind < EndGameTextCount; ++kind) {
    const EndGameText& text = m.endGameTexts[kind];
    for (int32_t i = 0; text.lines != nullptr && i < text.count; ++i) {
      out.Line("end-game %d %s", kind, out.Quoted(text.lines[i]).c_str());
    }
  }
  out.Line("import x=%d y=%d level=%d facing=%d", m.importTo.x, m.importTo.y, m.importTo.level,
           m.importTo.facing);
  // Built up as a string because the entry contains arrays of values, and then printed as one
  // line.
  for (int i = 0; i < HighScoreCount; ++i) {
    const HighScoreEntry& e = m.highScores[i];
    std::string line = "highscore " + std::to_string(i) + " " + out.Quoted(e.name);
    for (int32_t value : {e.gameId, e.score, e.scoreFactor, e.secretsPercent}) {
      line += " " + std::to_string(value);
    }
    for (const char* method : e.methodNames) {
      // A null method name prints as the file format's own marker for no value, so the number of
      // words on the line stays the same.
      line += " " + std::string(method != nullptr ? method : ModuleFileText::None);
    }
    for (int32_t value : e.scoreInputs) line += " " + std::to_string(value);
    line += " " + std::to_string(e.steps) + " " + std::to_string(e.secondsPlayed);
    // Passed through "%s" because a name may contain a percent sign, which must not be taken as a
    // format directive.
    out.Line("%s", line.c_str());
  }
}

void DumpHints(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  const VyrData& data = out.Data();
  // The intro belongs to the creature hints, so it is printed only when there is at least one of
  // them. A missing first page prints as an empty text.
  if (m.creatureHintCount > 0) {
    const char* page = m.creatureIntroHint.pages != nullptr ? m.creatureIntroHint.pages[0] : nullptr;
    out.Line("hint intro %s %s", out.Quoted(m.creatureIntroHint.title).c_str(),
             out.Quoted(page).c_str());
  }
  // A creature hint prints just its first page, while the location and object hints below print
  // every page. The entries below each count are dereferenced unchecked, so they must not be null.
  for (int i = 0; i < m.creatureHintCount; ++i) {
    const HintRecord& hint = *m.creatureHints[i];
    out.Line("hint creature %s radius=%d %s", out.UidOf(data.objects, hint.object).c_str(),
             hint.radius, out.Quoted(hint.pages != nullptr ? hint.pages[0] : nullptr).c_str());
  }
  // Shared by location and object hints. A null page array prints nothing, even if pageCount is
  // above zero.
  auto pages = [&](const HintRecord& hint) {
    for (int page = 0; hint.pages != nullptr && page < hint.pageCount; ++page) {
      out.Line("  page %s", out.Quoted(hint.pages[page]).c_str());
    }
  };
  for (int i = 0; i < m.locationHintCount; ++i) {
    const HintRecord& hint = *m.locationHints[i];
    out.Line("hint location %d,%d,%d radius=%d %s", hint.x, hint.y, hint.level, hint.radius,
             out.Quoted(hint.title).c_str());
    pages(hint);
  }
  for (int i = 0; i < m.objectHintCount; ++i) {
    const HintRecord& hint = *m.objectHints[i];
    out.Line("hint object %s radius=%d %s", out.UidOf(data.objects, hint.object).c_str(),
             hint.radius, out.Quoted(hint.title).c_str());
    pages(hint);
  }
}

// The stored fields of a character; the party form adds the maxima, shields
// and timers, slots and score inputs.
void DumpCharacter(DumpText& out, const char* label, const CharacterRecord& c, bool member) {
  VYR_TRACE(label, member);
  const VyrData& data = out.Data();
  std::string line = std::string(label) + " " + out.Uid(c.uniqueId) + " pool=" +
                     std::to_string(c.poolIndex) + " " + out.Quoted(c.name) + " " +
                     out.Quoted(c.title);
  // The values are printed without names, so their order is their only label; a new field shifts
  // what follows it. The maxima are in this list, so pool characters print them as well as party
  // members.
  std::initializer_list<int32_t> values = {
      c.female, c.health, c.stamina, c.mana, c.strength, c.dexterity, c.wisdom, c.vitality,
      c.antiMagic, c.antiFire, c.healthMax, c.staminaMax, c.manaMax, c.strengthMax,
      c.dexterityMax, c.wisdomMax, c.vitalityMax, c.antiMagicMax, c.antiFireMax, c.food, c.water,
      c.poison, c.injuries, c.antiHunger, c.antiThirst, c.antiPoison, c.luck, c.recoveryAwake,
      c.recoveryAsleep};
  for (int32_t value : values) line += " " + std::to_string(value);
  for (int32_t value : c.experience) line += " " + std::to_string(value);
  if (member) {
    for (int32_t value : {c.shieldFire, c.shieldSpell, c.shieldMonster, c.runeCounts,
                          c.partyPosition, c.turn, c.reloadTimer}) {
      line += " " + std::to_string(value);
    }
  }
  line += " hand=" + out.UidOf(data.bitmaps, c.handWeaponBitmap) + "," +
          out.UidOf(data.bitmaps, c.handMouseBitmap);
  line += " methods=";
  // Each entry ends in a comma, the last one too, so an empty method still takes up a visible
  // place.
  for (int16_t method : c.methods) line += out.UidOf(data.methods, method) + ",";
  line += " bones=" + out.UidOf(data.objects, c.bones);
  if (member) {
    line += " slots=";
    // Slots hold plain item numbers, which match the numbers that DumpItems prints after "item #".
    for (int16_t slot : c.slots) line += std::to_string(slot) + ",";
    line += " score=";
    for (int32_t value : c.scoreInputs) line += std::to_string(value) + ",";
  }
  // The mirror portrait comes first and the party portrait second. Both are written in every case,
  // so the two cannot be confused when one is missing.
  for (const TilePointer* portrait : {c.mirrorPortrait, c.partyPortrait}) {
    const TileDefinition* tile = portrait != nullptr ? portrait->tile : nullptr;
    // A missing portrait is stored as an empty image with zero values.
    if (tile == nullptr) {
      line += " portrait=0,0,0,0,0,0,0";
      continue;
    }
    // Large enough for seven int values: 10 characters of label, 7 times 11 for the longest
    // numbers, 6 commas and the closing zero make 94.
    char text[96];
    snprintf(text, sizeof text, " portrait=%d,%d,%d,%d,%d,%d,%d", tile->width, tile->height,
             tile->x, tile->y, tile->cellWidth, tile->cellHeight, tile->transparent);
    line += text;
  }
  out.Line("%s", line.c_str());
}

void DumpParty(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  const PartyRecord& p = m.party;
  const VyrData& data = out.Data();
  // Turns a character pointer into its party slot, so that the text does not depend on addresses.
  // Null, or a character who is not in the party, gives -1.
  auto index = [&](const CharacterRecord* member) {
    for (int slot = 0; slot < PartySlotCount; ++slot) {
      if (member != nullptr && p.members[slot] == member) return slot;
    }
    return -1;
  };
  out.Line("party at %d,%d,%d facing=%d leader=%d caster=%d weapon=%d,%s,%d change=%d mouse=%d",
           p.x, p.y, p.level, p.facing, index(p.leader), index(p.caster),
           index(p.weaponMenuMember), out.Uid(UidOfRecord(p.weaponMenuObject)).c_str(),
           p.weaponMenuUntilMove, index(p.positionChangeMember), p.mouseItem);
  // The footprints object is printed in the middle of the timers, right after the footprints
  // timer, so the format has one %s among the numbers.
  out.Line("party timers %d %d %d %d %d %s %d %d %d %d %d %d %d %d %d %d", p.lightTimer,
           p.darkTimer, p.ambientLightTimer, p.ambientDarkTimer, p.footprintsTimer,
           out.Uid(UidOfRecord(p.footprintsObject)).c_str(), p.speedTimer, p.slownessTimer,
           p.freezeLifeTimer, p.invisibilityTimer, p.levitationTimer, p.windowTimer,
           p.mappingTimers[0], p.mappingTimers[1], p.mappingTimers[2], p.mappingTimers[3]);
  out.Line("party marked %d,%d,%d,%d game=%d factor=%d steps=%d seconds=%d", p.markedPosition.x,
           p.markedPosition.y, p.markedPosition.level, p.markedPosition.facing, p.gameId,
           p.scoreFactor, p.steps, p.secondsPlayed);
  // The statistics are linked lists printed from the head on, so two modules with the same nodes
  // in another order give different dumps.
  for (const MonsterStat* node = p.monsterStats; node != nullptr; node = node->next) {
    out.Line("stat monster %s %d %d %d", out.UidOf(data.objects, node->object).c_str(),
             node->killed, node->damageDealt, node->damageTaken);
  }
  for (const SpellStat* node = p.spellStats; node != nullptr; node = node->next) {
    out.Line("stat spell %s %d", out.UidOf(data.spells, node->spell).c_str(), node->timesCast);
  }
  for (const AttackStat* node = p.attackStats; node != nullptr; node = node->next) {
    out.Line("stat attack %s %d %d %d", out.UidOf(data.objects, node->object).c_str(),
             node->counts[0], node->counts[1], node->counts[2]);
  }
  // The names and the list heads are matched by index and must be kept in the same order.
  const char* itemLists[] = {"shot", "thrown", "consumed"};
  const ItemStat* heads[] = {p.itemsShotStats, p.itemsThrownStats, p.itemsConsumedStats};
  for (int list = 0; list < 3; ++list) {
    for (const ItemStat* node = heads[list]; node != nullptr; node = node->next) {
      out.Line("stat %s %s %d", itemLists[list], out.UidOf(data.objects, node->object).c_str(),
               node->count);
    }
  }
  std::string counters = "party counters";
  for (int32_t counter : p.counters) counters += " " + std::to_string(counter);
  out.Line("%s", counters.c_str());
  for (int slot = 0; slot < PartySlotCount; ++slot) {
    // An empty slot prints no line; the slot number in the label shows the gap.
    if (p.members[slot] == nullptr) continue;
    const std::string label = "member " + std::to_string(slot);
    DumpCharacter(out, label.c_str(), *p.members[slot], true);
  }
}

// Prints what can change in play: the levels with their cells, the character pool and the three
// queues.
void DumpState(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  const VyrData& data = out.Data();
  for (int32_t i = 0; i < m.levelCount; ++i) {
    const LevelRecord& level = *m.levels[i];
    out.Line("level %d light=%d,%d,%d wallset=%s offset=%d,%d size=%dx%d attractor=%d holder=%d", i,
             level.lightAmbient, level.lightMinimum, level.lightMaximum,
             out.UidOf(data.wallsets, level.wallset).c_str(), level.offsetX, level.offsetY,
             level.width, level.height, level.hasAttractor, level.hasHolder);
    for (int y = 0; y < level.height; ++y) {
      std::string row = "  ";
      for (int x = 0; x < level.width; ++x) {
        // Cells are stored row by row, so the index is y times the width plus x. Values other than
        // 0 and 1 print as '?', which makes them stand out in the map.
        const uint8_t solid = level.solid[y * level.width + x];
        row += solid == 0 ? '.' : solid == 1 ? '#' : '?';
      }
      out.Line("%s", row.c_str());
    }
    // Walks the cells by index and works the position back out: with a width of 5, cell 13 is x 3,
    // y 2. A first item of 0 means an empty cell, so only occupied ones are listed.
    for (int cell = 0; cell < level.width * level.height; ++cell) {
      if (level.firstItem[cell] != 0) {
        out.Line("  first %d,%d #%d", cell % level.width, cell / level.width,
                 level.firstItem[cell]);
      }
    }
  }
  for (int i = 0; i < m.characterCount; ++i) {
    // Unlike empty party slots, an empty pool entry gets a line of its own, because items refer to
    // characters by pool index.
    if (m.characters[i] == nullptr) {
      out.Line("pool %d -", i);
      continue;
    }
    const std::string label = "pool " + std::to_string(i);
    DumpCharacter(out, label.c_str(), *m.characters[i], false);
  }
  // Subtracting the start of the item table gives the item's number: a pointer to entry 7 gives 7.
  // The pointer must lie inside that table; null gives -1.
  auto number = [&](const ItemRecord* item) { return item != nullptr ? int(item - m.items) : -1; };
  auto member = [&](const CharacterRecord* character) {
    for (int slot = 0; slot < PartySlotCount; ++slot) {
      if (character != nullptr && m.party.members[slot] == character) return slot;
    }
    return -1;
  };
  // The queues are printed in list order. Within the line, '#' marks item numbers, so a target of
  // #-1 means that there is none.
  for (const TriggerQueueNode* n = m.triggerQueue; n != nullptr; n = n->next) {
    const TriggerSource& s = n->source;
    out.Line("queue trigger kind=%d #%d op=%d flag=%d delay=%d source=#%d,%d,%d,%d,%d,%d,%d "
             "context=%d,#%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
             n->kind, number(n->target), n->operation, n->flag, n->delay, number(s.object), s.value,
             s.x, s.y, s.level, s.position, s.facing, member(n->contextMember),
             number(n->contextTarget), n->contextPower, n->contextCharges, n->contextMana,
             n->contextTime, n->contextExtra, n->contextX, n->contextY, n->contextLevel,
             n->contextPosition, n->contextFacing);
  }
  for (const SoundQueueNode* n = m.soundQueue; n != nullptr; n = n->next) {
    out.Line("queue sound %d,%d,%d delay=%d %s", n->x, n->y, n->level, n->delay,
             out.Uid(UidOfRecord(n->sound)).c_str());
  }
  for (const PlayingQueueNode* n = m.playingQueue; n != nullptr; n = n->next) {
    out.Line("queue playing %d,%d,%d position=%d repeat=%d reach=%d buffer=%d music=%d stop=%d "
             "%s %s",
             n->x, n->y, n->level, n->position, n->repeat, n->reach, n->buffer, n->music, n->stop,
             out.Uid(UidOfRecord(n->sound)).c_str(), out.Uid(UidOfRecord(n->playing)).c_str());
  }
}

void DumpItems(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  // Starts at 1 because 0 is the number for no item.
  for (int16_t number = 1; number < ItemTableSize; ++number) {
    ItemRecord& item = m.items[number];
    const ObjectDefinition* object = m.ItemObject(number);
    // Skips entries that hold no object and those whose object cannot be found, since the fields
    // and the id below both need the definition.
    if (item.object == -1 || object == nullptr) continue;
    ItemDump fields(out);
    // The walk needs the object definition to know which fields this item has. An item without
    // data prints nothing after the colon.
    if (item.data != nullptr) ItemFields::ItemDataFields(fields, *object, item);
    out.Line("item #%d %s %s at %d,%d,%d,%d random=%d next=#%d:%s", number,
             item.identifier != nullptr ? item.identifier : "-",
             out.Uid(object->uniqueId).c_str(), item.x, item.y, item.level, item.position,
             item.randomValue, item.next, fields.Fields().c_str());
  }
}

// Bytes shown by their size and a hash, so the dump stays short.
std::string BytesSummary(const uint8_t* bytes, int32_t size) {
  // This is the 32-bit FNV-1a hash: each byte is mixed in with xor before the multiplication,
  // which wraps as unsigned. Null or empty input keeps the start value, so a size of 0 gives
  // "0:811c9dc5". The size is printed as passed in, even for null bytes.
  uint32_t hash = 2166136261u;
  for (int32_t i = 0; bytes != nullptr && i < size; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  char text[48];
  snprintf(text, sizeof text, "%d:%08x", size, hash);
  return text;
}

// Prints the records that the module adds, by kind and in the order they are stored.
void DumpResources(DumpText& out, VyrModule& m) {
  VYR_TRACE(&m);
  const VyrData& d = out.Data();
  for (int i = 0; i < m.addedSoundCount; ++i) {
    const ModuleSoundRecord& r = *m.addedSounds[i];
    out.Line("sound %s add=%d buffers=%d bytes=%s", out.Uid(r.uniqueId).c_str(), r.add,
             r.bufferCount, BytesSummary(r.bytes, r.size).c_str());
  }
  for (int i = 0; i < m.addedPlaylistCount; ++i) {
    const ModuleSoundRecord& r = *m.addedPlaylists[i];
    std::string sounds;
    // Every sound place is printed, used or not, while the separate length tells how many of them
    // count.
    for (int16_t sound : r.playlistSounds) sounds += " " + out.UidOf(d.sounds, sound);
    out.Line("playlist %s add=%d length=%d%s", out.Uid(r.uniqueId).c_str(), r.add,
             r.playlistLength, sounds.c_str());
  }
  for (int i = 0; i < m.addedBitmapCount; ++i) {
    const ModuleBitmapRecord& r = *m.addedBitmaps[i];
    out.Line("bitmap %s add=%d scalings=%d size=%d,%d at=%d,%d keyed=%d transparent=%d shaded=%d "
             "bytes=%s",
             out.Uid(r.uniqueId).c_str(), r.add, r.scalings, r.width, r.height, r.x, r.y,
             r.alwaysSet, r.transparent, r.shaded, BytesSummary(r.bytes, r.size).c_str());
  }
  for (int i = 0; i < m.addedAnimationCount; ++i) {
    const ModuleBitmapRecord& r = *m.addedAnimations[i];
    std::string frames;
    // Bounded by the array size as well as by the stored count, so a larger count cannot read past
    // the frames. Each frame is written as bitmap/end.
    for (int f = 0; f < r.frameCount && f < ModuleAnimationFrameCount; ++f) {
      frames += " " + out.UidOf(d.bitmaps, r.frames[f]) + "/" + std::to_string(r.frameEnds[f]);
    }
    out.Line("animation %s add=%d%s", out.Uid(r.uniqueId).c_str(), r.add, frames.c_str());
  }
  for (int i = 0; i < m.addedWallsetCount; ++i) {
    const ModuleWallsetRecord& r = *m.addedWallsets[i];
    std::string slots;
    // Slot 39 is the shade percentage, the others bitmaps; 1 and 15 are not kept.
    for (int slot = 2; slot < ModuleWallsetSlotCount; ++slot) {
      if (slot == 15) continue;
      slots += " " + (slot == 39 ? std::to_string(r.slots[slot]) : out.UidOf(d.bitmaps, r.slots[slot]));
    }
    // Slot 0 is the wallset's own unique id, so it goes through Uid, while the bitmap slots are
    // table numbers and need UidOf.
    out.Line("wallset %s%s", out.Uid(r.slots[0]).c_str(), slots.c_str());
  }
  // An object may be named by text or by table number; the text wins when it is present, and the
  // number is then ignored.
  auto objectRef = [&](const char* text, int16_t number) {
    return text != nullptr ? std::string(text) : out.UidOf(d.objects, number);
  };
  for (int i = 0; i < m.addedMethodCount; ++i) {
    const ModuleMethodRecord& r = *m.addedMethods[i];
    out.Line("method %s %s %s %s %s %d %d %d %d %d %d %d %s %s", out.Uid(r.uniqueId).c_str(),
             out.Quoted(r.name).c_str(), out.UidOf(d.actions, r.action).c_str(),
             objectRef(r.actionObject1Id, r.actionObject1).c_str(),
             objectRef(r.actionObject2Id, r.actionObject2).c_str(), r.strength, r.level, r.type,
             r.time, r.energy, r.chargesUsed, r.manaUsed, out.UidOf(d.sounds, r.successSound).c_str(),
             out.UidOf(d.sounds, r.failureSound).c_str());
  }
  for (int i = 0; i < m.addedSpellCount; ++i) {
    const ModuleSpellRecord& r = *m.addedSpells[i];
    std::string rest;
    // Gathered in one string with a leading space per value, which is why the format below ends in
    // %s%s without a space between.
    for (int16_t sound : r.castSounds) rest += " " + out.UidOf(d.sounds, sound);
    for (int16_t sound : r.failureSounds) rest += " " + out.UidOf(d.sounds, sound);
    for (int16_t time : r.times) rest += " " + std::to_string(time);
    out.Line("spell %s %s add=%d runes=%d type=%d %s %s %s%s", out.Uid(r.uniqueId).c_str(),
             out.Quoted(r.name).c_str(), r.add, r.runes, r.type,
             out.UidOf(d.actions, r.action).c_str(),
             objectRef(r.actionObject1Id, r.actionObject1).c_str(),
             objectRef(r.actionObject2Id, r.actionObject2).c_str(), rest.c_str());
  }
  for (int i = 0; i < m.addedObjectCount; ++i) {
    if (m.addedObjects[i] == nullptr) continue;  // deleted in the editor
    const ObjectDefinition& object = m.addedObjects[i]->definition;
    // The object is written out as bytes in two blocks, properties and references, and each is
    // hashed by itself. A difference between two dumps thus shows which half changed, though not
    // which field.
    utilMemBlock properties;
    WTMO(properties, object);
    utilMemBlock references;
    WTMOR(d, references, object);
    out.Line("object %s properties=%s references=%s", out.Uid(object.uniqueId).c_str(),
             BytesSummary(properties.GetStart(), static_cast<int32_t>(properties.GetLength())).c_str(),
             BytesSummary(references.GetStart(), static_cast<int32_t>(references.GetLength())).c_str());
  }
}

}  // namespace

// The order of these calls is the order of the text, so changing it changes every dump. The module
// must have its data attached before the call.
std::string DumpModule(VyrModule& module) {
  VYR_TRACE(&module);
  DumpText out(module);
  DumpHeader(out, module);
  DumpResources(out, module);
  DumpHints(out, module);
  DumpParty(out, module);
  DumpState(out, module);
  DumpItems(out, module);
  // Text returns a reference, so without the move the whole dump would be copied. The buffer is
  // not used again afterwards.
  return std::move(out.Text());
}
