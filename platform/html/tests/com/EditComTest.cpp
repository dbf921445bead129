// The editing interfaces as the editor drives them: the call sequences of
// its commands, through COM, and what they leave in the document.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/com/Objects.h"
#include "platform/html/dom/Serializer.h"

using namespace html;

namespace {

// Each test parses a body into a new document, drives it through COM, and compares return codes,
// the serialized markup and the selection with literal values. Load has to run first, since the
// helpers use the document and the interfaces it sets. A text range chooses the text, select()
// makes it the document's selection, and markup pointers taken from that range say where an
// element goes. The selection and the caret belong to the document, so what one helper leaves
// there is what the next one reads. A getter's BSTR goes through Str, whose temporary Bstr lives
// until the UTF-8 string is made.
std::string Str(BSTR b) {
    return Bstr::Attach(b).Utf8();
}

class EditCom : public ::testing::Test {
  protected:
    // The DOM side of the document. Tests use it to serialize the body and to check that an
    // element returned through COM is the expected DOM element.
    Ref<Document> doc;
    ComPtr<IHTMLDocument2> d;
    ComPtr<IMarkupServices> ms;
    ComPtr<IDisplayServices> ds;

    // The ASSERT macros return from the function that holds them, so they need a void function.
    // That is why Load reports through them, while helpers that return a value use EXPECT.
    void Load(const char16_t* body) {
        doc = Document::Parse(std::u16string(u"<body>") + body);
        ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
        ASSERT_EQ(d->QueryInterface(IID_PPV_ARGS(ms.put())), S_OK);
        ASSERT_EQ(d->QueryInterface(IID_PPV_ARGS(ds.put())), S_OK);
    }
    ComPtr<IHTMLSelectionObject> Selection() {
        ComPtr<IHTMLSelectionObject> sel;
        EXPECT_EQ(d->get_selection(sel.put()), S_OK);
        return sel;
    }
    // Each call makes a new range. Moving it does not change the user's selection until select()
    // is called on it.
    ComPtr<IHTMLTxtRange> BodyRange() {
        ComPtr<IHTMLTxtRange> r;
        EXPECT_EQ(ElementObject::Wrap(doc->body())->createTextRange(r.put()), S_OK);
        return r;
    }
    HRESULT Undo() { return StandardCommand(OLECMDID_UNDO); }
    HRESULT Redo() { return StandardCommand(OLECMDID_REDO); }
    // A null command group means the standard OLECMDID commands. The result goes back unchecked
    // because a refusal is an expected answer too: Undo with nothing to undo gives
    // OLECMDERR_E_DISABLED.
    HRESULT StandardCommand(ULONG id) {
        ComPtr<IOleCommandTarget> target;
        EXPECT_EQ(d->QueryInterface(IID_PPV_ARGS(target.put())), S_OK);
        return target->Exec(nullptr, id, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr);
    }
    // Expected strings must follow the serializer's form, not the source's: "<p id=p>" in Load
    // comes back as "<P id=\"p\">".
    std::string Body() { return base::Utf16ToUtf8(Serializer::InnerHtml(doc->body())); }
    ComPtr<IHTMLElement> ById(const char16_t* id) {
        ComPtr<IHTMLElement> e;
        EXPECT_EQ(d->getElementById(Bstr(id).get(), e.put()), S_OK);
        return e;
    }
    // The selection's text range; none for a control selection.
    ComPtr<IHTMLTxtRange> SelectionRange() {
        ComPtr<IHTMLSelectionObject> sel = Selection();
        ComPtr<IDispatch> r;
        EXPECT_EQ(sel->createRange(r.put()), S_OK);
        ComPtr<IHTMLTxtRange> tr;
        // The result is not checked, as failing is a normal outcome here: a control range has no
        // IHTMLTxtRange, so tr stays empty and the caller tests for that.
        if (r) r->QueryInterface(IID_PPV_ARGS(tr.put()));
        return tr;
    }
    std::string SelectionType() {
        ComPtr<IHTMLSelectionObject> sel = Selection();
        BSTR t = nullptr;
        sel->get_type(&t);
        return Str(t);
    }
    // Selects the text of the element with `id`.
    void SelectText(const char16_t* id) {
        ComPtr<IHTMLTxtRange> r = BodyRange();
        ASSERT_TRUE(r);
        ASSERT_EQ(r->moveToElementText(ById(id).get()), S_OK);
        ASSERT_EQ(r->select(), S_OK);
    }
    ComPtr<IMarkupPointer> Pointer() {
        ComPtr<IMarkupPointer> p;
        EXPECT_EQ(ms->CreateMarkupPointer(p.put()), S_OK);
        return p;
    }
    // The tag of the element that holds the caret.
    std::string CaretScope() {
        ComPtr<IHTMLCaret> caret;
        ds->GetCaret(caret.put());
        ComPtr<IMarkupPointer> p = Pointer();
        // The caret is asked for its place through a markup pointer, because CurrentScope on that
        // pointer is what yields the enclosing element.
        EXPECT_EQ(caret->MoveMarkupPointerToCaret(p.get()), S_OK);
        ComPtr<IHTMLElement> scope;
        p->CurrentScope(scope.put());
        BSTR tag = nullptr;
        scope->get_tagName(&tag);
        return Str(tag);
    }
    // Wraps the selection in a new element and puts the caret just inside
    // its end, as the superscript, subscript and form commands do.
    void WrapSelection(ELEMENT_TAG_ID tag, bool unit) {
        // The range is taken before anything changes, while the selection still covers the text to
        // wrap. With nothing but a caret it would be an empty range.
        ComPtr<IHTMLTxtRange> range = SelectionRange();
        ASSERT_TRUE(range);
        // With the unit open, the insertion and the caret move count as one undo step.
        // BeginUndoUnit and EndUndoUnit must pair up; an EndUndoUnit alone fails with E_FAIL.
        if (unit) {
            ASSERT_EQ(ms->BeginUndoUnit(const_cast<OLECHAR*>(u"123456")), S_OK);
        }
        ComPtr<IDisplayPointer> dp;
        ComPtr<IHTMLCaret> caret;
        ASSERT_EQ(ds->CreateDisplayPointer(dp.put()), S_OK);
        ASSERT_EQ(ds->GetCaret(caret.put()), S_OK);
        ASSERT_EQ(caret->MoveDisplayPointerToCaret(dp.get()), S_OK);
        ComPtr<IHTMLElement> e;
        ASSERT_EQ(ms->CreateElement(tag, const_cast<OLECHAR*>(u""), e.put()), S_OK);
        ComPtr<IMarkupPointer> start = Pointer(), end = Pointer();
        // Both ends are needed: InsertElement with an end pointer wraps what lies between, while a
        // null end inserts an empty element at the start.
        ASSERT_EQ(ms->MovePointersToRange(range.get(), start.get(), end.get()), S_OK);
        ASSERT_EQ(ms->InsertElement(e.get(), start.get(), end.get()), S_OK);
        // start has done its work and is reused for the caret. BeforeEnd is after the content but
        // still inside the element, as in "<SUB>2|</SUB>"; AfterEnd would put the caret in the
        // surrounding SPAN.
        ASSERT_EQ(start->MoveAdjacentToElement(e.get(), ELEM_ADJ_BeforeEnd), S_OK);
        // The caret moves to display pointers, not markup pointers, so the place has to pass
        // through dp.
        ASSERT_EQ(dp->MoveToMarkupPointer(start.get(), nullptr), S_OK);
        ASSERT_EQ(caret->MoveCaretToPointer(dp.get(), TRUE, CARET_DIRECTION_INDETERMINATE), S_OK);
        if (unit) {
            ASSERT_EQ(ms->EndUndoUnit(), S_OK);
        }
    }
};

}  // namespace

