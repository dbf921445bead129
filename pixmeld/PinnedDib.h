#pragma once
// A render's packed DIB made in the Java array itself: the header written at
// its start and a DIB section over the rest, drawn into while the array is
// pinned (GetPrimitiveArrayCritical). The picture then needs no bitmap of
// its own and no copy into Java, whatever its size; a new Java array is
// zeroed, as a new bitmap is.
//
// While pinned no JNI call may be made, and the collector waits for the pin
// to go. So Play() holds it only for a few milliseconds at a time: between
// two records it lets the array go and pins it again, and if the collector
// moved it meanwhile the section follows it (MoveDIBSectionBits). The
// records draw exactly what they would in one go. A VM that hands out a copy
// instead of pinning keeps its copy to the end (letting it go would copy the
// whole array back each time), and it does not hold up its collector.
// Release() (or the destructor) unpins the array and deletes the DC and
// section; the array itself stays the caller's.

#include <jni.h>

#include <chrono>

#include "pixmeld/SectionDc.h"
#include "platform/gdi/Gdi.h"

namespace pixmeld {

class PinnedDib {
  public:
    using Clock = std::chrono::steady_clock;
    // The array is let go once it has been pinned this long, at the next
    // check; the clock is read every kCheckEvery records, which costs more
    // than most records do.
    static constexpr Clock::duration kMaxHold = std::chrono::milliseconds(2);
    static constexpr int kCheckEvery = 16;

    explicit PinnedDib(Clock::duration maxHold = kMaxHold, int checkEvery = kCheckEvery)
        : maxHold_(maxHold), checkEvery_(checkEvery) {}
    ~PinnedDib() { Release(); }
    PinnedDib(const PinnedDib&) = delete;
    PinnedDib& operator=(const PinnedDib&) = delete;

    // Pins `array` (40 + the image size of a 24-bit width x height DIB
    // long), writes the header and makes the DC. False, with nothing held,
    // when it cannot be pinned or the section cannot be made.
    bool Open(JNIEnv* env, jbyteArray array, int width, int height);
    // Plays `emf` into the DC with `page` as its bounds. False when the
    // array could not be pinned again (the VM is out of memory, its error
    // pending): the records after it were not played.
    bool Play(HENHMETAFILE emf, const RECT& page);
    void Release();

    HDC Dc() const { return dc_.Dc(); }

  private:
    // Between two records: lets the array go and pins it again now and then.
    static BOOL Breathe(void* self);
    // Lets the array go and pins it again; false (nothing pinned) on failure.
    bool Repin();

    Clock::duration maxHold_;
    int checkEvery_, uncheckedRecords_ = 0;
    Clock::time_point pinnedAt_{};
    JNIEnv* env_ = nullptr;
    jbyteArray array_ = nullptr;
    void* bytes_ = nullptr;
    bool copy_ = false;
    SectionDc dc_;
};

}  // namespace pixmeld
