/*
 * Ties a section to a memory DC, with Release() also clearing up after a half-finished Open().
 */
#include "pixmeld/SectionDc.h"

namespace pixmeld {

bool SectionDc::Open(HBITMAP section) {
    Release();
    section_ = section;
    dc_ = section_ ? CreateCompatibleDC(nullptr) : nullptr;
    old_ = dc_ ? SelectObject(dc_, section_) : nullptr;
    if (!old_ || old_ == HGDI_ERROR) {
        // HGDI_ERROR is no object, so Release() must not select it back.
        old_ = nullptr;
        Release();
        return false;
    }
    return true;
}

void SectionDc::Release() {
    if (dc_ && old_) SelectObject(dc_, old_);
    old_ = nullptr;
    if (section_) DeleteObject(section_);
    section_ = nullptr;
    if (dc_) DeleteDC(dc_);
    dc_ = nullptr;
}

}  // namespace pixmeld
