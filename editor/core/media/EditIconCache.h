// Scaled copies of 32 x 32 icons, kept beside the images they were made
// from, so that an icon drawn at one size many times is scaled and scanned
// once. The media object owns the cache and forgets an image's copy when
// the image is deleted.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "editor/core/media/EditPixmap.h"

struct EditScaledIcon {
  int32_t size = 0;  // the side of the copy held, 0 for none
  EditPixmap pixmap;
  // 1 where a column or row of the copy holds no opaque pixel.
  std::vector<uint8_t> clearColumns;
  std::vector<uint8_t> clearRows;
};

class EditIconCache {
 public:
  // The copy of the image, empty at first.
  EditScaledIcon& For(const EditPixmap* image);
  void Forget(const EditPixmap* image);
  size_t Count() const { return entries_.size(); }

 private:
  std::map<const EditPixmap*, EditScaledIcon> entries_;
};
