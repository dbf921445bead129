/*
 * Drives the control by member name through IDispatch, as a script would, and checks what reaches
 * its frame, the engine's document and the event sink. A fake frame records the toolbar, tab and
 * button calls. The engine is reached through global references that a test fills with a blank
 * document when it needs one, so the cases without a frame, with a frame only and with both can be
 * told apart. Paths are followed in both directions: resolved against the base on the way in, and
 * given back as the host wrote them on the way out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "control/Curator.h"
#include "host/EngineReferences.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/EventSink.h"
#include "platform/html/com/DocumentObject.h"

using control::Curator;

namespace {

class FakeFrame : public control::ControlFrame {
  public:
    std::vector<std::string> calls;
    bool acceptButtons = true;
    // Kept apart from calls, so that attaching the frame leaves that list empty.
    control::FrameProperties given{};
    HWND Window() const override { return nullptr; }
    void SetProperties(const control::FrameProperties& p) override { given = p; }
    bool TranslateAccelerator(const MSG&) override { return false; }
    void ShowToolbar(const char* title, bool show) override {
        calls.push_back(std::string(show ? "show " : "hide ") + title);
    }
    void ShowTabs(bool show) override { calls.push_back(show ? "tabs on" : "tabs off"); }
    // Logged before the answer, so a refused button also appears in the list.
    bool AddUserButton(const std::string& icon, const std::string& fn) override {
        calls.push_back("button " + icon + " " + fn);
        return acceptButtons;
    }
};

// Drives the control as a scripting host does: by name through IDispatch.
class CuratorTest : public ::testing::Test {
  protected:
    ComPtr<Curator> curator = com::MakeCom<Curator>();
    ComPtr<IDispatch> disp;
    FakeFrame frame;

    void SetUp() override {
        ASSERT_EQ(curator->QueryInterface(IID_PPV_ARGS(disp.put())), S_OK);
        // The engine references are global. They are cleared before and after each test, so none
        // starts with the document of another.
        host::ClearEngine();
    }
    void TearDown() override { host::ClearEngine(); }

    // A blank document in design mode behind all three references.
    void StartEngine() {
        auto doc = html::DocumentObject::Wrap(html::Document::CreateBlank().get());
        host::Engine().document = doc;
        host::Engine().browser = host::testing::StandInBrowser(doc);
        // The command target is the same document seen through another interface, so commands and
        // direct reads act on one text.
        ASSERT_EQ(doc->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put())), S_OK);
    }

    DISPID Id(const std::u16string& name) {
        LPOLESTR names[] = {const_cast<LPOLESTR>(name.c_str())};
        DISPID id = DISPID_UNKNOWN;
        EXPECT_EQ(disp->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
        return id;
    }
    // The member's own result: a failure comes back as the exception's code.
    HRESULT Call(const std::u16string& name, std::vector<Variant> args, Variant* result = nullptr,
                 WORD flags = DISPATCH_METHOD) {
        // Invoke expects the last argument first. These are plain copies of the structures: the
        // strings still belong to args, and nothing is freed twice.
        std::vector<VARIANT> rev(args.rbegin(), args.rend());
        DISPID put = DISPID_PROPERTYPUT;
        DISPPARAMS p{rev.data(), nullptr, static_cast<UINT>(rev.size()), 0};
        // A property put has to name its single argument with the reserved identifier; put is
        // declared outside so that it lives until Invoke returns.
        if (flags & DISPATCH_PROPERTYPUT) p.rgdispidNamedArgs = &put, p.cNamedArgs = 1;
        EXCEPINFO ex{};
        Variant ignored;
        HRESULT hr = disp->Invoke(Id(name), IID_NULL, 0, flags, &p, result ? result : &ignored, &ex,
                                  nullptr);
        // Invoke reports a member's failure as a general exception with the real code inside. The
        // caller owns the three strings and has to free them.
        if (hr == DISP_E_EXCEPTION) {
            SysFreeString(ex.bstrSource), SysFreeString(ex.bstrDescription),
                SysFreeString(ex.bstrHelpFile);
            return ex.scode;
        }
        return hr;
    }
    LONG Get(const std::u16string& name) {
        Variant v;
        EXPECT_EQ(Call(name, {}, &v, DISPATCH_PROPERTYGET), S_OK);
        // -999 marks a result of another type, which no expected value equals.
        return v.vt == VT_I4 ? v.lVal : -999;
    }
    HRESULT Put(const std::u16string& name, LONG value) {
        return Call(name, {Variant(int32_t(value))}, nullptr, DISPATCH_PROPERTYPUT);
    }
    std::string Source(int bodyOnly) {
        Variant v;
        EXPECT_EQ(Call(u"GetHTMLSource", {Variant(int32_t(bodyOnly))}, &v), S_OK);
        // A result that is not a string becomes a text of its own, so it cannot pass for an empty
        // document.
        return v.vt == VT_BSTR ? Bstr(v.bstrVal).Utf8() : "<null>";
    }
};

}  // namespace

TEST_F(CuratorTest, PropertiesAreStoredBeforeTheFrameAndActOnItAfter) {
    EXPECT_EQ(Get(u"MainBar"), 1);
    EXPECT_EQ(Put(u"MainBar", 0), S_OK);
    EXPECT_EQ(Put(u"showtabs", 0), S_OK);  // names ignore case
    EXPECT_EQ(Get(u"MainBar"), 0);

    // Attaching hands over all stored values at once, so nothing appears in calls.
    curator->AttachFrame(&frame);
    EXPECT_EQ(frame.given.bars[0], 0);  // what was stored reaches the new frame
    EXPECT_EQ(frame.given.bars[1], 1);
    EXPECT_EQ(frame.given.showTabs, 0);
    EXPECT_EQ(Put(u"MainBar", 0), S_OK);  // unchanged: the frame is not touched
    EXPECT_EQ(Put(u"LookBar", 1), S_OK);
    EXPECT_TRUE(frame.calls.empty());
    // The change from 0 to 2 shows the toolbar, since a value other than zero means visible, but
    // the property still reads 2.
    EXPECT_EQ(Put(u"MainBar", 2), S_OK);
    EXPECT_EQ(Get(u"MainBar"), 2);  // the value as put, not the toolbar's state
    EXPECT_EQ(Put(u"LookBar", 0), S_OK);
    EXPECT_EQ(Put(u"FileBar", -1), S_OK);
    EXPECT_EQ(Put(u"ShowTabs", 5), S_OK);
    // FileBar went from 1 to -1 and is shown again although it was visible: the numbers are
    // compared, not the states.
    EXPECT_EQ(frame.calls,
              (std::vector<std::string>{"show General tools", "hide \"View as ...\" tools",
                                        "show File tools", "tabs on"}));
}

TEST_F(CuratorTest, MethodsAnswerAsTheFrameAndEngineAllow) {
    const Variant rel("pic.gif");
    // No frame.
    EXPECT_EQ(Call(u"GetHTMLSource", {}), E_FAIL);
    // Without a frame the write reports success and does nothing, whereas the read above fails
    // because it has no text to return.
    EXPECT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(0)), Variant("<P>x</P>")}), S_OK);
    EXPECT_EQ(Call(u"InsertHTML", {Variant("x")}), E_FAIL);
    EXPECT_EQ(Call(u"InsertImage", {rel}), E_INVALIDARG);  // relative, no base: checked first
    EXPECT_EQ(Call(u"AddCustomCSS", {Variant("a.css")}), E_INVALIDARG);
    EXPECT_EQ(Call(u"AddCustomButton", {Variant("a.ico"), Variant("f")}), S_OK);
    // From here on the relative names can be resolved, so the same two calls no longer fail on
    // their arguments and succeed without effect.
    EXPECT_EQ(Call(u"SetBaseURL", {Variant("C:/w")}), S_OK);
    EXPECT_EQ(Call(u"InsertImage", {rel}), S_OK);
    EXPECT_EQ(Call(u"AddCustomCSS", {Variant("a.css")}), S_OK);
    EXPECT_TRUE(curator->pathMap().empty());  // nothing happened
    // A frame, the engine not ready.
    curator->AttachFrame(&frame);
    EXPECT_EQ(Call(u"GetHTMLSource", {Variant(int32_t(1))}), E_FAIL);
    for (const char16_t* name : {u"InsertHTML", u"AddCustomCSS"})
        EXPECT_EQ(Call(name, {Variant("a")}), E_FAIL) << Bstr(name).Utf8();
    EXPECT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("x")}), E_FAIL);
    // The path resolves now, but the engine is missing. The map must stay empty, as only an image
    // that was inserted may be recorded.
    EXPECT_EQ(Call(u"InsertImage", {rel}), E_FAIL);
    // The button needs the engine too: the empty call list below shows that the frame was not
    // asked.
    EXPECT_EQ(Call(u"AddCustomButton", {Variant("a.ico"), Variant("f")}), E_FAIL);
    EXPECT_TRUE(curator->pathMap().empty());
    EXPECT_TRUE(frame.calls.empty());
}

TEST_F(CuratorTest, ArgumentsOfTheWrongKindAreRefused) {
    // The second argument is required, unlike the one of GetHTMLSource, which may be left out.
    EXPECT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1))}), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(Call(u"GetHTMLSource", {Variant("not a number")}), DISP_E_TYPEMISMATCH);
    Variant object;
    object.vt = VT_DISPATCH;
    object.pdispVal = disp.get();
    // The variant releases its pointer when it is destroyed, so it needs a reference of its own.
    disp->AddRef();
    EXPECT_EQ(Call(u"SetBaseURL", {object}), DISP_E_TYPEMISMATCH);
    Variant null;
    null.vt = VT_BSTR;
    null.bstrVal = nullptr;  // a null BSTR is the empty string
    EXPECT_EQ(Call(u"SetBaseURL", {null}), S_OK);
    EXPECT_EQ(curator->baseUrl(), "");
    // An empty path is refused just like one that cannot be resolved.
    EXPECT_EQ(Call(u"InsertImage", {null}), E_INVALIDARG);
}

TEST_F(CuratorTest, BaseUrlAlwaysEndsInASeparator) {
    // A slash is added unless the text already ends in either separator, so "C:\web" gets a
    // forward slash in spite of its backslash. The empty text stays empty and does not become the
    // root "/".
    struct Case {
        const char* given;
        const char* stored;
    } cases[] = {{"C:\\web", "C:\\web/"},
                 {"C:\\web\\", "C:\\web\\"},
                 {"http://h/x/", "http://h/x/"},
                 {"", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(Call(u"SetBaseURL", {Variant(c.given)}), S_OK);
        EXPECT_EQ(curator->baseUrl(), c.stored);
    }
}

TEST_F(CuratorTest, ReadsAndWritesTheDocument) {
    curator->AttachFrame(&frame);
    StartEngine();
    EXPECT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("<P>one</P>")}), S_OK);
    EXPECT_EQ(Source(1), "<P>one</P>");
    const std::string whole = Source(0);
    EXPECT_NE(whole.find("<HEAD>"), std::string::npos) << whole;
    EXPECT_NE(whole.find("<BODY><P>one</P></BODY>"), std::string::npos) << whole;
    // The whole document is its head and body without the enclosing tag.
    EXPECT_EQ(whole.find("<HTML"), std::string::npos) << whole;
    // GetHTMLSource() with its argument left out reads the whole document.
    Variant v;
    EXPECT_EQ(Call(u"GetHTMLSource", {}, &v), S_OK);
    EXPECT_EQ(Bstr(v.bstrVal).Utf8(), whole);

    // Written with the enclosing tag, and with a title to show that the head is replaced along
    // with the body.
    EXPECT_EQ(
        Call(u"SetHTMLSource", {Variant(int32_t(0)), Variant("<HTML><HEAD><TITLE>t</TITLE></HEAD>"
                                                             "<BODY><P>two</P></BODY></HTML>")}),
        S_OK);
    EXPECT_EQ(Source(1), "<P>two</P>");
    EXPECT_NE(Source(0).find("<TITLE>t</TITLE>"), std::string::npos);

    // A write leaves a caret (at the body's start), not a selection of
    // everything it wrote, and insertions one after another come out in order.
    EXPECT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("<P>two</P>")}), S_OK);
    EXPECT_EQ(Call(u"InsertHTML", {Variant("<B>1</B>")}), S_OK);
    EXPECT_EQ(Call(u"InsertHTML", {Variant("<I>2</I>")}), S_OK);
    // Each insertion leaves the caret behind what it added, so the second lands between the first
    // and the old text.
    EXPECT_EQ(Source(1), "<B>1</B><I>2</I><P>two</P>");
}

TEST_F(CuratorTest, ImagesGoInWithResolvedPathsAndComeBackRelative) {
    curator->AttachFrame(&frame);
    StartEngine();
    ASSERT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("")}), S_OK);
    ASSERT_EQ(Call(u"SetBaseURL", {Variant("C:/w/")}), S_OK);
    Variant missing;
    // The Automation convention for an optional argument left out; the image then gets no such
    // attribute.
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    ASSERT_EQ(
        Call(u"InsertImage", {Variant("pic.gif"), Variant("Logo"), missing, Variant(int32_t(0))}),
        S_OK);
    // The engine holds the absolute path; the host reads its own back.
    Bstr inner;
    ComPtr<IHTMLElement> body;
    // Reads the document directly, past the control, to see the path before it is turned back.
    ASSERT_EQ(host::Engine().document->get_body(body.put()), S_OK);
    ASSERT_EQ(body->get_innerHTML(inner.put()), S_OK);
    EXPECT_EQ(inner.Utf8(), "<IMG ALT=\"Logo\" SRC=\"C:/w/pic.gif\" BORDER=\"0\">");
    EXPECT_EQ(Source(1), "<IMG ALT=\"Logo\" SRC=\"pic.gif\" BORDER=\"0\">");
    // The map leads from the resolved path to the text the host gave, which is what reading the
    // source needs.
    EXPECT_EQ(curator->pathMap().at("C:/w/pic.gif"), "pic.gif");

    // A scheme or a drive is taken as it is and not recorded.
    ASSERT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("")}), S_OK);
    // Source, alternative text, alignment, border and the two spacings come in this order. The
    // gaps leave out ALT and BORDER, and 4.5 is written as it is, without rounding.
    ASSERT_EQ(Call(u"InsertImage", {Variant("http://h/a.png"), missing, Variant("left"), missing,
                                    Variant(int32_t(3)), Variant(4.5)}),
              S_OK);
    EXPECT_EQ(Source(1), "<IMG HSPACE=\"3\" SRC=\"http://h/a.png\" ALIGN=\"left\" VSPACE=\"4.5\">");
    // So is a path from the root, this platform's absolute path.
    ASSERT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("")}), S_OK);
    ASSERT_EQ(Call(u"InsertImage", {Variant("/srv/pics/a.png")}), S_OK);
    EXPECT_EQ(Source(1), "<IMG SRC=\"/srv/pics/a.png\">");
    // Still the one entry from the first image; the two absolute sources added none.
    EXPECT_EQ(curator->pathMap().size(), 1u);
    ASSERT_EQ(Call(u"SetBaseURL", {Variant("")}), S_OK);
    EXPECT_EQ(Call(u"InsertImage", {Variant("/srv/pics/b.png")}), S_OK) << "no base needed";
}

TEST_F(CuratorTest, OutsideTextCannotAddAttributesOrEmptyPaths) {
    curator->AttachFrame(&frame);
    StartEngine();
    ASSERT_EQ(Call(u"SetBaseURL", {Variant("C:/w/")}), S_OK);
    ASSERT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("")}), S_OK);
    // The quotation marks in the text would end the attribute and start a second one if they were
    // written unchanged.
    ASSERT_EQ(Call(u"InsertImage", {Variant("a.gif"), Variant("x\" onerror=\"alert(1)")}), S_OK);
    const std::string img = Source(1);
    // Looks for the unescaped quotation mark after the name; the word itself may remain as part of
    // the text.
    EXPECT_EQ(img.find("onerror=\""), std::string::npos) << img;
    EXPECT_NE(img.find("ALT=\"x&quot; onerror=&quot;alert(1)\""), std::string::npos) << img;

    // Two characters resolve to nothing: the image has an empty source and
    // no empty path is recorded (it would match everywhere on reading).
    ASSERT_EQ(Call(u"SetHTMLSource", {Variant(int32_t(1)), Variant("<P>text</P>")}), S_OK);
    ASSERT_EQ(Call(u"InsertImage", {Variant("ab")}), S_OK);
    EXPECT_NE(Source(1).find("SRC=\"\""), std::string::npos) << Source(1);
    EXPECT_EQ(curator->pathMap().count(""), 0u);
    // The rest of the body has to survive the reading, where recorded paths are replaced in the
    // text.
    EXPECT_NE(Source(1).find("text"), std::string::npos);
}

TEST_F(CuratorTest, StyleSheetsAndButtonsResolveAgainstTheBase) {
    curator->AttachFrame(&frame);
    StartEngine();
    ASSERT_EQ(Call(u"SetBaseURL", {Variant("C:/site/pages/")}), S_OK);
    EXPECT_EQ(Call(u"AddCustomCSS", {Variant("../css/a.css")}), S_OK);
    // The ".." takes away "pages": "C:/site/pages/" and "../css/a.css" give "C:/site/css/a.css".
    EXPECT_EQ(curator->pathMap().at("C:/site/css/a.css"), "../css/a.css");
    EXPECT_NE(Source(0).find("a.css"), std::string::npos);
    EXPECT_EQ(Call(u"AddCustomButton", {Variant("img/b.ico"), Variant("doIt")}), S_OK);
    frame.acceptButtons = false;
    EXPECT_EQ(Call(u"AddCustomButton", {Variant("C:/b.ico"), Variant("doIt")}), E_FAIL);
    // An icon resolved against the base comes out with backslashes, while one that names its drive
    // is passed on as given. The second call is listed although the frame refused it.
    EXPECT_EQ(frame.calls, (std::vector<std::string>{"button C:\\site\\pages\\img\\b.ico doIt",
                                                     "button C:/b.ico doIt"}));
    EXPECT_EQ(curator->pathMap().size(), 1u);  // buttons are not recorded
}

TEST_F(CuratorTest, LoadCompleteFiresOncePerWindow) {
    int fired = 0;
    ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(_DCuratEvents::iid);
    sink->On(DISPID_ONLOADCOMPLETE, [&](const com::DispArgs& args) {
        // The event carries no arguments.
        EXPECT_EQ(args.Count(), 0u);
        ++fired;
    });
    ASSERT_EQ(sink->Connect(curator->GetUnknown()), S_OK);
    curator->FrameLaidOut();  // no frame yet
    EXPECT_EQ(fired, 0);
    curator->AttachFrame(&frame);
    // Laid out twice in the same window, but only the first time counts.
    curator->FrameLaidOut();
    curator->FrameLaidOut();
    EXPECT_EQ(fired, 1);
    // Detaching is what makes the event due again; the sink stays connected throughout.
    curator->DetachFrame();
    curator->AttachFrame(&frame);  // a new window
    curator->FrameLaidOut();
    EXPECT_EQ(fired, 2);
    // The handler refers to this function's counter, so the connection is ended before the counter
    // goes.
    sink->Disconnect();
}
