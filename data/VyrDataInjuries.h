// The bits of a character's injuries, named by the place the panels draw
// each one. A rule that names its bits otherwise (by number, or a place of
// its own) says beside its use which of these it means. The dungeon text,
// the editor and the game all take them from here.
#pragma once

#include <cstdint>

constexpr int32_t InjuryHead = 0x01;
constexpr int32_t InjuryBody = 0x02;
constexpr int32_t InjuryLegs = 0x04;
constexpr int32_t InjuryFeet = 0x08;
constexpr int32_t InjuryLeftHand = 0x10;
constexpr int32_t InjuryRightHand = 0x20;

// The six bits by part, bit n being 1 << n: the order a rule that draws for
// each part walks them in.
constexpr int InjuryPartCount = 6;
constexpr int32_t InjuryBitsByPart[InjuryPartCount] = {InjuryHead, InjuryBody,     InjuryLegs,
                                                       InjuryFeet, InjuryLeftHand, InjuryRightHand};
// All six bits: the most a character's injuries can hold.
constexpr int32_t InjuryAll = InjuryHead | InjuryBody | InjuryLegs | InjuryFeet | InjuryLeftHand | InjuryRightHand;

namespace VyrDataInjuriesDetail {
constexpr bool BitsInPartOrder() {
  for (int part = 0; part < InjuryPartCount; ++part) {
    if (InjuryBitsByPart[part] != 1 << part) return false;
  }
  return true;
}
}  // namespace VyrDataInjuriesDetail
static_assert(VyrDataInjuriesDetail::BitsInPartOrder(), "part n's bit is 1 << n");
