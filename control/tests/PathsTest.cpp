#include <gtest/gtest.h>

#include "control/Paths.h"

using control::ResolvePath;

TEST(Paths, ResolvesRelativePaths) {
    struct Case {
        const char* base;
        const char* relative;
        char separator;
        const char* result;
    } cases[] = {
        {"C:/site/pages/", "img/a.gif", '/', "C:/site/pages/img/a.gif"},
        {"C:/site/pages/", "../img/a.gif", '/', "C:/site/img/a.gif"},
        {"C:/site/pages/", "../../a.gif", '/', "C:/a.gif"},
        {"C:/site/pages/", "./a.gif", '/', "C:/site/pages/a.gif"},
        {"C:/site/pages/", "..\\img\\a.gif", '/', "C:/site/img/a.gif"},  // normalised
        {"C:\\site\\pages\\", "img/b.ico", '\\', "C:\\site\\pages\\img\\b.ico"},
        {"C:/a/", "../../../../x.gif", '/', "C:/x.gif"},  // more ups than folders: stops at the top
        {"C:/w/", "ab", '/', ""},                         // shorter than three characters
        {"", "img/a.gif", '/', ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePath(c.base, c.relative, c.separator), c.result)
            << c.base << " + " << c.relative;
}

TEST(Paths, RestoresTheHostsPathsInEveryForm) {
    const control::PathMap map = {{"C:/w/pic.gif", "pic.gif"}, {"", "never"}};
    EXPECT_EQ(control::RestoreRelativePaths(
                  "<IMG src=\"file://C:/w/pic.gif\"><IMG src=\"file:///C:/w/pic.gif\">"
                  "<IMG src=\"C:/w/pic.gif\"><P>plain</P>",
                  map),
              "<IMG src=\"pic.gif\"><IMG src=\"pic.gif\"><IMG src=\"pic.gif\"><P>plain</P>");
}
