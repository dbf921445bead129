#pragma once
// The clipboard that cut, copy and paste use: the system clipboard once the
// UI layer installs it, an in-process one until then (so cut and paste work
// within the process, and in tests). A copy puts both forms: the markup of
// the selection and its plain text.
#include <string>

#include "platform/html/services/ServiceSlot.h"

namespace html {

struct ClipboardData {
    std::u16string html;  // a fragment, as pasteHTML takes it
    std::u16string text;  // what a plain-text reader gets
    bool empty() const { return html.empty() && text.empty(); }
};

class ClipboardService : public ServiceSlot<ClipboardService> {
  public:
    virtual ~ClipboardService() = default;
    // Replaces the contents; false when the clipboard cannot be written.
    virtual bool Write(const ClipboardData& data) = 0;
    // The contents; empty when the clipboard holds nothing the engine reads.
    virtual ClipboardData Read() = 0;

    // The installed clipboard, else the in-process one.
    static ClipboardService& Get();
};

}  // namespace html
