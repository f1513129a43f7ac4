// The arithmetic coder of the LZARI packer (utilP): 17-bit low and high that
// narrow to a symbol's share of a total, then widen bit by bit. Inline, so
// that a packing or unpacking loop keeps the registers in registers; the
// packed bits are the same as one shift at a time would give.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>


namespace utilPCoder {

constexpr int Bits = 17;  // width of low, high and value
constexpr uint32_t Q1 = 1u << 15;
constexpr uint32_t Q2 = 2 * Q1;
constexpr uint32_t Q4 = 4 * Q1;

// The lowest count bits set (count below 32).
inline uint32_t LowBits(int count) { return (1u << count) - 1; }

// a / d for a below 2^32, by the reciprocal 2^32 / d rounded down: the
// estimate is short by at most one.
inline uint32_t Divide(uint32_t a, uint32_t d, uint64_t reciprocal) {
  uint32_t q = static_cast<uint32_t>((a * reciprocal) >> 32);
  if (a - q * d >= d) q++;
  return q;
}

// How many leading bits of the 17-bit low and last agree (17 when equal).
inline int SharedLeadingBits(uint32_t low, uint32_t last) {
  return __builtin_clz(((low ^ last) << 1) | 1) - (31 - Bits);
}

// With low 01... and last 10..., how many bits after the first low has as
// ones and last as zeros: each is an underflow step.
inline int UnderflowSteps(uint32_t low, uint32_t last) {
  const uint32_t straddle = low & ~last & LowBits(Bits - 1);
  return __builtin_clz(~(straddle << (32 - Bits + 1)));
}

// The range [low, last] (last is high - 1: widening shifts in ones) after
// narrowing to [bottom, top) of total; range * top stays below 2^32, as
// range <= 2^17 and totals stay below 2^15.
struct Narrowed {
  uint32_t low;
  uint32_t last;
};
inline Narrowed Narrow(uint32_t low, uint32_t high, uint32_t top, uint32_t bottom, uint32_t total,
                       uint64_t reciprocal) {
  const uint32_t range = high - low;
  return Narrowed{low + Divide(range * bottom, total, reciprocal),
                  low + Divide(range * top, total, reciprocal) - 1};
}

// Writes the code bits into a tracked buffer (category 0) that grows as needed.
class Encoder {
 public:
  Encoder() = default;
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
  ~Encoder();
  // Null when memory runs out.
  unsigned char* Start(uint32_t capacity);
  void PutByte(unsigned char byte) { PutBits(byte, 8); }

  void Encode(uint32_t top, uint32_t bottom, uint32_t total, uint64_t reciprocal) {
    Narrowed range = Narrow(low_, high_, top, bottom, total, reciprocal);
    // Every leading bit low and high share goes out, the first followed by
    // the opposite bits owed for underflow.
    const int shared = SharedLeadingBits(range.low, range.last);
    if (shared > 0) {
      const uint32_t leading = range.low >> (Bits - shared);
      const int first = static_cast<int>(leading >> (shared - 1));
      PutBits(static_cast<uint32_t>(first), 1);
      PutRun(!first, shifts_);
      shifts_ = 0;
      PutBits(leading & LowBits(shared - 1), shared - 1);
      range.low = (range.low << shared) & LowBits(Bits);
      range.last = ((range.last << shared) | LowBits(shared)) & LowBits(Bits);
    }
    // Underflow: low is 01..., last is 10...; each step drops the second bit
    // and owes one.
    const int steps = UnderflowSteps(range.low, range.last);
    shifts_ += steps;
    low_ = (range.low << steps) & LowBits(Bits - 1);
    high_ = (Q2 | ((range.last << steps) & LowBits(Bits - 1)) | LowBits(steps)) + 1;
  }

  // The last bits, then the partial byte; the buffer passes to the caller
  // (null when memory ran out) with its size.
  unsigned char* Finish(uint32_t* size);

 private:
  // Up to 31 bits, the most significant first; whole bytes go out.
  void PutBits(uint32_t bits, int count) {
    pending_ = (pending_ << count) | bits;
    pendingCount_ += count;
    if (pendingCount_ < 8) return;
    const uint32_t bytes = static_cast<uint32_t>(pendingCount_ / 8);
    if (size_ + bytes > capacity_ && !Grow(bytes)) {
      pendingCount_ &= 7;
      return;
    }
    while (pendingCount_ >= 8) {
      pendingCount_ -= 8;
      out_[size_++] = static_cast<unsigned char>(pending_ >> pendingCount_);
    }
  }

  void PutRun(int bit, int count) {
    for (; count > 0; count -= 16) {
      const int step = std::min(count, 16);
      PutBits(bit ? LowBits(step) : 0, step);
    }
  }

