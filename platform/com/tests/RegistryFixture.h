/*
 * Points the registry at a temporary database file before each test and deletes that file
 * afterwards, so tests neither see each other's keys nor touch the user's. The helpers turn
 * registry content into text or a bool for direct comparison.
 */
#pragma once
// A fresh, empty registry database for each test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/base/Paths.h"
#include "platform/registry/RegFile.h"
#include "platform/registry/Registry.h"

class FreshRegistry : public ::testing::Test {
  protected:
    void SetUp() override {
        // The counter separates tests within one process and the process id separates test
        // programs running side by side.
        static int n = 0;
        path_ = base::TempFolder() + "com-test-" + std::to_string(getpid()) + "-" +
                std::to_string(++n) + ".db";
        ::unlink(path_.c_str());
        setenv("CURAT_REGISTRY", path_.c_str(), 1);
        registry::Reset();
    }
    void TearDown() override {
        // Reset comes before the deletion so that the database is let go first. The suffixes are
        // those of SQLite's side files.
        registry::Reset();
        for (const char* suffix : {"", "-journal", "-wal", "-shm"})
            ::unlink((path_ + suffix).c_str());
    }
    // Everything under HKCU, as .reg text.
    std::string Dump() {
        std::string out, message;
        LONG rc = registry::ExportRegFile(HKEY_CURRENT_USER, "", &out, &message);
        return rc == ERROR_SUCCESS ? out : "error " + std::to_string(rc) + ": " + message;
    }
    // Failures come back as marker text, so a failed comparison shows whether key or value was
    // missing. A null name reads the default value.
    std::string Value(const char* key, const char* name = nullptr) {
        HKEY k = nullptr;
        if (RegOpenKey(HKEY_CLASSES_ROOT, key, &k) != ERROR_SUCCESS) return "<no key>";
        std::string v;
        LONG rc = registry::GetString(k, name, &v);
        RegCloseKey(k);
        return rc == ERROR_SUCCESS ? v : "<no value>";
    }
    bool KeyExists(const char* key, HKEY root = HKEY_CLASSES_ROOT) {
        HKEY k = nullptr;
        if (RegOpenKey(root, key, &k) != ERROR_SUCCESS) return false;
        RegCloseKey(k);
        return true;
    }

    std::string path_;
};
