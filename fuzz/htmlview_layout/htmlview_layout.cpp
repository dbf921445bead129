// Random pages laid out and painted on a small surface (200 x 150) in the
// design view, with glyphs and zero borders on: painted at a few scroll
// places, hit-tested at a few points with each position found mapped back
// to a caret, then edited (a word typed, a block removed) and laid out and
// painted again. Nothing may crash, hang or run out of bounds.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string_view>

#include "platform/html/dom/CharacterData.h"
#include "platform/html/dom/Document.h"
#include "platform/htmlview/DocumentLayout.h"

using namespace htmlview;

namespace {

void PaintAt(DocumentLayout& layout, int top) {
    QImage img(200, 150, QImage::Format_RGB32);
    QPainter p(&img);
    p.translate(0, -top);
    PaintOptions options;
    options.zeroBorders = true;
    layout.Paint(p, QRect(0, top, 200, 150), options);
}

void Probe(DocumentLayout& layout, int height) {
    const int ys[] = {0, 7, 40, height / 2, height - 1};
    for (int y : ys)
        for (int x : {0, 13, 100, 199}) {
            html::Position p;
            QRect caret, box;
            if (layout.PositionFromPoint(x, y, &p)) layout.CaretRect(p, &caret);
            if (html::Element* e = layout.ElementFromPoint(x, y)) layout.ElementRect(e, &box);
        }
}

}  // namespace

// Fontconfig keeps what Qt's font database asked it for until exit.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LOGGING_RULES", "*=false");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    html::Ref<html::Document> doc = html::Document::ParseBytes(bytes);
    DocumentLayout layout(doc.get());
    layout.SetViewport(200, 150);
    layout.SetDesign(true);
    layout.SetGlyphs({{u"p", "res://curat.dll/GIFS/pbgn.gif", GlyphSpec::Opening, 20, 15},
                      {u"table", "res://curat.dll/GIFS/table.gif", GlyphSpec::Both, 20, 15},
                      {u"div", "res://curat.dll/GIFS/divend.gif", GlyphSpec::Closing, 43, 14}});
    layout.Update();
    const int height = layout.height();
    PaintAt(layout, 0);
    PaintAt(layout, height / 2);
    Probe(layout, height);
    // Edit: a word into the first text, the body's second child away.
    if (html::Element* body = doc->body()) {
        for (html::Node* n = body; n; n = n->NextInOrder(body))
            if (n->IsText()) {
                static_cast<html::Text*>(n)->InsertData(0, u"typed ");
                break;
            }
        if (html::Node* first = body->firstChild())
            if (html::Node* second = first->nextSibling()) second->Remove();
        layout.Update(std::chrono::milliseconds(5), 0, 150);
        PaintAt(layout, 0);
        layout.Update();
        Probe(layout, layout.height());
    }
    return 0;
}
