// A navigation to a local file, from Navigate2 to DocumentComplete, against
// a plain parse of the same bytes already in memory: what loading adds
// (reading, sniffing and decoding, the worker hand-over, the events) to
// the parse it cannot avoid. Documents of 1 MB, in UTF-8 (declared) and in
// windows-1252 (undeclared, so decoded).
//
//   html_navigate_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "platform/base/Paths.h"
#include "platform/com/EventSink.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/PageParser.h"
#include "platform/html/services/EventLoop.h"

namespace {

std::string Generate(size_t bytes, bool utf8) {
    std::string s = utf8 ? "<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                         : "<!DOCTYPE html><html><head>";
    s += "<title>Bench</title></head><body>\n";
    const char* words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    const char* accented = utf8 ? "caf\xC3\xA9" : "caf\xE9";
    size_t n = 0;
    while (s.size() < bytes) {
        s += "<p class=\"para\">";
        for (int w = 0; w < 40; ++w, ++n) {
            if (n % 10 == 0) {
                s += "<b>";
                s += words[n % 8];
                s += "</b> ";
            } else if (n % 10 == 5) {
                s += accented;
                s += " &amp; ";
            } else {
                s += words[n % 8];
                s += ' ';
            }
        }
        s += "</p>\n";
    }
    s += "</body></html>\n";
    return s;
}

struct Page {
    std::string path, bytes;
    explicit Page(bool utf8) {
        bytes = Generate(size_t{1} << 20, utf8);
        path = base::TempFolder() + "curat-navigate-bench-" + std::to_string(getpid()) +
               (utf8 ? "-utf8.htm" : "-latin1.htm");
        std::ofstream(path, std::ios::binary) << bytes;
    }
    ~Page() { unlink(path.c_str()); }
};

const Page& PageOf(bool utf8) {
    static Page u(true), l(false);
    return utf8 ? u : l;
}

void BM_Parse(benchmark::State& state) {
    const Page& page = PageOf(state.range(0) != 0);
    for (auto _ : state) {
        html::Ref<html::Document> d = html::Document::ParseBytes(page.bytes);
        benchmark::DoNotOptimize(d.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.bytes.size()));
}

void BM_Navigate(benchmark::State& state) {
    const Page& page = PageOf(state.range(0) != 0);
    ComPtr<html::WebBrowser> browser = com::MakeCom<html::WebBrowser>();
    ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(DWebBrowserEvents2::iid);
    bool complete = false;
    sink->On(DISPID_DOCUMENTCOMPLETE, [&](const com::DispArgs&) { complete = true; });
    sink->Connect(browser->GetUnknown());
    Variant url(page.path), none;
    for (auto _ : state) {
        complete = false;
        browser->Navigate2(&url, &none, &none, &none, &none);
        html::EventLoop::Current().Run(60000, [&] { return complete; });
        if (!complete) state.SkipWithError("no DocumentComplete");
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.bytes.size()));
    sink->Disconnect();
    browser->Close(0);
}

}  // namespace

// Argument: 1 for the UTF-8 page, 0 for the windows-1252 one.
BENCHMARK(BM_Parse)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Navigate)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_MAIN();
