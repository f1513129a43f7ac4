/*
 * Packs named blocks of bytes into one payload, writes it behind a checksum and a random key, and
 * reads it back. Saving runs from SaveToFile through WriteTo, which lays out the payload, to
 * WriteMemoryTo, which sums and scrambles it; Create undoes this with LM and then ReadPayload. The
 * layout and the order of summing and scrambling must stay matched on both sides. A name and its
 * block share one slot number in two arrays, and the bundle owns both until Destroy.
 */
#include "support/utilB.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "support/utilFile.h"
#include "support/utilMaths.h"
#include "support/utilMemory.h"
#include "support/utilSafeFile.h"

VYR_TRACE_MODULE("utilB")

namespace {

constexpr uint32_t headerSize = 8;  // checksum and key
// Written when identifier_ is null, so that a string comes before the count in the payload either
// way.
constexpr const char* noIdentifier = "NULL";

using OpenFile = std::unique_ptr<FILE, utilFileCloser>;

}  // namespace

// A byte of 0x80 or more counts as negative: 0xFF at i = 1 adds 0xFFFFFFFE, which takes 2 off the
// sum modulo 2^32.
uint32_t utilBChecksum(const unsigned char* payload, uint32_t size) {
  VYR_TRACE(payload, size);
  uint32_t sum = utilBChecksumStart;
  for (uint32_t i = 0; i < size; ++i) {
    // The signed byte, widened, then shifted as unsigned: the same bits as a
    // signed shift without its undefined cases.
    uint32_t value = static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(payload[i])));
    sum += value << (i & 31);
  }
  return sum;
}

void utilBScramble(unsigned char* payload, uint32_t size, uint32_t key) {
  VYR_TRACE(payload, size, key);
  uint32_t state = key;
  for (uint32_t i = 0; i < size; ++i) {
    payload[i] ^= static_cast<unsigned char>((state * utilBKeyMix) >> 24);
    // The state moves on by itself, untouched by the payload, so the key stream depends on the key
    // alone and both directions see the same one.
    state = state * utilBKeyMultiplier + utilBKeyIncrement;
  }
}

utilB::utilB() { VYR_TRACE(); }

utilB::~utilB() {
  VYR_TRACE();
  Destroy();
}

void utilB::Destroy() {
  VYR_TRACE();
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    VYR_DELETE(blocks_[slot]);
    VYR_FREE(names_[slot], 0);
  }
  VYR_FREE(identifier_, 0);
  count_ = 0;
}

void utilB::SetIdentifier(const char* text) {
  VYR_TRACE(text);
  // The old text is freed before the new one is copied, so text must not be the pointer that
  // GetIdentifier gave.
  VYR_FREE(identifier_, 0);
  if (text != nullptr) VYR_STRALLOC(identifier_, text, 0);
}

void utilB::AddBlock(const utilMemBlock& block, const char* name) {
  VYR_TRACE(&block, name);
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    if (blocks_[slot] != nullptr) continue;
    utilMemBlock* copy = VYR_NEW(utilMemBlock, 0u);
    copy->CreateFromMemory(block.GetStart(), block.GetLength());
    blocks_[slot] = copy;
    VYR_STRALLOC(names_[slot], name, 0);
    ++count_;
    return;
  }
}

utilMemBlock* utilB::FindBlock(const char* name) const {
  VYR_TRACE(name);
  for (int slot = 0; slot < utilBMaxBlocks; ++slot) {
    if (names_[slot] != nullptr && strcmp(names_[slot], name) == 0) return blocks_[slot];
  }
  return nullptr;
}

const char* utilB::GetName(int slot) const {
  VYR_TRACE(slot);
  return slot >= 0 && slot < utilBMaxBlocks ? names_[slot] : nullptr;
}

// The bundle still owns the block; the pointer holds until Destroy or a successful load.
utilMemBlock* utilB::GetBlock(int slot) const {
  VYR_TRACE(slot);
  return slot >= 0 && slot < utilBMaxBlocks ? blocks_[slot] : nullptr;
}

