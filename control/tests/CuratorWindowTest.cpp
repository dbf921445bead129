// Curator placed in a container's window: its window, the frame it makes
// and where the frame sits, and that nothing outlives what it belongs to.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>
#include <functional>

#include "control/Curator.h"
#include "control/EditorFrame.h"
#include "frame/CViewContainer.h"
#include "host/EngineOperations.h"
#include "host/EngineReferences.h"
#include "host/tests/StandInBrowser.h"
#include "platform/com/Bstr.h"
#include "platform/com/EventSink.h"
#include "platform/html/com/DocumentObject.h"
#include "platform/registry/tests/TempRegistry.h"
#include "platform/ui/ScriptedUiDriver.h"
#include "platform/ui/Window.h"
#include "source/SourceEditor.h"
#include "source/SourceView.h"
#include "source/TidyMessageList.h"

using control::Curator;

namespace {

struct Events {
    int framesMade = 0;
    int framesGone = 0;
    control::FrameProperties given{};
    control::FrameOwner* owner = nullptr;
};
Events* events = nullptr;

// A frame that is a plain widget, as the editor's frame is a window.
class WidgetFrame : public QWidget, public control::ControlFrame {
  public:
    explicit WidgetFrame(QWidget* parent) : QWidget(parent) { ++events->framesMade; }
    ~WidgetFrame() override { ++events->framesGone; }
    HWND Window() const override { return ui::HwndOf(const_cast<WidgetFrame*>(this)); }
    void SetProperties(const control::FrameProperties& p) override { events->given = p; }
    void ShowToolbar(const char*, bool) override {}
    void ShowTabs(bool) override {}
    bool AddUserButton(const std::string&, const std::string&) override { return true; }
    bool TranslateAccelerator(const MSG& m) override { return m.message == 0x100; }
};

std::unique_ptr<control::ControlFrame> MakeFrame(HWND parent, control::FrameOwner* owner) {
    events->owner = owner;
    auto frame = std::make_unique<WidgetFrame>(ui::WidgetOf(parent));
    frame->show();
    return frame;
}

struct CuratorWindow : ::testing::Test {
    Events seen;
    std::unique_ptr<QWidget> container = std::make_unique<QWidget>();
    ComPtr<Curator> curator = com::MakeCom<Curator>();
    ComPtr<IOleObject> object;

    void SetUp() override {
        events = &seen;
        control::SetFrameFactory(&MakeFrame);
        container->resize(800, 600);
        ASSERT_EQ(curator->QueryInterface(IID_PPV_ARGS(object.put())), S_OK);
    }
    void TearDown() override {
        object = nullptr, curator = nullptr, container = nullptr;
        control::SetFrameFactory(nullptr);
        events = nullptr;
    }
    HRESULT Activate(RECT r = {10, 20, 410, 320}) {
        return object->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0,
                              ui::HwndOf(container.get()), &r);
    }
    QWidget* ControlWindow() {
        HWND hwnd = nullptr;
        ComPtr<IOleInPlaceObject> inPlace;
        curator->QueryInterface(IID_PPV_ARGS(inPlace.put()));
        return SUCCEEDED(inPlace->GetWindow(&hwnd)) ? ui::WidgetOf(hwnd) : nullptr;
    }
    QWidget* Frame() {
        QWidget* w = ControlWindow();
        return w ? w->findChild<WidgetFrame*>() : nullptr;
    }
};

}  // namespace

TEST_F(CuratorWindow, ActivationMakesTheWindowAndTheFrameOverIt) {
    curator->put_TableBar(0);  // stored before there is a window
    ASSERT_EQ(Activate(), S_OK);
    QWidget* window = ControlWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->parentWidget(), container.get());
    EXPECT_EQ(window->geometry(), QRect(10, 20, 400, 300));
    ASSERT_TRUE(Frame());
    EXPECT_EQ(Frame()->geometry(), QRect(0, -1, 400, 301));  // one pixel higher, hiding its top
    EXPECT_TRUE(curator->HasFrame());
    EXPECT_EQ(seen.given.bars[4], 0);
    EXPECT_EQ(seen.given.bars[0], 1);
    EXPECT_EQ(seen.owner, static_cast<control::FrameOwner*>(curator.get()));

    int fired = 0;
    auto sink = com::MakeCom<com::EventSink>(_DCuratEvents::iid);
    sink->On(DISPID_ONLOADCOMPLETE, [&](const com::DispArgs&) { ++fired; });
    ASSERT_EQ(sink->Connect(curator->GetUnknown()), S_OK);
    seen.owner->FrameLaidOut();
    EXPECT_EQ(fired, 1);
    sink->Disconnect();

    // The container moves the control; the frame follows the window.
    ComPtr<IOleInPlaceObject> inPlace;
    ASSERT_EQ(curator->QueryInterface(IID_PPV_ARGS(inPlace.put())), S_OK);
    const RECT moved{0, 0, 640, 480};
    ASSERT_EQ(inPlace->SetObjectRects(&moved, &moved), S_OK);
    EXPECT_EQ(window->geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(Frame()->geometry(), QRect(0, -1, 640, 481));

    // Keyboard messages the container offers reach the frame.
    ComPtr<IOleInPlaceActiveObject> active;
    ASSERT_EQ(curator->QueryInterface(IID_PPV_ARGS(active.put())), S_OK);
    MSG key{};
    key.message = 0x100;
    EXPECT_EQ(active->TranslateAccelerator(&key), S_OK);
    key.message = 0x101;
    EXPECT_EQ(active->TranslateAccelerator(&key), S_FALSE);
}

