// Document events through connection points, with no view: the firing entry
// point, the event object a sink reads from the window, and cancellation.
#include <gtest/gtest.h>

#include <functional>

#include "platform/base/Utf.h"
#include "platform/com/EventSink.h"
#include "platform/html/com/Objects.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/edit/TextRange.h"
#include "platform/html/events/DocumentEvents.h"
#include "platform/html/tests/CallByName.h"

using namespace html;
using html::tests::Call;

namespace {

// Both flags together, as late-bound callers pass them when a name may be a property or a method.
constexpr WORD kGet = DISPATCH_PROPERTYGET | DISPATCH_METHOD;

// A document-events sink that may answer each event with a result.
class Sink final : public com::ComObject<Sink, IDispatch> {
  public:
    using Handler = std::function<void(DISPID, IDispatch* event, VARIANT* result)>;
    explicit Sink(Handler h) : handler_(std::move(h)) {}
    // No type information is offered, which agrees with the error from GetTypeInfo below.
    HRESULT GetTypeInfoCount(UINT* n) override { return *n = 0, S_OK; }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return DISP_E_BADINDEX; }
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        // Events arrive by DISPID, so the sink has no names to resolve.
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* p, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        // An event carries exactly one argument, the event object. Anything else is refused before
        // the handler runs.
        if (!p || p->cArgs != 1 || p->rgvarg[0].vt != VT_DISPATCH) return DISP_E_PARAMNOTFOUND;
        // The event pointer is borrowed for the call; a handler that wants it longer must take its
        // own reference.
        handler_(id, p->rgvarg[0].pdispVal, result);
        return S_OK;
    }

  protected:
    void* FindInterface(REFIID riid) override {
        // A dispinterface adds no methods to the IDispatch vtable, so the same pointer answers for
        // the event interface.
        if (riid == HTMLDocumentEvents2::iid) return static_cast<IDispatch*>(this);
        return ComObject::FindInterface(riid);
    }

  private:
    Handler handler_;
};

class DocumentEventsTest : public ::testing::Test {
  protected:
    // Declared before face, whose initialiser uses it; members are also destroyed in reverse, so
    // the wrapper reference goes first.
    Ref<Document> doc = Document::Parse(u"<p id=a>x</p>");
    ComPtr<DocumentObject> face = DocumentObject::Wrap(doc.get());
    // Set by Connect and needed by Unadvise. There is one, so a second Connect overwrites the
    // cookie of the first.
    DWORD cookie = 0;

    // The local reference to the sink ends here and the connection keeps it alive. Handlers
    // capture the test's locals by reference, so events must be fired while those locals exist.
    void Connect(Sink::Handler h) {
        ComPtr<Sink> sink = com::MakeCom<Sink>(std::move(h));
        ASSERT_EQ(
            com::Advise(face->GetUnknown(), HTMLDocumentEvents2::iid, sink->GetUnknown(), &cookie),
            S_OK);
    }
    // The window's current event, as a sink reaches it.
    ComPtr<IDispatch> CurrentEvent() {
        Variant window, event;
        EXPECT_EQ(Call(face->GetUnknown(), u"parentWindow", kGet, {}, window.put()), S_OK);
        EXPECT_EQ(Call(window.pdispVal, u"event", kGet, {}, event.put()), S_OK);
        // Both a variant of another type and a null dispatch pointer come out as null, which is
        // how the tests see that there is no event.
        return event.vt == VT_DISPATCH ? ComPtr<IDispatch>(event.pdispVal) : nullptr;
    }
    static Variant Get(IDispatch* obj, const char16_t* name) {
        Variant v;
        // A failed read is reported with the property's name, and the empty variant is still
        // returned so that the test goes on.
        EXPECT_EQ(Call(obj, name, kGet, {}, v.put()), S_OK) << Bstr(name).Utf8();
        return v;
    }
};

}  // namespace

TEST_F(DocumentEventsTest, SinkReadsTheEventFromTheWindowWhileItIsFired) {
    std::vector<std::string> seen;
    Connect([&](DISPID id, IDispatch* arg, VARIANT*) {
        ComPtr<IDispatch> event = CurrentEvent();
        // Leaves the handler only, not the test; the missing entry in seen then fails the
        // comparison below.
        ASSERT_TRUE(event);
        EXPECT_EQ(event.get(), arg);  // the argument and window.event are one object
        Variant src = Get(event.get(), u"srcElement");
        seen.push_back(
            std::to_string(id) + " " + Get(event.get(), u"type").Utf8() + " " +
            std::to_string(Get(event.get(), u"clientX").lVal) + "," +
            std::to_string(Get(event.get(), u"clientY").lVal) + " " +
            std::to_string(Get(event.get(), u"button").lVal) + " " +
            (src.vt == VT_DISPATCH && src.pdispVal ? Get(src.pdispVal, u"id").Utf8() : "-") +
            (Get(event.get(), u"shiftKey").boolVal ? " shift" : ""));
    });
    // Fields not named keep their defaults, which the sink reads as button 0 and no shift key.
    EventInit move{.id = DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE,
                   .target = doc->GetElementById(u"a"),
                   .clientX = 12,
                   .clientY = 34};
    // Fire answers whether the event was cancelled, and this sink cancels nothing.
    EXPECT_FALSE(DocumentEvents::Fire(doc.get(), move));
    // Without a target, srcElement gives no object and the line shows "-".
    EventInit menu{.id = DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU,
                   .clientX = 5,
                   .clientY = 6,
                   .button = 2,
                   .shift = true};
    EXPECT_FALSE(DocumentEvents::Fire(doc.get(), menu));
    EXPECT_EQ(seen, (std::vector<std::string>{"-606 mousemove 12,34 0 a",
                                              "1023 contextmenu 5,6 2 - shift"}));
    EXPECT_FALSE(CurrentEvent()) << "no current event between firings";

    EXPECT_EQ(com::Unadvise(face->GetUnknown(), HTMLDocumentEvents2::iid, cookie), S_OK);
    EXPECT_FALSE(DocumentEvents::Fire(doc.get(), move));
    EXPECT_EQ(seen.size(), 2u) << "an unadvised sink hears nothing";
}

