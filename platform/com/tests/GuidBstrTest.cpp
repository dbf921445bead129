/*
 * Checks the conversion between GUIDs and text, and the BSTR functions together with the Bstr
 * class that owns such a string. The cases centre on exact lengths, on output values after a
 * failure, and on who frees which string.
 */
#include <gtest/gtest.h>

#include "platform/com/Bstr.h"
#include "platform/com/Guid.h"

namespace {

constexpr GUID kGuid = com::MakeGuid("0e2e6a43-3c3b-4f5e-9d1a-6c0b2f8e7a10");

TEST(Guid, FormatsUpperCaseBracedAndParsesBack) {
    // The text has 38 characters, braces included, and one more for the terminator. With room for
    // only 38 the function returns 0.
    OLECHAR buf[39];
    ASSERT_EQ(StringFromGUID2(kGuid, buf, 39), 39);
    EXPECT_EQ(std::u16string(buf), u"{0E2E6A43-3C3B-4F5E-9D1A-6C0B2F8E7A10}");
    CLSID back;
    ASSERT_EQ(CLSIDFromString(buf, &back), S_OK);
    EXPECT_EQ(back, kGuid);
    EXPECT_EQ(StringFromGUID2(kGuid, buf, 38), 0);
}

TEST(Guid, RejectsMalformedText) {
    const char16_t* bad[] = {
        u"",
        u"0E2E6A43-3C3B-4F5E-9D1A-6C0B2F8E7A10",     // no braces
        u"{0E2E6A43-3C3B-4F5E-9D1A-6C0B2F8E7A1}",    // short
        u"{0E2E6A43-3C3B-4F5E-9D1A-6C0B2F8E7A10}x",  // trailing
        u"{0E2E6A43+3C3B-4F5E-9D1A-6C0B2F8E7A10}",   // separator
        u"{0E2E6A4G-3C3B-4F5E-9D1A-6C0B2F8E7A10}",   // not hex
    };
    for (const char16_t* text : bad) {
        // Starts as a real GUID so that the reset to GUID_NULL on failure can be seen.
        CLSID out = kGuid;
        EXPECT_EQ(CLSIDFromString(text, &out), CO_E_CLASSSTRING);
        EXPECT_EQ(out, GUID_NULL);
    }
    CLSID lower;
    EXPECT_EQ(CLSIDFromString(u"{0e2e6a43-3c3b-4f5e-9d1a-6c0b2f8e7a10}", &lower), S_OK);
    EXPECT_EQ(lower, kGuid);
}

TEST(Bstr, NullIsEmptyAndLengthCountsEmbeddedNuls) {
    EXPECT_EQ(SysStringLen(nullptr), 0u);
    const OLECHAR text[] = {u'a', 0, u'b'};
    // The length is passed explicitly, so the zero in the middle does not end the string. Three
    // UTF-16 units make six bytes, and the terminator at index 3 is not counted.
    BSTR s = SysAllocStringLen(text, 3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SysStringLen(s), 3u);
    EXPECT_EQ(SysStringByteLen(s), 6u);
    EXPECT_EQ(s[3], 0);
    SysFreeString(s);
    SysFreeString(nullptr);

    Bstr empty;
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(empty.Utf8(), "");
    // A non-null start value shows that copying an empty Bstr really writes null.
    BSTR copy = reinterpret_cast<BSTR>(1);
    EXPECT_EQ(empty.CopyTo(&copy), S_OK);
    EXPECT_EQ(copy, nullptr);
}

TEST(Bstr, Utf8RoundTripAndOwnership) {
    Bstr s("Grüße €");
    // Counts UTF-16 units; the same text takes 11 bytes in UTF-8.
    EXPECT_EQ(s.Length(), 7u);
    EXPECT_EQ(s.Utf8(), "Grüße €");
    Bstr copy = s;
    EXPECT_NE(copy.get(), s.get());
    EXPECT_EQ(copy, s);
    BSTR out = nullptr;
    ASSERT_EQ(s.CopyTo(&out), S_OK);
    // Attach takes over out, so it must not be freed separately.
    Bstr owned = Bstr::Attach(out);
    EXPECT_EQ(owned.View(), u"Grüße €");
    *owned.put() = SysAllocString(u"x");  // put frees the old string first
    EXPECT_EQ(owned.Utf8(), "x");
}

}  // namespace
