#include "support/utilP.h"

#include <cstring>

#include "support/utilMemory.h"

VYR_TRACE_MODULE("utilP")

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
  memset(lson, 0, sizeof lson);
  memset(rson, 0, sizeof rson);
  memset(dad, 0, sizeof dad);
  matchPosition = 0;
  matchLength = 0;
  low = 0;
  high = Q4;
  value = 0;
  shifts = 0;
  out = nullptr;
  outSize = 0;
  outCapacity = 0;
  putBuffer = 0;
  putMask = 128;
  outFailed = false;
  in = nullptr;
  inSize = 0;
  inPos = 0;
  getBuffer = 0;
  getMask = 0;
}

// --- Match finder: one binary search tree per first byte over the ring ----------

void utilP::InitTree() {
  VYR_TRACE();
  for (int i = N + 1; i <= N + 256; i++) rson[i] = Nil;
  for (int i = 0; i < N; i++) dad[i] = Nil;
}

void utilP::InsertNode(int r) {
  int cmp = 1;
  const unsigned char* key = &textBuf[r];
  int p = N + 1 + key[0];
  rson[r] = lson[r] = Nil;
  matchLength = 0;
  for (;;) {
    if (cmp >= 0) {
      if (rson[p] != Nil) {
        p = rson[p];
      } else {
        rson[p] = r;
        dad[r] = p;
        return;
      }
    } else {
      if (lson[p] != Nil) {
        p = lson[p];
      } else {
        lson[p] = r;
        dad[r] = p;
        return;
      }
    }
    int i;
    for (i = 1; i < F; i++) {
      if ((cmp = key[i] - textBuf[p + i]) != 0) break;
    }
    if (i > Threshold) {
      if (i > matchLength) {
        matchPosition = (r - p) & (N - 1);
        if ((matchLength = i) >= F) break;
      } else if (i == matchLength) {
        int distance = (r - p) & (N - 1);
        if (distance < matchPosition) matchPosition = distance;
      }
    }
  }
  // A full-length match: r takes p's place in the tree.
  dad[r] = dad[p];
  lson[r] = lson[p];
  rson[r] = rson[p];
  dad[lson[p]] = r;
  dad[rson[p]] = r;
  if (rson[dad[p]] == p) {
    rson[dad[p]] = r;
  } else {
    lson[dad[p]] = r;
  }
  dad[p] = Nil;
}

void utilP::DeleteNode(int p) {
  if (dad[p] == Nil) return;
  int q;
  if (rson[p] == Nil) {
    q = lson[p];
  } else if (lson[p] == Nil) {
    q = rson[p];
  } else {
    q = lson[p];
    if (rson[q] != Nil) {
      do {
        q = rson[q];
      } while (rson[q] != Nil);
      rson[dad[q]] = lson[q];
      dad[lson[q]] = dad[q];
      lson[q] = lson[p];
      dad[lson[p]] = q;
    }
    rson[q] = rson[p];
    dad[rson[p]] = q;
  }
  dad[q] = dad[p];
  if (rson[dad[p]] == p) {
    rson[dad[p]] = q;
  } else {
    lson[dad[p]] = q;
  }
  dad[p] = Nil;
}

// --- Adaptive model -------------------------------------------------------------
// Symbols 1..CharCount, kept sorted by falling frequency; symCum[s] is the
// total frequency of the symbols after s, so symCum[0] is the grand total.

void utilP::StartModel() {
  VYR_TRACE();
  symCum[CharCount] = 0;
  for (int sym = CharCount; sym >= 1; sym--) {
    int ch = sym - 1;
    charToSym[ch] = sym;
    symToChar[sym] = ch;
    symFreq[sym] = 1;
    symCum[sym - 1] = symCum[sym] + symFreq[sym];
  }
  symFreq[0] = 0;  // sentinel: differs from every real frequency
  positionCum[N] = 0;
  for (int i = N; i >= 1; i--) positionCum[i - 1] = positionCum[i] + 10000 / (i + 200);
}

