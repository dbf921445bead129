#pragma once
// A document laid out at a known size, and small helpers the view's tests
// share: the element by id, its box, a picture of a page area.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <string>

#include "platform/base/Utf.h"
#include "platform/html/dom/Document.h"
#include "platform/htmlview/DocumentLayout.h"

namespace htmlview::test {

struct Laid {
    html::Ref<html::Document> doc;
    std::unique_ptr<DocumentLayout> layout;

    explicit Laid(const std::string& markup, int width = 600, bool design = true) {
        doc = html::Document::Parse(base::Utf8ToUtf16(markup));
        layout = std::make_unique<DocumentLayout>(doc.get());
        layout->SetViewport(width, 400);
        layout->SetDesign(design);
        layout->Update();
    }
    html::Element* byId(const char* id) const { return doc->GetElementById(base::Utf8ToUtf16(id)); }
    QRect rect(const char* id) const {
        QRect r;
        EXPECT_TRUE(layout->ElementRect(byId(id), &r)) << id;
        return r;
    }
    QImage paint(const QRect& area, PaintOptions options = {}) const {
        QImage img(area.size(), QImage::Format_RGB32);
        QPainter p(&img);
        p.translate(-area.topLeft());
        layout->Paint(p, area, options);
        return img;
    }
};

// The first text node under the element with `id`.
inline html::Text* FirstText(html::Element* e) {
    for (html::Node* n = e; n; n = n->NextInOrder(e))
        if (n->IsText()) return static_cast<html::Text*>(n);
    return nullptr;
}

}  // namespace htmlview::test
