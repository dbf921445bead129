// The browser inside a container: in-place activation as the editor's host
// does it, the view it asks for, and the download control its site answers.
#include "platform/com/OleViewObject.h"
#include "platform/html/browser/ImageStore.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/html/docscript/DocumentScript.h"
#include "platform/html/tests/CallByName.h"
#include "platform/html/tests/browser/BrowserFixture.h"
#include "platform/html/tests/browser/TestServer.h"

using namespace browsertest;

namespace {

// Logs what the browser asks of its view. The log belongs to the factory, a local of the test, so
// the view has to be destroyed before the test ends; InPlaceDeactivate sees to that.
class View : public html::BrowserView {
  public:
    explicit View(std::vector<std::string>* log) : log_(log) {}
    ~View() override { log_->push_back("destroyed"); }
    // Differs from the parent's 0x1234, so a test can tell which window the browser reports. It is
    // a mere number and is not used as a real window.
    HWND Window() override { return reinterpret_cast<HWND>(0x5678); }
    void SetRects(const RECT& p, const RECT&) override {
        // Right and bottom equal width and height here because the test's rectangles start at 0,0.
        log_->push_back("rects " + std::to_string(p.right) + "x" + std::to_string(p.bottom));
    }
    void SetDocument(html::Document* d) override {
        // A null document is a normal call: the view gets one when it is created before anything
        // has been loaded.
        log_->push_back(d ? "document " + base::Utf16ToUtf8(d->url()) : "no document");
    }

  private:
    std::vector<std::string>* log_;
};

// Clears its flag when the document it is attached to goes.
class Witness final : public html::DocumentAttachment {
  public:
    // The flag is borrowed and written again on destruction, so it must outlive the document that
    // the witness is attached to.
    explicit Witness(bool* alive) : alive_(alive) { *alive_ = true; }
    ~Witness() override { *alive_ = false; }

  private:
    bool* alive_;
};

class Factory : public html::BrowserViewFactory {
  public:
    std::vector<std::string> log;
    // Keeps the window handed to CreateView, for comparison with the one the container gave.
    HWND parent = nullptr;
    std::unique_ptr<html::BrowserView> CreateView(HWND p, const RECT&, const RECT&) override {
        parent = p;
        log.push_back("created");
        // The view receives a pointer into this object, so the factory must stay where it is for
        // as long as a view exists.
        return std::make_unique<View>(&log);
    }
};

}  // namespace

TEST_F(BrowserTest, InPlaceActivationAsTheEditorsHostDoesIt) {
    Factory factory;
    // The factory has to be installed before the verb, which creates the view. Declared after the
    // factory, this goes first and so does not outlast it.
    html::ScopedService<html::BrowserViewFactory> installed(&factory);
    HWND parent = reinterpret_cast<HWND>(0x1234);
    RECT r{0, 0, 640, 480};
    ASSERT_EQ(browser->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, site.get(), 0, parent, &r), S_OK);
    // The site is asked for consent before it is told of the activation, and the rectangles are
    // requested last.
    EXPECT_EQ(site->calls, (std::vector<std::string>{"CanInPlaceActivate", "OnInPlaceActivate",
                                                     "GetWindowContext"}));
    EXPECT_TRUE(browser->inPlaceActive());
    EXPECT_EQ(factory.parent, parent);
    HWND window = nullptr;
    ASSERT_EQ(browser->GetWindow(&window), S_OK);
    // The browser answers with its view's window, not with the container's.
    EXPECT_EQ(window, reinterpret_cast<HWND>(0x5678));

    RECT moved{0, 0, 800, 600};
    ASSERT_EQ(browser->SetObjectRects(&moved, &moved), S_OK);
    // Both rectangles are required. The refused call leaves no "rects" entry in the log below.
    EXPECT_EQ(browser->SetObjectRects(nullptr, &moved), E_INVALIDARG);
    ASSERT_EQ(Go("about:blank"), S_OK);
    ASSERT_TRUE(Complete());
    ASSERT_EQ(browser->InPlaceDeactivate(), S_OK);
    // The view is told of the missing document and its first size during activation.
    // SetObjectRects then gives 800x600, the load gives the document, and deactivation destroys
    // the view.
    EXPECT_EQ(factory.log,
              (std::vector<std::string>{"created", "no document", "rects 640x480", "rects 800x600",
                                        "document about:blank", "destroyed"}));
    EXPECT_EQ(site->calls.back(), "OnInPlaceDeactivate");
    EXPECT_FALSE(site->inPlace);
    EXPECT_EQ(browser->GetWindow(&window), E_FAIL);  // windowless again

    // A site that refuses in-place activation fails the verb.
    site->refuse = true;
    // No site is passed with the verb this time, so the refusal comes from the one the browser
    // already holds.
    EXPECT_EQ(browser->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, parent, &r), E_FAIL);
    EXPECT_FALSE(browser->inPlaceActive());
    ComPtr<IOleObject> ole;
    ASSERT_EQ(browser->QueryInterface(IID_PPV_ARGS(ole.put())), S_OK);
    DWORD misc = 0;
    ASSERT_EQ(ole->GetMiscStatus(DVASPECT_CONTENT, &misc), S_OK);
    // Tells containers to set the site before loading anything, so that the ambient properties can
    // already be asked for then.
    EXPECT_TRUE(misc & OLEMISC_SETCLIENTSITEFIRST);
}

