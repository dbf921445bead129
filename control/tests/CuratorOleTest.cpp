// Curator as a container sees it: the interfaces it serves, its persisted
// state, its class information and its safety options.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "control/Curator.h"
#include "platform/com/EventSink.h"
#include "platform/com/Guid.h"
#include "platform/com/OleMemoryStream.h"

using control::Curator;

namespace {

// A container's property bag, as an object element's parameters are.
class Bag : public com::ComObject<Bag, IPropertyBag> {
  public:
    // Public, so that tests can fill the bag before a load and inspect it after a save.
    std::map<std::u16string, Variant> values;
    HRESULT Read(LPCOLESTR name, VARIANT* v, IErrorLog*) override {
        auto it = values.find(name);
        // A failure for an unknown name is how the control learns that a value is absent; it then
        // keeps what it has.
        if (it == values.end()) return E_INVALIDARG;
        // The caller gets a copy of its own and can clear it without touching the bag.
        return VariantCopy(v, &it->second);
    }
    HRESULT Write(LPCOLESTR name, VARIANT* v) override {
        values[name] = Variant(*v);
        return S_OK;
    }
};

// Keeps only the names under which errors were reported, in order, and drops the exception
// details.
class ErrorLog : public com::ComObject<ErrorLog, IErrorLog> {
  public:
    std::vector<std::string> names;
    HRESULT AddError(LPCOLESTR name, EXCEPINFO*) override {
        names.push_back(Bstr(name).Utf8());
        return S_OK;
    }
};

// A storage holding its streams in memory by name.
class Storage : public com::ComObject<Storage, IStorage> {
  public:
    std::map<std::u16string, ComPtr<com::MemoryStream>> streams;
    HRESULT CreateStream(const OLECHAR* name, DWORD, DWORD, DWORD, IStream** s) override {
        // An existing stream of the same name is replaced by an empty one, so a second save leaves
        // no bytes of the first behind.
        auto& slot = streams[name];
        slot = com::MakeCom<com::MemoryStream>();
        // The caller's reference is separate from the one in the map, so the bytes stay after the
        // caller releases the stream.
        return slot->QueryInterface(IID_PPV_ARGS(s));
    }
    HRESULT OpenStream(const OLECHAR* name, void*, DWORD, DWORD, IStream** s) override {
        auto it = streams.find(name);
        if (it == streams.end()) return STG_E_FILENOTFOUND;
        HRESULT hr = it->second->Clone(s);  // a stream opened anew starts at its beginning
        if (SUCCEEDED(hr)) (*s)->Seek(LARGE_INTEGER{}, STREAM_SEEK_SET, nullptr);
        return hr;
    }
    HRESULT CreateStorage(const OLECHAR*, DWORD, DWORD, DWORD, IStorage**) override {
        return E_NOTIMPL;
    }
    HRESULT OpenStorage(const OLECHAR*, IStorage*, DWORD, SNB, DWORD, IStorage**) override {
        return E_NOTIMPL;
    }
    HRESULT CopyTo(DWORD, const IID*, SNB, IStorage*) override { return E_NOTIMPL; }
    HRESULT MoveElementTo(const OLECHAR*, IStorage*, const OLECHAR*, DWORD) override {
        return E_NOTIMPL;
    }
    // The streams are written directly, so there is nothing left to commit.
    HRESULT Commit(DWORD) override { return S_OK; }
    HRESULT Revert() override { return E_NOTIMPL; }
    HRESULT EnumElements(DWORD, void*, DWORD, IEnumSTATSTG**) override { return E_NOTIMPL; }
    HRESULT DestroyElement(const OLECHAR*) override { return E_NOTIMPL; }
    HRESULT RenameElement(const OLECHAR*, const OLECHAR*) override { return E_NOTIMPL; }
    HRESULT SetElementTimes(const OLECHAR*, const FILETIME*, const FILETIME*,
                            const FILETIME*) override {
        return E_NOTIMPL;
    }
    HRESULT SetClass(REFCLSID) override { return E_NOTIMPL; }
    HRESULT SetStateBits(DWORD, DWORD) override { return E_NOTIMPL; }
    HRESULT Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
};

// Uses EXPECT because the ASSERT macros need a function returning void. A missing interface is
// therefore reported but yields a null pointer to the caller.
template <class I>
ComPtr<I> As(IUnknown* object) {
    ComPtr<I> p;
    EXPECT_EQ(object->QueryInterface(IID_PPV_ARGS(p.put())), S_OK) << I::interfaceName;
    return p;
}

struct CuratorOle : ::testing::Test {
    ComPtr<Curator> curator = com::MakeCom<Curator>();
    IUnknown* unknown() { return curator->GetUnknown(); }

