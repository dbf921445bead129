// Element behaviours and painters attached through the element's face, read
// back in plain C++ as the view does, and the edit host reached through a
// client site's service provider.
#include <gtest/gtest.h>

#include "platform/base/Utf.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/behaviors/EditHost.h"
#include "platform/html/com/Objects.h"
#include "platform/html/tests/CallByName.h"

using namespace html;
using html::tests::Call;

namespace {

// Factory, behaviour and painter in one object, as a grid painter is.
class Painter final
    : public com::ComObject<Painter, IElementBehaviorFactory, IElementBehavior, IHTMLPainter> {
  public:
    // Calls are logged as text in arrival order. The tests compare whole entries, so a change of
    // wording here means a change in their expected lists.
    std::vector<std::string> log;
    LONG zOrder = HTMLPAINT_ZORDER_BELOW_CONTENT;
    // A failure set here makes FindBehavior return it after logging the call and before any
    // pointer is handed out.
    HRESULT findResult = S_OK;
    // Filled by Init and kept after Detach, so a test can still call the site once the behaviour
    // is removed and see it answer E_UNEXPECTED.
    ComPtr<IHTMLPaintSite> paintSite;

    HRESULT FindBehavior(BSTR name, BSTR url, IElementBehaviorSite*,
                         IElementBehavior** behavior) override {
        // A null BSTR counts as an empty string in COM, and a string view must not be built from a
        // null pointer, so both names fall back to an empty literal first.
        log.push_back("find '" + Bstr(std::u16string_view(name ? name : u"")).Utf8() + "' '" +
                      Bstr(std::u16string_view(url ? url : u"")).Utf8() + "'");
        if (FAILED(findResult)) return findResult;
        // The factory answers with itself. QueryInterface adds the reference that the caller's
        // pointer then owns.
        return QueryInterface(IID_PPV_ARGS(behavior));
    }
    HRESULT Init(IElementBehaviorSite* site) override {
        ComPtr<IHTMLElement> e;
        site->GetElement(e.put());
        BSTR tag = nullptr;
        e->get_tagName(&tag);
        // get_tagName hands over a string the caller must free; Attach takes that ownership, so
        // the temporary frees it.
        log.push_back("init " + Bstr::Attach(tag).Utf8());
        // The document is already parsed when the tests attach, so the event asked for here is
        // logged as "notify 1" before addBehavior returns.
        site->RegisterNotification(BEHAVIOREVENT_DOCUMENTREADY);
        return site->QueryInterface(IID_PPV_ARGS(paintSite.put()));
    }
    HRESULT Notify(LONG event, VARIANT*) override {
        log.push_back("notify " + std::to_string(event));
        return S_OK;
    }
    // The invalidation sent from here reaches the listener as "invalidate BODY all", which shows
    // that the element was still reachable while the behaviour was being detached.
    HRESULT Detach() override {
        log.push_back("detach");
        return paintSite->InvalidateRect(nullptr);  // the site still answers here
    }
    HRESULT Draw(RECT, RECT, LONG, HDC, void*) override { return S_OK; }
    HRESULT OnResize(SIZE) override { return S_OK; }
    HRESULT GetPainterInfo(HTML_PAINTER_INFO* info) override {
        info->lFlags = HTMLPAINTER_TRANSPARENT;
        // Read from the field at each call, so a test can change zOrder and then check that the
        // host asked again.
        info->lZOrder = zOrder;
        return S_OK;
    }
    HRESULT HitTestPoint(POINT, BOOL* hit, LONG*) override {
        *hit = FALSE;
        return E_NOTIMPL;
    }
};

// Writes the view's notifications as text, in one list, so that their order across both kinds can
// be compared.
struct Listener final : BehaviorListener {
    std::vector<std::string> heard;
    void InvalidateRect(Element* e, const RECT* r) override {
        // A null rectangle means the whole element and is written as "all"; otherwise left, top,
        // right and bottom follow, as in "invalidate BODY 1,2,3,4".
        heard.push_back("invalidate " + base::Utf16ToUtf8(e->tagName()) +
                        (r ? " " + std::to_string(r->left) + "," + std::to_string(r->top) + "," +
                                 std::to_string(r->right) + "," + std::to_string(r->bottom)
                           : std::string(" all")));
    }
    void PaintersChanged(Element* e) override {
        heard.push_back("painters " + base::Utf16ToUtf8(e->tagName()));
    }
};

class BehaviorTest : public ::testing::Test {
  protected:
    // Declared before the two faces because they wrap it: members are built in this order and
    // destroyed in reverse.
    Ref<Document> doc = Document::Parse(u"<p id=a>x</p>");
    ComPtr<DocumentObject> face = DocumentObject::Wrap(doc.get());
    ComPtr<ElementObject> body = ElementObject::Wrap(doc->body());
    Listener listener;
    // The listener is set for the whole class, not per document. TearDown must clear it, since the
    // listener member is destroyed before the faces, and a behaviour detached with them would
    // otherwise report to a dead object.
    void SetUp() override { BehaviorHost::SetListener(&listener); }
    void TearDown() override { BehaviorHost::SetListener(nullptr); }

