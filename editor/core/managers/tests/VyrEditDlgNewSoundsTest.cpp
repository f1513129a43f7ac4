// The sound manager and its two editors on a small catalogue.
#include "editor/core/managers/VyrEditDlgNewSounds.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "data/VyrData.h"
#include "editor/core/managers/VyrEditDlgNewSound.h"
#include "editor/core/managers/tests/EditResourceFixture.h"
#include "module/VyrModule.h"
#include "module/tests/NewTestRecord.h"

namespace {

// Drives the sound manager with real files in the fixture's folder and with queued dialog answers.
// Adding or replacing a sound fills a module record and a catalogue definition, and the tests
// compare the two, along with the proposed IDs, the enabled buttons and the messages. Answers go
// in before the button is pressed, first the sound or playlist editor, then the unique ID where a
// new entry needs one.
class NewSoundsTest : public EditResourceFixture {
 protected:
  NewSoundsTest() {
    // Three buffers set the built-in sounds apart from new ones, which start with one, so a
    // replacement shows where its count came from.
    for (const char* id : {"SOUND_BELL", "SOUND_DRUM", "SOUND_HORN"}) data->CreateNewSound(Id(id))->bufferCount = 3;
    data->DataDefinitionFix();
  }
  int16_t SoundNo(const char* id) { return static_cast<int16_t>(VyrEditCommon::GetSoundFromUniqueID(id)); }
  // A new module sound from a sound file, its ID accepted.
  SoundDefinition* AddSound(CDlgNewSounds& manager, const std::string& file) {
    PickFile<CDlgNewSound>(file, "File Name:");
    AcceptID();
    manager.Press("Add Sound");
    return manager.current;
  }
  // Queues the editor only. The count is passed as text, as typed, so values out of range reach
  // the editor's own check. A caller expecting success adds the ID answer and presses the button
  // itself.
  void Buffers(const std::string& file, const char* buffers) {
    PickFile<CDlgNewSound>(file, "File Name:", [buffers](CDlgNewSound& editor) {
      editor.own.Field(editor.buffers).text = buffers;
    });
  }
};

TEST_F(NewSoundsTest, AddingAFileProposesItsNameAndKeepsItRelativeToTheFolder) {
  // The working directory belongs to the whole process. It is put back before the first ASSERT,
  // since a failing ASSERT leaves the test at once and later tests would run in this folder.
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(folder.Path());
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  // Built from the current path as the system reports it, so the full name starts with exactly the
  // folder that has to be cut off.
  const std::string full = std::filesystem::current_path().string() + "/Sounds/door open.wav";
  SoundFile("Sounds/door open.wav");
  const SoundDefinition* added = AddSound(manager, full);
  std::filesystem::current_path(start);
  // The folder and the extension are dropped, and "door open" turns into DOOR_OPEN.
  ASSERT_EQ(proposals, std::vector<std::string>{"SOUND_DOOR_OPEN"});
  ASSERT_EQ(module->addedSoundCount, 1);
  const ModuleSoundRecord* record = module->addedSounds[0];
  EXPECT_STREQ(record->path, "Sounds/door open.wav");
  EXPECT_EQ(record->bufferCount, 1);
  // 1 marks a sound added to the catalogue; a replacement of a built-in one has 0.
  EXPECT_EQ(record->add, 1);
  EXPECT_GT(record->size, 0);
  ASSERT_NE(added, nullptr);
  EXPECT_STREQ(EditUniqueIDText(added->uniqueId), "SOUND_DOOR_OPEN");
  EXPECT_EQ(manager.currentSound, record);
  EXPECT_EQ(prompt.requests.at(0).title, "Open sound file");
  EXPECT_EQ(prompt.requests.at(0).filters.size(), 13u);

  // A typed ID replaces the proposal.
  PickFile<CDlgNewSound>(SoundFile("a.b.wav"), "File Name:");
  AcceptID("SOUND_CHOSEN");
  manager.Press("Add Sound");
  // The name is cut at its first dot, not its last: "a.b.wav" gives A, not A_B.
  EXPECT_EQ(proposals.back(), "SOUND_A");
  EXPECT_STREQ(EditUniqueIDText(manager.current->uniqueId), "SOUND_CHOSEN");
}

TEST_F(NewSoundsTest, BufferCountsOutsideOneToFifteenAreRefused) {
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  const std::string file = SoundFile("a.wav");
  // 0 and 16 lie just outside the two ends of the range. Each is refused before the ID dialog, so
  // no ID answer is queued in the loop.
  for (const char* buffers : {"0", "16", "300"}) {
    Buffers(file, buffers);
    manager.Press("Add Sound");
  }
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>(3, "Please enter an integer between 1 and 15."));
  EXPECT_EQ(module->addedSoundCount, 0);
  Buffers(file, "15");
  AcceptID();
  manager.Press("Add Sound");
  ASSERT_EQ(module->addedSoundCount, 1);
  EXPECT_EQ(module->addedSounds[0]->bufferCount, 15);
  // The count has to reach the catalogue's definition as well as the module's record.
  EXPECT_EQ(manager.current->bufferCount, 15);
}

