// The resource managers on the sample dungeon of the starter installation:
// what they add is saved in the [New - ...] sections, compiles without a
// critical error and reads back as the same entries; a refused delete
// leaves the saved text as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "data/VyrData.h"
#include "editor/core/checks/EditErrorLog.h"
#include "editor/core/moduledialogs/EditModuleDialogTable.h"
#include "editor/core/moduledialogs/VyrEditDlgEditUniqueID.h"
#include "editor/core/managers/VyrEditDlgNewBitmap.h"
#include "editor/core/managers/VyrEditDlgNewBitmaps.h"
#include "editor/core/managers/VyrEditDlgNewMethod.h"
#include "editor/core/managers/VyrEditDlgNewMethods.h"
#include "editor/core/managers/VyrEditDlgNewSound.h"
#include "editor/core/managers/VyrEditDlgNewSounds.h"
#include "editor/core/managers/VyrEditDlgNewSpell.h"
#include "editor/core/managers/VyrEditDlgNewSpells.h"
#include "editor/core/managers/VyrEditDlgNewWallset.h"
#include "editor/core/managers/VyrEditDlgNewWallsets.h"
#include "editor/core/pickers/VyrEditDlgSelectSpell.h"
#include "editor/core/pickers/VyrEditReferences.h"
#include "editor/core/tests/EditDialogsFixture.h"
#include "editor/core/tests/EditMapModelFixture.h"
#include "platform/PlatformSnapshot.h"
#include "platform/tests/WavBuilder.h"

namespace {

// Answers are queued before the dialogs open and must stand in the order in which the dialogs will
// open.
class ResourceRoundTripTest : public EditMapModelTest {
 protected:
  void SetUp() override {
    EditMapModelTest::SetUp();
    // The scripted dialogs are a member of the fixture but are reached through a global setting,
    // so TearDown takes them out before they are destroyed.
    EditSetDialogs(&dialogs);
  }
  void TearDown() override {
    EditSetDialogs(nullptr);
    EditMapModelTest::TearDown();
  }

  template <typename Model>
  void Answer(std::function<EditDialogResult(Model&)> answer) {
    // The cast to a reference throws when a dialog of another type opens, so a wrong order of
    // dialogs fails the test instead of going unnoticed.
    dialogs.answers.push_back([answer](EditDialogModel& model) { return answer(dynamic_cast<Model&>(model)); });
  }
  template <typename Editor>
  void PickFile(const std::string& file, std::function<void(Editor&)> more = nullptr) {
    Answer<Editor>([this, file, more](Editor& editor) {
      // The file is queued when the editor runs, not when PickFile is called, so a file prompt
      // that comes earlier cannot take it.
      prompt.files.push_back(file);
      editor.own.Field(editor.own.FindField("File Name:")).changed();
      // Runs after the file was picked, so its changes are not overwritten by what the pick fills
      // in.
      if (more) more(editor);
      return EditDialogResult::Ok;
    });
  }
  void AcceptID() {
    Answer<CDlgEditUniqueID>([](CDlgEditUniqueID&) { return EditDialogResult::Ok; });
  }
  static int32_t Criticals() {
    EditLogEntry* const* entries = nullptr;
    int32_t count = 0, errors = 0, warnings = 0;
    EditGetLogs(&entries, &count, &errors, &warnings);
    return errors;
  }
  std::string Save(const std::string& name) {
    const std::string saved = folder / name;
    // Replaces the queue, so that a file left over from an earlier step cannot become the target
    // of the save.
    prompt.files = {saved};
    EXPECT_TRUE(view->SaveFileAs());
    return TempFolder::Read(saved);
  }
  // The lines of a section of a saved text, up to the next section.
  static std::vector<std::string> Section(const std::string& text, const std::string& header) {
    std::vector<std::string> lines;
    bool inside = false;
    for (const std::string& line : TextLines(text)) {
      // Any line that begins with a bracket decides anew whether the wanted section is open, so
      // the next header ends it. Headers, empty lines and lines that begin with a semicolon are
      // not returned.
      if (!line.empty() && line[0] == '[') inside = line == header;
      else if (inside && !line.empty() && line[0] != ';') lines.push_back(line);
    }
    return lines;
  }
  static std::vector<std::string> TextLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      // The last line may lack its line break and then runs to the end of the text.
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      // Drops the carriage return of a CR LF ending, without which no header would compare equal.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      start = end + 1;
    }
    return lines;
  }
  static bool Holds(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // The first built-in entry of a kind, by its unique ID.
  std::string FirstSound() const {
    for (int32_t i = 0; i < view->data->sounds.count; ++i) {
      const SoundDefinition* sound = view->data->sounds.records[i];
      // The table can have empty places, and its playlists are passed over, because the test needs
      // a plain sound.
      if (sound != nullptr && sound->playlist == 0) return EditUniqueIDText(sound->uniqueId);
    }
    return std::string();
  }

  EditTestDialogs dialogs;
};