    // Attaches to the body by name, as a script would. A null factory is passed as a default
    // Variant, which is how the tests express a URL alone or nothing at all.
    HRESULT Add(IUnknown* factory, LONG* cookie, const char* url = "") {
        // The cookie is taken from this result only when it holds a 32-bit integer; after a failed
        // call the caller reads 0.
        Variant c;
        HRESULT hr = Call(body->GetUnknown(), u"addBehavior", DISPATCH_METHOD,
                          {Variant(url), factory ? Variant(factory) : Variant()}, c.put());
        *cookie = c.vt == VT_I4 ? c.lVal : 0;
        return hr;
    }
    // The call itself has to succeed even for an unknown cookie; the returned boolean tells
    // whether something was removed.
    bool Remove(LONG cookie) {
        Variant removed;
        EXPECT_EQ(Call(body->GetUnknown(), u"removeBehavior", DISPATCH_METHOD, {Variant(cookie)},
                       removed.put()),
                  S_OK);
        return removed.boolVal == VARIANT_TRUE;
    }
};

}  // namespace

TEST_F(BehaviorTest, AttachReadPaintersAndDetachByCookie) {
    ComPtr<Painter> grid = com::MakeCom<Painter>();
    LONG cookie = 0;
    // Painter has several COM bases, each with its own IUnknown, so the cast picks one to avoid an
    // ambiguous conversion.
    ASSERT_EQ(Add(static_cast<IElementBehaviorFactory*>(grid.get()), &cookie), S_OK);
    EXPECT_NE(cookie, 0);
    // The complete list is checked right after Add with no event loop run in between, so finding,
    // initialising and notifying all happen inside the call.
    EXPECT_EQ(grid->log, (std::vector<std::string>{"find '' ''", "init BODY", "notify 1"}));

    BehaviorHost* host = BehaviorHost::Of(doc.get());
    ASSERT_TRUE(host);
    std::vector<PainterEntry> painters = host->Painters(doc->body());
    ASSERT_EQ(painters.size(), 1u);
    EXPECT_EQ(painters[0].cookie, cookie);
    // The host found the painter by asking the behaviour for IHTMLPainter; the pointer is the same
    // object's face, not a wrapper.
    EXPECT_EQ(painters[0].painter, static_cast<IHTMLPainter*>(grid.get()));
    EXPECT_EQ(painters[0].info.lFlags, HTMLPAINTER_TRANSPARENT);
    EXPECT_EQ(painters[0].info.lZOrder, HTMLPAINT_ZORDER_BELOW_CONTENT);
    EXPECT_EQ(host->PaintedElements(), std::vector<Element*>{doc->body()});

    // The paint site reaches the view, and re-reads the painter information.
    RECT part{1, 2, 3, 4};
    EXPECT_EQ(grid->paintSite->InvalidateRect(&part), S_OK);
    // Changing the field alone tells the host nothing. The next call makes it run GetPainterInfo
    // again, and the new order then shows in a fresh list.
    grid->zOrder = HTMLPAINT_ZORDER_ABOVE_CONTENT;
    EXPECT_EQ(grid->paintSite->InvalidatePainterInfo(), S_OK);
    EXPECT_EQ(host->Painters(doc->body())[0].info.lZOrder, HTMLPAINT_ZORDER_ABOVE_CONTENT);

    // A second behaviour has its own cookie; removing one leaves the other.
    ComPtr<Painter> other = com::MakeCom<Painter>();
    LONG second = 0;
    ASSERT_EQ(Add(static_cast<IElementBehaviorFactory*>(other.get()), &second, "#default#grid"),
              S_OK);
    // The behaviour's name is the part of "#default#grid" after the second mark, while the URL is
    // passed on whole.
    EXPECT_EQ(other->log[0], "find 'grid' '#default#grid'");
    EXPECT_NE(second, cookie);
    EXPECT_TRUE(Remove(cookie));
    EXPECT_EQ(grid->log.back(), "detach");
    EXPECT_FALSE(Remove(cookie)) << "a cookie removes once";
    ASSERT_EQ(host->Painters(doc->body()).size(), 1u);
    // The painter left over is recognised by its cookie, which removal of the first one did not
    // renumber.
    EXPECT_EQ(host->Painters(doc->body())[0].cookie, second);
    EXPECT_EQ(grid->paintSite->InvalidateRect(nullptr), E_UNEXPECTED) << "the site is cut";

    // In order: first attachment, the rectangle, the re-read painter information, second
    // attachment, the invalidation sent from Detach, and the removal. The repeated Remove and the
    // call on the cut site add nothing.
    EXPECT_EQ(listener.heard,
              (std::vector<std::string>{"painters BODY", "invalidate BODY 1,2,3,4", "painters BODY",
                                        "painters BODY", "invalidate BODY all", "painters BODY"}));
}

