// Small value types of the rasterizer: points in device space with fractions,
// device spans, and the affine matrix that takes logical to device coordinates.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/gdi/Gdi.h"

namespace gdi {

struct PointD {
    double x = 0;
    double y = 0;
};

// One run of device pixels on row y: x0 <= x < x1.
struct Span {
    int y;
    int x0;
    int x1;
};

// x' = m11*x + m21*y + dx ; y' = m12*x + m22*y + dy (the XFORM convention).
struct Matrix {
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1, dx = 0, dy = 0;

    PointD Apply(double x, double y) const {
        return {m11 * x + m21 * y + dx, m12 * x + m22 * y + dy};
    }
    PointD ApplyVector(double x, double y) const { return {m11 * x + m21 * y, m12 * x + m22 * y}; }
    double Determinant() const { return m11 * m22 - m12 * m21; }
    bool Invertible() const {
        double d = Determinant();
        return std::isfinite(d) && std::fabs(d) > 1e-12;
    }
    Matrix Inverse() const;
    // this first, then next.
    Matrix Then(const Matrix& next) const;
    bool IsIdentity() const {
        return m11 == 1 && m12 == 0 && m21 == 0 && m22 == 1 && dx == 0 && dy == 0;
    }
    bool IsScaleTranslate() const { return m12 == 0 && m21 == 0; }
    static Matrix FromXform(const XFORM& xf) {
        return {xf.eM11, xf.eM12, xf.eM21, xf.eM22, xf.eDx, xf.eDy};
    }
    XFORM ToXform() const {
        return {float(m11), float(m12), float(m21), float(m22), float(dx), float(dy)};
    }
};

// Device coordinates are kept well inside int range so that sums and
// differences of two of them never overflow.
constexpr double kCoordLimit = 1 << 27;
inline double ClampCoord(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v > kCoordLimit) return kCoordLimit;
    if (v < -kCoordLimit) return -kCoordLimit;
    return v;
}
// The platform rounds halves up (toward +infinity) when snapping to pixels.
// The floor is taken in integers (the clamped value fits): every point of a
// path goes through here, and the floating-point one costs more.
inline int RoundCoord(double v) {
    const double h = ClampCoord(v) + 0.5;
    const int t = static_cast<int>(h);  // toward zero
    return t > h ? t - 1 : t;
}

}  // namespace gdi
