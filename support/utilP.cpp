#include "support/utilP.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <cpuid.h>
#endif

#include "support/utilMemory.h"
#include "support/utilPCoder.h"

VYR_TRACE_MODULE("utilP")

namespace {

// Match positions have a fixed model: position i weighs 10000 / (i + 201).
struct PositionTable {
  uint32_t cum[utilP::N + 1];  // cum[i]: the weight of the positions from i on
  constexpr PositionTable() : cum() {
    for (int i = utilP::N; i >= 1; i--) cum[i - 1] = cum[i] + 10000 / (i + 200);
  }
};
constexpr PositionTable positions;
constexpr uint32_t positionTotal = positions.cum[0];
constexpr uint64_t positionReciprocal = (uint64_t{1} << 32) / positionTotal;

// Position p holds the targets x with cum[p] > x >= cum[p + 1]. For every
// eighth target, the position that holds it: a target lies there or a few
// positions before, as each position holds at least two targets.
constexpr uint32_t targetsPerStart = 8;
struct PositionStarts {
  uint16_t of[positionTotal / targetsPerStart + 1];
  constexpr PositionStarts() : of() {
    int position = utilP::N - 1;
    for (uint32_t run = 0; run * targetsPerStart < positionTotal; run++) {
      while (positions.cum[position] <= run * targetsPerStart) position--;
      of[run] = static_cast<uint16_t>(position);
    }
  }
};
constexpr PositionStarts positionStarts;
static_assert(10000 / (utilP::N + 200) * 4 >= targetsPerStart, "a run of targets spans few positions");

// The reciprocals of every total the symbol model can reach: at least one
// count for each symbol, and below 2^15.
struct ReciprocalTable {
  uint32_t of[1u << 15];
  constexpr ReciprocalTable() : of() {
    for (uint32_t d = utilP::CharCount; d < (1u << 15); d++) of[d] = static_cast<uint32_t>((uint64_t{1} << 32) / d);
  }
};
constexpr ReciprocalTable symbolReciprocals;

// The match finder's word compares read the first byte as the lowest.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "word compares need a little-endian machine");
// How many of the first values, which fall, lie above limit.
template <int Count>
int LeadingAbove(const int16_t* values, int16_t limit) {
  static_assert(Count % 8 == 0 && Count <= 32, "whole vectors, one mask");
#if defined(__SSE2__)
  const __m128i bound = _mm_set1_epi16(limit);
  uint64_t above = 0;  // two bits for each value above
  for (int i = 0; i < Count; i += 8) {
    const __m128i eight = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values + i));
    above |= uint64_t{static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpgt_epi16(eight, bound)))} << (2 * i);
  }
  return __builtin_ctzll(~above) / 2;
#else
  int i = 0;
  while (i < Count && values[i] > limit) i++;
  return i;
#endif
}

// Adds one to each of the first count values.
template <int Count>
void RaiseLeading(int16_t* values, int count) {
  static_assert(Count % 8 == 0, "whole vectors");
#if defined(__SSE2__)
  const __m128i bound = _mm_set1_epi16(static_cast<int16_t>(count));
  __m128i index = _mm_setr_epi16(0, 1, 2, 3, 4, 5, 6, 7);
  for (int i = 0; i < Count; i += 8) {
    __m128i* eight = reinterpret_cast<__m128i*>(values + i);
    // Lanes below count compare as all ones: minus one, plus one.
    _mm_storeu_si128(eight, _mm_sub_epi16(_mm_loadu_si128(eight), _mm_cmpgt_epi16(bound, index)));
    index = _mm_add_epi16(index, _mm_set1_epi16(8));
  }
#else
  for (int i = 0; i < count; i++) values[i]++;
#endif
}

// The tree walk's step and the symbol model's steps sit on the chains the
// packer and unpacker wait on: inlined, they leave no call in them.
#define UTILP_INLINE inline __attribute__((always_inline))
// The unpacker's chain counts leading zeros twice per symbol and shifts by
// amounts it has just worked out: a copy of its loop compiled for the
// single-step bit instructions (BMI1, BMI2, LZCNT) runs where the processor
// has them. Chosen by a test at run time rather than by the compilers'
// function cloning, which they do not agree on for member functions.
#if defined(__x86_64__)
#define UTILP_BIT_INSTRUCTIONS __attribute__((target("bmi,bmi2,lzcnt")))
bool ProcessorHasBitInstructions() {
  unsigned a = 0, b = 0, c = 0, d = 0;
  if (!__get_cpuid_count(7, 0, &a, &b, &c, &d)) return false;
  const bool bmi = (b & bit_BMI) != 0 && (b & bit_BMI2) != 0;
  if (!__get_cpuid(0x80000001, &a, &b, &c, &d)) return false;
  return bmi && (c & bit_LZCNT) != 0;
}
#else
#define UTILP_BIT_INSTRUCTIONS
bool ProcessorHasBitInstructions() { return false; }
#endif

