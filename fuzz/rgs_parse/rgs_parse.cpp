// Registration scripts come from module files: the parser must turn any
// bytes into either a key tree or an error naming a line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/com/Registrar.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const com::RgsReplacements replacements = {{"MODULE", "/usr/lib/o'dd %path%.so"},
                                                      {"OLEMISC", "131473"}};
    std::vector<com::RgsRoot> roots;
    com::RgsError error;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!com::ParseRgs(text, replacements, &roots, &error)) {
        if (error.line < 0 || error.message.empty()) __builtin_trap();
        return 0;
    }
    // A successful parse must hold only names the registry can take.
    for (const com::RgsRoot& root : roots)
        for (const com::RgsKey& key : root.keys)
            if (key.name.empty() || key.name.find('\\') != std::string::npos) __builtin_trap();
    return 0;
}
