// Spell marking and a Replace All over real documents of 100 KB and 1 MB
// (Debian's HTML documentation under /usr/share/doc), each against one
// engine parse of the same markup, so the rates show whether a pass stays
// linear in the document. The word processor is the speller module,
// registered in a scratch registry; there is no view, as in the tests.
//
//   proofing_bench [--benchmark_repetitions=5 --benchmark_report_aggregates_only=true]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <map>

#include "bench/common/RealMarkup.h"
#include "host/EngineReferences.h"
#include "host/tests/StandInBrowser.h"
#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/ServerModule.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Element.h"
#include "platform/html/dom/Markup.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "proofing/FindReplaceDialog.h"
#include "proofing/SpellMarker.h"

namespace {

// The engine's whole-document read of a page made of real bodies.
const std::u16string& Page(size_t bytes) {
    static std::map<size_t, std::u16string> made;
    std::u16string& page = made[bytes];
    if (page.empty()) {
        html::Ref<html::Document> doc = html::Document::ParseBytes(
            "<html><head><title>Documentation</title></head><body>" +
            bench::Repeated(bench::DocumentationBodies(), bytes) + "</body></html>");
        page = u"<html>" + html::Markup::InnerHtml(doc->documentElement()) + u"</html>";
    }
    return page;
}

// The page as the editor's current document, in design mode.
ComPtr<IHTMLDocument2> Load(size_t bytes) {
    ComPtr<IHTMLDocument2> document =
        html::DocumentObject::Wrap(html::Document::Parse(Page(bytes)).get());
    host::Engine().document = document;
    host::Engine().browser = host::testing::StandInBrowser(document);
    document->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put()));
    document->put_designMode(Bstr("On").get());
    return document;
}

size_t Count(const std::u16string& text, std::u16string_view what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::u16string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

std::u16string BodyOf(IHTMLDocument2* document) {
    ComPtr<IHTMLElement> body;
    Bstr html;
    document->get_body(body.put());
    body->get_innerHTML(html.put());
    return std::u16string(html.View());
}

bool HaveMarkup(benchmark::State& state) {
    if (!bench::DocumentationBodies().empty()) return true;
    state.SkipWithError("no HTML documentation under /usr/share/doc");
    return false;
}

void BM_EngineParse(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const std::u16string& page = Page(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(html::Document::Parse(page));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * page.size()));
}

// "Check spelling on the fly" switched on: the words collected through the
// word processor, then each misspelt occurrence marked.
void BM_SpellMarking(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const size_t bytes = static_cast<size_t>(state.range(0));
    size_t marks = 0, words = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ComPtr<IHTMLDocument2> document = Load(bytes);
        proofing::SpellMarker marker;
        state.ResumeTiming();
        marker.MarkMisspelledWords();
        state.PauseTiming();
        words = marker.MisspelledWords().size();
        marks = Count(BodyOf(document.get()), proofing::SpellMarkId);
        host::ClearEngine();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Page(bytes).size()));
    state.counters["listed"] = static_cast<double>(words);
    state.counters["marks"] = static_cast<double>(marks);
}

// Switching it off again: every mark taken out.
void BM_StripSpellMarks(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const size_t bytes = static_cast<size_t>(state.range(0));
    ComPtr<IHTMLDocument2> document = Load(bytes);
    proofing::SpellMarker marker;
    marker.MarkMisspelledWords();
    const std::u16string marked = BodyOf(document.get());
    for (auto _ : state) {
        marker.StripSpellMarks();
        state.PauseTiming();
        // One undo puts every mark back for the next round.
        host::Engine().commandTarget->Exec(nullptr, OLECMDID_UNDO, 0, nullptr, nullptr);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Page(bytes).size()));
    state.counters["marks"] = static_cast<double>(Count(marked, proofing::SpellMarkId));
    host::ClearEngine();
}

// Replace All of a common word, from the top of the document.
void BM_ReplaceAll(benchmark::State& state) {
    if (!HaveMarkup(state)) return;
    const size_t bytes = static_cast<size_t>(state.range(0));
    size_t replaced = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ComPtr<IHTMLDocument2> document = Load(bytes);
        proofing::FindReplaceDialog window(nullptr);
        window.ShowModeless();
        window.SetField(proofing::FindReplaceDialog::kFindText, std::string("the"));
        window.SetField(proofing::FindReplaceDialog::kReplaceText, std::string("THE+"));
        state.ResumeTiming();
        window.Press(proofing::FindReplaceDialog::kReplaceAll);
        state.PauseTiming();
        replaced = Count(BodyOf(document.get()), u"THE+");
        window.EndDialog(IDCANCEL);
        host::ClearEngine();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Page(bytes).size()));
    state.counters["replaced"] = static_cast<double>(replaced);
}

}  // namespace

BENCHMARK(BM_EngineParse)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellMarking)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripSpellMarks)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaceAll)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The speller is registered in a scratch registry, not the user's; the
// windows and the wait cursor need an application, offscreen.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("proofing-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("CURAT_REGISTRY", (folder / "registry.db").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    ui::ScopedScriptedDriver driver;  // the boxes the windows show are answered
    std::string message;
    if (FAILED(com::CallRegistrationExport(CURAT_SPELLER_MODULE, false, &message, true))) {
        fprintf(stderr, "cannot register the speller: %s\n", message.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    registry::Reset();
    fs::remove_all(folder);
    return 0;
}