TEST_F(DocumentEventsTest, ASinkCancelsByReturnValueOrByAnsweringFalse) {
    struct Case {
        const char* name;
        std::function<void(IDispatch*, VARIANT*)> act;
        // What Fire is expected to return.
        bool cancelled;
    } cases[] = {
        {"returnValue false",
         [](IDispatch* e, VARIANT*) {
             EXPECT_EQ(Call(e, u"returnValue", DISPATCH_PROPERTYPUT, {Variant(false)}), S_OK);
         },
         true},
        {"answers false", [](IDispatch*, VARIANT* r) { Variant(false).Detach(r); }, true},
        {"returnValue true",
         [](IDispatch* e, VARIANT*) {
             Call(e, u"returnValue", DISPATCH_PROPERTYPUT, {Variant(true)});
         },
         false},
        {"does nothing", [](IDispatch*, VARIANT*) {}, false},
    };
    // The handler refers to the current case, so each sink is disconnected at the end of its turn;
    // one left connected would answer the next case's event too.
    for (const Case& c : cases) {
        Connect([&](DISPID, IDispatch* e, VARIANT* r) { c.act(e, r); });
        EXPECT_EQ(DocumentEvents::Fire(doc.get(), {.id = DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU}),
                  c.cancelled)
            << c.name;
        com::Unadvise(face->GetUnknown(), HTMLDocumentEvents2::iid, cookie);
    }
}

TEST_F(DocumentEventsTest, NestedFiringRestoresTheOuterEvent) {
    std::vector<LONG> xs;
    Connect([&](DISPID id, IDispatch*, VARIANT*) {
        // Only the mouse-down fires again, so the nesting stops at one level.
        if (id == DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN)
            DocumentEvents::Fire(doc.get(),
                                 {.id = DISPID_HTMLDOCUMENTEVENTS2_ONCLICK, .clientX = 2});
        // Read through the window and not from the argument, which would be right even if the
        // outer event had not been put back.
        xs.push_back(Get(CurrentEvent().get(), u"clientX").lVal);
    });
    DocumentEvents::Fire(doc.get(), {.id = DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEDOWN, .clientX = 1});
    // The inner click records 2 first; the outer handler then reads the window's event and must
    // find its own 1 again.
    EXPECT_EQ(xs, (std::vector<LONG>{2, 1}));
}

// A plain TEST, because the fixture wraps its document in a DocumentObject and this case needs one
// without.
TEST(DocumentEvents, ADocumentWithoutItsObjectHasNoSinks) {
    Ref<Document> doc = Document::Parse(u"<p>x</p>");
    EXPECT_FALSE(DocumentEvents::Fire(doc.get(), {}));
    EXPECT_FALSE(doc->wrapper()) << "firing made no object";
}

TEST_F(DocumentEventsTest, SelectionChangeFiresOncePerChangeAfterIt) {
    auto context = EditContext::For(doc.get());
    Selection& s = context->selection();
    Node* x = doc->GetElementById(u"a")->firstChild();
    std::vector<std::string> seen;  // the selected text as each event arrives
    Connect([&](DISPID id, IDispatch*, VARIANT*) {
        if (id != DISPID_HTMLDOCUMENTEVENTS2_ONSELECTIONCHANGE) return;
        // The text is read while the event is delivered, so it shows whether the change was
        // already in place.
        seen.push_back(base::Utf16ToUtf8(SelectionTextRange(context)->text()));
    });
    s.SelectText({x, 0}, {x, 1});
    s.SelectText({x, 0}, {x, 1});  // no change, no event
    {
        UndoScope unit(context.get());  // moves within one step come out as one
        s.CollapseTo({x, 0});
        // The ends are given in reverse order, and the text selected is "x" all the same.
        s.SelectText({x, 1}, {x, 0});
        EXPECT_EQ(seen.size(), 1u) << "not before the step ends";
    }
    s.Empty();
    s.SelectText({x, 0}, {x, 1});
    ASSERT_TRUE(SelectionTextRange(context)->put_text(u"yz"));  // the caret after "yz"
    ASSERT_TRUE(context->undo().Undo());                        // "x" selected again
    // In order: the first selection, the unit with its two moves, Empty, the selection made again,
    // the caret after put_text, and Undo. The repeated SelectText adds nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"x", "x", "", "x", "", "x"}));
    EXPECT_EQ(base::Utf16ToUtf8(Markup::InnerHtml(doc->body())), "<P id=\"a\">x</P>");
}
