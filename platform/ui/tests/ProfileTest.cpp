/*
 * Checks how profile settings are kept in the registry, under a path made of the registry key, the
 * profile name and the section. The fixture sets both names before each test and clears the key
 * after it, as they live outside the fixture object. Values go in through the profile calls and
 * are read back either the same way or straight from the registry. The last two tests take the
 * storage away and expect defaults from reads and false from writes.
 */
#include <gtest/gtest.h>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/AppProfile.h"

namespace {

class Profile : public ::testing::Test {
  protected:
    void SetUp() override {
        ui::SetRegistryKey("Curat");
        ui::SetProfileName("Curator");
    }
    void TearDown() override { ui::SetRegistryKey(""); }
    // GoogleTest builds a new fixture for each test, so no test sees values another one wrote.
    TempRegistry registry_;
};

TEST_F(Profile, ValuesLiveUnderSoftwareKeyProfileSection) {
    EXPECT_EQ(ui::ProfileKeyPath(), "Software\\Curat\\Curator");
    EXPECT_TRUE(ui::WriteProfileInt("ButtonState", "Details", 0));
    EXPECT_TRUE(ui::WriteProfileInt("ButtonState", "Grid", -2));
    HKEY key = nullptr;
    // The path is spelled in lower case on purpose: key names are matched without regard to case.
    ASSERT_EQ(RegOpenKey(HKEY_CURRENT_USER, "software\\curat\\curator\\ButtonState", &key),
              ERROR_SUCCESS);
    // Starts at 9 so that the 0 expected below can only have come from the registry.
    DWORD value = 9;
    EXPECT_EQ(registry::GetDword(key, "Details", &value), ERROR_SUCCESS);
    EXPECT_EQ(value, 0u);
    RegCloseKey(key);
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Details", 1), 0u);
    // The value is returned unsigned, so -2 comes back as 0xFFFFFFFE and needs the cast to compare
    // as negative.
    EXPECT_EQ(static_cast<int>(ui::GetProfileInt("ButtonState", "Grid", 0)), -2);
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Snap", 7), 7u) << "absent: the default";
}

TEST_F(Profile, ReadsOfAnotherTypeGiveTheDefault) {
    ui::WriteProfileString("S", "Text", "12");
    ui::WriteProfileBinary("S", "Blob", {1, 2, 3});
    EXPECT_EQ(ui::GetProfileInt("S", "Text", 5), 5u);
    // Filled beforehand to show that a failed read empties the vector instead of leaving the old
    // bytes.
    std::vector<uint8_t> data{9};
    EXPECT_FALSE(ui::GetProfileBinary("S", "Text", &data));
    EXPECT_TRUE(data.empty());
    EXPECT_TRUE(ui::GetProfileBinary("S", "Blob", &data));
    EXPECT_EQ(data, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ui::GetProfileString("S", "Blob", "d"), "d");
    EXPECT_EQ(ui::GetProfileString("S", "Text", "d"), "12");
}

TEST_F(Profile, DeleteTakesTheWholeProfileAndNothingBesideIt) {
    ui::WriteProfileInt("ButtonState", "Grid", 1);
    ui::WriteProfileBinary("BarState-Summary", "Layout", {1});
    HKEY other = nullptr;
    // A sibling of the profile under the same registry key, which the delete must leave in place.
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Curat\\Other", &other), ERROR_SUCCESS);
    RegCloseKey(other);

    EXPECT_TRUE(ui::DeleteProfile());
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 0), 0u);
    HKEY key = nullptr;
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat\\Curator", &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(RegOpenKey(HKEY_CURRENT_USER, "Software\\Curat\\Other", &key), ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_TRUE(ui::DeleteProfile()) << "deleting what is not there succeeds";
}

TEST_F(Profile, WithoutARegistryKeyNothingIsKept) {
    ui::SetRegistryKey("");
    EXPECT_EQ(ui::ProfileKeyPath(), "");
    EXPECT_FALSE(ui::WriteProfileInt("ButtonState", "Grid", 1));
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 4), 4u);
    EXPECT_FALSE(ui::DeleteProfile());
}

TEST_F(Profile, AnUnusableRegistryFileLeavesDefaultsAndFailedWrites) {
    // A directory where the database should be: nothing can be opened there.
    setenv("CURAT_REGISTRY", registry_.folder().c_str(), 1);
    // Reset has to follow the change of the variable and precede the write, so that the registry
    // is opened anew at the bad path.
    registry::Reset();
    EXPECT_FALSE(ui::WriteProfileInt("ButtonState", "Grid", 1));
    EXPECT_EQ(ui::GetProfileInt("ButtonState", "Grid", 3), 3u);
}

}  // namespace
