/*
 * Gives each test its own browser, joined to a container site and an event sink that both write
 * down what the browser does to them. A test writes pages with File, starts a load with Go, and
 * runs the event loop in Complete. Meanwhile the sink's handlers append to events, and Names turns
 * that list into one that can be compared with kLoadOrder or kErrorOrder. The site's public fields
 * steer its answers and must be set before the browser asks. Teardown cuts the sink first, then
 * closes the browser, runs the loop once more and deletes the test's folder.
 */
#pragma once
// A browser with a recording client site and a recording event sink, and
// the event loop pumped until what a test waits for has happened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Paths.h"
#include "platform/base/Utf.h"
#include "platform/com/EventSink.h"
#include "platform/com/OleServiceProvider.h"
#include "platform/html/browser/WebBrowser.h"
#include "platform/html/services/EventLoop.h"

namespace browsertest {

// The container's side: in-place site, ambient properties, service provider.
class Site
    : public com::ComObject<Site, IOleClientSite, IOleInPlaceSite, IDispatch, IServiceProvider> {
  public:
    // The value answered for the download control; a test changes it before a navigation or before
    // announcing an ambient change.
    LONG downloadControl = DLCTL_DEFAULT;
    // When false the property is reported as not found, which is how a container without a
    // download control behaves.
    bool answerAmbient = true;
    // Counts answered reads only; a read refused because of answerAmbient is not included.
    int ambientReads = 0;
    bool inPlace = false;
    bool refuse = false;
    // Handed to the browser as both the position and the clip rectangle.
    RECT rect{0, 0, 640, 480};
    // Holds the in-place calls that matter for activation order; the members answering E_NOTIMPL
    // and GetWindow are not logged.
    std::vector<std::string> calls;

    // IOleClientSite: every member E_NOTIMPL, as the editor's site answers.
    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT GetContainer(IOleContainer**) override { return E_NOTIMPL; }
    HRESULT ShowObject() override { return E_NOTIMPL; }
    HRESULT OnShowWindow(BOOL) override { return E_NOTIMPL; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }
    // IOleInPlaceSite
    HRESULT GetWindow(HWND* w) override {
        *w = reinterpret_cast<HWND>(0x1234);
        return S_OK;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override {
        calls.push_back("CanInPlaceActivate");
        // S_FALSE is a success code, so the browser has to compare with S_OK; a FAILED test would
        // take the refusal for consent.
        return refuse ? S_FALSE : S_OK;
    }
    HRESULT OnInPlaceActivate() override {
        calls.push_back("OnInPlaceActivate");
        inPlace = true;
        return S_OK;
    }
    HRESULT OnUIActivate() override { return E_NOTIMPL; }
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                             LPRECT clip, LPOLEINPLACEFRAMEINFO) override {
        // Succeeds with a null frame and a null document window, so the browser must manage
        // without either.
        calls.push_back("GetWindowContext");
        *frame = nullptr;
        *doc = nullptr;
        *pos = *clip = rect;
        return S_OK;
    }
    HRESULT Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT OnUIDeactivate(BOOL) override { return E_NOTIMPL; }
    HRESULT OnInPlaceDeactivate() override {
        calls.push_back("OnInPlaceDeactivate");
        inPlace = false;
        return S_OK;
    }
    HRESULT DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }
    // IDispatch: the ambient properties.
    HRESULT GetTypeInfoCount(UINT* n) override {
        *n = 0;
        return S_OK;
    }
    HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // No names are known here because ambient properties are asked for by their fixed DISPID,
    // directly through Invoke.
    HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
        return DISP_E_UNKNOWNNAME;
    }
    HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                   UINT*) override {
        if (id != DISPID_AMBIENT_DLCONTROL || !answerAmbient) return DISP_E_MEMBERNOTFOUND;
        ++ambientReads;
        // Detach moves the value into the caller's VARIANT, so the temporary has nothing left to
        // clear.
        Variant(static_cast<int32_t>(downloadControl)).Detach(result);
        return S_OK;
    }
    // IServiceProvider
    HRESULT QueryService(REFGUID, REFIID, void** ppv) override {
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
};

struct Event {
    std::string name;
    std::string url;  // the URL argument, when the event has one
};

class BrowserTest : public ::testing::Test {
  protected:
    ComPtr<html::WebBrowser> browser = com::MakeCom<html::WebBrowser>();
    ComPtr<Site> site = com::MakeCom<Site>();
    // The interface id makes the sink connect to the browser's DWebBrowserEvents2 connection
    // point.
    ComPtr<com::EventSink> sink = com::MakeCom<com::EventSink>(DWebBrowserEvents2::iid);
    std::vector<Event> events;
    std::string dir;