TEST_F(CuratorWindow, ClosingDestroysFrameAndWindowAndANewWindowGetsANewFrame) {
    ASSERT_EQ(Activate(), S_OK);
    ASSERT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);
    EXPECT_EQ(seen.framesGone, 1);
    EXPECT_FALSE(curator->HasFrame());
    EXPECT_TRUE(container->findChildren<QWidget*>().isEmpty());
    // The stored values outlive the window.
    curator->put_MainBar(0);
    ASSERT_EQ(Activate(), S_OK);
    EXPECT_EQ(seen.framesMade, 2);
    EXPECT_EQ(seen.given.bars[0], 0);
}

TEST_F(CuratorWindow, AContainerThatDestroysItsWindowFirstLeavesNothingDangling) {
    ASSERT_EQ(Activate(), S_OK);
    container = nullptr;  // children go with it: the control's window, then the frame
    EXPECT_EQ(seen.framesGone, 1);
    EXPECT_FALSE(curator->HasFrame());
    EXPECT_FALSE(curator->inPlaceActive());
    EXPECT_EQ(curator->SetHTMLSource(0, nullptr), S_OK);  // no frame: nothing happens
    ComPtr<IOleInPlaceObject> inPlace;
    ASSERT_EQ(curator->QueryInterface(IID_PPV_ARGS(inPlace.put())), S_OK);
    HWND hwnd = nullptr;
    EXPECT_EQ(inPlace->GetWindow(&hwnd), E_FAIL);
}

TEST_F(CuratorWindow, WithoutAFrameTheWindowStillStands) {
    control::SetFrameFactory(nullptr);
    ASSERT_EQ(Activate(), S_OK);
    EXPECT_TRUE(ControlWindow());
    EXPECT_FALSE(curator->HasFrame());
    EXPECT_EQ(curator->InsertHTML(nullptr), E_FAIL);  // as for a frame that failed
    // The last reference going takes the window along.
    curator = nullptr, object = nullptr;
    EXPECT_TRUE(container->findChildren<QWidget*>().isEmpty());
}

// The real editor frame behind the control.
struct CuratorInEditorFrame : CuratorWindow {
    TempRegistry registry;
    void SetUp() override {
        CuratorWindow::SetUp();
        control::SetFrameFactory(&control::EditorFrame::Create);
        container->show();
    }
    CNSDIMenuFrameWnd* Editor() { return CNSDIMenuFrameWnd::Current(); }
    bool Shown(const char* title) {
        CFrameToolBar* bar = Editor()->BarByTitle(title);
        return bar && bar->isVisibleTo(Editor());
    }
};

TEST_F(CuratorInEditorFrame, PropertiesPutBeforeTheWindowWinOverTheSavedLayout) {
    // A saved layout that shows every toolbar.
    {
        QWidget other;
        auto saved = CNSDIMenuFrameWnd::Create(&other, nullptr, {});
        ASSERT_TRUE(saved);
        QCoreApplication::processEvents();
    }
    int fired = 0;
    auto sink = com::MakeCom<com::EventSink>(_DCuratEvents::iid);
    sink->On(DISPID_ONLOADCOMPLETE, [&](const com::DispArgs&) { ++fired; });
    ASSERT_EQ(sink->Connect(curator->GetUnknown()), S_OK);

    curator->put_MainBar(0);
    curator->put_ShowTabs(0);
    ASSERT_EQ(Activate(), S_OK);
    ASSERT_TRUE(Editor());
    EXPECT_EQ(fired, 0);  // only after the first layout, which is posted
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(Shown("General tools"));
    EXPECT_TRUE(Shown("Format tools"));
    EXPECT_FALSE(Editor()->TabsShown());
    LONG value = -1;
    curator->get_MainBar(&value);
    EXPECT_EQ(value, 0);

    // From now on puts act at once; 2 shows and reads back as 2.
    curator->put_MainBar(2);
    EXPECT_TRUE(Shown("General tools"));
    curator->get_MainBar(&value);
    EXPECT_EQ(value, 2);
    curator->put_FileBar(0);
    EXPECT_FALSE(Shown("File tools"));
    curator->put_ShowTabs(1);
    EXPECT_TRUE(Editor()->TabsShown());
    QCoreApplication::processEvents();
    EXPECT_EQ(fired, 1);  // once per window
    sink->Disconnect();

    ASSERT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);
    EXPECT_EQ(Editor(), nullptr);  // the frame went with the window
}

