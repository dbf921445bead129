#include "editing/FormCommands.h"

#include "editing/MarkupTools.h"
#include "frame/CNSDIMenuFrameWnd.h"
#include "host/EngineOperations.h"
#include "host/UndoUnit.h"
#include "platform/html/commands/CommandIds.h"
#include "platform/html/dom/TagId.h"

namespace editing {
namespace {

// Each button and the engine command that inserts its control.
constexpr std::pair<unsigned, DWORD> kFormCommands[] = {
    {32816, html::IDM_INSINPUTBUTTON},   {32817, html::IDM_CHECKBOX},
    {32818, html::IDM_DROPDOWNBOX},      {32819, html::IDM_LISTBOX},
    {32820, html::IDM_INSINPUTHIDDEN},   {32821, html::IDM_RADIOBUTTON},
    {32822, html::IDM_INSINPUTPASSWORD}, {32823, html::IDM_INSINPUTRESET},
    {32824, html::IDM_INSINPUTSUBMIT},   {32825, html::IDM_TEXTAREA},
    {32826, html::IDM_TEXTBOX},
};

void InsertFormControl(DWORD command) {
    if (!host::EngineReady()) return;
    ComPtr<IHTMLDocument2> document = host::Engine().document;
    ComPtr<IMarkupServices> markup;
    if (FAILED(document.As(&markup))) return;
    host::UndoUnit unit(document.get());
    WrapSelectionInForm();
    // Without a form (an element selected whole), the control still goes
    // in at the selection.
    host::ExecCommand(command);
}

}  // namespace

void WrapSelectionInForm() {
    ComPtr<IHTMLTxtRange> range;
    MarkupTools tools;
    if (FAILED(host::GetSelectionRange(&range)) || FAILED(GetMarkupTools(&tools))) return;
    ComPtr<IHTMLElement> form;
    if (FAILED(CreateElement(tools, html::TAGID_FORM, u"", &form))) return;
    ComPtr<IMarkupPointer> start, end;
    if (FAILED(PointersAtRange(tools, range.get(), &start, &end)) ||
        FAILED(tools.markup->InsertElement(form.get(), start.get(), end.get())))
        return;
    CaretBeforeEnd(tools, start.get(), form.get());
}

void MapFormCommands(CNSDIMenuFrameWnd& frame) {
    for (auto [id, command] : kFormCommands)
        frame.Commands().On(id, [command = command] { InsertFormControl(command); });
}

}  // namespace editing
