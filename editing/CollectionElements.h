#pragma once
// The elements of one of the engine's element collections (the document's
// `all`, its `anchors`), taken in collection order at the time of the call.
#include <vector>

#include "platform/com/ComPtr.h"
#include "platform/html/com/Interfaces.h"

namespace editing {

std::vector<ComPtr<IHTMLElement>> CollectionElements(IHTMLElementCollection* collection);

// The current document's `all` and `anchors`; empty before the engine is ready.
std::vector<ComPtr<IHTMLElement>> AllElements();
std::vector<ComPtr<IHTMLElement>> AnchorElements();

}  // namespace editing