TEST_F(BehaviorTest, RefusedAttachmentsLeaveNothingAttached) {
    ComPtr<Painter> failing = com::MakeCom<Painter>();
    failing->findResult = E_OUTOFMEMORY;
    // An element's face is a valid COM object but no behaviour factory, so it reaches the
    // interface check rather than the null check.
    ComPtr<ElementObject> notAFactory = ElementObject::Wrap(doc->GetElementById(u"a"));
    struct Case {
        const char* name;
        IUnknown* factory;
        const char* url;
        HRESULT hr;
    } cases[] = {
        {"a URL alone is never fetched", nullptr, "grid.htc", E_NOTIMPL},
        {"nothing at all", nullptr, "", E_INVALIDARG},
        {"not a factory", notAFactory->GetUnknown(), "", E_NOINTERFACE},
        {"the factory fails", static_cast<IElementBehaviorFactory*>(failing.get()), "",
         E_OUTOFMEMORY},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the 0 checked below must have been written by Add.
        LONG cookie = -1;
        HRESULT hr = Add(c.factory, &cookie, c.url);
        EXPECT_EQ(hr, DISP_E_EXCEPTION) << c.name;  // a member's failure, through IDispatch
        EXPECT_EQ(cookie, 0) << c.name;
        LONG direct = -1;
        // The same arguments go straight to the member, where the specific code is visible;
        // through IDispatch each of these failures is the one code DISP_E_EXCEPTION.
        Variant v = c.factory ? Variant(c.factory) : Variant();
        EXPECT_EQ(body->addBehavior(Bstr(c.url).get(), v, &direct), c.hr) << c.name;
    }
    EXPECT_EQ(face->behaviors().count(), 0u);
    EXPECT_TRUE(listener.heard.empty());
}

TEST_F(BehaviorTest, BehavioursAreDetachedWhenTheDocumentObjectGoes) {
    ComPtr<Painter> grid = com::MakeCom<Painter>();
    LONG cookie = 0;
    ASSERT_EQ(Add(static_cast<IElementBehaviorFactory*>(grid.get()), &cookie), S_OK);
    // Both faces are let go, while doc keeps the document itself alive. That allows the last check
    // to ask for the host of a living document and find none.
    body = nullptr;
    face = nullptr;
    EXPECT_EQ(grid->log.back(), "detach");
    EXPECT_EQ(BehaviorHost::Of(doc.get()), nullptr);
}