TEST_F(EditCom, SubscriptWrapIsOneUndoStepWithTheCaretInside) {
    Load(u"<p>H<span id=s>2</span>O</p>");
    SelectText(u"s");
    EXPECT_EQ(SelectionType(), "Text");
    WrapSelection(90, true);  // SUB
    // SUB lands inside the SPAN, not around it, because moveToElementText sets the range to the
    // element's content.
    EXPECT_EQ(Body(), "<P>H<SPAN id=\"s\"><SUB>2</SUB></SPAN>O</P>");
    EXPECT_EQ(CaretScope(), "SUB");
    // Moving the caret into the new element has dropped the text selection.
    EXPECT_EQ(SelectionType(), "None");
    EXPECT_EQ(Undo(), S_OK);
    EXPECT_EQ(Body(), "<P>H<SPAN id=\"s\">2</SPAN>O</P>");
    // Undo brings back the selection along with the markup, so the "2" is selected again.
    EXPECT_EQ(SelectionType(), "Text");
    // Neither parsing nor selecting counts as a step, so after one Undo the stack is empty. A
    // second step here would mean the wrap had been split.
    EXPECT_EQ(Undo(), OLECMDERR_E_DISABLED);
    EXPECT_EQ(Redo(), S_OK);
    EXPECT_EQ(Body(), "<P>H<SPAN id=\"s\"><SUB>2</SUB></SPAN>O</P>");
}

