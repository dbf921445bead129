#pragma once
// One engine undo step around several edits: the markup services'
// BeginUndoUnit when made, EndUndoUnit when it goes. The title is the tick
// count in milliseconds, as the engine's undo list shows it. Without a
// document (or markup services) it does nothing, and the edits, if any,
// are steps of their own.
#include "platform/com/ComPtr.h"
#include "platform/html/com/EditInterfaces.h"

namespace host {

class UndoUnit {
  public:
    // On the current document.
    UndoUnit();
    explicit UndoUnit(IHTMLDocument2* document);
    ~UndoUnit();
    UndoUnit(const UndoUnit&) = delete;
    UndoUnit& operator=(const UndoUnit&) = delete;

    bool open() const { return markup_ != nullptr; }

  private:
    ComPtr<IMarkupServices> markup_;
};

}  // namespace host
