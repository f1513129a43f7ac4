// What an anti-aliased (area-weighted) scale reads: the source columns or
// rows each destination column or row covers, with the share covered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One source column or row that an anti-aliased destination pixel covers,
// with the share of it covered.
struct AreaTap {
  int64_t position;
  double weight;
};

// The taps of each destination column (or row) i from first to end, which
// covers [from, to) with from = i / scale + start and to = (i + 1) / scale +
// start; those of i are taps[begins[i - first]] up to taps[begins[i - first + 1]].
// Positions outside [0, limit) are left out.
void AreaTaps(int64_t first, int64_t end, int32_t start, double scale, int64_t limit,
              std::vector<AreaTap>* taps, std::vector<size_t>* begins);
