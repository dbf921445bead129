#include "platform/htmlview/ViewPrintService.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "platform/html/dom/Document.h"
#include "platform/htmlview/PagePrinter.h"

namespace htmlview {

html::PrintOutcome ViewPrintService::Print(html::Document& document, bool prompt) {
    pages_ = 0;
    QPrinter printer(QPrinter::HighResolution);
    if (!outputFile_.empty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(outputFile_));
    } else if (!prompt && QPrinterInfo::defaultPrinter().isNull()) {
        return html::PrintOutcome::Failed;
    }
    const std::u16string title = document.title();
    printer.setDocName(QString::fromUtf16(title.data(), qsizetype(title.size())));
    if (prompt) {
        if (!prompt_ || !prompt_(printer)) return html::PrintOutcome::Cancelled;
    }
    pages_ = PagePrinter::Print(document, printer);
    return pages_ > 0 ? html::PrintOutcome::Printed : html::PrintOutcome::Failed;
}

}  // namespace htmlview
