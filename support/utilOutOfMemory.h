// What a program does when an allocation of its own code fails. A program
// that sets a handler (the game, vyrtool) is told at the failed allocation
// itself, before any caller can take the missing block for a damaged file,
// a wrong size or a fault of the dungeon text: the handler reports the
// failure as memory that ran out and ends the program. Without one (the
// editor, the tests) a failed block is null, for its caller to test, and
// operator new throws std::bad_alloc.
#pragma once

// Reports and ends the program; it must not return.
using utilOutOfMemoryHandler = void (*)();

// Sets the handler of the tracked allocator and, as the new-handler, of
// operator new; null takes both away.
void utilSetOutOfMemoryHandler(utilOutOfMemoryHandler handler);

// Called where an allocation of the system's own code failed: runs the
// handler, when one is set, and returns otherwise.
void utilOutOfMemory();
