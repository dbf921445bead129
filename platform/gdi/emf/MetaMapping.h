#pragma once
// The mapping state a metafile sets up for itself (mapping mode, window and
// viewport, world transform), kept by the player rather than by the device
// context: the metafile's "device" is its reference device, which playback
// maps onto the caller's rectangle, so the device context only ever sees the
// combined transform. Fixed mapping modes use the reference device's size
// from the header, as they did when the file was recorded.

#include <cstdint>

#include "platform/gdi/emf/Affine.h"

namespace gdi::emf {

class MetaMapping {
  public:
    MetaMapping(const int32_t devicePx[2], const int32_t deviceMm[2]);

    void SetMapMode(int mode);
    void SetWindowOrg(int32_t x, int32_t y) { wndOrgX_ = x, wndOrgY_ = y; }
    void SetViewportOrg(int32_t x, int32_t y) { vpOrgX_ = x, vpOrgY_ = y; }
    void SetWindowExt(int32_t x, int32_t y);
    void SetViewportExt(int32_t x, int32_t y);
    void ScaleWindowExt(int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen);
    void ScaleViewportExt(int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen);
    // False (and no change) when the result would not be a usable mapping.
    bool SetWorld(const Affine& world);
    bool ModifyWorld(const Affine& xf, uint32_t mode);

    bool WorldIsIdentity() const {
        return world_.m11 == 1 && world_.m12 == 0 && world_.m21 == 0 && world_.m22 == 1 &&
               world_.dx == 0 && world_.dy == 0;
    }
    // Logical coordinates of the metafile to its reference device.
    Affine ToDevice() const;

  private:
    bool Scalable() const;
    void FixIsotropic();

    int mode_ = 1;  // MM_TEXT
    int64_t devX_, devY_, mmX_, mmY_;
    int32_t wndOrgX_ = 0, wndOrgY_ = 0, vpOrgX_ = 0, vpOrgY_ = 0;
    int32_t wndExtX_ = 1, wndExtY_ = 1, vpExtX_ = 1, vpExtY_ = 1;
    Affine world_;
};

}  // namespace gdi::emf
