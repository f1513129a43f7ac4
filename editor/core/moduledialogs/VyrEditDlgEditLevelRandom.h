// Add Random Level: a new level filled with a maze from the size, the
// branching, twisting and looping and the extra rooms typed, with a
// preview. The record keeps the maze last generated: OK does not make
// another, so changed numbers count only through "Generate Again".
#pragma once

#include <cstdint>

#include "editor/core/forms/EditForm.h"

#include <vector>

class EditPixmap;
struct LevelRecord;

// The numbers of a random level, in the order the rules test them.
enum EditRandomLevelParm {
  EditRandomWidth,
  EditRandomLength,
  EditRandomBranching,
  EditRandomTwisting,
  EditRandomLooping,
  EditRandomRooms,
  EditRandomRoomSize,
  EditRandomParmCount
};
// The rules the numbers must keep, each tested in turn: the message of
// every rule that fails, in order; none when the numbers make a maze.
std::vector<const char*> EditRandomLevelFaults(const int32_t parms[EditRandomParmCount]);

class CDlgEditLevelRandom : public EditFormDialog {
 public:
  CDlgEditLevelRandom(LevelRecord& level, int32_t number);

  // Whether the numbers last read from the boxes are usable; each failing
  // rule shown when asked.
  bool CheckParms(bool showMessages);
  // "Generate Again" (and the first generation when the dialog opens).
  void OnGenerate();
  // The preview: the frame with the open cells of the record's maze, centred.
  void DrawPreview(EditPixmap& picture);
  // Whether the record's inner cell (counted from 0 inside the border) is open.
  bool OpenCell(int32_t x, int32_t y) const;

  int32_t width, length, branching, twisting, looping, rooms, roomSize;
  int32_t generations = 0;

 protected:
  void SetValues() override;
  bool CheckValues() override { return CheckParms(true); }
  void GetValues() override {}

 private:
  LevelRecord& level_;
  int32_t number_;
};

bool EditRunAddRandomLevel(VyrData& data, VyrModule& module, LevelRecord& level, int32_t number);
