// The browser's navigation as a host sees it: the events and their order,
// Busy, the document and its address, for every kind of address and for
// every way a load can fail.
#include <fcntl.h>

#include "platform/html/browser/PageBuilder.h"
#include "platform/html/dom/FileUrl.h"
#include "platform/html/dom/Markup.h"
#include "platform/html/tests/browser/BrowserFixture.h"
#include "platform/html/tests/browser/TestServer.h"

using namespace browsertest;

// Needs a current document, as Title does; the markup is dropped and the text comes back as UTF-8.
std::string BrowserTest::BodyText() {
    return base::Utf16ToUtf8(html::Markup::InnerText(browser->document()->body()));
}

TEST_F(BrowserTest, EventsComeAfterNavigate2ReturnsInTheBrowsersOrder) {
    TestServer server;
    // Byte B1 is a different letter in ISO-8859-2 than in windows-1252. The expected C4 85 in
    // UTF-8 appears only if the charset of the header is obeyed.
    server.Serve("/page", TestServer::Ok("text/html; charset=iso-8859-2",
                                         "<title>Web</title><p>\xB1 from the server"));
    // Byte E9 is not valid UTF-8 on its own. Read as windows-1252 it becomes C3 A9 in UTF-8, the
    // text expected for both local cases.
    const std::string path = File("page.htm", "<title>Local</title><p>caf\xE9");
    struct Case {
        std::string address;
        std::string url;  // LocationURL afterwards
        std::string text;
        std::string charset;
    } cases[] = {
        {"about:blank", "about:blank", "", "UTF-8"},
        {path, base::Utf16ToUtf8(html::FileUrlFromPath(path)), "caf\xC3\xA9", "windows-1252"},
        {base::Utf16ToUtf8(html::FileUrlFromPath(path)),
         base::Utf16ToUtf8(html::FileUrlFromPath(path)), "caf\xC3\xA9", "windows-1252"},
        {server.Url("/page"), server.Url("/page"), "\xC4\x85 from the server", "ISO-8859-2"},
    };
    // All cases run in one browser, so each load after the first also replaces a document.
    for (const Case& c : cases) {
        events.clear();
        ASSERT_EQ(Go(c.address), S_OK) << c.address;
        // The caller gets control back before any event fires, though Busy is already set.
        EXPECT_TRUE(events.empty()) << "nothing fires inside Navigate2: " << c.address;
        EXPECT_TRUE(Busy());
        ASSERT_TRUE(Complete()) << c.address;
        EXPECT_EQ(Names(), kLoadOrder) << c.address;
        EXPECT_FALSE(Busy());
        EXPECT_EQ(Location(), c.url);
        // The last event must carry the final address: a plain path is reported as its file URL.
        EXPECT_EQ(events.back().url, c.url);
        EXPECT_EQ(BodyText(), c.text);
        EXPECT_EQ(browser->document()->charset(), c.charset);
        ComPtr<IDispatch> doc;
        ASSERT_EQ(browser->get_Document(doc.put()), S_OK);
        EXPECT_NE(doc, nullptr);
    }
    // The file declares no encoding, so it reads as windows-1252.
    EXPECT_EQ(site->ambientReads, 4);  // the download control is read before every load
}

TEST_F(BrowserTest, PagesThatCannotBeLoadedCompleteWithAnErrorPage) {
    TestServer server;
    // Redirects to itself, so the fetch can end only by the browser noticing the loop.
    server.Serve("/loop", {"HTTP/1.1 302 Found\r\nLocation: /loop", ""});
    server.Serve("/png", TestServer::Ok("image/png", "\x89PNG\r\n\x1A\n"));
    // The length is given because the bytes contain zeros; built from the literal alone, the
    // string would stop after three bytes.
    File("binary.htm", std::string("MZ\x90\0\x03\0\0\0", 8));
    // A 1 GB file is refused from its size, without reading it.
    const std::string huge = dir + "/huge.htm";
    int fd = open(huge.c_str(), O_CREAT | O_WRONLY, 0600);
    // Sets the size to 1,073,741,824 bytes without writing any content, so the test stays quick.
    ASSERT_EQ(ftruncate(fd, off_t{1} << 30), 0);
    close(fd);
    // A port no one listens on: bind one, then let it go.
    std::string refused;
    {
        TestServer gone;
        refused = gone.Url("/");
    }
    // The reason is a piece of text looked for in the error page's body, not the whole message.
    struct Case {
        std::string address;
        const char* reason;
    } cases[] = {
        {dir + "/missing.htm", "The file was not found."},
        {dir, "The address names a folder, not a document."},
        {dir + "/binary.htm", "not a document"},
        {"/dev/zero", "a device or a pipe"},
        {huge, "too large"},
        {server.Url("/nothing"), "error 404"},
        {server.Url("/loop"), "redirected the page in a loop"},
        {server.Url("/png"), "binary data (image/png)"},
        {refused, "could not be reached"},
    };
    for (const Case& c : cases) {
        events.clear();
        // The address is well formed in every case, so the call succeeds and the failure comes
        // later through events.
        ASSERT_EQ(Go(c.address), S_OK) << c.address;
        ASSERT_TRUE(Complete()) << c.address;
        EXPECT_EQ(Names(), kErrorOrder) << c.address;
        EXPECT_EQ(Title(), "The page cannot be opened") << c.address;
        EXPECT_NE(BodyText().find(c.reason), std::string::npos) << c.address << ": " << BodyText();
        EXPECT_FALSE(Busy());
        // The page is usable: it is a document like any other.
        EXPECT_NE(browser->document()->body(), nullptr);
    }
}

