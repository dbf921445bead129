#pragma once
// A 2-D affine transform in the row-vector convention of XFORM:
// x' = x * m11 + y * m21 + dx, y' = x * m12 + y * m22 + dy. Kept in double so
// the chain of metafile, frame and destination mappings loses nothing before
// it is handed to the device context as one XFORM.

#include <cmath>

#include "platform/gdi/Gdi.h"

namespace gdi::emf {

struct Affine {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    static Affine Scale(double sx, double sy, double tx, double ty) {
        return Affine{sx, 0, 0, sy, tx, ty};
    }
    static Affine From(const XFORM& x) {
        return Affine{x.eM11, x.eM12, x.eM21, x.eM22, x.eDx, x.eDy};
    }
    XFORM ToXform() const {
        return XFORM{static_cast<FLOAT>(m11), static_cast<FLOAT>(m12), static_cast<FLOAT>(m21),
                     static_cast<FLOAT>(m22), static_cast<FLOAT>(dx),  static_cast<FLOAT>(dy)};
    }
    // This transform first, then `then`.
    Affine operator*(const Affine& then) const {
        const Affine& b = then;
        return Affine{m11 * b.m11 + m12 * b.m21,      m11 * b.m12 + m12 * b.m22,
                      m21 * b.m11 + m22 * b.m21,      m21 * b.m12 + m22 * b.m22,
                      dx * b.m11 + dy * b.m21 + b.dx, dx * b.m12 + dy * b.m22 + b.dy};
    }
    double Determinant() const { return m11 * m22 - m12 * m21; }
    bool Finite() const {
        return std::isfinite(m11) && std::isfinite(m12) && std::isfinite(m21) &&
               std::isfinite(m22) && std::isfinite(dx) && std::isfinite(dy);
    }
    // Usable as a device mapping: finite, invertible and within float range.
    bool Usable() const {
        const double lim = 1e30;
        return Finite() && std::fabs(m11) < lim && std::fabs(m12) < lim && std::fabs(m21) < lim &&
               std::fabs(m22) < lim && std::fabs(dx) < lim && std::fabs(dy) < lim &&
               std::fabs(Determinant()) > 1e-12;
    }
    bool Axial() const { return m12 == 0 && m21 == 0; }
};

}  // namespace gdi::emf
