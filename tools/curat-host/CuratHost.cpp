/*
 * Implements the part of the script's host object that makes and places controls, hears their
 * events, waits and handles files. Placed controls and event sinks are kept in lists until Close.
 * Waiting goes through one loop, Pump, which ends early on an exit request or a failed event
 * handler. Such a failure is stored as text when it happens and becomes an error of the pump or
 * until call that next reports it.
 */
#include "tools/curat-host/CuratHost.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include "control/CuratInterfaces.h"
#include "platform/com/Activation.h"
#include "platform/com/Bstr.h"
#include "platform/com/OleObject.h"
#include "platform/html/browser/BrowserInterfaces.h"
#include "platform/html/events/EventInterfaces.h"
#include "platform/script/ScriptContext.h"
#include "tools/curat-host/ControlSite.h"
#include "tools/curat-host/HostWindow.h"

const com::InterfaceInfo& ICuratHost::Info() {
    using I = ICuratHost;
    using com::Method;
    using com::Optional;
    // Built once, on the first call. Each entry ties a member to its script name, its dispatch id
    // and its parameter names, with defaults for optional ones: until(f) waits up to 10000 ms. The
    // id and not the position identifies a method (dropDown is 17 but stands after exit, 40), so a
    // new entry needs a number that is not yet taken.
    static const com::InterfaceInfo info(
        "ICuratHost", iid, com::InterfaceKind::Dual,
        Method<&I::create>("create", 1, {"progId", "object"}),
        Method<&I::activate>("activate", 2, {"object"}), Method<&I::close>("close", 6, {"object"}),
        Method<&I::sink>("sink", 3, {"source", "handlers"}),
        Method<&I::pump>("pump", 4, {Optional("ms", 0)}),
        Method<&I::until>("until", 5, {"condition", Optional("ms", 10000), "last"}),
        Method<&I::command>("command", 10, {"id"}), Method<&I::state>("state", 11, {"id", "state"}),
        Method<&I::toolbarVisible>("toolbarVisible", 12, {"title", "visible"}),
        Method<&I::currentTab>("currentTab", 13, {"tab"}),
        Method<&I::document>("document", 14, {"document"}),
        Method<&I::click>("click", 20, {"x", "y", Optional("button", 1)}),
        Method<&I::doubleClick>("doubleClick", 21, {"x", "y"}),
        Method<&I::drag>("drag", 22, {"x1", "y1", "x2", "y2"}),
        Method<&I::type>("type", 23, {"text"}), Method<&I::key>("key", 24, {"name", "known"}),
        Method<&I::pointOf>("pointOf", 25, {"text", "point"}),
        Method<&I::selectTab>("selectTab", 15, {"index"}),
        Method<&I::windowText>("windowText", 16, {"id", "text"}),
        Method<&I::typeInto>("typeInto", 26, {"id", "text"}),
        Method<&I::answer>("answer", 30, {"title", Optional("fields"), Optional("button", 1)}),
        Method<&I::boxes>("boxes", 31, {"shown"}), Method<&I::dialogs>("dialogs", 33, {"titles"}),
        Method<&I::pick>("pick", 35, {"id"}), Method<&I::menus>("menus", 36, {"shown"}),
        Method<&I::screenshot>("screenshot", 32, {"path"}),
        Method<&I::readFile>("readFile", 34, {"path", Optional("limit", 1 << 20), "bytes"}),
        Method<&I::exit>("exit", 40, {Optional("code", 0)}),
        Method<&I::dropDown>("dropDown", 17, {"id"}),
        Method<&I::choose>("choose", 18, {"id", "item"}),
        Method<&I::listText>("listText", 19, {"id", "text"}));
    return info;
}

namespace {

// A script's idea of true.
bool Truthy(const VARIANT& v) {
    Variant b;
    if (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) return v.punkVal != nullptr;
    // Only the length counts for a string, so "0" and "false" are true and a null or empty string
    // is false. Other values go through the conversion below, where one that cannot be converted
    // counts as false.
    if (v.vt == VT_BSTR) return SysStringLen(v.bstrVal) > 0;
    return SUCCEEDED(VariantChangeType(&b, &v, 0, VT_BOOL)) && b.boolVal != VARIANT_FALSE;
}

}  // namespace

CuratHost::CuratHost(script::ScriptContext& context, HostWindow& window,
                     ui::ScriptedUiDriver* answers)
    : context_(context), window_(window), answers_(answers) {}

HRESULT CuratHost::create(BSTR progId, IDispatch** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const std::string name = Bstr(progId).Utf8();
    if (name.empty()) return E_INVALIDARG;
    HRESULT hr = com::CreateInstanceByProgId(name, IID_IDispatch, reinterpret_cast<void**>(object));
    if (FAILED(hr)) com::SetErrorDescription("cannot create \"" + name + "\"");
    return hr;
}

HRESULT CuratHost::activate(IDispatch* object) {
    if (!object) return E_INVALIDARG;
    ControlSite* site = window_.NewSite();
    HRESULT hr = site->Activate(object);
    if (FAILED(hr)) {
        com::SetErrorDescription("the object cannot be placed in the window");
        return hr;
    }
    // Recorded only once activation has succeeded, so Target never picks a control that failed to
    // be placed.
    placed_.push_back({ComPtr<IUnknown>(object), ComPtr<ControlSite>(site)});
    return S_OK;
}

IUnknown* CuratHost::Target() const {
    // Searched from the newest: with A and then B placed, B is the target while active, A once
    // only A is active, and B again when neither is. The pointer is borrowed from the list, not an
    // added reference.
    for (auto it = placed_.rbegin(); it != placed_.rend(); ++it)
        if (it->site->active()) return it->control.get();
    return placed_.empty() ? nullptr : placed_.back().control.get();
}