TEST_F(CuratorInEditorFrame, ASecondControlTakesTheEditorOverAndEitherMayGoFirst) {
    ASSERT_EQ(Activate(), S_OK);
    CNSDIMenuFrameWnd* first = Editor();
    ASSERT_TRUE(first);
    auto second = com::MakeCom<Curator>();
    ComPtr<IOleObject> secondObject;
    ASSERT_EQ(second->QueryInterface(IID_PPV_ARGS(secondObject.put())), S_OK);
    RECT r{0, 0, 300, 200};
    ASSERT_EQ(secondObject->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, nullptr, 0,
                                   ui::HwndOf(container.get()), &r),
              S_OK);
    CNSDIMenuFrameWnd* latest = Editor();
    EXPECT_NE(latest, first);
    ASSERT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);  // the older one goes: the newer stays
    EXPECT_EQ(Editor(), latest);
    ASSERT_EQ(secondObject->Close(OLECLOSE_NOSAVE), S_OK);
    EXPECT_EQ(Editor(), nullptr);
}

// The host's calls while the Source view shows: they act on what the user
// sees there, and the view shows what they did.
struct CuratorInSourceView : CuratorInEditorFrame {
    ui::ScopedScriptedDriver driver;
    void SetUp() override {
        CuratorInEditorFrame::SetUp();
        ASSERT_EQ(Activate(), S_OK);
        QCoreApplication::processEvents();
        // A blank document behind the engine references, as a loaded page.
        auto doc = html::DocumentObject::Wrap(html::Document::CreateBlank().get());
        host::Engine().document = doc;
        host::Engine().browser = host::testing::StandInBrowser(doc);
        ASSERT_EQ(doc->QueryInterface(IID_PPV_ARGS(host::Engine().commandTarget.put())), S_OK);
    }
    void TearDown() override {
        host::ClearEngine();
        CuratorInEditorFrame::TearDown();
    }
    SourceView* View() { return SourceView::Of(*Editor()->ViewContainer()); }
    SourceEditor* Source() { return View()->Editor(); }
    std::string Text() { return Source()->SourceText(); }
    void Show(int tab) {
        CViewTabs* tabs = Editor()->ViewTabs();
        tabs->SetCurSel(tab);
        if (tab == CViewTabs::kDesign) tabs->ShowDesignView();
        if (tab == CViewTabs::kSource) tabs->ShowSourceView();
        if (tab == CViewTabs::kQuickView) tabs->ShowQuickView();
    }
    // The user's edit: the whole text retyped.
    void Type(const char* text) {
        Source()->selectAll();
        Source()->insertPlainText(QString::fromUtf8(text));
        ASSERT_TRUE(Source()->IsModified());
    }
    std::string Read(LONG bodyOnly) {
        Bstr markup;
        EXPECT_EQ(curator->GetHTMLSource(bodyOnly, markup.put()), S_OK);
        return markup.Utf8();
    }
};

const char* kPage = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY><P>one</P></BODY></HTML>";
const char* kEdited = "<HEAD><TITLE>mine</TITLE></HEAD><BODY><P>mine</P></BODY>";

