#pragma once
// The registry a curat-host run uses: CURAT_REGISTRY when it is set (the
// editor's module registered there beforehand, by curat-regsvr), else a
// fresh temporary one, private to the run, in which the module is
// registered first and which goes when the run ends.
#include <string>

class HostRegistry {
  public:
    HostRegistry() = default;
    ~HostRegistry();
    HostRegistry(const HostRegistry&) = delete;
    HostRegistry& operator=(const HostRegistry&) = delete;

    // False, with the reason in *error, when the temporary registry cannot
    // be made or the module not registered in it.
    bool Prepare(const std::string& modulePath, std::string* error);
    bool temporary() const { return !folder_.empty(); }

  private:
    std::string folder_;
};