TEST_F(EditCom, BookmarkStandsBeforeTheSelectedText) {
    Load(u"<p>see <b id=w>word</b> here</p>");
    SelectText(u"w");
    ComPtr<IHTMLTxtRange> range = SelectionRange();
    ComPtr<IHTMLElement> a;
    // The attribute text is parsed into attributes whose names keep their case, hence ID and NAME
    // in the expected markup beside the parsed id of B.
    ASSERT_EQ(ms->CreateElement(2, const_cast<OLECHAR*>(u"ID=\"mark\" NAME=\"mark\""), a.put()),
              S_OK);
    ComPtr<IMarkupPointer> start = Pointer(), end = Pointer();
    ASSERT_EQ(ms->MovePointersToRange(range.get(), start.get(), end.get()), S_OK);
    // With a null end the anchor goes in empty at the start of the selection, and "word" stays
    // outside it.
    ASSERT_EQ(ms->InsertElement(a.get(), start.get(), nullptr), S_OK);
    EXPECT_EQ(Body(), "<P>see <B id=\"w\"><A ID=\"mark\" NAME=\"mark\"></A>word</B> here</P>");
    // Deleting the bookmark keeps what it held.
    ASSERT_EQ(ms->RemoveElement(a.get()), S_OK);
    EXPECT_EQ(Body(), "<P>see <B id=\"w\">word</B> here</P>");
}

TEST_F(EditCom, ReplaceThenSelectAndFindNext) {
    Load(u"<p>one cat, two cat</p>");
    // Nothing is selected yet, but createRange still gives a text range, and a search from it
    // finds the first "cat".
    ComPtr<IHTMLTxtRange> r = SelectionRange();
    VARIANT_BOOL found = VARIANT_FALSE;
    // With flags 0 the case is ignored, so "CAT" matches "cat".
    ASSERT_EQ(r->findText(Bstr(u"CAT").get(), 1000, 0, &found), S_OK);
    ASSERT_EQ(found, VARIANT_TRUE);
    ASSERT_EQ(r->put_text(Bstr(u"dog").get()), S_OK);
    LONG moved = 0;
    // After put_text the range is empty and stands behind the new text, so three characters back
    // covers just "dog". Had the range still held "dog", the start would move into "one" and give
    // "ne dog".
    ASSERT_EQ(r->moveStart(Bstr(u"character").get(), -3, &moved), S_OK);
    EXPECT_EQ(moved, -3);
    ASSERT_EQ(r->select(), S_OK);
    BSTR text = nullptr;
    SelectionRange()->get_text(&text);
    EXPECT_EQ(Str(text), "dog");
    // The next search goes on after the replacement; whole words, with case.
    ComPtr<IHTMLTxtRange> next = SelectionRange();
    // The flags add up: 2 for whole words and 4 for matching case.
    ASSERT_EQ(next->findText(Bstr(u"cat").get(), 1000, 6, &found), S_OK);
    EXPECT_EQ(found, VARIANT_TRUE);
    ASSERT_EQ(next->collapse(VARIANT_FALSE), S_OK);  // past the match, as Find Next does
    // A miss also returns S_OK. The out value alone tells a hit from a miss, so both are checked.
    ASSERT_EQ(next->findText(Bstr(u"cat").get(), 1000, 6, &found), S_OK);
    EXPECT_EQ(found, VARIANT_FALSE);
    EXPECT_EQ(next->findText(Bstr(u"").get(), 1000, 0, &found), S_OK);
    EXPECT_EQ(found, VARIANT_FALSE);
    EXPECT_EQ(Body(), "<P>one dog, two cat</P>");
    LONG bad = 0;
    // An unknown unit name is an error, not a move of zero.
    EXPECT_EQ(next->move(Bstr(u"parsec").get(), 1, &bad), E_INVALIDARG);
}