TEST_F(BrowserTest, MalformedAddressesFailAtOnceAndLeaveTheDocument) {
    ASSERT_EQ(Go("about:blank"), S_OK);
    ASSERT_TRUE(Complete());
    events.clear();
    // Blank input, unsupported schemes, a missing or broken host, a port above 65535, an about
    // page other than blank, a file URL naming a server, and a control character. The last literal
    // is split because a hex escape would otherwise take in the b that follows.
    for (const char* bad : {"", "   ", "ftp://example.com/x", "javascript:alert(1)", "http://",
                            "http://exa mple.com/", "http://host:99999/", "about:nothing",
                            "file://server/share/x.htm",
                            "a\x01"
                            "b"}) {
        EXPECT_EQ(Go(bad), E_INVALIDARG) << bad;
    }
    // The address must be a string: a number is turned down rather than converted, and so is a
    // null pointer.
    Variant number(42), none;
    EXPECT_EQ(browser->Navigate2(&number, &none, &none, &none, &none), E_INVALIDARG);
    EXPECT_EQ(browser->Navigate2(nullptr, &none, &none, &none, &none), E_INVALIDARG);
    EXPECT_FALSE(Busy());
    // Runs the loop for a moment so that an event queued by a refused call would have time to show
    // up.
    html::EventLoop::Current().Run(50);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Location(), "about:blank");
}

TEST_F(BrowserTest, StopCancelsAFetchThatNeverEndsAndCompletesWithTheCurrentDocument) {
    TestServer server;
    server.Serve("/never", {"", "", true});
    // Loaded first so that stopping has a current document to return to.
    const std::string path = File("first.htm", "<p>first");
    ASSERT_EQ(Go(path), S_OK);
    ASSERT_TRUE(Complete());
    events.clear();
    ASSERT_EQ(Go(server.Url("/never")), S_OK);
    // No condition is given, so the loop runs for the full 400 ms; the fetch has to be still under
    // way afterwards.
    html::EventLoop::Current().Run(400);
    // The download never completes: Busy stays set.
    EXPECT_TRUE(Busy());
    EXPECT_EQ(Names(), (std::vector<std::string>{"BeforeNavigate2", "DownloadBegin"}));
    ASSERT_EQ(browser->Stop(), S_OK);
    // Busy is cleared inside Stop, but DocumentComplete comes later from the event loop, which is
    // why Complete can still wait for it.
    EXPECT_FALSE(Busy());
    ASSERT_TRUE(Complete());
    // NavigateComplete2 is absent because no new document was put in place.
    EXPECT_EQ(Names(), (std::vector<std::string>{"BeforeNavigate2", "DownloadBegin",
                                                 "DownloadComplete", "DocumentComplete"}));
    EXPECT_EQ(BodyText(), "first");
    EXPECT_EQ(Location(), base::Utf16ToUtf8(html::FileUrlFromPath(path)));
    EXPECT_EQ(browser->Stop(), S_OK);  // nothing under way: nothing happens
}

TEST_F(BrowserTest, RefreshLoadsTheSameAddressAgain) {
    const std::string path = File("page.htm", "<p>one");
    EXPECT_EQ(browser->Refresh(), S_OK);  // nothing loaded yet: nothing to do
    ASSERT_EQ(Go(path), S_OK);
    ASSERT_TRUE(Complete());
    // Kept for comparing addresses only and not dereferenced after the refresh, when the old
    // document may be gone.
    html::Document* first = browser->document();
    File("page.htm", "<p>two");
    events.clear();
    ASSERT_EQ(browser->Refresh(), S_OK);
    ASSERT_TRUE(Complete());
    EXPECT_EQ(Names(), kLoadOrder);
    EXPECT_EQ(BodyText(), "two");
    EXPECT_NE(browser->document(), first);
    // An error page refreshes its failed address, which may work now.
    const std::string later = dir + "/later.htm";
    ASSERT_EQ(Go(later), S_OK);
    ASSERT_TRUE(Complete());
    // Creates the file at the address that has just failed. The refresh must use that address and
    // not one belonging to the error page.
    File("later.htm", "<p>there now");
    ASSERT_EQ(browser->Refresh(), S_OK);
    ASSERT_TRUE(Complete());
    EXPECT_EQ(BodyText(), "there now");
}

