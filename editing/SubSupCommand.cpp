#include "editing/SubSupCommand.h"

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/EnablingRules.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/dom/TagId.h"

#include <optional>

const SubSupCommand::Kind SubSupCommand::kSuperscript{u"SUP", html::TAGID_SUP, u"Superscript",
                                                      false};
const SubSupCommand::Kind SubSupCommand::kSubscript{u"SUB", html::TAGID_SUB, u"Subscript", true};

namespace {

template <typename T>
ComPtr<T> As(IUnknown* object) {
    ComPtr<T> result;
    if (object) object->QueryInterface(T::iid, reinterpret_cast<void**>(result.put()));
    return result;
}

}  // namespace

bool SubSupCommand::InsideTag(IHTMLElement* element) const {
    ComPtr<IHTMLElement> at(element);
    while (at) {
        Bstr tag;
        if (FAILED(at->get_tagName(tag.put()))) return false;
        if (tag.View() == kind_.tag) return true;
        if (tag.View() == u"BODY") return false;
        ComPtr<IHTMLElement> parent;
        if (FAILED(at->get_parentElement(parent.put()))) return false;
        at = parent;
    }
    return false;
}

void SubSupCommand::Update(CNSDIMenuFrameWnd& frame, ui::CommandUI& ui) {
    if (!DesignRuleEnabled(frame)) {
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
    ComPtr<IHTMLTxtRange> range;
    ComPtr<IMarkupServices> markup = As<IMarkupServices>(host::Engine().document.get());
    ComPtr<IMarkupPointer> start, end;
    ComPtr<IHTMLElement> startScope, endScope;
    // Anything missing keeps the flags as they were.
    if (SUCCEEDED(host::GetSelectionRange(&range)) && markup &&
        SUCCEEDED(markup->CreateMarkupPointer(start.put())) &&
        SUCCEEDED(markup->CreateMarkupPointer(end.put())) &&
        SUCCEEDED(markup->MovePointersToRange(range.get(), start.get(), end.get())) &&
        SUCCEEDED(start->CurrentScope(startScope.put())) &&
        SUCCEEDED(end->CurrentScope(endScope.put())) && startScope && endScope) {
        startInside_ = InsideTag(startScope.get());
        endInside_ = InsideTag(endScope.get());
    }
    ui.SetCheck(startInside_ && endInside_);
}

void SubSupCommand::Run() {
    if (!host::EngineReady()) return;
    // Held for the length of the command.
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    if (startInside_ || endInside_) {
        VARIANT_BOOL done = VARIANT_FALSE;
        document->execCommand(Bstr(kind_.name).get(), VARIANT_FALSE, Variant(u""), &done);
        return;
    }
    ComPtr<IHTMLTxtRange> range;
    if (FAILED(host::GetSelectionRange(&range))) return;  // an element is selected
    Wrap(document.get(), range.get());
}

void SubSupCommand::Wrap(IHTMLDocument2* document, IHTMLTxtRange* range) {
    ComPtr<IDisplayServices> display = As<IDisplayServices>(document);
    ComPtr<IMarkupServices> markup = As<IMarkupServices>(document);
    if (!display || !markup) return;
    std::optional<host::UndoUnit> unit;
    if (kind_.undoUnit) unit.emplace(document);
    ComPtr<IDisplayPointer> caretPoint;
    ComPtr<IHTMLCaret> caret;
    if (FAILED(display->CreateDisplayPointer(caretPoint.put())) ||
        FAILED(display->GetCaret(caret.put())) || !caret)
        return;
    caret->MoveDisplayPointerToCaret(caretPoint.get());
    ComPtr<IHTMLElement> element;
    if (FAILED(markup->CreateElement(kind_.tagId, nullptr, element.put())) || !element) return;
    ComPtr<IMarkupPointer> start, end;
    if (FAILED(markup->CreateMarkupPointer(start.put())) ||
        FAILED(markup->CreateMarkupPointer(end.put())) ||
        FAILED(markup->MovePointersToRange(range, start.get(), end.get())) ||
        FAILED(markup->InsertElement(element.get(), start.get(), end.get())))
        return;
    if (SUCCEEDED(start->MoveAdjacentToElement(element.get(), ELEM_ADJ_BeforeEnd)) &&
        SUCCEEDED(caretPoint->MoveToMarkupPointer(start.get(), nullptr)))
        caret->MoveCaretToPointer(caretPoint.get(), TRUE, CARET_DIRECTION_INDETERMINATE);
}
