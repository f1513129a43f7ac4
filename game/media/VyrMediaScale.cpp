// The scaler behind every distance copy: clipping, shading towards a colour,
// and the three resamplers, each plain or keeping an alpha plane.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/media/MediaAreaTaps.h"
#include "game/media/MediaBlitLoops.h"
#include "game/media/VyrMediaGraphics.h"
#include "support/utilMemory.h"

VYR_TRACE_MODULE("VyrMediaScale")

namespace {

// A position no surface holds.
constexpr int64_t outside = -1;

// Truncated towards zero; positions outside [0, limit) (or not numbers) are outside.
int64_t SourcePosition(double position, int64_t limit) {
  if (!(position > -1.0 && position < static_cast<double>(limit))) return outside;
  return static_cast<int64_t>(position);
}

// What every resampler shares: reads from the pixel source, with alpha from
// the source record, where the transparent colour and anything outside either
// record count as transparent; writes that stay inside the destination.
class ResampleFrame {
 public:
  ResampleFrame(const MediaSurface* source, const MediaSurface* pixelSource,
                MediaSurface* destination, uint32_t transparent, bool keepAlpha)
      : source_(source),
        in_(*pixelSource->Pixels()),
        out_(*destination->Pixels()),
        plane_(keepAlpha ? destination->alpha : nullptr),
        transparent_(transparent & PlatformColourMask),
        readWidth_(std::min(in_.Width(), source->width)),
        readHeight_(std::min(in_.Height(), source->height)) {}

  int64_t ReadWidth() const { return readWidth_; }
  int64_t ReadHeight() const { return readHeight_; }
  uint32_t Transparent() const { return transparent_; }
  bool Opaque(uint32_t value) const { return (value & PlatformColourMask) != transparent_; }
  bool KeepsAlpha() const { return plane_ != nullptr; }
  // Scaling a surface onto itself: rows must be read before they are written.
  bool ReadsItsOutput() const { return &in_ == &out_; }

  // Rows of a readable row (0 <= row < ReadHeight).
  const uint32_t* PixelRow(int64_t row) const { return in_.Row(static_cast<int32_t>(row)); }
  const uint8_t* AlphaRow(int64_t row) const {
    return source_->alpha != nullptr ? source_->alpha + row * source_->width : nullptr;
  }

  // The part of a destination rectangle that lies inside the destination.
  int64_t FirstInside(int64_t at) const { return std::max<int64_t>(0, -at); }
  int64_t EndInsideX(int64_t at, int64_t count) const {
    return std::min<int64_t>(count, out_.Width() - at);
  }
  int64_t EndInsideY(int64_t at, int64_t count) const {
    return std::min<int64_t>(count, out_.Height() - at);
  }
  uint32_t* OutRow(int64_t y) { return out_.Row(static_cast<int32_t>(y)); }
  uint8_t* PlaneRow(int64_t y) { return plane_ != nullptr ? plane_ + y * out_.Width() : nullptr; }

  // The pixel at (column, row), false when it is transparent or unreadable.
  bool Read(int64_t column, int64_t row, uint32_t* value) const {
    if (column == outside || row == outside) return false;
    *value = PixelRow(row)[column];
    return Opaque(*value);
  }
  uint8_t Alpha(int64_t column, int64_t row) const {
    const uint8_t* alpha = AlphaRow(row);
    return alpha != nullptr ? alpha[column] : 255;
  }
  bool Inside(int64_t x, int64_t y) const {
    return x >= 0 && y >= 0 && x < out_.Width() && y < out_.Height();
  }
  // An opaque result: the colour, and its alpha when keeping alpha.
  void Write(int64_t x, int64_t y, uint32_t value, uint8_t alpha) {
    if (!Inside(x, y)) return;
    OutRow(y)[x] = value;
    if (plane_ != nullptr) PlaneRow(y)[x] = alpha;
  }
  // A transparent result: the colour stays; alpha 0 when keeping alpha.
  void WriteTransparent(int64_t x, int64_t y) {
    if (plane_ != nullptr && Inside(x, y)) PlaneRow(y)[x] = 0;
  }
  // The pixel at (column, row) drawn at (x, y).
  void Visit(int64_t column, int64_t row, int64_t x, int64_t y) {
    uint32_t value = 0;
    if (Read(column, row, &value)) {
      Write(x, y, value, Alpha(column, row));
    } else {
      WriteTransparent(x, y);
    }
  }

