#pragma once
// The frame fixture with what the insertion commands' tests do to the
// document: select an element as a whole or a piece of text, press a
// command, undo, read the layers of the page's DIVs and the design aids.
// Its `driver` (in place of the frame fixture's) also runs steps on a
// dialog and takes pictures when asked (host/tests/DialogShots.h).
#include <gtest/gtest.h>

#include "editing/CollectionElements.h"
#include "editing/Layering.h"
#include "frame/tests/FrameFixture.h"
#include "host/EngineOperations.h"
#include "host/tests/DialogShots.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/edit/EditContext.h"

class EditingTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        Make();
    }

    void Press(unsigned id) { ASSERT_TRUE(frame->Commands().Route(id)) << id; }

    ComPtr<IHTMLElement> ById(const char* id) {
        ComPtr<IHTMLElement> element;
        document->getElementById(Bstr(id).get(), element.put());
        return element;
    }
    ComPtr<IHTMLBodyElement> BodyElement() {
        ComPtr<IHTMLElement> body;
        ComPtr<IHTMLBodyElement> b;
        if (SUCCEEDED(document->get_body(body.put())) && body) body.As(&b);
        return b;
    }
    // The element with that id selected as a control.
    void SelectElement(const char* id) {
        ComPtr<IDispatch> disp;
        ComPtr<IHTMLControlRange> range;
        ASSERT_EQ(BodyElement()->createControlRange(disp.put()), S_OK);
        ASSERT_EQ(disp.As(&range), S_OK);
        ASSERT_EQ(range->add(ById(id).get()), S_OK);
        ASSERT_EQ(range->select(), S_OK);
    }
    // The first occurrence of `text` selected (empty: the caret at the
    // body's start).
    void SelectText(std::u16string_view text) {
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(BodyElement()->createTextRange(range.put()), S_OK);
        if (text.empty()) {
            ASSERT_EQ(range->collapse(VARIANT_TRUE), S_OK);
        } else {
            VARIANT_BOOL found = VARIANT_FALSE;
            ASSERT_EQ(range->findText(Bstr(text).get(), 0, 0, &found), S_OK);
            ASSERT_TRUE(found) << base::Utf16ToUtf8(text);
        }
        ASSERT_EQ(range->select(), S_OK);
    }
    // The caret just after `text`.
    void CaretAfter(std::u16string_view text) {
        SelectText(text);
        ComPtr<IHTMLTxtRange> range;
        ASSERT_EQ(host::GetSelectionRange(&range), S_OK);
        range->collapse(VARIANT_FALSE);
        range->select();
    }
    void Undo() {
        ASSERT_EQ(host::Engine().commandTarget->Exec(
                      nullptr, OLECMDID_UNDO, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr),
                  S_OK);
    }
    // The layers of the page's DIVs in document order, blank-separated.
    std::string Layers() {
        ComPtr<IHTMLElementCollection> divs;
        document->getElementsByTagName(Bstr("DIV").get(), divs.put());
        std::string out;
        for (const ComPtr<IHTMLElement>& e : editing::CollectionElements(divs.get()))
            out += (out.empty() ? "" : " ") + std::to_string(editing::LayerOf(e.get()));
        return out;
    }
    std::string Whole() {
        Bstr markup;
        return SUCCEEDED(host::ReadMarkup(false, markup.put())) ? markup.Utf8() : "?";
    }
    std::string SelectionType() {
        ComPtr<IHTMLSelectionObject> selection;
        Bstr type;
        document->get_selection(selection.put());
        if (selection) selection->get_type(type.put());
        return type.Utf8();
    }
    html::Document* Doc() {
        ComPtr<IHTMLElement> body;
        document->get_body(body.put());
        return html::ElementObject::ElementOf(body.get())->document();
    }
    html::DesignAids& Aids() { return html::EditContext::For(Doc())->aids(); }

    // Replaces the frame fixture's scripted driver for the whole test.
    host::testing::ScopedShotDriver driver{false};
};
