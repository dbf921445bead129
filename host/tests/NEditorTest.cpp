// NEditor hosting the engine's browser inside a window, with a real frame
// whose messages are recorded, the engine's events pumped through its
// default event loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>
#include <fstream>
#include <map>

#include "frame/CNSDIMenuFrameWnd.h"
#include "frame/FrameMessages.h"
#include "host/DesignAids.h"
#include "host/EngineOperations.h"
#include "host/NEditor.h"
#include "host/Snap.h"
#include "platform/base/Paths.h"
#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"
#include "platform/html/behaviors/BehaviorHost.h"
#include "platform/html/com/ElementObject.h"
#include "platform/html/edit/EditContext.h"
#include "platform/html/events/DocumentEvents.h"
#include "platform/html/services/EventLoop.h"
#include "platform/html/services/PrintService.h"
#include "platform/htmlview/ViewPrintService.h"
#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/MessageHandler.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "platform/ui/Window.h"

namespace {

// Takes the frame's messages in place of the frame.
struct Recorder : ui::MessageHandler {
    // Kept in the order received, as "menu x,y" or "move x,y".
    std::vector<std::string> points;  // context menus and mouse moves
    std::map<UINT, int> counts;
    LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
        // Each message is counted, but only two kinds leave an entry in points.
        ++counts[m];
        const char* name = m == WM_CURAT_CONTEXTMENU ? "menu " : "move ";
        if (m == WM_CURAT_CONTEXTMENU || m == WM_CURAT_MOUSEMOVE)
            points.push_back(name + std::to_string(w) + "," + std::to_string(l));
        return 0;
    }
    // A message not received reads as 0, since the map adds a zero entry on lookup.
    int Count(UINT m) { return counts[m]; }
};

// Goes from the COM document through its body to the engine's own document; null when there is no
// document, no body or no element behind the body.
html::Document* DocumentOf(IHTMLDocument2* doc) {
    ComPtr<IHTMLElement> body;
    if (!doc || FAILED(doc->get_body(body.put())) || !body) return nullptr;
    html::Element* e = html::ElementObject::ElementOf(body.get());
    return e ? e->document() : nullptr;
}

// One frame, one container window and the editors activated in it. The engine references are
// global, so SetUp clears what an earlier test may have left, and the frame's messages are
// diverted to the recorder. Tests that touch the document call Activate and then WaitReady first,
// because the document is set only once the blank one completes.
struct NEditorTest : ::testing::Test {
    // Declared first, so it is destroyed last; its folder also takes the files the tests write.
    TempRegistry registry;
    QWidget container;
    std::unique_ptr<CNSDIMenuFrameWnd> frame;
    Recorder recorder;
    // Holds a reference to each editor, so a pointer from Activate stays good after Close, until
    // TearDown.
    std::vector<ComPtr<host::NEditor>> editors;

    void SetUp() override {
        host::ClearEngine();
        frame = CNSDIMenuFrameWnd::Create(nullptr, nullptr, {});
        ASSERT_TRUE(frame);
        // The recorder is a member and TearDown destroys the frame, so the handler outlives the
        // window that calls it.
        ui::SetMessageHandler(frame->Hwnd(), &recorder);
        container.resize(500, 400);
    }
    void TearDown() override {
        // Editors close while the frame still exists, unless the test dropped it. One that the
        // test has closed already is closed a second time here, so Close has to bear that.
        for (auto& e : editors) Close(e.get());
        editors.clear();
        frame = nullptr;
    }