void utilP::UpdateModel(int sym) {
  if (symCum[0] >= MaxCum) {
    uint32_t c = 0;
    for (int i = CharCount; i > 0; i--) {
      symCum[i] = c;
      c += (symFreq[i] = (symFreq[i] + 1) >> 1);
    }
    symCum[0] = c;
  }
  int i;
  for (i = sym; symFreq[i] == symFreq[i - 1]; i--) {
  }
  if (i < sym) {
    int chI = symToChar[i];
    int chSym = symToChar[sym];
    symToChar[i] = chSym;
    symToChar[sym] = chI;
    charToSym[chI] = sym;
    charToSym[chSym] = i;
  }
  symFreq[i]++;
  while (--i >= 0) symCum[i]++;
}

int utilP::BinarySearchSym(uint32_t x) const {
  int i = 1;
  int j = CharCount;
  while (i < j) {
    int k = (i + j) / 2;
    if (symCum[k] > x) {
      i = k + 1;
    } else {
      j = k;
    }
  }
  return i;
}

int utilP::BinarySearchPos(uint32_t x) const {
  int i = 1;
  int j = N;
  while (i < j) {
    int k = (i + j) / 2;
    if (positionCum[k] > x) {
      i = k + 1;
    } else {
      j = k;
    }
  }
  return i - 1;
}

// --- Bit output and the encoder -------------------------------------------------

bool utilP::GrowOutput() {
  VYR_TRACE(outCapacity);
  if (outCapacity > 0x7FFFFFFFu) return false;
  uint32_t capacity = outCapacity * 2;
  unsigned char* grown = nullptr;
  VYR_MALLOC(grown, capacity, 0);
  if (grown == nullptr) return false;
  memcpy(grown, out, outSize);
  VYR_FREE(out, 0);
  out = grown;
  outCapacity = capacity;
  return true;
}

void utilP::PutBit(int bit) {
  if (bit) putBuffer |= putMask;
  if ((putMask >>= 1) == 0) {
    if (outSize < outCapacity || GrowOutput()) {
      out[outSize++] = static_cast<unsigned char>(putBuffer);
    } else {
      outFailed = true;
    }
    putBuffer = 0;
    putMask = 128;
  }
}

// One bit, then the opposite bit for every underflow step still pending.
void utilP::Output(int bit) {
  PutBit(bit);
  for (; shifts > 0; shifts--) PutBit(!bit);
}

void utilP::Narrow(uint32_t top, uint32_t bottom, uint32_t total) {
  uint32_t range = high - low;
  high = low + static_cast<uint32_t>(static_cast<uint64_t>(range) * top / total);
  low += static_cast<uint32_t>(static_cast<uint64_t>(range) * bottom / total);
  for (;;) {
    if (high <= Q2) {
      Output(0);
    } else if (low >= Q2) {
      Output(1);
      low -= Q2;
      high -= Q2;
    } else if (low >= Q1 && high <= Q3) {
      shifts++;
      low -= Q1;
      high -= Q1;
    } else {
      break;
    }
    low += low;
    high += high;
  }
}

void utilP::EncodeChar(int ch) {
  int sym = charToSym[ch];
  Narrow(symCum[sym - 1], symCum[sym], symCum[0]);
  UpdateModel(sym);
}

void utilP::EncodePosition(int position) {
  Narrow(positionCum[position], positionCum[position + 1], positionCum[0]);
}

void utilP::EncodeEnd() {
  VYR_TRACE();
  shifts++;
  Output(low < Q1 ? 0 : 1);
  for (int i = 0; i < 7; i++) PutBit(0);  // flushes the last partial byte
}