inline uint64_t Load64(const unsigned char* bytes) {
  uint64_t word;
  memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

uint32_t utilP::StatedSize(const unsigned char* packed, uint32_t packedSize) {
  VYR_TRACE(packed, packedSize);
  if (packed == nullptr || packedSize < HeaderSize) return 0;
  return static_cast<uint32_t>(packed[0]) | (static_cast<uint32_t>(packed[1]) << 8) |
         (static_cast<uint32_t>(packed[2]) << 16) | (static_cast<uint32_t>(packed[3]) << 24);
}

void utilP::Reset() {
  VYR_TRACE();
  // Stale bytes beyond the input take part in match searching, so every call
  // starts from the same state and packs the same input the same way.
  memset(textBuf, 0, sizeof textBuf);
  memset(textBuf, ' ', N - F);
  memset(child, 0, sizeof child);
  memset(dad, 0, sizeof dad);
  matchPosition = 0;
  matchLength = 0;
}

// --- Match finder: one binary search tree per first byte over the ring ----------

void utilP::InitTree() {
  VYR_TRACE();
  for (int i = N + 1; i <= N + 256; i++) child[i][1] = Nil;
  for (int i = 0; i < N; i++) dad[i] = Nil;
}

// How many of the first F bytes of the key and a node agree, given that the
// first `from` do, eight at a time (F or more when all F do), times two,
// plus one when the key sorts after the node. Out of line: the walk's usual
// step settles within its first word and keeps its registers.
__attribute__((noinline)) int utilP::Compare(const unsigned char* key, const unsigned char* node, int from) {
  for (; from < F; from += 8) {
    const uint64_t keyWord = Load64(key + from);
    const uint64_t nodeWord = Load64(node + from);
    if (keyWord != nodeWord) {
      // Loaded little-endian: swapped, the words compare as their bytes do.
      const int after = __builtin_bswap64(keyWord) > __builtin_bswap64(nodeWord);
      return 2 * (from + __builtin_ctzll(keyWord ^ nodeWord) / 8) + after;
    }
  }
  return 2 * F;
}

utilP::Walk utilP::StartWalk(int r) {
  child[r][0] = child[r][1] = Nil;
  const int root = N + 1 + textBuf[r];
  return Walk{r, root, child[root][1], 1, 1, 1, 1, 0, false};
}

// One step down the tree: returns true when the walk has ended, with r
// hung below the last node or that node's key equal to r's. The step's
// chain from one node to the next is what packing waits on, so the node's
// links load before its compare ends, and the next compare's start follows
// from the compare's length in one step.
UTILP_INLINE bool utilP::Step(Walk& walk) {
  const int p = walk.next;
  if (p == Nil) {
    child[walk.p][walk.side] = static_cast<uint16_t>(walk.r);
    dad[walk.r] = static_cast<uint16_t>(walk.p);
    return true;
  }
  walk.p = p;
  const int left = child[p][0];
  const int right = child[p][1];
  const unsigned char* key = &textBuf[walk.r];
  const uint64_t keyWord = Load64(key + walk.from);
  const uint64_t nodeWord = Load64(&textBuf[p] + walk.from);
  int side;
  int i;
  if (__builtin_expect(keyWord != nodeWord, 1)) {
    side = __builtin_bswap64(keyWord) > __builtin_bswap64(nodeWord);
    i = walk.from + __builtin_ctzll(keyWord ^ nodeWord) / 8;
  } else {
    const int compared = Compare(key, &textBuf[p], walk.from + 8);
    side = compared & 1;
    i = compared / 2;
  }
  walk.best = std::max(walk.best, std::min(i, F) * N + (N - 1 - ((walk.r - p) & (N - 1))));
  if (i >= F) {
    walk.fullMatch = true;
    return true;
  }
  // Every node below lies between the nearest nodes passed on the left and
  // on the right, so it shares at least the shorter of their matches with
  // the key: the next compare starts there. Which side the key went is a
  // coin toss to the branch predictor: selects by mask, not branches.
  const int toRight = -side;
  const int otherSide = (walk.matchOnLeft & toRight) | (walk.matchOnRight & ~toRight);
  walk.matchOnLeft = (walk.matchOnLeft & toRight) | (i & ~toRight);
  walk.matchOnRight = (i & toRight) | (walk.matchOnRight & ~toRight);
  walk.from = std::min(i, otherSide);
  walk.next = left ^ ((left ^ right) & toRight);
  walk.side = side;
  return false;
}

void utilP::EndWalk(const Walk& walk) {
  matchLength = walk.best / N;
  matchPosition = N - 1 - walk.best % N;
  if (!walk.fullMatch) return;
  // A full-length match: r takes p's place in the tree.
  const int r = walk.r;
  const int p = walk.p;
  dad[r] = dad[p];
  child[r][0] = child[p][0];
  child[r][1] = child[p][1];
  dad[child[p][0]] = static_cast<uint16_t>(r);
  dad[child[p][1]] = static_cast<uint16_t>(r);
  uint16_t* parentLinks = child[dad[p]];
  parentLinks[parentLinks[1] == p ? 1 : 0] = static_cast<uint16_t>(r);
  dad[p] = Nil;
}

void utilP::InsertNode(int r) {
  Walk walk = StartWalk(r);
  while (!Step(walk)) {
  }
  EndWalk(walk);
}

// Two walks in different trees share nothing, so they run side by side:
// the processor overlaps their loads. The match found is second's.
void utilP::InsertPair(int first, int second) {
  Walk a = StartWalk(first);
  Walk b = StartWalk(second);
  bool aEnded = false;
  bool bEnded = false;
  while (!aEnded && !bEnded) {
    aEnded = Step(a);
    bEnded = Step(b);
  }
  while (!aEnded) aEnded = Step(a);
  while (!bEnded) bEnded = Step(b);
  EndWalk(a);
  EndWalk(b);
}

void utilP::DeleteNode(int p) {
  if (dad[p] == Nil) return;
  int q;
  if (child[p][1] == Nil) {
    q = child[p][0];
  } else if (child[p][0] == Nil) {
    q = child[p][1];
  } else {
    q = child[p][0];
    if (child[q][1] != Nil) {
      do {
        q = child[q][1];
      } while (child[q][1] != Nil);
      child[dad[q]][1] = child[q][0];
      dad[child[q][0]] = dad[q];
      child[q][0] = child[p][0];
      dad[child[p][0]] = static_cast<uint16_t>(q);
    }
    child[q][1] = child[p][1];
    dad[child[p][1]] = static_cast<uint16_t>(q);
  }
  dad[q] = dad[p];
  uint16_t* parentLinks = child[dad[p]];
  parentLinks[parentLinks[1] == p ? 1 : 0] = static_cast<uint16_t>(q);
  dad[p] = Nil;
}

void utilP::PutByte(int slot, unsigned char c) {
  textBuf[slot] = c;
  if (slot < F - 1) textBuf[slot + N] = c;  // mirror, so a match may run past the ring's end
}

// --- Adaptive model -------------------------------------------------------------
// Symbols 1..CharCount, kept sorted by falling frequency; SymCum(s) is the
// total frequency of the symbols after s, so SymCum(0) is the grand total.

void utilP::StartModel() {
  VYR_TRACE();
  for (int sym = CharCount; sym >= 1; sym--) {
    int ch = sym - 1;
    charToSym[ch] = sym;
    symToChar[sym] = ch;
    symFreq[sym] = 1;
  }
  symFreq[0] = 0;  // sentinel: differs from every real frequency
  firstOfFrequency[1] = 1;
  SumFrequencies();
}

void utilP::SumFrequencies() {
  memset(blockCum, 0, sizeof blockCum);
  memset(inBlockCum, 0, sizeof inBlockCum);
  uint32_t after = 0;  // the frequencies after symbol s
  for (int s = CharCount; s >= 0; s--) {
    if (s % Block == Block - 1 || s == CharCount) blockCum[s / Block] = static_cast<int16_t>(after);
    inBlockCum[s] = static_cast<int16_t>(after - blockCum[s / Block]);
    after += symFreq[s];
  }
  total = after;
}

void utilP::HalveFrequencies() {
  for (int i = CharCount; i > 0; i--) {
    symFreq[i] = (symFreq[i] + 1) >> 1;
    firstOfFrequency[symFreq[i]] = static_cast<uint16_t>(i);
  }
  SumFrequencies();
}

// The symbol's count goes up by one. It first trades places with the first
// symbol of its run of equal counts, which keeps the order sorted.
UTILP_INLINE void utilP::UpdateModel(int sym) {
  if (total >= MaxCum) HalveFrequencies();
  total++;
  const uint32_t frequency = symFreq[sym];
  const int i = firstOfFrequency[frequency];
  if (i < sym) {
    int chI = symToChar[i];
    int chSym = symToChar[sym];
    symToChar[i] = chSym;
    symToChar[sym] = chI;
    charToSym[chI] = sym;
    charToSym[chSym] = i;
  }
  symFreq[i] = frequency + 1;
  if (i < CharCount && symFreq[i + 1] == frequency) firstOfFrequency[frequency] = static_cast<uint16_t>(i + 1);
  if (symFreq[i - 1] != frequency + 1) firstOfFrequency[frequency + 1] = static_cast<uint16_t>(i);
  // Every sum below i grows: the whole blocks before i's, and the part of its block.
  RaiseLeading<BlockCount>(blockCum, i / Block);
  RaiseLeading<Block>(&inBlockCum[i / Block * Block], i % Block);
}

// The first symbol s with SymCum(s) <= x. The sums fall as s rises, so
// the sums above x come first: count them, block by block.
UTILP_INLINE int utilP::BinarySearchSym(uint32_t x) const {
  const auto limit = static_cast<int16_t>(std::min<uint32_t>(x, MaxCum));
  const int fullBlocks = LeadingAbove<BlockCount>(blockCum, limit);
  const auto rest = static_cast<int16_t>(limit - blockCum[fullBlocks]);
  const int inside = LeadingAbove<Block>(&inBlockCum[fullBlocks * Block], rest);
  return std::max(1, fullBlocks * Block + inside);
}

// The position whose range holds x; 0 past the total, where damaged code
// bits may lead.
UTILP_INLINE int utilP::BinarySearchPos(uint32_t x) {
  if (x >= positionTotal) return 0;
  int position = positionStarts.of[x / targetsPerStart];
  while (positions.cum[position] <= x) position--;
  return position;
}

// --- Coding with the model --------------------------------------------------------

void utilP::EncodeChar(utilPCoder::Encoder& coder, int ch) {
  const int sym = charToSym[ch];
  coder.Encode(SymCum(sym - 1), SymCum(sym), total, symbolReciprocals.of[total]);
  UpdateModel(sym);
}

void utilP::EncodePosition(utilPCoder::Encoder& coder, int position) {
  coder.Encode(positions.cum[position], positions.cum[position + 1], positionTotal, positionReciprocal);
}

UTILP_INLINE int utilP::DecodeChar(utilPCoder::Decoder& coder) {
  const int sym = BinarySearchSym(coder.Target(total));
  coder.Decode(SymCum(sym - 1), SymCum(sym), total, symbolReciprocals.of[total]);
  const int ch = symToChar[sym];
  UpdateModel(sym);
  return ch;
}

UTILP_INLINE int utilP::DecodePosition(utilPCoder::Decoder& coder) {
  const int position = BinarySearchPos(coder.Target(positionTotal));
  coder.Decode(positions.cum[position], positions.cum[position + 1], positionTotal, positionReciprocal);
  return position;
}

// --- Packing and unpacking ------------------------------------------------------

unsigned char* utilP::P(const unsigned char* bytes, uint32_t n, uint32_t* packedSize) {
  VYR_TRACE(bytes, n, packedSize);
  *packedSize = 0;
  // Refuse what could not be unpacked again.
  if (n == 0 || n > MaxUnpackedSize) return nullptr;
  Reset();
  // Twice the input as a first guess; the output grows when that is not enough
  // (the header and flush bits of a tiny input, or data that does not pack).
  utilPCoder::Encoder coder;
  if (coder.Start(n < HeaderSize ? HeaderSize : 2 * n) == nullptr) return nullptr;
  for (uint32_t i = 0; i < HeaderSize; i++) coder.PutByte(static_cast<unsigned char>(n >> (8 * i)));

  StartModel();
  InitTree();
  int s = 0;
  int r = N - F;
  uint32_t inputPos = 0;
  int len = 0;
  for (; len < F && inputPos < n; len++) textBuf[r + len] = bytes[inputPos++];
  for (int i = 1; i <= F; i++) InsertNode(r - i);
  InsertNode(r);
  do {
    if (matchLength > len) matchLength = len;
    if (matchLength <= Threshold) {
      matchLength = 1;
      EncodeChar(coder, textBuf[r]);
    } else {
      EncodeChar(coder, 255 - Threshold + matchLength);
      EncodePosition(coder, matchPosition - 1);
    }
    int lastMatchLength = matchLength;
    int i = 0;
    // Two steps at once where the order of their tree changes does not
    // matter: the second slot's delete must not touch the first insert's
    // tree, and the inserts must go to different trees.
    for (; i + 1 < lastMatchLength && inputPos + 1 < n; i += 2) {
      const int nextS = (s + 1) & (N - 1);
      const int first = (r + 1) & (N - 1);
      const int second = (r + 2) & (N - 1);
      DeleteNode(s);
      PutByte(s, bytes[inputPos++]);
      if (textBuf[nextS] != textBuf[first] && textBuf[first] != textBuf[second]) {
        DeleteNode(nextS);
        PutByte(nextS, bytes[inputPos++]);
        InsertPair(first, second);
      } else {
        InsertNode(first);
        DeleteNode(nextS);
        PutByte(nextS, bytes[inputPos++]);
        InsertNode(second);
      }
      s = (s + 2) & (N - 1);
      r = second;
    }
    for (; i < lastMatchLength && inputPos < n; i++) {
      DeleteNode(s);
      PutByte(s, bytes[inputPos++]);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      InsertNode(r);
    }
    while (i++ < lastMatchLength) {
      DeleteNode(s);
      s = (s + 1) & (N - 1);
      r = (r + 1) & (N - 1);
      if (--len) InsertNode(r);
    }
  } while (len > 0);
  return coder.Finish(packedSize);
}

unsigned char* utilP::E(const unsigned char* packed, uint32_t packedSize, uint32_t* size, UnpackCopy copy) {
  VYR_TRACE(packed, packedSize, size, static_cast<int>(copy));
  *size = 0;
  uint32_t stated = StatedSize(packed, packedSize);
  if (stated == 0 || stated > MaxUnpackedSize) return nullptr;
  unsigned char* result = nullptr;
  VYR_MALLOC(result, stated, 0);
  if (result == nullptr) return nullptr;
  Reset();
  utilPCoder::Decoder coder(packed + HeaderSize, packedSize - HeaderSize);
  StartModel();
  static const bool bitInstructions = ProcessorHasBitInstructions();
  const bool unpacked = copy == UnpackCopy::Fastest && bitInstructions
                            ? UnpackSymbolsWithBitInstructions(coder, result, stated)
                            : UnpackSymbolsPlain(coder, result, stated);
  if (!unpacked) {
    VYR_FREE(result, 0);
    return nullptr;
  }
  *size = stated;
  return result;
}

UTILP_INLINE bool utilP::UnpackSymbols(utilPCoder::Decoder& coder, unsigned char* result, uint32_t stated) {
  // The ring holds the last N bytes unpacked; before the first, N - F blanks
  // and then zeros. So a match copies from the result, or from that start.
  uint32_t count = 0;
  // Past the end of the input the decoder reads one-bits, which decode to
  // bytes without end: a stated size the code bits do not hold stops here.
  while (count < stated && !coder.ReadPastLookAhead()) {
    int c = DecodeChar(coder);
    if (c < 256) {
      result[count++] = static_cast<unsigned char>(c);
      continue;
    }
    const int distance = DecodePosition(coder) + 1;
    // A damaged stream may ask for more than was stated: stop at the stated size.
    const uint32_t end = std::min(stated, count + static_cast<uint32_t>(c - 255 + Threshold));
    int64_t from = static_cast<int64_t>(count) - distance;
    if (from >= 0 && distance >= static_cast<int>(end - count)) {
      memcpy(result + count, result + from, end - count);
      count = end;
      continue;
    }
    for (; count < end; count++, from++) {
      result[count] = from >= 0 ? result[from] : from >= -(N - F) ? ' ' : 0;
    }
  }
  return !coder.ReadPastLookAhead();
}

bool utilP::UnpackSymbolsPlain(utilPCoder::Decoder& coder, unsigned char* result, uint32_t stated) {
  return UnpackSymbols(coder, result, stated);
}

UTILP_BIT_INSTRUCTIONS bool utilP::UnpackSymbolsWithBitInstructions(utilPCoder::Decoder& coder,
                                                                     unsigned char* result, uint32_t stated) {
  return UnpackSymbols(coder, result, stated);
}
