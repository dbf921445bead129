/*
 * Checks how variants convert, copy and follow references. A table of conversions is run through
 * VariantChangeType and the results are compared as text made by Show; separate tests cover
 * converting in place, by-reference variants and deep copies.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace {

// The result of a conversion as text, for compact tables.
std::string Show(const VARIANT& v) {
    Variant copy(v);
    switch (v.vt) {
        case VT_BSTR:
            return "s:" + copy.Utf8();
        case VT_BOOL:
            return v.boolVal ? "b:true" : "b:false";
        case VT_R8:
            return "r:" + std::to_string(v.dblVal);
        case VT_R4:
            return "r:" + std::to_string(v.fltVal);
        default:
            // Integer types are widened to VT_I8 so that one format serves them all. What doesn't
            // fit or convert, such as a null or UINT64_MAX, shows as "?".
            if (VariantChangeType(&copy, &copy, 0, VT_I8) == S_OK)
                return "i:" + std::to_string(copy.llVal);
            return "?";
    }
}

struct Case {
    Variant from;
    VARTYPE to;
    HRESULT hr;
    // Left empty where hr is a failure; "?" means that only the type is checked.
    std::string expect;
};

TEST(VariantChangeType, FollowsThePlatformRules) {
    // Some pairs are easy to confuse: an empty variant converts to 0 but an empty string is a
    // mismatch, and true becomes -1, not 1. Halves round to the even neighbour, so 2.5 gives 2 and
    // 3.5 gives 4. Text that is a number but too large overflows, while text that is no number
    // mismatches.
    const Case cases[] = {
        {Variant(42), VT_BSTR, S_OK, "s:42"},
        {Variant(-7), VT_UI1, DISP_E_OVERFLOW, ""},
        {Variant(255), VT_UI1, S_OK, "i:255"},
        {Variant(256), VT_UI1, DISP_E_OVERFLOW, ""},
        {Variant(2.5), VT_I4, S_OK, "i:2"},  // half to even
        {Variant(3.5), VT_I4, S_OK, "i:4"},
        {Variant(-2.5), VT_I4, S_OK, "i:-2"},
        {Variant(3e10), VT_I4, DISP_E_OVERFLOW, ""},
        {Variant(0.1), VT_BSTR, S_OK, "s:0.1"},
        {Variant(1.0 / 3), VT_BSTR, S_OK, "s:0.333333333333333"},
        {Variant(1e20), VT_BSTR, S_OK, "s:1E+20"},
        {Variant(" 12 "), VT_I4, S_OK, "i:12"},
        {Variant("-3.75"), VT_R8, S_OK, "r:-3.750000"},
        {Variant("12abc"), VT_I4, DISP_E_TYPEMISMATCH, ""},
        {Variant(""), VT_I4, DISP_E_TYPEMISMATCH, ""},
        {Variant("inf"), VT_R8, DISP_E_TYPEMISMATCH, ""},
        {Variant("99999999999"), VT_I4, DISP_E_OVERFLOW, ""},
        {Variant("18446744073709551615"), VT_UI8, S_OK, "?"},
        {Variant("true"), VT_BOOL, S_OK, "b:true"},
        {Variant("False"), VT_BOOL, S_OK, "b:false"},
        {Variant("0"), VT_BOOL, S_OK, "b:false"},
        {Variant("maybe"), VT_BOOL, DISP_E_TYPEMISMATCH, ""},
        {Variant(true), VT_I4, S_OK, "i:-1"},
        {Variant(true), VT_BSTR, S_OK, "s:-1"},
        {Variant(5), VT_BOOL, S_OK, "b:true"},
        {Variant(), VT_I4, S_OK, "i:0"},
        {Variant(), VT_BSTR, S_OK, "s:"},
        {Variant::Null(), VT_I4, DISP_E_TYPEMISMATCH, ""},
        {Variant::Null(), VT_BSTR, DISP_E_TYPEMISMATCH, ""},
        {Variant::Missing(), VT_I4, DISP_E_TYPEMISMATCH, ""},
        {Variant(7), VT_CY, DISP_E_BADVARTYPE, ""},
        {Variant(1e300), VT_R4, DISP_E_OVERFLOW, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Show(c.from) + " -> vt " + std::to_string(c.to));
        Variant out;
        EXPECT_EQ(VariantChangeType(&out, &c.from, 0, c.to), c.hr);
        if (c.hr == S_OK) {
            EXPECT_EQ(out.vt, c.to);
            if (c.expect != "?") {
                EXPECT_EQ(Show(out), c.expect);
            }
        } else {
            EXPECT_EQ(out.vt, VT_EMPTY);  // untouched on failure
        }
    }
    // Show can't print this value because it exceeds VT_I8, so it is checked here directly.
    Variant big("18446744073709551615");
    ASSERT_EQ(big.ChangeType(VT_UI8), S_OK);
    EXPECT_EQ(big.ullVal, UINT64_MAX);
    Variant alpha(true);
    // The flag asks for a word where the default is "-1".
    ASSERT_EQ(alpha.ChangeType(VT_BSTR, VARIANT_ALPHABOOL), S_OK);
    EXPECT_EQ(alpha.Utf8(), "True");
}

TEST(VariantChangeType, InPlaceAndFailureKeepTheValue) {
    Variant v("123");
    ASSERT_EQ(v.ChangeType(VT_I4), S_OK);
    EXPECT_EQ(v.vt, VT_I4);
    EXPECT_EQ(v.lVal, 123);
    Variant text("nope");
    // Source and destination are the same variant, so the old string may be released only once the
    // conversion has succeeded.
    EXPECT_EQ(text.ChangeType(VT_R8), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(text.vt, VT_BSTR);
    EXPECT_EQ(text.Utf8(), "nope");
}

TEST(VariantChangeType, ReadsThroughByReference) {
    LONG target = 99;
    VARIANT ref;
    VariantInit(&ref);
    // The variant holds the address of target, not a number; the conversion has to read the 99
    // through it.
    ref.vt = VT_BYREF | VT_I4;
    ref.plVal = &target;
    Variant out;
    ASSERT_EQ(VariantChangeType(&out, &ref, 0, VT_BSTR), S_OK);
    EXPECT_EQ(out.Utf8(), "99");

    Variant inner("x");
    VARIANT refv;
    VariantInit(&refv);
    refv.vt = VT_BYREF | VT_VARIANT;
    refv.pvarVal = &inner;
    Variant copy;
    // Follows the reference and gives copy a string of its own, so the two pointers differ.
    ASSERT_EQ(VariantCopyInd(&copy, &refv), S_OK);
    EXPECT_EQ(copy.Utf8(), "x");
    EXPECT_NE(copy.bstrVal, inner.bstrVal);
    VariantClear(&refv);  // a reference owns nothing
    EXPECT_EQ(inner.Utf8(), "x");
}

TEST(VariantCopy, IsDeep) {
    Variant a("text");
    Variant b(a);
    ASSERT_EQ(b.vt, VT_BSTR);
    EXPECT_NE(a.bstrVal, b.bstrVal);
    // Replacing a releases its string, which would break b if they shared it.
    a = Variant(1);
    EXPECT_EQ(b.Utf8(), "text");
    // Copying onto itself must not clear the destination first, since that would free the text
    // about to be copied.
    EXPECT_EQ(VariantCopy(&b, &b), S_OK);
    EXPECT_EQ(b.Utf8(), "text");
}

}  // namespace