unsigned char* utilP::P(const unsigned char* bytes, uint32_t n, uint32_t* packedSize) {
  VYR_TRACE(bytes, n, packedSize);
  *packedSize = 0;
  // Refuse what could not be unpacked again.
  if (n == 0 || n > MaxUnpackedSize) return nullptr;
  Reset();
  // Twice the input as a first guess; the output grows when that is not enough
  // (the header and flush bits of a tiny input, or data that does not pack).
  outCapacity = n > 0x7FFFFFFFu ? 0xFFFFFFFFu : (n < HeaderSize ? HeaderSize : 2 * n);
  VYR_MALLOC(out, outCapacity, 0);
  if (out == nullptr) return nullptr;
  for (uint32_t i = 0; i < HeaderSize; i++) out[outSize++] = static_cast<unsigned char>(n >> (8 * i));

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
      EncodeChar(textBuf[r]);
    } else {
      EncodeChar(255 - Threshold + matchLength);
      EncodePosition(matchPosition - 1);
    }
    int lastMatchLength = matchLength;
    int i = 0;
    for (; i < lastMatchLength && inputPos < n; i++) {
      unsigned char c = bytes[inputPos++];
      DeleteNode(s);
      textBuf[s] = c;
      if (s < F - 1) textBuf[s + N] = c;  // mirror, so a match may run past the ring's end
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
  EncodeEnd();

  unsigned char* packed = out;
  out = nullptr;
  if (outFailed) {
    VYR_FREE(packed, 0);
    return nullptr;
  }
  *packedSize = outSize;
  return packed;
}

// --- Bit input and the decoder --------------------------------------------------

int utilP::GetBit() {
  if ((getMask >>= 1) == 0) {
    getBuffer = inPos < inSize ? in[inPos++] : 0xFFu;
    getMask = 128;
  }
  return (getBuffer & getMask) != 0;
}

void utilP::StartDecode() {
  VYR_TRACE();
  for (int i = 0; i < 17; i++) value = 2 * value + static_cast<uint32_t>(GetBit());
}

void utilP::NarrowDecode(uint32_t top, uint32_t bottom, uint32_t total) {
  uint32_t range = high - low;
  high = low + static_cast<uint32_t>(static_cast<uint64_t>(range) * top / total);
  low += static_cast<uint32_t>(static_cast<uint64_t>(range) * bottom / total);
  for (;;) {
    if (low >= Q2) {
      value -= Q2;
      low -= Q2;
      high -= Q2;
    } else if (low >= Q1 && high <= Q3) {
      value -= Q1;
      low -= Q1;
      high -= Q1;
    } else if (high > Q2) {
      break;
    }
    low += low;
    high += high;
    value = 2 * value + static_cast<uint32_t>(GetBit());
  }
}

int utilP::DecodeChar() {
  uint32_t range = high - low;
  uint64_t scaled = (static_cast<uint64_t>(value - low) + 1) * symCum[0] - 1;
  int sym = BinarySearchSym(static_cast<uint32_t>(scaled / range));
  NarrowDecode(symCum[sym - 1], symCum[sym], symCum[0]);
  int ch = symToChar[sym];
  UpdateModel(sym);
  return ch;
}

int utilP::DecodePosition() {
  uint32_t range = high - low;
  uint64_t scaled = (static_cast<uint64_t>(value - low) + 1) * positionCum[0] - 1;
  int position = BinarySearchPos(static_cast<uint32_t>(scaled / range));
  NarrowDecode(positionCum[position], positionCum[position + 1], positionCum[0]);
  return position;
}

unsigned char* utilP::E(const unsigned char* packed, uint32_t packedSize, uint32_t* size) {
  VYR_TRACE(packed, packedSize, size);
  *size = 0;
  uint32_t stated = StatedSize(packed, packedSize);
  if (stated == 0 || stated > MaxUnpackedSize) return nullptr;
  unsigned char* result = nullptr;
  VYR_MALLOC(result, stated, 0);
  if (result == nullptr) return nullptr;
  Reset();
  in = packed + HeaderSize;
  inSize = packedSize - HeaderSize;
  StartDecode();
  StartModel();
  int r = N - F;
  uint32_t count = 0;
  while (count < stated) {
    int c = DecodeChar();
    if (c < 256) {
      result[count++] = static_cast<unsigned char>(c);
      textBuf[r++] = static_cast<unsigned char>(c);
      r &= N - 1;
    } else {
      int i = (r - DecodePosition() - 1) & (N - 1);
      int j = c - 255 + Threshold;
      // A damaged stream may ask for more than was stated: stop at the stated size.
      for (int k = 0; k < j && count < stated; k++) {
        unsigned char b = textBuf[(i + k) & (N - 1)];
        result[count++] = b;
        textBuf[r++] = b;
        r &= N - 1;
      }
    }
  }
  *size = stated;
  return result;
}
