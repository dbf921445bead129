#pragma once
// Lays a document out for paper and paints it page by page on a printer
// (a PDF file or a real one): its own layout at the page's width in CSS
// pixels (96 to the inch), as a browser shows it (no design aids, no
// selection), cut between lines so no line of text or picture is split
// across two pages.
class QPrinter;

namespace html {
class Document;
}

namespace htmlview {

class PagePrinter {
  public:
    // The number of pages printed; 0 when the printer could not be opened.
    static int Print(html::Document& document, QPrinter& printer);
};

}  // namespace htmlview