TEST_F(EditCom, ControlSelectionGivesNoTextRange) {
    Load(u"<p>x<img id=i src=a.png>y</p>");
    ComPtr<IDispatch> crd;
    ASSERT_EQ(ElementObject::Wrap(doc->body())->createControlRange(crd.put()), S_OK);
    ComPtr<IHTMLControlRange> cr;
    ASSERT_EQ(crd->QueryInterface(IID_PPV_ARGS(cr.put())), S_OK);
    ASSERT_EQ(cr->add(ById(u"i").get()), S_OK);
    LONG n = 0;
    cr->get_length(&n);
    EXPECT_EQ(n, 1);
    ASSERT_EQ(cr->select(), S_OK);
    EXPECT_EQ(SelectionType(), "Control");
    EXPECT_FALSE(SelectionRange());  // createRange gives a control range
    ComPtr<IHTMLSelectionObject> sel = Selection();
    ComPtr<IDispatch> r;
    ASSERT_EQ(sel->createRange(r.put()), S_OK);
    ComPtr<IHTMLControlRange> again;
    ASSERT_EQ(r->QueryInterface(IID_PPV_ARGS(again.put())), S_OK);
    ComPtr<IHTMLElement> item;
    ASSERT_EQ(again->item(0, item.put()), S_OK);
    // The wrappers are resolved to DOM elements before comparing, so the check does not depend on
    // two COM pointers being equal.
    EXPECT_EQ(ElementObject::ElementOf(item.get()), doc->GetElementById(u"i"));
    // Indexes run from 0 to length - 1; with one item, 1 is already out of range.
    EXPECT_EQ(again->item(1, item.put()), E_INVALIDARG);
    ASSERT_EQ(sel->empty(), S_OK);
    EXPECT_EQ(SelectionType(), "None");
    // Once the control selection is emptied, createRange gives a text range again, although
    // nothing is selected.
    EXPECT_TRUE(SelectionRange());
}

TEST_F(EditCom, FlowElementOfTheCaretInACell) {
    Load(u"<table><tr><td id=c><b>x</b></td></tr></table>");
    ComPtr<IMarkupPointer> p = Pointer();
    ComPtr<IDisplayPointer> dp;
    ComPtr<IHTMLCaret> caret;
    ds->CreateDisplayPointer(dp.put());
    ds->GetCaret(caret.put());
    // AfterBegin is inside the cell but before the B, so the caret's place is directly in the TD.
    ASSERT_EQ(p->MoveAdjacentToElement(ById(u"c").get(), ELEM_ADJ_AfterBegin), S_OK);
    ASSERT_EQ(dp->MoveToMarkupPointer(p.get(), nullptr), S_OK);
    ASSERT_EQ(caret->MoveCaretToPointer(dp.get(), TRUE, CARET_DIRECTION_INDETERMINATE), S_OK);
    // A second display pointer is filled from the caret, so the answer comes from where the caret
    // stands and not from the pointer that moved it.
    ComPtr<IDisplayPointer> at;
    ds->CreateDisplayPointer(at.put());
    ASSERT_EQ(caret->MoveDisplayPointerToCaret(at.get()), S_OK);
    ComPtr<IHTMLElement> flow;
    ASSERT_EQ(at->GetFlowElement(flow.put()), S_OK);
    EXPECT_EQ(ElementObject::ElementOf(flow.get()), doc->GetElementById(u"c"));
    BOOL visible = FALSE;
    caret->Hide();
    caret->IsVisible(&visible);
    EXPECT_FALSE(visible);
    // Show's argument asks for scrolling into view, not for visibility, so Show(FALSE) still makes
    // the caret visible.
    caret->Show(FALSE);
    caret->IsVisible(&visible);
    EXPECT_TRUE(visible);
}