TEST_F(BrowserTest, TheSitesDownloadControlDecidesImagesAndScripts) {
    TestServer server;
    // The two images have different bytes, so a lookup that returned the wrong one would be
    // noticed.
    server.Serve("/web.png", TestServer::Ok("image/png", "\x89PNG web"));
    File("local.png", "\x89PNG local");
    // local.png is used twice, by an image and as a table background. The server's image and the
    // missing one appear once each.
    const std::string page =
        File("page.htm",
             "<script>function answer() { return 42; }</script><img src=local.png>"
             "<img src='" +
                 server.Url("/web.png") +
                 "'><img src=missing.png>"
                 "<table background=local.png><tr><td>x</td></tr></table>");
    // One row per flag value, with whether the page should get an image store and running scripts.
    struct Case {
        LONG flags;
        bool answer;  // whether the site answers the ambient property at all
        bool images, scripts;
    } cases[] = {
        {0x70, true, true, true},
        {0x00, true, false, true},
        {DLCTL_DLIMAGES | DLCTL_NO_SCRIPTS, true, true, false},
        {DLCTL_NO_SCRIPTS, true, false, false},
        {0, false, true, true},  // no answer: the browser's default
    };
    for (const Case& c : cases) {
        site->downloadControl = c.flags;
        site->answerAmbient = c.answer;
        // The same page is loaded again for each row, so every row gets a new document under its
        // own flags.
        ASSERT_EQ(Go(page), S_OK);
        ASSERT_TRUE(Complete());
        const html::ImageStore* images = html::ImageStore::Of(browser->document());
        // With images turned off the document has no store at all, rather than an empty one, so
        // callers must check for null.
        EXPECT_EQ(images != nullptr, c.images) << c.flags;
        if (images) {
            EXPECT_EQ(images->size(), 2u);  // the missing one is not kept, the repeated one once
            // Images are looked up by the source as the page writes it: "local.png" stays
            // relative, while the server's image has its full address.
            ASSERT_NE(images->Find(u"local.png"), nullptr);
            EXPECT_EQ(images->Find(u"local.png")->bytes, "\x89PNG local");
            ASSERT_NE(images->Find(base::Utf8ToUtf16(server.Url("/web.png"))), nullptr);
            EXPECT_EQ(images->Find(base::Utf8ToUtf16(server.Url("/web.png")))->mediaType,
                      "image/png");
            EXPECT_EQ(images->Find(u"missing.png"), nullptr);
        }
        ComPtr<IDispatch> doc;
        ASSERT_EQ(browser->get_Document(doc.put()), S_OK);
        // Wrapping the browser's current document gives access to the scripts behind it, which
        // get_Document's IDispatch does not show directly.
        ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(browser->document());
        EXPECT_EQ(object->scripts().enabled(), c.scripts) << c.flags;
        // Disabled scripts have no global object either, so code that wants it must allow for
        // null.
        EXPECT_EQ(object->scripts().Global() != nullptr, c.scripts) << c.flags;
    }
}

