// Entering the Source view on documents of 100 KB and 1 MB: with Use TIDY
// (the markup read, the temporary file, the cleaner, the cleaned text into
// the source editor and back into the document) and without (the markup
// widened to CR LF and put in); putting a text into the editor alone; and
// one key typed in a long source (the gutter recounted each time). The
// figures to quote are the medians, and the share of a switch that is the
// cleaner's run against the editor's.
// Usage: source_view_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <string>

#include "bench/EditorOnMarkup.h"
#include "frame/CViewContainer.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "source/SourceCommands.h"
#include "source/SourceEditor.h"
#include "source/SourceView.h"

namespace {

// The frame with the Source view mapped, on the document.
struct Editor : bench::EditorOnMarkup {
    explicit Editor(size_t bytes) : EditorOnMarkup(bytes, &MapSourceCommands) {
        view = SourceView::Of(*frame->ViewContainer());
        host.show();
    }
    ui::ScopedScriptedDriver driver;
    SourceView* view = nullptr;
};

std::string Label(const benchmark::State& state) {
    return std::to_string(state.range(0) / 1024) + " KB";
}

// From Design into Source and back; only the way in is timed.
void EnterSource(benchmark::State& state, bool useTidy) {
    Editor editor(static_cast<size_t>(state.range(0)));
    editor.frame->Settings().useTidy = useTidy;
    for (auto _ : state) {
        editor.view->ShowSourceView();
        state.PauseTiming();
        editor.view->ShowDesignView();
        state.ResumeTiming();
    }
    state.counters["source bytes"] =
        static_cast<double>(editor.view->Editor()->SourceText().size());
    state.SetLabel(Label(state));
}

void BM_EnterSourceWithTidy(benchmark::State& state) {
    EnterSource(state, true);
}
BENCHMARK(BM_EnterSourceWithTidy)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_EnterSourceWithoutTidy(benchmark::State& state) {
    EnterSource(state, false);
}
BENCHMARK(BM_EnterSourceWithoutTidy)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// The editor's share: the text put in, the gutter recounted and placed.
void BM_PutSource(benchmark::State& state) {
    Editor editor(1024);
    std::string text = bench::MakeMarkup(static_cast<size_t>(state.range(0)));
    SourceEditor* source = editor.view->Editor();
    for (auto _ : state) {
        source->SetSourceText(text);
        source->RecountLines();
        source->ResizeGutter();
        source->SyncGutter();
        source->LayoutSource();
    }
    state.SetLabel(Label(state));
}
BENCHMARK(BM_PutSource)->Arg(100 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

// One character typed at the end of a long source.
void BM_KeyInSource(benchmark::State& state) {
    Editor editor(1024);
    SourceEditor* source = editor.view->Editor();
    source->SetSourceText(bench::MakeMarkup(static_cast<size_t>(state.range(0))));
    source->show();
    source->moveCursor(QTextCursor::End);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(source, &press);
    }
    state.SetLabel(Label(state));
}
BENCHMARK(BM_KeyInSource)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