TEST_F(EditCom, BadArgumentsFailCleanly) {
    Load(u"<p id=p>text</p>");
    EXPECT_EQ(ms->EndUndoUnit(), E_FAIL);
    // The failed EndUndoUnit must not leave a step behind.
    EXPECT_EQ(Undo(), OLECMDERR_E_DISABLED);
    EXPECT_EQ(ms->CreateMarkupPointer(nullptr), E_INVALIDARG);
    ComPtr<IHTMLElement> e;
    EXPECT_EQ(ms->CreateElement(-5, nullptr, e.put()), E_INVALIDARG);
    ComPtr<IMarkupPointer> p = Pointer();
    EXPECT_EQ(p->MoveAdjacentToElement(nullptr, ELEM_ADJ_AfterBegin), E_INVALIDARG);
    EXPECT_EQ(p->MoveAdjacentToElement(ById(u"p").get(), static_cast<ELEMENT_ADJACENCY>(9)),
              E_INVALIDARG);
    ComPtr<IHTMLElement> scope;
    EXPECT_EQ(p->CurrentScope(scope.put()), E_FAIL);  // not positioned

    // A pointer of another document.
    Ref<Document> other = Document::Parse(u"<p>o</p>");
    ComPtr<IMarkupServices> oms;
    ASSERT_EQ(DocumentObject::Wrap(other.get())->QueryInterface(IID_PPV_ARGS(oms.put())), S_OK);
    ComPtr<IMarkupPointer> foreign;
    oms->CreateMarkupPointer(foreign.put());
    // foreign has no position either, yet the answer is E_INVALIDARG and not E_FAIL: the document
    // is checked before the position.
    EXPECT_EQ(p->MoveToPointer(foreign.get()), E_INVALIDARG);
    ASSERT_EQ(ms->CreateElement(9, nullptr, e.put()), S_OK);
    EXPECT_EQ(ms->InsertElement(e.get(), foreign.get(), nullptr), E_INVALIDARG);
    EXPECT_EQ(ms->InsertElement(e.get(), p.get(), nullptr), E_FAIL);  // p not positioned

    // Only the body makes text ranges.
    ComPtr<IHTMLTxtRange> r;
    EXPECT_EQ(ElementObject::Wrap(doc->GetElementById(u"p"))->createTextRange(r.put()), E_FAIL);
    // None of the refused calls, nor the element created but never inserted, has changed the
    // markup.
    EXPECT_EQ(Body(), "<P id=\"p\">text</P>");
}

