// Edit-to-repaint latency of the design view at 10 KB, 100 KB and 1 MB:
// one typed character, a pasted paragraph, a table row inserted, each
// measured from the edit to the viewport painted again (800 x 600,
// offscreen); the first paint of a document just completed, and from
// there Ctrl+End shown. The
// figures to quote are the medians of the repetitions.
// Usage: htmlview_bench [--benchmark_filter=...]
//        HTMLVIEW_BENCH_PAGE=page.html [HTMLVIEW_BENCH_SHOT=shot.png] htmlview_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QUrl>
#include <memory>
#include <random>
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/html/dom/Table.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextRange.h"
#include "platform/htmlview/HtmlView.h"

namespace {

// How the page holds its paragraphs: straight in the body, in one DIV, or
// in nested sections inside the floated wrappers generated documentation
// pages have (a side bar floated beside them, empty anchor spans between
// the sections).
enum Shape { kFlat = 0, kWrapped = 1, kSections = 2 };

constexpr const char* kSectionsHead =
    "<style>div.document{background-color:#eee}"
    "div.documentwrapper{float:left;width:100%}div.bodywrapper{margin:0 0 0 230px}"
    "div.body{background-color:#fff;padding:0 30px 30px 30px}"
    "div.sphinxsidebar{float:left;width:230px;margin-left:-100%}"
    "div.clearer{clear:both}</style>";
constexpr const char* kSectionsTop =
    "<div class=related><ul><li><a href='#'>index</a></li></ul></div>"
    "<div class=document><div class=documentwrapper><div class=bodywrapper>"
    "<div class=body><section id=top><h1>Title</h1>";
constexpr const char* kSectionsEnd =
    "</section></div></div></div><div class=sphinxsidebar><ul><li>one</li><li>two</li>"
    "</ul></div><div class=clearer></div></div>"
    "<div class=related><ul><li>index</li></ul></div><div class=footer>footer</div>";

// Paragraphs of words with some bold, a small table every 40 paragraphs, a
// list every 25: about `bytes` of markup, in the given shape.
std::string MakeMarkup(size_t bytes, int shape = kFlat) {
    static const char* const kWords[] = {"lorem", "ipsum", "dolor",  "sit",   "amet",
                                         "table", "cell",  "editor", "range", "pointer"};
    std::mt19937 rng(7);
    std::string out = "<html><head><title>t</title>";
    if (shape == kSections) out += kSectionsHead;
    out += "</head><body>";
    if (shape == kWrapped) out += "<div id=wrapper>";
    if (shape == kSections) out += kSectionsTop;
    int depth = 0;  // sections open below the top one
    for (int n = 0; out.size() < bytes; ++n) {
        if (shape == kSections && n % 12 == 0) {
            // Every fourth section closes its parent first; at most three deep.
            const bool nest = depth < 3 && n % 48 != 0;
            if (!nest)
                for (; depth > 0; --depth) out += "</section>";
            out += "<span id=a" + std::to_string(n) + "></span><section id=s" + std::to_string(n) +
                   "><h2>Section " + std::to_string(n) + "</h2>\n";
            ++depth;
        }
        if (n % 40 == 5) {
            out += "<table border=1 id=t" + std::to_string(n) + ">";
            for (int r = 0; r < 3; ++r) out += "<tr><td>one</td><td>two</td><td>three</td></tr>";
            out += "</table>\n";
            continue;
        }
        if (n % 25 == 10) {
            out += "<ul><li>first item</li><li>second item</li></ul>\n";
            continue;
        }
        out += "<p>";
        const int words = 20 + int(rng() % 40);
        for (int w = 0; w < words; ++w) {
            const bool bold = rng() % 12 == 0;
            if (bold) out += "<b>";
            out += kWords[rng() % 10];
            if (bold) out += "</b>";
            out += ' ';
        }
        out += "</p>\n";
    }
    if (shape == kSections) {
        for (; depth > 0; --depth) out += "</section>";
        out += kSectionsEnd;
    }
    return out + (shape == kWrapped ? "</div>" : "") + "</body></html>";
}

size_t SizeOf(const benchmark::State& state) {
    return size_t(state.range(0)) * 1024;
}

// A document shown in the design view, the caret in the paragraph at the
// middle of the document, scrolled into view.
struct Shown {
    html::Ref<html::Document> doc;
    htmlview::HtmlView view;
    html::Element* middle = nullptr;

    explicit Shown(const benchmark::State& state)
        : Shown(MakeMarkup(SizeOf(state), int(state.range(1)))) {}
    // `url` places the page, so its sheets and pictures are found.
    explicit Shown(const std::string& markup, std::u16string url = u"about:blank") {
        doc = html::Document::Parse(base::Utf8ToUtf16(markup));
        doc->set_url(std::move(url));
        screen.fill(Qt::white);  // what the viewport does not cover
        view.resize(800, 600);
        view.SetDocument(doc.get());
        view.SetDesignMode(true);
        view.show();
        view.FinishLayout();
        std::vector<html::Element*> paragraphs;
        for (html::Node* n = doc->body(); n; n = n->NextInOrder(doc->body()))
            if (html::Element* e = html::AsElement(n); e && e->Is(html::TAGID_P))
                paragraphs.push_back(e);
        middle = paragraphs[paragraphs.size() / 2];
        html::Node* text = middle->firstChild();
        while (text && !text->IsText()) text = text->firstChild();
        view.context()->selection().CollapseTo({text, 2});
        view.ScrollIntoView(view.context()->selection().caret());
        Repaint();
    }
    // What the window system asks for after an edit: the viewport painted.
    void Repaint() { view.viewport()->render(&screen); }
    QImage screen{800, 600, QImage::Format_RGB32};
};

void BM_TypeCharacter(benchmark::State& state) {
    Shown s(state);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&s.view, &press);
        s.Repaint();
    }
}