TEST_F(NewSoundsTest, APlaylistKeepsItsSoundsInOrderFromFrameOne) {
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  // Queues a playlist editor with sounds at the given places, counted from 0. The list is copied
  // into the answer, which runs only when the button is pressed.
  const auto frames = [this](std::vector<std::pair<int, const char*>> chosen) {
    Answer<CDlgNewPlaylist>([chosen](CDlgNewPlaylist& editor) {
      for (const auto& frame : chosen) {
        editor.frames[frame.first] = EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID(frame.second));
      }
      return EditDialogResult::Ok;
    });
  };
  frames({{4, "SOUND_BELL"}});
  manager.Press("Add Playlist");
  EXPECT_EQ(prompt.Texts(), std::vector<std::string>{"A playlist must have at least two sounds"});
  // Places 1, 4 and 8 close up to 0, 1 and 2: the gaps go, the order stays.
  frames({{1, "SOUND_HORN"}, {4, "SOUND_BELL"}, {8, "SOUND_DRUM"}});
  AcceptID();
  manager.Press("Add Playlist");
  // The proposal takes the whole ID of the first sound, its SOUND_ prefix included.
  EXPECT_EQ(proposals, std::vector<std::string>{"PLAYLIST_SOUND_HORN"});
  ASSERT_EQ(module->addedPlaylistCount, 1);
  const ModuleSoundRecord* record = module->addedPlaylists[0];
  EXPECT_EQ(record->playlistLength, 3);
  EXPECT_EQ(record->playlistSounds[0], SoundNo("SOUND_HORN"));
  EXPECT_EQ(record->playlistSounds[1], SoundNo("SOUND_BELL"));
  EXPECT_EQ(record->playlistSounds[2], SoundNo("SOUND_DRUM"));
  // Places past the playlist's length hold -1, up to the full capacity.
  for (int i = 3; i < ModulePlaylistCapacity; ++i) EXPECT_EQ(record->playlistSounds[i], -1);
  EXPECT_EQ(manager.currentPlaylist, record);
  EXPECT_EQ(manager.current->playlist, 1);
  EXPECT_EQ(manager.current->playlistLength, 3);
}

TEST_F(NewSoundsTest, TheButtonsFollowWhatIsSelected) {
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  // Names come back in the order of this list, which the expected lists must follow. The manager
  // is captured by reference, so each call sees the buttons as they are then.
  const auto enabled = [&manager] {
    std::vector<std::string> names;
    for (const char* name : {"Replace Sound", "Replace Playlist", "Edit", "Delete"}) {
      if (manager.ButtonEnabled(name)) names.push_back(name);
    }
    return names;
  };
  ASSERT_TRUE(manager.Choose("SOUND_BELL"));
  EXPECT_EQ(enabled(), (std::vector<std::string>{"Replace Sound", "Replace Playlist"}));
  AddSound(manager, SoundFile("gong.wav"));
  // The new sound is already selected after adding, without a call to Choose. Being the module's
  // own, it swaps the two Replace buttons for Edit and Delete.
  EXPECT_EQ(enabled(), (std::vector<std::string>{"Edit", "Delete"}));
  ASSERT_TRUE(manager.Choose(SelectLineAllEntries));
  EXPECT_TRUE(enabled().empty());
  EXPECT_TRUE(manager.ButtonEnabled("Add Sound"));
  // Escape on a built-in sound opens nothing.
  ASSERT_TRUE(manager.Choose("SOUND_BELL"));
  // Adding the gong has already opened dialogs, so the count is compared with its value just
  // before Escape, not with zero.
  const size_t opened = dialogs.opened.size();
  manager.OnEscape();
  EXPECT_EQ(dialogs.opened.size(), opened);
}

