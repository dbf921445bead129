// One update pass of the editor frame's buttons (what the 100 ms timer and
// each command-state change run) with every part's commands mapped: every
// toolbar item's rule, most of them the engine's status of one command at
// the caret, on documents of 10 KB, 100 KB and 1 MB with the caret in the
// middle; and opening the document context menu (its items updated,
// answered by the scripted driver). The figure to quote is the median pass
// as a share of the 100 ms tick.
// Usage: frame_update_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <string>

#include "bench/EditorOnMarkup.h"
#include "control/EditorFrame.h"
#include "frame/FrameMessages.h"
#include "platform/ui/ScriptedUiDriver.h"

namespace {

// The frame with every part's commands on the document, the caret in the
// middle of its text.
struct Editor : bench::EditorOnMarkup {
    explicit Editor(size_t bytes) : EditorOnMarkup(bytes, &control::MapEditorCommands) {
        ComPtr<IHTMLSelectionObject> selection;
        ComPtr<IDispatch> created;
        ComPtr<IHTMLTxtRange> range;
        document->get_selection(selection.put());
        selection->createRange(created.put());
        created.As(&range);
        LONG moved = 0;
        range->move(Bstr("character").get(), static_cast<LONG>(bytes / 3), &moved);
        range->select();
    }
};

void BM_UpdatePass(benchmark::State& state) {
    Editor editor(static_cast<size_t>(state.range(0)));
    for (auto _ : state) editor.frame->UpdateCommandUI();
    // How many items the pass left enabled: the engine's answers were read.
    int enabled = 0;
    for (const FrameBar& info : FrameBars())
        for (QAction* action : editor.frame->Bar(info.barId)->actions())
            enabled += !action->isSeparator() && action->isEnabled();
    state.counters["enabled"] = enabled;
    state.SetLabel(std::to_string(state.range(0) / 1024) + " KB");
}
BENCHMARK(BM_UpdatePass)
    ->Arg(10 << 10)
    ->Arg(100 << 10)
    ->Arg(1 << 20)
    ->Unit(benchmark::kMicrosecond);

void BM_ContextMenu(benchmark::State& state) {
    Editor editor(static_cast<size_t>(state.range(0)));
    ui::ScopedScriptedDriver driver;
    for (auto _ : state) SendMessage(editor.frame->Hwnd(), WM_CURAT_CONTEXTMENU, 10, 10);
    state.SetLabel(std::to_string(state.range(0) / 1024) + " KB");
}
BENCHMARK(BM_ContextMenu)->Arg(100 << 10)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
