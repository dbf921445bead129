#include <gtest/gtest.h>

#include <vector>

#include "platform/registry/Registry.h"
#include "platform/registry/tests/TempRegistry.h"

namespace {

class RegistryHandles : public ::testing::Test {
  protected:
    TempRegistry temp_;
};

// Handle values are never handed out twice: with handles that were addresses,
// the key opened right after a close got the closed handle's value (without
// sanitizers the allocator gives the freed block straight back), and the
// stale handle then wrote into the new key.
TEST_F(RegistryHandles, AClosedHandleNeverReachesAKeyOpenedLater) {
    HKEY stale = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\Old", &stale), ERROR_SUCCESS);
    ASSERT_EQ(RegCloseKey(stale), ERROR_SUCCESS);
    std::vector<HKEY> later;
    for (int i = 0; i < 64; ++i) {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKey(HKEY_CURRENT_USER, "Software\\New", &key), ERROR_SUCCESS);
        EXPECT_NE(key, stale);
        later.push_back(key);
        if (i % 2) {  // closing some frees values an allocator would hand out again
            ASSERT_EQ(RegCloseKey(key), ERROR_SUCCESS);
            later.pop_back();
        }
    }
    const DWORD one = 1;
    DWORD type = 0, size = 0;
    EXPECT_EQ(RegSetValue(stale, "x", REG_DWORD, &one, 4), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegQueryValue(stale, "x", &type, nullptr, &size), ERROR_INVALID_HANDLE);
    EXPECT_EQ(RegCloseKey(stale), ERROR_INVALID_HANDLE);
    for (HKEY key : later) {
        EXPECT_EQ(RegQueryValue(key, "x", &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
        EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    }
}

}  // namespace
