/*
 * Checks one-dimensional safe arrays: their bounds, locking and, above all, ownership. Elements
 * are copied on the way in and out, so strings, arrays and variants can each be freed on their
 * own.
 */
#include <gtest/gtest.h>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace {

TEST(SafeArray, BstrVectorCopiesInAndOut) {
    SAFEARRAY* sa = SafeArrayCreateVector(VT_BSTR, 1, 2);
    ASSERT_NE(sa, nullptr);
    LONG lo = 0, hi = 0;
    EXPECT_EQ(SafeArrayGetLBound(sa, 1, &lo), S_OK);
    EXPECT_EQ(SafeArrayGetUBound(sa, 1, &hi), S_OK);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 2);
    {
        Bstr a("alpha");
        LONG i = 2;
        ASSERT_EQ(SafeArrayPutElement(sa, &i, a.get()), S_OK);
    }  // the array holds its own copy
    LONG i = 2;
    BSTR got = nullptr;
    ASSERT_EQ(SafeArrayGetElement(sa, &i, &got), S_OK);
    EXPECT_EQ(Bstr::Attach(got).Utf8(), "alpha");
    i = 1;
    ASSERT_EQ(SafeArrayGetElement(sa, &i, &got), S_OK);  // never set: null, the empty string
    EXPECT_EQ(got, nullptr);
    // The array starts at 1 and has two elements, so 0 and 3 lie just outside it.
    for (LONG bad : {0, 3, -1}) EXPECT_EQ(SafeArrayGetElement(sa, &bad, &got), DISP_E_BADINDEX);

    void* data = nullptr;
    ASSERT_EQ(SafeArrayAccessData(sa, &data), S_OK);
    // The raw data counts from zero whatever the lower bound, so element 2 is at index 1.
    EXPECT_EQ(Bstr(static_cast<BSTR*>(data)[1]).Utf8(), "alpha");
    // While the data pointer is out the array refuses to be destroyed, and it stays usable.
    EXPECT_EQ(SafeArrayDestroy(sa), DISP_E_ARRAYISLOCKED);
    EXPECT_EQ(SafeArrayUnaccessData(sa), S_OK);
    EXPECT_EQ(SafeArrayDestroy(sa), S_OK);
}

TEST(SafeArray, VariantVectorInsideAVariantIsCopiedDeeply) {
    SAFEARRAY* sa = SafeArrayCreateVector(VT_VARIANT, 0, 2);
    ASSERT_NE(sa, nullptr);
    LONG i = 0;
    Variant text("one");
    ASSERT_EQ(SafeArrayPutElement(sa, &i, &text), S_OK);
    i = 1;
    Variant n(2);
    ASSERT_EQ(SafeArrayPutElement(sa, &i, &n), S_OK);

    Variant holder;
    holder.vt = VT_ARRAY | VT_VARIANT;
    // Holder now owns sa, so there is no separate SafeArrayDestroy.
    holder.parray = sa;
    Variant copy(holder);
    ASSERT_NE(copy.parray, sa);
    holder.Clear();  // destroys the original and its elements

    Variant got;
    i = 0;
    ASSERT_EQ(SafeArrayGetElement(copy.parray, &i, &got), S_OK);
    EXPECT_EQ(got.Utf8(), "one");
    VARTYPE vt;
    ASSERT_EQ(SafeArrayGetVartype(copy.parray, &vt), S_OK);
    EXPECT_EQ(vt, VT_VARIANT);
    LONG hi;
    SafeArrayGetUBound(copy.parray, 1, &hi);
    EXPECT_EQ(hi, 1);
}

TEST(SafeArray, EmptyAndUnsupported) {
    SAFEARRAY* sa = SafeArrayCreateVector(VT_I4, 5, 0);
    ASSERT_NE(sa, nullptr);
    LONG hi = 0;
    SafeArrayGetUBound(sa, 1, &hi);
    // The upper bound is lower bound plus count minus one: 5 + 0 - 1 = 4.
    EXPECT_EQ(hi, 4);
    EXPECT_EQ(SafeArrayDestroy(sa), S_OK);
    EXPECT_EQ(SafeArrayCreateVector(VT_CY, 0, 1), nullptr);
    // A size this large must give null, not a smaller array.
    EXPECT_EQ(SafeArrayCreateVector(VT_VARIANT, 0, 0xFFFFFFFFu), nullptr);
}

}  // namespace
