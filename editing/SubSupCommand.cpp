/*
 * Toggles superscript or subscript, with one class serving both through its Kind. Update reads the
 * selection and stores two flags; Run relies on those flags rather than looking again, so its
 * choice between removing and wrapping reflects the last Update that could read the selection.
 * Wrap then builds the new element with the shared markup tools.
 */
#include "editing/SubSupCommand.h"

#include "editing/MarkupTools.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/EnablingRules.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/dom/TagId.h"

#include <optional>

namespace editing {

// The command keeps only a reference to its Kind, which these static objects satisfy by living as
// long as the program.
const SubSupCommand::Kind SubSupCommand::kSuperscript{u"SUP", html::TAGID_SUP, u"Superscript",
                                                      false};
const SubSupCommand::Kind SubSupCommand::kSubscript{u"SUB", html::TAGID_SUB, u"Subscript", true};

// Climbs from the element itself through its parents. From a B inside a SUP, the B doesn't match,
// the SUP does, and the result is true; reaching BODY, running out of parents or a failed call
// gives false.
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
    // The disabled path returns before the selection is read, so the flags keep their earlier
    // values.
    if (!DesignRuleEnabled(frame)) {
        ui.Enable(false);
        return;
    }
    ui.Enable(true);
    // Only the markup services are needed to read the two ends; anything
    // missing keeps the flags as they were.
    MarkupTools tools;
    ComPtr<IHTMLTxtRange> range;
    ComPtr<IMarkupPointer> start, end;
    ComPtr<IHTMLElement> startScope, endScope;
    if (SUCCEEDED(host::GetSelectionRange(&range)) &&
        SUCCEEDED(host::Engine().document->QueryInterface(IID_PPV_ARGS(tools.markup.put()))) &&
        SUCCEEDED(PointersAtRange(tools, range.get(), &start, &end)) &&
        SUCCEEDED(start->CurrentScope(startScope.put())) &&
        SUCCEEDED(end->CurrentScope(endScope.put())) && startScope && endScope) {
        startInside_ = InsideTag(startScope.get());
        endInside_ = InsideTag(endScope.get());
    }
    // The check needs both ends, while Run removes the formatting if either is inside. A selection
    // starting in a SUP and ending after it shows unchecked, yet running superscript takes the
    // formatting off.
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
    MarkupTools tools;
    if (FAILED(GetMarkupTools(&tools))) return;
    // Optional, so that an undo unit is opened only for a Kind that asks for one. It is declared
    // outside the `if` to last until Wrap returns, covering the insertion and the caret move.
    std::optional<host::UndoUnit> unit;
    if (kind_.undoUnit) unit.emplace(document);
    ComPtr<IHTMLElement> element;
    ComPtr<IMarkupPointer> start, end;
    if (FAILED(CreateElement(tools, kind_.tagId, u"", &element)) ||
        FAILED(PointersAtRange(tools, range, &start, &end)) ||
        FAILED(tools.markup->InsertElement(element.get(), start.get(), end.get())))
        return;
    // Reuses `start`, which is no longer needed as a mark once the element is inserted.
    CaretBeforeEnd(tools, start.get(), element.get());
}

}  // namespace editing
