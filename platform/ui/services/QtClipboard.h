#pragma once
// The engine's clipboard on the system clipboard: a copy offers the markup
// as text/html and the plain text as text/plain; a paste takes both. Markup
// other programs put there often comes as a whole document (a head, a body,
// fragment markers): only the part that was copied is handed to the engine.
#include "platform/html/services/ClipboardService.h"

namespace ui {

class QtClipboard final : public html::ClipboardService {
  public:
    bool Write(const html::ClipboardData& data) override;
    html::ClipboardData Read() override;

    // The copied fragment of clipboard markup: what lies between the
    // fragment markers, else inside the body, else the whole text.
    static std::u16string Fragment(const std::u16string& html);
};

}  // namespace ui