    // MainBar ... ShowTabs as the host reads them.
    std::vector<LONG> Properties(Curator& c) {
        std::vector<LONG> out;
        ComPtr<ICurator> i = As<ICurator>(c.GetUnknown());
        // The order of this table is the order of the values in kSome and kDefaults: nine bars,
        // then ShowTabs.
        HRESULT(ICurator::*getters[])
        (LONG*) = {&ICurator::get_MainBar,           &ICurator::get_FormatBar,
                   &ICurator::get_LookBar,           &ICurator::get_ElementBar,
                   &ICurator::get_TableBar,          &ICurator::get_PositionBar,
                   &ICurator::get_SpecialSymbolsBar, &ICurator::get_FormsBar,
                   &ICurator::get_FileBar,           &ICurator::get_ShowTabs};
        for (auto g : getters) {
            // A value no test stores, so a getter that returns S_OK without writing is noticed.
            LONG v = -999;
            EXPECT_EQ(((*i).*g)(&v), S_OK);
            out.push_back(v);
        }
        return out;
    }
    // Changes three of the ten properties and the extent. The values 0, -1 and 2 differ from the
    // default 1 and from each other, so a value reduced to true or false on the way would show.
    void SetSome() {
        ComPtr<ICurator> i = As<ICurator>(unknown());
        i->put_MainBar(0);
        i->put_FileBar(-1);
        i->put_ShowTabs(2);
        SIZEL size{1234, 5678};
        As<IOleObject>(unknown())->SetExtent(DVASPECT_CONTENT, &size);
    }
    // What SetSome leaves, in the order of Properties: MainBar 0 comes first, FileBar -1 ninth and
    // ShowTabs 2 last.
    const std::vector<LONG> kSome{0, 1, 1, 1, 1, 1, 1, 1, -1, 2};
    // Parentheses matter here: they make ten elements of value 1, where braces would make the two
    // elements 10 and 1.
    const std::vector<LONG> kDefaults = std::vector<LONG>(10, 1);

    SIZEL Extent(Curator& c) {
        SIZEL size{};
        As<IOleObject>(c.GetUnknown())->GetExtent(DVASPECT_CONTENT, &size);
        return size;
    }
};

}  // namespace

TEST_F(CuratorOle, ServesTheStandardControlSet) {
    // Base interfaces are listed beside the derived ones because QueryInterface has to answer for
    // each identifier by itself; inheriting from IPersist, for example, does not make it
    // available.
    const IID served[] = {ICurator::iid,
                          IID_IDispatch,
                          IViewObjectEx::iid,
                          IViewObject2::iid,
                          IViewObject::iid,
                          IOleInPlaceObjectWindowless::iid,
                          IOleInPlaceObject::iid,
                          IOleWindow::iid,
                          IOleInPlaceActiveObject::iid,
                          IOleControl::iid,
                          IOleObject::iid,
                          IPersistStreamInit::iid,
                          IPersist::iid,
                          ISpecifyPropertyPages::iid,
                          IQuickActivate::iid,
                          IPersistStorage::iid,
                          IDataObject::iid,
                          IProvideClassInfo::iid,
                          IProvideClassInfo2::iid,
                          IPersistPropertyBag::iid,
                          IObjectSafety::iid,
                          IConnectionPointContainer::iid};
    for (const IID& iid : served) {
        ComPtr<IUnknown> p, identity;
        ASSERT_EQ(unknown()->QueryInterface(iid, p.put_void()), S_OK) << com::GuidToString(iid);
        // COM compares objects by their IUnknown pointer, so each interface must lead back to the
        // same one.
        ASSERT_EQ(p->QueryInterface(IID_IUnknown, identity.put_void()), S_OK);
        EXPECT_EQ(identity.get(), unknown());  // one object whichever way it is reached
    }
    ComPtr<IUnknown> none;
    // A site is the container's side of the contract; the control must not claim to be one.
    EXPECT_EQ(unknown()->QueryInterface(IOleClientSite::iid, none.put_void()), E_NOINTERFACE);

    DWORD status = 0;
    EXPECT_EQ(As<IOleObject>(unknown())->GetMiscStatus(DVASPECT_CONTENT, &status), S_OK);
    // The same number has to come back from quick activation, which is checked in the last test of
    // this file.
    EXPECT_EQ(status, 131473u);
    CLSID clsid{};
    EXPECT_EQ(As<IPersist>(unknown())->GetClassID(&clsid), S_OK);
    EXPECT_EQ(clsid, CLSID_Curator);
    EXPECT_EQ(Extent(*curator).cx, 15875);  // the 400 x 300 dialog units of its template
    EXPECT_EQ(Extent(*curator).cy, 12912);
    // Starts at 7, so that the zero below proves GetPages wrote the count.
    CAUUID pages{7, nullptr};
    EXPECT_EQ(As<ISpecifyPropertyPages>(unknown())->GetPages(&pages), S_OK);
    EXPECT_EQ(pages.cElems, 0u);
    // The interface can be obtained, but its methods may still decline the work.
    EXPECT_EQ(As<IDataObject>(unknown())->QueryGetData(nullptr), E_NOTIMPL);
}

