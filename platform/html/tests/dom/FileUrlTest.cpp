/*
 * Converts paths to file: URLs and back, then checks that URLs naming no local path give no value.
 */
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/html/dom/FileUrl.h"

using namespace html;

TEST(FileUrl, PathsAndFileUrlsConvertBothWays) {
    // The literal %41 must come back as %41 and not as A, and the # must not cut the path short
    // the way #top is dropped below.
    for (const char* path : {"/tmp/a b.htm", "/x/%41#?.htm", "/\xC3\xA9t\xC3\xA9/p.html"}) {
        std::u16string url = FileUrlFromPath(path);
        for (char16_t c : url) EXPECT_LT(c, 0x80) << path;
        EXPECT_EQ(PathFromFileUrl(url), std::optional<std::string>(path));
    }
    EXPECT_EQ(PathFromFileUrl(u"file://localhost/etc/hosts"),
              std::optional<std::string>("/etc/hosts"));
    EXPECT_EQ(PathFromFileUrl(u"file:/etc/hosts#top"), std::optional<std::string>("/etc/hosts"));
    for (const char16_t* bad : {u"file://server/share/x", u"http://x/y", u"relative/path",
                                u"file:///a%00b", u"file://", u""})
        EXPECT_FALSE(PathFromFileUrl(bad)) << base::Utf16ToUtf8(bad);
}
