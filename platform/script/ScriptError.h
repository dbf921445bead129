#pragma once
#include <cstdint>
#include <string>

namespace script {

// Why a script call failed, as the host reports it: where the error was
// thrown, what it said, and the COM failure it carries when a member call
// through the bridge failed.
struct ScriptError {
    std::string message;  // "TypeError: ..." as the error's toString gives it
    std::string file;
    int line = 0;          // 0 when the thrown value had no position
    int32_t hresult = 0;   // the failing HRESULT, or 0
    bool stopped = false;  // the host asked the script to stop (e.g. exit)

    // "FILE:LINE: message" (or "FILE: message" without a line).
    std::string ToString() const;
};

}  // namespace script