    // Makes an editor and activates it over the container's full 500 x 400. The check is an EXPECT
    // because an ASSERT cannot be used in a function that returns a value.
    host::NEditor* Activate() {
        editors.push_back(com::MakeCom<host::NEditor>());
        host::NEditor* editor = editors.back().get();
        RECT r{0, 0, 500, 400};
        EXPECT_EQ(Object(editor)->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0,
                                         ui::HwndOf(&container), &r),
                  S_OK);
        return editor;
    }
    static ComPtr<IOleObject> Object(host::NEditor* e) {
        ComPtr<IOleObject> o;
        e->QueryInterface(IID_PPV_ARGS(o.put()));
        return o;
    }
    static void Close(host::NEditor* e) { Object(e)->Close(OLECLOSE_NOSAVE); }
    // The engine's loop and Qt's (posted window messages), until done.
    bool Pump(const std::function<bool()>& done, uint32_t ms = 5000) {
        // Time is counted in slices of 10 ms, not by a clock: 5000 ms means at most 500 turns. The
        // condition is tested again after Qt's events, since a posted message may be what fulfils
        // it.
        for (uint32_t waited = 0; waited < ms; waited += 10) {
            if (html::EventLoop::Current().Run(10, done)) return true;
            QCoreApplication::processEvents();
            if (done()) return true;
        }
        return false;
    }
    bool WaitReady() {
        return Pump([] { return host::EngineReady(); });
    }
    // Goes to the browser that the engine references name at the moment, so an editor must be
    // active. The load goes on in the event loop: callers pump until the new document is in place.
    HRESULT Navigate(const std::string& url) {
        Variant target(url);
        return host::Engine().browser->Navigate2(&target, nullptr, nullptr, nullptr, nullptr);
    }
    std::string WriteFile(const char* name, const char* text) {
        std::string path = registry.folder() + "/" + name;
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the path is used.
        std::ofstream(path) << text;
        return path;
    }
    // Fires an event at the document as the view does; true when cancelled.
    static bool Fire(IHTMLDocument2* doc, DISPID id, LONG x, LONG y) {
        html::EventInit init;
        init.id = id, init.clientX = x, init.clientY = y;
        return html::DocumentEvents::Fire(DocumentOf(doc), init);
    }
};

}  // namespace

TEST_F(NEditorTest, TheBlankDocumentCompletesInDesignModeWithItsGlyphs) {
    host::NEditor* editor = Activate();
    EXPECT_TRUE(host::Engine().browser);
    EXPECT_TRUE(host::Engine().commandTarget);
    EXPECT_FALSE(host::Engine().document);  // not until the blank document completes
    EXPECT_TRUE(editor->browserInPlace());
    EXPECT_EQ(host::NEditor::Current(), editor);
    ASSERT_TRUE(WaitReady());
    EXPECT_TRUE(host::IsDesignMode());
    EXPECT_EQ(frame->Settings().busy, 0);
    // The blank document accounts for one completion, which is why tests that open a page next
    // wait for a count of 2.
    EXPECT_EQ(recorder.Count(WM_CURAT_DOCUMENTCOMPLETE), 1u);
    EXPECT_TRUE(editor->documentSinkConnected());
    html::Document* doc = DocumentOf(host::Engine().document.get());
    ASSERT_TRUE(doc);
    EXPECT_EQ(html::EditContext::For(doc)->aids().glyphs().entries().size(), 17u);
    // The browser's view sits in the control's window, over all of it.
    QWidget* window = container.findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_TRUE(window);
    ASSERT_EQ(window->children().size() > 0, true);
    // The focus the window gets goes on to the view, where keys reach the
    // document: the window takes none.
    container.show();
    // Qt gives keyboard focus only within the active window, so the container is shown and
    // activated before the focus is set.
    container.activateWindow();
    window->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    // Together the two checks put the focus on a widget strictly inside the window.
    EXPECT_NE(focused, window);
    EXPECT_TRUE(window->isAncestorOf(focused)) << focused->metaObject()->className();
}

TEST_F(NEditorTest, FrameSettingsDecideDesignModeAndGlyphsAndDownloads) {
    // Set before Activate, so that the editor finds them when its first document comes up.
    frame->Settings().designMode = 0;
    frame->Settings().showTags = 0;
    frame->Settings().downloadControl = 0x70 | 0x80;
    host::NEditor* editor = Activate();
    ASSERT_TRUE(WaitReady());
    EXPECT_FALSE(host::IsDesignMode());
    html::Document* doc = DocumentOf(host::Engine().document.get());
    EXPECT_TRUE(html::EditContext::For(doc)->aids().glyphs().empty());
    // The ambient download control the browser reads from its site.
    ComPtr<IDispatch> site;
    ASSERT_EQ(editor->QueryInterface(IID_PPV_ARGS(site.put())), S_OK);
    Variant value;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    ASSERT_EQ(site->Invoke(DISPID_AMBIENT_DLCONTROL, IID_NULL, 0, DISPATCH_PROPERTYGET, &none,
                           value.put(), nullptr, nullptr),
              S_OK);
    EXPECT_EQ(value.vt, VT_I4);
    // 0x70 | 0x80 is 0xF0: the frame's value arrives unchanged.
    EXPECT_EQ(value.lVal, 0xF0);
    // An id the site does not know is answered as a missing member, not with an empty value.
    EXPECT_EQ(site->Invoke(12345, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr),
              DISP_E_MEMBERNOTFOUND);
}