int utilB::SaveToFile(const char* path, uint64_t* digest) const {
  VYR_TRACE(path);
  utilSafeFile file;
  if (!file.Open(path)) return 1;
  // Commit is reached only when WriteTo succeeded, so a half-written file does not replace the old
  // one.
  return WriteTo(file, digest) && file.Commit() ? 0 : 1;
}

bool utilB::WriteTo(utilSafeFile& file, uint64_t* digest) const {
  VYR_TRACE();
  // An estimate: 100 bytes for the identifier and count, and 100 beside each block's bytes for its
  // name and size. Blocks of 1000 and 500 bytes give 100 + 1100 + 600 = 1800.
  uint64_t capacity = 100;
  for (const utilMemBlock* block : blocks_) {
    if (block != nullptr) capacity += block->GetLength() + 100u;
  }
  if (capacity > 0x3FFFFFFFu) return false;
  utilMemBlock payload(static_cast<uint32_t>(capacity));
  payload.WriteString(identifier_ != nullptr ? identifier_ : noIdentifier);
  payload.WriteInt(count_);
  // Names, sizes and bytes go out in three passes over the slots in one order, so that the n-th of
  // each belong together when ReadPayload takes them in.
  for (const char* name : names_) {
    if (name != nullptr) payload.WriteString(name);
  }
  for (const utilMemBlock* block : blocks_) {
    if (block != nullptr) payload.WriteInt(static_cast<int32_t>(block->GetLength()));
  }
  for (const utilMemBlock* block : blocks_) {
    if (block != nullptr) payload.WriteBytes(block->GetStart(), block->GetLength());
  }
  if (payload.Failed()) return false;
  // Scrambling happens in place, hence the cast; payload is a local copy, so the bundle's own
  // blocks keep their plain bytes.
  return WriteMemoryTo(file, const_cast<unsigned char*>(payload.GetStart()), payload.GetLength(),
                       digest);
}

int utilB::WriteMemoryToFile(unsigned char* payload, uint32_t size, const char* path) {
  VYR_TRACE(payload, size, path);
  utilSafeFile file;
  if (!file.Open(path)) return 1;
  return WriteMemoryTo(file, payload, size) && file.Commit() ? 0 : 1;
}

bool utilB::WriteMemoryTo(utilSafeFile& file, unsigned char* payload, uint32_t size,
                          uint64_t* digest) {
  VYR_TRACE(payload, size);
  utilMemBlock header(headerSize + 1);
  // Summed while the payload is still plain, because LM compares the sum after unscrambling.
  header.WriteInt(static_cast<int32_t>(utilBChecksum(payload, size)));
  // The first draw fills the upper half of the key: 0x1234 and then 0x5678 give 0x12345678.
  uint32_t key = static_cast<uint32_t>(RandNext()) << 16;
  key |= static_cast<uint32_t>(RandNext());
  header.WriteInt(static_cast<int32_t>(key));
  utilBScramble(payload, size, key);
  // Taken after scrambling, so that it covers the bytes as the file holds them and agrees with the
  // digest LM takes before unscrambling.
  if (digest != nullptr) {
    *digest = FileDigestAdd(FileDigestAdd(FileDigestStart, header.GetStart(), header.GetLength()),
                            payload, size);
  }
  file.Write(header.GetStart(), header.GetLength());
  return file.Write(payload, size);
}