 private:
  const MediaSurface* source_;
  const PlatformSurface& in_;
  PlatformSurface& out_;
  uint8_t* plane_;
  uint32_t transparent_;
  int64_t readWidth_;
  int64_t readHeight_;
};

bool UsableScales(double horizontalScale, double verticalScale) {
  return std::isfinite(horizontalScale) && std::isfinite(verticalScale) && horizontalScale > 0 &&
         verticalScale > 0;
}

// count positions from first on, advancing by step by repeated addition.
// They only grow, so the readable ones lie together.
std::vector<int32_t> Positions(int64_t count, double first, double step, int64_t limit) {
  std::vector<int32_t> positions(static_cast<size_t>(std::max<int64_t>(count, 0)));
  double position = first;
  for (int32_t& p : positions) {
    p = static_cast<int32_t>(SourcePosition(position, limit));
    position += step;
  }
  return positions;
}

// out[i] = in[column[i]] where that is opaque, for i from first to end.
// The rows must not overlap; with no branch per pixel the compiler may take
// several at once.
MEDIA_INLINE inline void CopyOpaque(const uint32_t* __restrict in, const int32_t* __restrict column,
                                    uint32_t* __restrict out, int64_t first, int64_t end,
                                    uint32_t transparent) {
  for (int64_t i = first; i < end; ++i) {
    const uint32_t value = in[column[i]];
    out[i] = (value & PlatformColourMask) != transparent ? value : out[i];
  }
}

// The shaded copy of a source rectangle that ScaleBitmap resamples: what
// filling the scratch surface with the key colour, drawing the source's
// silhouette in the shade colour and blending the source over that (keyed
// on the source's own colour key) would leave there, at the source's own
// coordinates. It is made pixel by pixel: on the scratch, only the rows a
// resampler reads, or straight into the row a nearest-pixel resampler reads.
class ShadedCopy {
 public:
  ShadedCopy(const PlatformSurface& in, const PlatformSurface& scratch, const MediaRect& rect,
             int32_t leftShade, int32_t rightShade, uint32_t shadeColour, uint32_t keyColour,
             uint32_t transparent)
      : in_(in),
        rect_(rect),
        // The pixels of the rectangle that both surfaces hold, and what may be read.
        top_(std::max(rect.top, 0)),
        bottom_(std::min({rect.bottom, in.Height(), scratch.Height()})),
        left_(std::max(rect.left, 0)),
        right_(std::min({rect.right, in.Width(), scratch.Width()})),
        readRight_(rect.right < INT32_MAX ? rect.right + 1 : rect.right),
        readBottom_(rect.bottom < INT32_MAX ? rect.bottom + 1 : rect.bottom),
        even_(leftShade == rightShade),
        shade_(static_cast<int16_t>(leftShade)),
        colours_{in.colourKey & PlatformColourMask, transparent, keyColour, shadeColour} {
    if (even_) return;
    // The source's share falls linearly across the rectangle from the left
    // shade to the right one.
    const int64_t rectWidth = int64_t{rect.right} - rect.left;
    shares_.resize(static_cast<size_t>(std::max(right_ - left_, 0)));
    for (int32_t x = left_; x < right_; ++x) {
      const int64_t shade = leftShade + int64_t{rightShade - leftShade} * (x - rect.left) / rectWidth;
      shares_[static_cast<size_t>(x - left_)] = static_cast<uint8_t>(255 - shade);
    }
  }

  // Builds the given rows on the scratch (all of the rectangle and the row
  // after it when null), each over the rectangle and the column after it,
  // which area weighting may touch.
  MEDIA_INLINE void Fill(PlatformSurface& scratch, const std::vector<int32_t>* rows) const {
    WithBlend([&](auto blend) MEDIA_INLINE {
      if (rows == nullptr) {
        for (int32_t y = rect_.top; y < readBottom_; ++y) FillRow(scratch, y, blend);
        return;
      }
      for (size_t n = 0; n < rows->size(); ++n) {
        const int32_t y = (*rows)[n];
        if (y != outside && (n == 0 || y != (*rows)[n - 1])) FillRow(scratch, y, blend);
      }
    });
  }

  // What a nearest-pixel resampler reads of every row, for its columns[i]
  // from first to end: the column where it lies in the copy (the first one
  // elsewhere), whether it does, and its share.
  struct Reads {
    std::vector<int32_t> columns;
    std::vector<uint32_t> inside;  // all ones or zero
    std::vector<int32_t> shares;
  };
  void PrepareReads(const int32_t* columns, int64_t first, int64_t end, Reads* reads) const {
    const auto size = static_cast<size_t>(std::max<int64_t>(end, 0));
    reads->columns.assign(size, left_);
    reads->inside.assign(size, 0);
    reads->shares.assign(size, 0);
    for (int64_t i = first; i < end; ++i) {
      const int32_t x = columns[i];
      if (x < left_ || x >= right_) continue;
      reads->columns[i] = x;
      reads->inside[i] = ~0u;
      reads->shares[i] = even_ ? 0 : shares_[static_cast<size_t>(x - left_)];
    }
  }

  // Row y of the copy at the prepared reads into row[i], for i from first to end.
  MEDIA_INLINE void ReadRow(int32_t y, const Reads& reads, int64_t first, int64_t end,
                            uint32_t* __restrict row) const {
    const Colours colours = colours_;
    if (y < top_ || y >= bottom_ || left_ >= right_) {
      std::fill(row + first, row + end, colours.key);
      return;
    }
    const uint32_t* from = in_.Row(y);
    if (even_) {
      const int32_t shade = shade_;
      ShadeGathered(from, reads, first, end, row, [shade](uint32_t value, uint32_t base, int32_t)
                        MEDIA_INLINE { return MediaBlendConstant(value, base, shade); });
    } else {
      ShadeGathered(from, reads, first, end, row, [](uint32_t value, uint32_t base, int32_t share)
                        MEDIA_INLINE { return MediaBlendAlpha(value, base, share); });
    }
  }

