/*
 * Runs a control's in-place activation against a fake container and checks the order of the calls
 * between them. Control, site and frame append to one shared string log, so a single comparison
 * covers the order across all three. The tests act as the container: they set a site, send verbs,
 * move the object, close it or drop it, then take the log and compare it with the expected
 * sequence. Windows are plain numbers cast to handles: 5 is the site's, 77 the control's and 9 a
 * parent passed without a site.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/activex/ControlBase.h"
#include "control/activex/InPlaceObjectImpl.h"
#include "control/activex/OleObjectImpl.h"
#include "platform/com/ComObject.h"

namespace {

using Log = std::vector<std::string>;

// The handle is only compared or printed back as its number, so no real window has to exist.
HWND FakeWindow(uintptr_t n) {
    return reinterpret_cast<HWND>(n);
}

std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// A control whose window is a number and whose window calls are logged.
class TestControl : public com::ComObject<TestControl, activex::OleObjectImpl<TestControl>,
                                          activex::InPlaceObjectImpl<TestControl>,
                                          activex::InPlaceActiveObjectImpl<TestControl>>,
                    public activex::ControlBase {
  public:
    // The extent is in hundredths of a millimetre: 2540 is one inch and 1270 half an inch, seen as
    // 96 and 48 pixels when no rectangle is given.
    explicit TestControl(Log& log) : ControlBase(CLSID_NULL, 0, SIZEL{2540, 1270}), log_(log) {}
    // Deactivation must start here, while this class is still whole. In ControlBase's own
    // destructor a virtual call would no longer reach DestroyControlWindow below, and the log
    // would miss "destroy".
    ~TestControl() override { ControlBase::InPlaceDeactivate(); }

    // Read at each creation, so a test can set it after the control is built.
    bool failCreate = false;
    // Message 42 stands for a key the control handles; the caller sees S_OK for it and S_FALSE for
    // other messages.
    bool TranslateControlAccelerator(const MSG& m) { return m.message == 42; }

  protected:
    HWND CreateControlWindow(HWND parent, const RECT& pos) override {
        log_.push_back("create in " + std::to_string(reinterpret_cast<uintptr_t>(parent)) + " at " +
                       Text(pos));
        // The attempt is logged before the answer, so a failed creation still shows in the log.
        return failCreate ? nullptr : FakeWindow(77);
    }
    void DestroyControlWindow() override { log_.push_back("destroy"); }
    void MoveControlWindow(const RECT& pos) override { log_.push_back("move " + Text(pos)); }
    void ShowControlWindow(bool show) override { log_.push_back(show ? "show" : "hide"); }
    IOleInPlaceActiveObject* ActiveObject() override { return this; }

  private:
    // The log belongs to the fixture and has to outlive this object, whose destructor may still
    // write to it.
    Log& log_;
};

class TestFrame : public com::ComObject<TestFrame, IOleInPlaceFrame> {
  public:
    explicit TestFrame(Log& log) : log_(log) {}
    // Holds no reference; it is kept only to compare addresses.
    IOleInPlaceActiveObject* active = nullptr;
    HRESULT GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT GetBorder(LPRECT) override { return E_NOTIMPL; }
    HRESULT RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    HRESULT SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    // A null object is how the control withdraws itself, hence the two log texts.
    HRESULT SetActiveObject(IOleInPlaceActiveObject* object, LPCOLESTR) override {
        log_.push_back(object ? "frame active" : "frame inactive");
        active = object;
        return S_OK;
    }
    HRESULT InsertMenus(HMENU, LPOLEMENUGROUPWIDTHS) override { return E_NOTIMPL; }
    HRESULT SetMenu(HMENU, HOLEMENU, HWND) override { return E_NOTIMPL; }
    HRESULT RemoveMenus(HMENU) override { return E_NOTIMPL; }
    HRESULT SetStatusText(LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT EnableModeless(BOOL) override { return E_NOTIMPL; }
    HRESULT TranslateAccelerator(LPMSG, WORD) override { return E_NOTIMPL; }

  private:
    Log& log_;
};

// A container's site with a window of its own (number 5) and a frame.
class TestSite : public com::ComObject<TestSite, IOleClientSite, IOleInPlaceSite> {
  public:
    explicit TestSite(Log& log) : log_(log), frame_(com::MakeCom<TestFrame>(log)) {}
    // What CanInPlaceActivate answers; S_FALSE refuses the activation.
    HRESULT canActivate = S_OK;
    TestFrame& frame() { return *frame_; }

    HRESULT SaveObject() override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    HRESULT ShowObject() override { return S_OK; }
    HRESULT OnShowWindow(BOOL) override { return S_OK; }
    HRESULT RequestNewObjectLayout() override { return E_NOTIMPL; }

    HRESULT GetWindow(HWND* w) override {
        *w = FakeWindow(5);
        return S_OK;
    }
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    HRESULT CanInPlaceActivate() override {
        log_.push_back("can activate?");
        return canActivate;
    }
    HRESULT OnInPlaceActivate() override {
        log_.push_back("site active");
        return S_OK;
    }
    HRESULT OnUIActivate() override {
        log_.push_back("site ui active");
        return S_OK;
    }
    // Position and clip are the same rectangle, and there is no separate document window. The
    // position comes back in the log as "10,20,310,220".
    HRESULT GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** doc, LPRECT pos,
                             LPRECT clip, LPOLEINPLACEFRAMEINFO) override {
        *frame = frame_.get();
        // The caller receives a counted reference and releases it; frame_ keeps its own.
        frame_->AddRef();
        *doc = nullptr;
        *pos = *clip = RECT{10, 20, 310, 220};
        return S_OK;
    }
    HRESULT Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT OnUIDeactivate(BOOL) override {
        log_.push_back("site ui inactive");
        return S_OK;
    }
    HRESULT OnInPlaceDeactivate() override {
        log_.push_back("site inactive");
        return S_OK;
    }
    HRESULT DiscardUndoState() override { return E_NOTIMPL; }
    HRESULT DeactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnPosRectChange(LPCRECT) override { return E_NOTIMPL; }

  private:
    Log& log_;
    ComPtr<TestFrame> frame_;
};

struct ActiveX : ::testing::Test {
    // Declared first and so destroyed last: the objects below hold references to it, and the
    // control can log during its destruction.
    Log log;
    ComPtr<TestControl> control = com::MakeCom<TestControl>(log);
    ComPtr<TestSite> site = com::MakeCom<TestSite>(log);
    ComPtr<IOleObject> object;
    ComPtr<IOleInPlaceObject> inPlace;
    void SetUp() override {
        ASSERT_EQ(control->QueryInterface(IID_PPV_ARGS(object.put())), S_OK);
        ASSERT_EQ(control->QueryInterface(IID_PPV_ARGS(inPlace.put())), S_OK);
    }
    HRESULT Verb(LONG verb, HWND parent = nullptr, LPCRECT pos = nullptr) {
        // No site is passed with the verb; the control has to use the one from SetClientSite, or
        // else the parent.
        return object->DoVerb(verb, nullptr, nullptr, 0, parent, pos);
    }
    // Empties the log as well, so each check sees only the calls since the one before.
    Log Take() { return std::exchange(log, {}); }
};

}  // namespace

TEST_F(ActiveX, ActivatesInPlaceThroughItsSiteAndDeactivatesInReverse) {
    ASSERT_EQ(object->SetClientSite(site.get()), S_OK);
    ASSERT_EQ(Verb(OLEIVERB_INPLACEACTIVATE), S_OK);
    // The site is asked and told before the window is created, and the window is shown only once
    // it exists. Parent 5 comes from the site's GetWindow, the rectangle from its
    // GetWindowContext.
    EXPECT_EQ(Take(),
              (Log{"can activate?", "site active", "create in 5 at 10,20,310,220", "show"}));
    HWND window = nullptr;
    EXPECT_EQ(inPlace->GetWindow(&window), S_OK);
    EXPECT_EQ(window, FakeWindow(77));
    EXPECT_FALSE(control->uiActive());

    ASSERT_EQ(Verb(OLEIVERB_UIACTIVATE), S_OK);  // already in place: only the UI part
    EXPECT_EQ(Take(), (Log{"show", "site ui active", "frame active"}));
    ComPtr<IOleInPlaceActiveObject> active;
    ASSERT_EQ(control->QueryInterface(IID_PPV_ARGS(active.put())), S_OK);
    EXPECT_EQ(site->frame().active, active.get());
    MSG key{};
    key.message = 42;
    EXPECT_EQ(active->TranslateAccelerator(&key), S_OK);
    key.message = 1;
    EXPECT_EQ(active->TranslateAccelerator(&key), S_FALSE);

    const RECT moved{0, 0, 50, 60};
    // Only the valid call reaches the window: the null rectangles are refused and add nothing to
    // the log checked below.
    EXPECT_EQ(inPlace->SetObjectRects(&moved, &moved), S_OK);
    EXPECT_EQ(inPlace->SetObjectRects(nullptr, nullptr), E_INVALIDARG);
    EXPECT_EQ(Take(), (Log{"move 0,0,50,60"}));

    EXPECT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);
    // The UI part is undone first, then the window goes, and the site hears last that the object
    // is inactive.
    EXPECT_EQ(Take(), (Log{"frame inactive", "site ui inactive", "destroy", "site inactive"}));
    EXPECT_EQ(inPlace->GetWindow(&window), E_FAIL);
    EXPECT_EQ(object->Close(OLECLOSE_NOSAVE), S_OK);  // twice is harmless
    EXPECT_TRUE(log.empty());
}

TEST_F(ActiveX, RefusalsLeaveNoWindowAndTheSiteInformed) {
    EXPECT_EQ(Verb(OLEIVERB_INPLACEACTIVATE), E_UNEXPECTED);  // no site, no parent
    // S_FALSE counts as success to SUCCEEDED, so this holds only if the control compares the
    // answer with S_OK itself.
    site->canActivate = S_FALSE;
    object->SetClientSite(site.get());
    EXPECT_EQ(Verb(OLEIVERB_INPLACEACTIVATE), E_FAIL);
    EXPECT_EQ(Take(), (Log{"can activate?"}));
    site->canActivate = S_OK;
    control->failCreate = true;
    // The site was already told of the activation when creation fails, so it must be told of the
    // end too. There is no "destroy", because there was no window.
    EXPECT_EQ(Verb(OLEIVERB_SHOW), E_FAIL);
    EXPECT_EQ(Take(), (Log{"can activate?", "site active", "create in 5 at 10,20,310,220",
                           "site inactive"}));
    EXPECT_FALSE(control->inPlaceActive());
}

TEST_F(ActiveX, WithoutASiteTheGivenParentHoldsTheWindow) {
    const RECT pos{1, 2, 3, 4};
    EXPECT_EQ(Verb(OLEIVERB_INPLACEACTIVATE, FakeWindow(9), &pos), S_OK);
    EXPECT_EQ(Take(), (Log{"create in 9 at 1,2,3,4", "show"}));
    EXPECT_EQ(Verb(OLEIVERB_HIDE), S_OK);
    // Opening in a separate window is refused without a trace in the log, which holds only the
    // "hide".
    EXPECT_EQ(Verb(OLEIVERB_OPEN), E_NOTIMPL);
    EXPECT_EQ(Take(), (Log{"hide"}));
    ASSERT_EQ(inPlace->InPlaceDeactivate(), S_OK);
    EXPECT_EQ(Take(), (Log{"destroy"}));
    // No rectangle: the extent (1 x 0.5 inch) at the origin; a verb of
    // its own number is taken as the primary one.
    EXPECT_EQ(Verb(7, FakeWindow(9)), OLEOBJ_S_INVALIDVERB);
    // 2540 / 2540 * 96 = 96 wide and 1270 / 2540 * 96 = 48 high. The verb is carried out although
    // its return code reports it as unknown.
    EXPECT_EQ(Take(), (Log{"create in 9 at 0,0,96,48", "show"}));
}

TEST_F(ActiveX, NoWindowOutlivesItsControlOrItsSite) {
    object->SetClientSite(site.get());
    ASSERT_EQ(Verb(OLEIVERB_UIACTIVATE), S_OK);
    Take();
    object->SetClientSite(nullptr);  // the container lets go without closing
    EXPECT_EQ(Take(), (Log{"frame inactive", "site ui inactive", "destroy", "site inactive"}));

    object->SetClientSite(site.get());
    ASSERT_EQ(Verb(OLEIVERB_INPLACEACTIVATE), S_OK);
    Take();
    // All three pointers refer to the same control, so its destructor runs only when the last is
    // cleared. It was never UI active, so the frame and UI lines are absent.
    inPlace = nullptr, object = nullptr, control = nullptr;  // the last reference goes
    EXPECT_EQ(Take(), (Log{"destroy", "site inactive"}));
}

TEST_F(ActiveX, KeepsTheExtentTheContainerGives) {
    SIZEL size{};
    EXPECT_EQ(object->GetExtent(DVASPECT_CONTENT, &size), S_OK);
    EXPECT_EQ(size.cx, 2540);
    SIZEL bigger{5080, 2540};
    EXPECT_EQ(object->SetExtent(DVASPECT_CONTENT, &bigger), S_OK);
    EXPECT_EQ(object->GetExtent(DVASPECT_CONTENT, &size), S_OK);
    EXPECT_EQ(size.cx, 5080);
    // The icon aspect has no extent of its own and is refused.
    EXPECT_EQ(object->GetExtent(DVASPECT_ICON, &size), DV_E_DVASPECT);
    EXPECT_TRUE(control->dirty());
}
