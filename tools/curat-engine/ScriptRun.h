#pragma once
// What both modes of curat-engine do around a script: a context whose
// print() writes lines to stdout, and the run of a file whose status is
// the script's exit code, 1 with "FILE:LINE: message" on stderr for an
// uncaught error, 0 otherwise.
#include <memory>
#include <string>

#include "platform/script/ScriptContext.h"

class EngineHost;

// Null (and a message on stderr) when no context can be made.
std::unique_ptr<script::ScriptContext> MakeEngineContext(const script::ScriptLimits& limits);
int RunEngineScript(script::ScriptContext& context, const EngineHost& host,
                    const std::string& file);