 private:
  // Runs the work with the blend of the even shade or of the shares.
  template <typename Work>
  MEDIA_INLINE void WithBlend(Work work) const {
    if (even_) {
      const int32_t shade = shade_;
      work([shade](uint32_t value, uint32_t base, int32_t)
               MEDIA_INLINE { return MediaBlendConstant(value, base, shade); });
    } else {
      const uint8_t* share = shares_.data();
      work([share](uint32_t value, uint32_t base, int32_t i)
               MEDIA_INLINE { return MediaBlendAlpha(value, base, share[i]); });
    }
  }

  struct Colours {
    uint32_t sourceKey, transparent, key, shade;
  };

  // row[i] for i from first to end; with no branch per pixel, the compiler
  // may take several at once.
  template <typename Blend>
  MEDIA_INLINE void ShadeGathered(const uint32_t* from, const Reads& reads, int64_t first,
                                  int64_t end, uint32_t* row, Blend blend) const {
    ShadeGathered(from, reads.columns.data(), reads.inside.data(), reads.shares.data(), first, end,
                  row, colours_, blend);
  }
  template <typename Blend>
  MEDIA_INLINE static void ShadeGathered(const uint32_t* __restrict from,
                                         const int32_t* __restrict columns,
                                         const uint32_t* __restrict inside,
                                         const int32_t* __restrict shares, int64_t first,
                                         int64_t end, uint32_t* __restrict row,
                                         const Colours colours, Blend blend) {
    for (int64_t i = first; i < end; ++i) {
      const int32_t share = shares[i];
      const uint32_t pixel = Pixel(from[columns[i]], colours, [&blend, share](uint32_t value, uint32_t base)
                                       MEDIA_INLINE { return blend(value, base, share); });
      row[i] = (pixel & inside[i]) | (colours.key & ~inside[i]);
    }
  }

  // The copy of one source pixel, blended towards its base.
  template <typename Blend>
  MEDIA_INLINE static uint32_t Pixel(uint32_t value, const Colours& colours, Blend blend) {
    const uint32_t base = (value & PlatformColourMask) == colours.transparent ? colours.key
                                                                              : colours.shade;
    return (value & PlatformColourMask) == colours.sourceKey ? base : blend(value, base);
  }

  // The key colour from column x1 up to x2 of row y, where the scratch has them.
  MEDIA_INLINE void Clear(PlatformSurface& scratch, int32_t y, int32_t x1, int32_t x2) const {
    if (y < 0 || y >= scratch.Height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, scratch.Width());
    if (x1 < x2) std::fill(scratch.Row(y) + x1, scratch.Row(y) + x2, colours_.key);
  }

  // One row; the loop has no branches, so the compiler may take several pixels at once.
  template <typename Blend>
  MEDIA_INLINE void FillRow(PlatformSurface& scratch, int32_t y, Blend blend) const {
    if (y < top_ || y >= bottom_ || left_ >= right_) {
      Clear(scratch, y, rect_.left, readRight_);
      return;
    }
    Clear(scratch, y, rect_.left, left_);
    Clear(scratch, y, right_, readRight_);
    const uint32_t* __restrict from = in_.Row(y) + left_;
    uint32_t* __restrict to = scratch.Row(y) + left_;
    const Colours colours = colours_;
    const int32_t count = right_ - left_;
    for (int32_t i = 0; i < count; ++i) {
      to[i] = Pixel(from[i], colours, [&blend, i](uint32_t value, uint32_t base)
                        MEDIA_INLINE { return blend(value, base, i); });
    }
  }

