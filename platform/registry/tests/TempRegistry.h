#pragma once
// A fresh registry database in a new temporary folder for one test, pointed
// at through CURAT_REGISTRY; the folder goes when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/base/Paths.h"
#include "platform/registry/Registry.h"

class TempRegistry {
  public:
    TempRegistry() {
        std::string pattern = base::TempFolder() + "curat-registry-test-XXXXXX";
        if (!mkdtemp(pattern.data())) abort();  // nowhere to put it: no test can run
        folder_ = pattern;
        path_ = folder_ + "/registry.db";
        setenv("CURAT_REGISTRY", path_.c_str(), 1);
        registry::Reset();
    }
    ~TempRegistry() {
        registry::Reset();
        unsetenv("CURAT_REGISTRY");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    TempRegistry(const TempRegistry&) = delete;
    TempRegistry& operator=(const TempRegistry&) = delete;

    const std::string& folder() const { return folder_; }
    const std::string& path() const { return path_; }

  private:
    std::string folder_;
    std::string path_;
};
