// Editing speed on big documents: a search over the whole text for an absent
// word, many pastes at random places, undo units undone and redone, and the
// cost of one edit with its undo record at two document sizes. Each figure is
// the median of several runs. Usage: html_edit_bench [megabytes] [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextRange.h"

using namespace html;
using Clock = std::chrono::steady_clock;

namespace {

// The same size and seed always give the same markup, so runs differ only in the places edited.
// The size is counted in UTF-16 units and checked between paragraphs, so the result passes it by
// up to one paragraph and the closing tags.
std::u16string MakeMarkup(size_t bytes, uint32_t seed) {
    static const char16_t* const kWords[] = {u"lorem", u"ipsum", u"dolor",  u"sit",   u"amet",
                                             u"table", u"cell",  u"editor", u"range", u"pointer"};
    std::mt19937 rng(seed);
    std::u16string out = u"<html><head><title>t</title></head><body>";
    while (out.size() < bytes) {
        out += u"<p>";
        int words = 20 + static_cast<int>(rng() % 40);
        for (int w = 0; w < words; ++w) {
            bool bold = rng() % 12 == 0;
            if (bold) out += u"<b>";
            out += kWords[rng() % 10];
            if (bold) out += u"</b>";
            out += u' ';
        }
        out += u"</p>\n";
    }
    return out + u"</body></html>";
}

// Collects the body's text nodes in document order, leaving out empty ones. The pointers own
// nothing, so the document must outlive the list.
std::vector<Text*> Texts(Document* d) {
    std::vector<Text*> out;
    for (Node* n = d->body(); n; n = n->NextInOrder(d->body()))
        if (n->IsText() && static_cast<Text*>(n)->length() > 0)
            out.push_back(static_cast<Text*>(n));
    return out;
}

// Sorts its own copy, so the caller's samples keep their order. Needs at least one sample, hence
// at least one run; an even count gives the upper middle, the third smallest of four.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Seconds(const std::function<void()>& f) {
    auto t0 = Clock::now();
    f();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Edits may take listed nodes out of the tree, so it draws again until it meets a connected one;
// the list must hold at least one. The offset may be the end of the text: a length of 5 gives 0 to
// 5.
Position RandomPlace(const std::vector<Text*>& texts, std::mt19937& rng) {
    for (;;) {
        Text* t = texts[rng() % texts.size()];
        if (t->connected()) return {t, rng() % (t->length() + 1)};
    }
}

// Seconds per edit at a random place, recorded for undo: a text put, or
// (paste) markup pasted, which inserts nodes.
double OneEdit(size_t bytes, int runs, bool paste) {
    std::vector<double> per;
    for (int r = 0; r < runs; ++r) {
        // Parsed afresh for each run, outside the timing, so that edits of one run don't pile up
        // in the next.
        Ref<Document> d = Document::Parse(MakeMarkup(bytes, 7));
        auto ctx = EditContext::For(d.get());
        std::vector<Text*> texts = Texts(d.get());
        // Seeded with the run number: places vary between runs but can be repeated.
        std::mt19937 rng(r);
        const int n = 2000;
        per.push_back(Seconds([&] {
                          for (int i = 0; i < n; ++i) {
                              Position p = RandomPlace(texts, rng);
                              auto r = TextRange::Create(ctx, p, p);
                              paste ? r->pasteHTML(u"<b>x</b>") : r->put_text(u"xyz");
                          }
                      }) /
                      n);
    }
    return Median(per);
}

}  // namespace

int main(int argc, char** argv) {
    size_t mb = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 10;
    int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    // Decimal megabytes: the default 10 makes 10,000,000.
    size_t bytes = mb * 1000 * 1000;
    std::printf("document: %zu MB of markup, %d runs, medians\n", mb, runs);

    std::vector<double> find, paste, undo, redo, units;
    size_t textChars = 0;
    for (int r = 0; r < runs; ++r) {
        Ref<Document> d = Document::Parse(MakeMarkup(bytes, 1));
        auto ctx = EditContext::For(d.get());
        // Above both the 10,000 pastes and the 1,000 units below, so the undo loop can go back
        // through every unit.
        ctx->undo().set_limit(20000);
        auto range = TextRange::Create(ctx);
        textChars = range->duplicate()->moveEnd(RangeUnit::Character, INT64_MAX);
        bool found = true;
        // No generated word contains this one, so the search can't stop early at a match.
        find.push_back(Seconds([&] { found = range->findText(u"absentword", textChars + 1, 0); }));
        if (found) std::printf("unexpected match\n");

        std::vector<Text*> texts = Texts(d.get());
        std::mt19937 rng(r);
        paste.push_back(Seconds([&] {
            for (int i = 0; i < 10000; ++i) {
                Position p = RandomPlace(texts, rng);
                TextRange::Create(ctx, p, p)->pasteHTML(u"<b>pasted</b> text");
            }
        }));

        // Without this the undo loop below would also take back the pastes and time them.
        ctx->undo().Clear();
        // Collected again because the pastes have added text nodes the old list lacks.
        texts = Texts(d.get());
        units.push_back(Seconds([&] {
            for (int u = 0; u < 1000; ++u) {
                // Lives for one pass of the loop, grouping its ten edits, five pastes and five
                // insertions in turn, into one undo step.
                UndoScope unit(ctx.get());
                for (int e = 0; e < 10; ++e) {
                    Text* t = texts[rng() % texts.size()];
                    if (e % 2)
                        t->InsertData(rng() % (t->length() + 1), u"ab");
                    else
                        TextRange::Create(ctx, Position::StartOf(t), Position::StartOf(t))
                            ->pasteHTML(u"<i>i</i>");
                }
            }
        }));
        undo.push_back(Seconds([&] {
            while (ctx->undo().Undo()) {
            }
        }));
        // Must follow the undo loop directly: it replays what that loop has just undone.
        redo.push_back(Seconds([&] {
            while (ctx->undo().Redo()) {
            }
        }));
    }
    double f = Median(find);
    std::printf("findText, absent word, %zu characters: %.1f ms = %.0f M characters/s\n", textChars,
                f * 1e3, textChars / f / 1e6);
    // Seconds for 10,000 pastes times 1e2 is microseconds for one: 0.5 s gives 50 us.
    std::printf("10,000 pasteHTML at random places: %.1f ms (%.1f us each)\n", Median(paste) * 1e3,
                Median(paste) * 1e2);
    std::printf("1,000 units of 10 edits: made %.1f ms, undone %.1f ms, redone %.1f ms\n",
                Median(units) * 1e3, Median(undo) * 1e3, Median(redo) * 1e3);
    // By default this compares 1 MB with 10 MB; a ratio near 1 means the cost of an edit doesn't
    // grow with the document.
    for (bool paste : {false, true}) {
        double small = OneEdit(bytes / 10, runs, paste), big = OneEdit(bytes, runs, paste);
        std::printf("one %s with its undo record: %zu MB %.2f us, %zu MB %.2f us (ratio %.2f)\n",
                    paste ? "pasteHTML" : "text put", mb / 10 ? mb / 10 : 1, small * 1e6, mb,
                    big * 1e6, big / small);
    }
    return 0;
}
