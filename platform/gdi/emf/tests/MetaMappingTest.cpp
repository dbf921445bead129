// The metafile's own mapping, on a reference device of 1000 x 500 pixels
// and 250 x 100 mm (4 and 5 pixels per millimetre).

#include <gtest/gtest.h>

#include "platform/gdi/emf/MetaMapping.h"

namespace gdi::emf {
namespace {

struct Mapped {
    double x, y;
};

Mapped Apply(const MetaMapping& m, double x, double y) {
    const Affine a = m.ToDevice();
    return {x * a.m11 + y * a.m21 + a.dx, x * a.m12 + y * a.m22 + a.dy};
}

MetaMapping Device() {
    const int32_t px[2] = {1000, 500}, mm[2] = {250, 100};
    return MetaMapping(px, mm);
}

TEST(MetaMapping, FixedModesUseTheReferenceDevice) {
    struct Case {
        int mode;
        double unitsPerMm;  // logical units per millimetre
    };
    const Case cases[] = {{MM_LOMETRIC, 10},
                          {MM_HIMETRIC, 100},
                          {MM_LOENGLISH, 100 / 25.4},
                          {MM_HIENGLISH, 1000 / 25.4},
                          {MM_TWIPS, 1440 / 25.4}};
    for (const Case& c : cases) {
        MetaMapping m = Device();
        m.SetMapMode(c.mode);
        m.SetViewportOrg(10, 400);
        // One hundred millimetres right and up from the origin.
        const Mapped p = Apply(m, 100 * c.unitsPerMm, 100 * c.unitsPerMm);
        EXPECT_NEAR(p.x, 10 + 400, 1.0) << c.mode;
        EXPECT_NEAR(p.y, 400 - 500, 1.0) << c.mode;
    }
}

TEST(MetaMapping, IsotropicKeepsUnitsSquareAndTextResetsExtents) {
    MetaMapping m = Device();
    m.SetMapMode(MM_ISOTROPIC);
    m.SetWindowExt(100, 100);
    m.SetViewportExt(400, -400);  // 100 mm wide, 80 mm high: the height wins
    const Mapped p = Apply(m, 100, 100);
    // 400 px at 5 px/mm is 80 mm; 80 mm at 4 px/mm is 320 px.
    EXPECT_DOUBLE_EQ(p.y, -400);
    EXPECT_DOUBLE_EQ(p.x, 320);
    m.SetMapMode(MM_TEXT);
    m.SetWindowExt(7, 7);  // ignored in the text mode
    EXPECT_DOUBLE_EQ(Apply(m, 3, 4).x, 3);
    EXPECT_DOUBLE_EQ(Apply(m, 3, 4).y, 4);
}

TEST(MetaMapping, WorldTransformComposesAndRefusesDegenerateOnes) {
    MetaMapping m = Device();
    m.SetMapMode(MM_ANISOTROPIC);
    m.SetWindowExt(1, 1);
    m.SetViewportExt(2, 2);
    EXPECT_TRUE(m.ModifyWorld(Affine{1, 0, 0, 1, 5, 0}, MWT_SET));
    EXPECT_TRUE(m.ModifyWorld(Affine{3, 0, 0, 3, 0, 0}, MWT_LEFTMULTIPLY));  // scale first
    EXPECT_DOUBLE_EQ(Apply(m, 1, 1).x, (1 * 3 + 5) * 2);
    EXPECT_TRUE(m.ModifyWorld(Affine{1, 0, 0, 1, 0, 7}, MWT_RIGHTMULTIPLY));  // then shift
    EXPECT_DOUBLE_EQ(Apply(m, 1, 1).y, (1 * 3 + 7) * 2);
    EXPECT_FALSE(m.SetWorld(Affine{0, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(m.ModifyWorld(Affine{1, 0, 0, 1, 0, 0}, 99));
    EXPECT_DOUBLE_EQ(Apply(m, 1, 1).y, (1 * 3 + 7) * 2);
    EXPECT_TRUE(m.ModifyWorld(Affine{}, MWT_IDENTITY));
    EXPECT_DOUBLE_EQ(Apply(m, 1, 1).x, 2);
}

}  // namespace
}  // namespace gdi::emf