TEST_F(NEditorTest, EveryDocumentShowsTheGridAndZeroBordersAsTheButtonsSay) {
    frame->Settings().grid = 1;
    frame->Settings().showZeroBorders = 0;
    Activate();
    ASSERT_TRUE(WaitReady());
    // Looks the document up on each call, since a navigation replaces it.
    auto grids = [] {
        html::Document* doc = DocumentOf(host::Engine().document.get());
        return html::BehaviorHost::Of(doc)->Painters(doc->body()).size();
    };
    auto zeroBorders = [] {
        return html::EditContext::For(DocumentOf(host::Engine().document.get()))
            ->aids()
            .zeroBorders();
    };
    EXPECT_EQ(grids(), 1u);
    EXPECT_FALSE(zeroBorders());
    // An opened page, too, and the grid's cookie is the new body's.
    const std::string page = WriteFile("page.htm", "<p>loaded</p>");
    ASSERT_EQ(Navigate(page), S_OK);
    ASSERT_TRUE(Pump([&] { return recorder.Count(WM_CURAT_DOCUMENTCOMPLETE) == 2; }));
    EXPECT_EQ(grids(), 1u);
    EXPECT_FALSE(zeroBorders());
    // The grid can be taken off only with the cookie its own body gave, so a count of 0 shows that
    // the cookie was renewed with the document.
    host::ApplyGrid(false);
    EXPECT_EQ(grids(), 0u);
}

TEST_F(NEditorTest, BusyFromTheNavigationUntilTheDocumentCompletes) {
    Activate();
    ASSERT_TRUE(WaitReady());
    const std::string page = WriteFile("page.htm", "<html><body><p>loaded</p></body></html>");
    ASSERT_EQ(Navigate(page), S_OK);
    // Waits for the flag rather than testing it at once, as the navigation proceeds while the loop
    // runs.
    EXPECT_TRUE(Pump([&] { return frame->Settings().busy == 1; }));
    ASSERT_TRUE(Pump([&] { return recorder.Count(WM_CURAT_DOCUMENTCOMPLETE) == 2; }));
    EXPECT_EQ(frame->Settings().busy, 0);
    Bstr body;
    ASSERT_EQ(host::ReadMarkup(true, body.put()), S_OK);
    // Only the body's content is read, and the engine writes the tag names in upper case though
    // the file has them in lower case.
    EXPECT_EQ(body.Utf8(), "<P>loaded</P>");
    EXPECT_TRUE(host::IsDesignMode());
    // An edit changes the command states: the frame hears of it, posted.
    host::WriteMarkup(Bstr("<P>edited</P>").get(), true);
    EXPECT_TRUE(Pump([&] { return recorder.Count(WM_CURAT_COMMANDSTATE) > 0; }, 2000));
}

TEST_F(NEditorTest, DocumentEventsReachTheFrameFromTheCurrentDocumentOnly) {
    Activate();
    ASSERT_TRUE(WaitReady());
    // This reference keeps the first document alive after the navigation, so events can still be
    // fired at it and the second cannot get the same address.
    ComPtr<IHTMLDocument2> first = host::Engine().document;
    EXPECT_FALSE(Fire(first.get(), DISPID_HTMLDOCUMENTEVENTS2_ONMOUSEMOVE, 5, 6));
    // Cancelled, so that the engine does not show its own menu beside the frame's.
    EXPECT_TRUE(Fire(first.get(), DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU, 7, 8));
    EXPECT_EQ(recorder.points, (std::vector<std::string>{"move 5,6", "menu 7,8"}));

    // Out of design mode the engine shows its own menu: nothing cancelled or sent.
    recorder.points.clear();
    ASSERT_EQ(host::SetDesignMode(false), S_OK);
    EXPECT_FALSE(Fire(first.get(), DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU, 7, 8));
    EXPECT_TRUE(recorder.points.empty());
    ASSERT_EQ(host::SetDesignMode(true), S_OK);  // recorded: the next document comes in design

    // A second document: the first one's events are no longer heard.
    ASSERT_EQ(Navigate(WriteFile("two.htm", "<p>two</p>")), S_OK);
    ASSERT_TRUE(Pump([&] { return recorder.Count(WM_CURAT_DOCUMENTCOMPLETE) == 2; }));
    ComPtr<IHTMLDocument2> second = host::Engine().document;
    ASSERT_NE(first.get(), second.get());
    recorder.points.clear();
    // Design mode is on again, so a silent result here comes from the change of document and not
    // from the mode.
    EXPECT_FALSE(Fire(first.get(), DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU, 1, 1));
    EXPECT_TRUE(recorder.points.empty());
    EXPECT_TRUE(Fire(second.get(), DISPID_HTMLDOCUMENTEVENTS2_ONCONTEXTMENU, 2, 3));
    EXPECT_EQ(recorder.points, std::vector<std::string>{"menu 2,3"});
}