TEST_F(CuratorInSourceView, HostCallsActOnTheShownSourceAndShowWhatTheyDid) {
    using Call = std::function<HRESULT(Curator&)>;
    struct Case {
        const char* name;
        bool useTidy;
        const char* typed;  // the user's unsaved edit in the Source view, or null
        Call call;
        const char* source;  // the source text right after the call
        const char* body;    // the body back in Design
        const char* title;   // the title back in Design
    };
    const auto set = [](LONG bodyOnly, const char* markup) -> Call {
        return [=](Curator& c) { return c.SetHTMLSource(bodyOnly, Bstr(markup).get()); };
    };
    const auto insert = [](const char* markup) -> Call {
        return [=](Curator& c) { return c.InsertHTML(Bstr(markup).get()); };
    };
    const Case cases[] = {
        {"plain write", false, nullptr, set(1, "<P>host</P>"),
         "<HEAD><TITLE>t</TITLE></HEAD><BODY><P>host</P></BODY>", "<P>host</P>", "t"},
        {"body write keeps the edited head", false, kEdited, set(1, "<P>host</P>"),
         "<HEAD><TITLE>mine</TITLE></HEAD><BODY><P>host</P></BODY>", "<P>host</P>", "mine"},
        {"whole write replaces the edits", false, kEdited,
         set(0, "<HTML><HEAD><TITLE>h</TITLE></HEAD><BODY><P>h</P></BODY></HTML>"),
         "<HEAD><TITLE>h</TITLE></HEAD><BODY><P>h</P></BODY>", "<P>h</P>", "h"},
        {"insert goes in beside the edits", false, kEdited, insert("<B>x</B>"),
         "<HEAD><TITLE>mine</TITLE></HEAD><BODY><B>x</B><P>mine</P></BODY>", "<B>x</B><P>mine</P>",
         "mine"},
        {"cleaned as entering the view cleans", true, nullptr, set(1, "<P>a<P>b"),
         "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n    <TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
         "    <P>a</P>\r\n    <P>b</P>\r\n</BODY>\r\n</HTML>\r\n",
         "\n    <P>a</P>\n    <P>b</P>\n\n\n", "t"},
        {"refused by the cleaner, shown as written", true, nullptr,
         set(1, "<P><BOGUS>x</BOGUS></P>"),
         "<HEAD>\r\n    <TITLE>t</TITLE>\r\n</HEAD>\r\n<BODY><P><BOGUS>x</BOGUS></P></BODY>",
         "<P><BOGUS>x</BOGUS></P>", "t"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Editor()->Settings().useTidy = 0;
        ASSERT_EQ(curator->SetHTMLSource(0, Bstr(kPage).get()), S_OK);
        Editor()->Settings().useTidy = c.useTidy;
        Show(CViewTabs::kSource);
        if (c.typed) Type(c.typed);
        EXPECT_EQ(c.call(*curator), S_OK);
        EXPECT_EQ(Text(), c.source);
        EXPECT_FALSE(Source()->IsModified());
        EXPECT_TRUE(driver->Boxes().empty()) << "a host call shows no message";
        Show(CViewTabs::kDesign);
        EXPECT_EQ(Read(1), c.body);
        EXPECT_NE(Read(0).find(std::string("<TITLE>") + c.title + "</TITLE>"), std::string::npos)
            << Read(0);
    }
}

TEST_F(CuratorInSourceView, TheHostReadsTheUnsavedSourceEdits) {
    Editor()->Settings().useTidy = 0;
    ASSERT_EQ(curator->SetHTMLSource(0, Bstr(kPage).get()), S_OK);
    Show(CViewTabs::kSource);
    Type(kEdited);
    EXPECT_EQ(Read(1), "<P>mine</P>");
    EXPECT_EQ(Text(), kEdited) << "the user's text stands as typed";
    // Typed on after the read: those edits go in on the way out as ever.
    Type("<BODY><P>later</P></BODY>");
    Show(CViewTabs::kDesign);
    EXPECT_EQ(Read(1), "<P>later</P>");
}

TEST_F(CuratorInSourceView, EditsTakenOnTheWayToQuickViewAreNotWrittenAgain) {
    Editor()->Settings().useTidy = 0;
    ASSERT_EQ(curator->SetHTMLSource(0, Bstr(kPage).get()), S_OK);
    Show(CViewTabs::kSource);
    Type(kEdited);
    Show(CViewTabs::kQuickView);
    EXPECT_EQ(Read(1), "<P>mine</P>");
    ASSERT_EQ(curator->SetHTMLSource(1, Bstr("<P>host</P>").get()), S_OK);
    Show(CViewTabs::kDesign);
    EXPECT_EQ(Read(1), "<P>host</P>");
}

TEST_F(CuratorInSourceView, InTheDoTidyModeTheReportFollowsTheHostsWrite) {
    ASSERT_EQ(curator->SetHTMLSource(1, Bstr("<P>one</P>").get()), S_OK);
    Editor()->Settings().doTidyMode = 1;
    Show(CViewTabs::kSource);
    const std::string before = View()->MessageList()->toPlainText().toStdString();
    EXPECT_EQ(before.find("<bogus>"), std::string::npos) << before;
    ASSERT_EQ(curator->SetHTMLSource(1, Bstr("<P><BOGUS>x</BOGUS></P>").get()), S_OK);
    const std::string report = View()->MessageList()->toPlainText().toStdString();
    EXPECT_NE(report.find("Error: <bogus> is not recognized!"), std::string::npos) << report;
    Bstr whole;
    ASSERT_EQ(host::ReadMarkup(false, whole.put()), S_OK);
    EXPECT_EQ(Text(), whole.Utf8()) << "the markup the report speaks of";
    EXPECT_TRUE(driver->Boxes().empty());
}
