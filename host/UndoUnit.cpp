/*
 * Brackets edits in one engine undo step; markup_ is non-null only while that step is open.
 */
#include "host/UndoUnit.h"

#include <string>

#include "host/EngineReferences.h"
#include "platform/base/Tick.h"
#include "platform/com/Bstr.h"

namespace host {

UndoUnit::UndoUnit() : UndoUnit(Engine().document.get()) {}

UndoUnit::UndoUnit(IHTMLDocument2* document) {
    if (!document || FAILED(document->QueryInterface(IID_PPV_ARGS(markup_.put())))) return;
    Bstr title(std::to_string(static_cast<int32_t>(GetTickCount())));
    // A unit that failed to begin is forgotten, so the destructor does not end it.
    if (FAILED(markup_->BeginUndoUnit(title.get()))) markup_ = nullptr;
}

UndoUnit::~UndoUnit() {
    if (markup_) markup_->EndUndoUnit();
}

}  // namespace host