  const PlatformSurface& in_;
  MediaRect rect_;
  int32_t top_, bottom_, left_, right_, readRight_, readBottom_;
  bool even_;
  int32_t shade_;
  Colours colours_;
  std::vector<uint8_t> shares_;
};

// out[i] = in[i] where that is opaque, for i from first to end.
MEDIA_INLINE inline void CopyOpaque(const uint32_t* __restrict in, uint32_t* __restrict out,
                                    int64_t first, int64_t end, uint32_t transparent) {
  for (int64_t i = first; i < end; ++i) {
    out[i] = (in[i] & PlatformColourMask) != transparent ? in[i] : out[i];
  }
}

// The source positions a nearest-pixel resampler reads for destination
// offsets 0, stride, 2 x stride and so on below end.
std::vector<int32_t> NearestPositions(int64_t end, int32_t start, double scale, int32_t stride,
                                      int64_t limit) {
  return Positions((std::max<int64_t>(end, 0) + stride - 1) / stride, start, stride / scale, limit);
}

// Nearest pixel, one destination pixel per position; from the shaded copy
// when one is given.
template <bool keepAlpha>
MEDIA_INLINE inline void ResampleNormal(ResampleFrame& frame, const ShadedCopy* shaded,
                                        int32_t sourceX, int32_t sourceY, double horizontalScale,
                                        double verticalScale, int32_t x, int32_t y, int32_t width,
                                        int32_t height) {
  VYR_TRACE(sourceX, sourceY, x, y, width, height);
  const int64_t firstI = frame.FirstInside(x), endI = std::max(firstI, frame.EndInsideX(x, width));
  const int64_t firstJ = frame.FirstInside(y), endJ = frame.EndInsideY(y, height);
  const std::vector<int32_t> columns =
      NearestPositions(endI, sourceX, horizontalScale, 1, frame.ReadWidth());
  const std::vector<int32_t> rows =
      NearestPositions(endJ, sourceY, verticalScale, 1, frame.ReadHeight());
  int64_t readFirst = firstI, readEnd = endI;
  while (readFirst < readEnd && columns[readFirst] == outside) ++readFirst;
  while (readEnd > readFirst && columns[readEnd - 1] == outside) --readEnd;
  // Counted from the first column inside the destination, so no pointer
  // ever points before a row.
  const int32_t* column = columns.data() + firstI;
  const int64_t count = endI - firstI, readFrom = readFirst - firstI, readTo = readEnd - firstI;
  std::vector<uint32_t> ownRow;
  // Where a row's pixels are read: the columns, or one after the other in
  // a row the shaded copy made.
  std::vector<int32_t> sideBySide;
  ShadedCopy::Reads shadedReads;
  if (shaded != nullptr) {
    ownRow.resize(static_cast<size_t>(count));
    sideBySide.resize(static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) sideBySide[i] = static_cast<int32_t>(i);
    shaded->PrepareReads(column, readFrom, readTo, &shadedReads);
  }
  const int32_t* reads = shaded != nullptr ? sideBySide.data() : column;
  for (int64_t j = firstJ; j < endJ; ++j) {
    uint32_t* out = frame.OutRow(y + j) + (x + firstI);
    uint8_t* plane = keepAlpha ? frame.PlaneRow(y + j) + (x + firstI) : nullptr;
    if (rows[j] == outside) {
      if (keepAlpha) std::fill(plane, plane + count, 0);
      continue;
    }
    const uint32_t* in = nullptr;
    if (shaded != nullptr) {
      // Only the pixels this row reads are shaded, side by side.
      shaded->ReadRow(rows[j], shadedReads, readFrom, readTo, ownRow.data());
      in = ownRow.data();
    } else {
      in = frame.PixelRow(rows[j]);
      if (frame.ReadsItsOutput()) {
        ownRow.assign(in, in + frame.ReadWidth());
        in = ownRow.data();
      }
    }
    if (!keepAlpha) {
      if (shaded != nullptr) {
        CopyOpaque(in, out, readFrom, readTo, frame.Transparent());
      } else {
        CopyOpaque(in, column, out, readFrom, readTo, frame.Transparent());
      }
      continue;
    }
    const uint8_t* alpha = frame.AlphaRow(rows[j]);
    std::fill(plane, plane + readFrom, 0);
    std::fill(plane + readTo, plane + count, 0);
    for (int64_t i = readFrom; i < readTo; ++i) {
      const uint32_t value = in[reads[i]];
      const bool opaque = frame.Opaque(value);
      out[i] = opaque ? value : out[i];
      plane[i] = opaque ? (alpha != nullptr ? alpha[column[i]] : 255) : 0;
    }
  }
}

// Nearest pixel for every second position, drawn as a 2 x 2 block whose
// second column and row are drawn only inside the rectangle.
void ResampleLowResolution(ResampleFrame& frame, int32_t sourceX, int32_t sourceY,
                           double horizontalScale, double verticalScale, int32_t x, int32_t y,
                           int32_t width, int32_t height) {
  VYR_TRACE(sourceX, sourceY, x, y, width, height);
  const int64_t endI = frame.EndInsideX(x, width), endJ = frame.EndInsideY(y, height);
  const std::vector<int32_t> columns =
      NearestPositions(endI, sourceX, horizontalScale, 2, frame.ReadWidth());
  const std::vector<int32_t> rows =
      NearestPositions(endJ, sourceY, verticalScale, 2, frame.ReadHeight());
  const int64_t endM = static_cast<int64_t>(columns.size()),
                endN = static_cast<int64_t>(rows.size());
  for (int64_t n = frame.FirstInside(y) / 2; n < endN; ++n) {
    for (int64_t m = frame.FirstInside(x) / 2; m < endM; ++m) {
      for (int64_t j = 2 * n; j < std::min<int64_t>(2 * n + 2, height); ++j) {
        for (int64_t i = 2 * m; i < std::min<int64_t>(2 * m + 2, width); ++i) {
          frame.Visit(columns[m], rows[n], x + i, y + j);
        }
      }
    }
  }
}

}  // namespace

void AreaTaps(int64_t first, int64_t end, int32_t start, double scale, int64_t limit,
              std::vector<AreaTap>* taps, std::vector<size_t>* begins) {
  taps->clear();
  begins->assign(1, 0);
  for (int64_t i = first; i < end; ++i) {
    const double from = static_cast<double>(i) / scale + start;
    const double to = static_cast<double>(i + 1) / scale + start;
    // Positions before -1 or past the source hold nothing readable: the
    // visit skips them (whole steps of 1 are exact, so the fractions stay).
    const double last = std::trunc(std::min(to, static_cast<double>(limit) + 1));
    double at = from;
    if (at < -1) at += std::ceil(-1 - at);
    for (; at < last + 1; at += 1) {
      double weight = 1;
      if (at == from) {
        weight = std::trunc(at + 1) - at;
      } else if (std::trunc(at) == last) {
        weight = to - last;
      }
      // Unreadable positions add nothing: they are left out.
      const int64_t position = SourcePosition(at, limit);
      if (weight > 0 && position != outside) taps->push_back(AreaTap{position, weight});
    }
    begins->push_back(taps->size());
  }
}

