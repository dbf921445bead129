// Editing as a script reaches it from the document and its body: the
// selection, the body's ranges, execCommand's Undo and Redo, and every
// object-model put being one undo step.
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Utf.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/com/Objects.h"
#include "platform/html/dom/Serializer.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/tests/CallByName.h"

using namespace html;
using html::tests::Call;

namespace {

// Both flags together, as script engines pass them for a plain read, so one constant serves for
// properties and for methods without arguments.
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;
constexpr WORD kPut = DISPATCH_PROPERTYPUT;
// The paragraph carries an id, a class and a style, and the rows have different contents, so that
// each put below has something to change and a moved or deleted row shows in the markup.
constexpr const char16_t* kPage =
    u"<head><title>T</title></head><body><p id=p class=c style=\"color: red\">the quick "
    u"<b>fox</b> jumps</p><table id=t><tr id=r1><td>1</td><td>2</td></tr><tr "
    u"id=r2><td>3</td></tr></table></body>";

// The members are public because the lambdas in the put table reach them through a DocumentEdit&,
// which protected access from the derived test class would not allow.
class DocumentEdit : public ::testing::Test {
  public:
    // Parsed while the fixture is constructed, so it is ready when SetUp wraps it.
    Ref<Document> doc = Document::Parse(kPage);
    ComPtr<IHTMLDocument2> d;

    // Wraps whatever doc holds at the moment. The put table calls it again by hand after swapping
    // in a new document.
    void SetUp() override {
        ASSERT_EQ(DocumentObject::Wrap(doc.get())->QueryInterface(IID_PPV_ARGS(d.put())), S_OK);
    }

    std::string Markup() {
        // Serializes from the root element and not from the body, so that a change in the head,
        // such as a new title, counts as a change too.
        return base::Utf16ToUtf8(Serializer::InnerHtml(doc->documentElement()));
    }

