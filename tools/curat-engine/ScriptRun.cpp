/*
 * Sets up a context with its print hook and turns the outcome of a run into a process status; the
 * caller adds its objects to the context between the two calls.
 */
#include "tools/curat-engine/ScriptRun.h"

#include <cstdio>

#include "tools/curat-engine/EngineHost.h"

std::unique_ptr<script::ScriptContext> MakeEngineContext(const script::ScriptLimits& limits) {
    auto context = script::ScriptContext::Create(limits);
    if (!context) {
        std::fprintf(stderr, "curat-engine: cannot create a script context\n");
        return nullptr;
    }
    context->SetPrint([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
    return context;
}

int RunEngineScript(script::ScriptContext& context, const EngineHost& host,
                    const std::string& file) {
    script::ScriptError error;
    HRESULT hr = context.EvalFile(file, &error);
    // The exit request is looked at before hr, so a script that asked for 0 returns 0 with no
    // message even when its evaluation ends as a failure.
    if (host.exited()) return host.exitCode();
    if (FAILED(hr)) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", error.ToString().c_str());
        return 1;
    }
    return 0;
}