    void SetUp() override {
        struct Named {
            DISPID id;
            const char* name;
            int urlArg;  // which argument is the URL, or -1
        };
        // The handler captures its entry by value, because the loop variable is gone long before
        // an event fires.
        for (Named n : {Named{DISPID_BEFORENAVIGATE2, "BeforeNavigate2", 1},
                        Named{DISPID_DOWNLOADBEGIN, "DownloadBegin", -1},
                        Named{DISPID_DOWNLOADCOMPLETE, "DownloadComplete", -1},
                        Named{DISPID_NAVIGATECOMPLETE2, "NavigateComplete2", 1},
                        Named{DISPID_DOCUMENTCOMPLETE, "DocumentComplete", 1},
                        Named{DISPID_NAVIGATEERROR, "NavigateError", 1},
                        Named{DISPID_COMMANDSTATECHANGE, "CommandStateChange", -1}})
            sink->On(n.id, [this, n](const com::DispArgs& args) {
                Event e{n.name, ""};
                if (n.urlArg >= 0) {
                    Variant url;
                    // The URL may come as a VARIANT by reference; VariantCopyInd follows it and
                    // makes an independent copy to convert.
                    VariantCopyInd(&url, args.Positional(static_cast<UINT>(n.urlArg)));
                    e.url = url.Utf8();
                }
                // Recorded before the hook runs, so events caused by the hook come later in the
                // list. The hook gets the local copy, which stays valid even if the vector grows
                // or is cleared meanwhile.
                events.push_back(e);
                if (hook) hook(e, args);
            });
        // Connected before the site is set, so the sink would also hear events fired while the
        // site is taken on.
        ASSERT_EQ(sink->Connect(browser->GetUnknown()), S_OK);
        ASSERT_EQ(browser->SetClientSite(site.get()), S_OK);
        // Process id and test name keep tests run in parallel apart. A folder left from before
        // makes mkdir fail and with it the test.
        dir = base::TempFolder() + "curat-browser-" + std::to_string(getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    }
    void TearDown() override {
        // Comes first so that closing the browser cannot call handlers or a hook whose captured
        // locals are already gone.
        sink->Disconnect();
        browser->Close(0);
        html::EventLoop::Current().Run(0);
        std::string rm = "rm -rf '" + dir + "'";
        ASSERT_EQ(system(rm.c_str()), 0);
    }

    // Writing to an existing name replaces its contents, which the refresh test relies on. The
    // temporary stream is closed at the end of its statement, so the bytes are in the file before
    // the path is returned.
    std::string File(const std::string& name, const std::string& bytes) {
        std::string path = dir + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // S_OK means just that the navigation was accepted. A page that cannot be loaded also gets
    // S_OK here and is reported through events.
    HRESULT Go(const std::string& address) {
        Variant url(address), none;
        return browser->Navigate2(&url, &none, &none, &none, &none);
    }
    // Pumps until DocumentComplete (or `ms` pass).
    bool Complete(uint32_t ms = 10000) {
        // Only events recorded after this point count. With five already in the list the scan
        // starts at index 5, so an earlier DocumentComplete does not end the wait, and one that
        // fired before the call is missed.
        size_t from = events.size();
        return html::EventLoop::Current().Run(ms, [&] {
            for (size_t i = from; i < events.size(); ++i)
                if (events[i].name == "DocumentComplete") return true;
            return false;
        });
    }
    // Leaves out CommandStateChange so that the lists hold nothing but the steps of a load.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Event& e : events)
            if (e.name != "CommandStateChange") out.push_back(e.name);
        return out;
    }
    bool Busy() {
        // Preset to false, so a getter that fails without writing reads as not busy.
        VARIANT_BOOL b = VARIANT_FALSE;
        browser->get_Busy(&b);
        return b == VARIANT_TRUE;
    }
    std::string Location() {
        Bstr url;
        browser->get_LocationURL(url.put());
        return url.Utf8();
    }
    // Declared here and defined in BrowserTest.cpp, which has to be linked into a program that
    // calls it.
    std::string BodyText();
    // Needs a current document; before the first load there is none to ask.
    std::string Title() { return base::Utf16ToUtf8(browser->document()->title()); }

    // Runs inside the browser's firing call, so it can write to by-reference arguments or start
    // another navigation. One that captures locals by reference must be cleared before they go.
    std::function<void(const Event&, const com::DispArgs&)> hook;
};

inline const std::vector<std::string> kLoadOrder = {"BeforeNavigate2", "DownloadBegin",
                                                    "DownloadComplete", "NavigateComplete2",
                                                    "DocumentComplete"};
// An error page is a document too, so NavigateComplete2 and DocumentComplete still follow; the one
// difference is NavigateError, fired before DownloadComplete.
inline const std::vector<std::string> kErrorOrder = {"BeforeNavigate2",   "DownloadBegin",
                                                     "NavigateError",     "DownloadComplete",
                                                     "NavigateComplete2", "DocumentComplete"};

}  // namespace browsertest
