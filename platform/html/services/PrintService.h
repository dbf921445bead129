#pragma once
// Printing a document, which needs a layout and a printer: the view
// installs it. Without one the engine's print command is supported but
// not enabled.
#include <cstdint>

#include "platform/html/services/ServiceSlot.h"

namespace html {

class Document;

enum class PrintOutcome : uint8_t { Printed, Cancelled, Failed };

class PrintService : public ServiceSlot<PrintService> {
  public:
    virtual ~PrintService() = default;
    // Prints the whole document; with `prompt` the print dialog comes first
    // (and may be cancelled).
    virtual PrintOutcome Print(Document& document, bool prompt) = 0;
};

}  // namespace html