TEST_F(CuratorOle, StreamsKeepTheExtentAndTheTenProperties) {
    ComPtr<IPersistStreamInit> persist = As<IPersistStreamInit>(unknown());
    // S_FALSE means unchanged here, so a SUCCEEDED test could not tell the two answers apart.
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    SetSome();
    EXPECT_EQ(persist->IsDirty(), S_OK);
    auto stream = com::MakeCom<com::MemoryStream>();
    // TRUE asks for the dirty mark to be cleared, which the next line checks.
    ASSERT_EQ(persist->Save(stream.get(), TRUE), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    ULARGE_INTEGER max{};
    EXPECT_EQ(persist->GetSizeMax(&max), S_OK);
    // The announced maximum is exact: a container that reserves this much has neither too little
    // nor any left over.
    EXPECT_EQ(max.QuadPart, stream->bytes().size());

    auto copy = com::MakeCom<Curator>();
    LARGE_INTEGER start{};
    // Saving left the position at the end; without going back, the load would find no bytes and
    // fail.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    ASSERT_EQ(As<IPersistStreamInit>(copy->GetUnknown())->Load(stream.get()), S_OK);
    EXPECT_EQ(Properties(*copy), kSome);
    EXPECT_EQ(Extent(*copy).cx, 1234);
    EXPECT_EQ(Extent(*copy).cy, 5678);

    // The same through a storage's "Contents" stream.
    auto storage = com::MakeCom<Storage>();
    // The storage route has to carry the same state as the stream route, so the third control is
    // compared with the same values.
    ASSERT_EQ(As<IPersistStorage>(unknown())->Save(storage.get(), TRUE), S_OK);
    EXPECT_EQ(storage->streams.count(u"Contents"), 1u);
    auto third = com::MakeCom<Curator>();
    ASSERT_EQ(As<IPersistStorage>(third->GetUnknown())->Load(storage.get()), S_OK);
    EXPECT_EQ(Properties(*third), kSome);
    // An empty storage has no "Contents" stream, and the storage's own error code reaches the
    // caller.
    EXPECT_EQ(As<IPersistStorage>(third->GetUnknown())->Load(com::MakeCom<Storage>().get()),
              STG_E_FILENOTFOUND);
}

TEST_F(CuratorOle, ADamagedStreamIsRefusedWholeAndChangesNothing) {
    SetSome();
    auto good = com::MakeCom<com::MemoryStream>();
    ASSERT_EQ(As<IPersistStreamInit>(unknown())->Save(good.get(), TRUE), S_OK);
    // The bytes of a good stream are the base of the damaged variants, so each case differs from a
    // loadable one in a single respect.
    const std::string bytes(good->bytes().begin(), good->bytes().end());
    std::string otherVersion = bytes, otherType = bytes;
    // Changes one byte within the four of the version.
    otherVersion[1] = 2;
    // The property records start at byte 12 and take six bytes each, a two-byte type and a
    // four-byte value. The tenth therefore starts at 12 + 54 = 66.
    otherType[12 + 6 * 9] = VT_BSTR;  // the last property's type
    // Two kinds of failure are kept apart: too few bytes give a read fault, while bytes that are
    // present but wrong give an invalid header.
    const struct {
        const char* what;
        std::string bytes;
        HRESULT expected;
    } cases[] = {
        {"empty", "", STG_E_READFAULT},
        {"only the version", bytes.substr(0, 4), STG_E_READFAULT},
        {"short by one byte", bytes.substr(0, bytes.size() - 1), STG_E_READFAULT},
        {"another version", otherVersion, STG_E_INVALIDHEADER},
        {"another type", otherType, STG_E_INVALIDHEADER},
    };
    for (const auto& c : cases) {
        // Each case loads into a fresh control, so the defaults are what must still be there
        // afterwards.
        auto target = com::MakeCom<Curator>();
        auto stream = com::MakeCom<com::MemoryStream>(c.bytes);
        EXPECT_EQ(As<IPersistStreamInit>(target->GetUnknown())->Load(stream.get()), c.expected)
            << c.what;
        // The stream short by one byte holds nine whole properties, and the one with another type
        // is wrong only in the last. Loading must read and check everything before it applies
        // anything.
        EXPECT_EQ(Properties(*target), kDefaults) << c.what;
        EXPECT_EQ(Extent(*target).cx, 15875) << c.what;
    }
}

TEST_F(CuratorOle, PropertyBagsHoldNamedValuesAndMissingOnesStay) {
    SetSome();
    auto bag = com::MakeCom<Bag>();
    ASSERT_EQ(As<IPersistPropertyBag>(unknown())->Save(bag.get(), TRUE, TRUE), S_OK);
    // The ten properties and the two halves of the extent.
    EXPECT_EQ(bag->values.size(), 12u);
    // The extent is written as an unsigned number, while the properties are signed: FileBar keeps
    // its -1.
    EXPECT_EQ(bag->values[u"_cx"].vt, VT_UI4);
    EXPECT_EQ(bag->values[u"_cx"].ulVal, 1234u);
    EXPECT_EQ(bag->values[u"FileBar"].lVal, -1);

    // An object element's parameters: text, and only some of them.
    auto params = com::MakeCom<Bag>();
    // Text is converted to a number on loading, while FileBar below arrives as a number already.
    // The seven names left out keep their default 1, so the result equals kSome.
    params->values[u"MainBar"] = Variant("0");
    params->values[u"ShowTabs"] = Variant("2");
    params->values[u"FileBar"] = Variant(int32_t(-1));
    auto target = com::MakeCom<Curator>();
    // The error log is optional; null is accepted.
    ASSERT_EQ(As<IPersistPropertyBag>(target->GetUnknown())->Load(params.get(), nullptr), S_OK);
    EXPECT_EQ(Properties(*target), kSome);
    // The bag holds no "_cx", so the width of the template stays.
    EXPECT_EQ(Extent(*target).cx, 15875);

    // A value that is no number: reported under its name, nothing applied.
    params->values[u"TableBar"] = Variant("wide");
    // A valid value that differs from the current 0. If values were applied as they are read,
    // MainBar would become 1 even though the load fails on TableBar.
    params->values[u"MainBar"] = Variant("1");
    auto log = com::MakeCom<ErrorLog>();
    EXPECT_EQ(As<IPersistPropertyBag>(target->GetUnknown())->Load(params.get(), log.get()),
              DISP_E_TYPEMISMATCH);
    // One entry only: the names missing from the bag are not reported as errors.
    EXPECT_EQ(log->names, std::vector<std::string>{"TableBar"});
    EXPECT_EQ(Properties(*target), kSome);
}

TEST_F(CuratorOle, LoadingGoesThroughTheSetters) {
    struct Recorder : control::ControlFrame {
        std::vector<std::string> shown;
        HWND Window() const override { return nullptr; }
        void SetProperties(const control::FrameProperties&) override {}
        // Records the direction as a sign before the title, so one string tells both which bar and
        // whether it was shown.
        void ShowToolbar(const char* title, bool show) override {
            shown.push_back(std::string(show ? "+" : "-") + title);
        }
        void ShowTabs(bool) override {}
        bool AddUserButton(const std::string&, const std::string&) override { return true; }
        bool TranslateAccelerator(const MSG&) override { return false; }
    } frame;
    curator->AttachFrame(&frame);
    auto params = com::MakeCom<Bag>();
    // Differs from the default 1, so the load must reach the frame and hide the bar, just as a
    // call to the setter would.
    params->values[u"FormatBar"] = Variant(int32_t(0));
    params->values[u"TableBar"] = Variant(int32_t(1));  // as it is: nothing to do
    ASSERT_EQ(As<IPersistPropertyBag>(unknown())->Load(params.get(), nullptr), S_OK);
    EXPECT_EQ(frame.shown, std::vector<std::string>{"-Format tools"});
    // The frame lives on this function's stack and the control in the fixture, so the pointer has
    // to be withdrawn before the function ends.
    curator->DetachFrame();
}

TEST_F(CuratorOle, IsSafeForScriptingAndInitialisationOnRequest) {
    ComPtr<IObjectSafety> safety = As<IObjectSafety>(unknown());
    // The 7 makes sure that the zero below was written by the call and not merely left over.
    DWORD supported = 0, enabled = 7;
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(supported, INTERFACESAFE_FOR_UNTRUSTED_CALLER | INTERFACESAFE_FOR_UNTRUSTED_DATA);
    EXPECT_EQ(enabled, 0u);
    // The second argument says which bits to change, the third what they become.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                INTERFACESAFE_FOR_UNTRUSTED_CALLER),
              S_OK);
    // Mask 3 touches both bits and value 2 sets only the higher. It is set through one interface
    // and read back through another, so the options belong to the object as a whole.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IPersistPropertyBag::iid, 3, 2), S_OK);
    ASSERT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
    EXPECT_EQ(enabled, 2u);  // the second call switched the caller bit off again
    // Asking for an option outside the supported ones fails instead of being ignored.
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACE_USES_DISPEX,
                                                INTERFACE_USES_DISPEX),
              E_FAIL);
    // An interface the object does not serve has no options, neither to read nor to set.
    EXPECT_EQ(safety->GetInterfaceSafetyOptions(IOleClientSite::iid, &supported, &enabled),
              E_NOINTERFACE);
    EXPECT_EQ(safety->SetInterfaceSafetyOptions(IOleClientSite::iid, 1, 1), E_NOINTERFACE);
}

