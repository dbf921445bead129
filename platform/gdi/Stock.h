// The stock objects (GetStockObject) and the device's fixed figures: the
// screen a memory DC is compatible with is 1024 × 768 pixels of 96 dpi,
// 271 × 203 mm, as in the reference recordings.
#pragma once

#include <memory>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Object.h"

namespace gdi {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kScreenWidthMm = 271;
constexpr int kScreenHeightMm = 203;
constexpr int kScreenDpi = 96;

// Stock object by GetStockObject index, or null; and its handle.
std::shared_ptr<Object> StockObject(int index);
HGDIOBJ StockHandle(int index);
// The 1 × 1 monochrome bitmap every new memory DC starts with.
std::shared_ptr<Bitmap> DefaultBitmap();

}  // namespace gdi
