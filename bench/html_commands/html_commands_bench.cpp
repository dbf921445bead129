// The engine's commands over the whole body of generated documents of
// 100 KB, 1 MB and 10 MB (paragraphs with inline formatting, links and a
// table), each with its undo, against one parse of the same document; and
// a command at the caret, which should not depend on the document's size.
//
//   html_commands_bench [--benchmark_repetitions=5 ...]
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/commands/CommandTarget.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/EditContext.h"

using namespace html;

namespace {

const std::u16string& Markup(size_t bytes) {
    static std::map<size_t, std::u16string> made;
    std::u16string& s = made[bytes];
    if (!s.empty()) return s;
    std::string m = "<html><head><title>Bench</title></head><body>\n";
    const char* words[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta", "theta"};
    size_t n = 0;
    bool table = false;
    while (m.size() < bytes) {
        if (!table && m.size() > bytes / 2) {
            m += "<table border=1>";
            for (int r = 0; r < 50; ++r) {
                m += "<tr>";
                for (int c = 0; c < 10; ++c) m += "<td>" + std::to_string(r * 10 + c) + "</td>";
                m += "</tr>";
            }
            m += "</table>\n";
            table = true;
        }
        m += "<p>";
        for (int w = 0; w < 30; ++w, ++n) {
            const char* word = words[n % 8];
            if (n % 10 == 0)
                m += std::string("<b>") + word + "</b> ";
            else if (n % 10 == 4)
                m += std::string("<i>") + word + "</i> ";
            else if (n % 10 == 7)
                m += std::string("<a href=\"#x\">") + word + "</a> ";
            else
                m += std::string(word) + " ";
        }
        m += "</p>\n";
    }
    m += "</body></html>";
    s = base::Utf8ToUtf16(m);
    return s;
}

struct Open {
    Ref<Document> doc;
    std::shared_ptr<EditContext> ctx;
    explicit Open(size_t bytes) : doc(Document::Parse(Markup(bytes))) {
        doc->set_designMode(u"On");
        ctx = EditContext::For(doc.get());
        // Only the command's own step is kept: the history stays small.
        ctx->undo().set_limit(4);
    }
    void SelectAll() {
        ctx->selection().SelectText(Position::StartOf(doc->body()), Position::EndOf(doc->body()));
    }
    // The caret in a paragraph three quarters down the body (the table
    // stands in the middle), so every size does the same work.
    void CaretInAParagraph() {
        Element* body = doc->body();
        Node* p = body->childAt(body->childCount() * 3 / 4);
        while (p && !(p->IsElement() && static_cast<Element*>(p)->Is(TAGID_P)))
            p = p->nextSibling();
        Node* text = p->firstChild();
        while (!text->IsText()) text = text->NextInOrder(p);
        ctx->selection().CollapseTo({text, 2});
    }
    void Run(uint32_t id, CommandValue in = {}) {
        CommandArgs args;
        args.in = std::move(in);
        if (CommandTarget::Exec(*ctx, CommandGroup::Engine, id, args, nullptr) !=
            CommandError::None)
            std::abort();
    }
};

void Sizes(benchmark::internal::Benchmark* b) {
    b->Arg(100 * 1000)->Arg(1000 * 1000)->Arg(10 * 1000 * 1000)->Unit(benchmark::kMillisecond);
}

void BM_Parse(benchmark::State& state) {
    const std::u16string& m = Markup(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Document::Parse(m));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * m.size()));
}

// A command over the whole body, timed apart from its undo (and the undo
// apart from it), on the same document each time: the undo gives it back.
template <bool TimeUndo>
void WholeBody(benchmark::State& state, uint32_t id, CommandValue in) {
    Open d(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        d.SelectAll();
        if (TimeUndo) state.PauseTiming();
        d.Run(id, in);
        if (TimeUndo)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (!d.ctx->undo().Undo()) std::abort();
        if (TimeUndo) state.PauseTiming();
        // The step undone goes now, not inside the next command's time.
        d.ctx->undo().Clear();
        state.ResumeTiming();
    }
}

void BM_Bold(benchmark::State& s) {
    WholeBody<false>(s, IDM_BOLD, {});
}
void BM_BoldUndo(benchmark::State& s) {
    WholeBody<true>(s, IDM_BOLD, {});
}
void BM_ForeColor(benchmark::State& s) {
    WholeBody<false>(s, IDM_FORECOLOR, int32_t{0x0000FF});
}
void BM_ForeColorUndo(benchmark::State& s) {
    WholeBody<true>(s, IDM_FORECOLOR, int32_t{0x0000FF});
}
void BM_BulletedList(benchmark::State& s) {
    WholeBody<false>(s, IDM_UNORDERLIST, {});
}
void BM_BulletedListUndo(benchmark::State& s) {
    WholeBody<true>(s, IDM_UNORDERLIST, {});
}

// Select all, delete, undo: all three timed together.
void BM_SelectAllDeleteUndo(benchmark::State& state) {
    Open d(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        d.Run(IDM_SELECTALL);
        d.Run(IDM_DELETE);
        if (!d.ctx->undo().Undo()) std::abort();
    }
}

// A horizontal line at the caret and its undo.
void BM_LineAtTheCaret(benchmark::State& state) {
    Open d(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        d.CaretInAParagraph();
        d.Run(IDM_HORIZONTALLINE);
        if (!d.ctx->undo().Undo()) std::abort();
    }
}

}  // namespace

BENCHMARK(BM_Parse)->Apply(Sizes);
BENCHMARK(BM_Bold)->Apply(Sizes);
BENCHMARK(BM_BoldUndo)->Apply(Sizes);
BENCHMARK(BM_ForeColor)->Apply(Sizes);
BENCHMARK(BM_ForeColorUndo)->Apply(Sizes);
BENCHMARK(BM_BulletedList)->Apply(Sizes);
BENCHMARK(BM_BulletedListUndo)->Apply(Sizes);
BENCHMARK(BM_SelectAllDeleteUndo)->Apply(Sizes);
BENCHMARK(BM_LineAtTheCaret)->Apply(Sizes)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