namespace {

// Four destination pixels side by side, one per lane: their sums of
// weights, of each channel and of alpha are taken in the same order, tap
// after tap, as for one pixel alone, so every lane's sum is the one a pixel
// alone would have. A tap that adds nothing (transparent, or padding past a
// column's last tap) adds a weight of zero, which leaves every sum as it is.
constexpr int AreaLanes = 4;
typedef double AreaLane __attribute__((vector_size(AreaLanes * sizeof(double))));
typedef int64_t AreaMask __attribute__((vector_size(AreaLanes * sizeof(int64_t))));
typedef int32_t AreaInts __attribute__((vector_size(AreaLanes * sizeof(int32_t))));

// The column taps of groups of four destination columns, padded to the most
// taps any column has: for group g and tap k, the four lanes' positions and
// weights lie at [(g * taps + k) * AreaLanes].
struct AreaColumnGroups {
  int64_t taps = 0;
  std::vector<int32_t> positions;
  std::vector<double> weights;

  AreaColumnGroups(const std::vector<AreaTap>& columnTaps, const std::vector<size_t>& begins) {
    const size_t columns = begins.size() - 1;
    for (size_t i = 0; i < columns; ++i) {
      taps = std::max<int64_t>(taps, static_cast<int64_t>(begins[i + 1] - begins[i]));
    }
    const size_t groups = (columns + AreaLanes - 1) / AreaLanes;
    // A padding tap reads a readable pixel (there is one when any column has
    // a tap) with no weight.
    const int32_t readable = taps > 0 ? static_cast<int32_t>(columnTaps[0].position) : 0;
    positions.assign(groups * taps * AreaLanes, readable);
    weights.assign(groups * taps * AreaLanes, 0.0);
    for (size_t i = 0; i < columns; ++i) {
      const size_t group = i / AreaLanes, lane = i % AreaLanes;
      for (size_t c = begins[i]; c < begins[i + 1]; ++c) {
        const size_t at = (group * taps + (c - begins[i])) * AreaLanes + lane;
        positions[at] = static_cast<int32_t>(columnTaps[c].position);
        weights[at] = columnTaps[c].weight;
      }
    }
  }
};

// Truncated, and kept to a channel. Averages lie within a channel's range,
// give or take rounding, so they fit the integers they are truncated to.
MEDIA_INLINE inline AreaInts Channels(const AreaLane& averages) {
  const AreaInts truncated = __builtin_convertvector(averages, AreaInts);
  const AreaInts least = AreaInts{}, most = AreaInts{} + 255;
  return truncated < least ? least : truncated > most ? most : truncated;
}

// sum += weight * values, where values are whole numbers below 2^32, taken
// as doubles exactly: set below the mantissa of 2^52, which is then taken off.
// (Vectors go by reference: their passing by value differs with AVX.)
MEDIA_INLINE inline void AddWeighted(AreaLane& sum, const AreaLane& weight,
                                     const AreaMask& values) {
  const AreaMask twoTo52Bits = AreaMask{} + 0x4330000000000000;
  sum += weight * (reinterpret_cast<AreaLane>(values | twoTo52Bits) -
                   (AreaLane{} + 4503599627370496.0));
}

// Area-weighted: each destination pixel averages the source pixels it covers.
template <bool keepAlpha>
MEDIA_INLINE inline void ResampleAntiAlias(ResampleFrame& frame, int32_t sourceX, int32_t sourceY,
                                           double horizontalScale, double verticalScale, int32_t x,
                                           int32_t y, int32_t width, int32_t height) {
  VYR_TRACE(sourceX, sourceY, x, y, width, height);
  const int64_t firstI = frame.FirstInside(x), endI = frame.EndInsideX(x, width);
  const int64_t firstJ = frame.FirstInside(y), endJ = frame.EndInsideY(y, height);
  if (firstI >= endI || firstJ >= endJ) return;
  std::vector<AreaTap> columnTaps, rowTaps;
  std::vector<size_t> columnBegins, rowBegins;
  AreaTaps(firstI, endI, sourceX, horizontalScale, frame.ReadWidth(), &columnTaps, &columnBegins);
  AreaTaps(firstJ, endJ, sourceY, verticalScale, frame.ReadHeight(), &rowTaps, &rowBegins);
  const AreaColumnGroups groups(columnTaps, columnBegins);
  const int64_t taps = groups.taps;
  const AreaMask colourMask = AreaMask{} + PlatformColourMask;
  const AreaMask transparent = AreaMask{} + frame.Transparent();
  const AreaMask byte = AreaMask{} + 0xFF;
  for (int64_t j = firstJ; j < endJ; ++j) {
    uint32_t* out = frame.OutRow(y + j);
    uint8_t* plane = keepAlpha ? frame.PlaneRow(y + j) : nullptr;
    const size_t rowsBegin = rowBegins[j - firstJ], rowsEnd = rowBegins[j - firstJ + 1];
    for (int64_t i0 = firstI, group = 0; i0 < endI; i0 += AreaLanes, ++group) {
      AreaLane total = {}, blue = {}, green = {}, red = {}, alpha = {};
      for (size_t r = rowsBegin; r < rowsEnd; ++r) {
        const uint32_t* pixels = frame.PixelRow(rowTaps[r].position);
        const uint8_t* alphas = keepAlpha ? frame.AlphaRow(rowTaps[r].position) : nullptr;
        const double rowWeight = rowTaps[r].weight;
        for (int64_t k = 0; k < taps; ++k) {
          const size_t at = static_cast<size_t>((group * taps + k) * AreaLanes);
          const int32_t* positions = &groups.positions[at];
          AreaMask values, alphaValues = AreaMask{} + 255;
          AreaLane columnWeight;
          for (int lane = 0; lane < AreaLanes; ++lane) {
            values[lane] = pixels[positions[lane]];
            if (keepAlpha && alphas != nullptr) alphaValues[lane] = alphas[positions[lane]];
            columnWeight[lane] = groups.weights[at + lane];
          }
          const AreaMask opaque = (values & colourMask) != transparent;
          const AreaLane unmasked = columnWeight * rowWeight * horizontalScale * verticalScale;
          const AreaLane w =
              reinterpret_cast<AreaLane>(reinterpret_cast<AreaMask>(unmasked) & opaque);
          total += w;
          AddWeighted(blue, w, values & byte);
          AddWeighted(green, w, (values >> 8) & byte);
          AddWeighted(red, w, (values >> 16) & byte);
          if (keepAlpha) AddWeighted(alpha, w, alphaValues);
        }
      }
      // Exactly 1.0 is not divided; below 0.5 nothing is written.
      const AreaMask written = total >= 0.5;
      const AreaLane divisor = (written & (total != 1.0)) != 0 ? total : AreaLane{} + 1.0;
      const AreaInts colours = Channels(red / divisor) << 16 | Channels(green / divisor) << 8 |
                               Channels(blue / divisor);
      const AreaInts opacities = Channels(alpha / divisor);
      for (int lane = 0; lane < AreaLanes && i0 + lane < endI; ++lane) {
        const int64_t i = i0 + lane;
        const uint32_t colour =
            written[lane] != 0 ? static_cast<uint32_t>(colours[lane]) : frame.Transparent();
        if (colour != frame.Transparent()) {
          out[x + i] = colour;
          if (keepAlpha) plane[x + i] = static_cast<uint8_t>(opacities[lane]);
        } else if (keepAlpha) {
          plane[x + i] = 0;
        }
      }
    }
  }
}

// The alpha variants give the destination a plane when it has none.
void EnsurePlane(MediaSurface* destination) {
  VYR_TRACE(destination);
  if (destination->alpha != nullptr) return;
  const size_t size =
      static_cast<size_t>(destination->width) * static_cast<size_t>(destination->height);
  VYR_MALLOC(destination->alpha, size, PlatformCategoryImage);
  if (destination->alpha != nullptr) memset(destination->alpha, 255, size);
}

enum class Resampler { Normal, LowResolution, AntiAlias };

// Runs a resampler and leaves the destination's plane honoured (alpha
// variants) or ignored (plain ones). The nearest-pixel resampler may read
// the shaded copy (its size limited by the pixel source's) instead.
MEDIA_PIXEL_LOOPS void Resample(Resampler resampler, bool keepAlpha, uint32_t transparent,
                                MediaSurface* source, MediaSurface* pixelSource,
                                MediaSurface* destination, int32_t sourceX, int32_t sourceY,
                                double horizontalScale, double verticalScale, int32_t x, int32_t y,
                                int32_t width, int32_t height, const ShadedCopy* shaded = nullptr) {
  VYR_TRACE(static_cast<int>(resampler), keepAlpha, sourceX, sourceY, x, y, width, height);
  if (keepAlpha) EnsurePlane(destination);
  keepAlpha = keepAlpha && destination->alpha != nullptr;
  if (UsableScales(horizontalScale, verticalScale)) {
    ResampleFrame frame(source, pixelSource, destination, transparent, keepAlpha);
    switch (resampler) {
      case Resampler::Normal:
        if (keepAlpha) {
          ResampleNormal<true>(frame, shaded, sourceX, sourceY, horizontalScale, verticalScale, x,
                               y, width, height);
        } else {
          ResampleNormal<false>(frame, shaded, sourceX, sourceY, horizontalScale, verticalScale,
                                x, y, width, height);
        }
        break;
      case Resampler::LowResolution:
        ResampleLowResolution(frame, sourceX, sourceY, horizontalScale, verticalScale, x, y, width,
                              height);
        break;
      case Resampler::AntiAlias:
        if (keepAlpha) {
          ResampleAntiAlias<true>(frame, sourceX, sourceY, horizontalScale, verticalScale, x, y,
                                  width, height);
        } else {
          ResampleAntiAlias<false>(frame, sourceX, sourceY, horizontalScale, verticalScale, x, y,
                                   width, height);
        }
        break;
    }
  }
  destination->ignoreAlpha = keepAlpha ? 0 : 1;
}

}  // namespace