TEST_F(BrowserTest, AChangedDownloadControlSwitchesTheCurrentDocumentsScripts) {
    ASSERT_EQ(Go(File("page.htm", "<script>var x = 1;</script><p>x</p>")), S_OK);
    ASSERT_TRUE(Complete());
    ComPtr<html::DocumentObject> object = html::DocumentObject::Wrap(browser->document());
    ComPtr<IOleControl> control;
    ASSERT_EQ(browser->QueryInterface(IID_PPV_ARGS(control.put())), S_OK);
    // The steps build on each other: each changes the site's flags and then announces one property
    // as changed.
    struct Step {
        LONG flags;
        DISPID changed;
        bool scripts;
    } steps[] = {
        {DLCTL_DEFAULT | DLCTL_NO_SCRIPTS, DISPID_AMBIENT_DLCONTROL, false},
        {DLCTL_DEFAULT, -700, false},  // another ambient property: nothing read
        {DLCTL_DEFAULT, DISPID_UNKNOWN, true},
    };
    // In the second step the flags allow scripts again, yet they stay off because the announced
    // property is a different one. DISPID_UNKNOWN in the third means that any property may have
    // changed, so the flags are read and scripts return.
    for (const Step& s : steps) {
        site->downloadControl = s.flags;
        EXPECT_EQ(control->OnAmbientPropertyChange(s.changed), S_OK);
        EXPECT_EQ(object->scripts().enabled(), s.scripts) << s.changed;
    }
    EXPECT_EQ(browser->downloadControl(), DLCTL_DEFAULT);  // what the document was loaded with
}

TEST_F(BrowserTest, APageScriptCannotKeepALetGoDocumentAlive) {
    // The page's scripts hold the document's own object; the object owns
    // their context. The browser letting the document go must break that.
    const std::string page =
        File("keep.htm", "<script>var kept = window.document, body = kept.body;</script><p>x</p>");
    // Looks a name up in the document's scripts, which runs them first.
    auto lookUp = [](IDispatch* document) {
        // Owns the reference to the script object until the lambda returns, which covers the
        // lookup made in the return statement.
        Variant script;
        EXPECT_EQ(html::tests::Call(document, u"Script", DISPATCH_PROPERTYGET, {}, script.put()),
                  S_OK);
        // GetIDsOfNames takes pointers to writable strings, so the name is a local string rather
        // than a literal.
        std::u16string name = u"kept";
        LPOLESTR names[] = {name.data()};
        DISPID id;
        // The result code is the answer: S_OK while the page's variable exists, DISP_E_UNKNOWNNAME
        // once its scripts are gone.
        return script.pdispVal->GetIDsOfNames(IID_NULL, names, 1, 0, &id);
    };
    // Run once with nobody else holding the document and once with a client keeping its reference
    // across the navigation.
    for (bool clientHolds : {false, true}) {
        SCOPED_TRACE(clientHolds ? "a client holds it" : "no one holds it");
        ASSERT_EQ(Go(page), S_OK);
        ASSERT_TRUE(Complete());
        // The address serves as the attachment's key; being static, it is the same in both passes.
        static const char kKey = 0;
        bool alive = false;
        // The document owns the witness, so the flag turns false exactly when the document is
        // destroyed.
        browser->document()->set_attachment(&kKey, std::make_unique<Witness>(&alive));
        ComPtr<IDispatch> held;
        ASSERT_EQ(browser->get_Document(held.put()), S_OK);
        // Needed to make the scripts run. Until they do, the page's variable does not hold the
        // document and the test would prove nothing.
        ASSERT_EQ(lookUp(held.get()), S_OK);
        if (!clientHolds) held = nullptr;
        ASSERT_EQ(Go("about:blank"), S_OK);
        ASSERT_TRUE(Complete());
        if (held) {
            // Its scripts do not come back to hold it again.
            EXPECT_EQ(lookUp(held.get()), DISP_E_UNKNOWNNAME);
            // Gives up the last outside reference, so that only a cycle between document and
            // scripts could keep the flag set.
            held = nullptr;
        }
        EXPECT_FALSE(alive);
    }
}
