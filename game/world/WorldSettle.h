// The world settles where no operation runs: at the start of the game's
// frame, of the headless runner's step, and before the menu's save. A
// seating its screens left ends (WorldRoster.h: SettleMirrorSeating), and
// only then are the records that left play meanwhile freed: the members
// sent into mirrors and the blocks of destroyed items, which every
// operation that still held them could read as gone until now.
//
// Before it frees them, the settle point proves that nothing long-lived
// still names one: the party's members, leader, caster, marching-order
// pick and weapon menu, the shown sheet, the delayed triggers, the action
// context, the mouse hand, the information screen's hand-over and the
// seating. In the test builds (VYR_TEST_BUILD) a holder that still does is
// a fault that names it ("settle: HOLDER still names ..." on standard
// error, then the program's fatal fault); in the release build the holder
// lets go as it would have at the departure (WorldDeparture.h).
#pragma once

// The opening of the settle point's fault line.
constexpr const char* SettleFaultWords = "settle: ";
// Whether a holder that still names what the settle point frees is a
// fault: so in the test builds; a test may turn it off to see the holder
// let go as in the release build.
extern bool SettleProofFails;

void SettleWorld();
