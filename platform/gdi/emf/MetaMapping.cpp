/*
 * Turns a metafile's mapping records into window and viewport extents, origins and a world
 * transform, which ToDevice folds into one affine. Callers change the state piecemeal and ask for
 * the combined transform when they need it; nothing is cached here. The mode governs the extents:
 * only the two scalable modes accept new ones, so the mode has to be set first. Requests that
 * cannot be used leave the state as it was.
 */
#include "platform/gdi/emf/MetaMapping.h"

#include <cstdlib>

namespace gdi::emf {

namespace {
// The lower limit is INT32_MIN + 1, so the negative of any result still fits in an int32_t.
int32_t Clamp32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN + 1) return INT32_MIN + 1;
    return static_cast<int32_t>(v);
}
}  // namespace

MetaMapping::MetaMapping(const int32_t devicePx[2], const int32_t deviceMm[2])
    : devX_(devicePx[0]), devY_(devicePx[1]), mmX_(deviceMm[0]), mmY_(deviceMm[1]) {}

bool MetaMapping::Scalable() const {
    return mode_ == MM_ISOTROPIC || mode_ == MM_ANISOTROPIC;
}

void MetaMapping::SetMapMode(int mode) {
    if (mode < MM_TEXT || mode > MM_ANISOTROPIC) return;
    // Window extents of the fixed modes: the device's size in the mode's unit.
    auto fixed = [&](int64_t num, int64_t den) {
        // With a device of 1000 pixels and 10 mm, MM_LOMETRIC gives a window of 100 and a viewport
        // of 1000, so one unit of 0.1 mm covers 10 pixels.
        wndExtX_ = Clamp32(mmX_ * num / den);
        wndExtY_ = Clamp32(mmY_ * num / den);
        vpExtX_ = Clamp32(devX_);
        // The negative extent makes y grow upwards, as the metric and English modes require.
        vpExtY_ = Clamp32(-devY_);
    };
    switch (mode) {
        case MM_TEXT:
            wndExtX_ = wndExtY_ = vpExtX_ = vpExtY_ = 1;
            break;
        case MM_LOMETRIC:
            fixed(10, 1);
            break;
        case MM_HIMETRIC:
            fixed(100, 1);
            break;
        case MM_LOENGLISH:
            // An inch is 25.4 mm, so hundredths of an inch are mm * 100 / 25.4, kept in integers
            // as mm * 1000 / 254.
            fixed(1000, 254);
            break;
        case MM_HIENGLISH:
            fixed(10000, 254);
            break;
        case MM_TWIPS:
            fixed(14400, 254);
            break;
        case MM_ISOTROPIC:
            // Entering the isotropic mode starts from the metric extents.
            if (mode_ != MM_ISOTROPIC) fixed(10, 1);
            break;
        default:
            // Only MM_ANISOTROPIC gets here, and it keeps the extents of the mode before it.
            break;
    }
    mode_ = mode;
    if (mode_ == MM_ISOTROPIC) FixIsotropic();
}

void MetaMapping::SetWindowExt(int32_t x, int32_t y) {
    // Extents are fixed outside the scalable modes, and a zero window extent would become a
    // divisor in ToDevice.
    if (!Scalable() || x == 0 || y == 0) return;
    wndExtX_ = x, wndExtY_ = y;
    if (mode_ == MM_ISOTROPIC) FixIsotropic();
}

void MetaMapping::SetViewportExt(int32_t x, int32_t y) {
    if (!Scalable() || x == 0 || y == 0) return;
    vpExtX_ = x, vpExtY_ = y;
    if (mode_ == MM_ISOTROPIC) FixIsotropic();
}

void MetaMapping::ScaleWindowExt(int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen) {
    if (!Scalable() || xDen == 0 || yDen == 0) return;
    // The product is formed in 64 bits before dividing, so 100 scaled by 1/3 gives 33. If either
    // axis truncates to zero, both keep their old extents.
    const int64_t x = int64_t{wndExtX_} * xNum / xDen;
    const int64_t y = int64_t{wndExtY_} * yNum / yDen;
    if (x == 0 || y == 0) return;
    wndExtX_ = Clamp32(x), wndExtY_ = Clamp32(y);
    if (mode_ == MM_ISOTROPIC) FixIsotropic();
}

void MetaMapping::ScaleViewportExt(int32_t xNum, int32_t xDen, int32_t yNum, int32_t yDen) {
    if (!Scalable() || xDen == 0 || yDen == 0) return;
    const int64_t x = int64_t{vpExtX_} * xNum / xDen;
    const int64_t y = int64_t{vpExtY_} * yNum / yDen;
    if (x == 0 || y == 0) return;
    vpExtX_ = Clamp32(x), vpExtY_ = Clamp32(y);
    if (mode_ == MM_ISOTROPIC) FixIsotropic();
}

// Shrinks one viewport extent so a logical unit has the same physical size
// along both axes, keeping the extents' signs.
void MetaMapping::FixIsotropic() {
    // Millimetres per logical unit on each axis. With 1000 pixels and 10 mm both ways, a window of
    // 100 x 100 and a viewport of 200 x -100 give 0.02 and -0.01, so the viewport becomes 100 x
    // -100. The reduced value replaces the stored one, and later calls start from it.
    const double xdim = double(vpExtX_) * mmX_ / (double(devX_) * wndExtX_);
    const double ydim = double(vpExtY_) * mmY_ / (double(devY_) * wndExtY_);
    // A zero on one axis would otherwise shrink the other axis's viewport extent to a single unit.
    if (xdim == 0 || ydim == 0) return;
    const double ax = std::abs(xdim), ay = std::abs(ydim);
    if (ax > ay) {
        const int64_t v =
            static_cast<int64_t>(double(vpExtX_) * ay / ax + (vpExtX_ > 0 ? 0.5 : -0.5));
        // An extent that rounds to zero becomes 1 or -1, which keeps its direction and a nonzero
        // scale.
        vpExtX_ = v == 0 ? (vpExtX_ > 0 ? 1 : -1) : Clamp32(v);
    } else if (ay > ax) {
        const int64_t v =
            static_cast<int64_t>(double(vpExtY_) * ax / ay + (vpExtY_ > 0 ? 0.5 : -0.5));
        vpExtY_ = v == 0 ? (vpExtY_ > 0 ? 1 : -1) : Clamp32(v);
    }
}

bool MetaMapping::SetWorld(const Affine& world) {
    if (!world.Usable()) return false;
    world_ = world;
    return true;
}

bool MetaMapping::ModifyWorld(const Affine& xf, uint32_t mode) {
    switch (mode) {
        case MWT_IDENTITY:
            world_ = Affine{};
            return true;
        case MWT_LEFTMULTIPLY:
            // A product applies its left operand first, so here xf acts before the existing world
            // transform, and in the next case after it.
            return SetWorld(xf * world_);
        case MWT_RIGHTMULTIPLY:
            return SetWorld(world_ * xf);
        case MWT_SET:
            return SetWorld(xf);
        default:
            return false;
    }
}

Affine MetaMapping::ToDevice() const {
    const double sx = double(vpExtX_) / wndExtX_;
    const double sy = double(vpExtY_) / wndExtY_;
    // This is (x - window origin) * scale + viewport origin, multiplied out. With window origin
    // 10, scale 2 and viewport origin 5 the offset is -15, so x = 10 lands on 5.
    const Affine page = Affine::Scale(sx, sy, vpOrgX_ - wndOrgX_ * sx, vpOrgY_ - wndOrgY_ * sy);
    return world_ * page;
}

}  // namespace gdi::emf
