/*
 * Inverts and chains affine matrices that treat points as row vectors.
 */
#include "platform/gdi/Geometry.h"

namespace gdi {

Matrix Matrix::Inverse() const {
    double d = Determinant();
    // Singular or non-finite input yields identity.
    if (!Invertible()) return Matrix{};
    Matrix r;
    r.m11 = m22 / d;
    r.m12 = -m12 / d;
    r.m21 = -m21 / d;
    r.m22 = m11 / d;
    // Undoes the offset through the inverted linear part: scale 2 with dx 10 gives dx -5.
    r.dx = -(dx * r.m11 + dy * r.m21);
    r.dy = -(dx * r.m12 + dy * r.m22);
    return r;
}

Matrix Matrix::Then(const Matrix& n) const {
    Matrix r;
    r.m11 = m11 * n.m11 + m12 * n.m21;
    r.m12 = m11 * n.m12 + m12 * n.m22;
    r.m21 = m21 * n.m11 + m22 * n.m21;
    r.m22 = m21 * n.m12 + m22 * n.m22;
    r.dx = dx * n.m11 + dy * n.m21 + n.dx;
    r.dy = dx * n.m12 + dy * n.m22 + n.dy;
    return r;
}

}  // namespace gdi