    // A member that gives an object.
    static ComPtr<IDispatch> Object(IUnknown* obj, const char16_t* name,
                                    std::vector<Variant> args = {}) {
        Variant r;
        EXPECT_EQ(Call(obj, name, kGet, std::move(args), r.put()), S_OK) << base::Utf16ToUtf8(name);
        // Gives null when the member returns something other than an object, so callers can assert
        // on the pointer.
        if (r.vt != VT_DISPATCH || !r.pdispVal) return nullptr;
        return ComPtr<IDispatch>(r.pdispVal);
    }
    static std::string Text(IUnknown* obj, const char16_t* name) {
        Variant r;
        EXPECT_EQ(Call(obj, name, kGet, {}, r.put()), S_OK) << base::Utf16ToUtf8(name);
        // The placeholder makes a result of another type fail the caller's comparison with a
        // readable value.
        return r.vt == VT_BSTR ? Bstr(r.bstrVal).Utf8() : "<not text>";
    }
    ComPtr<IDispatch> ById(const char16_t* id) {
        return Object(d.get(), u"getElementById", {Variant(id)});
    }
    // execCommand by name: its HRESULT, and its result in *taken.
    HRESULT Exec(const char16_t* command, bool* taken = nullptr) {
        Variant r;
        // Passes the command name alone, leaving out the two arguments that follow it; the full
        // form is covered in the test of a caller's undo unit.
        HRESULT hr = Call(d.get(), u"execCommand", DISPATCH_METHOD, {Variant(command)}, r.put());
        // A failed call leaves r empty and so gives false. True therefore needs both a Boolean
        // result and the value VARIANT_TRUE.
        if (taken) *taken = r.vt == VT_BOOL && r.boolVal == VARIANT_TRUE;
        return hr;
    }
    bool Enabled(const char16_t* command) {
        Variant r;
        EXPECT_EQ(
            Call(d.get(), u"queryCommandEnabled", DISPATCH_METHOD, {Variant(command)}, r.put()),
            S_OK);
        return r.vt == VT_BOOL && r.boolVal == VARIANT_TRUE;
    }
};

TEST_F(DocumentEdit, SelectionFollowsABodyRangeSelectedByScript) {
    // No range has been selected yet, so the type is "None"; it becomes "Text" once the script
    // selects one.
    EXPECT_EQ(Text(Object(d.get(), u"selection").get(), u"type"), "None");

    ComPtr<IDispatch> body = Object(d.get(), u"body");
    ComPtr<IDispatch> range = Object(body.get(), u"createTextRange");
    ASSERT_TRUE(range);
    // The whole body's range searches its own text, as scripts expect.
    Variant found;
    // A hit shrinks the range to the found text. The page's text is "the quick fox jumps", and the
    // range then holds just "fox".
    ASSERT_EQ(Call(range.get(), u"findText", DISPATCH_METHOD, {Variant(u"fox")}, found.put()),
              S_OK);
    EXPECT_EQ(found.boolVal, VARIANT_TRUE);
    // Until this call the range is private to the script; select makes it the document's
    // selection.
    ASSERT_EQ(Call(range.get(), u"select", DISPATCH_METHOD, {}), S_OK);

    // A second selection object sees the same selection.
    ComPtr<IDispatch> sel = Object(d.get(), u"selection");
    EXPECT_EQ(Text(sel.get(), u"type"), "Text");
    ComPtr<IDispatch> selected = Object(sel.get(), u"createRange");
    ASSERT_TRUE(selected);
    EXPECT_EQ(Text(selected.get(), u"text"), "fox");

    // An empty control range from the body; no range members on other elements.
    ComPtr<IDispatch> controls = Object(body.get(), u"createControlRange");
    ASSERT_TRUE(controls);
    Variant length;
    ASSERT_EQ(Call(controls.get(), u"length", kGet, {}, length.put()), S_OK);
    EXPECT_EQ(length.lVal, 0);
    // The name is missing on a paragraph altogether, so the call fails at the lookup of the name
    // and no member runs.
    EXPECT_EQ(Call(ById(u"p").get(), u"createTextRange", DISPATCH_METHOD, {}), DISP_E_UNKNOWNNAME);
    ComPtr<IHTMLBodyElement> notBody;
    // The same limit seen from the typed side: a paragraph does not answer for the body's
    // interface.
    EXPECT_EQ(ById(u"p")->QueryInterface(IID_PPV_ARGS(notBody.put())), E_NOINTERFACE);
}

// Runs a table of changes, and takes each through the same cycle: change, undo to the exact old
// markup, redo to the exact new one.
TEST_F(DocumentEdit, EachObjectModelPutIsOneUndoStep) {
    struct Case {
        const char* name;
        // Gets the fixture as an argument and looks its elements up when called, because the
        // document is replaced before each case and an object fetched earlier would belong to the
        // old one.
        std::function<HRESULT(DocumentEdit&)> put;
    };
    const Case cases[] = {
        {"innerHTML",
         [](DocumentEdit& t) {
             return Call(t.ById(u"p").get(), u"innerHTML", kPut, {Variant(u"<i>new</i> &amp; x")});
         }},
        {"outerHTML",
         [](DocumentEdit& t) {
             // One put that swaps one element for two, the second without an end tag. Its removal
             // and both insertions have to be undone together.
             return Call(t.ById(u"p").get(), u"outerHTML", kPut, {Variant(u"<div>a</div><p>b")});
         }},
        {"innerText",
         [](DocumentEdit& t) {
             // The text holds a line break and a "<", so the put has to turn plain text into
             // nodes, still as one step.
             return Call(t.ById(u"p").get(), u"innerText", kPut, {Variant(u"a\nb <c>")});
         }},
        {"insertAdjacentHTML",
         [](DocumentEdit& t) {
             // Adds two elements in one call; a step per element would leave Undo enabled after
             // the first undo.
             return Call(t.ById(u"p").get(), u"insertAdjacentHTML", DISPATCH_METHOD,
                         {Variant(u"afterBegin"), Variant(u"<u>1</u><u>2</u>")});
         }},
        {"setAttribute",
         [](DocumentEdit& t) {
             return Call(t.ById(u"p").get(), u"setAttribute", DISPATCH_METHOD,
                         {Variant(u"title"), Variant(u"x")});
         }},
        {"removeAttribute",
         [](DocumentEdit& t) {
             return Call(t.ById(u"p").get(), u"removeAttribute", DISPATCH_METHOD,
                         {Variant(u"class")});
         }},
        {"className",
         [](DocumentEdit& t) {
             return Call(t.ById(u"p").get(), u"className", kPut, {Variant(u"k")});
         }},
        {"id",
         [](DocumentEdit& t) { return Call(t.ById(u"p").get(), u"id", kPut, {Variant(u"q")}); }},
        {"style by name",
         [](DocumentEdit& t) {
             // The change is made through the style object but lands in the paragraph's style
             // attribute, where the markup comparison sees it.
             return Call(Object(t.ById(u"p").get(), u"style").get(), u"backgroundColor", kPut,
                         {Variant(u"blue")});
         }},
        {"style cssText",
         [](DocumentEdit& t) {
             // Replaces the whole declaration list, the page's color: red included, so undo has to
             // restore the old text and not merely drop the new properties.
             return Call(Object(t.ById(u"p").get(), u"style").get(), u"cssText", kPut,
                         {Variant(u"margin: 0; color: green")});
         }},
        {"insertRow",
         [](DocumentEdit& t) {
             return Call(t.ById(u"t").get(), u"insertRow", DISPATCH_METHOD, {Variant(0)});
         }},
        {"deleteRow",
         [](DocumentEdit& t) {
             return Call(t.ById(u"t").get(), u"deleteRow", DISPATCH_METHOD, {Variant(0)});
         }},
        {"moveRow",
         [](DocumentEdit& t) {
             // Moves row r1 from index 0 to 1, behind r2. Undo must put the same row back in its
             // old place.
             return Call(t.ById(u"t").get(), u"moveRow", DISPATCH_METHOD, {Variant(0), Variant(1)});
         }},
        {"insertCell",
         [](DocumentEdit& t) {
             // Index 1 lies between the two cells of r1, so the new cell is an insertion in the
             // middle and not an append.
             return Call(t.ById(u"r1").get(), u"insertCell", DISPATCH_METHOD, {Variant(1)});
         }},
        {"deleteCell",
         [](DocumentEdit& t) {
             return Call(t.ById(u"r1").get(), u"deleteCell", DISPATCH_METHOD, {Variant(0)});
         }},
        {"write",
         [](DocumentEdit& t) {
             // Replaces the page's content, so undo has the old paragraph and table to bring back.
             return Call(t.d.get(), u"write", DISPATCH_METHOD, {Variant(u"<p>all new</p>")});
         }},
        {"title",
         [](DocumentEdit& t) { return Call(t.d.get(), u"title", kPut, {Variant(u"Other")}); }},
        {"createStyleSheet",
         [](DocumentEdit& t) {
             return Call(t.d.get(), u"createStyleSheet", DISPATCH_METHOD, {Variant(u"a.css")});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh document object each time, so the history holds this put alone.
        d = nullptr;
        // Has to come before SetUp, which would otherwise wrap the document of the previous case
        // again.
        doc = Document::Parse(kPage);
        SetUp();
        const std::string before = Markup();
        // Parsing and wrapping must leave no step of their own, or the single Undo below would
        // prove nothing.
        ASSERT_FALSE(Enabled(u"Undo"));
        ASSERT_EQ(c.put(*this), S_OK);
        const std::string after = Markup();
        // Guards the test itself: a put without effect would pass the undo comparison trivially.
        ASSERT_NE(after, before);

        bool taken = false;
        ASSERT_EQ(Exec(u"Undo", &taken), S_OK);
        EXPECT_TRUE(taken);
        // Compares the full text, so attribute order and the wording of the style have to come
        // back as well as the content.
        EXPECT_EQ(Markup(), before);
        EXPECT_FALSE(Enabled(u"Undo"));  // one step, no more
        EXPECT_TRUE(Enabled(u"Redo"));
        // In lower case, because command names are matched without regard to case; the test below
        // uses "UNDO".
        ASSERT_EQ(Exec(u"redo", &taken), S_OK);
        EXPECT_TRUE(taken);
        EXPECT_EQ(Markup(), after);
    }
}

// Two puts that would each be a step of their own become one when the caller has opened a unit
// around them.
TEST_F(DocumentEdit, PutsInsideACallersUnitJoinIt) {
    ComPtr<IMarkupServices> ms;
    ASSERT_EQ(d->QueryInterface(IID_PPV_ARGS(ms.put())), S_OK);
    const std::string before = Markup();
    // The interface takes a non-const string, so the literal needs the cast.
    ASSERT_EQ(ms->BeginUndoUnit(const_cast<OLECHAR*>(u"Two puts")), S_OK);
    ASSERT_EQ(Call(ById(u"p").get(), u"innerHTML", kPut, {Variant(u"one")}), S_OK);
    ASSERT_EQ(Call(ById(u"t").get(), u"deleteRow", DISPATCH_METHOD, {Variant(0)}), S_OK);
    // Closes the unit, after which both changes stand in the history as a single step.
    ASSERT_EQ(ms->EndUndoUnit(), S_OK);

    // The full form scripts write: execCommand("Undo", false, null).
    Variant taken1;
    ASSERT_EQ(Call(d.get(), u"execCommand", DISPATCH_METHOD,
                   {Variant(u"UNDO"), Variant(false), Variant::Null()}, taken1.put()),
              S_OK);
    EXPECT_EQ(taken1.boolVal, VARIANT_TRUE);
    // One undo took back the new paragraph text and the deleted row together.
    EXPECT_EQ(Markup(), before);
    bool taken = true;
    ASSERT_EQ(Exec(u"Undo", &taken), S_OK);
    EXPECT_FALSE(taken);  // nothing left: no step, not an error
}

TEST_F(DocumentEdit, OtherCommandsFailRatherThanPretend) {
    const std::string before = Markup();
    // "Undo2" begins with a known name, so it fails only if the whole name is compared.
    for (const char16_t* command : {u"", u"Undo2", u"Frobnicate"}) {
        bool taken = true;
        HRESULT hr = Exec(command, &taken);
        EXPECT_TRUE(FAILED(hr)) << base::Utf16ToUtf8(command);
        EXPECT_FALSE(taken);
        VARIANT_BOOL enabled = VARIANT_TRUE;
        // The query fails for an unknown name too; answering S_OK with false would make it look
        // like a known command that is disabled for now.
        EXPECT_TRUE(FAILED(d->queryCommandEnabled(Bstr(command).get(), &enabled)));
    }
    EXPECT_EQ(Markup(), before);
}

// Follows who keeps a document's tree and its edit context alive. It does without the fixture,
// whose document object would hold the document throughout and hide the effect.
TEST(DocumentEditContext, LivesWithTheDocumentAndGoesWithIt) {
    Ref<Document> doc = Document::Parse(u"<body><p>text</p>");
    Ref<Element> body(doc->body());  // keeps the Document object, not its tree
    ComPtr<IHTMLTxtRange> range;
    // A range made from the body alone, with no document object anywhere.
    ASSERT_EQ(ElementObject::Wrap(body.get())->createTextRange(range.put()), S_OK);
    // Plain pointers that hold nothing, so they do not disturb the lifetimes under test. raw stays
    // usable to the end because body keeps the Document object itself.
    Document* raw = doc.get();
    // Existing only looks and never creates, so a result here shows that making the range set the
    // context up.
    EditContext* context = EditContext::Existing(raw);
    ASSERT_TRUE(context);
    EXPECT_EQ(EditContext::For(raw).get(), context);  // one per document

    // The range holds the document, and with it the tree and the context.
    doc = nullptr;
    BSTR text = nullptr;
    // Reading the text through the range, with doc gone, shows that the tree is still whole.
    ASSERT_EQ(range->get_text(&text), S_OK);
    EXPECT_EQ(Bstr::Attach(text).Utf8(), "text");
    EXPECT_EQ(EditContext::Existing(raw), context);

    // Its last holder gone, the context goes with the tree.
    range = nullptr;
    EXPECT_EQ(EditContext::Existing(raw), nullptr);
    // The tree was taken apart with the document's last holder, so the body that the test still
    // holds has lost its parent.
    EXPECT_FALSE(body->parent());
}

}  // namespace
