#pragma once
// A frame offscreen with this folder's commands mapped over it, the
// engine's services of the window layer (prompts through the scripted
// driver, the clipboard), and ways to select text in the document as a user
// dragging over it would.
#include "editing/FormattingCommands.h"
#include "editing/SymbolCommands.h"
#include "frame/FrameMessages.h"
#include "frame/tests/FrameFixture.h"
#include "host/EngineOperations.h"
#include "platform/com/Variant.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/services/UiServices.h"

class FormattingTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ui::InstallEngineServices();
    }
    // A frame as the control makes it, on a document of `markup`.
    void Open(std::u16string_view markup) {
        Make();
        editing::MapFormattingCommands(*frame);
        editing::MapSymbolCommands(*frame);
        Settle();
        UseDocument(markup);
    }

    ComPtr<IHTMLTxtRange> Whole() {
        ComPtr<IHTMLElement> body;
        ComPtr<IHTMLBodyElement> asBody;
        ComPtr<IHTMLTxtRange> range;
        if (SUCCEEDED(document->get_body(body.put())) && body &&
            SUCCEEDED(body->QueryInterface(IID_PPV_ARGS(asBody.put()))))
            asBody->createTextRange(range.put());
        return range;
    }
    // Selects the first occurrence of `text`; false when there is none.
    bool Select(std::u16string_view text) {
        ComPtr<IHTMLTxtRange> range = Whole();
        VARIANT_BOOL found = VARIANT_FALSE;
        if (!range || FAILED(range->findText(Bstr(text).get(), 1000000, 0, &found)) || !found)
            return false;
        return SUCCEEDED(range->select());
    }
    // The caret just after the first occurrence of `text`.
    bool CaretAfter(std::u16string_view text) {
        ComPtr<IHTMLTxtRange> range = Whole();
        VARIANT_BOOL found = VARIANT_FALSE;
        if (!range || FAILED(range->findText(Bstr(text).get(), 1000000, 0, &found)) || !found)
            return false;
        return SUCCEEDED(range->collapse(VARIANT_FALSE)) && SUCCEEDED(range->select());
    }
    // Selects the element of id `id` as a control, as a click on an image does.
    bool SelectElement(std::u16string_view id) {
        ComPtr<IHTMLElement> element, body;
        ComPtr<IHTMLBodyElement> asBody;
        ComPtr<IDispatch> created;
        ComPtr<IHTMLControlRange> control;
        return SUCCEEDED(document->getElementById(Bstr(id).get(), element.put())) && element &&
               SUCCEEDED(document->get_body(body.put())) && body &&
               SUCCEEDED(body->QueryInterface(IID_PPV_ARGS(asBody.put()))) &&
               SUCCEEDED(asBody->createControlRange(created.put())) && created &&
               SUCCEEDED(created->QueryInterface(IID_PPV_ARGS(control.put()))) &&
               SUCCEEDED(control->add(element.get())) && SUCCEEDED(control->select());
    }
    // Pastes at the selection, where the next typed text would go.
    void PasteHere(std::u16string_view html) {
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
        ASSERT_EQ(range->pasteHTML(Bstr(html).get()), S_OK);
    }
    void Command(unsigned id, unsigned code = 0) {
        SendMessage(frame->Hwnd(), WM_COMMAND, MAKEWPARAM(id, code), 0);
    }
    // The user choosing item `index` of list `id`.
    void Choose(unsigned id, int index) {
        QComboBox* list = frame->Combo(id);
        ASSERT_TRUE(list);
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};