TEST_F(NEditorTest, EachRequestOfTheEngineGetsANewSnapWithTheFramesIncrement) {
    host::NEditor* editor = Activate();
    ComPtr<IServiceProvider> services;
    ASSERT_EQ(editor->QueryInterface(IID_PPV_ARGS(services.put())), S_OK);
    ComPtr<IHTMLEditHost> one, two;
    ASSERT_EQ(services->QueryService(SID_SHTMLEditHost, IID_PPV_ARGS(one.put())), S_OK);
    frame->Settings().snapIncrement = 20;
    // Asked with another service id, the editor answers just the same, whereas the request for
    // IOleObject below is refused under the right id: the interface decides.
    ASSERT_EQ(services->QueryService(GUID_NULL, IID_PPV_ARGS(two.put())), S_OK);
    EXPECT_NE(one.get(), two.get());
    LONG increment = 0;
    // The current snap is the one made last, so it carries the 20 set between the two requests.
    ASSERT_TRUE(host::CurrentSnap());
    host::CurrentSnap()->get_SnapIncrement(&increment);
    EXPECT_EQ(increment, 20);
    ComPtr<IHTMLEditHost> latest;
    host::CurrentSnap().As(&latest);
    // Both are IHTMLEditHost pointers, so equal addresses mean the same snap.
    EXPECT_EQ(latest.get(), two.get());
    ComPtr<IUnknown> other;
    EXPECT_EQ(services->QueryService(SID_SHTMLEditHost, IOleObject::iid, other.put_void()),
              E_NOINTERFACE);
    // The increment comes from the frame; with the frame gone the request fails instead of giving
    // a snap without one.
    frame = nullptr;
    EXPECT_EQ(services->QueryService(SID_SHTMLEditHost, IID_PPV_ARGS(one.put())), E_NOTIMPL);
}

TEST_F(NEditorTest, ASecondEditorTakesTheEngineOverAndEitherMayGoFirst) {
    host::NEditor* first = Activate();
    ASSERT_TRUE(WaitReady());
    host::NEditor* second = Activate();
    EXPECT_EQ(host::NEditor::Current(), second);
    ASSERT_TRUE(Pump([] { return host::EngineReady(); }));
    ComPtr<IWebBrowser2> secondsBrowser = host::Engine().browser;
    Close(first);  // the older one goes: the newer keeps the engine
    EXPECT_TRUE(host::EngineReady());
    EXPECT_EQ(host::Engine().browser.get(), secondsBrowser.get());
    // Dropped before Close, so that the test's own reference does not keep the browser alive.
    secondsBrowser = nullptr;
    Close(second);
    EXPECT_FALSE(host::Engine().browser || host::Engine().commandTarget || host::Engine().document);
    EXPECT_EQ(host::NEditor::Current(), nullptr);
    // The search covers all levels, so neither an editor's window nor a view inside one is left.
    EXPECT_TRUE(container.findChildren<QWidget*>().isEmpty());
}