TEST_F(NewSoundsTest, DeleteShowsEveryUseThenKeepsTheSound) {
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  const SoundDefinition* gong = AddSound(manager, SoundFile("gong.wav"));
  // Objects, conversions and triggers all name a sound by this number.
  const int16_t number = data->GetSoundNo(gong);
  ObjectDefinition* door = MakeObject(ObjectKindDoor);
  door->uniqueId = Id("DOOR_WOOD");
  door->sounds[4] = number;
  ObjectDefinition* rock = MakeObject(ObjectKindStandard);
  rock->uniqueId = Id("ROCK");
  rock->conversions[2].sound = number;
  AddLevel(20, 20);
  ObjectDefinition* plate = MakeObject(ObjectKindFloor, FlagFloorTrigger);
  plate->uniqueId = Id("PLATE");
  // The plate stands at 8,9, while the message below reports 3,4,0: both coordinates are shown 5
  // lower than they are stored.
  const int16_t item = Place(plate, 8, 9, 0, TilePositionCentre);
  TriggerRecord* trigger = NewTestTrigger();
  trigger->operatedBy = -1;
  trigger->sound = number;
  // The trigger hangs on the placed item, not on the object type, so the plate has to be placed
  // first.
  module->items[item].Floor()->trigger = trigger;
  // Five letters and the closing zero.
  Allocate(module->items[item].identifier, 6, VyrCategoryItemData);
  strcpy(module->items[item].identifier, "plate");
  prompt.shown.clear();

  manager.Press("Delete");
  const std::vector<std::string> texts = prompt.Texts();
  // Three uses with one message each, and the closing one.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0],
            "This sound is currently being used for\nthe object \"DOOR_WOOD\".\n\nPlease remove the reference to "
            "this sound before\nattempting to delete it.");
  // ROCK names the sound only in one of its conversions, yet is reported as an object like the
  // door.
  EXPECT_NE(texts[1].find("the object \"ROCK\""), std::string::npos);
  EXPECT_EQ(texts[2],
            "A floor trigger on level 0 uses the sound you are trying\nto delete.\n\n\tTrigger item reference: "
            "plate\n\tTrigger item location: 3,4,0\n\nPlease remove the reference to this sound before\nattempting "
            "to delete it.");
  EXPECT_EQ(texts[3], "This sound has not been deleted.");
  EXPECT_EQ(prompt.shown[0].caption, "Delete Sound");
  EXPECT_NE(module->addedSounds[0], nullptr);
  EXPECT_EQ(manager.current, gong);
}

TEST_F(NewSoundsTest, AReplacedSoundComesBackWithItsIDAndEditRebuildsIt) {
  CDlgNewSounds manager(*data, *module);
  manager.OnInitDialog();
  ASSERT_TRUE(manager.Choose("SOUND_DRUM"));
  SoundDefinition* drum = manager.current;
  // No ID answer follows, because the replacement keeps SOUND_DRUM.
  PickFile<CDlgNewSound>(SoundFile("drum.wav"), "File Name:");
  manager.Press("Replace Sound");
  ASSERT_EQ(module->addedSoundCount, 1);
  EXPECT_EQ(module->addedSounds[0]->add, 0);
  // The replacement starts from the built-in sound's buffer count.
  EXPECT_EQ(module->addedSounds[0]->bufferCount, 3);
  // The definition is changed in place, so pointers and numbers that refer to the drum stay good.
  EXPECT_EQ(manager.current, drum);
  // Selecting a sound stops it, which makes its audio.
  EXPECT_NE(drum->handles[0], nullptr);

  // Edit with another file: the catalogue sound is made from the new bytes.
  const std::string longer = folder.Write("longer.wav", [] {
    const std::vector<uint8_t> bytes = WavOfFrames(4410);
    // Copied by range because WAV data contains zero bytes, at which a string made from a bare
    // pointer would end.
    return std::string(bytes.begin(), bytes.end());
  }());
  PickFile<CDlgNewSound>(longer, "File Name:");
  manager.Press("Edit");
  EXPECT_EQ(dialogs.captions.back(), "Edit Sound - SOUND_DRUM");
  // The record's size is that of the whole new file, header included.
  EXPECT_EQ(module->addedSounds[0]->size, static_cast<int32_t>(WavOfFrames(4410).size()));
  EXPECT_NE(drum->handles[0], nullptr);

  manager.Press("Delete");
  // Removing a replacement asks nothing, as the built-in sound takes its place again.
  EXPECT_TRUE(prompt.shown.empty());
  EXPECT_EQ(EditSoundRecord(SoundNo("SOUND_DRUM")), drum);
  // The replacement's audio is gone from the definition, which is back to having none made.
  EXPECT_EQ(drum->handles[0], nullptr);
  EXPECT_EQ(drum->bufferCount, 3);
  EXPECT_EQ(module->addedSounds[0], nullptr);
}

}  // namespace
