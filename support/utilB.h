// Bundle files: up to 100 named byte blocks under an identifier text. The
// installation data files, compiled modules and saved games are bundles.
//
// On disk (integers 32-bit little-endian):
//   checksum of the plain payload | key | payload scrambled with the key stream
// Plain payload: identifier and NUL ("NULL" when there is none), block count n,
// n names each with its NUL, n sizes, then the n blocks' bytes.
//
// The checksum and the key stream below are part of the file format: every
// program that writes or reads bundles goes through utilBChecksum and
// utilBScramble, never a copy of them.
#pragma once

#include <cstdint>

#include "support/utilMemBlock.h"

class utilSafeFile;

constexpr int utilBMaxBlocks = 100;

// Results of loading (utilB::Create, utilB::LM); saving gives 0 or 1.
constexpr int utilBLoaded = 0;
constexpr int utilBCannotOpen = 1;
constexpr int utilBOutOfMemory = 2;
constexpr int utilBCorrupt = 3;  // checksum mismatch or malformed structure

// --- File-format constants ---------------------------------------------------------
// Checksum: starts at utilBChecksumStart and adds, for payload byte i, the byte
// as a signed 8-bit value shifted left by i modulo 32 (all modulo 2^32).
constexpr uint32_t utilBChecksumStart = 0x56797242u;  // "VyrB"
// Key stream: a 32-bit state starting at the key. For each payload byte the
// key byte is the top byte of state * utilBKeyMix (modulo 2^32); then
// state = state * utilBKeyMultiplier + utilBKeyIncrement.
constexpr uint32_t utilBKeyMix = 0x9E3779B1u;
constexpr uint32_t utilBKeyMultiplier = 1664525u;
constexpr uint32_t utilBKeyIncrement = 1013904223u;

uint32_t utilBChecksum(const unsigned char* payload, uint32_t size);
// XORs the payload with the key stream; applied twice it gives the payload back.
void utilBScramble(unsigned char* payload, uint32_t size, uint32_t key);

class utilB {
 public:
  utilB();
  virtual ~utilB();
  utilB(const utilB&) = delete;
  utilB& operator=(const utilB&) = delete;

  // Deletes every block and frees every name and the identifier.
  void Destroy();
  // The bundle keeps its own copy; null for none.
  void SetIdentifier(const char* text);
  const char* GetIdentifier() const { return identifier_; }
  // A copy of the block's bytes under a copy of the name, in the first empty
  // slot; nothing happens when all slots are in use. Names may repeat.
  void AddBlock(const utilMemBlock& block, const char* name);
  // The first block (in slot order) whose name matches exactly, or null.
  utilMemBlock* FindBlock(const char* name) const;

  int GetCount() const { return count_; }
  // Null for an empty slot or one outside 0..utilBMaxBlocks-1.
  const char* GetName(int slot) const;
  utilMemBlock* GetBlock(int slot) const;

  // Where digest is given (may be null) it receives the digest of the file's
  // bytes as written or read (FileDigestAdd), checksum and key included.

  // 0 on success; 1 when the file cannot be created or written (the old file
  // then stays as it was). Draws two random numbers once the file is open.
  int SaveToFile(const char* path, uint64_t* digest = nullptr) const;
  // The same into a file opened for it, which the caller finishes: false
  // when the bundle cannot be assembled or a write failed.
  bool WriteTo(utilSafeFile& file, uint64_t* digest = nullptr) const;
  // Writes checksum, key and the payload, which is scrambled in place.
  static int WriteMemoryToFile(unsigned char* payload, uint32_t size, const char* path);
  static bool WriteMemoryTo(utilSafeFile& file, unsigned char* payload, uint32_t size,
                            uint64_t* digest = nullptr);
  // Reads and unscrambles a file's payload into a new tracked buffer
  // (category 0) that the caller frees. Returns a load result; anything but
  // a regular file cannot be opened, and is not waited on.
  static int LM(unsigned char** payload, uint32_t* size, const char* path, uint64_t* digest = nullptr);
  // Loads the file into the bundle. Returns a load result; on any failure
  // the bundle stays as it was.
  int Create(const char* path, uint64_t* digest = nullptr);
  // Takes in a plain payload: 0, utilBOutOfMemory, or utilBCorrupt when its
  // structure does not hold together (more than 100 blocks, sizes past its end).
  int ReadPayload(const unsigned char* payload, uint32_t size);

 private:
  char* identifier_ = nullptr;
  int count_ = 0;
  utilMemBlock* blocks_[utilBMaxBlocks] = {};
  char* names_[utilBMaxBlocks] = {};
};
