#pragma once
// A memory DC with a DIB section of its own selected, for the renders that
// play into pixels someone else owns (a view of the target's bitmap, a Java
// array). Release() (or the destructor) puts the DC's first bitmap back and
// deletes the section and the DC; releasing an empty one does nothing.

#include "platform/gdi/Gdi.h"

namespace pixmeld {

class SectionDc {
  public:
    SectionDc() = default;
    ~SectionDc() { Release(); }
    SectionDc(const SectionDc&) = delete;
    SectionDc& operator=(const SectionDc&) = delete;

    // Takes `section` (null or not; it is deleted if this fails). False,
    // with nothing held, when the DC cannot be made or cannot take it.
    bool Open(HBITMAP section);
    void Release();

    HDC Dc() const { return dc_; }
    HBITMAP Section() const { return section_; }

  private:
    HBITMAP section_ = nullptr;
    HGDIOBJ old_ = nullptr;
    HDC dc_ = nullptr;
};

}  // namespace pixmeld