// The steps build on one another: the sound comes first because the playlist and the method use
// it, and the bitmap comes before the animation made of it. The text is saved once and then serves
// as the standard for a refused delete and for a save after reading it back.
TEST_F(ResourceRoundTripTest, AdditionsAreSavedCompiledAndReadBack) {
  Open(sample);
  VyrData& data = *view->data;
  const std::string wav = folder.Write("chime.wav", [] {
    const std::vector<uint8_t> bytes = WavOfFrames(882);
    return std::string(bytes.begin(), bytes.end());
  }());
  EditPixmap picture;
  picture.Make(48, 32);
  picture.Fill(0x2060A0);
  const std::string png = folder.Write("blue tile.png", [&picture] {
    const std::vector<unsigned char> bytes = PlatformSurfaceEncodePNG(picture);
    return std::string(bytes.begin(), bytes.end());
  }());

  // The module dialog table runs the sound manager; closing it is OK.
  const EditModuleDialogRunner run = EditFindModuleDialog("CDlgNewSounds");
  ASSERT_NE(run, nullptr);
  // The answers for the inner dialogs are queued just before each button is pressed, first the
  // editor and then its unique ID.
  Answer<CDlgNewSounds>([this, wav](CDlgNewSounds& manager) {
    PickFile<CDlgNewSound>(wav, [](CDlgNewSound& editor) { editor.own.Field(editor.buffers).text = "2"; });
    AcceptID();
    manager.Press("Add Sound");
    const std::string bell = FirstSound();
    Answer<CDlgNewPlaylist>([bell](CDlgNewPlaylist& editor) {
      // Frames 1 and 2 stay empty between the two sounds. The playlist reads back with a length of
      // 2, so the gap does not count.
      editor.frames[0] = EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID(bell));
      editor.frames[3] = EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID("SOUND_CHIME"));
      return EditDialogResult::Ok;
    });
    AcceptID();
    manager.Press("Add Playlist");
    return EditDialogResult::Ok;
  });
  EXPECT_TRUE(run(data, *view->module, EditModuleDialog{0, 164, "CDlgNewSounds", false, -1, -1, -1}));

  CDlgNewBitmaps bitmaps(data, *view->module);
  bitmaps.OnInitDialog();
  PickFile<CDlgNewBitmap>(png);
  AcceptID();
  bitmaps.Press("Add Bitmap");
  Answer<CDlgNewAnimation>([](CDlgNewAnimation& editor) {
    // Frame 1 stays empty, so the animation reads back with two frames. The first lasts 3, and the
    // second ends at 4, as ends are counted from the start of the animation.
    editor.frames[0] = editor.frames[2] = EditBitmapRecord(VyrEditCommon::GetBitmapFromUniqueID("BITMAP_BLUE_TILE"));
    editor.FrameDuration(0).text = "3";
    return EditDialogResult::Ok;
  });
  AcceptID();
  bitmaps.Press("Add Animation");

  CDlgNewMethods methods(data, *view->module);
  methods.OnInitDialog();
  // The chosen method is the one that Clone copies, so it has to be selected before the button is
  // pressed.
  ASSERT_TRUE(methods.Choose("ATTACK_METHOD_PUNCH"));
  Answer<CDlgNewMethod>([](CDlgNewMethod& editor) {
    editor.own.Field(editor.name).text = "Big Hit";
    editor.successSound = EditSoundRecord(VyrEditCommon::GetSoundFromUniqueID("SOUND_CHIME"));
    return EditDialogResult::Ok;
  });
  AcceptID();
  methods.Press("Clone");
  ASSERT_EQ(view->module->addedMethodCount, 1);

  // A spell on the first free combination, and a clone of the tower's walls.
  CDlgNewSpells spells(data, *view->module);
  spells.OnInitDialog();
  const CDlgSelectPage& unused = spells.Sheet()->pages[SelectSpellUnused];
  ASSERT_FALSE(unused.lines.empty());
  // The text of a free combination is also the unique ID its spell will have, as the check after
  // reading back shows.
  const std::string free = unused.LineText(0);
  ASSERT_TRUE(spells.Choose(free));
  Answer<CDlgNewSpell>([](CDlgNewSpell& editor) {
    editor.own.Field(editor.name).text = "Zap";
    return EditDialogResult::Ok;
  });
  // No answer for a unique ID is queued here, since the combination itself gives the ID.
  spells.Press("Add");
  ASSERT_EQ(view->module->addedSpellCount, 1);
  // The dungeon may bring wallsets of its own, so the later checks count from this number.
  const int16_t wallsets = view->module->addedWallsetCount;
  CDlgNewWallsets walls(data, *view->module);
  walls.OnInitDialog();
  ASSERT_TRUE(walls.Choose("WALLSET_TOWER"));
  Answer<CDlgNewWallset>([](CDlgNewWallset& editor) {
    // The percentage box exists on this page only; on the others its index is -1.
    editor.other.Field(editor.other.percentage).text = "40";
    return EditDialogResult::Ok;
  });
  AcceptID();
  walls.Press("Clone");
  ASSERT_EQ(view->module->addedWallsetCount, wallsets + 1);

  const std::string text = Save("Added.txt");
  EXPECT_TRUE(Holds(Section(text, "[New - Sounds]"), "SOUND_CHIME"));
  EXPECT_TRUE(Holds(Section(text, "[New - Sounds]"), "BUFFERS=(2)"));
  EXPECT_TRUE(Holds(Section(text, "[New - Playlists]"), "PLAYLIST_" + FirstSound()));
  EXPECT_TRUE(Holds(Section(text, "[New - Bitmaps]"), "BITMAP_BLUE_TILE"));
  EXPECT_TRUE(Holds(Section(text, "[New - Animations]"), "ANIM_BLUE_TILE"));
  EXPECT_TRUE(Holds(Section(text, "[New - Methods]"), "ATTACK_METHOD_BIG_HIT"));
  EXPECT_TRUE(Holds(Section(text, "[New - Spells]"), free));
  // The ID is just WALLSET. EditProposeWallsetID gives that for a front bitmap such as
  // BITMAP_WALL_FRONT1: the prefix goes, WALLSET_FRONT1 is proposed and the ending is cut.
  EXPECT_TRUE(Holds(Section(text, "[New - Wallsets]"), "NAME=(WALLSET)"));
  EXPECT_TRUE(Holds(Section(text, "[New - Wallsets]"), "BITMAP_WALL_SHADE,40)"));

  // The sound a method uses stays, and the text with it.
  CDlgNewSounds sounds(data, *view->module);
  sounds.OnInitDialog();
  ASSERT_TRUE(sounds.Choose("SOUND_CHIME"));
  // Earlier prompts are cleared, so the two counted below are the one use of the sound and the
  // summary.
  prompt.shown.clear();
  sounds.Press("Delete");
  ASSERT_EQ(prompt.shown.size(), 2u);
  EXPECT_NE(prompt.shown[0].text.find("the method \"ATTACK_METHOD_BIG_HIT\""), std::string::npos);
  // Comparing the whole text shows that the refused delete changed nothing that is saved.
  EXPECT_EQ(Save("Refused.txt"), text);

  Open(folder / "Added.txt");
  EXPECT_EQ(Criticals(), 0);
  // Taken from the view again after the file was opened; the managers above were made for the
  // module that was open before.
  VyrModule& module = *view->module;
  ASSERT_EQ(module.addedSoundCount, 1);
  EXPECT_EQ(module.addedSounds[0]->bufferCount, 2);
  EXPECT_STREQ(EditUniqueIDText(module.addedSounds[0]->uniqueId), "SOUND_CHIME");
  ASSERT_EQ(module.addedPlaylistCount, 1);
  EXPECT_EQ(module.addedPlaylists[0]->playlistLength, 2);
  ASSERT_EQ(module.addedBitmapCount, 1);
  EXPECT_EQ(module.addedBitmaps[0]->width, 48);
  ASSERT_EQ(module.addedAnimationCount, 1);
  EXPECT_EQ(module.addedAnimations[0]->frameCount, 2);
  // The end of the second frame: 3 for the first and 1 more for the second.
  EXPECT_EQ(module.addedAnimations[0]->frameEnds[1], 4);
  ASSERT_EQ(module.addedMethodCount, 1);
  EXPECT_STREQ(module.addedMethods[0]->name, "Big Hit");
  EXPECT_EQ(module.addedMethods[0]->successSound, VyrEditCommon::GetSoundFromUniqueID("SOUND_CHIME"));
  ASSERT_EQ(module.addedSpellCount, 1);
  EXPECT_STREQ(module.addedSpells[0]->name, "Zap");
  EXPECT_STREQ(EditUniqueIDText(module.addedSpells[0]->uniqueId), free.c_str());
  // The clone was appended last, so its index equals the number of wallsets there were before it.
  ASSERT_EQ(module.addedWallsetCount, wallsets + 1);
  EXPECT_EQ(module.addedWallsets[wallsets]->slots[WallsetSlotShadePercent], 40);
  // Written again, the text is the same.
  EXPECT_EQ(Save("Again.txt"), text);
}

}  // namespace
