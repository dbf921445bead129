// Printing: pages cut between lines, and the print service writing a PDF,
// with and without its prompt.
#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "platform/htmlview/ViewPrintService.h"
#include "platform/htmlview/tests/ViewFixture.h"

namespace htmlview::test {
namespace {

std::string LongPage() {
    std::string markup =
        "<h1>Printed</h1><table border=1><tr><td>cell</td><td>two</td></tr></table>";
    // Sixty paragraphs that wrap at a width of 300 make the layout taller than the 1000 pixels
    // asserted below, and fill at least two pages of the PDF.
    for (int i = 0; i < 60; ++i)
        markup += "<p>Paragraph " + std::to_string(i) +
                  " with enough words in it to wrap onto a second line at this width.</p>";
    return markup;
}

TEST(Print, PagesBreakBetweenLines) {
    Laid laid(LongPage(), 300);
    const int height = laid.layout->height();
    ASSERT_GT(height, 1000);
    int pages = 0;
    for (int top = 0; top < height; ++pages) {
        // A page takes at most 97 pixels from `top`, and each cut becomes the next page's top. The
        // assertion that `bottom` lies beyond `top` also keeps this loop from running for ever.
        const int bottom = laid.layout->PageBreak(top, top + 97);
        ASSERT_GT(bottom, top);
        ASSERT_LE(bottom, top + 97);
        // No word's box crosses the cut.
        for (html::Node* n = laid.doc->body(); n; n = n->NextInOrder(laid.doc->body())) {
            if (!n->IsText() || n->parentElement() == laid.doc->body()) continue;
            auto* t = static_cast<html::Text*>(n);
            for (size_t off = 0; off < t->length(); ++off) {
                QRect r;
                if (!laid.layout->CaretRect({t, off}, &r)) continue;
                // QRect::bottom() is the last row inside the box. With a cut at 97, a box on rows
                // 80 to 96 stays on this page and one starting at 97 goes to the next, while one
                // on rows 90 to 105 fails.
                ASSERT_FALSE(r.top() < bottom && r.bottom() >= bottom)
                    << "a line cut at " << bottom;
            }
        }
        top = bottom;
    }
    // The division rounds down, and moving cuts up to line ends can only add pages, so the count
    // must exceed the number of full 97-pixel pages.
    EXPECT_GT(pages, height / 97);
}

TEST(Print, TheServiceWritesAPdfAndItsPromptMayCancel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    html::Ref<html::Document> doc = html::Document::Parse(base::Utf8ToUtf16(LongPage()));
    ViewPrintService service;
    const std::string pdf = dir.filePath("out.pdf").toStdString();
    service.set_outputFile(pdf);
    EXPECT_EQ(service.Print(*doc, false), html::PrintOutcome::Printed);
    EXPECT_GE(service.lastPageCount(), 2);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(5).startsWith("%PDF-"));
    EXPECT_GT(f.size(), 2000);
    f.close();

    int asked = 0;
    service.set_prompt([&](QPrinter& printer) {
        ++asked;
        return printer.outputFileName() == QString::fromStdString(pdf) && false;
    });
    // The file from the first print must go, or the check after the cancelled print would find
    // that one.
    QFile::remove(QString::fromStdString(pdf));
    EXPECT_EQ(service.Print(*doc, true), html::PrintOutcome::Cancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << "a cancelled print writes nothing";
    // This prompt replaces the counting one, and its true lets the same call go through to a
    // written file.
    service.set_prompt([](QPrinter&) { return true; });
    EXPECT_EQ(service.Print(*doc, true), html::PrintOutcome::Printed);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(pdf)));
}

}  // namespace
}  // namespace htmlview::test