// Typing in a page of the machine's own (HTMLVIEW_BENCH_PAGE, a path); its
// first screen is saved to HTMLVIEW_BENCH_SHOT when that is set, so layouts
// can be compared byte for byte.
void BM_TypeInPage(benchmark::State& state) {
    const QString path = qEnvironmentVariable("HTMLVIEW_BENCH_PAGE");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("page not readable");
        return;
    }
    Shown s(file.readAll().toStdString(),
            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString().toStdU16String());
    if (const QString shot = qEnvironmentVariable("HTMLVIEW_BENCH_SHOT"); !shot.isEmpty())
        s.screen.save(shot);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
        QApplication::sendEvent(&s.view, &press);
        s.Repaint();
    }
}

void BM_PasteParagraph(benchmark::State& state) {
    Shown s(state);
    const std::u16string paragraph =
        u"<p>A pasted paragraph of a few words, <b>some bold</b> and some not, long enough to "
        u"wrap across the width of the view at least once when it lands.</p>";
    for (auto _ : state) {
        const html::Position caret = s.view.context()->selection().caret();
        auto range = html::TextRange::Create(html::EditContext::For(s.doc.get()), caret, caret);
        range->pasteHTML(paragraph);
        s.Repaint();
    }
}

void BM_InsertTableRow(benchmark::State& state) {
    Shown s(state);
    // The table nearest the middle paragraph, scrolled into view.
    html::Element* table = nullptr;
    for (html::Node* n = s.middle; n && !table; n = n->nextSibling())
        if (html::Element* e = html::AsElement(n); e && e->Is(html::TAGID_TABLE)) table = e;
    for (html::Node* n = s.middle; n && !table; n = n->previousSibling())
        if (html::Element* e = html::AsElement(n); e && e->Is(html::TAGID_TABLE)) table = e;
    if (!table) {
        state.SkipWithError("no table");
        return;
    }
    QRect r;
    s.view.layout()->ElementRect(table, &r);
    s.view.verticalScrollBar()->setValue(r.top());
    s.Repaint();
    html::UndoManager& undo = s.view.context()->undo();
    for (auto _ : state) {
        undo.BeginUnit(u"row");
        html::Ref<html::Element> row = html::Table::InsertRow(table, 1);
        for (int i = 0; i < 3; ++i) html::Table::InsertCell(row.get(), i);
        undo.EndUnit();
        s.Repaint();
    }
}

// From a completed document to its first screen painted.
void BM_FirstPaint(benchmark::State& state) {
    html::Ref<html::Document> doc =
        html::Document::Parse(base::Utf8ToUtf16(MakeMarkup(SizeOf(state), int(state.range(1)))));
    htmlview::HtmlView view;
    view.resize(800, 600);
    view.show();
    QImage screen(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        view.SetDocument(doc.get());
        view.SetDesignMode(true);
        view.viewport()->render(&screen);
        state.PauseTiming();
        view.SetDocument(nullptr);
        state.ResumeTiming();
    }
}

// From a document's first screen to Ctrl+End shown: the caret at the end
// of the document and the view scrolled to it.
void BM_JumpToEnd(benchmark::State& state) {
    html::Ref<html::Document> doc =
        html::Document::Parse(base::Utf8ToUtf16(MakeMarkup(SizeOf(state), int(state.range(1)))));
    htmlview::HtmlView view;
    view.resize(800, 600);
    view.show();
    QImage screen(800, 600, QImage::Format_RGB32);
    for (auto _ : state) {
        state.PauseTiming();
        view.SetDocument(doc.get());
        view.SetDesignMode(true);
        view.viewport()->render(&screen);
        state.ResumeTiming();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QApplication::sendEvent(&view, &press);
        view.viewport()->render(&screen);
        state.PauseTiming();
        view.SetDocument(nullptr);
        state.ResumeTiming();
    }
}

// Sizes in KB; the second argument is the Shape (1: in one DIV, 2: nested
// sections in floated wrappers).
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"kb", "shape"});
    for (int kb : {10, 100, 1024}) b->Args({kb, kFlat});
    b->Args({100, kWrapped})->Args({1024, kWrapped});
    b->Args({100, kSections})->Args({1024, kSections});
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_TypeCharacter)->Apply(Sizes);
BENCHMARK(BM_PasteParagraph)->Apply(Sizes);
BENCHMARK(BM_InsertTableRow)->Apply(Sizes);
BENCHMARK(BM_FirstPaint)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_JumpToEnd)->Apply(Sizes)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsSet("HTMLVIEW_BENCH_PAGE"))
        benchmark::RegisterBenchmark("BM_TypeInPage", BM_TypeInPage)
            ->Unit(benchmark::kMillisecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
