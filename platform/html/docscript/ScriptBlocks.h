#pragma once
// Which of a document's SCRIPT elements are JavaScript to run, read as
// browsers read their `type` and `language` attributes, and their texts in
// document order.
#include <string>
#include <string_view>
#include <vector>

#include "platform/html/dom/Document.h"

namespace html {

// `type` and `language` as the element has them (null: attribute absent).
// A non-empty type decides alone (a JavaScript MIME type, any case, white
// space trimmed); without one, a non-empty language must name JavaScript
// ("JavaScript", "JScript", "javascript1.2"...). VBScript and the rest are
// not run.
bool IsJavaScriptBlock(const std::u16string* type, const std::u16string* language);

// The texts of the blocks to run. Blocks that load a file (`src`) or bind
// an element's event (`for`/`event`) are left out: scripts reach nothing
// outside the document.
std::vector<std::u16string> CollectScriptBlocks(Document* document);

}  // namespace html
