// LZARI packing of a buffer in memory: LZSS with a binary-tree match finder,
// whose literals, match lengths and match positions are coded by an adaptive
// arithmetic coder. The packed form is the unpacked size (32-bit little-endian)
// followed by the code bits, most significant bit of each byte first.
//
// A utilP object is the working state of the coder (about 100 KB); make one for
// the duration of a call (or a run of calls) and never share it.
#pragma once

#include <cstdint>

namespace utilPCoder {
class Encoder;
class Decoder;
}  // namespace utilPCoder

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
  // the packed form is shorter than its header, memory runs out, or the code
  // bits end before the stated size is made (the decoder reads further past
  // their end than it ever does on sound data). Otherwise damaged code bits
  // give wrong bytes, not an error.
  // The unpacking loop is compiled twice: once for processors with
  // single-step leading-zero counts and shifts, which E runs where the
  // processor has them, and once plain. Both give the same bytes.
  enum class UnpackCopy { Fastest, Plain };
  unsigned char* E(const unsigned char* packed, uint32_t packedSize, uint32_t* size,
                   UnpackCopy copy = UnpackCopy::Fastest);
  // The unpacked size a packed form states; 0 when it is shorter than its header.
  static uint32_t StatedSize(const unsigned char* packed, uint32_t packedSize);

  static constexpr int N = 4096;        // ring buffer
  static constexpr int F = 60;          // look-ahead, longest match
  static constexpr int Threshold = 2;   // matches of this length or shorter go as literals
  static constexpr int CharCount = 256 - Threshold + F;  // literals and match lengths

 private:
  static constexpr int Nil = N;  // no tree node
  static constexpr uint32_t MaxCum = (1u << 15) - 1;
  // Word-wide compares read this far past the longest match.
  static constexpr int ComparePad = 8;

  // The match finder.
  void InitTree();
  // The walk of one insert down its tree.
  struct Walk {
    int r;     // the node going in
    int p;     // the last node compared, or the root
    int next;  // the node to compare next, Nil when r hangs below p
    int side;  // the side of p next lies on
    int matchOnLeft;
    int matchOnRight;
    int from;  // where the next compare starts
    // The best match as one number: longer first, then nearer. Matches of
    // Threshold bytes or fewer may take part: any longer one outweighs them,
    // and the caller sends a literal for them whatever their position.
    int best;
    bool fullMatch;
  };
  Walk StartWalk(int r);
  bool Step(Walk& walk);
  void EndWalk(const Walk& walk);
  void InsertNode(int r);
  void InsertPair(int first, int second);
  // The input byte into a ring slot.
  void PutByte(int slot, unsigned char c);
  void DeleteNode(int p);
  static int Compare(const unsigned char* key, const unsigned char* node, int from);
  // The adaptive model.
  void StartModel();
  void UpdateModel(int sym);
  void HalveFrequencies();
  void SumFrequencies();
  uint32_t SymCum(int sym) const {
    return static_cast<uint32_t>(blockCum[static_cast<unsigned>(sym) / Block] + inBlockCum[sym]);
  }
  int BinarySearchSym(uint32_t x) const;
  static int BinarySearchPos(uint32_t x);
  // Coding with the model.
  void EncodeChar(utilPCoder::Encoder& coder, int ch);
  static void EncodePosition(utilPCoder::Encoder& coder, int position);
  int DecodeChar(utilPCoder::Decoder& coder);
  static int DecodePosition(utilPCoder::Decoder& coder);
  // Decodes into result until it holds stated bytes; false when the code
  // bits run out first. One body, two copies.
  bool UnpackSymbols(utilPCoder::Decoder& coder, unsigned char* result, uint32_t stated);
  bool UnpackSymbolsPlain(utilPCoder::Decoder& coder, unsigned char* result, uint32_t stated);
  bool UnpackSymbolsWithBitInstructions(utilPCoder::Decoder& coder, unsigned char* result, uint32_t stated);
  void Reset();

  unsigned char textBuf[N + F - 1 + ComparePad];
  // Tree links: child[p][0] the left son, child[p][1] the right son; nodes
  // N + 1 to N + 256 are the roots, one per first byte, under their right son.
  uint16_t child[N + 257][2];
  uint16_t dad[N + 1];
  int matchPosition;
  int matchLength;

  // Symbols 1..CharCount, sorted by falling frequency. The total frequency
  // of the symbols after s, SymCum(s), is kept in two parts, so that raising
  // every sum below a symbol touches a few words: the sum over the whole
  // blocks of symbols after s's block, and the sum over the rest of its block.
  static constexpr int Block = 16;
  static constexpr int BlockCount = 24;  // 20 hold the symbols; whole vectors
  uint32_t symFreq[CharCount + 1];
  uint32_t total;  // SymCum(0), kept apart: the coder reads it for every symbol
  int16_t blockCum[BlockCount];  // sums stay below 2^15
  int16_t inBlockCum[BlockCount * Block];
  int charToSym[CharCount];
  int symToChar[CharCount + 1];
  // The first symbol of the run of each frequency that occurs.
  uint16_t firstOfFrequency[MaxCum + 2];
};
