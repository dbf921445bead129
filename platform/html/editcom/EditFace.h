#pragma once
// Where the document's COM face meets editing: the one edit context of each
// document (made on first use, kept until the document's object lets it
// go), and the objects that the document, its body and its command target
// hand out: the selection, text and control ranges over the body, the
// markup and display services, and the undo and redo commands.
#include <memory>

#include "platform/html/edit/EditContext.h"
#include "platform/html/editcom/EditInterfaces.h"

namespace html {

class EditFace {
  public:
    // The document's edit context; its undo history records every change
    // from this first call on, so the document's object calls it when it is
    // made.
    static std::shared_ptr<EditContext> ContextFor(Document* document);
    // The context when the document has one already, else null (an edit
    // then records nothing rather than start a history no one releases).
    static std::shared_ptr<EditContext> Existing(const Document* document);
    // Drops the document's context (ranges and pointers still out keep it
    // alive until they go).
    static void Release(Document* document);

    static HRESULT Selection(Document* document, IHTMLSelectionObject** selection);
    static HRESULT MarkupServices(Document* document, IMarkupServices** services);
    static HRESULT DisplayServices(Document* document, IDisplayServices** services);
    // The body's createTextRange (the whole body) and createControlRange
    // (empty).
    static HRESULT CreateTextRange(Element* body, IHTMLTxtRange** range);
    static HRESULT CreateControlRange(Element* body, IDispatch** range);
    // execCommand("Undo") / ("Redo"): S_OK when a step was taken, S_FALSE
    // when there was none.
    static HRESULT Undo(Document* document);
    static HRESULT Redo(Document* document);
};

// An element for the COM face (null gives S_OK and null).
HRESULT OutElement(Element* element, IHTMLElement** out);

}  // namespace html