TEST_F(EditCom, ScriptsReachRangesByName) {
    Load(u"<p>abc</p>");
    ComPtr<IHTMLTxtRange> r = BodyRange();
    ASSERT_TRUE(r);
    // Names are looked up without regard to case, so this finds findText.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"FINDTEXT")};
    DISPID id = 0;
    ASSERT_EQ(r->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
    Variant arg(u"b");
    // One argument is passed; the count and flags of findText are left out and take their
    // defaults. The found flag, an out parameter in C++, comes back as the Invoke result.
    DISPPARAMS params{&arg, nullptr, 1, 0};
    Variant result;
    ASSERT_EQ(r->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
              S_OK);
    EXPECT_EQ(result.vt, VT_BOOL);
    EXPECT_EQ(result.boolVal, VARIANT_TRUE);
    BSTR text = nullptr;
    r->get_text(&text);
    // A successful search moves the range itself onto the match.
    EXPECT_EQ(Str(text), "b");
}

TEST_F(EditCom, PointersCompareKeepGravityAndCarryRanges) {
    Load(u"<p id=p>ab<b id=b>cd</b>ef</p>");
    ComPtr<IMarkupPointer> a = Pointer(), b = Pointer();
    // yes starts as TRUE so that FALSE afterwards proves the call wrote it.
    BOOL yes = TRUE;
    ASSERT_EQ(a->IsPositioned(&yes), S_OK);
    EXPECT_FALSE(yes);
    EXPECT_EQ(a->IsEqualTo(b.get(), &yes), E_FAIL);  // neither is anywhere yet
    // a stands at "<B>|cd" and b at "cd|</B>", so a is left of b.
    ASSERT_EQ(a->MoveAdjacentToElement(ById(u"b").get(), ELEM_ADJ_AfterBegin), S_OK);
    ASSERT_EQ(b->MoveAdjacentToElement(ById(u"b").get(), ELEM_ADJ_BeforeEnd), S_OK);
    ASSERT_EQ(a->IsLeftOf(b.get(), &yes), S_OK);
    EXPECT_TRUE(yes);
    ASSERT_EQ(a->IsRightOf(b.get(), &yes), S_OK);
    EXPECT_FALSE(yes);
    ASSERT_EQ(a->IsEqualTo(a.get(), &yes), S_OK);
    EXPECT_TRUE(yes);
    EXPECT_EQ(a->IsLeftOf(b.get(), nullptr), E_INVALIDARG);

    // The range between them is the bold text.
    ComPtr<IHTMLTxtRange> r = BodyRange();
    ASSERT_EQ(ms->MoveRangeToPointers(a.get(), b.get(), r.get()), S_OK);
    BSTR text = nullptr;
    r->get_text(&text);
    EXPECT_EQ(Str(text), "cd");

    // Right gravity keeps a pointer after what is inserted at it.
    POINTER_GRAVITY g = POINTER_GRAVITY_Right;
    // g starts as Right so that reading Left shows the default, not the initial value.
    ASSERT_EQ(a->Gravity(&g), S_OK);
    EXPECT_EQ(g, POINTER_GRAVITY_Left);
    ASSERT_EQ(a->SetGravity(POINTER_GRAVITY_Right), S_OK);
    EXPECT_EQ(a->SetGravity(static_cast<POINTER_GRAVITY>(7)), E_INVALIDARG);
    ComPtr<IHTMLElement> i;
    ASSERT_EQ(ms->CreateElement(50, nullptr, i.put()), S_OK);  // I
    ASSERT_EQ(ms->InsertElement(i.get(), a.get(), nullptr), S_OK);
    EXPECT_EQ(Body(), "<P id=\"p\">ab<B id=\"b\"><I></I>cd</B>ef</P>");
    ComPtr<IHTMLElement> scope;
    ASSERT_EQ(a->CurrentScope(scope.put()), S_OK);
    // a is not inside the new I; its scope is still the B.
    EXPECT_EQ(ElementObject::ElementOf(scope.get()), doc->GetElementById(u"b"));

    // A display pointer takes a markup pointer's place and hands it on.
    ComPtr<IDisplayPointer> dp;
    ASSERT_EQ(ds->CreateDisplayPointer(dp.put()), S_OK);
    ASSERT_EQ(dp->IsPositioned(&yes), S_OK);
    EXPECT_FALSE(yes);
    ASSERT_EQ(dp->MoveToMarkupPointer(b.get(), nullptr), S_OK);
    ComPtr<IMarkupPointer> c = Pointer();
    ASSERT_EQ(dp->PositionMarkupPointer(c.get()), S_OK);
    ASSERT_EQ(c->IsEqualTo(b.get(), &yes), S_OK);
    EXPECT_TRUE(yes);
    ASSERT_EQ(dp->Unposition(), S_OK);
    // Once unpositioned, dp has no place to hand on, so the call fails.
    EXPECT_EQ(dp->PositionMarkupPointer(c.get()), E_FAIL);
    // Without a view only the origin is a known point: the body's start.
    EXPECT_EQ(dp->MoveToPoint(5, 5), E_FAIL);
    ASSERT_EQ(dp->MoveToPoint(0, 0), S_OK);
    ASSERT_EQ(dp->IsPositioned(&yes), S_OK);
    EXPECT_TRUE(yes);
    ASSERT_EQ(a->Unposition(), S_OK);
    ASSERT_EQ(a->IsPositioned(&yes), S_OK);
    EXPECT_FALSE(yes);
}
