// curat-engine --script FILE: runs a JavaScript file against a bare HTML
// engine, with no user interface. The script gets `host` (host.document(),
// host.exit(code), host.create(progId)) and `print(...)`; an uncaught error
// is reported as "FILE:LINE: message" on stderr with status 1.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "tools/curat-engine/EngineHost.h"
#include "tools/curat-engine/ScriptRun.h"
#include "tools/curat-engine/ViewMode.h"

namespace {

// On standard output with status 0 when asked for, else on standard error with 2.
int Usage(bool asked = false) {
    std::fprintf(
        asked ? stdout : stderr,
        "usage: curat-engine --script FILE [--time-limit MS]\n"
        "       curat-engine --view [--offscreen] [--size WxH] [--script FILE] [FILE.html]\n"
        "  Runs FILE (JavaScript) against a blank design-mode document.\n");
    return asked ? 0 : 2;
}

bool ParseLimit(const char* text, uint32_t* out) {
    char* end = nullptr;
    errno = 0;
    unsigned long value = std::strtoul(text, &end, 10);
    if (errno || !end || *end || end == text || value == 0 || value > 3600000) return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
        return Usage(true);
    if (argc > 1 && std::string_view(argv[1]) == "--view") return RunViewMode(argc, argv);
    std::string file;
    script::ScriptLimits limits;
    limits.timeMs = 60000;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--script" && i + 1 < argc) {
            file = argv[++i];
        } else if (arg == "--time-limit" && i + 1 < argc) {
            if (!ParseLimit(argv[++i], &limits.timeMs)) return Usage();
        } else {
            return Usage();
        }
    }
    if (file.empty()) return Usage();

    auto context = MakeEngineContext(limits);
    if (!context) return 1;
    ComPtr<EngineHost> host = com::MakeCom<EngineHost>(*context);
    context->AddObject("host", host.get());
    const int status = RunEngineScript(*context, *host, file);
    // The script's references go with its context, then the document.
    context.reset();
    host->Close();
    std::fflush(stdout);
    return status;
}