TEST_F(NEditorTest, WhenTheNewerEditorGoesTheOlderTakesTheEngineBack) {
    host::NEditor* first = Activate();
    ASSERT_TRUE(WaitReady());
    ComPtr<IWebBrowser2> firstsBrowser = host::Engine().browser;
    ComPtr<IHTMLDocument2> firstsDocument = host::Engine().document;
    host::NEditor* second = Activate();
    // Readiness alone would not tell whose document is meant, so the wait also asks for one other
    // than the first's.
    ASSERT_TRUE(
        Pump([&] { return host::EngineReady() && host::Engine().document != firstsDocument; }));
    EXPECT_EQ(html::PrintService::Installed(), &second->printing());
    Close(second);
    EXPECT_EQ(host::NEditor::Current(), first);
    EXPECT_EQ(host::Engine().browser.get(), firstsBrowser.get());
    EXPECT_EQ(host::Engine().document.get(), firstsDocument.get()) << "its own document, as it was";
    EXPECT_TRUE(host::EngineReady());
    // One print service is installed at a time, and it follows the editor that holds the engine.
    EXPECT_EQ(html::PrintService::Installed(), &first->printing());
    // The command state message is posted, so it needs a turn of Qt's events to arrive.
    QCoreApplication::processEvents();
    EXPECT_GE(recorder.Count(WM_CURAT_COMMANDSTATE), 1) << "the frame updates its buttons";
    // Its events count again: a new document of its browser becomes the engine's.
    ASSERT_EQ(Navigate("about:blank"), S_OK);
    ASSERT_TRUE(
        Pump([&] { return host::Engine().document && host::Engine().document != firstsDocument; }));
    firstsBrowser = nullptr, firstsDocument = nullptr;
    Close(first);
    EXPECT_FALSE(host::EngineReady());
    EXPECT_EQ(html::PrintService::Installed(), nullptr);
}

TEST_F(NEditorTest, ThePrintCommandAsksThroughTheUiDriverAndPrintsTheDocument) {
    // Answers dialogs in place of a user; an answer must be queued before the command that opens
    // its dialog.
    ui::ScopedScriptedDriver driver;
    host::NEditor* editor = Activate();
    ASSERT_TRUE(WaitReady());
    Bstr page("<H1>Printed</H1><P>a page of the editor</P>");
    ASSERT_EQ(host::WriteMarkup(page.get(), true), S_OK);
    const std::string pdf = registry.folder() + "/page.pdf";
    auto print = [] {
        return host::Engine().commandTarget->Exec(nullptr, OLECMDID_PRINT, OLECMDEXECOPT_PROMPTUSER,
                                                  nullptr, nullptr);
    };
    OLECMD command{OLECMDID_PRINT, 0};
    ASSERT_EQ(host::Engine().commandTarget->QueryStatus(nullptr, 1, &command, nullptr), S_OK);
    EXPECT_EQ(command.cmdf, DWORD(OLECMDF_SUPPORTED | OLECMDF_ENABLED));

    EXPECT_FALSE(SUCCEEDED(print())) << "unanswered, the print dialog cancels";
    driver->Queue({ui::kPrintDialogTitle, {{ui::kFileNameField, pdf}}, IDCANCEL});
    EXPECT_FALSE(SUCCEEDED(print()));
    EXPECT_FALSE(std::ifstream(pdf).good()) << "a cancelled print writes nothing";
    // The same file name as in the cancelled round, so the button alone decides whether a file
    // appears.
    driver->Queue({ui::kPrintDialogTitle, {{ui::kFileNameField, pdf}}, IDOK});
    EXPECT_EQ(print(), S_OK);
    std::ifstream file(pdf, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    // One entry for each of the three attempts, the unanswered one included.
    EXPECT_EQ(driver->Dialogs(), (std::vector<std::string>{"Print", "Print", "Print"}));
    EXPECT_EQ(editor->printing().lastPageCount(), 1);
    EXPECT_TRUE(driver->Problems().empty());

    Close(editor);
    EXPECT_EQ(html::PrintService::Installed(), nullptr) << "printing goes with the design surface";
}

// The editor stays out of the fixture's list and has a parent of its own. Close is not called on
// it, so the loss of the window alone has to end the activation and clear the engine references.
TEST_F(NEditorTest, AWindowDestroyedByItsParentTakesTheBrowserAlong) {
    auto parent = std::make_unique<QWidget>();
    auto editor = com::MakeCom<host::NEditor>();
    RECT r{0, 0, 200, 100};
    ASSERT_EQ(
        Object(editor.get())
            ->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0, ui::HwndOf(parent.get()), &r),
        S_OK);
    ASSERT_TRUE(WaitReady());
    parent = nullptr;
    EXPECT_FALSE(editor->inPlaceActive());
    EXPECT_FALSE(host::EngineReady());
    // The one reference left is the test's own; a browser still holding its site would make it
    // more.
    EXPECT_EQ(editor->RefCount(), 1u);  // the browser let go of its site
}