HRESULT CuratHost::close(IDispatch* object) {
    ComPtr<IOleObject> ole;
    if (!object || FAILED(object->QueryInterface(IID_PPV_ARGS(ole.put())))) return E_INVALIDARG;
    // The entry in placed_ stays, so a closed control can still be the target when no other is
    // active.
    return ole->Close(OLECLOSE_NOSAVE);
}

HRESULT CuratHost::sink(IDispatch* source, IDispatch* handlers) {
    if (!source || !handlers) return E_INVALIDARG;
    // The candidates are the control's, the browser's and the document's event interfaces; a
    // source with none of them is refused.
    const com::InterfaceInfo* events = script::EventSinkAdapter::SourceInterface(
        source,
        {&_DCuratEvents::Info(), &DWebBrowserEvents2::Info(), &HTMLDocumentEvents2::Info()});
    if (!events) {
        com::SetErrorDescription("the object has no events to sink");
        return CONNECT_E_NOCONNECTION;
    }
    auto adapter = com::MakeCom<script::EventSinkAdapter>(
        *events, ComPtr<IDispatch>(handlers), [this](std::string_view message) {
            // Keeps the first failure until HandlerFailure reports it, so later ones that may
            // follow from it do not hide it. The lambda holds this host, which is why Close
            // disconnects the sinks.
            if (handlerError_.empty()) handlerError_ = std::string(message);
        });
    HRESULT hr = adapter->Connect(source);
    if (FAILED(hr)) return hr;
    sinks_.push_back(adapter);
    return S_OK;
}

bool CuratHost::Pump(LONG ms, const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick;  // wakes the wait below at least this often
    tick.start(5);
    // The condition is tested before the limits, so it runs at least once even with ms at 0, and
    // one that comes true just as the time runs out still counts as done.
    while (!(done && done())) {
        if (exited_ || !handlerError_.empty() || clock.elapsed() >= ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

HRESULT CuratHost::HandlerFailure() {
    if (handlerError_.empty()) return S_OK;
    com::SetErrorDescription("event handler " + handlerError_);
    // Cleared once reported, so one failure fails one call and the next wait can go on.
    handlerError_.clear();
    return E_FAIL;
}

HRESULT CuratHost::pump(LONG ms) {
    if (ms < 0) return E_INVALIDARG;
    // Running out of time is the normal end here, so the result of Pump is not used.
    Pump(ms, nullptr);
    return HandlerFailure();
}

HRESULT CuratHost::until(IDispatch* condition, LONG ms, VARIANT* last) {
    if (!condition || !last || ms < 0) return E_INVALIDARG;
    Variant result;
    HRESULT failure = S_OK;
    Pump(ms, [&] {
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        EXCEPINFO excep{};
        failure = condition->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD,
                                    &none, result.put(), &excep, nullptr);
        if (FAILED(failure) && excep.bstrDescription)
            com::SetErrorDescription(Bstr(excep.bstrDescription).Utf8());
        // The caller of Invoke owns these strings and must free them after each try, or a long
        // wait would leak them; SysFreeString accepts null.
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrHelpFile);
        // A failed call also ends the wait, as trying again until the time runs out would only
        // delay the error.
        return FAILED(failure) || Truthy(result);
    });
    // The condition's own error comes first. A handler's failure is checked next and fails the
    // call even when the condition came true.
    if (FAILED(failure)) return failure;
    if (HRESULT hr = HandlerFailure(); FAILED(hr)) return hr;
    // Running out of time is no error: the script gets the last value the condition gave and
    // judges it. Detach passes ownership of that value to the caller.
    result.Detach(last);
    return S_OK;
}

HRESULT CuratHost::screenshot(BSTR path) {
    const std::string file = Bstr(path).Utf8();
    if (file.empty()) return E_INVALIDARG;
    QCoreApplication::processEvents();  // what is posted is painted first
    // The format is fixed, so the file is a PNG whatever its extension.
    if (!window_.grab().save(QString::fromStdString(file), "PNG")) {
        com::SetErrorDescription("cannot write " + file);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT CuratHost::readFile(BSTR path, LONG limit, VARIANT* bytes) {
    if (!bytes) return E_POINTER;
    VariantInit(bytes);
    if (limit < 0) return E_INVALIDARG;
    QFile file(QString::fromStdString(Bstr(path).Utf8()));
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened gives null with success, so a script can test for it
        // without catching an error.
        bytes->vt = VT_NULL;
        return S_OK;
    }
    const QByteArray data = file.read(limit);
    std::u16string text(data.begin(), data.end());
    // Where char is signed, byte 0xE9 widens to 0xFFE9; the mask brings it back to 0x00E9.
    for (char16_t& c : text) c &= 0xFF;  // each byte one character, never a sign
    *static_cast<Variant*>(bytes) = Variant(std::u16string_view(text));
    return S_OK;
}

HRESULT CuratHost::exit(LONG code) {
    // Set before the script is stopped, so that Pump ends its loop and the exit can be told from a
    // script error.
    exited_ = true;
    // A process status is one byte: anything outside 0..255 becomes 255.
    exitCode_ = code >= 0 && code <= 255 ? static_cast<int>(code) : 255;
    context_.Stop();
    return S_OK;
}

void CuratHost::Close() {
    // Sinks are disconnected first, so events fired while the controls and the window shut down no
    // longer reach the script's handlers.
    for (ComPtr<script::EventSinkAdapter>& s : sinks_) s->Disconnect();
    sinks_.clear();
    placed_.clear();
    window_.CloseAll();
}