  bool Grow(uint32_t needed);

  uint32_t low_ = 0;
  uint32_t high_ = Q4;
  int shifts_ = 0;  // underflow steps whose bits are still owed
  unsigned char* out_ = nullptr;
  uint32_t size_ = 0;
  uint32_t capacity_ = 0;
  uint64_t pending_ = 0;  // the last pendingCount_ bits not yet written
  int pendingCount_ = 0;
  bool failed_ = false;
};

// How far a sound decoder reads past the end of its input, in bits. The
// symbols shift S bits out of the encoder's registers in all, some of them
// owed for underflow and written later; the flush writes those owed, one
// bit and one more owed bit, so the code is S + 2 bits, and zeros fill its
// last byte. The decoder takes 17 bits for its value before the first
// symbol, then the S bits the symbols shift: 17 + S. So it reads 15 bits
// past the code, past the input's last byte by 15 less the fill: less
// than two bytes.
constexpr int LookAheadBits = Bits - 2;

// Reads the code bits; past their end every bit is one.
class Decoder {
 public:
  Decoder(const unsigned char* in, uint32_t size) : in_(in), size_(size) { value_ = GetBits(Bits); }

  // True once more bits were taken past the end of the input than a sound
  // stream ever needs: the data is damaged, or holds less than it states.
  bool ReadPastLookAhead() const { return pendingCount_ < pendingFloor_; }

  // Where value lies in the range, scaled to total: the decoded symbol is
  // the one whose share holds it.
  uint32_t Target(uint32_t total) const {
    const uint32_t range = high_ - low_;
    const uint32_t offset = value_ - low_;
    // Within the range the product stays below 2^32; damaged bits need 64.
    if (offset < range) return ((offset + 1) * total - 1) / range;
    return static_cast<uint32_t>(((static_cast<uint64_t>(offset) + 1) * total - 1) / range);
  }

  // As Encoder::Encode, with value following low through the same steps in
  // one go. On damaged bits value may leave the range; it then wraps as 32
  // bits, the same way.
  void Decode(uint32_t top, uint32_t bottom, uint32_t total, uint64_t reciprocal) {
    Narrowed range = Narrow(low_, high_, top, bottom, total, reciprocal);
    const int shared = SharedLeadingBits(range.low, range.last);
    const uint32_t leading = range.low >> (Bits - shared);
    range.low = (range.low << shared) & LowBits(Bits);
    range.last = ((range.last << shared) | LowBits(shared)) & LowBits(Bits);
    const int steps = UnderflowSteps(range.low, range.last);
    low_ = (range.low << steps) & LowBits(Bits - 1);
    high_ = (Q2 | ((range.last << steps) & LowBits(Bits - 1)) | LowBits(steps)) + 1;
    // Each shared bit: value -= Q2 when it is one, then doubles and takes a
    // bit; each underflow step: value -= Q1, then the same.
    const int shift = shared + steps;
    const uint64_t widened = (uint64_t{value_} << shift) - (uint64_t{leading} << (Bits + steps)) -
                             (uint64_t{Q2} << steps) + Q2 + GetBits(shift);
    value_ = static_cast<uint32_t>(widened);
  }

 private:
  // The next count bits (at most 31), the first the most significant.
  uint32_t GetBits(int count) {
    if (pendingCount_ < count) {
      uint32_t word = 0;
      if (size_ - position_ >= 4) {
        word = (uint32_t{in_[position_]} << 24) | (uint32_t{in_[position_ + 1]} << 16) |
               (uint32_t{in_[position_ + 2]} << 8) | in_[position_ + 3];
        position_ += 4;
      } else {
        for (int i = 0; i < 4; i++) {
          if (position_ < size_) {
            word = (word << 8) | in_[position_++];
          } else {
            word = (word << 8) | 0xFFu;
            pendingFloor_ += 8;
          }
        }
      }
      pending_ = (pending_ << 32) | word;
      pendingCount_ += 32;
    }
    pendingCount_ -= count;
    return static_cast<uint32_t>(pending_ >> pendingCount_) & LowBits(count);
  }

  const unsigned char* in_;
  uint32_t size_;
  uint32_t position_ = 0;
  uint64_t pending_ = 0;  // the last pendingCount_ bits not yet taken
  int pendingCount_ = 0;
  // Of the one-bits made up past the end, all but the last pendingCount_
  // were taken: fewer pending than this, and more than the look-ahead were.
  int pendingFloor_ = -LookAheadBits;
  uint32_t low_ = 0;
  uint32_t high_ = Q4;
  uint32_t value_ = 0;
};

}  // namespace utilPCoder