namespace {

// A client site offering an edit host that records what it was asked.
class Site final : public com::ComObject<Site, IServiceProvider, IHTMLEditHost> {
  public:
    // Counts every query, refused ones included, so a test can tell a remembered host from one
    // asked for again.
    int asked = 0;
    bool offer = true;
    std::vector<LONG> corners;
    HRESULT QueryService(REFGUID service, REFIID riid, void** ppv) override {
        ++asked;
        *ppv = nullptr;
        // Both cases leave the output pointer null, as COM requires of a failed query.
        if (!offer || service != SID_SHTMLEditHost) return E_NOINTERFACE;
        return QueryInterface(riid, ppv);
    }
    HRESULT SnapRect(IHTMLElement* element, RECT* rect, ELEMENT_CORNER corner) override {
        if (!element) return E_INVALIDARG;
        corners.push_back(corner);
        // Only the left edge moves, so each call that reaches this host leaves a trace that can be
        // counted.
        rect->left += 10;
        return S_OK;
    }
};

}  // namespace

TEST_F(BehaviorTest, SnapRectReachesTheEditHostThroughTheServiceProvider) {
    Element* p = doc->GetElementById(u"a");
    RECT r{74, 20, 126, 60};
    EXPECT_FALSE(EditHost::SnapRect(doc.get(), p, &r, ELEMENT_CORNER_NONE)) << "no site yet";
    // A snap that returns false must leave the rectangle as it was, so the caller can go on using
    // it.
    EXPECT_EQ(std::vector<LONG>({r.left, r.top, r.right, r.bottom}),
              std::vector<LONG>({74, 20, 126, 60}));

    ComPtr<Site> site = com::MakeCom<Site>();
    EditHost::SetServiceProvider(doc.get(), static_cast<IServiceProvider*>(site.get()));
    EXPECT_TRUE(EditHost::SnapRect(doc.get(), p, &r, ELEMENT_CORNER_TOPLEFT));
    EXPECT_TRUE(EditHost::SnapRect(doc.get(), p, &r, ELEMENT_CORNER_BOTTOMRIGHT));
    // Two snaps of 10 each: 74, then 84, then 94.
    EXPECT_EQ(r.left, 94);
    EXPECT_EQ(site->corners,
              (std::vector<LONG>{ELEMENT_CORNER_TOPLEFT, ELEMENT_CORNER_BOTTOMRIGHT}));
    EXPECT_EQ(site->asked, 1) << "the host is asked for once per site";

    // A site that offers no edit host: snapping changes nothing.
    site->offer = false;
    // The same site is set again because offer is looked at only when a service is queried.
    // Setting the provider makes the document drop the host it remembered and ask anew.
    EditHost::SetServiceProvider(doc.get(), static_cast<IServiceProvider*>(site.get()));
    EXPECT_FALSE(EditHost::SnapRect(doc.get(), p, &r, ELEMENT_CORNER_NONE));
    EXPECT_EQ(r.left, 94);
    EditHost::SetServiceProvider(doc.get(), nullptr);
    // One reference remains, the test's own pointer; the document holds neither the provider nor
    // the edit host, which are the same object here.
    EXPECT_EQ(site->RefCount(), 1u) << "the document let its site go";
}

TEST_F(BehaviorTest, DesignModeGoingOnAsksForTheEditHostAtOnce) {
    ComPtr<Site> site = com::MakeCom<Site>();
    EditHost::SetServiceProvider(doc.get(), static_cast<IServiceProvider*>(site.get()));
    ComPtr<DocumentObject> object = DocumentObject::Wrap(doc.get());
    ASSERT_EQ(object->put_designMode(Bstr("Off").get()), S_OK);
    EXPECT_EQ(site->asked, 0);
    // The value is matched without regard to case, and the second call finds the mode already on,
    // so both together cause one query.
    ASSERT_EQ(object->put_designMode(Bstr("on").get()), S_OK);
    ASSERT_EQ(object->put_designMode(Bstr("On").get()), S_OK);
    EXPECT_EQ(site->asked, 1);
    RECT r{0, 0, 10, 10};
    // Uses the host fetched when the mode went on; the count below stays at 1.
    EXPECT_TRUE(EditHost::SnapRect(doc.get(), doc->GetElementById(u"a"), &r, ELEMENT_CORNER_NONE));
    EXPECT_EQ(site->asked, 1);
    EditHost::SetServiceProvider(doc.get(), nullptr);
}
