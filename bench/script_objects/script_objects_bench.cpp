// What a long automation session keeps: a script that, N times, takes a
// text range of the body, finds a word in it and retypes it (the range is
// dropped at once), then reports what is still held after the N steps: the
// wrappers the script side holds, the script heap, and what the run added
// to the C heap (the objects behind the wrappers among it). A session that keeps what it dropped
// shows them growing with N, and the time of a step growing with it (every live range is moved by
// every edit).
//
//   script_objects_bench [--benchmark_repetitions=5 ...]
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <string>

#include "platform/com/Bstr.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/dom/Document.h"
#include "platform/script/DispatchBridge.h"
#include "platform/script/ScriptContext.h"

namespace {

// The C heap in use (resident size would only show the first run's peak).
double HeapMegabytes() {
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1 << 20);
}

void BM_TextRangeSteps(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const std::string script = "var body = doc.body; for (var i = 0; i < " + std::to_string(steps) +
                               "; i++) { var r = body.createTextRange();"
                               " if (r.findText('two')) r.text = 'two'; }";
    for (auto _ : state) {
        state.PauseTiming();
        ComPtr<IHTMLDocument2> doc =
            html::DocumentObject::Wrap(html::Document::Parse(u"<p>one two three</p>").get());
        doc->put_designMode(Bstr("On").get());
        auto context = script::ScriptContext::Create({.timeMs = 600000});
        context->AddObject("doc", doc.get());
        const double before = HeapMegabytes();
        state.ResumeTiming();
        script::ScriptError error;
        if (FAILED(context->Eval(script, "steps.js", &error))) {
            state.SkipWithError(error.ToString().c_str());
            break;
        }
        state.PauseTiming();
        state.counters["wrappers"] = static_cast<double>(context->bridge().liveWrappers());
        state.counters["scriptHeapKB"] = static_cast<double>(context->budget().used()) / 1024;
        state.counters["addedHeapMB"] = HeapMegabytes() - before;
        context.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * steps);
}
BENCHMARK(BM_TextRangeSteps)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