TEST_F(BrowserTest, SinksMayCancelStopOrNavigateFromTheirEvents) {
    const std::string a = File("a.htm", "<p>a"), b = File("b.htm", "<p>b");
    ASSERT_EQ(Go(a), S_OK);
    ASSERT_TRUE(Complete());

    // Cancel in BeforeNavigate2: nothing more happens and the document stays.
    hook = [](const Event& e, const com::DispArgs& args) {
        // Argument 6 is Cancel, a boolean passed by reference; writing through the pointer is how
        // a sink gives its answer.
        if (e.name == "BeforeNavigate2") *args.Positional(6)->pboolVal = VARIANT_TRUE;
    };
    events.clear();
    ASSERT_EQ(Go(b), S_OK);
    // Complete would wait out its whole limit here, as a cancelled navigation fires no
    // DocumentComplete.
    html::EventLoop::Current().Run(200);
    EXPECT_EQ(Names(), (std::vector<std::string>{"BeforeNavigate2"}));
    EXPECT_EQ(BodyText(), "a");
    EXPECT_FALSE(Busy());

    // A new navigation from DownloadBegin replaces the one under way.
    bool once = true;
    hook = [&](const Event& e, const com::DispArgs&) {
        if (e.name == "DownloadBegin" && once) {
            // The replacing navigation fires DownloadBegin as well. Without this flag the hook
            // would start another one each time and no load would finish.
            once = false;
            Variant url(b), none;
            EXPECT_EQ(browser->Navigate2(&url, &none, &none, &none, &none), S_OK);
        }
    };
    events.clear();
    ASSERT_EQ(Go("about:blank"), S_OK);
    ASSERT_TRUE(Complete());
    // The replaced load closes its DownloadBegin with a DownloadComplete but gets neither
    // NavigateComplete2 nor DocumentComplete. The second load then runs the full order.
    EXPECT_EQ(Names(),
              (std::vector<std::string>{"BeforeNavigate2", "DownloadBegin", "DownloadComplete",
                                        "BeforeNavigate2", "DownloadBegin", "DownloadComplete",
                                        "NavigateComplete2", "DocumentComplete"}));
    EXPECT_EQ(BodyText(), "b");
    // The hook refers to locals of this test, so it is cleared before they go out of scope.
    hook = nullptr;
}

TEST_F(BrowserTest, CommandsGoToTheDocumentAndItsChangesAreReported) {
    // The flags start as 0xFF, so the 0 checked below must have been written by QueryStatus.
    OLECMD status{31, 0xFF};
    EXPECT_EQ(browser->QueryStatus(&CGID_MSHTML, 1, &status, nullptr), S_OK);
    EXPECT_EQ(status.cmdf, 0u);  // no document yet
    EXPECT_EQ(browser->Exec(&CGID_MSHTML, 31, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr),
              OLECMDERR_E_DISABLED);
    // Any group other than CGID_MSHTML will do. An unknown group is reported as such even though
    // no document is loaded, ahead of the disabled answer.
    GUID other = CLSID_WebBrowser;
    EXPECT_EQ(browser->Exec(&other, 31, 0, nullptr, nullptr), OLECMDERR_E_UNKNOWNGROUP);

    ASSERT_EQ(Go(File("p.htm", "<p>text")), S_OK);
    ASSERT_TRUE(Complete());
    // Design mode is switched on before events is cleared, and the commands below then act on an
    // editable document.
    ASSERT_EQ(browser->document()->set_designMode(u"On"), html::DomError::None);
    events.clear();
    ASSERT_EQ(browser->Exec(&CGID_MSHTML, 31, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr),
              S_OK);
    ASSERT_EQ(browser->Exec(&CGID_MSHTML, 17, OLECMDEXECOPT_DONTPROMPTUSER, nullptr, nullptr),
              S_OK);
    EXPECT_TRUE(events.empty());  // reported after the calls, not inside them
    html::EventLoop::Current().Run(0);
    // Both commands changed the document before the loop ran, and their reports were merged into
    // one.
    ASSERT_EQ(events.size(), 1u);  // two changes, one report
    EXPECT_EQ(events[0].name, "CommandStateChange");
    EXPECT_EQ(BodyText(), "");
}
