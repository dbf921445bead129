/*
 * Drives the in-memory stream, the VARIANT enumerator and COM interface lookup through the calls a
 * container would make. The stream and enumerator tests each take one object through a sequence in
 * which later expectations depend on the position left by earlier calls, so their steps cannot be
 * reordered. Clones show which state is shared and which is separate: stream clones see the same
 * bytes, while each clone keeps its own place. The last test asks a stub control for its
 * interfaces and then checks that no two interface identifiers coincide.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/com/Guid.h"
#include "platform/com/OleControl.h"
#include "platform/com/OleDataObject.h"
#include "platform/com/OleInPlace.h"
#include "platform/com/OleMemoryStream.h"
#include "platform/com/OleObject.h"
#include "platform/com/OleObjectSafety.h"
#include "platform/com/OlePersist.h"
#include "platform/com/OleProvideClassInfo.h"
#include "platform/com/OleQuickActivate.h"
#include "platform/com/OleServiceProvider.h"
#include "platform/com/OleSpecifyPropertyPages.h"
#include "platform/com/OleStorage.h"
#include "platform/com/OleVariantEnumerator.h"
#include "platform/com/OleViewObject.h"

namespace {

// Seek takes its distance as a LARGE_INTEGER by value; the signed QuadPart lets a test pass
// negative distances such as -2 from the end.
LARGE_INTEGER Offset(LONGLONG v) {
    LARGE_INTEGER l;
    l.QuadPart = v;
    return l;
}

// Collects everything from the stream's current position to its end and leaves the position there.
// The three-byte buffer forces several reads: the seven bytes of "help me" arrive as 3, 3 and 1,
// and the short read ends the loop. When the length is a multiple of three, a final read of zero
// bytes ends it.
std::string ReadAll(IStream* s) {
    std::string out;
    char buf[3];
    ULONG got = 0;
    do {
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // cannot be used in a function that returns a string.
        EXPECT_EQ(s->Read(buf, sizeof buf, &got), S_OK);
        out.append(buf, got);
    } while (got == sizeof buf);
    return out;
}

TEST(OleStream, WritesGrowReadsStopAtTheEndAndClonesShareTheBytes) {
    ComPtr<com::MemoryStream> s = com::MakeCom<com::MemoryStream>("hello");
    ULARGE_INTEGER pos;
    // Two back from the end of five bytes is position 3, so the write below keeps "hel" and the
    // result is "help me".
    ASSERT_EQ(s->Seek(Offset(-2), STREAM_SEEK_END, &pos), S_OK);
    EXPECT_EQ(pos.QuadPart, 3u);
    ULONG n = 0;
    ASSERT_EQ(s->Write("p me", 4, &n), S_OK);  // overwrites "lo", grows by two
    EXPECT_EQ(n, 4u);
    ComPtr<IStream> clone;
    ASSERT_EQ(s->Clone(clone.put()), S_OK);
    EXPECT_EQ(ReadAll(clone.get()), "");  // the clone starts at the original's position
    // Needed because the clone stands at 7, the end. The read after it brings the clone back to 7,
    // which is where CopyTo will append.
    ASSERT_EQ(clone->Seek(Offset(0), STREAM_SEEK_SET, nullptr), S_OK);
    EXPECT_EQ(ReadAll(clone.get()), "help me");

    // Writing a stream into its own clone reads the bytes before they move.
    ASSERT_EQ(s->Seek(Offset(0), STREAM_SEEK_SET, nullptr), S_OK);
    ULARGE_INTEGER all, read, written;
    // The largest count asks for everything up to the end. Source and target share their bytes, so
    // a copy that read its own output would keep finding more; the counts of 7 show that it stops
    // at the original length.
    all.QuadPart = ~0ull;
    ASSERT_EQ(s->CopyTo(clone.get(), all, &read, &written), S_OK);
    EXPECT_EQ(read.QuadPart, 7u);
    EXPECT_EQ(written.QuadPart, 7u);
    STATSTG stat;
    // STATFLAG_NONAME asks for no name string, so there is none to free afterwards.
    ASSERT_EQ(s->Stat(&stat, STATFLAG_NONAME), S_OK);
    EXPECT_EQ(stat.type, STGTY_STREAM);
    // Seven original bytes plus seven written at position 7.
    EXPECT_EQ(stat.cbSize.QuadPart, 14u);
    // The bytes are read through the original although the copy was written through the clone,
    // which proves the sharing.
    EXPECT_EQ(std::string(s->bytes().begin(), s->bytes().end()), "help mehelp me");
}

TEST(OleStream, RefusesPositionsAndSizesOutsideItsRange) {
    ComPtr<com::MemoryStream> s = com::MakeCom<com::MemoryStream>("abc");
    ULARGE_INTEGER pos;
    pos.QuadPart = 99;
    // Four back from the end of three bytes would be position -1.
    EXPECT_EQ(s->Seek(Offset(-4), STREAM_SEEK_END, &pos), STG_E_INVALIDFUNCTION);
    EXPECT_EQ(pos.QuadPart, 99u);  // untouched on failure
    // The most negative distance checks the arithmetic at its limit. The null result pointer is
    // also accepted here, as the new position is optional.
    EXPECT_EQ(s->Seek(Offset(INT64_MIN), STREAM_SEEK_CUR, nullptr), STG_E_INVALIDFUNCTION);
    // The defined origins are 0, 1 and 2, so 7 names none of them.
    EXPECT_EQ(s->Seek(Offset(0), 7, nullptr), STG_E_INVALIDFUNCTION);
    ULARGE_INTEGER huge;
    // One more than the limit is the smallest size that must be refused.
    huge.QuadPart = com::MemoryStream::kMaxSize + 1;
    EXPECT_EQ(s->SetSize(huge), STG_E_MEDIUMFULL);
    // Standing exactly at the limit is allowed, and seeking there does not grow the stream: the
    // size checked below is still 3.
    ASSERT_EQ(s->Seek(Offset(com::MemoryStream::kMaxSize), STREAM_SEEK_SET, nullptr), S_OK);
    // Starts at a nonzero value so that the check below proves a failed Write sets the count to 0
    // itself.
    ULONG n = 5;
    EXPECT_EQ(s->Write("x", 1, &n), STG_E_MEDIUMFULL);
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(s->bytes().size(), 3u);
    // Reading far past the end gives nothing, not an error.
    char c;
    EXPECT_EQ(s->Read(&c, 1, &n), S_OK);
    EXPECT_EQ(n, 0u);
}

TEST(OleEnumVariant, NextSkipResetAndClone) {
    ComPtr<com::VariantEnumerator> e = com::MakeCom<com::VariantEnumerator>(
        std::vector<Variant>{Variant(1), Variant("two"), Variant(3)});
    // Reused by later Next calls, so the results of each call are wrapped in Variant before the
    // next one fills it.
    VARIANT out[2];
    ULONG got = 0;
    ASSERT_EQ(e->Next(2, out, &got), S_OK);
    ASSERT_EQ(got, 2u);
    Variant first = Variant::Attach(&out[0]), second = Variant::Attach(&out[1]);
    EXPECT_EQ(first.lVal, 1);
    EXPECT_EQ(second.Utf8(), "two");
    ComPtr<IEnumVARIANT> clone;
    // Taken after two items, so the clone's next item is 3. It must be made before the original
    // moves on.
    ASSERT_EQ(e->Clone(clone.put()), S_OK);
    // S_FALSE means fewer items than asked for, not failure: the one delivered still has to be
    // taken, and the count tells how many there are.
    ASSERT_EQ(e->Next(2, out, &got), S_FALSE);  // only one left
    ASSERT_EQ(got, 1u);
    EXPECT_EQ(Variant::Attach(&out[0]).lVal, 3);
    // The enumerator is already at its end, yet the missing count is reported rather than S_FALSE.
    EXPECT_EQ(e->Next(2, out, nullptr), E_POINTER);  // a count is needed for more than one
    // With a single item the return code alone tells whether it was delivered, so the count may be
    // null.
    ASSERT_EQ(clone->Next(1, out, nullptr), S_OK);   // the clone kept its own place
    EXPECT_EQ(Variant::Attach(&out[0]).lVal, 3);
    // Nothing is left to skip, so the call falls short and says so.
    EXPECT_EQ(e->Skip(1), S_FALSE);
    ASSERT_EQ(e->Reset(), S_OK);
    // Skipping exactly as many items as there are still counts as success; only going beyond them
    // gives S_FALSE.
    EXPECT_EQ(e->Skip(3), S_OK);
}

// The hosting interfaces' bases: an object listing the most derived ones
// answers for each of their bases, as containers ask for them.
class Control : public com::ComObject<Control, IOleObject, IOleInPlaceObjectWindowless,
                                      IOleInPlaceActiveObject, IViewObjectEx, IPersistStreamInit,
                                      IOleControl> {
  public:
    // IOleObject
    HRESULT SetClientSite(IOleClientSite*) override { return E_NOTIMPL; }
    // These stubs exist so that the class has no pure virtual methods left and can be created. The
    // test calls only QueryInterface on it, so their results are not checked.
    HRESULT GetClientSite(IOleClientSite**) override { return E_NOTIMPL; }
    HRESULT SetHostNames(LPCOLESTR, LPCOLESTR) override { return E_NOTIMPL; }
    HRESULT Close(DWORD) override { return E_NOTIMPL; }
    HRESULT SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    HRESULT GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    HRESULT InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    HRESULT GetClipboardData(DWORD, IDataObject**) override { return E_NOTIMPL; }
    HRESULT DoVerb(LONG, LPMSG, IOleClientSite*, LONG, HWND, LPCRECT) override { return S_OK; }
    HRESULT EnumVerbs(IEnumOLEVERB**) override { return E_NOTIMPL; }
    HRESULT Update() override { return E_NOTIMPL; }
    HRESULT IsUpToDate() override { return E_NOTIMPL; }
    HRESULT GetUserClassID(CLSID*) override { return E_NOTIMPL; }
    HRESULT GetUserType(DWORD, LPOLESTR*) override { return E_NOTIMPL; }
    HRESULT SetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT GetExtent(DWORD, SIZEL*) override { return E_NOTIMPL; }
    HRESULT Advise(IAdviseSink*, DWORD*) override { return E_NOTIMPL; }
    HRESULT Unadvise(DWORD) override { return E_NOTIMPL; }
    HRESULT EnumAdvise(IEnumSTATDATA**) override { return E_NOTIMPL; }
    HRESULT GetMiscStatus(DWORD, DWORD*) override { return E_NOTIMPL; }
    HRESULT SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }
    // IOleWindow (shared by the in-place interfaces)
    HRESULT GetWindow(HWND*) override { return E_NOTIMPL; }
    // IOleWindow is reached through both in-place interfaces, and one override fills the slot in
    // each of them.
    HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceObjectWindowless
    HRESULT InPlaceDeactivate() override { return E_NOTIMPL; }
    HRESULT UIDeactivate() override { return E_NOTIMPL; }
    HRESULT SetObjectRects(LPCRECT, LPCRECT) override { return E_NOTIMPL; }
    HRESULT ReactivateAndUndo() override { return E_NOTIMPL; }
    HRESULT OnWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return E_NOTIMPL; }
    HRESULT GetDropTarget(IDropTarget**) override { return E_NOTIMPL; }
    // IOleInPlaceActiveObject
    HRESULT TranslateAccelerator(LPMSG) override { return E_NOTIMPL; }
    HRESULT OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
    HRESULT OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
    HRESULT ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
    HRESULT EnableModeless(BOOL) override { return E_NOTIMPL; }
    // IViewObjectEx
    HRESULT Draw(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, HDC, LPCRECTL, LPCRECTL, ContinueDrawing,
                 ULONG_PTR) override {
        return E_NOTIMPL;
    }
    HRESULT GetColorSet(DWORD, LONG, void*, DVTARGETDEVICE*, HDC, LOGPALETTE**) override {
        return E_NOTIMPL;
    }
    HRESULT Freeze(DWORD, LONG, void*, DWORD*) override { return E_NOTIMPL; }
    HRESULT Unfreeze(DWORD) override { return E_NOTIMPL; }
    HRESULT SetAdvise(DWORD, DWORD, IAdviseSink*) override { return E_NOTIMPL; }
    HRESULT GetAdvise(DWORD*, DWORD*, IAdviseSink**) override { return E_NOTIMPL; }
    // An overload separate from IOleObject's GetExtent above: the parameter lists differ, so each
    // interface needs its own override.
    HRESULT GetExtent(DWORD, LONG, DVTARGETDEVICE*, LPSIZEL) override { return E_NOTIMPL; }
    HRESULT GetRect(DWORD, LPRECTL) override { return E_NOTIMPL; }
    HRESULT GetViewStatus(DWORD*) override { return E_NOTIMPL; }
    HRESULT QueryHitPoint(DWORD, LPCRECT, POINT, LONG, DWORD*) override { return E_NOTIMPL; }
    HRESULT QueryHitRect(DWORD, LPCRECT, LPCRECT, LONG, DWORD*) override { return E_NOTIMPL; }
    HRESULT GetNaturalExtent(DWORD, LONG, DVTARGETDEVICE*, HDC, DVEXTENTINFO*, LPSIZEL) override {
        return E_NOTIMPL;
    }
    // IPersistStreamInit
    HRESULT GetClassID(CLSID*) override { return E_NOTIMPL; }
    // S_FALSE is this method's answer for "nothing to save", not an error.
    HRESULT IsDirty() override { return S_FALSE; }
    HRESULT Load(LPSTREAM) override { return E_NOTIMPL; }
    HRESULT Save(LPSTREAM, BOOL) override { return E_NOTIMPL; }
    HRESULT GetSizeMax(ULARGE_INTEGER*) override { return E_NOTIMPL; }
    HRESULT InitNew() override { return S_OK; }
    // IOleControl
    HRESULT GetControlInfo(CONTROLINFO*) override { return E_NOTIMPL; }
    HRESULT OnMnemonic(MSG*) override { return E_NOTIMPL; }
    HRESULT OnAmbientPropertyChange(DISPID) override { return E_NOTIMPL; }
    HRESULT FreezeEvents(BOOL) override { return E_NOTIMPL; }
};

TEST(OleInterfaces, ObjectsAnswerForEveryBaseAndIdentifiersAreDistinct) {
    ComPtr<Control> control = com::MakeCom<Control>();
    // IOleWindow, IOleInPlaceObject, IViewObject, IViewObject2 and IPersist are not in Control's
    // own list. They are found only if the lookup follows each listed interface down to its bases.
    for (const IID& iid : {IOleObject::iid, IOleWindow::iid, IOleInPlaceObject::iid,
                           IOleInPlaceObjectWindowless::iid, IOleInPlaceActiveObject::iid,
                           IViewObject::iid, IViewObject2::iid, IViewObjectEx::iid, IPersist::iid,
                           IPersistStreamInit::iid, IOleControl::iid}) {
        // Declared inside the loop so that each query starts with an empty pointer.
        ComPtr<IUnknown> itf;
        EXPECT_EQ(control->QueryInterface(iid, itf.put_void()), S_OK) << com::GuidToString(iid);
    }
    ComPtr<IUnknown> none;
    // Control neither lists this interface nor derives from it through another, so the lookup must
    // refuse it instead of answering for everything.
    EXPECT_EQ(control->QueryInterface(IServiceProvider::iid, none.put_void()), E_NOINTERFACE);

    std::set<std::string> ids;
    // The list goes beyond what Control implements. An identifier shared by two interfaces, as a
    // copied declaration would give, makes insert return false in second, and the message shows
    // the identifier. Add new interfaces here so that they are checked too.
    for (const IID& iid : {IOleClientSite::iid,
                           IOleObject::iid,
                           IOleWindow::iid,
                           IOleInPlaceObject::iid,
                           IOleInPlaceObjectWindowless::iid,
                           IOleInPlaceUIWindow::iid,
                           IOleInPlaceFrame::iid,
                           IOleInPlaceActiveObject::iid,
                           IOleInPlaceSite::iid,
                           IOleControl::iid,
                           IServiceProvider::iid,
                           IViewObject::iid,
                           IViewObject2::iid,
                           IViewObjectEx::iid,
                           ISequentialStream::iid,
                           IStream::iid,
                           IPersist::iid,
                           IPersistStreamInit::iid,
                           IErrorLog::iid,
                           IPropertyBag::iid,
                           IPersistPropertyBag::iid,
                           IEnumVARIANT::iid,
                           IObjectSafety::iid,
                           ITypeInfo::iid,
                           IProvideClassInfo::iid,
                           IProvideClassInfo2::iid,
                           IStorage::iid,
                           IPersistStorage::iid,
                           ISpecifyPropertyPages::iid,
                           IQuickActivate::iid,
                           IDataObject::iid,
                           IUnknown::iid,
                           IDispatch::iid})
        EXPECT_TRUE(ids.insert(com::GuidToString(iid)).second) << com::GuidToString(iid);
}

}  // namespace