void VyrMediaGraphics::ScaleBitmapNormal(MediaSurface* source, MediaSurface* pixelSource,
                                         MediaSurface* destination, int32_t sourceX,
                                         int32_t sourceY, double horizontalScale,
                                         double verticalScale, int32_t destinationX,
                                         int32_t destinationY, int32_t destinationWidth,
                                         int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::Normal, false, GetTransCol(), source, pixelSource, destination, sourceX,
           sourceY, horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

void VyrMediaGraphics::ScaleBitmapNormalA(MediaSurface* source, MediaSurface* pixelSource,
                                          MediaSurface* destination, int32_t sourceX,
                                          int32_t sourceY, double horizontalScale,
                                          double verticalScale, int32_t destinationX,
                                          int32_t destinationY, int32_t destinationWidth,
                                          int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::Normal, true, GetTransCol(), source, pixelSource, destination, sourceX,
           sourceY, horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

void VyrMediaGraphics::ScaleBitmapLowRes(MediaSurface* source, MediaSurface* pixelSource,
                                         MediaSurface* destination, int32_t sourceX,
                                         int32_t sourceY, double horizontalScale,
                                         double verticalScale, int32_t destinationX,
                                         int32_t destinationY, int32_t destinationWidth,
                                         int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::LowResolution, false, GetTransCol(), source, pixelSource, destination,
           sourceX, sourceY, horizontalScale, verticalScale, destinationX, destinationY,
           destinationWidth, destinationHeight);
}

void VyrMediaGraphics::ScaleBitmapLowResA(MediaSurface* source, MediaSurface* pixelSource,
                                          MediaSurface* destination, int32_t sourceX,
                                          int32_t sourceY, double horizontalScale,
                                          double verticalScale, int32_t destinationX,
                                          int32_t destinationY, int32_t destinationWidth,
                                          int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::LowResolution, true, GetTransCol(), source, pixelSource, destination, sourceX,
           sourceY, horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

void VyrMediaGraphics::ScaleBitmapAntiAlias(MediaSurface* source, MediaSurface* pixelSource,
                                            MediaSurface* destination, int32_t sourceX,
                                            int32_t sourceY, double horizontalScale,
                                            double verticalScale, int32_t destinationX,
                                            int32_t destinationY, int32_t destinationWidth,
                                            int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::AntiAlias, false, GetTransCol(), source, pixelSource, destination, sourceX,
           sourceY, horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

void VyrMediaGraphics::ScaleBitmapAntiAliasA(MediaSurface* source, MediaSurface* pixelSource,
                                             MediaSurface* destination, int32_t sourceX,
                                             int32_t sourceY, double horizontalScale,
                                             double verticalScale, int32_t destinationX,
                                             int32_t destinationY, int32_t destinationWidth,
                                             int32_t destinationHeight) {
  VYR_TRACE(source, pixelSource, destination, sourceX, sourceY, horizontalScale, verticalScale);
  Resample(Resampler::AntiAlias, true, GetTransCol(), source, pixelSource, destination, sourceX,
           sourceY, horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

namespace {

// The scratch's rows of the shaded copy.
MEDIA_PIXEL_LOOPS void FillShadedRows(const ShadedCopy& copy, PlatformSurface& scratch,
                                      const std::vector<int32_t>* rows) {
  VYR_TRACE(rows);
  copy.Fill(scratch, rows);
}

}  // namespace

void VyrMediaGraphics::ShadeSource(MediaSurface* source, const MediaRect& rect, int32_t leftShade,
                                   int32_t rightShade, uint32_t shadeColour,
                                   const std::vector<int32_t>* rows) {
  VYR_TRACE(source, leftShade, rightShade, shadeColour, rows);
  ShadeScratch->Pixels()->colourKey = ColourTable[0];
  const ShadedCopy copy(*source->Pixels(), *ShadeScratch->Pixels(), rect, leftShade, rightShade,
                        shadeColour, ColourTable[0], GetTransCol() & PlatformColourMask);
  FillShadedRows(copy, *ShadeScratch->Pixels(), rows);
  CopyAlphaChannelNormal(source, ShadeScratch, rect.left, rect.top, rect);
}

void VyrMediaGraphics::ScaleBitmap(MediaSurface* source, MediaSurface* destination, int32_t sourceX,
                                   int32_t sourceY, int32_t sourceWidth, int32_t sourceHeight,
                                   int32_t destinationX, int32_t destinationY,
                                   int32_t destinationWidth, int32_t destinationHeight,
                                   int32_t leftShade, int32_t rightShade, uint32_t shadeColour,
                                   bool lowResolution, bool antiAlias) {
  VYR_TRACE(source, destination, sourceX, sourceY, sourceWidth, sourceHeight, destinationX,
            destinationY, destinationWidth, destinationHeight, leftShade, rightShade, shadeColour,
            lowResolution, antiAlias);
  if (sourceWidth <= 0 || sourceHeight <= 0 || destinationWidth <= 0 || destinationHeight <= 0)
    return;
  const double horizontalScale = static_cast<double>(destinationWidth) / sourceWidth;
  const double verticalScale = static_cast<double>(destinationHeight) / sourceHeight;
  // Clipped at the top and left only; the resamplers keep to both surfaces.
  // Nothing shows when the clip leaves no rows or columns; otherwise the
  // shift is less than the source's size and fits.
  if (int64_t{destinationHeight} + std::min(destinationY, 0) <= 0) return;
  if (int64_t{destinationWidth} + std::min(destinationX, 0) <= 0) return;
  int64_t x = sourceX, y = sourceY, width = sourceWidth, height = sourceHeight;
  if (destinationY < 0) {
    const int64_t d = static_cast<int64_t>(destinationY / verticalScale);
    y -= d;
    height += d;
    destinationHeight += destinationY;
    destinationY = 0;
  }
  if (destinationX < 0) {
    const int64_t d = static_cast<int64_t>(destinationX / horizontalScale);
    x -= d;
    width += d;
    destinationWidth += destinationX;
    destinationX = 0;
  }
  if (width <= 0 || height <= 0 || x + width > INT32_MAX || y + height > INT32_MAX) return;
  sourceX = static_cast<int32_t>(x);
  sourceY = static_cast<int32_t>(y);
  sourceWidth = static_cast<int32_t>(width);
  sourceHeight = static_cast<int32_t>(height);

  const Resampler resampler = lowResolution ? Resampler::LowResolution
                              : antiAlias   ? Resampler::AntiAlias
                                            : Resampler::Normal;
  const bool keepAlpha = !IsFinalSurface(destination) && !GetIgnoreAlpha(source);
  MediaSurface* pixels = source;
  if ((leftShade != 0 || rightShade != 0) && ShadeScratch != nullptr) {
    const MediaRect rect{sourceX, sourceY, sourceX + sourceWidth, sourceY + sourceHeight};
    if (resampler == Resampler::Normal && destination != source && destination != ShadeScratch) {
      // Nearest pixels are shaded as they are read, not on the scratch first.
      const ShadedCopy copy(*source->Pixels(), *ShadeScratch->Pixels(), rect, leftShade,
                            rightShade, shadeColour, ColourTable[0],
                            GetTransCol() & PlatformColourMask);
      Resample(resampler, keepAlpha, GetTransCol(), source, ShadeScratch, destination, sourceX,
               sourceY, horizontalScale, verticalScale, destinationX, destinationY,
               destinationWidth, destinationHeight, &copy);
      return;
    }
    if (resampler == Resampler::AntiAlias) {
      ShadeSource(source, rect, leftShade, rightShade, shadeColour, nullptr);
    } else {
      // A nearest-pixel resampler reads only some rows: only those are shaded.
      const std::vector<int32_t> rows = NearestPositions(
          std::min<int64_t>(destinationHeight,
                            int64_t{destination->Pixels()->Height()} - destinationY),
          sourceY, verticalScale, resampler == Resampler::LowResolution ? 2 : 1,
          std::min(ShadeScratch->Pixels()->Height(), source->height));
      ShadeSource(source, rect, leftShade, rightShade, shadeColour, &rows);
    }
    pixels = ShadeScratch;
  }
  Resample(resampler, keepAlpha, GetTransCol(), source, pixels, destination, sourceX, sourceY,
           horizontalScale, verticalScale, destinationX, destinationY, destinationWidth,
           destinationHeight);
}

void VyrMediaGraphics::ConvertBitmapToLowResolution(MediaSurface* record, int32_t x, int32_t y,
                                                    int32_t width, int32_t height) {
  VYR_TRACE(record, x, y, width, height);
  PlatformSurface& pixels = *record->Pixels();
  const uint32_t transparent = GetTransCol() & PlatformColourMask;
  // The rectangle, kept inside the surface.
  const int64_t left = std::max<int64_t>(x, 0), top = std::max<int64_t>(y, 0);
  const int64_t right = std::min<int64_t>(int64_t{x} + width, pixels.Width());
  const int64_t bottom = std::min<int64_t>(int64_t{y} + height, pixels.Height());
  // Blocks keep their places relative to (x, y); the first is the one that meets the surface.
  for (int64_t by = y + (top - y) / 2 * 2; by < bottom; by += 2) {
    for (int64_t bx = x + (left - x) / 2 * 2; bx < right; bx += 2) {
      int32_t count = 0, opaque = 0;
      uint32_t blue = 0, green = 0, red = 0;
      for (int64_t py = std::max(by, top); py < std::min(by + 2, bottom); ++py) {
        for (int64_t px = std::max(bx, left); px < std::min(bx + 2, right); ++px) {
          const uint32_t value = pixels.Row(static_cast<int32_t>(py))[px];
          ++count;
          if ((value & PlatformColourMask) == transparent) continue;
          ++opaque;
          blue += value & 0xFF;
          green += (value >> 8) & 0xFF;
          red += (value >> 16) & 0xFF;
        }
      }
      if (count == 0) continue;
      // A lone transparent pixel stays transparent rather than dividing by zero.
      const uint32_t colour = opaque == 0 || opaque < count / 2
                                  ? GetTransCol()
                                  : (red / opaque) << 16 | (green / opaque) << 8 | (blue / opaque);
      for (int64_t py = std::max(by, top); py < std::min(by + 2, bottom); ++py) {
        for (int64_t px = std::max(bx, left); px < std::min(bx + 2, right); ++px) {
          pixels.Row(static_cast<int32_t>(py))[px] = colour;
        }
      }
    }
  }
}
