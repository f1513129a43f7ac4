// The world settles where no operation runs: at the start of the game's
// frame, of the headless runner's step, and before the menu's save. A
// seating its screens left ends (WorldRoster.h: SettleMirrorSeating), and
// only then are the records that left play meanwhile freed: the members
// sent into mirrors and the blocks of destroyed items, which every
// operation that still held them could read as gone until now.
#pragma once

void SettleWorld();