TEST_F(CuratorOle, ClassInformationLeadsToTheEventInterface) {
    ComPtr<IProvideClassInfo2> info = As<IProvideClassInfo2>(unknown());
    GUID source{};
    EXPECT_EQ(info->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &source), S_OK);
    EXPECT_EQ(source, _DCuratEvents::iid);
    // 2 is not a kind the method knows, and it is refused.
    EXPECT_EQ(info->GetGUID(2, &source), E_INVALIDARG);

    // The long way, as a container without IProvideClassInfo2 walks it.
    ComPtr<ITypeInfo> coclass;
    ASSERT_EQ(info->GetClassInfo(coclass.put()), S_OK);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(coclass->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->typekind, TKIND_COCLASS);
    EXPECT_EQ(attr->guid, CLSID_Curator);
    // Copied out because attr must not be read once it has been released.
    const UINT count = attr->cImplTypes;
    coclass->ReleaseTypeAttr(attr);
    // The loop below sorts exactly two interfaces into two slots.
    ASSERT_EQ(count, 2u);
    ComPtr<ITypeInfo> events, automation;
    for (UINT i = 0; i < count; ++i) {
        INT flags = 0;
        HREFTYPE ref = 0;
        ASSERT_EQ(coclass->GetImplTypeFlags(i, &flags), S_OK);
        ASSERT_EQ(coclass->GetRefTypeOfImplType(i, &ref), S_OK);
        // The source flag decides the slot, so the test does not depend on the order of the two
        // interfaces in the class.
        ComPtr<ITypeInfo>& slot = (flags & IMPLTYPEFLAG_FSOURCE) ? events : automation;
        EXPECT_TRUE(flags & IMPLTYPEFLAG_FDEFAULT);
        ASSERT_EQ(coclass->GetRefTypeInfo(ref, slot.put()), S_OK);
    }
    // Index 2 is past the end as well, so this shows that the null pointer is checked before the
    // index.
    EXPECT_EQ(coclass->GetImplTypeFlags(2, nullptr), E_POINTER);
    INT flags = 0;
    EXPECT_EQ(coclass->GetImplTypeFlags(2, &flags), TYPE_E_ELEMENTNOTFOUND);
    // Had both entries carried the same flag, one slot would have been overwritten and the other
    // left empty.
    ASSERT_TRUE(events && automation);
    ASSERT_EQ(events->GetTypeAttr(&attr), S_OK);
    EXPECT_EQ(attr->guid, _DCuratEvents::iid);
    EXPECT_EQ(attr->typekind, TKIND_DISPATCH);
    events->ReleaseTypeAttr(attr);
    Bstr name;
    ASSERT_EQ(events->GetDocumentation(MEMBERID_NIL, name.put(), nullptr, nullptr, nullptr), S_OK);
    EXPECT_EQ(name.Utf8(), "_DCuratEvents");
    // The lower-case spelling must find the event. The cast is needed because the parameter is not
    // const, though the text is only looked up.
    LPOLESTR names[] = {const_cast<LPOLESTR>(u"onloadcomplete")};
    MEMBERID id = 0;
    EXPECT_EQ(events->GetIDsOfNames(names, 1, &id), S_OK);
    EXPECT_EQ(id, 1);

    // The automation interface's description calls the object itself.
    ComPtr<ICurator> object = As<ICurator>(unknown());
    // Set through the interface and read back below through the type description, so a 5 there can
    // only come from this object.
    object->put_LookBar(5);
    Variant value;
    DISPPARAMS none{nullptr, nullptr, 0, 0};
    // Member 3 is LookBar. The description holds no values itself; it calls the getter on the
    // object passed as the first argument.
    ASSERT_EQ(
        automation->Invoke(object.get(), 3, DISPATCH_PROPERTYGET, &none, &value, nullptr, nullptr),
        S_OK);
    EXPECT_EQ(value.lVal, 5);
    BSTR parts[3] = {};
    UINT got = 0;
    // The member's own name comes first and its parameters follow in order, so three entries mean
    // a method with two parameters.
    ASSERT_EQ(automation->GetNames(16, parts, 3, &got), S_OK);
    ASSERT_EQ(got, 3u);
    // GetNames hands the strings over to the caller; attaching each one makes the temporary free
    // it.
    EXPECT_EQ(Bstr::Attach(parts[0]).Utf8(), "SetHTMLSource");
    EXPECT_EQ(Bstr::Attach(parts[1]).Utf8(), "bBodyOnly");
    EXPECT_EQ(Bstr::Attach(parts[2]).Utf8(), "source");
}

