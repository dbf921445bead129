#pragma once
// The engine's print service as the view answers it: the document on pages
// through Qt's print support (PagePrinter). With a prompt the print dialog
// comes first and may be cancelled; without one the pages go to the output
// file when one is set (a PDF), else to the default printer. A machine with
// no printer and no output file fails rather than pretending to print.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/html/services/PrintService.h"

class QPrinter;

namespace htmlview {

class ViewPrintService final : public html::PrintService {
  public:
    // Asks the user about `printer` before printing; false cancels. The
    // default shows the print dialog over the parent.
    using Prompt = std::function<bool(QPrinter& printer)>;

    explicit ViewPrintService(QWidget* parent = nullptr) : parent_(parent) {}

    void set_outputFile(std::string path) { outputFile_ = std::move(path); }
    void set_prompt(Prompt prompt) { prompt_ = std::move(prompt); }
    int lastPageCount() const { return pages_; }

    html::PrintOutcome Print(html::Document& document, bool prompt) override;

  private:
    QPointer<QWidget> parent_;
    std::string outputFile_;
    Prompt prompt_;
    int pages_ = 0;
};

}  // namespace htmlview
