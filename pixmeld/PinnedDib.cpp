#include "pixmeld/PinnedDib.h"

#include <cstring>

#include "pixmeld/CDIB.h"
#include "platform/gdi/GdiExtensions.h"

namespace pixmeld {

bool PinnedDib::Open(JNIEnv* env, jbyteArray array, int width, int height) {
    Release();
    const uint64_t image = CDIB::ImageSizeFor(width, height, 24);
    if (!env || !array || image > kMaxPinnedBytes) return false;
    if (uint64_t(env->GetArrayLength(array)) != 40 + image) return false;
    bytes_ = env->GetPrimitiveArrayCritical(array, nullptr);
    if (!bytes_) return false;
    env_ = env;
    array_ = array;
    // The header CDIB writes, in front of the pixels.
    BITMAPINFOHEADER h{};
    h.biSize = 40;
    h.biWidth = width;
    h.biHeight = height;
    h.biPlanes = 1;
    h.biBitCount = 24;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<DWORD>(image);
    std::memcpy(bytes_, &h, sizeof h);
    bitmap_ = CreateDIBSectionOnBits(static_cast<const BITMAPINFO*>(bytes_),
                                     static_cast<uint8_t*>(bytes_) + 40);
    dc_ = bitmap_ ? CreateCompatibleDC(nullptr) : nullptr;
    old_ = dc_ ? SelectObject(dc_, bitmap_) : nullptr;
    if (!old_ || old_ == HGDI_ERROR) {
        old_ = nullptr;
        Release();
        return false;
    }
    return true;
}

void PinnedDib::Release() {
    if (dc_ && old_) SelectObject(dc_, old_);
    old_ = nullptr;
    if (bitmap_) DeleteObject(bitmap_);
    bitmap_ = nullptr;
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
    if (bytes_) env_->ReleasePrimitiveArrayCritical(array_, bytes_, 0);
    bytes_ = nullptr;
    env_ = nullptr;
    array_ = nullptr;
}

}  // namespace pixmeld
