#pragma once
// What a registration changed: HKEY_CLASSES_ROOT in .reg form before and
// after, reduced to the keys and values that appeared ("+") or went ("-").
#include <string>
#include <vector>

class RegistryDiff {
  public:
    void Before() { before_ = Snapshot(); }
    // The changes since Before, one line each, keys in the order of the
    // export; "" when nothing changed.
    std::string After() const;

    // Each entry is "[KEY]" or "[KEY] value-line" (continuations joined).
    static std::vector<std::string> Entries(const std::string& regText);

  private:
    static std::vector<std::string> Snapshot();
    std::vector<std::string> before_;
};
