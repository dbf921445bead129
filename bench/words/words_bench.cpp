// The words and cleaning paths on real markup: the plain-text extraction
// against one engine parse of the same markup (100 KB, 1 MB, 10 MB), a
// cleaner run through the temporary file on 1 MB, Hunspell checking the
// words of a 1 MB document, and suggestions for 100 misspelt words with a
// cold and a warm cache.
//
// The markup is Debian's HTML documentation found under /usr/share/doc (the
// bodies of its pages in path order, repeated when short), put through the
// engine once, so the extraction sees what the engine's whole-document read
// gives it. Compare the rates, not the times: the machine is shared.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/common/RealMarkup.h"
#include "editing/ExtractPlainText.h"
#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/Markup.h"
#include "platform/speller/SpellEngine.h"
#include "platform/speller/WordTokens.h"
#include "source/TidyFileRun.h"
#include "source/TidyRunner.h"

namespace {

namespace fs = std::filesystem;

// Only the bodies the cleaner takes without errors (a few pages use tags
// it does not know), so that its run writes a document.
std::vector<std::string> CleanBodies(std::vector<std::string> bodies) {
    TidyRunner runner;
    ResetTidyOptions(runner);
    std::erase_if(bodies, [&](const std::string& body) {
        RunTidyOnMarkup(runner,
                        "<html><head><title>t</title></head><body>" + body + "</body></html>");
        return TidyRunner::Results().errors > 0;
    });
    return bodies;
}

// Page bodies, `bytes` of them.
std::string RealBodies(size_t bytes, bool cleanOnly = false) {
    static const std::vector<std::string> clean = CleanBodies(bench::DocumentationBodies());
    return bench::Repeated(cleanOnly ? clean : bench::DocumentationBodies(), bytes);
}

// The engine's whole-document read of a document made of real bodies.
const std::string& EngineMarkup(size_t bytes, bool cleanOnly = false) {
    static std::map<std::pair<size_t, bool>, std::string> cache;
    auto& markup = cache[{bytes, cleanOnly}];
    if (markup.empty()) {
        const std::string page = "<html><head><title>Documentation</title></head><body>" +
                                 RealBodies(bytes, cleanOnly) + "</body></html>";
        html::Ref<html::Document> doc = html::Document::ParseBytes(page);
        markup = base::Utf16ToUtf8(html::Markup::InnerHtml(doc->documentElement()));
    }
    return markup;
}

bool HaveMarkup(benchmark::State& state) {
    if (!RealBodies(1).empty()) return true;
    state.SkipWithError("no HTML documentation under /usr/share/doc");
    return false;
}

void BM_ExtractPlainText(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const std::string& markup = EngineMarkup(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PlainTextOfMarkup(markup));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}

void BM_EngineParse(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const std::u16string markup =
        base::Utf8ToUtf16(EngineMarkup(static_cast<size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(html::Document::Parse(markup));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
}

void BM_TidyDocumentCore(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const std::string& markup = EngineMarkup(static_cast<size_t>(state.range(0)), true);
    TidyRunner runner;
    ResetTidyOptions(runner);
    size_t output = 0;
    for (auto _ : state) {
        RunTidyOnMarkup(runner, markup);
        output = TidyRunner::Results().output.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * markup.size()));
    state.counters["output_bytes"] = static_cast<double>(output);
    state.counters["report_lines"] = static_cast<double>(TidyRunner::Results().messages.size());
}

speller::SpellEngine& English() {
    static std::unique_ptr<speller::SpellEngine> engine = [] {
        std::string aff, dic;
        speller::SpellEngine::FindDictionary("en_US", &aff, &dic);
        return speller::SpellEngine::Load(aff, dic);
    }();
    return *engine;
}

void BM_CheckWords(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const std::string text = PlainTextOfMarkup(EngineMarkup(static_cast<size_t>(state.range(0))));
    const size_t words = speller::SplitWords(text).size();
    size_t misspelt = 0;
    for (auto _ : state) misspelt = English().MisspeltWords(text).size();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words));
    state.counters["words"] = static_cast<double>(words);
    state.counters["misspelt"] = static_cast<double>(misspelt);
}

// 100 different words of the documentation that the checker rejects.
const std::vector<std::string>& MisspeltSample() {
    static const std::vector<std::string> sample = [] {
        std::vector<std::string> out;
        const std::string text = PlainTextOfMarkup(EngineMarkup(1 << 20));
        for (const std::string& w : English().MisspeltWords(text)) {
            if (std::find(out.begin(), out.end(), w) == out.end()) out.push_back(w);
            if (out.size() == 100) break;
        }
        return out;
    }();
    return sample;
}

void BM_Suggestions(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const bool warm = state.range(0) != 0;
    const std::vector<std::string>& words = MisspeltSample();
    English().ForgetSuggestions();
    if (warm)
        for (const std::string& w : words) English().Suggestions(w);
    for (auto _ : state) {
        if (!warm) {
            state.PauseTiming();
            English().ForgetSuggestions();
            state.ResumeTiming();
        }
        for (const std::string& w : words) benchmark::DoNotOptimize(English().Suggestions(w));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * words.size()));
}

}  // namespace

BENCHMARK(BM_ExtractPlainText)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineParse)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TidyDocumentCore)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckWords)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suggestions)->ArgName("warm")->Arg(0)->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Suggestions)->ArgName("warm")->Arg(1)->Unit(benchmark::kMillisecond);

// The cleaner's runs note their file in the registry: a scratch one, not the
// user's.
int main(int argc, char** argv) {
    const std::string registry =
        (fs::temp_directory_path() / ("words-bench-registry-" + std::to_string(getpid()) + ".db"))
            .string();
    setenv("CURAT_REGISTRY", registry.c_str(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(registry + suffix);
    return 0;
}
