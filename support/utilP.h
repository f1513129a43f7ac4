// LZARI packing of a buffer in memory: LZSS with a binary-tree match finder,
// whose literals, match lengths and match positions are coded by an adaptive
// arithmetic coder. The packed form is the unpacked size (32-bit little-endian)
// followed by the code bits, most significant bit of each byte first.
//
// A utilP object is the working state of the coder (about 66 KB); make one for
// the duration of a call (or a run of calls) and never share it.
#pragma once

#include <cstdint>

class utilP {
 public:
  static constexpr uint32_t HeaderSize = 4;
  // Larger stated sizes are refused: no legitimate block comes near it, and
  // damaged data must not make the unpacker allocate without bound.
  static constexpr uint32_t MaxUnpackedSize = 256u << 20;

  // Packs n bytes into a new tracked buffer (category 0); sets the packed size,
  // header included. Null when n is 0 or above MaxUnpackedSize, or memory runs out.
  unsigned char* P(const unsigned char* bytes, uint32_t n, uint32_t* packedSize);
  // Unpacks into a new tracked buffer (category 0) of the stated size and sets
  // size to it. Null (size 0) when the stated size is 0 or above MaxUnpackedSize,
  // the packed form is shorter than its header, or memory runs out. Damaged
  // code bits give wrong bytes, never an error.
  unsigned char* E(const unsigned char* packed, uint32_t packedSize, uint32_t* size);
  // The unpacked size a packed form states; 0 when it is shorter than its header.
  static uint32_t StatedSize(const unsigned char* packed, uint32_t packedSize);

  static constexpr int N = 4096;        // ring buffer
  static constexpr int F = 60;          // look-ahead, longest match
  static constexpr int Threshold = 2;   // matches of this length or shorter go as literals
  static constexpr int CharCount = 256 - Threshold + F;  // literals and match lengths

 private:
  static constexpr int Nil = N;  // no tree node
  static constexpr uint32_t Q1 = 1u << 15;
  static constexpr uint32_t Q2 = 2 * Q1;
  static constexpr uint32_t Q3 = 3 * Q1;
  static constexpr uint32_t Q4 = 4 * Q1;
  static constexpr uint32_t MaxCum = Q1 - 1;

  // The match finder.
  void InitTree();
  void InsertNode(int r);
  void DeleteNode(int p);
  // The adaptive model.
  void StartModel();
  void UpdateModel(int sym);
  int BinarySearchSym(uint32_t x) const;
  int BinarySearchPos(uint32_t x) const;
  // The coder.
  bool GrowOutput();
  void PutBit(int bit);
  void Output(int bit);
  void EncodeChar(int ch);
  void EncodePosition(int position);
  void EncodeEnd();
  int GetBit();
  void StartDecode();
  void Narrow(uint32_t top, uint32_t bottom, uint32_t total);
  void NarrowDecode(uint32_t top, uint32_t bottom, uint32_t total);
  int DecodeChar();
  int DecodePosition();
  void Reset();

  unsigned char textBuf[N + F - 1];
  int lson[N + 1];
  int rson[N + 257];
  int dad[N + 1];
  int matchPosition;
  int matchLength;

  uint32_t symFreq[CharCount + 1];
  uint32_t symCum[CharCount + 1];
  uint32_t positionCum[N + 1];
  int charToSym[CharCount];
  int symToChar[CharCount + 1];

  uint32_t low;
  uint32_t high;
  uint32_t value;
  int shifts;

  // Bit output into a tracked buffer that grows as needed.
  unsigned char* out;
  uint32_t outSize;
  uint32_t outCapacity;
  unsigned int putBuffer;
  unsigned int putMask;
  bool outFailed;
  // Bit input from the packed bytes; past their end every bit is one.
  const unsigned char* in;
  uint32_t inSize;
  uint32_t inPos;
  unsigned int getBuffer;
  unsigned int getMask;
};