TEST_F(CuratorOle, QuickActivationConnectsTheContainersSink) {
    // Declared before the sink, because the handler below holds a reference to it.
    int fired = 0;
    auto sink = com::MakeCom<com::EventSink>(_DCuratEvents::iid);
    sink->On(DISPID_ONLOADCOMPLETE, [&](const com::DispArgs&) { ++fired; });
    QACONTAINER container{};
    // The caller states the size of its structure, and the control checks it before it uses the
    // fields.
    container.cbSize = sizeof container;
    container.pUnkEventSink = sink->GetUnknown();
    QACONTROL result{};
    result.cbSize = sizeof result;
    ComPtr<IQuickActivate> quick = As<IQuickActivate>(unknown());
    ASSERT_EQ(quick->QuickActivate(&container, &result), S_OK);
    // A cookie of zero would mean that the sink was not connected.
    EXPECT_NE(result.dwEventCookie, 0u);
    EXPECT_EQ(result.dwMiscStatus, 131473u);

    struct NoFrame : control::ControlFrame {
        HWND Window() const override { return nullptr; }
        void SetProperties(const control::FrameProperties&) override {}
        void ShowToolbar(const char*, bool) override {}
        void ShowTabs(bool) override {}
        bool AddUserButton(const std::string&, const std::string&) override { return true; }
        bool TranslateAccelerator(const MSG&) override { return false; }
    } frame;
    // Without a frame, FrameLaidOut fires nothing, so an empty one is attached first.
    curator->AttachFrame(&frame);
    curator->FrameLaidOut();
    EXPECT_EQ(fired, 1);
    // The cookie from quick activation has to work with the ordinary way of disconnecting.
    EXPECT_EQ(com::Unadvise(unknown(), _DCuratEvents::iid, result.dwEventCookie), S_OK);
    // Smaller than the structure, so the call must refuse it before connecting anything.
    container.cbSize = 4;
    EXPECT_EQ(quick->QuickActivate(&container, &result), E_INVALIDARG);
}
