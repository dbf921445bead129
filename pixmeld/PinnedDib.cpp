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
    if (dc_.Open(CreateDIBSectionOnBits(static_cast<const BITMAPINFO*>(bytes_),
                                        static_cast<uint8_t*>(bytes_) + 40)))
        return true;
    Release();
    return false;
}

void PinnedDib::Release() {
    dc_.Release();
    if (bytes_) env_->ReleasePrimitiveArrayCritical(array_, bytes_, 0);
    bytes_ = nullptr;
    env_ = nullptr;
    array_ = nullptr;
}

}  // namespace pixmeld