int utilB::LM(unsigned char** payload, uint32_t* size, const char* path, uint64_t* digest) {
  VYR_TRACE(payload, size, path);
  *payload = nullptr;
  *size = 0;
  // Only a regular file: a save slot that is a FIFO hung the game.
  OpenFile file(FileOpenRegular(path));
  if (file == nullptr) return utilBCannotOpen;
  // Stays -1 when the end cannot be reached, which the size test below turns into utilBCorrupt.
  long fileSize = -1;
  if (fseek(file.get(), 0, SEEK_END) == 0) fileSize = ftell(file.get());
  if (fileSize < static_cast<long>(headerSize) || fileSize - headerSize > 0xFFFFFFFFu ||
      fseek(file.get(), 0, SEEK_SET) != 0) {
    return utilBCorrupt;
  }
  unsigned char headerBytes[headerSize];
  if (fread(headerBytes, 1, headerSize, file.get()) != headerSize) return utilBCorrupt;
  utilMemBlock header(0);
  header.CreateFromMemory(headerBytes, headerSize);
  uint32_t checksum = static_cast<uint32_t>(header.ReadInt());
  uint32_t key = static_cast<uint32_t>(header.ReadInt());

  uint32_t payloadSize = static_cast<uint32_t>(fileSize - headerSize);
  unsigned char* bytes = nullptr;
  VYR_MALLOC(bytes, payloadSize, 0);
  if (bytes == nullptr) return utilBOutOfMemory;
  if (fread(bytes, 1, payloadSize, file.get()) != payloadSize) {
    VYR_FREE(bytes, 0);
    return utilBCorrupt;
  }
  if (digest != nullptr) {
    *digest = FileDigestAdd(FileDigestAdd(FileDigestStart, headerBytes, headerSize), bytes, payloadSize);
  }
  utilBScramble(bytes, payloadSize, key);
  if (utilBChecksum(bytes, payloadSize) != checksum) {
    VYR_FREE(bytes, 0);
    return utilBCorrupt;
  }
  *payload = bytes;
  *size = payloadSize;
  return utilBLoaded;
}

int utilB::Create(const char* path, uint64_t* digest) {
  VYR_TRACE(path);
  unsigned char* payload = nullptr;
  uint32_t size = 0;
  int result = LM(&payload, &size, path, digest);
  if (result != utilBLoaded) return result;
  result = ReadPayload(payload, size);
  // The payload goes whatever the result, so the bundle may keep only copies of what was in it.
  VYR_FREE(payload, 0);
  return result;
}

int utilB::ReadPayload(const unsigned char* payload, uint32_t size) {
  VYR_TRACE(payload, size);
  utilMemBlock reader(0);
  reader.CreateFromMemory(payload, size);
  if (reader.Failed()) return utilBOutOfMemory;
  const char* identifier = reader.ReadString();
  int32_t count = reader.ReadInt();
  // The count must be checked before it bounds the loops below, whose arrays have utilBMaxBlocks
  // entries.
  if (reader.Failed() || count < 0 || count > utilBMaxBlocks) return utilBCorrupt;
  const char* names[utilBMaxBlocks];
  uint32_t sizes[utilBMaxBlocks];
  const unsigned char* contents[utilBMaxBlocks];
  for (int i = 0; i < count; ++i) names[i] = reader.ReadString();
  for (int i = 0; i < count; ++i) sizes[i] = static_cast<uint32_t>(reader.ReadInt());
  for (int i = 0; i < count; ++i) contents[i] = reader.ReadBytes(sizes[i]);
  if (reader.Failed()) return utilBCorrupt;

  // Everything is read: only now does the bundle give up what it held.
  utilMemBlock* loaded[utilBMaxBlocks] = {};
  bool complete = true;
  for (int i = 0; i < count && complete; ++i) {
    loaded[i] = VYR_NEW(utilMemBlock, 0u);
    loaded[i]->CreateFromMemory(contents[i], sizes[i]);
    complete = !loaded[i]->Failed();
  }
  // Destroy has not run yet, so running out of memory drops the new blocks and leaves the old
  // contents.
  if (!complete) {
    for (utilMemBlock*& block : loaded) VYR_DELETE(block);
    return utilBOutOfMemory;
  }
  Destroy();
  // A bundle saved without an identifier comes back with the text "NULL" here, not with a null
  // pointer.
  SetIdentifier(identifier);
  for (int i = 0; i < count; ++i) {
    // The pointer changes hands, so the bundle now owns the block; slots 0 to count - 1 fill
    // without gaps.
    blocks_[i] = loaded[i];
    VYR_STRALLOC(names_[i], names[i], 0);
  }
  count_ = count;
  return utilBLoaded;
}
