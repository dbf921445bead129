#pragma once
// The engine's print service as the view answers it: the document on pages
// through Qt's print support (PagePrinter). With a prompt the installer's
// prompt (the window layer's print dialog) comes first and may be
// cancelled; with no prompt set, a print that asks is cancelled, as every
// prompt is where no one can answer it. Without a prompt the pages go to
// the output file when one is set (a PDF), else to the default printer. A
// machine with no printer and no output file fails rather than pretending
// to print.
#include <functional>
#include <string>

#include "platform/html/services/PrintService.h"

class QPrinter;

namespace htmlview {

class ViewPrintService final : public html::PrintService {
  public:
    // Asks the user about `printer` before printing; false cancels.
    using Prompt = std::function<bool(QPrinter& printer)>;

    void set_outputFile(std::string path) { outputFile_ = std::move(path); }
    void set_prompt(Prompt prompt) { prompt_ = std::move(prompt); }
    int lastPageCount() const { return pages_; }

    html::PrintOutcome Print(html::Document& document, bool prompt) override;

  private:
    std::string outputFile_;
    Prompt prompt_;
    int pages_ = 0;
};

}  // namespace htmlview
