#pragma once
// A render's packed DIB made in the Java array itself: the header written at
// its start and a DIB section over the rest, drawn into while the array is
// pinned (GetPrimitiveArrayCritical). The picture then needs no bitmap of
// its own and no copy into Java; a new Java array is zeroed, as a new bitmap
// is. While pinned no JNI call may be made, and the render makes none; the
// pin is held only for pictures small enough to draw in a moment, since it
// can hold up the Java heap's collector meanwhile.
// Release() (or the destructor) unpins the array and deletes the DC and
// section; the array itself stays the caller's.

#include <jni.h>

#include <cstddef>

#include "pixmeld/SectionDc.h"
#include "platform/gdi/Gdi.h"

namespace pixmeld {

class PinnedDib {
  public:
    // Pixel bytes beyond which the array is not pinned for a render.
    static constexpr size_t kMaxPinnedBytes = size_t(8) << 20;

    PinnedDib() = default;
    ~PinnedDib() { Release(); }
    PinnedDib(const PinnedDib&) = delete;
    PinnedDib& operator=(const PinnedDib&) = delete;

    // Pins `array` (40 + the image size of a 24-bit width x height DIB
    // long), writes the header and makes the DC. False, with nothing held,
    // when it cannot be pinned or the section cannot be made.
    bool Open(JNIEnv* env, jbyteArray array, int width, int height);
    void Release();

    HDC Dc() const { return dc_.Dc(); }

  private:
    JNIEnv* env_ = nullptr;
    jbyteArray array_ = nullptr;
    void* bytes_ = nullptr;
    SectionDc dc_;
};

}  // namespace pixmeld
