#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "control/CuratInterfaces.h"

// The library's text form in resources/ is what the dispatch tables print:
// a member added, renamed, renumbered or moved in either shows here.
// CURAT_UPDATE_TYPELIB=1 rewrites the text form after a deliberate change.
TEST(TypeLibrary, TextFormMatchesTheDispatchTables) {
    if (getenv("CURAT_UPDATE_TYPELIB"))
        std::ofstream(CURAT_TYPELIB_TEXT) << com::FormatTypeLibrary(CuratTypeLibrary());
    std::ifstream in(CURAT_TYPELIB_TEXT);
    ASSERT_TRUE(in) << CURAT_TYPELIB_TEXT;
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, com::FormatTypeLibrary(CuratTypeLibrary()));
}

TEST(TypeLibrary, CuratorMembersKeepTheirIdentifiersAndOrder) {
    const char* const kOrder[] = {"MainBar",  "FormatBar",   "LookBar",           "ElementBar",
                                  "TableBar", "PositionBar", "SpecialSymbolsBar", "FormsBar",
                                  "FileBar",  "ShowTabs"};
    const auto& members = ICurator::Info().members();
    ASSERT_EQ(members.size(), 27u);  // ten get/put pairs and seven methods
    for (int i = 0; i < 10; ++i) {
        EXPECT_STREQ(members[2 * i].name, kOrder[i]);
        EXPECT_EQ(members[2 * i].id, i + 1);
        EXPECT_EQ(members[2 * i].kind, com::MemberKind::PropGet);
        EXPECT_EQ(members[2 * i + 1].kind, com::MemberKind::PropPut);
    }
    const char* const kMethods[] = {"GetHTMLSource", "SetHTMLSource",   "InsertHTML",  "SetBaseURL",
                                    "InsertImage",   "AddCustomButton", "AddCustomCSS"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_STREQ(members[20 + i].name, kMethods[i]);
        EXPECT_EQ(members[20 + i].id, 15 + i);
    }
}
