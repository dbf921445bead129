/*
 * Runs small JavaScript sources through a real script context and checks the returned status, the
 * filled-in error and the printed lines. The tests first cover values, globals and error
 * positions, then the time and memory limits, and finally stopping from the host, hidden globals
 * and a missing file. Most go through a fixture that owns one context and collects its print
 * output. Contexts are not shared between tests, so a test that exhausts a limit cannot affect the
 * next one.
 */
#include "platform/script/ScriptContext.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using script::ScriptContext;
using script::ScriptError;
using script::ScriptLimits;

namespace {

// The literal does not fit a signed 32-bit int, so the cast turns it into the negative HRESULT
// -2147352567, the same value as DISP_E_EXCEPTION.
constexpr int32_t kException = static_cast<int32_t>(0x80020009);

// The print callback keeps a pointer to this object, so an instance must stay where it was
// constructed. Since `context` is declared after `lines`, it is destroyed first, and the
// callback's target outlives the context.
struct Printed {
    std::vector<std::string> lines;
    std::unique_ptr<ScriptContext> context;
    explicit Printed(const ScriptLimits& limits = {}) : context(ScriptContext::Create(limits)) {
        context->SetPrint([this](std::string_view line) { lines.emplace_back(line); });
    }
};

TEST(ScriptContext, PrintJoinsArgumentsAndKeepsGlobalsBetweenEvals) {
    Printed p;
    ScriptError error;
    ASSERT_EQ(0, p.context->Eval("var n = 40; function add(a) { return n + a; }", "a.js", &error))
        << error.ToString();
    ASSERT_EQ(0, p.context->Eval("print('sum', add(2), null, {}, 'h\\u00e9')", "b.js", &error))
        << error.ToString();
    EXPECT_EQ(std::vector<std::string>{"sum 42 null [object Object] h\xc3\xa9"}, p.lines);

    // UTF-8 source text: a character beyond the BMP is two units, as in any engine.
    p.lines.clear();
    // The four bytes are U+1F600, stored as the surrogates D83D DE00: length 2, first unit 0xD83D
    // = 55357. Printing must join the pair into the same four bytes again.
    ASSERT_EQ(0, p.context->Eval("var s = '\xf0\x9f\x98\x80'; print(s.length, s.charCodeAt(0), s)",
                                 "c.js", &error))
        << error.ToString();
    EXPECT_EQ(std::vector<std::string>{"2 55357 \xf0\x9f\x98\x80"}, p.lines);
}

TEST(ScriptContext, ErrorsCarryFileLineAndMessage) {
    struct Case {
        const char* source;
        int line;
        const char* message;
    } cases[] = {
        {"var a = 1;\n\nnull.x;", 3, "TypeError"},
        {"var a = 1;\nthrow new Error('boom');", 2, "Error: boom"},
        {"\n\nvar = ;", 3, "SyntaxError"},
    };
    for (const Case& c : cases) {
        Printed p;
        ScriptError error;
        EXPECT_EQ(kException, p.context->Eval(c.source, "t.js", &error)) << c.source;
        EXPECT_EQ("t.js", error.file) << c.source;
        EXPECT_EQ(c.line, error.line) << c.source;
        // A find result of 0 makes this a prefix check, so the engine's own wording after
        // "TypeError" or "SyntaxError" is left open.
        EXPECT_EQ(0u, error.message.find(c.message)) << error.message;
    }
}

TEST(ScriptContext, ThrownPlainValueStillReported) {
    Printed p;
    ScriptError error;
    EXPECT_EQ(kException, p.context->Eval("throw 'plain'", "t.js", &error));
    // A thrown string is not an Error object, so the message is the bare value without an "Error:
    // " prefix.
    EXPECT_EQ("plain", error.message);
}

TEST(ScriptContext, RunawayLoopIsStoppedByTheTimeLimitEvenInsideTryCatch) {
    Printed p(ScriptLimits{.timeMs = 200, .memoryBytes = size_t{64} << 20});
    ScriptError error;
    EXPECT_EQ(kException, p.context->Eval("while (true) {}", "loop.js", &error));
    EXPECT_NE(std::string::npos, error.message.find("time limit")) << error.message;
    EXPECT_EQ(1, error.line);

    // A catch block must not be able to swallow the stop and keep running.
    EXPECT_EQ(kException,
              p.context->Eval("for (;;) { try { while (true) {} } catch (e) { print('caught'); } }",
                              "loop.js", &error));
    EXPECT_NE(std::string::npos, error.message.find("time limit")) << error.message;

    // The limit is per call: the context is usable afterwards.
    EXPECT_EQ(0, p.context->Eval("print('after')", "ok.js", &error)) << error.ToString();
    // `lines` is never cleared in this test, so this also proves that 'caught' was not printed by
    // the earlier loop.
    EXPECT_EQ(std::vector<std::string>{"after"}, p.lines);
}

TEST(ScriptContext, TimeLimitHoldsWhereInstructionsAreFewButCostly) {
    // Each ran for seconds to minutes past a short limit: throwing in a loop
    // costs microseconds per instruction, and builtins over a sparse array or
    // a backtracking pattern run without any bytecode at all.
    const char* scripts[] = {
        "while (true) { try { undefinedName; } catch (e) {} }",
        "var a = []; a[2147483646] = 1; a.indexOf(2);",
        "for (;;) { try { /(a+)+$/.test('aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab'); } catch (e) {} }",
    };
    for (const char* source : scripts) {
        Printed p(ScriptLimits{.timeMs = 100});
        ScriptError error;
        auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(kException, p.context->Eval(source, "slow.js", &error)) << source;
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_NE(std::string::npos, error.message.find("time limit")) << error.message;
        // A stop may come up to 650 ms after the 100 ms limit, which tolerates coarse checking but
        // not a builtin that runs to its end.
        EXPECT_LT(took, std::chrono::milliseconds(750)) << source;
    }
}

TEST(ScriptContext, EndlessAllocationFailsWithAnErrorAndFreesItsMemory) {
    // The 20 second time limit is there so that the 8 MiB memory limit is the one reached first.
    Printed p(ScriptLimits{.timeMs = 20000, .memoryBytes = size_t{8} << 20});
    ScriptError error;
    // Baseline taken before any script has run; the last check compares against it.
    size_t before = p.context->budget().used();
    EXPECT_EQ(kException,
              p.context->Eval("var keep = []; for (;;) keep.push('x'.repeat(1000) + keep.length);",
                              "grow.js", &error));
    EXPECT_NE(std::string::npos, error.message.find("out of memory")) << error.message;
    EXPECT_LE(p.context->budget().used(), p.context->budget().memoryLimit());

    // `keep` is a global and survives the failed Eval, so its strings stay reachable until this
    // assignment drops them. Usage must then return to within 1 MiB of the baseline.
    EXPECT_EQ(0, p.context->Eval("keep = null; print('freed')", "ok.js", &error))
        << error.ToString();
    EXPECT_EQ(std::vector<std::string>{"freed"}, p.lines);
    EXPECT_LT(p.context->budget().used(), before + (size_t{1} << 20));
}

TEST(ScriptContext, SmallLimitsGiveNoContextOrACleanFailureNeverACrash) {
    // Zero is a real limit here, not a way to ask for unlimited memory.
    for (size_t bytes : {size_t{0}, size_t{1000}, size_t{40000}, size_t{100000}})
        EXPECT_EQ(nullptr, ScriptContext::Create(ScriptLimits{.memoryBytes = bytes})) << bytes;

    // Just above the floor: every allocation of the script may be the one refused.
    for (size_t bytes = 360000; bytes < 460000; bytes += 7000) {
        // Fifteen sizes, 360000 to 458000, move the point at which memory runs out. Creation
        // itself may still fail at some of them, which is an accepted outcome.
        auto context = ScriptContext::Create(ScriptLimits{.memoryBytes = bytes});
        if (!context) continue;
        ScriptError error;
        EXPECT_EQ(DISP_E_EXCEPTION,
                  context->Eval("var k = []; for (;;) k.push({n: k.length, s: 'x' + k.length});",
                                "grow.js", &error))
            << bytes;
    }
}

TEST(ScriptContext, StopUnwindsTheScript) {
    Printed p;
    // Replaces the fixture's callback with one that calls Stop() from inside the running Eval,
    // after recording the line.
    p.context->SetPrint([&](std::string_view line) {
        p.lines.emplace_back(line);
        p.context->Stop();
    });
    ScriptError error;
    // This is E_ABORT, distinct from the exception status. The script's empty catch must not
    // absorb the stop, otherwise 'two' would be printed as well.
    EXPECT_EQ(static_cast<int32_t>(0x80004004),
              p.context->Eval("try { print('one'); } catch (e) {} print('two');", "s.js", &error));
    EXPECT_TRUE(error.stopped);
    EXPECT_EQ(std::vector<std::string>{"one"}, p.lines);
}

TEST(ScriptContext, DuktapeIntrospectionIsNotReachable) {
    Printed p;
    ScriptError error;
    // `typeof` on an undeclared name yields "undefined" instead of throwing, so the Eval succeeds
    // even though the global is absent.
    ASSERT_EQ(0, p.context->Eval("print(typeof Duktape)", "t.js", &error)) << error.ToString();
    EXPECT_EQ(std::vector<std::string>{"undefined"}, p.lines);
}

TEST(ScriptContext, MissingFileIsAnError) {
    Printed p;
    ScriptError error;
    EXPECT_NE(0, p.context->EvalFile("/nonexistent/x.js", &error));
    EXPECT_NE(std::string::npos, error.ToString().find("/nonexistent/x.js")) << error.ToString();
}

}  // namespace
