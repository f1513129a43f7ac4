// Moves and clicks that wait their turn: every movement key is queued and
// performed one move per movement step of the tick; mouse presses and
// releases made while the queue holds entries wait behind the moves, so
// that clicks keep their order. The shell's key and mouse handlers fill it.
#pragma once

#include <cstdint>

constexpr int InputQueueCapacity = 100;

enum InputKind : int32_t {
  InputNone = 0,
  InputMove = 1,          // a: movement code
  InputLeftRelease = 2,   // a, b: pointer x, y in the game area
  InputLeftPress = 3,
  InputRightPress = 5,
};

// Movement codes.
enum MoveCode : int32_t {
  MoveTurnLeft = 0,
  MoveForward = 1,
  MoveTurnRight = 2,
  MoveLeft = 3,
  MoveBackward = 4,
  MoveRight = 5,
};

struct InputEntry {
  int32_t kind;  // InputKind; 0 marks an empty entry
  int32_t a;
  int32_t b;
};

struct InputQueueRecord {
  InputEntry entries[InputQueueCapacity];
  int32_t count;
};
extern InputQueueRecord InputQueue;

// Whether any input waits: the first entry is not empty.
bool InputQueueHoldsEntries();
// Appends an entry; false (and nothing changes) when the queue is full.
bool InputQueueAppend(int32_t kind, int32_t a, int32_t b);
// Takes the first entry off; the rest move up and the freed last entry is cleared.
InputEntry InputQueueTakeFirst();
// Count 0 and every entry empty.
void InputQueueClear();
// Queues a movement code 0-5; a countdown of 0 becomes 1, so that the next
// frame runs a movement step at once. A full queue drops the key.
void ArrowKeyPressed(int32_t code);
