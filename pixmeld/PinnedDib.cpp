/*
 * Keeps one DIB section over a Java array's bytes while the array is pinned, let go and pinned
 * again. Open() sets this up, Play() passes Breathe() to the player as its callback, and Breathe()
 * calls Repin() when the hold has run out. They share bytes_, which is non-null exactly while a
 * pin is held.
 */
#include "pixmeld/PinnedDib.h"

#include <cstring>

#include "pixmeld/CDIB.h"
#include "platform/gdi/GdiExtensions.h"

namespace pixmeld {

bool PinnedDib::Open(JNIEnv* env, jbyteArray array, int width, int height) {
    Release();
    const uint64_t image = CDIB::ImageSizeFor(width, height, 24);
    // Measured before the pin, since no JNI call may follow it; 8 x 8 pixels need 40 + 8 * 24 =
    // 232 bytes.
    if (!env || !array || uint64_t(env->GetArrayLength(array)) != 40 + image) return false;
    jboolean isCopy = JNI_FALSE;
    bytes_ = env->GetPrimitiveArrayCritical(array, &isCopy);
    if (!bytes_) return false;
    env_ = env;
    array_ = array;
    copy_ = isCopy == JNI_TRUE;
    pinnedAt_ = Clock::now();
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

bool PinnedDib::Play(HENHMETAFILE emf, const RECT& page) {
    if (!bytes_) return false;
    // A failed Repin() leaves bytes_ null, so the last test catches it whatever the player
    // returns.
    return PlayEnhMetaFileWithBreaks(dc_.Dc(), emf, &page, &PinnedDib::Breathe, this) && bytes_;
}

BOOL PinnedDib::Breathe(void* self) {
    auto* pinned = static_cast<PinnedDib*>(self);
    // With checkEvery_ at 16, fifteen calls return here and the sixteenth reads the clock.
    if (pinned->copy_ || ++pinned->uncheckedRecords_ < pinned->checkEvery_) return TRUE;
    pinned->uncheckedRecords_ = 0;
    return Clock::now() - pinned->pinnedAt_ < pinned->maxHold_ || pinned->Repin();
}

bool PinnedDib::Repin() {
    env_->ReleasePrimitiveArrayCritical(array_, bytes_, 0);
    void* before = bytes_;
    jboolean isCopy = JNI_FALSE;
    bytes_ = env_->GetPrimitiveArrayCritical(array_, &isCopy);
    if (!bytes_) return false;
    copy_ = isCopy == JNI_TRUE;
    pinnedAt_ = Clock::now();
    return bytes_ == before ||
           MoveDIBSectionBits(dc_.Section(), static_cast<uint8_t*>(bytes_) + 40);
}

void PinnedDib::Release() {
    // The section goes first because its pixels are the pinned bytes.
    dc_.Release();
    if (bytes_) env_->ReleasePrimitiveArrayCritical(array_, bytes_, 0);
    bytes_ = nullptr;
    env_ = nullptr;
    array_ = nullptr;
    copy_ = false;
}

}  // namespace pixmeld
